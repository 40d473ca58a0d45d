#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Morvast developers
# SPDX-License-Identifier: GPL-3.0-or-later
# What a screen reader on Linux reads of a browser's page: the tree of the
# first application on the AT-SPI bus whose name holds APP, from its document
# down, as JSON: a list of [depth, role, name, focused, text], the text being
# what a node without a name of its own reads out (a paragraph's).
#   atspi.py APP
import json
import sys

import pyatspi


def walk(node, depth, into):
    if node is None or depth > 60:
        return
    try:
        states = node.getState()
        text = ''
        if not node.name:
            try:
                t = node.queryText()
                text = t.getText(0, t.characterCount)
            except NotImplementedError:
                pass
        into.append([depth, node.getRoleName(), node.name or '', states.contains(pyatspi.STATE_FOCUSED), text])
        for i in range(node.childCount):
            walk(node.getChildAtIndex(i), depth + 1, into)
    except Exception:  # a node that went away while it was read
        pass


def document(node, depth=0):
    if node is None or depth > 30:
        return None
    if node.getRoleName() == 'document web':
        return node
    for i in range(node.childCount):
        found = document(node.getChildAtIndex(i), depth + 1)
        if found:
            return found
    return None


want = sys.argv[1].lower()
for app in pyatspi.Registry.getDesktop(0):
    if app is not None and want in (app.name or '').lower():
        doc = document(app)
        if doc:
            out = []
            walk(doc, 0, out)
            print(json.dumps(out, ensure_ascii=False))
            sys.exit(0)
print('[]')
sys.exit(1)
