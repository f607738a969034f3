#include-once
#include <File.au3>
#include "config.au3"
#AutoIt3Wrapper_Outfile=cleanup.exe
#RequireAdmin
; Deletes old files from the temp folder and reports what it did.
; TODO: ask before deleting anything bigger than 100 MB

#cs
  Usage: cleanup.exe [days]
  The default age is seven days.
#ce

Opt("MustDeclareVars", 1)

Global Const $DEFAULT_DAYS = 7
Global $g_iDeleted = 0, $g_iBytes = 0
Local $iDays = $CmdLine[0] > 0 ? Number($CmdLine[1]) : $DEFAULT_DAYS

#Region Helpers
Func FormatSize($iBytes)
    Local $aUnits[4] = ["B", "KB", "MB", "GB"]
    Local $i = 0
    While $iBytes >= 1024 And $i < UBound($aUnits) - 1
        $iBytes /= 1024
        $i += 1
    WEnd
    Return StringFormat("%.1f %s", $iBytes, $aUnits[$i])
EndFunc

Func IsOld($sFile, $iDays)
    Local $aTime = FileGetTime($sFile, 0)
    If @error Then Return False
    Local $iAge = _DateDiff('D', $aTime[0] & "/" & $aTime[1] & "/" & $aTime[2], _NowCalc())
    Return $iAge > $iDays
EndFunc
#EndRegion

Func CleanFolder($sFolder, $iDays)
    Local $aFiles = _FileListToArray($sFolder, "*", 1)
    If @error Then
        ConsoleWriteError("Cannot list " & $sFolder & @CRLF)
        Return SetError(1, 0, 0)
    EndIf
    For $i = 1 To $aFiles[0]
        Local $sPath = $sFolder & "\" & $aFiles[$i]
        Select
            Case StringRight($sPath, 4) = ".tmp"
                ContinueCase
            Case IsOld($sPath, $iDays)
                $g_iBytes += FileGetSize($sPath)
                If FileDelete($sPath) Then $g_iDeleted += 1
            Case Else
                ; keep it
        EndSelect
    Next
    Return $g_iDeleted
EndFunc

Local $hTimer = TimerInit()
CleanFolder(@TempDir, $iDays)
Switch $g_iDeleted
    Case 0
        MsgBox(64, "Cleanup", "Nothing to delete.")
    Case 1 To 10
        TrayTip("Cleanup", "A few files deleted.", 5)
    Case Else
        MsgBox(64, "Cleanup", "Deleted " & $g_iDeleted & " files, " & _
                FormatSize($g_iBytes) & ", in " & Round(TimerDiff($hTimer) / 1000, 2) & " s.")
EndSwitch

Local $oShell = ObjCreate("Shell.Application")
With $oShell
    .Namespace(10).Self.InvokeVerb("empty")
EndWith
Do
    Sleep(250)
Until Not ProcessExists("cleanmgr.exe")
ConsoleWrite('Done, "' & @ScriptName & '" exits with 0x' & Hex(0xFF, 2) & @CRLF)
Exit 0
