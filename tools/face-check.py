#!/usr/bin/python3
# SPDX-FileCopyrightText: 2027 The Morvast developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A face cut down must draw what it keeps as the whole face does: for each
# character kept, the same outline, hinting and advance; for every text of the
# game's catalogues and every pair of characters kept, the same glyphs at the
# same places when HarfBuzz (the shaper Qt uses) lays them out, kerning
# included. Fails, naming the first differences, when anything differs.
#   face-check.py WHOLE CUT CATALOGUE...
# Debian's python3 (fontTools) and HarfBuzz's library, as Qt's own.
import ctypes as C, sys

sys.dont_write_bytecode = True  # nothing written into the source tree
import catalogue_texts  # noqa: E402
from fontTools.pens.recordingPen import DecomposingRecordingPen
from fontTools.ttLib import TTFont

whole_path, cut_path, catalogues = sys.argv[1], sys.argv[2], sys.argv[3:]
whole, cut = TTFont(whole_path), TTFont(cut_path)
kept = sorted(chr(c) for c in cut.getBestCmap())
faults = []

def drawn(font):
    glyphs = font.getGlyphSet()
    def one(name):
        pen = DecomposingRecordingPen(glyphs)
        glyphs[name].draw(pen)
        g = font["glyf"][name]
        program = g.program.getBytecode() if hasattr(g, "program") and g.program else b""
        return repr(pen.value), program, font["hmtx"][name]
    return {name: one(name) for name in font.getGlyphOrder()}

drawn_whole, drawn_cut = drawn(whole), drawn(cut)
for table in ("fpgm", "prep", "cvt ", "gasp"):
    if (table in whole) != (table in cut) or (table in whole and whole[table].compile(whole) != cut[table].compile(cut)):
        faults.append(f"table {table.strip()}")
map_whole, map_cut = whole.getBestCmap(), cut.getBestCmap()
for c in kept:
    if drawn_whole[map_whole[ord(c)]] != drawn_cut[map_cut[ord(c)]]:
        faults.append(f"glyph of U+{ord(c):04X}")

hb = C.CDLL("libharfbuzz.so.0")
for name in ("hb_blob_create_from_file", "hb_face_create", "hb_font_create", "hb_buffer_create",
             "hb_buffer_get_glyph_infos", "hb_buffer_get_glyph_positions"):
    getattr(hb, name).restype = C.c_void_p
hb.hb_blob_create_from_file.argtypes = [C.c_char_p]
hb.hb_face_create.argtypes = [C.c_void_p, C.c_uint]
hb.hb_font_create.argtypes = [C.c_void_p]
hb.hb_buffer_add_utf8.argtypes = [C.c_void_p, C.c_char_p, C.c_int, C.c_uint, C.c_int]
hb.hb_buffer_guess_segment_properties.argtypes = [C.c_void_p]
hb.hb_shape.argtypes = [C.c_void_p, C.c_void_p, C.c_void_p, C.c_uint]
hb.hb_buffer_get_glyph_infos.argtypes = [C.c_void_p, C.POINTER(C.c_uint)]
hb.hb_buffer_get_glyph_positions.argtypes = [C.c_void_p, C.POINTER(C.c_uint)]
hb.hb_buffer_destroy.argtypes = [C.c_void_p]

class Info(C.Structure):
    _fields_ = [("glyph", C.c_uint32), ("mask", C.c_uint32), ("cluster", C.c_uint32), ("_1", C.c_uint32), ("_2", C.c_uint32)]

class Position(C.Structure):
    _fields_ = [("x_advance", C.c_int32), ("y_advance", C.c_int32), ("x_offset", C.c_int32), ("y_offset", C.c_int32), ("_", C.c_uint32)]

def shaper(path, font, glyphs):
    hb_font = hb.hb_font_create(hb.hb_face_create(hb.hb_blob_create_from_file(path.encode()), 0))
    order = font.getGlyphOrder()
    def shape(text):
        buffer, data = hb.hb_buffer_create(), text.encode("utf-8")
        hb.hb_buffer_add_utf8(buffer, data, len(data), 0, len(data))
        hb.hb_buffer_guess_segment_properties(buffer)
        hb.hb_shape(hb_font, buffer, None, 0)
        n = C.c_uint()
        infos = C.cast(hb.hb_buffer_get_glyph_infos(buffer, C.byref(n)), C.POINTER(Info))
        places = C.cast(hb.hb_buffer_get_glyph_positions(buffer, C.byref(n)), C.POINTER(Position))
        laid = [(glyphs[order[infos[i].glyph]], infos[i].cluster, places[i].x_advance, places[i].x_offset,
                 places[i].y_offset, places[i].y_advance) for i in range(n.value)]
        hb.hb_buffer_destroy(buffer)
        return laid
    return shape

texts = {line for text in catalogue_texts.texts(catalogues) for line in text.split("\n")
         if line.strip() and all(ord(c) in map_cut for c in line)}
if not texts:
    faults.append("no text of the catalogues to lay out")
texts.update(a + b for a in kept for b in kept)
shape_whole, shape_cut = shaper(whole_path, whole, drawn_whole), shaper(cut_path, cut, drawn_cut)
faults += [f"laid out otherwise: {text[:40]!r}" for text in sorted(texts) if shape_whole(text) != shape_cut(text)]
if faults:
    sys.exit(f"face-check.py: {cut_path} does not draw as {whole_path}: {len(faults)} differences, "
             + "; ".join(faults[:8]))
