// What the page costs while the player looks at a screen: canvas drawing calls a second and the share
// of the main thread that is busy (Chromium's own task time over wall time), on the idle menu and in
// "main" (only its clock moves), at device pixel ratios 1 and 3, in headless chromium.
// Usage: node measure-frames.mjs [SECONDS]
import {firstFrame, start, tap, until} from './harness.mjs';

const seconds = Number(process.argv[2] || 5);

// Counts every call of the 2D context that builds a path, paints, clips or changes the state the
// drawing uses, and apart the calls that paint pixels (fills, strokes, text, images).
function countCalls() {
  const counted = ['fill', 'stroke', 'fillRect', 'clearRect', 'strokeRect', 'fillText', 'strokeText', 'drawImage',
                   'putImageData', 'clip', 'save', 'restore', 'transform', 'setTransform', 'beginPath', 'moveTo',
                   'lineTo', 'bezierCurveTo', 'arc', 'rect', 'closePath', 'createLinearGradient',
                   'createRadialGradient'];
  const paints = new Set(['fill', 'stroke', 'fillRect', 'strokeRect', 'fillText', 'strokeText', 'drawImage',
                          'putImageData']);
  window.__drawCalls = 0;
  window.__paintCalls = 0;
  // The time the page's own animation-frame callbacks take (the game's frame: clock, walk, drawing).
  window.__frameMs = 0;
  const raf = window.requestAnimationFrame.bind(window);
  window.requestAnimationFrame = (cb) => raf((t) => {
    const t0 = performance.now();
    try {
      cb(t);
    } finally {
      window.__frameMs += performance.now() - t0;
    }
  });
  for (const proto of [CanvasRenderingContext2D.prototype,
                       typeof OffscreenCanvasRenderingContext2D !== 'undefined' ?
                           OffscreenCanvasRenderingContext2D.prototype : null]) {
    if (!proto) continue;
    for (const name of counted) {
      const fn = proto[name];
      if (typeof fn !== 'function') continue;
      const paint = paints.has(name);
      proto[name] = function(...args) {
        window.__drawCalls++;
        if (paint) window.__paintCalls++;
        return fn.apply(this, args);
      };
    }
  }
}

async function closeInterstitial(page) {
  if (!(await page.evaluate(() => window.roomescape.centreOf('serviceLayer.interstitial.close')))) return;
  await tap(page, 'serviceLayer.interstitial.close');
  await page.waitForFunction(() => !window.roomescape.centreOf('serviceLayer.interstitial.close'), null,
                             {timeout: 3000, polling: 50});
}

async function measure(env, screen, dpr) {
  const context = await env.browser.newContext({viewport: {width: 960, height: 540}, deviceScaleFactor: dpr});
  const page = await context.newPage();
  await page.addInitScript(countCalls);
  await page.goto(env.url);
  await firstFrame(page);
  await until(page, 'label', 'playpage', 30000);
  await closeInterstitial(page);
  if (screen === 'main') {
    await tap(page, 'play_btn');
    await until(page, 'label', 'instrcutionpage', 5000);
    await tap(page, 'next_btns');
    await until(page, 'label', 'main', 5000);
  }
  await page.mouse.move(5, 5);  // the pointer parked where nothing reacts to it
  await page.waitForTimeout(1500);  // fades and flights have run out
  const cdp = await context.newCDPSession(page);
  await cdp.send('Performance.enable');
  const metric = async (name) => (await cdp.send('Performance.getMetrics')).metrics.find((m) => m.name === name).value;
  const calls0 = await page.evaluate(() => window.__drawCalls);
  const paints0 = await page.evaluate(() => window.__paintCalls);
  const ms0 = await page.evaluate(() => window.__frameMs);
  const frames0 = await page.evaluate(() => window.roomescape.frames);
  const busy0 = await metric('TaskDuration');
  const t0 = Date.now();
  await page.waitForTimeout(seconds * 1000);
  const busy1 = await metric('TaskDuration');
  const t1 = Date.now();
  const calls1 = await page.evaluate(() => window.__drawCalls);
  const paints1 = await page.evaluate(() => window.__paintCalls);
  const ms1 = await page.evaluate(() => window.__frameMs);
  const frames1 = await page.evaluate(() => window.roomescape.frames);
  const canvas = await page.evaluate(() => [document.getElementById('game').width, document.getElementById('game').height]);
  await context.close();
  const wall = (t1 - t0) / 1000;
  return {
    screen, dpr, canvas: canvas.join('x'),
    callsPerSecond: (calls1 - calls0) / wall,
    paintsPerSecond: (paints1 - paints0) / wall,
    framesPerSecond: (frames1 - frames0) / wall,
    busy: (busy1 - busy0) / wall,
    own: (ms1 - ms0) / 1000 / wall,
  };
}

const env = await start();
try {
  for (const screen of ['menu', 'main']) {
    for (const dpr of [1, 3]) {
      const r = await measure(env, screen, dpr);
      console.log(`${r.screen.padEnd(5)} dpr ${r.dpr} (canvas ${r.canvas}): ` +
                  `${r.callsPerSecond.toFixed(0)} drawing calls/s (${r.paintsPerSecond.toFixed(0)} of them paint), ${r.framesPerSecond.toFixed(1)} frames drawn/s, ` +
                  `main thread ${(r.busy * 100).toFixed(1)}% busy ` +
                  `(${(r.own * 100).toFixed(1)}% in the game's frame callbacks)`);
    }
  }
} finally {
  await env.stop();
}
