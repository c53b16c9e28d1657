// A small static file server for the web build (tools/web.sh, the browser test, the measurements).
//   node backends/web/serve.mjs DIR [--host 127.0.0.1] [--port 8080]
// Serves only files inside DIR, with the types a browser needs (application/wasm for streaming).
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

// Starts serving `dir`; resolves to the listening server (port 0 picks a free one).
export function serve(dir, {host = '127.0.0.1', port = 8080} = {}) {
  const root = resolve(dir);
  const server = createServer(async (req, res) => {
    try {
      let path = decodeURIComponent(new URL(req.url, 'http://x').pathname);
      if (path.endsWith('/')) path += 'index.html';
      const file = resolve(join(root, path));
      if (file !== root && !file.startsWith(root + sep)) throw new Error('outside');
      if (!(await stat(file)).isFile()) throw new Error('not a file');
      const body = await readFile(file);
      res.writeHead(200, {
        'Content-Type': TYPES[extname(file)] || 'application/octet-stream',
        'Cache-Control': 'no-cache',
        'X-Content-Type-Options': 'nosniff',
      });
      res.end(req.method === 'HEAD' ? undefined : body);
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
