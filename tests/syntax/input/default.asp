<%@ Language="VBScript" CodePage="65001" %>
<% Option Explicit %>
<!-- #include file="inc/db.asp" -->
<%
' Lists the stock of the shop.
' TODO: page the results
Dim conn, rs, total, q
q = Trim(Request.QueryString("q"))
Set conn = OpenDatabase()
Set rs = conn.Execute("SELECT name, price, count FROM items WHERE name LIKE '%" & Replace(q, "'", "''") & "%'")
total = 0
%>
<!DOCTYPE html>
<html lang="en">
<head>
  <meta charset="utf-8">
  <title>Stock &mdash; <%= Server.HTMLEncode(q) %></title>
  <style>
    table.stock td { padding: 0.25em 1em; }
    .low { color: #c00; }
  </style>
</head>
<body>
  <h1>Stock</h1>
  <form method="get" action="<%= Request.ServerVariables("SCRIPT_NAME") %>">
    <input type="text" name="q" value="<%= Server.HTMLEncode(q) %>">
    <button type="submit">Search</button>
  </form>
  <!-- the table of items -->
  <table class="stock">
<% Do Until rs.EOF
     total = total + rs("price") * rs("count") %>
    <tr class="<% If rs("count") < 5 Then Response.Write "low" %>">
      <td><%= rs("name") %></td>
      <td><%= FormatNumber(rs("price"), 2) %></td>
      <td><%= rs("count") %></td>
    </tr>
<%   rs.MoveNext
   Loop
   rs.Close %>
  </table>
  <p>Total value: <strong><%= FormatCurrency(total) %></strong></p>
  <p><%= "A string that mentions %> ends the code here, as ASP does" %></p>
  <script>
    var total = <%= total %>;
    document.title += " (" + total.toFixed(2) + ")";
  </script>
</body>
</html>
<script runat="server" language="VBScript">
Function OpenDatabase()
    Dim c
    Set c = Server.CreateObject("ADODB.Connection")
    c.Open "Provider=SQLOLEDB;Data Source=(local);Initial Catalog=shop"
    Set OpenDatabase = c ' the caller closes it
End Function
</script>
<script runat="server" language="JScript">
function formatCount(n) { return n === 1 ? "one item" : n + " items"; }
</script>
