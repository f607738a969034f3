-- Functions of the accounting schema (PostgreSQL 15).
/* Block comments /* nest */ in PostgreSQL. TODO: add audit triggers */
CREATE SCHEMA IF NOT EXISTS accounting;

CREATE TABLE accounting.ledger (
  id          bigserial PRIMARY KEY,
  account     text NOT NULL,
  amount      numeric(12, 2) NOT NULL CHECK (amount <> 0),
  tags        text[] DEFAULT '{}',
  data        jsonb,
  booked_at   timestamptz NOT NULL DEFAULT now()
);

CREATE OR REPLACE FUNCTION accounting.balance(p_account text, p_until timestamptz DEFAULT now())
RETURNS numeric
LANGUAGE plpgsql STABLE
AS $$
DECLARE
  v_total numeric := 0;
  r record;
BEGIN
  FOR r IN SELECT amount FROM accounting.ledger
           WHERE account = p_account AND booked_at <= p_until
  LOOP
    v_total := v_total + r.amount;
  END LOOP;
  IF NOT FOUND THEN
    RAISE NOTICE 'no entries for %', p_account;
  END IF;
  RETURN v_total;
END;
$$;

CREATE FUNCTION accounting.tagged(tag text) RETURNS SETOF accounting.ledger AS $body$
  SELECT * FROM accounting.ledger WHERE $1 = ANY (tags) ORDER BY booked_at;
$body$ LANGUAGE sql;

DO $do$
BEGIN
  PERFORM accounting.balance('cash');
  EXECUTE format('ANALYZE %I.%I', 'accounting', 'ledger');
END
$do$;

SELECT id,
       amount::text AS shown,
       data->>'memo' AS memo,
       data #> '{meta,source}' AS source,
       E'tab\there\nnew line' AS escaped,
       'plain ''quoted''' AS plain,
       U&'d\0061t\+000061' AS unicode,
       "Mixed Case Column"
FROM accounting.ledger
WHERE data @> '{"kind": "refund"}' AND tags && ARRAY['q1']
  AND booked_at > now() - interval '30 days'
LIMIT 20;

\set account 'cash'
SELECT accounting.balance(:'account');
