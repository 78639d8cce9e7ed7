; SPDX-FileCopyrightText: 2026 qelvo developers
; SPDX-License-Identifier: MIT
;
; The setup program of qelvo for Windows: installs for the player alone, without administrator
; rights, under the player's own programs folder; a Start-menu shortcut (and one on the desktop
; if ticked) that starts qelvo.exe in its own folder, where it reads picture\; an entry among the
; installed apps; an uninstaller that removes what was installed and nothing else.
; make-setup.py defines VERSION, SIZE_KIB, FILES (the folder with the file lists and the
; licence), ICON and OUTPUT.  /S installs without a question.
; A 64-bit setup program for a 64-bit game: Wine without its 32-bit half runs it too.
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user
!include MUI2.nsh
!include LogicLib.nsh

!define KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\qelvo"
!define PUBLISHER "qelvo developers"

Name "qelvo ${VERSION}"
OutFile "${OUTPUT}"
InstallDir "$LOCALAPPDATA\Programs\qelvo"
; Installed once already: over that copy, wherever it is.
InstallDirRegKey HKCU "${KEY}" "InstallLocation"
BrandingText "qelvo ${VERSION}"
ShowInstDetails nevershow
ShowUninstDetails nevershow

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_COMPONENTSPAGE_NODESC
!define MUI_FINISHPAGE_RUN
!define MUI_FINISHPAGE_RUN_FUNCTION startGame
!insertmacro MUI_PAGE_LICENSE "${FILES}\LICENSE.txt"
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Korean"

LangString gameSection ${LANG_KOREAN} "qelvo (시작 메뉴 바로 가기 포함)"
LangString desktopSection ${LANG_KOREAN} "바탕 화면 바로 가기"
LangString running ${LANG_KOREAN} "qelvo가 실행 중입니다. 게임을 닫은 뒤 다시 시도를 누르십시오."
LangString kept ${LANG_KOREAN} "직접 넣은 파일은 지우지 않았습니다. 그 파일들은 이 폴더에 남아 있습니다:$\r$\n$INSTDIR"

VIProductVersion "${VERSION}.0.0"
VIAddVersionKey /LANG=${LANG_KOREAN} "ProductName" "qelvo"
VIAddVersionKey /LANG=${LANG_KOREAN} "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_KOREAN} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_KOREAN} "FileDescription" "qelvo ${VERSION} 설치"
VIAddVersionKey /LANG=${LANG_KOREAN} "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=${LANG_KOREAN} "LegalCopyright" "MIT"

; A running qelvo.exe cannot be replaced or removed: Windows keeps the file of a running
; program open against writing. The player closes the game, or gives up (and a silent run
; ends with exit code 2, nothing changed).
!macro refuseWhileRunning
    ${If} ${FileExists} "$INSTDIR\qelvo.exe"
    try_again:
        ClearErrors
        FileOpen $0 "$INSTDIR\qelvo.exe" a
        ${If} ${Errors}
            MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "$(running)" /SD IDCANCEL IDRETRY try_again
            SetErrorLevel 2
            Quit
        ${EndIf}
        FileClose $0
    ${EndIf}
!macroend

Function startGame
    ; The working folder is $OUTDIR: the game's own, where picture\ is.
    SetOutPath "$INSTDIR"
    Exec '"$INSTDIR\qelvo.exe"'
FunctionEnd

Section "$(gameSection)" game
    SectionIn RO
    !insertmacro refuseWhileRunning
    ; An installed copy is removed by its own uninstaller first, which knows its files: what
    ; an older version had and this one has not goes too; the player's files stay.
    ${If} ${FileExists} "$INSTDIR\uninstall.exe"
        ExecWait '"$INSTDIR\uninstall.exe" /S _?=$INSTDIR'
        Delete "$INSTDIR\uninstall.exe"
    ${EndIf}
    !include "${FILES}\install-files.nsh"
    WriteUninstaller "$INSTDIR\uninstall.exe"
    ; A shortcut starts its program in the folder that is $OUTDIR when it is made.
    SetOutPath "$INSTDIR"
    CreateShortcut "$SMPROGRAMS\qelvo.lnk" "$INSTDIR\qelvo.exe" "" "$INSTDIR\qelvo.exe" 0
    WriteRegStr HKCU "${KEY}" "DisplayName" "qelvo"
    WriteRegStr HKCU "${KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKCU "${KEY}" "Publisher" "${PUBLISHER}"
    WriteRegStr HKCU "${KEY}" "DisplayIcon" "$INSTDIR\qelvo.exe,0"
    WriteRegStr HKCU "${KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKCU "${KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKCU "${KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKCU "${KEY}" "EstimatedSize" ${SIZE_KIB}
    WriteRegDWORD HKCU "${KEY}" "NoModify" 1
    WriteRegDWORD HKCU "${KEY}" "NoRepair" 1
SectionEnd

Section /o "$(desktopSection)" desktop
    SetOutPath "$INSTDIR"
    CreateShortcut "$DESKTOP\qelvo.lnk" "$INSTDIR\qelvo.exe" "" "$INSTDIR\qelvo.exe" 0
    ; So that the uninstaller removes this shortcut, and never one the player made.
    WriteRegDWORD HKCU "${KEY}" "DesktopShortcut" 1
SectionEnd

Section "Uninstall"
    !insertmacro refuseWhileRunning
    !include "${FILES}\uninstall-files.nsh"
    Delete "$INSTDIR\uninstall.exe"
    Delete "$SMPROGRAMS\qelvo.lnk"
    ReadRegDWORD $0 HKCU "${KEY}" "DesktopShortcut"
    ${If} $0 = 1
        Delete "$DESKTOP\qelvo.lnk"
    ${EndIf}
    DeleteRegKey HKCU "${KEY}"
    ; The uninstaller runs from a copy in the temporary folder, so its own folder can go.
    RMDir "$INSTDIR"
    ${If} ${FileExists} "$INSTDIR\*.*"
        MessageBox MB_OK|MB_ICONINFORMATION "$(kept)" /SD IDOK
    ${EndIf}
SectionEnd
