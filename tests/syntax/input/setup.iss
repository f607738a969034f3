; setup.iss -- installer for Example Notes
; TODO: sign the uninstaller as well
#define MyAppName "Example Notes"
#define MyAppVersion "3.2.1"
#define MyAppExeName "notes.exe"
#include "common.iss"

#ifdef DEBUG
  #define OutputSuffix "-debug"
#else
  #define OutputSuffix ""
#endif

[Setup]
AppId={{6F1E1B1C-8A2B-4C3D-9E4F-0A1B2C3D4E5F}
AppName={#MyAppName}
AppVersion={#MyAppVersion}
AppPublisher=Example GmbH
AppPublisherURL=https://www.example.com/
DefaultDirName={autopf}\{#MyAppName}
DefaultGroupName={#MyAppName}
OutputBaseFilename=notes-setup-{#MyAppVersion}{#OutputSuffix}
Compression=lzma2/ultra64
SolidCompression=yes
WizardStyle=modern
PrivilegesRequired=lowest
ArchitecturesInstallIn64BitMode=x64compatible
MinVersion=10.0.17763
FrobnicateSetup=yes

[Languages]
Name: "english"; MessagesFile: "compiler:Default.isl"
Name: "german"; MessagesFile: "compiler:Languages\German.isl"

[Tasks]
Name: "desktopicon"; Description: "{cm:CreateDesktopIcon}"; GroupDescription: "{cm:AdditionalIcons}"; Flags: unchecked

[Files]
Source: "build\release\{#MyAppExeName}"; DestDir: "{app}"; Flags: ignoreversion
Source: "build\release\*.dll"; DestDir: "{app}"; Flags: ignoreversion recursesubdirs
Source: "docs\README.txt"; DestDir: "{app}"; Flags: isreadme; Check: ShouldShowReadme

[Icons]
Name: "{group}\{#MyAppName}"; Filename: "{app}\{#MyAppExeName}"
Name: "{autodesktop}\{#MyAppName}"; Filename: "{app}\{#MyAppExeName}"; Tasks: desktopicon

[Registry]
Root: HKA; Subkey: "Software\Example\Notes"; ValueType: string; ValueName: "InstallDir"; ValueData: "{app}"; Flags: uninsdeletekey
Root: HKA; Subkey: "Software\Example\Notes"; ValueType: dword; ValueName: "Launches"; ValueData: $00000000

[Run]
Filename: "{app}\{#MyAppExeName}"; Description: "{cm:LaunchProgram,{#StringChange(MyAppName, '&', '&&')}}"; Flags: nowait postinstall skipifsilent

[CustomMessages]
english.ReadmeQuestion=Show the "readme" file after the installation?
german.ReadmeQuestion=Die Liesmich-Datei nach der Installation anzeigen?

[Code]
{ Pascal Script: decide whether to show the readme. }
var
  ShowReadme: Boolean;

(* Called once when the wizard starts. *)
function InitializeSetup(): Boolean;
begin
  ShowReadme := MsgBox(CustomMessage('ReadmeQuestion'), mbConfirmation, MB_YESNO) = IDYES;
  Log('Readme: ' + IntToStr(Ord(ShowReadme)));
  Result := True;
end;

function ShouldShowReadme(): Boolean;
begin
  // NOTE: the answer is asked only once.
  Result := ShowReadme and not WizardSilent;
end;

procedure CurStepChanged(CurStep: TSetupStep);
var
  Version: String;
begin
  if CurStep = ssPostInstall then begin
    Version := '{#MyAppVersion}';
    SaveStringToFile(ExpandConstant('{app}\version.txt'), Version, False);
  end;
end;

{ This comment is never closed, but the next section ends it.

[UninstallDelete]
Type: filesandordirs; Name: "{app}\cache"
