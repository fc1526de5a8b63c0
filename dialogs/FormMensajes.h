// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The form `mensajes`: title, message and the icon buttons of a notice or a question.
#pragma once
#include <string>

#include "platform/controls/Controls.h"
#include "support/Tipos.h"

class Mensajes : public vx::Form {
  Q_OBJECT
 public:
  // The inputs of one call of MuestraMensaje: lineas sets the height, botones 1 gives the single
  // exit button and any other value the accept/reject pair.
  Mensajes(const std::string& titulo, const std::string& texto, Integer lineas, Integer botones);

  const Integer LineasMensaje;
  const Integer BotonesMensaje;

  vx::Label* Tex_Titulo;
  vx::Label* Tex_Mensaje;
  vx::PictureBox* Pic_Si;
  vx::PictureBox* Pic_No;
  vx::PictureBox* Pic_Salir;
  vx::PictureBox* Pic_Focus;

 protected:
  // Every key, also those that give no character (arrows, F-keys, Shift alone).
  void keyPressEvent(QKeyEvent* e) override;
  bool focusNextPrevChild(bool next) override;

 private:
  void Form_Load();
  void Form_Activate();
  void Form_KeyPress();
  void Pic_Si_Click();
  void Pic_No_Click();
  void Pic_Salir_Click();
  void Responde(bool respuesta);
  void Cierra();
  void DibujaMarcos();
  void ColocaBotones();

  std::string titulo_, texto_;
  bool cerrando_ = false;  // a second key or click before the window has gone must not act again
};
