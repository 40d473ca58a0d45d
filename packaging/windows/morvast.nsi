; SPDX-FileCopyrightText: 2026 The Morvast developers
; SPDX-License-Identifier: GPL-3.0-or-later
; The Windows installer: for the current user, without administrator rights.
; The program goes under %LOCALAPPDATA%\Programs\Morvast; the Start-menu
; shortcut starts the game in %LOCALAPPDATA%\Morvast, where its save folder
; lives, apart from the program. Uninstalling leaves the collections.
;   makensis -DVERSION=1.0 -DSTAGE=DIR -DOUTFILE=FILE morvast.nsi
Unicode true
; 64-bit, like the game: Windows on x86-64 runs it natively, and so does a Wine
; without 32-bit support.
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user
Name "Morvast"
Caption "Morvast ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\Morvast"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Morvast"
!define DATA "$LOCALAPPDATA\Morvast"

Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

Section "Morvast"
    SetShellVarContext current
    SetOutPath "$INSTDIR"
    File /r "${STAGE}\*.*"
    WriteUninstaller "$INSTDIR\uninstall.exe"
    ; The shortcut's "Start in" is the folder set last: the players' own.
    CreateDirectory "${DATA}"
    SetOutPath "${DATA}"
    CreateShortcut "$SMPROGRAMS\Morvast.lnk" "$INSTDIR\morvast.exe" "" "$INSTDIR\morvast.exe" 0
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "Morvast"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "The Morvast developers"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\morvast.exe"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
    SetShellVarContext current
    Delete "$SMPROGRAMS\Morvast.lnk"
    ; Only what the installer put there: a save folder a player made beside
    ; the program stays, and so does the folder then.
    !include "${UNINSTALL_LIST}"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
