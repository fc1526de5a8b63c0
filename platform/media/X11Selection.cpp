// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The X11 clipboard through xcb: a connection and an unmapped window of our own, so that the owner's
// answers reach us and not Qt's event queue, and every wait has the transfer's deadline.
#include "platform/media/X11Selection.h"

#include <poll.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace vx {
namespace {

using Clock = std::chrono::steady_clock;

struct Free {
  void operator()(void* p) const { std::free(p); }
};
template <typename T>
using Reply = std::unique_ptr<T, Free>;

class Connection {
 public:
  Connection() {
    c_ = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c_)) return;
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c_)).data;
    if (!screen) return;
    window_ = xcb_generate_id(c_);
    const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(c_, XCB_COPY_FROM_PARENT, window_, screen->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &events);
    ok_ = true;
  }
  ~Connection() { xcb_disconnect(c_); }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  bool ok() const { return ok_ && !xcb_connection_has_error(c_); }
  xcb_connection_t* c() const { return c_; }
  xcb_window_t window() const { return window_; }

  xcb_atom_t atom(const std::string& name) {
    Reply<xcb_intern_atom_reply_t> r(xcb_intern_atom_reply(
        c_, xcb_intern_atom(c_, 0, static_cast<uint16_t>(name.size()), name.data()), nullptr));
    return r ? r->atom : xcb_atom_t{XCB_ATOM_NONE};
  }

  // The next event of this kind for our window, or none by the deadline.
  Reply<xcb_generic_event_t> wait(uint8_t kind, xcb_atom_t property, Clock::time_point deadline) {
    xcb_flush(c_);
    for (;;) {
      while (xcb_generic_event_t* e = xcb_poll_for_event(c_)) {
        Reply<xcb_generic_event_t> event(e);
        if ((e->response_type & 0x7F) != kind) continue;
        if (kind == XCB_PROPERTY_NOTIFY) {
          auto* p = reinterpret_cast<xcb_property_notify_event_t*>(e);
          if (p->window != window_ || p->atom != property || p->state != XCB_PROPERTY_NEW_VALUE) continue;
        }
        return event;
      }
      if (xcb_connection_has_error(c_)) return nullptr;
      const auto left =
          std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
      if (left <= 0) return nullptr;
      pollfd pfd{xcb_get_file_descriptor(c_), POLLIN, 0};
      ::poll(&pfd, 1, static_cast<int>(left));
    }
  }

  // The property on our window: `length` 32-bit units of it from the start, deleted when asked.
  Reply<xcb_get_property_reply_t> property(xcb_atom_t p, uint32_t length, bool remove) {
    return Reply<xcb_get_property_reply_t>(xcb_get_property_reply(
        c_, xcb_get_property(c_, remove, window_, p, XCB_GET_PROPERTY_TYPE_ANY, 0, length), nullptr));
  }

 private:
  xcb_connection_t* c_ = nullptr;
  xcb_window_t window_ = 0;
  bool ok_ = false;
};

// Asks the owner for the clipboard in `target` into our property; false when it refuses or is silent.
SelectionResult Ask(Connection& x, xcb_atom_t target, xcb_atom_t property, Clock::time_point deadline) {
  const xcb_atom_t clipboard = x.atom("CLIPBOARD");
  Reply<xcb_get_selection_owner_reply_t> owner(
      xcb_get_selection_owner_reply(x.c(), xcb_get_selection_owner(x.c(), clipboard), nullptr));
  if (!owner || owner->owner == XCB_NONE) return SelectionResult::Refused;
  xcb_convert_selection(x.c(), x.window(), clipboard, target, property, XCB_CURRENT_TIME);
  for (;;) {
    Reply<xcb_generic_event_t> e = x.wait(XCB_SELECTION_NOTIFY, property, deadline);
    if (!e) return SelectionResult::TimedOut;
    auto* n = reinterpret_cast<xcb_selection_notify_event_t*>(e.get());
    if (n->requestor != x.window() || n->target != target) continue;
    return n->property == XCB_NONE ? SelectionResult::Refused : SelectionResult::Done;
  }
}

Clock::time_point DeadlineIn(int ms) { return Clock::now() + std::chrono::milliseconds(ms); }

}  // namespace

SelectionResult X11ClipboardTargets(QStringList& out, int timeoutMs) {
  out.clear();
  const auto deadline = DeadlineIn(timeoutMs);
  Connection x;
  if (!x.ok()) return SelectionResult::Refused;
  const xcb_atom_t property = x.atom("VX_SELECTION");
  if (SelectionResult r = Ask(x, x.atom("TARGETS"), property, deadline); r != SelectionResult::Done) return r;
  // A list of atoms is small; a thousand is more than any owner offers.
  Reply<xcb_get_property_reply_t> list = x.property(property, 1024, true);
  if (!list || list->type != XCB_ATOM_ATOM || list->format != 32) return SelectionResult::Refused;
  const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(list.get()));
  const int n = xcb_get_property_value_length(list.get()) / 4;
  std::vector<xcb_get_atom_name_cookie_t> names;
  for (int i = 0; i < n; ++i) names.push_back(xcb_get_atom_name(x.c(), atoms[i]));
  for (const xcb_get_atom_name_cookie_t& cookie : names) {
    Reply<xcb_get_atom_name_reply_t> name(xcb_get_atom_name_reply(x.c(), cookie, nullptr));
    if (name)
      out << QString::fromLatin1(xcb_get_atom_name_name(name.get()),
                                 xcb_get_atom_name_name_length(name.get()));
  }
  return SelectionResult::Done;
}

SelectionResult X11ClipboardData(const QString& format, std::size_t maxBytes, int timeoutMs,
                                 QByteArray& out) {
  out.clear();
  const auto deadline = DeadlineIn(timeoutMs);
  Connection x;
  if (!x.ok()) return SelectionResult::Refused;
  const xcb_atom_t property = x.atom("VX_SELECTION");
  const xcb_atom_t incr = x.atom("INCR");
  if (SelectionResult r = Ask(x, x.atom(format.toStdString()), property, deadline);
      r != SelectionResult::Done)
    return r;
  // Its type and size first, without a byte of it.
  Reply<xcb_get_property_reply_t> head = x.property(property, 0, false);
  if (!head) return SelectionResult::Refused;
  const auto units = [](std::size_t bytes) { return static_cast<uint32_t>(bytes / 4 + 1); };
  if (head->type != incr) {
    if (head->bytes_after > maxBytes) return SelectionResult::TooLarge;
    Reply<xcb_get_property_reply_t> all = x.property(property, units(head->bytes_after), true);
    if (!all) return SelectionResult::Refused;
    out = QByteArray(static_cast<const char*>(xcb_get_property_value(all.get())),
                     xcb_get_property_value_length(all.get()));
    return SelectionResult::Done;
  }
  // In pieces: the owner states a lower bound of the whole first (some, as xclip, state none: then
  // the pieces are counted as they come); then each piece comes as a new value of the property,
  // which we delete to ask for the next, until an empty one ends it.
  Reply<xcb_get_property_reply_t> bound = x.property(property, 1, true);
  if (!bound) return SelectionResult::Refused;
  if (xcb_get_property_value_length(bound.get()) >= 4 &&
      *static_cast<const uint32_t*>(xcb_get_property_value(bound.get())) > maxBytes)
    return SelectionResult::TooLarge;
  xcb_flush(x.c());
  for (;;) {
    if (!x.wait(XCB_PROPERTY_NOTIFY, property, deadline)) return SelectionResult::TimedOut;
    Reply<xcb_get_property_reply_t> size = x.property(property, 0, false);
    if (!size) return SelectionResult::Refused;
    if (static_cast<std::size_t>(out.size()) + size->bytes_after > maxBytes) {
      out.clear();
      return SelectionResult::TooLarge;
    }
    Reply<xcb_get_property_reply_t> piece = x.property(property, units(size->bytes_after), true);
    if (!piece) return SelectionResult::Refused;
    if (piece->type == XCB_ATOM_NONE) continue;  // gone already: a value seen before ours
    const int n = xcb_get_property_value_length(piece.get());
    if (n == 0) return SelectionResult::Done;
    out.append(static_cast<const char*>(xcb_get_property_value(piece.get())), n);
  }
}

}  // namespace vx
