' Stock keeping for a small shop.
' TODO: persist the stock in a database
Option Strict On
Option Explicit On

Imports System.Collections.Generic
Imports System.Linq
Imports IO = System.IO

#Region "Model"
Namespace Shop.Inventory

    ''' <summary>An item on the shelf.</summary>
    ''' <param name="name">The item's name.</param>
    <Serializable>
    Public Class Item
        Public Property Name As String
        Public Property Price As Decimal = 0D
        Public Property Count As Integer

        Private _tags As New List(Of String)
        Public ReadOnly Property Tags As IReadOnlyList(Of String)
            Get
                Return _tags
            End Get
        End Property

        Public Sub New(name As String, price As Decimal, Optional count As Integer = 1)
            Me.Name = name
            Me.Price = price
            Me.Count = count
        End Sub

        Public Overrides Function ToString() As String
            Return $"{Name,-10} {Price * Count:F2} ""EUR"""
        End Function
    End Class

    Public Interface IStock
        Function Total() As Decimal
        Sub Add(item As Item)
        ReadOnly Property Count As Integer
    End Interface

    Public MustInherit Class StockBase
        Public MustOverride Function Total() As Decimal
    End Class

    Public NotInheritable Class Inventory
        Inherits StockBase
        Implements IStock

        Public Const MaxItems As Integer = 1_000
        Private ReadOnly _items As New Dictionary(Of String, Item)
        Public Event Changed As EventHandler

        Public Sub Add(item As Item) Implements IStock.Add
            If item Is Nothing Then Throw New ArgumentNullException(NameOf(item))
            Dim known As Item = Nothing
            If _items.TryGetValue(item.Name, known) Then
                known.Count += item.Count
            ElseIf _items.Count >= MaxItems Then
                Throw New InvalidOperationException("The stock is full.")
            Else
                _items(item.Name) = item
            End If
            RaiseEvent Changed(Me, EventArgs.Empty)
        End Sub

        Public Overrides Function Total() As Decimal Implements IStock.Total
            Return Aggregate i In _items.Values Into Sum(i.Price * i.Count)
        End Function

        Public ReadOnly Property Count As Integer Implements IStock.Count
            Get
                Return _items.Count
            End Get
        End Property

        Public Function Classify(item As Item) As String
            Select Case item.Count
                Case 0
                    Return "sold out"
                Case 1 To 4
                    Return "running low"
                Case Else
                    Return "ok"
            End Select
        End Function

        Public Async Function SaveAsync(path As String) As Task
            Using writer As New IO.StreamWriter(path)
                For Each entry In From i In _items.Values Where i.Count > 0 Order By i.Name Select i
                    Await writer.WriteLineAsync(entry.ToString())
                Next
            End Using
        End Function
    End Class
End Namespace
#End Region

Module Program
    Sub Main(args As String())
        Dim stock As New Shop.Inventory.Inventory()
        Dim numbers = {42, &HFF, &B1010, &O17, 1.5E3, 2.5F, 10L, 7UI}
        Dim since As Date = #3/1/2024#
        Dim sep As Char = ","c
        stock.Add(New Shop.Inventory.Item("pen", 1.25D, 40))
        Try
            Console.WriteLine(stock.Total().ToString("C") & vbCrLf & String.Join(sep, numbers))
        Catch ex As Exception When ex.Message IsNot Nothing
            Console.Error.WriteLine("failed: " & ex.Message)
        Finally
            Console.WriteLine("done since " & since.ToShortDateString() & _
                " at " & DateTime.Now)
        End Try
    End Sub
End Module
