// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Hot spots: Space is theirs, every other key goes on to the form.
#include "platform/controls/HotSpot.h"

#include <QKeyEvent>

#include "platform/controls/Drawing.h"

namespace vx {

HotSpot::HotSpot(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::TabFocus);
}

void HotSpot::keyPressEvent(QKeyEvent* e) {
  if (e->key() != Qt::Key_Space || !Activate) {
    e->ignore();
    return;
  }
  Activate();
  FlushDrawing();
}

}  // namespace vx
