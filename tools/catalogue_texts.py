# SPDX-FileCopyrightText: 2027 The Morvast developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The game's texts as its catalogues (translations/*.ts) hold them, source and
# translation alike, with the rules' markup taken out: what the screens draw.
import html, re

def texts(catalogues):
    for catalogue in catalogues:
        content = open(catalogue, encoding="utf-8").read()
        for _, body in re.findall(r"<(source|translation|numerusform)[^>]*>(.*?)</\1>", content, flags=re.S):
            yield html.unescape(re.sub(r"<[^>]+>", "", html.unescape(body)))
