// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The help file of the program folder (not the working folder), its contents page and its topics.
#include "buttons/Ayuda.h"

#include "core/Volderix.h"
#include "platform/controls/Controls.h"
#include "platform/services/Files.h"

std::string FicheroAyuda() { return vx::ProgramFolder() + "/VOLDRIX.HLP"; }

void MuestraIndiceAyuda() { vx::ShowHelpContents(FicheroAyuda()); }

void MuestraTemaAyuda(int tema) { vx::ShowHelpTopic(FicheroAyuda(), tema); }

void PreparaAyudaContexto(Volderix& v) {
  vx::SetHelpTopic(v, kTemaJuego);
  vx::SetHelpTopic(*v.Pic_BotonesSiempre, kTemaBotones);
  vx::SetHelpTopic(*v.Pic_BSInfo, kTemaInfo);
  vx::SetHelpTopic(*v.Pic_Cronome, kTemaCrono);
  // A window without a topic of its own (the help viewer itself) opens the contents.
  vx::SetHelpHandler([](int tema) { MuestraTemaAyuda(tema); });
}
