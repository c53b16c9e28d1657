// The page's file server (backends/web/serve.mjs): the compressed form a browser accepts, with the
// headers that say so, never a stale one, and nothing outside the served folder.
import assert from 'node:assert/strict';
import {mkdtempSync, rmSync, utimesSync, writeFileSync} from 'node:fs';
import {request} from 'node:http';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {after, before, test} from 'node:test';
import {brotliDecompressSync, gunzipSync} from 'node:zlib';
import {compressedForms} from '../../backends/web/compress.mjs';
import {acceptedCodings, serve} from '../../backends/web/serve.mjs';

const BODY = Buffer.from('(function(){ /* the module */ })();\n'.repeat(200));
let dir, server, port;

function get(path, acceptEncoding, method = 'GET') {
  return new Promise((ok, fail) => {
    const headers = acceptEncoding === undefined ? {} : {'Accept-Encoding': acceptEncoding};
    const req = request({host: '127.0.0.1', port, path, method, headers}, (res) => {
      const chunks = [];
      res.on('data', (c) => chunks.push(c));
      res.on('end', () => ok({status: res.statusCode, headers: res.headers, body: Buffer.concat(chunks)}));
    });
    req.on('error', fail);
    req.end();
  });
}

function decoded(r) {
  const c = r.headers['content-encoding'];
  return c === 'br' ? brotliDecompressSync(r.body) : c === 'gzip' ? gunzipSync(r.body) : r.body;
}

before(async () => {
  dir = mkdtempSync(join(tmpdir(), 'serve-'));
  writeFileSync(join(dir, 'game.js'), BODY);
  const forms = compressedForms(BODY);
  writeFileSync(join(dir, 'game.js.gz'), forms.gz);
  writeFileSync(join(dir, 'game.js.br'), forms.br);
  writeFileSync(join(dir, 'plain.js'), BODY);  // no compressed forms
  writeFileSync(join(dir, 'stale.js'), BODY);
  writeFileSync(join(dir, 'stale.js.gz'), forms.gz);
  const old = new Date(Date.now() - 60000);
  utimesSync(join(dir, 'stale.js.gz'), old, old);  // made before the file last changed
  server = await serve(dir, {host: '127.0.0.1', port: 0});
  port = server.address().port;
});
after(async () => {
  await new Promise((ok) => server.close(ok));
  rmSync(dir, {recursive: true, force: true});
});

test('the coding sent follows the request\'s Accept-Encoding', async () => {
  const rows = [
    // [path, Accept-Encoding, coding expected]
    ['/game.js', 'gzip, deflate, br', 'br'],
    ['/game.js', 'gzip, deflate', 'gzip'],
    ['/game.js', 'br;q=0.5, gzip', 'gzip'],
    ['/game.js', 'br;q=0, *', 'gzip'],
    ['/game.js', 'x-gzip', 'gzip'],
    ['/game.js', '*', 'br'],
    ['/game.js', 'identity', undefined],
    ['/game.js', 'gzip;q=0, br;q=0', undefined],
    ['/game.js', undefined, undefined],
    ['/plain.js', 'gzip, br', undefined],
    ['/stale.js', 'gzip', undefined],
  ];
  for (const [path, accept, coding] of rows) {
    const r = await get(path, accept);
    const what = `${path} with Accept-Encoding ${accept}`;
    assert.equal(r.status, 200, what);
    assert.equal(r.headers['content-encoding'], coding, what);
    assert.equal(r.headers['vary'], 'Accept-Encoding', what);
    assert.equal(r.headers['content-type'], 'text/javascript; charset=utf-8', what);
    assert.equal(Number(r.headers['content-length']), r.body.length, what);
    assert.deepEqual(decoded(r), BODY, what);
  }
  const head = await get('/game.js', 'br', 'HEAD');
  assert.equal(head.headers['content-encoding'], 'br');
  assert.equal(head.body.length, 0);
});

test('nothing outside the folder or missing is served; weights order the codings', async () => {
  for (const path of ['/../serve.test.mjs', '/%2e%2e/etc/passwd', '/missing.js', '/%00']) {
    assert.equal((await get(path, 'gzip')).status, 404, path);
  }
  assert.deepEqual(acceptedCodings(''), []);
  assert.deepEqual(acceptedCodings('gzip;q=0.2, br;q=0.9'), ['br', 'gzip']);
});
