; Inventory.pb -- stock keeping with lists, maps and a small window.
; TODO: save the log with CreateFile()

EnableExplicit
XIncludeFile "common.pbi"

#MaxItems = 1024
#AppName$ = "Inventory"

Enumeration Units
  #Unit_Piece
  #Unit_Kilogram
EndEnumeration

Structure Item
  Name.s
  Count.i
  Price.d
  Unit.b
EndStructure

Global NewMap Stock.Item()
Global NewList History.s()
Define ratio.f = 2.5e-3, mask = $FF, bits = %1010

DeclareModule Util
  Declare.s Pad(text.s, width.i)
EndDeclareModule

Module Util
  Procedure.s Pad(text.s, width.i)
    ProcedureReturn LSet(text, width)
  EndProcedure
EndModule

;{ Stock handling
Procedure.i AddItem(name.s, amount.i = 1)
  Protected *item.Item
  If amount <= 0
    Debug "amount must be positive, got " + Str(amount)
    ProcedureReturn 0
  ElseIf Len(name) = 0
    ProcedureReturn -1
  EndIf
  *item = FindMapElement(Stock(), name)
  If *item = 0
    *item = AddMapElement(Stock(), name)
    *item\Name = name
  EndIf
  *item\Count + amount
  AddElement(History())
  History() = FormatDate("%hh:%ii", Date()) + ~" added\t" + name
  ProcedureReturn *item\Count
EndProcedure
;}

Procedure Report()
  Protected total.i
  ForEach Stock()
    PrintN(Util::Pad(Stock()\Name, 12) + RSet(Str(Stock()\Count), 5))
    total + Stock()\Count
  Next
  Select total
    Case 0
      PrintN("empty")
    Case 1 To #MaxItems
      PrintN("ok")
    Default
      PrintN("full")
  EndSelect
EndProcedure

If OpenConsole(#AppName$)
  AddItem("apple", 3)
  AddItem("pear")
  Report()
  Define i
  For i = 1 To 10 Step 2
    If i % 3 = 0 : Continue : EndIf
    Print(Str(i) + " ")
  Next
  Repeat
    Delay(10)
  Until ElapsedMilliseconds() > 100 Or Inkey() <> ""
  CompilerIf #PB_Compiler_OS = #PB_OS_Windows
    MessageRequester("Done", "Press OK", #PB_MessageRequester_Ok)
  CompilerEndIf
  Input()
  CloseConsole()
EndIf
End
