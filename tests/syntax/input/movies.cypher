// Loading and querying the movie graph.
// TODO: replace the periodic commit with CALL { } IN TRANSACTIONS
CREATE CONSTRAINT movie_title IF NOT EXISTS
FOR (m:Movie) REQUIRE m.title IS UNIQUE;

LOAD CSV WITH HEADERS FROM 'file:///movies.csv' AS row FIELDTERMINATOR ';'
CALL {
  WITH row
  MERGE (m:Movie {title: row.title})
    ON CREATE SET m.released = toInteger(row.year), m.tagline = row.tagline
  MERGE (p:Person:Actor {name: row.actor})
  MERGE (p)-[r:ACTED_IN {roles: split(row.roles, '|')}]->(m)
} IN TRANSACTIONS OF 500 ROWS;

/* Who acted with Keanu Reeves,
   and in how many films? */
MATCH (keanu:Person {name: "Keanu Reeves"})-[:ACTED_IN]->(m:Movie)<-[:ACTED_IN]-(coActor)
WHERE coActor <> keanu AND m.released >= 1999
  AND NOT coActor:Director
  AND m.title =~ '(?i)the.*'
RETURN coActor.name AS name, count(m) AS films, collect(DISTINCT m.title)[0..3] AS some
ORDER BY films DESC, name ASC
SKIP 0 LIMIT $limit;

MATCH p = shortestPath((a:Person)-[:KNOWS*1..6]-(b:Person))
WHERE a.name = $from AND b.`full name` = $`to`
RETURN p, length(p) AS hops, [n IN nodes(p) | n.name] AS chain;

MATCH (n:Person|Organisation&!Deleted)
OPTIONAL MATCH (n)-[rel:WORKS_AT|:OWNS]->(c)
WITH n, CASE WHEN rel IS NULL THEN 'none' ELSE type(rel) END AS kind
UNWIND range(1, 10) AS i
RETURN n {.name, .born, kind: kind, index: i, .*};

CALL db.labels() YIELD label
RETURN label, apoc.text.join([label, 'x'], '-') AS joined;

MATCH (m:Movie)
SET m.rating = 7.5, m.votes = 0x1F, m.flags = 0o17, m.ratio = 1.5e-3, m.big = 1_000_000
REMOVE m:Draft
DETACH DELETE m;

RETURN "escapes: \t \" \u00e9 \q", true, false, null;
RETURN 'unclosed string;
MATCH (after:Movie) RETURN after;
