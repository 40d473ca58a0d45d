#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2027 The Morvast developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Keeps of Qt's own catalogue only the texts of what the game's screens can
# show or a screen reader can say in a browser: the rest (file dialogs,
# printing, networks, databases) would only be downloaded.
#   qt-texts.py LCONVERT LRELEASE IN.qm OUT.qm
import os, re, subprocess, sys, tempfile

REACHED = {
    "QAccessibleActionInterface", "QApplication", "QComboBox", "QDialog", "QDialogButtonBox",
    "QGuiApplication", "QLineEdit", "QMdiArea", "QMdiSubWindow", "QMessageBox", "QPlatformTheme",
    "QScrollBar", "QShortcut", "QUnicodeControlCharacterMenu", "QWhatsThisAction", "QWidget",
    "QWidgetTextControl", "CloseButton",
}

lconvert, lrelease, source, target = sys.argv[1:]
with tempfile.TemporaryDirectory() as work:
    whole, kept = os.path.join(work, "whole.ts"), os.path.join(work, "kept.ts")
    subprocess.run([lconvert, "-i", source, "-o", whole], check=True)
    text = open(whole, encoding="utf-8").read()
    contexts = re.findall(r"<context>.*?</context>\n?", text, flags=re.S)
    if not contexts:
        sys.exit(f"qt-texts.py: no texts in {source}")
    head = text[:text.index("<context>")]
    chosen = [c for c in contexts if re.search(r"<name>(.*?)</name>", c).group(1) in REACHED]
    open(kept, "w", encoding="utf-8").write(head + "".join(chosen) + "</TS>\n")
    subprocess.run([lrelease, "-silent", kept, "-qm", target], check=True)
