#!/usr/bin/env python3

# SPDX-FileCopyrightText: The Volderix developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Measures how the game's folders depend on each other: python3 tools/casa.py [source root].

Layers, from the bottom, as cmake/layers.txt gives them (the table the build and style.layers obey).
A folder should include only folders below.
(a) Includes running back up: each `file:line -> header` whose folder is in a higher layer than the
    includer's, and the folder pairs they make; includes between two different folders of the same
    layer are listed apart as sideways.
(b) Include loops: strongly connected components of the graph of the project's own files, where a
    .cpp and the .h of the same path and stem count as one node (a unit), so a unit is in a loop when
    its header or its source includes, through other units, its own header; the loops among single
    files (headers that include each other) follow.
(c) Longest functions: comments and literals are blanked, then the braces are matched; a brace opened
    at namespace or class level after `name(...)` (and optional qualifiers or an initialiser list)
    starts a function, which runs from its header's first line to the closing brace, both counted.
Reads the sources only; it is a measure for people, not part of the tests.
"""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from layers import read_table  # noqa: E402

LAYERS = read_table(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
TOP = max(LAYERS.values()) + 1  # any other folder of the game
FOLDERS = list(LAYERS)
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
KEYWORDS = {"if", "for", "while", "switch", "catch", "return", "sizeof", "decltype", "alignof",
            "static_assert", "noexcept", "requires"}


def sources(root):
    found = []
    for folder in FOLDERS:
        for base, _, names in os.walk(os.path.join(root, folder)):
            for name in names:
                if name.endswith((".cpp", ".h")):
                    found.append(os.path.relpath(os.path.join(base, name), root))
    return sorted(found)


def layer(path):
    return LAYERS.get(path.split("/")[0], TOP)


def includes(root, files):
    known = set(files)
    edges = []  # (file, line, header)
    for f in files:
        with open(os.path.join(root, f), encoding="utf-8", errors="replace") as text:
            for number, line in enumerate(text, 1):
                m = INCLUDE.match(line)
                if m and m.group(1) in known:
                    edges.append((f, number, m.group(1)))
    return edges


def unit(path):
    return os.path.splitext(path)[0]


def loops(files, edges, unit):
    graph = {unit(f): set() for f in files}
    for f, _, h in edges:
        if unit(f) != unit(h):
            graph[unit(f)].add(unit(h))
    index, low, stack, on, found = {}, {}, [], set(), []
    counter = [0]

    def visit(v):  # Tarjan, iterative so that deep graphs do not hit Python's recursion limit
        work = [(v, iter(sorted(graph[v])))]
        index[v] = low[v] = counter[0]
        counter[0] += 1
        stack.append(v)
        on.add(v)
        while work:
            node, children = work[-1]
            advanced = False
            for w in children:
                if w not in index:
                    index[w] = low[w] = counter[0]
                    counter[0] += 1
                    stack.append(w)
                    on.add(w)
                    work.append((w, iter(sorted(graph[w]))))
                    advanced = True
                    break
                if w in on:
                    low[node] = min(low[node], index[w])
            if advanced:
                continue
            work.pop()
            if work:
                low[work[-1][0]] = min(low[work[-1][0]], low[node])
            if low[node] == index[node]:
                component = []
                while True:
                    w = stack.pop()
                    on.discard(w)
                    component.append(w)
                    if w == node:
                        break
                if len(component) > 1:
                    found.append(sorted(component))

    for v in sorted(graph):
        if v not in index:
            visit(v)
    return found


def blank(text):
    """Comments, strings and character literals become spaces; line ends stay where they are."""
    out = re.sub(r'R"([^(\s]*)\((?:.|\n)*?\)\1"|//[^\n]*|/\*(?:.|\n)*?\*/|"(?:\\.|[^"\\\n])*"|'
                 r"'(?:\\.|[^'\\\n])*'",
                 lambda m: re.sub(r"[^\n]", " ", m.group(0)), text)
    return re.sub(r"^\s*#[^\n]*", lambda m: re.sub(r"[^\n]", " ", m.group(0)), out, flags=re.M)


HEADER = re.compile(r"([~\w:<>]+)\s*\((?:[^()]|\([^()]*\))*\)\s*"
                    r"(?:const|noexcept|override|final|mutable|->\s*[\w:<>&*\s]+|\s)*"
                    r"(?::[^;{}]*)?$")


def functions(root, files):
    found = []  # (lines, name, file, first, last)
    for f in files:
        with open(os.path.join(root, f), encoding="utf-8", errors="replace") as text:
            code = blank(text.read())
        scopes = []  # per open brace: None (namespace, class: functions may start inside) or a function
        start = 0  # where the text before the next brace at namespace level begins
        for i, c in enumerate(code):
            if c in ";}" and all(s is None for s in scopes):
                if c == "}" and scopes:
                    scopes.pop()
                start = i + 1
                continue
            if c == "{":
                if any(s is not None for s in scopes):
                    scopes.append("inner")
                    continue
                before = code[start:i].strip()
                m = HEADER.search(before)
                name = m.group(1).split("<")[0] if m else ""
                kind = re.search(r"\b(class|struct|union|namespace|enum)\b", before[:m.start()] if m else "")
                if m and name.split("::")[-1] not in KEYWORDS and not kind:
                    header = code[start:i]
                    first = code.count("\n", 0, start + len(header) - len(header.lstrip())) + 1
                    scopes.append(("function", name, first))
                else:
                    scopes.append(None)
                start = i + 1
            elif c == "}" and scopes:
                top = scopes.pop()
                if isinstance(top, tuple):
                    last = code.count("\n", 0, i) + 1
                    found.append((last - top[2] + 1, top[1], f, top[2], last))
                    start = i + 1
    return sorted(found, key=lambda x: (-x[0], x[2], x[3]))


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..")
    files = sources(root)
    edges = includes(root, files)
    up = [e for e in edges if layer(e[2]) > layer(e[0])]
    side = [e for e in edges if layer(e[2]) == layer(e[0]) and e[2].split("/")[0] != e[0].split("/")[0]]

    def pairs(edges):
        return sorted({(f.split("/")[0], h.split("/")[0]) for f, _, h in edges})

    print(f"(a) includes running back up the layers: {len(up)}")
    for f, n, h in up:
        print(f"  {f}:{n} -> {h}")
    print(f"    folder pairs: {len(pairs(up))}: " + " ".join(f"{a}->{b}" for a, b in pairs(up)))
    print(f"    sideways, between folders of one layer: {len(side)}")
    for f, n, h in side:
        print(f"  {f}:{n} -> {h}")
    print(f"    folder pairs: {len(pairs(side))}: " + " ".join(f"{a}->{b}" for a, b in pairs(side)))
    found = loops(files, edges, unit)
    members = sorted(u for c in found for u in c)
    in_files = [f for f in files if unit(f) in set(members)]
    print(f"(b) include loops (a .cpp and its .h as one unit): {len(found)} loop(s), "
          f"{len(members)} units, {len(in_files)} files")
    game = [u for u in members if not u.startswith("platform/")]
    print(f"    of them in the game folders: {len(game)} units, "
          f"{len([f for f in in_files if not f.startswith('platform/')])} files")
    for c in found:
        print(f"  {len(c)} units: " + " ".join(c))
    strict = loops(files, edges, lambda f: f)
    print(f"    counting each file as its own node: {len(strict)} loop(s), "
          f"{sum(len(c) for c in strict)} files")
    for c in strict:
        print(f"  {len(c)} files: " + " ".join(c))
    print("(c) longest functions (lines from header to closing brace):")
    for lines, name, f, first, last in functions(root, files)[:5]:
        print(f"  {lines:4d}  {name}  {f}:{first}-{last}")


if __name__ == "__main__":
    main()
