// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Qt's own texts (the context menus of text boxes and scroll bars, standard buttons) in Spanish.
#pragma once
#include <QCoreApplication>

namespace vx {

// Installs Qt's Spanish translations from the system's translations folder (Debian's
// qt6-translations-l10n); false, and Qt's English left, where they are not installed.
bool InstallQtSpanish(QCoreApplication& app);

}  // namespace vx
