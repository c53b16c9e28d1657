// Load-to-first-frame of the web build in headless chromium: fresh page loads from 127.0.0.1, the
// time from navigation start to the first frame drawn on the canvas. Prints one line per run and
// the median. Usage: node measure.mjs [RUNS]
import {firstFrame, start} from './harness.mjs';

const runs = Number(process.argv[2] || 7);
const env = await start();
const times = [];
try {
  for (let i = 0; i < runs; i++) {
    const context = await env.browser.newContext({viewport: {width: 960, height: 540}});
    const page = await context.newPage();
    await page.goto(env.url);
    const t = await firstFrame(page);
    times.push(t);
    console.log(`run ${i + 1}: first frame after ${t.toFixed(0)} ms`);
    await context.close();
  }
} finally {
  await env.stop();
}
times.sort((a, b) => a - b);
console.log(`load to first frame: median ${times[times.length >> 1].toFixed(0)} ms ` +
    `(min ${times[0].toFixed(0)}, max ${times[times.length - 1].toFixed(0)}, ${runs} loads)`);
