; SPDX-FileCopyrightText: 2026 The Morvast developers
; SPDX-License-Identifier: GPL-3.0-or-later
; The Windows installer, in the languages the game speaks: its language page
; comes first, and the language chosen there is the installed game's. For the
; current user, without administrator rights. The program goes under
; %LOCALAPPDATA%\Programs\Morvast; the game starts, from the Start-menu
; shortcut or the finish page, in %LOCALAPPDATA%\Morvast, where its save folder
; lives, apart from the program. Uninstalling leaves the collections.
;   makensis -DVERSION=1.0 -DSTAGE=DIR -DOUTFILE=FILE -DICON=FILE -DSIDE=STEM.bmp -DSIDE_STEM=STEM
;            -DUNINSTALL_LIST=FILE -DLANGUAGES=FILE morvast.nsi
; LANGUAGES (tools/catalogues.pl nsis) names a language file of NSIS's for
; each catalogue, Russian first, and the game's language that each keeps.
Unicode true
; 64-bit, like the game: Windows on x86-64 runs it natively, and so does a Wine
; without 32-bit support.
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user
!include "MUI2.nsh"
!include "LogicLib.nsh"

; The title comes from the language file: "Установка Morvast", "Morvast Setup".
Name "Morvast"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\Morvast"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Morvast"
!define SETTINGS_KEY "Software\Morvast"
!define DATA "$LOCALAPPDATA\Morvast"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
; The welcome and finish pages show the game's own art (164 x 314), drawn
; for each language (STEM-LANG.bmp): its aces carry the language's marks.
!define MUI_WELCOMEFINISHPAGE_BITMAP "${SIDE}"
!define MUI_FINISHPAGE_RUN
!define MUI_FINISHPAGE_RUN_FUNCTION StartGame
; Modern UI gives each page the caption " ", which NSIS adds to the window's
; title: each page puts the language file's title back as it is shown.
!define MUI_PAGE_CUSTOMFUNCTION_PRE SidePicture
!define MUI_PAGE_CUSTOMFUNCTION_SHOW SetupTitle
!insertmacro MUI_PAGE_WELCOME
!define MUI_PAGE_CUSTOMFUNCTION_SHOW SetupTitle
!insertmacro MUI_PAGE_DIRECTORY
!define MUI_PAGE_CUSTOMFUNCTION_SHOW SetupTitle
!insertmacro MUI_PAGE_INSTFILES
!define MUI_PAGE_CUSTOMFUNCTION_SHOW SetupTitle
!insertmacro MUI_PAGE_FINISH
!define MUI_PAGE_CUSTOMFUNCTION_SHOW un.UninstallTitle
!insertmacro MUI_UNPAGE_CONFIRM
!define MUI_PAGE_CUSTOMFUNCTION_SHOW un.UninstallTitle
!insertmacro MUI_UNPAGE_INSTFILES
; The language chosen on the first page is kept, as NSIS keeps it, beside the
; game's: a later install asks no more, and a silent one takes it.
!define MUI_LANGDLL_REGISTRY_ROOT HKCU
!define MUI_LANGDLL_REGISTRY_KEY "${SETTINGS_KEY}"
!define MUI_LANGDLL_REGISTRY_VALUENAME "Installer Language"
!include "${LANGUAGES}"
!insertmacro MUI_RESERVEFILE_LANGDLL

Function .onInit
    !insertmacro MUI_LANGDLL_DISPLAY
FunctionEnd

Function un.onInit
    !insertmacro MUI_UNGETLANGUAGE
FunctionEnd

; Before the welcome page loads its picture, which the finish page loads again.
Function SidePicture
    !insertmacro SIDE_PICTURE "${SIDE_STEM}"
FunctionEnd

Function SetupTitle
    SendMessage $HWNDPARENT ${WM_SETTEXT} 0 "STR:$(^SetupCaption)"
FunctionEnd

Function un.UninstallTitle
    SendMessage $HWNDPARENT ${WM_SETTEXT} 0 "STR:$(^UninstallCaption)"
FunctionEnd

; In the players' folder, as the shortcut starts it: never beside the program.
Function StartGame
    SetOutPath "${DATA}"
    Exec '"$INSTDIR\morvast.exe"'
FunctionEnd

Section "Morvast"
    SetShellVarContext current
    SetOutPath "$INSTDIR"
    File /r "${STAGE}\*.*"
    WriteUninstaller "$INSTDIR\uninstall.exe"
    ; The shortcut's "Start in" is the folder set last: the players' own.
    CreateDirectory "${DATA}"
    SetOutPath "${DATA}"
    ; Its comment in the installer's language, from translations/ (languages.nsh):
    ; tr('Очко против компьютера на карты из вашей коллекции. Правила игры: F1.')
    CreateShortcut "$SMPROGRAMS\Morvast.lnk" "$INSTDIR\morvast.exe" "" "$INSTDIR\morvast.exe" 0 SW_SHOWNORMAL "" \
        "$(ShortcutComment)"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "Morvast"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "The Morvast developers"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\morvast.exe"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
    WriteRegStr HKCU "${SETTINGS_KEY}" "Language" "$(GameLanguage)"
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
    DeleteRegValue HKCU "${SETTINGS_KEY}" "Language"
    DeleteRegValue HKCU "${SETTINGS_KEY}" "Installer Language"
    DeleteRegKey /ifempty HKCU "${SETTINGS_KEY}"
SectionEnd
