// SPDX-FileCopyrightText: 2026 The Morvast developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The SHA-256 of each language's pictures' file, made at build time; the list
// ends with a row of nulls.
struct PicturesSum {
    const char *language;
    const char *sha256;
};
extern const PicturesSum PicturesSums[];
