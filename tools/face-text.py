#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2027 The Morvast developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes every character that the game's own faces can be asked to draw: the
# printable ASCII (numbers, the balance's sign) and each character of the
# game's texts in every catalogue and in its source. A player's name is
# typed in Qt's face, never in these.
#   face-text.py OUT SOURCE_DIR
import pathlib, sys

sys.dont_write_bytecode = True  # nothing written into the source tree
from catalogue_texts import texts  # noqa: E402

out, top = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
chars = {chr(c) for c in range(0x20, 0x7F)}
for text in texts(sorted(top.glob("translations/*.ts"))):
    chars.update(text)
for source in sorted(top.glob("src/**/*.cpp")) + sorted(top.glob("src/**/*.h")):
    chars.update(c for c in source.read_text(encoding="utf-8") if ord(c) > 0x7F)
chars -= set("\n\r\t")
if len(chars) < 0x7F - 0x20 + 33:
    sys.exit("face-text.py: the catalogues gave no texts")
out.write_text("".join(sorted(chars)), encoding="utf-8")
