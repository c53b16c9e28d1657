// Writes FILE.gz and FILE.br next to each FILE (the web build runs it after every link), so that
// serve.mjs sends a browser the smaller form it accepts without compressing anything per request.
//   node backends/web/compress.mjs FILE...
import {spawnSync} from 'node:child_process';
import {readFileSync, writeFileSync} from 'node:fs';
import {resolve} from 'node:path';
import {fileURLToPath} from 'node:url';
import {brotliCompressSync, constants, gzipSync} from 'node:zlib';

// gzip -9 where the system has it (its deflate packs the module about 2% smaller than node's zlib).
function gzip(body) {
  const r = spawnSync('gzip', ['-9', '-n', '-c'], {input: body, maxBuffer: 1 << 30});
  return r.status === 0 ? r.stdout : gzipSync(body, {level: 9});
}

export function compressedForms(body) {
  return {
    gz: gzip(body),
    br: brotliCompressSync(body, {
      params: {
        [constants.BROTLI_PARAM_QUALITY]: constants.BROTLI_MAX_QUALITY,
        [constants.BROTLI_PARAM_SIZE_HINT]: body.length,
      },
    }),
  };
}

if (process.argv[1] && resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  for (const file of process.argv.slice(2)) {
    const body = readFileSync(file);
    for (const [ext, packed] of Object.entries(compressedForms(body))) writeFileSync(`${file}.${ext}`, packed);
  }
}
