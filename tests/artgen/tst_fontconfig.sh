#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Morvast developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Every download carries the pictures, so they are the same bytes whatever
# fonts and fontconfig rules a machine has: drawn under this machine's own
# configuration, then under others, and compared byte for byte.
#   tst_fontconfig.sh ARTGEN
set -euo pipefail
artgen=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
conf() { # NAME BODY
    printf '<?xml version="1.0"?>\n<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">\n<fontconfig>\n%s\n</fontconfig>\n' \
        "$2" >"$work/$1.conf"
}
edit() { printf '<edit name="%s" mode="assign">%s</edit>' "$1" "$2"; }
# Only the Liberation folder, with fontconfig's own defaults.
conf minimal "<dir>/usr/share/fonts/truetype/liberation</dir><cachedir>$work/cache</cachedir>"
# The machine's fonts under rules that change every stroke: no antialiasing,
# full and automatic hinting, subpixel order, bold made bolder, and the
# Liberation faces replaced by others.
conf hostile "<include ignore_missing=\"yes\">/etc/fonts/fonts.conf</include>
<match target=\"font\">$(edit antialias '<bool>false</bool>')$(edit hintstyle '<const>hintfull</const>')$(edit autohint '<bool>true</bool>')$(edit rgba '<const>rgb</const>')$(edit lcdfilter '<const>lcdlegacy</const>')$(edit embolden '<bool>true</bool>')</match>
<match target=\"pattern\"><test name=\"family\"><string>Liberation Sans</string></test>$(edit family '<string>DejaVu Sans</string>')</match>
<match target=\"pattern\"><test name=\"family\"><string>Liberation Serif</string></test>$(edit family '<string>DejaVu Serif</string>')</match>"

cases=(
    "this machine's"
    "the Liberation folder alone|FONTCONFIG_FILE=$work/minimal.conf"
    "hostile rules|FONTCONFIG_FILE=$work/hostile.conf"
    "hostile rules found by path|FONTCONFIG_PATH=$work|FONTCONFIG_FILE=hostile.conf"
    "no configuration at all|FONTCONFIG_FILE=$work/none.conf"
)
i=0
for c in "${cases[@]}"; do
    IFS='|' read -r -a parts <<<"$c"
    out=$work/$i
    env "${parts[@]:1}" QT_QPA_PLATFORM=offscreen "$artgen" "$out" >"$work/log" 2>&1 || {
        echo "artgen failed under ${parts[0]} fontconfig:"; cat "$work/log"; exit 1; }
    if [ "$i" -gt 0 ] && ! diff -r "$work/0" "$out" >/dev/null; then
        echo "FAIL: under ${parts[0]} fontconfig $(diff -rq "$work/0" "$out" | wc -l) of $(ls "$work/0" | wc -l) pictures differ"
        exit 1
    fi
    echo "PASS: ${parts[0]} fontconfig ($(ls "$out" | wc -l) pictures)"
    i=$((i + 1))
done
