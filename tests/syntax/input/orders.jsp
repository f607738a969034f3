<%-- Order overview for the back office. TODO: paging --%>
<%@ page contentType="text/html; charset=UTF-8" pageEncoding="UTF-8" import="java.util.*, com.shop.model.Order" %>
<%@ taglib prefix="c" uri="jakarta.tags.core" %>
<%@ taglib prefix="fmt" uri="jakarta.tags.fmt" %>
<%@ taglib prefix="fn" uri="jakarta.tags.functions" %>
<%!
    /** Formats a cent amount; used by the scriptlets below. */
    private static String money(long cents) {
        return String.format("%d.%02d €", cents / 100, cents % 100);
    }
%>
<%
    List<Order> orders = (List<Order>) request.getAttribute("orders");
    String user = request.getRemoteUser() != null ? request.getRemoteUser() : "guest";
    int open = 0; // counted below
    char sep = ';';
%>
<!DOCTYPE html>
<html lang="${pageContext.request.locale.language}">
<head>
  <title>Orders of <%= user %></title>
  <jsp:include page="/WEB-INF/fragments/head.jsp">
    <jsp:param name="section" value="orders"/>
  </jsp:include>
</head>
<body class="${empty orders ? 'empty' : 'has-orders'}">
  <h1>Orders <small>(${fn:length(orders)})</small></h1>

  <c:choose>
    <c:when test="${not empty param.status and param.status ne 'all'}">
      <p>Showing <c:out value="${param.status}"/> orders only.</p>
    </c:when>
    <c:otherwise>
      <p>Showing all orders since <fmt:formatDate value="${sessionScope.since}" pattern="yyyy-MM-dd"/>.</p>
    </c:otherwise>
  </c:choose>

  <table>
    <c:forEach items="${orders}" var="order" varStatus="loop">
      <tr class="${loop.index % 2 == 0 ? 'even' : 'odd'}" data-id="${order.id}">
        <td>${loop.count}</td>
        <td><c:out value="${order.customer.name}" default="—"/></td>
        <td class="num"><fmt:formatNumber value="${order.total / 100.0}" type="currency"/></td>
        <td>${order.items.stream().map(i -> i.sku).toList()}</td>
      </tr>
    </c:forEach>
  </table>

  <% for (Order o : orders) {
       if (o.isOpen()) { open++; } %>
    <span class="marker"><%= money(o.getTotal()) %></span>
  <% } %>
  <p>Open: <%= open %> of <%= orders.size() %>, literal \${notEvaluated}.</p>

  <!-- generated for <%= user %> at ${requestScope.now} -->
  <jsp:useBean id="stats" class="com.shop.web.Stats" scope="request"/>
  <jsp:setProperty name="stats" property="orders" value="${orders}"/>
</body>
<script>
  const orders = { count: ${fn:length(orders)}, user: "<%= user %>", open: <%= open %> };
  if (orders.open > 0) {
    console.log(`open orders for ${orders.user}`, "${param.status}");
  }
</script>
<style>
  td.num { text-align: right; color: ${theme.muted}; }
</style>
</html>
