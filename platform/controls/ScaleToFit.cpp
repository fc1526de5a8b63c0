// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The scale at which the game's largest window fits the screen, and the application made at it.
#include "platform/controls/ScaleToFit.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <vector>

#include "platform/controls/Form.h"

namespace vx {

std::optional<double> ScaleFactorToFit(QSizeF free, QSize largest, double now) {
  if (free.isEmpty() || largest.isEmpty()) return std::nullopt;
  const double by = std::min(free.width() / largest.width(), free.height() / largest.height());
  if (by >= 1) return std::nullopt;
  return now * by;
}

namespace {

// A desktop's panel, in device pixels: weston's and GNOME's top bars are 32 high, Plasma's 44.
constexpr double kPanel = 48;

// What Qt reads of QT_SCALE_FACTOR: 1 when unset or not a positive number.
double ScaleFactorNow() {
  bool ok = false;
  const double f = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
  return ok && f > 0 ? f : 1;
}

// The platform takes the desktop's start-up token from the environment and clears it: the second
// application needs it as the first found it, or the desktop would not give the game's window focus.
struct StartupTokens {
  std::vector<std::pair<const char*, QByteArray>> kept;
  StartupTokens() {
    for (const char* name : {"DESKTOP_STARTUP_ID", "XDG_ACTIVATION_TOKEN"})
      if (qEnvironmentVariableIsSet(name)) kept.emplace_back(name, qgetenv(name));
  }
  void restore() const {
    for (const auto& [name, value] : kept) qputenv(name, value);
  }
};

}  // namespace

void OpenApplication(std::optional<Application>& app, int& argc, char** argv, QSize largest) {
  const StartupTokens tokens;
  // Qt takes its own options out of argv: the second application gets them too.
  static std::vector<char*> args;
  args.assign(argv, argv + argc + 1);
  static int count = 0;
  count = argc;
  app.emplace(argc, argv);
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return;
  QSizeF free = screen->availableGeometry().size();
  // A compositor places a top-level window where its panels leave room, but tells a client nothing
  // of them: its free area is the whole screen.
  if (WindowSystemPlacesWindows() && screen->availableGeometry() == screen->geometry())
    free.rheight() -= kPanel / screen->devicePixelRatio();
  const std::optional<double> fits = ScaleFactorToFit(free, largest, ScaleFactorNow());
  if (!fits) return;
  // Qt reads the factor only when its platform starts.
  app.reset();
  qputenv("QT_SCALE_FACTOR", QByteArray::number(*fits, 'g', 12));
  tokens.restore();
  app.emplace(count, args.data());
}

}  // namespace vx
