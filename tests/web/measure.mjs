// The web build as a player's browser loads it, in headless chromium from 127.0.0.1:
//  - every file fetched before the first frame is drawn on the canvas (the page, the scripts, the
//    module, the fonts, whatever the browser asks for itself), with the bytes sent as served and
//    what gzip -9 and brotli make of it; then the files fetched after the first frame;
//  - the time from navigation start to the first frame, over fresh loads (median).
// Usage: node measure.mjs [RUNS] [BUDGET_KB]  (exit 1 when the gzipped total before the first frame
// is over the budget)
import {readFileSync} from 'node:fs';
import {join} from 'node:path';
import {compressedForms} from '../../backends/web/compress.mjs';
import {buildDir, firstFrame, start} from './harness.mjs';

const runs = Number(process.argv[2] || 7);
const budget = Number(process.argv[3] || 0) * 1024;

const sent = [];
const env = await start({onSent: (s) => sent.push(s)});
const times = [];
let firstLoad = null;
try {
  for (let i = 0; i < runs; i++) {
    sent.length = 0;
    const context = await env.browser.newContext({viewport: {width: 960, height: 540}});
    const page = await context.newPage();
    await page.goto(env.url);
    const t = await firstFrame(page);
    const at = await page.evaluate(() => performance.timeOrigin + window.roomescape.firstFrameAt);
    await page.waitForTimeout(1500);  // what the page fetches after the first frame
    times.push(t);
    if (!firstLoad) firstLoad = {at, files: sent.slice()};
    console.log(`run ${i + 1}: first frame after ${t.toFixed(0)} ms`);
    await context.close();
  }
} finally {
  await env.stop();
}

const kb = (n) => `${(n / 1024).toFixed(1)} KB`;
function table(title, files) {
  console.log(title);
  const sum = {raw: 0, sent: 0, gz: 0, br: 0};
  for (const f of files) {
    const path = f.path.endsWith('/') ? f.path + 'index.html' : f.path;
    const body = readFileSync(join(buildDir, path));
    const c = compressedForms(body);
    const row = {raw: body.length, sent: f.bytes, gz: c.gz.length, br: c.br.length};
    for (const k in sum) sum[k] += row[k];
    console.log(`  ${path.padEnd(34)} ${String(row.gz).padStart(8)} gz ${String(row.br).padStart(8)} br ` +
        `${String(row.sent).padStart(8)} sent (${f.coding || 'identity'}) ${String(row.raw).padStart(8)} raw`);
  }
  console.log(`  ${'total'.padEnd(34)} ${String(sum.gz).padStart(8)} gz ${String(sum.br).padStart(8)} br ` +
      `${String(sum.sent).padStart(8)} sent          ${String(sum.raw).padStart(8)} raw` +
      `  = ${kb(sum.gz)} gzipped, ${kb(sum.br)} brotli, ${kb(sum.sent)} as sent`);
  return sum;
}
const before = table('fetched before the first frame (bytes):', firstLoad.files.filter((f) => f.at <= firstLoad.at));
table('fetched after the first frame (bytes):', firstLoad.files.filter((f) => f.at > firstLoad.at));
times.sort((a, b) => a - b);
console.log(`load to first frame: median ${times[times.length >> 1].toFixed(0)} ms ` +
    `(min ${times[0].toFixed(0)}, max ${times[times.length - 1].toFixed(0)}, ${runs} loads)`);
if (budget && before.gz > budget) {
  console.log(`over the budget: ${kb(before.gz)} gzipped before the first frame, budget ${kb(budget)}`);
  process.exit(1);
}
