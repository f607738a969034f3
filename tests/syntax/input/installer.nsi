; Installer of the Lexora command-line tools.
; TODO: sign the uninstaller
!include "MUI2.nsh"
!include LogicLib.nsh
!define PRODUCT "Lexora"
!define VERSION "1.4.0"
!define REGKEY "Software\${PRODUCT}"

Name "${PRODUCT} ${VERSION}"
OutFile "lexora-${VERSION}-setup.exe"
Unicode true
InstallDir "$PROGRAMFILES64\${PRODUCT}"
InstallDirRegKey HKLM "${REGKEY}" "InstallDir"
RequestExecutionLevel admin
SetCompressor /SOLID lzma

Var StartMenuFolder

!insertmacro MUI_PAGE_LICENSE "LICENSE.txt"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

/* Main section:
   copies the files and registers the uninstaller. */
Section "Core files" SecCore
  SectionIn RO
  SetOutPath "$INSTDIR"
  File /r "dist\*.*"
  WriteRegStr HKLM "${REGKEY}" "InstallDir" "$INSTDIR"
  WriteRegDWORD HKLM "${REGKEY}" "Version" 0x0104
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortCut "$SMPROGRAMS\${PRODUCT}\Lexora.lnk" "$INSTDIR\lexora.exe" \
      "--gui" "$INSTDIR\lexora.ico" 0
  DetailPrint "Installed to $INSTDIR$\r$\n"
SectionEnd

Section /o "Add to PATH" SecPath
  ExecWait '"$INSTDIR\pathman.exe" /add "$INSTDIR"' $0
  ${If} $0 <> 0
    MessageBox MB_OK|MB_ICONEXCLAMATION "Could not update PATH (error $0)."
  ${ElseIf} $0 == 0
    DetailPrint `PATH updated`
  ${EndIf}
SectionEnd

Function .onInit
  ReadRegStr $R0 HKLM "${REGKEY}" "Version"
  StrCmp $R0 "" done
    MessageBox MB_YESNO|MB_ICONQUESTION "Version $R0 is installed. Replace it?" IDYES done
    Abort
  done:
  nsDialogs::Create 1018
  Pop $1
FunctionEnd

Section "Uninstall"
  Delete "$INSTDIR\uninstall.exe"
  RMDir /r "$INSTDIR"
  DeleteRegKey HKLM "${REGKEY}"
  IntOp $2 $2 + 1
SectionEnd

!ifdef DEBUG
  !warning "Debug build"
!endif
