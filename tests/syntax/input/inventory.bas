' Stock keeping for a small shop, in FreeBASIC.
' TODO: read the stock from a CSV file
#lang "fb"
#include once "crt/string.bi"
#define MAX_ITEMS 100
#ifdef __FB_WIN32__
  #define NEWLINE !"\r\n"
#else
  #define NEWLINE !"\n"
#endif

/' A multi-line comment
   /' that nests '/
   and ends here '/

Type Item
    name As String * 20
    price As Double
    count As Integer
    Declare Constructor (ByRef n As String, ByVal p As Double, ByVal c As Integer = 1)
    Declare Function total() As Double
    Declare Property label() As String
End Type

Type Money As Double

Enum Status
    OK
    LOW = 5
    SOLD_OUT
End Enum

Constructor Item (ByRef n As String, ByVal p As Double, ByVal c As Integer = 1)
    This.name = n
    This.price = p
    This.count = c
End Constructor

Function Item.total() As Double
    Return price * count
End Function

Property Item.label() As String
    Return Trim(name) & " x" & Str(count)
End Property

Dim Shared stock(1 To MAX_ITEMS) As Item Ptr
Dim Shared used As Integer = 0

Sub AddItem(ByVal it As Item Ptr)
    If used >= MAX_ITEMS Then Print "stock full" : Exit Sub
    used += 1
    stock(used) = it
End Sub

Function Classify(ByVal it As Item Ptr) As Status
    Select Case it->count
        Case 0
            Return SOLD_OUT
        Case 1 To 4
            Return LOW
        Case Else
            Return OK
    End Select
End Function

Dim As Money sum = 0
AddItem(New Item("pen", 1.25, 40))
AddItem(New Item("ink", 3.5#, 0))

For i As Integer = 1 To used
    Dim it As Item Ptr = stock(i)
    sum += it->total()
    If Classify(it) = SOLD_OUT Then
        Print it->label; " is sold out"
    ElseIf Classify(it) = LOW Then
        Print it->label; " is running low"
    Else
        Print it->label
    End If
Next

Dim As UInteger mask = &HFF, flags = &B1010, mode = &O755
Dim As LongInt big = 9223372036854775807ll
Print Using "Total: ####.##"; sum * 1.2e0
Print "Mask:"; Hex(mask); NEWLINE; $"C:\shop\no\escapes"; " ""quoted"""
Do While used > 0
    Delete stock(used)
    used -= 1
Loop
Sleep
