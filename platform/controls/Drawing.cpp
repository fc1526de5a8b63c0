// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The drawing rule: pending drawing of visible picture boxes reaches the screen synchronously.
#include "platform/controls/Drawing.h"

#include <QCoreApplication>
#include <algorithm>
#include <vector>

#include "platform/controls/Controls.h"
#include "platform/controls/DrawingQueue.h"
#include "platform/controls/InputHold.h"

namespace vx {

namespace {
// Only boxes with pending drawing are listed, so a flush with nothing drawn costs nothing.
std::vector<PictureBox*>& Queue() {
  static std::vector<PictureBox*> queue;
  return queue;
}
}  // namespace

void QueueDrawing(PictureBox* box) { Queue().push_back(box); }

void ForgetDrawing(PictureBox* box) {
  auto& q = Queue();
  q.erase(std::remove(q.begin(), q.end(), box), q.end());
}

void FlushDrawing() {
  auto& q = Queue();
  if (q.empty()) return;
  // A Paint handler may draw and queue boxes again; that waits for the next flush, so that a
  // handler that always draws cannot hold the program here.
  std::vector<PictureBox*> boxes;
  boxes.swap(q);
  for (PictureBox* box : boxes) box->flush();
}

void DoEvents() {
  FlushDrawing();
  DeliverHeldInput();
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  FlushDrawing();
}

}  // namespace vx
