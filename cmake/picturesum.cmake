# SPDX-FileCopyrightText: 2026 The Morvast developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes OUT, a source that names the SHA-256 of each language's pictures' file.
#   cmake -DIN=ru=cards-ru.rcc,en=cards-en.rcc -DOUT=picturesum.cpp -P picturesum.cmake
set(rows "")
string(REPLACE "," ";" pairs "${IN}")
foreach(pair ${pairs})
    string(REGEX MATCH "^([^=]+)=(.*)$" _ "${pair}")
    file(SHA256 "${CMAKE_MATCH_2}" sum)
    string(APPEND rows "    {\"${CMAKE_MATCH_1}\", \"${sum}\"},\n")
endforeach()
file(WRITE ${OUT} "// Made at build time from the pictures' files.\n#include \"assets/picturesum.h\"\n"
                  "extern const PicturesSum PicturesSums[] = {\n${rows}    {nullptr, nullptr},\n};\n")
