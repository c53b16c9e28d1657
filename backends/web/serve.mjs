// A small static file server for the web build (tools/web.sh, the browser test, the measurements).
//   node backends/web/serve.mjs DIR [--host 127.0.0.1] [--port 8080]
// Serves only files inside DIR, with the types a browser needs (application/wasm for streaming).
// Where the build left FILE.br or FILE.gz (compress.mjs) and the browser accepts that coding, the
// compressed form is sent with its Content-Encoding; a form older than its file is never sent.
import {createServer} from 'node:http';
import {readFile, stat} from 'node:fs/promises';
import {extname, join, resolve, sep} from 'node:path';
import {fileURLToPath} from 'node:url';

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.json': 'application/json',
  '.webmanifest': 'application/manifest+json',
  '.png': 'image/png',
  '.ttf': 'font/ttf',
  '.css': 'text/css; charset=utf-8',
};

// The codings a request's Accept-Encoding allows, best first: [] when it has none or none we have.
// A coding listed with q=0 is refused, also when `*` would allow it; on equal weights brotli wins.
export function acceptedCodings(header) {
  const weights = new Map();
  for (const part of String(header || '').split(',')) {
    const [name, ...params] = part.trim().toLowerCase().split(';');
    if (!name) continue;
    let q = 1;
    for (const p of params) {
      const m = /^\s*q\s*=\s*([0-9.]+)\s*$/.exec(p);
      if (m) q = Number(m[1]);
    }
    weights.set(name === 'x-gzip' ? 'gzip' : name, Number.isFinite(q) ? q : 0);
  }
  const weight = (c) => (weights.has(c) ? weights.get(c) : weights.has('*') ? weights.get('*') : 0);
  return ['br', 'gzip'].filter((c) => weight(c) > 0).sort((a, b) => weight(b) - weight(a));
}

const SUFFIX = {br: '.br', gzip: '.gz'};

// The body to send for `file`: its freshest accepted compressed form, else the file itself.
async function pick(file, accepted) {
  const plain = await stat(file);
  for (const coding of accepted) {
    const packed = await stat(file + SUFFIX[coding]).catch(() => null);
    if (packed && packed.isFile() && packed.mtimeMs >= plain.mtimeMs) return {path: file + SUFFIX[coding], coding};
  }
  return {path: file, coding: null};
}

// Starts serving `dir`; resolves to the listening server (port 0 picks a free one). `onSent`, when
// given, hears of every file sent: {path, bytes (as sent), coding, at (Date.now() on arrival)}.
export function serve(dir, {host = '127.0.0.1', port = 8080, onSent = null} = {}) {
  const root = resolve(dir);
  const server = createServer(async (req, res) => {
    const at = Date.now();
    try {
      let path = decodeURIComponent(new URL(req.url, 'http://x').pathname);
      if (path.endsWith('/')) path += 'index.html';
      const file = resolve(join(root, path));
      if (file !== root && !file.startsWith(root + sep)) throw new Error('outside');
      if (!(await stat(file)).isFile()) throw new Error('not a file');
      const chosen = await pick(file, acceptedCodings(req.headers['accept-encoding']));
      const body = await readFile(chosen.path);
      const headers = {
        'Content-Type': TYPES[extname(file)] || 'application/octet-stream',
        'Content-Length': body.length,
        'Cache-Control': 'no-cache',
        'X-Content-Type-Options': 'nosniff',
        'Vary': 'Accept-Encoding',
      };
      if (chosen.coding) headers['Content-Encoding'] = chosen.coding;
      res.writeHead(200, headers);
      res.end(req.method === 'HEAD' ? undefined : body);
      if (onSent) onSent({path, bytes: body.length, coding: chosen.coding, at});
    } catch {
      res.writeHead(404, {'Content-Type': 'text/plain'});
      res.end('not found\n');
    }
  });
  return new Promise((ok, fail) => {
    server.once('error', fail);
    server.listen(port, host, () => ok(server));
  });
}

if (process.argv[1] && resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  const args = process.argv.slice(2);
  let dir = null, host = '127.0.0.1', port = 8080;
  for (let i = 0; i < args.length; i++) {
    if (args[i] === '--host') host = args[++i];
    else if (args[i] === '--port') port = Number(args[++i]);
    else dir = args[i];
  }
  if (!dir || !Number.isInteger(port)) {
    console.error('usage: node serve.mjs DIR [--host ADDR] [--port N]');
    process.exit(2);
  }
  const server = await serve(dir, {host, port});
  const a = server.address();
  console.log(`serving ${resolve(dir)} on http://${a.address.includes(':') ? `[${a.address}]` : a.address}:${a.port}/`);
}
