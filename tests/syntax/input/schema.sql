-- Schema and reports for the highlighter's usage statistics.
-- TODO: partition "events" by month once it passes 100M rows
/* Run with: psql -v ON_ERROR_STOP=1 -f schema.sql
   /* nested comments are fine in PostgreSQL */ */

BEGIN;

CREATE SCHEMA IF NOT EXISTS stats;
SET search_path TO stats, public;

CREATE TYPE theme_kind AS ENUM ('light', 'dark', 'high-contrast');

CREATE TABLE IF NOT EXISTS languages (
    id          SERIAL PRIMARY KEY,
    name        VARCHAR(64) NOT NULL UNIQUE,
    section     TEXT NOT NULL DEFAULT 'Sources',
    priority    SMALLINT NOT NULL DEFAULT 0 CHECK (priority BETWEEN -100 AND 100),
    created_at  TIMESTAMPTZ NOT NULL DEFAULT now()
);

CREATE TABLE "events" (
    id           BIGINT GENERATED ALWAYS AS IDENTITY,
    language_id  INTEGER REFERENCES languages (id) ON DELETE CASCADE,
    theme        theme_kind,
    lines        INTEGER NOT NULL,
    duration_ms  NUMERIC(10, 3),
    payload      JSONB DEFAULT '{}'::jsonb,
    PRIMARY KEY (id)
);
CREATE INDEX events_language_idx ON "events" (language_id, theme) WHERE lines > 0;

INSERT INTO languages (name, section, priority) VALUES
    ('C++', 'Sources', 10),
    ('Bash', 'Scripts', 0),
    ('It''s SQL', 'Database', -1),
    (E'Tab\tSeparated', 'Other', 0x0A)
ON CONFLICT (name) DO UPDATE SET priority = EXCLUDED.priority;

-- Lines per second, per language, for the last 30 days.
SELECT l.name,
       count(*)                                  AS runs,
       round(sum(e.lines) / nullif(sum(e.duration_ms), 0) * 1000.0, 1) AS lines_per_second,
       percentile_cont(0.95) WITHIN GROUP (ORDER BY e.duration_ms) AS p95,
       CASE WHEN avg(e.lines) > 1e4 THEN 'large'
            WHEN avg(e.lines) > 500 THEN 'medium'
            ELSE 'small' END                     AS typical_size
FROM languages AS l
LEFT JOIN "events" e ON e.language_id = l.id
WHERE e.payload ->> 'client' LIKE 'lexora-%'
  AND e.id IS NOT NULL
  AND l.created_at >= CURRENT_DATE - INTERVAL '30 days'
GROUP BY l.name
HAVING count(*) >= $1
ORDER BY lines_per_second DESC NULLS LAST
LIMIT 20 OFFSET 0;

WITH RECURSIVE ranked AS (
    SELECT id, name, row_number() OVER (PARTITION BY section ORDER BY priority DESC) AS rn
    FROM languages
)
SELECT * FROM ranked WHERE rn <= 3;

CREATE OR REPLACE FUNCTION stats.record_event(p_language TEXT, p_lines INTEGER)
RETURNS BIGINT
LANGUAGE plpgsql
AS $body$
DECLARE
    v_id BIGINT;
BEGIN
    IF p_lines < 0 THEN
        RAISE EXCEPTION 'negative line count: %', p_lines;
    END IF;
    INSERT INTO "events" (language_id, lines)
    SELECT id, p_lines FROM languages WHERE name = p_language
    RETURNING id INTO v_id;
    RETURN v_id;
END;
$body$;

COMMIT;

DO $$ BEGIN PERFORM record_event('sql', 1); END $$;

-- MySQL dump style
/*!40101 SET NAMES utf8mb4 */;
SELECT `name`, @row_count := @row_count + 1 FROM `languages` WHERE id = ? AND flags = b'0101';
-- a backslash escape of another dialect ends the string with the statement
INSERT INTO notes VALUES ('it\'s');
SELECT count(*) FROM notes;
