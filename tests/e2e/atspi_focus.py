# SPDX-FileCopyrightText: The Volderix developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# What a screen reader hears as the focus moves: one line per focus event of any program on the
# accessibility bus, the name of what took the focus. Run by vx_start_reader (lib.sh).
import sys

import pyatspi

heard = open(sys.argv[1], "w", buffering=1)


def on_focus(event):
    if event.detail1 != 1:
        return
    try:
        heard.write("%s\n" % event.source.name)
    except Exception as e:  # the object may be gone by now
        heard.write("? %s\n" % e)


pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
# As a screen reader does: hearing the names change keeps the client's cache of them true.
pyatspi.Registry.registerEventListener(lambda event: None, "object:property-change:accessible-name")
print("listening", flush=True)
pyatspi.Registry.start()
