#!/usr/bin/python3

# SPDX-FileCopyrightText: The Volderix developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Prints the accessible tree of one window of an application on the accessibility bus.

    a11y_tree.py <application> <role> <name> [timeout s] [<role> <name>]

waits (up to the timeout) for a top-level window of that role and name and prints it, one object a
line, indented by depth: role | name | description | states | value | text. Objects that are not
showing are left out with their children, as a screen reader leaves them. With a second role and
name it prints instead the centre of the first such object of the window, "x y" on the screen, for
a pointer to press it. Status 1 when no such window or object came.
"""
import sys
import time

import pyatspi

STATES = {
    pyatspi.STATE_CHECKED: "checked",
    pyatspi.STATE_SELECTED: "selected",
    pyatspi.STATE_FOCUSED: "focused",
    pyatspi.STATE_FOCUSABLE: "focusable",
    pyatspi.STATE_CHECKABLE: "checkable",
}


def field(s):
    return " ".join(str(s or "").split())


def line(obj, depth):
    states = obj.getState()
    shown = [n for s, n in STATES.items() if states.contains(s)]
    if not states.contains(pyatspi.STATE_SENSITIVE):
        shown.append("insensitive")
    value = ""
    try:
        v = obj.queryValue()
        value = "%g [%g..%g]" % (v.currentValue, v.minimumValue, v.maximumValue)
    except NotImplementedError:
        pass
    text = ""
    try:
        t = obj.queryText()
        text = t.getText(0, -1)
    except NotImplementedError:
        pass
    return "%s%s | %s | %s | %s | %s | %s" % (
        "  " * depth, obj.getRoleName(), field(obj.name), field(obj.description),
        ",".join(shown), value, field(text))


def dump(obj, depth, out):
    if depth > 0 and not obj.getState().contains(pyatspi.STATE_SHOWING):
        return
    out.append(line(obj, depth))
    for i in range(obj.childCount):
        child = obj.getChildAtIndex(i)
        if child is not None:
            dump(child, depth + 1, out)


def centre(obj, role, name):
    if not obj.getState().contains(pyatspi.STATE_SHOWING):
        return None
    if obj.getRoleName() == role and obj.name == name:
        e = obj.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        return "%d %d" % (e.x + e.width // 2, e.y + e.height // 2)
    for i in range(obj.childCount):
        child = obj.getChildAtIndex(i)
        found = centre(child, role, name) if child is not None else None
        if found:
            return found
    return None


def find(app_name, role, name):
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is None or app.name != app_name:
            continue
        for j in range(app.childCount):
            w = app.getChildAtIndex(j)
            if w is not None and w.getRoleName() == role and w.name == name and \
                    w.getState().contains(pyatspi.STATE_SHOWING):
                return w
    return None


def main():
    app_name, role, name = sys.argv[1:4]
    deadline = time.monotonic() + float(sys.argv[4] if len(sys.argv) > 4 else 20)
    while True:
        try:
            window = find(app_name, role, name)
            if window is not None and len(sys.argv) > 6:
                found = centre(window, sys.argv[5], sys.argv[6])
                if found:
                    print(found)
                    return 0
            elif window is not None:
                out = []
                dump(window, 0, out)
                print("\n".join(out))
                return 0
        except Exception:  # the application may come and go on the bus while it starts
            pass
        if time.monotonic() > deadline:
            print("no %s named %r of %s on the accessibility bus" % (role, name, app_name), file=sys.stderr)
            return 1
        time.sleep(0.2)


if __name__ == "__main__":
    sys.exit(main())
