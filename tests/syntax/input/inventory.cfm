<!--- Lists the stock of the shop.
      TODO: page the results
      <!--- nested CFML comments are fine --->
--->
<cfparam name="url.q" default="">
<cfset pageTitle = "Stock">
<cfset minCount = 5>

<cfquery name="items" datasource="shop">
    SELECT name, price, stock_count
    FROM items
    WHERE name LIKE <cfqueryparam value="%#url.q#%" cfsqltype="cf_sql_varchar">
      AND stock_count > 0
    ORDER BY name
</cfquery>

<cfscript>
    // the total value of what is in stock
    total = 0;
    for (row in items) {
        total += row.price * row.stock_count;
    }
    tax = total * 0.2;
</cfscript>

<!DOCTYPE html>
<html>
<head>
  <title><cfoutput>#pageTitle# (#items.recordCount#)</cfoutput></title>
  <style>
    .low { color: #c00; }
  </style>
</head>
<body>
<cfoutput>
  <h1>#encodeForHTML(pageTitle)#</h1>
  <form action="#cgi.script_name#" method="get">
    <input type="text" name="q" value="#encodeForHTML(url.q)#">
  </form>
  <table>
  <cfloop query="items">
    <tr class="<cfif items.stock_count LT minCount>low<cfelse>ok</cfif>">
      <td>#items.name#</td>
      <td>#dollarFormat(items.price)#</td>
      <td>#items.stock_count#</td>
    </tr>
  </cfloop>
  </table>
  <p>Total: #numberFormat(total, "9,999.99")# (tax ##1: #numberFormat(tax, "9.99")#)</p>
  <cfif total GT 1000 AND NOT structKeyExists(url, "quiet")>
    <p>That is a lot of stock.</p>
  <cfelseif total EQ 0>
    <p>Nothing in stock.</p>
  </cfif>
</cfoutput>
<cftry>
  <cfinclude template="footer.cfm">
  <cfcatch type="any">
    <cflog file="shop" text="no footer: #cfcatch.message#">
  </cfcatch>
</cftry>
<script>
  var total = <cfoutput>#total#</cfoutput>;
  console.log("total", total);
</script>
</body>
</html>
