<?xml version="1.0" encoding="UTF-8"?>
<!-- Turns the order feed into an HTML report. TODO: add totals per month -->
<xsl:stylesheet version="3.0"
    xmlns:xsl="http://www.w3.org/1999/XSL/Transform"
    xmlns:xs="http://www.w3.org/2001/XMLSchema"
    xmlns:fn="http://example.org/functions"
    exclude-result-prefixes="xs fn">

  <xsl:output method="html" indent="yes"/>
  <xsl:param name="currency" select="'EUR'" as="xs:string"/>
  <xsl:variable name="threshold" select="1000 * 1.5"/>
  <xsl:key name="by-customer" match="order" use="@customer"/>

  <xsl:function name="fn:money" as="xs:string">
    <xsl:param name="amount" as="xs:decimal"/>
    <xsl:sequence select="format-number($amount, '#,##0.00') || ' ' || $currency"/>
  </xsl:function>

  <xsl:template match="/orders">
    <html>
      <head><title>Orders of <xsl:value-of select="@month"/></title></head>
      <body class="report {@month}" data-count="{count(order)}">
        <xsl:apply-templates select="order[@status = 'open' and xs:decimal(@total) &gt; $threshold]">
          <xsl:sort select="@total" data-type="number" order="descending"/>
        </xsl:apply-templates>
        <xsl:for-each-group select="order" group-by="@customer">
          <h2><xsl:value-of select="current-grouping-key()"/></h2>
          <p>Orders: <xsl:value-of select="count(current-group())"/></p>
        </xsl:for-each-group>
        <![CDATA[ raw <text> & more ]]>
      </body>
    </html>
  </xsl:template>

  <xsl:template match="order" mode="#default">
    <xsl:variable name="late" as="xs:boolean" select="xs:date(@due) lt current-date()"/>
    <div id="order-{@id}" class="{if ($late) then 'late' else 'ok'} {{literal}}">
      <xsl:if test="$late and not(@paid)">
        <strong>Late!</strong>
      </xsl:if>
      <xsl:choose>
        <xsl:when test="sum(line/@qty) &gt;= 10">bulk</xsl:when>
        <xsl:otherwise>
          <xsl:text>regular &amp; small</xsl:text>
        </xsl:otherwise>
      </xsl:choose>
      <xsl:value-of select="fn:money(@total)"/>
      <xsl:number value="position()" format="1."/>
      <xsl:copy-of select="key('by-customer', @customer)[1]/note"/>
    </div>
  </xsl:template>

  <xsl:template match="note[starts-with(., &quot;!&quot;)]" priority="2">
    <em><xsl:value-of select="substring(., 2)"/></em>
  </xsl:template>
</xsl:stylesheet>
