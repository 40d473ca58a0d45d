# SPDX-FileCopyrightText: 2026 The Morvast developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Whether what a screen reader said holds the rules whole and in order.

  heard.py RULES.md HEARD [--browser]

RULES.md is the rules as the game writes them (docs/rules*.md), HEARD what
was said, a line an utterance. Each block counts: a heading, a paragraph, an
item, and a key row's place and keys. Spaces do not count, since a screen
reader cuts its sentences apart. --browser: the keys of the last two rows
(leaving and the rules) are the page's own there, and only their places
count."""
import re
import sys

rules, heard = sys.argv[1], sys.argv[2]
browser = '--browser' in sys.argv[3:]
blocks, rows = [], []
for line in open(rules, encoding='utf-8'):
    line = line.rstrip('\n')
    if not line or line.startswith(('<!--', '# ', '|---', '| |')):
        continue
    m = re.match(r'^\| \*\*(.*?)\*\* \| (.*) \|$', line)
    if m:
        rows.append(len(blocks) + 1)
        blocks += [m.group(1), m.group(2)]
    else:
        blocks.append(re.sub(r'^(## |- )', '', line))
if browser:
    for at in rows[-2:]:
        blocks[at] = None
squash = lambda s: re.sub(r'\s+', '', s)
said = squash(open(heard, encoding='utf-8').read())
at = 0
for b in blocks:
    if b is None:
        continue
    found = said.find(squash(b), at)
    if found < 0:
        print(f'not heard in order: «{b}»')
        sys.exit(1)
    at = found + len(squash(b))
print(f'heard: all {sum(b is not None for b in blocks)} blocks of the rules, in order')
