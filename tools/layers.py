#!/usr/bin/env python3

# SPDX-FileCopyrightText: The Volderix developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Checks the includes of the program's folders against the layer table cmake/layers.txt.

python3 tools/layers.py [source root]: prints every `file:line: includes header` that runs back up
the table or sideways within one layer, and exits 1 if there is any; exits 2 when the table or a
folder it names cannot be read.
"""
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"/]+)/([^"]+)"')


def read_table(root):
    """{folder: layer number}, from the bottom (0)."""
    table = {}
    with open(os.path.join(root, "cmake", "layers.txt"), encoding="utf-8") as text:
        for line in text:
            line = line.split("#", 1)[0].split()
            if line:
                number = len(set(table.values()))
                for folder in line:
                    table[folder] = number
    return table


def wrong_includes(root, table):
    """(file, line, header, why) for each include the table forbids, in a stable order."""
    found = []
    for folder in sorted(table):
        top = os.path.join(root, folder)
        if not os.path.isdir(top):
            raise FileNotFoundError(f"the table names {folder}/, which is not in {root}")
        for base, dirs, names in os.walk(top):
            dirs.sort()
            for name in sorted(names):
                if not name.endswith((".cpp", ".h")):
                    continue
                path = os.path.join(base, name)
                rel = os.path.relpath(path, root)
                with open(path, encoding="utf-8", errors="replace") as text:
                    for number, line in enumerate(text, 1):
                        m = INCLUDE.match(line)
                        if not m or m.group(1) not in table or m.group(1) == folder:
                            continue
                        other = m.group(1)
                        if table[other] > table[folder]:
                            why = f"{other}/ is a layer above {folder}/"
                        elif table[other] == table[folder]:
                            why = f"{other}/ and {folder}/ share a layer"
                        else:
                            continue
                        found.append((rel, number, f"{other}/{m.group(2)}", why))
    return found


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else "."
    try:
        table = read_table(root)
        found = wrong_includes(root, table)
    except OSError as error:
        print(f"FAIL: {error}")
        return 2
    for rel, number, header, why in found:
        print(f"{rel}:{number}: includes {header} ({why})")
    if found:
        print(f"FAIL: {len(found)} include(s) against cmake/layers.txt")
        return 1
    print(f"the includes of {len(table)} folders follow cmake/layers.txt")
    return 0


if __name__ == "__main__":
    sys.exit(main())
