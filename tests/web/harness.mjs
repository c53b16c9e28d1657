// Shared by the browser test and the measurements: serves build-web on 127.0.0.1, starts Debian's
// chromium headless through playwright-core, and drives the page the way a player would.
import {existsSync} from 'node:fs';
import {dirname, join, resolve} from 'node:path';
import {fileURLToPath} from 'node:url';
import {chromium} from 'playwright-core';
import {serve} from '../../backends/web/serve.mjs';

const here = dirname(fileURLToPath(import.meta.url));
export const buildDir = resolve(process.env.RE_WEB_BUILD || join(here, '..', '..', 'build-web'));
export const outDir = join(buildDir, 'test-out');
export const DESIGN = {w: 960, h: 540};

// `serveOptions` go to serve() (onSent hears of every file sent).
export async function start(serveOptions = {}) {
  if (!existsSync(join(buildDir, 'roomescape.wasm'))) {
    throw new Error(`no web build in ${buildDir}: run tools/web.sh --no-serve first`);
  }
  const server = await serve(buildDir, {...serveOptions, host: '127.0.0.1', port: 0});
  const url = `http://127.0.0.1:${server.address().port}/`;
  const browser = await chromium.launch({
    executablePath: process.env.RE_CHROMIUM || '/usr/bin/chromium',
    headless: true,
    args: ['--no-sandbox', '--disable-dev-shm-usage'],
  });
  return {
    url,
    browser,
    async stop() {
      await browser.close();
      await new Promise((ok) => server.close(ok));
    },
  };
}

// Waits until the game has drawn its first frame; returns the page's load-to-first-frame time (ms).
export async function firstFrame(page, timeout = 20000) {
  await page.waitForFunction(() => window.roomescape && window.roomescape.firstFrameAt, null, {timeout});
  return page.evaluate(() => window.roomescape.firstFrameAt);
}

export async function dump(page) {
  return page.evaluate(() => window.roomescape.dump());
}

// Polls the state dump until `key` equals `value` (the runner's `until`).
export async function until(page, key, value, timeout = 30000) {
  await page.waitForFunction(([k, v]) => window.roomescape.dump()[k] === v, [key, value], {timeout, polling: 50});
}

// The page position (CSS pixels) of the centre of a named object, from its design-space box.
export async function where(page, path) {
  const p = await page.evaluate((q) => {
    const c = window.roomescape.centreOf(q);
    if (!c) return null;
    const b = document.getElementById('game').getBoundingClientRect();
    return {x: b.left + (c[0] * b.width) / 960, y: b.top + (c[1] * b.height) / 540};
  }, path);
  if (!p) throw new Error(`${path} is not on the screen; state: ${JSON.stringify(await dump(page))}`);
  return p;
}

// A tap on a named object: a finger on touch pages, the mouse elsewhere.
export async function tap(page, path, {touch = false} = {}) {
  const p = await where(page, path);
  if (touch) {
    await page.touchscreen.tap(p.x, p.y);
  } else {
    await page.mouse.move(p.x, p.y);
    await page.mouse.down();
    await page.mouse.up();
  }
}

// A coarse picture of the canvas: 48 x 27 cells of average colour, read from the game's own context.
export async function sample(page) {
  return page.evaluate(() => {
    const c = document.getElementById('game');
    const g = c.getContext('2d');
    const d = g.getImageData(0, 0, c.width, c.height).data;
    const cols = 48, rows = 27, out = [];
    for (let r = 0; r < rows; r++) {
      for (let q = 0; q < cols; q++) {
        const x0 = Math.floor((q * c.width) / cols), x1 = Math.floor(((q + 1) * c.width) / cols);
        const y0 = Math.floor((r * c.height) / rows), y1 = Math.floor(((r + 1) * c.height) / rows);
        let s0 = 0, s1 = 0, s2 = 0, n = 0;
        for (let y = y0; y < y1; y += 2) {
          for (let x = x0; x < x1; x += 2) {
            const i = (y * c.width + x) * 4;
            s0 += d[i]; s1 += d[i + 1]; s2 += d[i + 2]; n++;
          }
        }
        out.push([s0 / n, s1 / n, s2 / n]);
      }
    }
    return out;
  });
}

// How much of the picture is not one flat colour: the share of cells far from the mean colour.
export function variety(cells) {
  const m = [0, 1, 2].map((k) => cells.reduce((a, c) => a + c[k], 0) / cells.length);
  return cells.filter((c) => Math.abs(c[0] - m[0]) + Math.abs(c[1] - m[1]) + Math.abs(c[2] - m[2]) > 30).length /
      cells.length;
}

// The share of cells whose colour changed noticeably between two pictures.
export function changed(a, b) {
  let n = 0;
  for (let i = 0; i < a.length; i++) {
    if (Math.abs(a[i][0] - b[i][0]) + Math.abs(a[i][1] - b[i][1]) + Math.abs(a[i][2] - b[i][2]) > 30) n++;
  }
  return n / a.length;
}
