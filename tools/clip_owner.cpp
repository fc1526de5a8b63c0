// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A hostile owner of the X11 clipboard, for the journeys: it offers an image/png and then
//   stated <bytes>    sends that many zero bytes in pieces, having stated their size first;
//   trickle <bytes>   the same, a piece of 4 KB every half second;
//   silent            never answers at all.
// It prints "ready" once it owns the clipboard and serves until it is ended.
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Waits for the server's reply, creating the atom if the name is new. A failed request gives
// XCB_ATOM_NONE. The reply is allocated by xcb and has to be freed here.
xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
  xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(
      c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
  const xcb_atom_t a = r ? r->atom : xcb_atom_t{XCB_ATOM_NONE};
  std::free(r);
  return a;
}

// Tells the requestor that its answer is ready in `property`, so the property must be written
// before this call; XCB_ATOM_NONE means refusal. The event is only queued, and the main loop
// flushes it.
void Notify(xcb_connection_t* c, const xcb_selection_request_event_t& req, xcb_atom_t property) {
  xcb_selection_notify_event_t n{};
  n.response_type = XCB_SELECTION_NOTIFY;
  n.time = req.time;
  n.requestor = req.requestor;
  n.selection = req.selection;
  n.target = req.target;
  n.property = property;
  xcb_send_event(c, 0, req.requestor, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&n));
}

// One image being sent in pieces. Finished entries stay in the list with `ended` set and are
// skipped from then on.
struct Transfer {
  xcb_window_t requestor = 0;
  xcb_atom_t property = 0;
  std::uint64_t left = 0;
  bool ended = false;
};

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "";
  const std::uint64_t bytes = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 0;
  if (mode != "stated" && mode != "trickle" && mode != "silent") {
    std::fprintf(stderr, "usage: %s stated|trickle <bytes> | silent\n", argv[0]);
    return 2;
  }
  xcb_connection_t* c = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(c)) return 1;
  xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
  // This window is never mapped; it exists to own the selection and receive the requests.
  const xcb_window_t w = xcb_generate_id(c);
  xcb_create_window(c, XCB_COPY_FROM_PARENT, w, screen->root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                    XCB_COPY_FROM_PARENT, 0, nullptr);
  const xcb_atom_t clipboard = Atom(c, "CLIPBOARD"), targets = Atom(c, "TARGETS"), png = Atom(c, "image/png"),
                   incr = Atom(c, "INCR");
  xcb_set_selection_owner(c, w, clipboard, XCB_CURRENT_TIME);
  xcb_flush(c);
  std::printf("ready\n");
  // Output to a pipe is buffered, so without this flush a waiting parent would not see the line.
  std::fflush(stdout);
  if (mode == "silent")
    for (;;) ::pause();

  const std::size_t piece = mode == "trickle" ? 4096 : 65536;
  const std::vector<char> zeros(piece, 0);
  std::vector<Transfer> transfers;
  while (xcb_generic_event_t* e = xcb_wait_for_event(c)) {
    // The top bit marks events sent by another client; masking it treats them like the server's
    // own.
    const uint8_t kind = e->response_type & 0x7F;
    if (kind == XCB_SELECTION_REQUEST) {
      const auto& req = *reinterpret_cast<xcb_selection_request_event_t*>(e);
      if (req.target == targets) {
        const xcb_atom_t offered[] = {targets, png};
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, req.requestor, req.property, XCB_ATOM_ATOM, 32, 2,
                            offered);
        Notify(c, req, req.property);
      } else if (req.target == png) {
        const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
        // Without this mask the server would not report the requestor's property deletions, and
        // the transfer would never move past its announcement.
        xcb_change_window_attributes(c, req.requestor, XCB_CW_EVENT_MASK, &events);
        // The INCR property holds 32 bits, so a larger size is stated as UINT32_MAX while `left`
        // keeps the full count.
        const auto stated = static_cast<uint32_t>(std::min<std::uint64_t>(bytes, UINT32_MAX));
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, req.requestor, req.property, incr, 32, 1, &stated);
        Notify(c, req, req.property);
        transfers.push_back({req.requestor, req.property, bytes, false});
      } else {
        Notify(c, req, XCB_ATOM_NONE);
      }
    } else if (kind == XCB_PROPERTY_NOTIFY) {
      const auto& p = *reinterpret_cast<xcb_property_notify_event_t*>(e);
      for (Transfer& t : transfers) {
        // Only a deletion asks for the next piece. Our own writes to the property raise
        // notifications too, and these are passed over.
        if (t.ended || p.window != t.requestor || p.atom != t.property || p.state != XCB_PROPERTY_DELETE)
          continue;
        if (mode == "trickle") ::usleep(500000);
        // With 150000 bytes in stated mode the pieces are 65536, 65536, 18928 and then 0.
        const auto n = static_cast<uint32_t>(std::min<std::uint64_t>(t.left, piece));
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, t.requestor, t.property, png, 8, n, zeros.data());
        t.left -= n;
        t.ended = n == 0;  // the empty piece ends the transfer
      }
    }
    // xcb hands over each event to be freed, and the replies queued above leave only with the
    // flush, before the next wait.
    std::free(e);
    xcb_flush(c);
  }
  return 0;
}
