-- Local analytics store (SQLite 3.45).
PRAGMA foreign_keys = ON;
PRAGMA main.journal_mode = WAL;

/* Events are appended, never updated. TODO: vacuum weekly */
CREATE TABLE IF NOT EXISTS events (
  id        INTEGER PRIMARY KEY AUTOINCREMENT,
  name      TEXT NOT NULL,
  payload   BLOB DEFAULT X'00',
  score     REAL DEFAULT 0.5,
  at        TEXT NOT NULL DEFAULT (datetime('now')),
  "user id" INTEGER REFERENCES users(id) ON DELETE CASCADE
) STRICT;

CREATE INDEX IF NOT EXISTS idx_events_name ON events (name, at);

INSERT INTO events (name, score, "user id") VALUES ('open', 1.5e0, ?1), ('close', -2, :user);
INSERT OR IGNORE INTO [users] (id, `name`) VALUES (@id, $name);

SELECT name,
       count(*) AS n,
       avg(score) AS mean,
       strftime('%Y-%m', at) AS month,
       json_extract(payload, '$.source') AS source,
       iif(count(*) > 10, 'busy', 'quiet') AS load
FROM events
WHERE at >= date('now', '-30 days') AND name GLOB 'o*'
GROUP BY name, month
HAVING n > 0
ORDER BY n DESC
LIMIT 50;

WITH RECURSIVE counter(x) AS (
  SELECT 1
  UNION ALL
  SELECT x + 1 FROM counter WHERE x < 10
)
SELECT x, x * x FROM counter;

UPDATE events SET score = score * 2 WHERE name = 'it''s' RETURNING id;
CREATE TRIGGER trg_events_clean AFTER DELETE ON users
BEGIN
  DELETE FROM events WHERE "user id" = old.id;
END;
ATTACH DATABASE 'archive.db' AS archive;
