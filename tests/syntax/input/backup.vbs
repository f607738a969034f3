' Copies new and changed files into a dated backup folder.
' TODO: compress the backup when it is done
Option Explicit

Const BACKUP_ROOT = "D:\Backups"
Const MAX_AGE_DAYS = 30
Dim fso, shell, source, target, copied
Set fso = CreateObject("Scripting.FileSystemObject")
Set shell = CreateObject("WScript.Shell")

Class BackupLog
    Private m_lines
    Public Default Property Get Count
        Count = UBound(m_lines) + 1
    End Property

    Private Sub Class_Initialize()
        m_lines = Array()
    End Sub

    Public Sub Add(ByVal text)
        ReDim Preserve m_lines(UBound(m_lines) + 1)
        m_lines(UBound(m_lines)) = Now & vbTab & text
    End Sub

    Public Function ToText()
        ToText = Join(m_lines, vbCrLf)
    End Function
End Class

Function DatedFolder(root)
    DatedFolder = root & "\" & Year(Date) & Right("0" & Month(Date), 2) & Right("0" & Day(Date), 2)
End Function

Sub CopyTree(src, dst, journal)
    Dim file, folder
    If Not fso.FolderExists(dst) Then fso.CreateFolder dst
    For Each file In fso.GetFolder(src).Files
        If DateDiff("d", file.DateLastModified, Now) <= MAX_AGE_DAYS Then
            file.Copy dst & "\" & file.Name, True
            journal.Add "copied " & file.Path
            copied = copied + 1
        ElseIf file.Size > &H100000 Then
            journal.Add "skipped big file """ & file.Name & """"
        Else
            Rem nothing to do
        End If
    Next
    For Each folder In fso.GetFolder(src).SubFolders
        CopyTree folder.Path, dst & "\" & folder.Name, journal
    Next
End Sub

Dim journal : Set journal = New BackupLog
source = WScript.Arguments(0)
target = DatedFolder(BACKUP_ROOT)
copied = 0

On Error Resume Next
CopyTree source, target, journal
If Err.Number <> 0 Then
    WScript.Echo "Backup failed: " & Err.Description
    WScript.Quit 1
End If
On Error GoTo 0

Select Case copied
    Case 0
        WScript.Echo "Nothing to copy."
    Case 1, 2, 3
        WScript.Echo "Copied a few files."
    Case Else
        WScript.Echo "Copied " & copied & " files, " & FormatNumber(copied / 1.5e0, 2) & " per run."
End Select

Dim i : i = 0
Do While i < 3
    i = i + 1
Loop
While i > 0
    i = i - 1
Wend
With fso.CreateTextFile(target & "\backup.log", True)
    .WriteLine journal.ToText()
    .WriteLine "Done on " & #2024-03-01# & ", mask " & &O17
    .Close
End With
shell.Popup "Backup finished: " & _
    copied & " files", 5, "Backup", vbInformation + vbOKOnly
