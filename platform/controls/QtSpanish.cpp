// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Qt's Spanish translations, so that no English of the toolkit's reaches a Spanish game.
#include "platform/controls/QtSpanish.h"

#include <QLibraryInfo>
#include <QTranslator>

namespace vx {

bool InstallQtSpanish(QCoreApplication& app) {
  auto* translator = new QTranslator(&app);
  if (!translator->load(QStringLiteral("qtbase_es"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete translator;
    return false;
  }
  return QCoreApplication::installTranslator(translator);
}

}  // namespace vx
