CREATE OR REPLACE PACKAGE BODY billing AS
  -- Billing rules. TODO: move the tax rates into a table
  g_rate CONSTANT NUMBER(5, 4) := 0.1925;

  FUNCTION net_total(p_invoice_id IN invoices.id%TYPE) RETURN NUMBER IS
    v_total NUMBER := 0;
    CURSOR c_lines IS
      SELECT /*+ INDEX(l lines_invoice_ix) */ l.amount, l.qty
      FROM invoice_lines l
      WHERE l.invoice_id = p_invoice_id;
  BEGIN
    FOR r IN c_lines LOOP
      v_total := v_total + r.amount * r.qty;
    END LOOP;
    RETURN ROUND(v_total * (1 + g_rate), 2);
  EXCEPTION
    WHEN NO_DATA_FOUND THEN
      RETURN 0;
  END net_total;

  PROCEDURE close_month(p_month IN DATE) IS
    PRAGMA AUTONOMOUS_TRANSACTION;
    v_row invoices%ROWTYPE;
    TYPE t_ids IS TABLE OF invoices.id%TYPE;
    v_ids t_ids;
  BEGIN
    <<closing>>
    SELECT id BULK COLLECT INTO v_ids FROM invoices
    WHERE TRUNC(issued, 'MM') = TRUNC(p_month, 'MM') AND status = 'OPEN';

    FORALL i IN 1 .. v_ids.COUNT
      UPDATE invoices SET status = 'CLOSED' WHERE id = v_ids(i);

    IF SQL%ROWCOUNT = 0 THEN
      DBMS_OUTPUT.PUT_LINE(q'[Nothing to close: it's done]');
    ELSIF SQL%ROWCOUNT > 1000 THEN
      RAISE_APPLICATION_ERROR(-20001, 'Too many invoices: ' || SQL%ROWCOUNT);
    END IF;
    COMMIT;
  END close_month;
END billing;
/

SET SERVEROUTPUT ON
PROMPT Closing &month
DECLARE
  v_net NUMBER;
BEGIN
  v_net := billing.net_total(:invoice_id);
  DBMS_OUTPUT.PUT_LINE('Net: ' || TO_CHAR(v_net, 'FM999G990D00') || N' EUR');
  billing.close_month(SYSDATE - 1.5e0);
END;
/
REM Done.
@@cleanup.sql
