# SPDX-FileCopyrightText: 2026 The Morvast developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes OUT, a source that names the SHA-256 of the pictures' file IN.
#   cmake -DIN=cards.rcc -DOUT=picturesum.cpp -P picturesum.cmake
file(SHA256 ${IN} sum)
file(WRITE ${OUT} "// Made at build time from the pictures' file.\nextern const char PicturesSha256[] = \"${sum}\";\n")
