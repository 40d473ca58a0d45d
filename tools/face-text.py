#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2027 The Morvast developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes every character that the game's own faces can be asked to draw: the
# printable ASCII (numbers, the balance's sign) and each character of the
# game's texts in every catalogue and in its source. A player's name is
# typed in Qt's face, never in these.
#   face-text.py OUT SOURCE_DIR
import html, pathlib, re, sys

out, top = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
chars = {chr(c) for c in range(0x20, 0x7F)}
for ts in sorted(top.glob("translations/*.ts")):
    text = ts.read_text(encoding="utf-8")
    for _, body in re.findall(r"<(source|translation|numerusform)[^>]*>(.*?)</\1>", text, flags=re.S):
        chars.update(html.unescape(re.sub(r"<[^>]+>", "", html.unescape(body))))
for source in sorted(top.glob("src/**/*.[ch]pp")) + sorted(top.glob("src/**/*.h")):
    chars.update(c for c in source.read_text(encoding="utf-8") if ord(c) > 0x7F)
chars -= set("\n\r\t")
if len(chars) < 0x7F - 0x20 + 33:
    sys.exit("face-text.py: the catalogues gave no texts")
out.write_text("".join(sorted(chars)), encoding="utf-8")
