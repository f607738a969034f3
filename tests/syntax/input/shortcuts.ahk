#Requires AutoHotkey v2.0
#SingleInstance Force
#Include <Lib\Json>
; Everyday shortcuts and text expansions.
; TODO: move the hotstrings to their own file

/*
  Win+N opens Notepad, Ctrl+Alt+T shows the time,
  CapsLock toggles a mode.
*/

global Counter := 0
AppTitle := "Shortcuts"
Limits := Map("min", 0, "max", 0xFF, "ratio", 1.5e2)

#n::Run "notepad.exe"

^!t::
{
    MsgBox FormatTime(A_Now, "HH:mm:ss"), AppTitle
}

~LButton & RButton::ToolTip "Both buttons"

CapsLock::
{
    global Counter
    Counter += 1
    SetCapsLockState !GetKeyState("CapsLock", "T")
    TrayTip "Pressed " Counter " times", AppTitle
}

::btw::by the way
:*:@@::someone@example.com
:R:sig::Best regards,`nThe Shop

class Stock extends Object {
    static Count := 0
    __New(name, price := 1.25) {
        this.name := name
        this.price := price
        Stock.Count++
    }
    Describe() => Format("{1}: {2:.2f}", this.name, this.price)
}

Greet(name, times := 1) {
    loop times {
        if (A_Index > 3)
            break
        Send "Hello, " name "!{Enter}"
        Sleep 100
    }
    return true
}

for key, value in Limits
    OutputDebug key " = " value "`n"

try {
    text := FileRead(A_ScriptDir "\notes.txt")
} catch Error as err {
    MsgBox "Could not read: " err.Message, , "Iconx"
}

switch A_ComputerName {
    case "OFFICE":
        SetWorkingDir "D:\Work"
    default:
        SetWorkingDir A_MyDocuments
}

Help := "
(
  Win+N      Notepad
  Ctrl+Alt+T the time
)"

; a legacy v1 command, still seen in old scripts
MsgBox, 64, %AppTitle%, Done at %A_Hour%:%A_Min%`, bye
ExitLabel:
ExitApp
