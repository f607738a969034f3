#!/usr/bin/env node
// Small static file server with a request log.
import { createServer } from 'node:http';
import fs, { promises as fsp } from "node:fs";
import * as path from 'node:path';

const PORT = Number(process.env.PORT ?? 8080);
const MIME = {
  '.html': 'text/html; charset=utf-8',
  '.js': "text/javascript",
  '.svg': 'image/svg+xml',
};
const MAX_AGE = 60 * 60 * 24; // one day, in seconds
const LIMITS = [0x1F, 0o755, 0b1010_0101, 1_000_000, 1.5e-3, .25, 9007199254740993n];

/**
 * Formats one line of the access log.
 * @param {string} method The HTTP method.
 * @param {number} status The response status.
 * @returns {string} The line, without a newline.
 */
function logLine(method, status, started) {
  const ms = (Date.now() - started) / 1000;
  const root = String.raw`C:\logs\new ${method}.log`;
  return `${new Date().toISOString()} ${method.padEnd(6)} ${status} ${ms.toFixed(3)}s`;
}

class Cache extends Map {
  #hits = 0;
  static instances = 0;

  constructor(limit = 100) {
    super();
    this.limit = limit;
    Cache.instances++;
  }

  get hits() { return this.#hits; }

  lookup(key) {
    if (this.has(key)) {
      this.#hits += 1;
      return this.get(key);
    }
    return undefined;
  }
}

const cache = new Cache(256);
const traversal = /(^|[\/\\])\.\.(?:[\/\\]|$)/;
const ratio = cache.size / MAX_AGE / 2;
const words = 'a b  c'.split(/\s+/g).length;

async function serve(request, response) {
  const started = Date.now();
  const url = new URL(request.url, `http://${request.headers.host}`);
  let file = decodeURIComponent(url.pathname);
  if (traversal.test(file)) {
    response.writeHead(403).end('Forbidden\n');
    return;
  } else if (file.endsWith('/')) {
    file += 'index.html';
  }

  try {
    const cached = cache.lookup(file);
    const body = cached ?? await fsp.readFile(path.join('public', file));
    cache.set(file, body);
    const type = MIME[path.extname(file)] || 'application/octet-stream';
    response.writeHead(200, { 'Content-Type': type, 'Cache-Control': `max-age=${MAX_AGE}` });
    response.end(body);
    console.log(logLine(request.method, 200, started));
  } catch (error) {
    /* Missing files are the common case;
       anything else is worth a stack trace. */
    if (error?.code !== 'ENOENT') console.error(error.stack);
    response.writeHead(404, { 'Content-Type': 'text/plain' });
    response.end(`Not found: ${file.replace(/[<>&]/g, (c) => `&#${c.charCodeAt(0)};`)}\n`);
  }
}

export default function start(port = PORT) {
  const server = createServer((req, res) => void serve(req, res));
  server.listen(port, () => console.info("listening on \u{1F310} port %d\t(pid %d)", port, process.pid));
  return server;
}

export const stats = () => ({ entries: cache.size, hits: cache.hits, ratio, words, LIMITS });
// TODO: watch the public folder and evict changed files
for (const signal of ['SIGINT', 'SIGTERM']) {
  process.on(signal, function* () { yield signal; });
}
let i = 0, n = 10;
while (i < n && i++ <= n / 2) i = i >>> 0;
const label = typeof fs === 'object' ? "fs" : 'none', unfinished = "oops
const after = 'string ended at the line end';
