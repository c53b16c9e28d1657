// The web build in headless chromium: played by pointer and touch input from the splash into the
// first scene, and the browser's side of the platform (storage, network, new pages, lifecycle, the
// messages of the page itself).
import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import {existsSync, mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join, resolve} from 'node:path';
import {after, before, test} from 'node:test';
import {buildDir, changed, dump, firstFrame, outDir, sample, start, tap, until, variety, where} from './harness.mjs';

// The native headless runner draws the same tree with Cairo: the picture the browser must match.
const HEADLESS = resolve(process.env.RE_HEADLESS || join(buildDir, '..', 'build', 'roomescape-headless'));
const ROUTE = resolve(buildDir, '..', 'tests', 'scenarios', 'full_game.txt');

// A saved game, made by the native runner: the full-game route played up to its line `# step ID`
// (that step not begun), then a rest in which the keeper writes the game. The save's text, as the
// page keeps it under `savedGame`.
function savedBefore(step) {
  assert.ok(existsSync(HEADLESS), `the saved games are made by the native runner: build ${HEADLESS} first`);
  const lines = readFileSync(ROUTE, 'utf8').split('\n');
  const end = lines.findIndex((l) => l.trim() === `# step ${step}`);
  assert.ok(end > 0, `no step ${step} in ${ROUTE}`);
  const script = lines.slice(0, end).filter((l) => !/^\s*shot\s/.test(l)).join('\n') + '\nwait 600\n';
  const dir = mkdtempSync(join(tmpdir(), 'roomescape-save-'));
  try {
    execFileSync(HEADLESS, ['--data-dir', dir, '-'], {input: script});
    return readFileSync(join(dir, 'savedGame.json'), 'utf8');
  } finally {
    rmSync(dir, {recursive: true, force: true});
  }
}

const ANDROID = 'Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) ' +
    'Chrome/126.0.0.0 Mobile Safari/537.36';

let env;
before(async () => {
  mkdirSync(outDir, {recursive: true});
  env = await start();
});
after(async () => {
  if (env) await env.stop();
});

async function open(options = {}, init = null) {
  const context = await env.browser.newContext({viewport: {width: 960, height: 540}, ...options});
  if (init) await context.addInitScript(init);
  const page = await context.newPage();
  const errors = [], fetched = [];
  page.on('pageerror', (e) => errors.push(e.message));
  page.on('request', (r) => fetched.push(new URL(r.url()).pathname));
  await page.goto(env.url);
  return {context, page, errors, fetched};
}

// Splash, menu and instructions, by taps on the controls the player sees.
// A control of the menu that opens a page acts on press: the page must open inside that gesture.
async function openFromMenu(context, page, control, touch) {
  await context.route('https://*.example.com/**', (r) => r.fulfill({contentType: 'text/html', body: '<p>page</p>'}));
  await firstFrame(page);
  await until(page, 'label', 'playpage', 30000);
  await closeInterstitial(page, touch);
  const [popup] = await Promise.all([context.waitForEvent('page', {timeout: 5000}), tap(page, control, {touch})]);
  await popup.waitForLoadState();
  assert.equal(await popup.evaluate(() => window.opener), null);
  const opened = await page.evaluate(() => window.roomescape.opened);
  assert.equal(opened.length, 1);
  assert.equal(opened[0].url, popup.url());
  assert.equal(opened[0].gesture, true, 'opened outside the player\'s gesture');
  const shown = {url: popup.url(), text: await popup.textContent('body')};
  await popup.close();
  return shown;
}

// The interstitial shown at the end of the splash covers the menu until the player closes it.
async function closeInterstitial(page, touch) {
  const showing = () => window.roomescape.centreOf('serviceLayer.interstitial.close');
  if (!(await page.evaluate(showing))) return;
  await tap(page, 'serviceLayer.interstitial.close', {touch});
  await page.waitForFunction((f) => !window.roomescape.centreOf('serviceLayer.interstitial.close'), null,
                             {timeout: 3000, polling: 50});
}

async function playToMain(page, touch) {
  await firstFrame(page);
  await until(page, 'label', 'playpage', 30000);
  await closeInterstitial(page, touch);
  await tap(page, 'play_btn', {touch});
  await until(page, 'label', 'instrcutionpage', 5000);
  await tap(page, 'next_btns', {touch});
  await until(page, 'label', 'main', 5000);
  await page.waitForTimeout(700);  // the fade from the instructions has run out
}

async function setVisibility(page, state) {
  await page.evaluate((s) => {
    Object.defineProperty(document, 'visibilityState', {configurable: true, get: () => s});
    Object.defineProperty(document, 'hidden', {configurable: true, get: () => s === 'hidden'});
    document.dispatchEvent(new Event('visibilitychange'));
  }, state);
}

test('a desktop browser opens the menu\'s page on a click, plays into main and walks Right', async () => {
  const {context, page, errors, fetched} = await open();
  try {
    // Our own privacy page, beside the game's page, with what the game stores.
    const privacy = await openFromMenu(context, page, 'privacy', false);
    assert.equal(privacy.url, new URL('privacy.html', env.url).href);
    assert.match(privacy.text, /adFreeVux/);
    assert.match(privacy.text, /simulated/);
    await playToMain(page, false);
    assert.equal((await page.evaluate(() => window.roomescape.host())).processorFamily, 'x86_64');
    // The game's texts come from the small cut faces; the full ones stay on the server.
    assert.deepEqual(fetched.filter((f) => f.includes('/fonts/')).sort(),
        ['/fonts/DejaVuSans-Bold-core.ttf', '/fonts/DejaVuSans-Bold-first.ttf', '/fonts/DejaVuSans-core.ttf']);
    const main = await sample(page);
    assert.ok(variety(main) > 0.2, `main looks blank (variety ${variety(main)})`);
    await page.screenshot({path: join(outDir, 'main.png')});

    await tap(page, 'Right_btn');
    await until(page, 'label', 'f1', 5000);
    await page.waitForTimeout(700);
    const f1 = await sample(page);
    await page.screenshot({path: join(outDir, 'f1.png')});
    assert.ok(changed(main, f1) > 0.03, `the scene did not change after the walk (${changed(main, f1)})`);

    // The one stored switch, as the game wrote it at start-up.
    const stored = await page.evaluate(() => window.localStorage.getItem('adFreeVux'));
    assert.equal(JSON.parse(stored).adFree, 'false');
    assert.deepEqual(errors, []);
  } finally {
    await context.close();
  }
});

// Before the first frame the page fetches only what that frame needs: the page, the module and the
// one small face its first line is written in; the core faces and the icon follow once it is drawn.
test('what the first frame does not need is fetched after it', async () => {
  const context = await env.browser.newContext({viewport: {width: 960, height: 540}});
  const page = await context.newPage();
  const asked = [];
  page.on('request', (r) => asked.push({path: new URL(r.url()).pathname, at: Date.now()}));
  try {
    await page.goto(env.url);
    await firstFrame(page);
    const drawnAt = await page.evaluate(() => performance.timeOrigin + window.roomescape.firstFrameAt);
    await page.waitForFunction(() => document.querySelector('link[rel=icon]'), null, {timeout: 5000});
    await page.waitForTimeout(500);
    const before = asked.filter((a) => a.at <= drawnAt).map((a) => a.path).sort();
    assert.deepEqual(before, ['/', '/fonts/DejaVuSans-Bold-first.ttf', '/page.js', '/roomescape.js', '/roomescape.wasm']);
    const later = asked.filter((a) => a.at > drawnAt).map((a) => a.path);
    for (const face of ['/fonts/DejaVuSans-core.ttf', '/fonts/DejaVuSans-Bold-core.ttf'])
      assert.ok(later.includes(face), `${face} was not fetched: ${later}`);
    assert.equal(await page.evaluate(() => document.querySelector('link[rel=manifest]').href), `${env.url}manifest.webmanifest`);
  } finally {
    await context.close();
  }
});

test('the browser draws main as the desktop renderer does', {skip: !existsSync(HEADLESS) && `no ${HEADLESS}`}, async () => {
  const shot = join(outDir, 'desktop-main.png');
  const script = ['until label playpage 30000', 'wait 300', 'tap serviceLayer.interstitial.close', 'tap play_btn', 'until label instrcutionpage 3000', 'tap next_btns',
    'until label main 3000', 'wait 700', `shot ${shot}`].join('\n');
  execFileSync(HEADLESS, ['--sim-services', '-'], {input: script});
  const {context, page, errors} = await open();
  try {
    await playToMain(page, false);
    const share = await page.evaluate(async (b64) => {
      const img = new Image();
      img.src = 'data:image/png;base64,' + b64;
      await img.decode();
      const c = document.createElement('canvas');
      c.width = img.width;
      c.height = img.height;
      const g = c.getContext('2d');
      g.drawImage(img, 0, 0);
      const a = g.getImageData(0, 0, c.width, c.height).data;
      const game = document.getElementById('game');
      if (game.width !== c.width || game.height !== c.height) return 1;
      const b = game.getContext('2d').getImageData(0, 0, c.width, c.height).data;
      // A browser pixel matches when the desktop picture has a close colour within one pixel of it,
      // so antialiasing and sub-pixel placement along edges do not count.
      const w = c.width, h = c.height;
      let off = 0;
      for (let y = 0; y < h; y++) {
        for (let x = 0; x < w; x++) {
          const i = (y * w + x) * 4;
          let best = 765;
          for (let dy = -1; dy <= 1 && best > 60; dy++) {
            for (let dx = -1; dx <= 1; dx++) {
              const yy = Math.min(h - 1, Math.max(0, y + dy)), xx = Math.min(w - 1, Math.max(0, x + dx));
              const j = (yy * w + xx) * 4;
              best = Math.min(best, Math.abs(a[j] - b[i]) + Math.abs(a[j + 1] - b[i + 1]) + Math.abs(a[j + 2] - b[i + 2]));
            }
          }
          if (best > 60) off++;
        }
      }
      return off / (w * h);
    }, readFileSync(shot).toString('base64'));
    // Glyph rasterisation differs a little (about 0.1%); a misplaced text or shape is several times that.
    assert.ok(share < 0.003, `${(share * 100).toFixed(2)}% of the pixels differ from ${shot}`);
    assert.deepEqual(errors, []);
  } finally {
    await context.close();
  }
});

// What changed is repainted from a kept picture of the unchanged start of the frame: checked in
// an animation frame (nothing waits to be drawn there) against the same frame painted whole, as
// the clock ticks, after a walk to the next wall and with the pointer over the room.
test('the canvas repaints only what changed and shows what a whole repaint shows', async () => {
  for (const dpr of [1, 3]) {
    const {context, page, errors} = await open({deviceScaleFactor: dpr});
    try {
      await playToMain(page, false);
      const before = await page.evaluate(() => window.roomescape.areaFrames);
      for (let k = 0; k < 6; k++) {
        if (k === 2) await tap(page, 'Right_btn');
        if (k === 4) await page.mouse.move(300, 300);
        await page.waitForTimeout(700);
        const off = await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => {
          const c = document.getElementById('game');
          const g = c.getContext('2d');
          const a = g.getImageData(0, 0, c.width, c.height).data;
          _re_redraw();
          const b = g.getImageData(0, 0, c.width, c.height).data;
          let n = 0;
          for (let i = 0; i < a.length; i += 4) {
            if (a[i] !== b[i] || a[i + 1] !== b[i + 1] || a[i + 2] !== b[i + 2]) n++;
          }
          done(n);
        })));
        assert.equal(off, 0, `dpr ${dpr}, check ${k}: ${off} pixels differ from the frame painted whole`);
      }
      const areaFrames = (await page.evaluate(() => window.roomescape.areaFrames)) - before;
      assert.ok(areaFrames >= 3, `only ${areaFrames} frames repainted only where they changed: the clock's ticks should be`);
      assert.deepEqual(errors, []);
    } finally {
      await context.close();
    }
  }
});

test('the browser going offline and online reaches the game, and its quit button closes the game', async () => {
  const {context, page, errors} = await open();
  try {
    await playToMain(page, false);
    // Offline during play: the guard halts the game at once and shows its pop-up 2000 ms later;
    // back online the pop-up goes.
    await context.setOffline(true);
    await until(page, 'MyVar.monVal', true, 2000);
    assert.equal((await page.evaluate(() => window.roomescape.host())).online, false);
    await until(page, 'popUp', 'shown', 5000);
    await context.setOffline(false);
    await until(page, 'popUp', 'hidden', 2000);
    assert.equal((await dump(page))['MyVar.monVal'], false);

    // The pop-up's button quits: the page says the tab may be closed.
    await context.setOffline(true);
    await until(page, 'popUp', 'shown', 5000);
    await page.waitForTimeout(100);
    await tap(page, 'popUp.okBtn');
    await page.waitForSelector('#closed:not([hidden])', {timeout: 2000});
    assert.equal((await page.evaluate(() => window.roomescape.host())).quit, true);
    assert.deepEqual(errors, []);
  } finally {
    await context.close();
  }
});

test('a phone gets touch input, pages on the touch\'s release, a sharp canvas, ARM and the background pause', async () => {
  const {context, page, errors} = await open({
    viewport: {width: 844, height: 390},
    deviceScaleFactor: 3,
    isMobile: true,
    hasTouch: true,
    userAgent: ANDROID,
  });
  try {
    // A touch press does not let a page open a window; the release of the same touch does.
    await openFromMenu(context, page, 'moreGames', true);
    await playToMain(page, true);
    const host = await page.evaluate(() => window.roomescape.host());
    assert.equal(host.processorFamily, 'ARM');
    const canvas = await page.evaluate(() => [document.getElementById('game').width, document.getElementById('game').height]);
    assert.deepEqual(canvas, [844 * 3, 390 * 3]);
    assert.ok(variety(await sample(page)) > 0.2);
    await page.screenshot({path: join(outDir, 'phone-main.png')});

    // To the background and back: the clock halts until the window is active again.
    await setVisibility(page, 'hidden');
    assert.equal((await dump(page))['Ads.timedeactive'], true);
    await setVisibility(page, 'visible');
    assert.equal((await dump(page))['Ads.timedeactive'], false);

    // The page itself does not scroll or zoom under a swipe.
    const p = await where(page, 'Right_btn');
    await page.touchscreen.tap(p.x - 300, p.y);
    const scroll = await page.evaluate(() => [window.scrollX, window.scrollY, window.visualViewport.scale]);
    assert.deepEqual(scroll, [0, 0, 1]);
    assert.deepEqual(errors, []);
  } finally {
    await context.close();
  }
});

// Every control a player can press now, with its size in CSS px on this page (the canvas stretched
// to the window).
async function controlSizes(page) {
  return page.evaluate(() => {
    const b = document.getElementById('game').getBoundingClientRect();
    return window.roomescape.controls().map((c) => ({path: c.path, w: (c.w * b.width) / 960, h: (c.h * b.height) / 540}));
  });
}

// A drag of the item in bar slot md<N> onto a named object (the runner's `drag`), by the mouse.
async function dragItem(page, item, target) {
  const from = await where(page, `pannals.content.md${item}`);
  await page.mouse.move(from.x, from.y);
  await page.mouse.down();
  const to = await where(page, target);
  await page.mouse.move(to.x, to.y, {steps: 4});
  await page.mouse.up();
}

test('every control the player can press is at least 44 CSS px both ways on a phone and on a tablet', async () => {
  // The gem board and the exit are reached from saved games on the route, not by playing it here.
  const saved = (step) => JSON.stringify({game: JSON.parse(savedBefore(step)).game});
  const saves = [saved('rotation-puzzle'), saved('exit')];
  for (const [name, viewport] of [['phone', {width: 844, height: 390}], ['tablet', {width: 1180, height: 820}]]) {
    const {context, page, errors} = await open({viewport, deviceScaleFactor: 2, isMobile: true, hasTouch: true,
                                                userAgent: ANDROID});
    const sizes = new Map();
    const small = [];
    const measure = async (where) => {
      const list = await controlSizes(page);
      assert.ok(list.length > 0, `${name}, ${where}: no control to press`);
      for (const c of list) {
        sizes.set(c.path, `${c.w.toFixed(1)} x ${c.h.toFixed(1)}`);
        if (c.w < 44 || c.h < 44) small.push(`${where}: ${c.path} ${c.w.toFixed(1)} x ${c.h.toFixed(1)}`);
      }
      return list.map((c) => c.path);
    };
    const step = async (path, ms = 450) => {
      await tap(page, path, {touch: true});
      await page.waitForTimeout(ms);
    };
    try {
      await firstFrame(page);
      await until(page, 'label', 'playpage', 30000);
      await page.waitForTimeout(300);
      if (await page.evaluate(() => window.roomescape.centreOf('serviceLayer.interstitial.close'))) {
        assert.ok((await measure('interstitial')).includes('serviceLayer.interstitial.close'));
        await closeInterstitial(page, true);
      }
      assert.ok((await measure('menu')).includes('play_btn'));
      await step('play_btn');
      await measure('instructions');
      await step('next_btns', 800);
      assert.ok((await measure('main')).includes('blockAds'));
      // The route of docs/screens/shots.txt to the mummy: walls, close-ups and their Down arrow, and
      // a bar that holds more than its window shows.
      for (const p of ['devil4', 'Right_btn', 'Right_btn', 'mv10', 'devil1', 'Down_btn', 'Right_btn', 'lader',
                       'Right_btn', 'mv17', 'violet', 'Down_btn', 'mv18', 'shavel', 'Down_btn', 'Right_btn',
                       'Right_btn', 'Right_btn', 'animal3', 'mummy']) {
        await step(p, ['devil4', 'devil1', 'lader', 'violet', 'shavel', 'animal3', 'mummy'].includes(p) ? 1400 : 450);
        await measure(p);
      }
      assert.ok((await measure('the bar')).includes('pannals.Up_Arr'));
      await step('pannals.content.md32', 200);
      assert.ok((await measure('examine')).includes('panel.btn'));
      await step('panel.btn', 200);
      await step('pause_btn', 200);
      await measure('paused');
      await step('pause_btn', 200);
      await step('walk_btn', 600);
      assert.ok((await measure('hint offer')).includes('watch_vid.vidNo_Btn'));
      // Yes: the video, and its close once the countdown has run out; closing it opens the walkthrough.
      const walkthrough = context.waitForEvent('page', {timeout: 20000});
      await step('watch_vid.vid_Btn', 300);
      await page.waitForFunction(() => window.roomescape.centreOf('serviceLayer.video.close'), null,
                                 {timeout: 15000, polling: 100});
      assert.ok((await measure('video')).includes('serviceLayer.video.close'));
      await tap(page, 'serviceLayer.video.close', {touch: true});
      await (await walkthrough).close();
      await page.bringToFront();
      await setVisibility(page, 'visible');
      await page.waitForTimeout(300);
      await context.setOffline(true);
      await until(page, 'popUp', 'shown', 5000);
      assert.ok((await measure('offline')).includes('popUp.okBtn'));
      await context.setOffline(false);
      await until(page, 'popUp', 'hidden', 2000);

      // Each reload from here starts the page with the next saved game in its store (set after the
      // page going away has written the game it was playing), and Continue leads into it.
      await context.addInitScript((texts) => {
        const n = Number(sessionStorage.getItem('controls-test-save') || 0);
        sessionStorage.setItem('controls-test-save', String(n + 1));
        if (n < texts.length) localStorage.setItem('savedGame', texts[n]);
      }, saves);
      const resume = async (label) => {
        await page.reload();
        await firstFrame(page);
        await until(page, 'label', 'playpage', 30000);
        await page.waitForTimeout(300);
        if (await page.evaluate(() => window.roomescape.centreOf('serviceLayer.interstitial.close'))) {
          await measure('interstitial after a reload');
          await closeInterstitial(page, true);
        }
        await tap(page, 'continue_btn', {touch: true});
        await until(page, 'label', label, 5000);
        await page.waitForTimeout(700);
      };
      await resume('f12');
      const board = await measure('gem board');
      for (const r of ['door.r1', 'door.r2', 'door.r3']) assert.ok(board.includes(r), `${name}: ${r} not pressable`);
      // The last step of the route: the key in the exit door, and the end screen.
      await resume('f4');
      await step('mv18');
      await until(page, 'label', 'f26', 5000);
      await page.waitForTimeout(300);
      await dragItem(page, 35, 'door.hit');
      await until(page, 'label', 'finalpages', 8000);
      await page.waitForTimeout(500);
      const end = await measure('end screen');
      for (const c of ['again_btn', 'morePanel.b1', 'morePanel.yes', 'morePanel.no']) {
        assert.ok(end.includes(c), `${name}: ${c} not pressable on the end screen (${end})`);
      }
      const report = [...sizes].map(([p, s]) => `${p} ${s}`).sort().join('\n');
      writeFileSync(join(outDir, `controls-${name}.txt`), report + '\n');
      assert.deepEqual(small, [], `${name}: controls under 44 CSS px`);
      assert.deepEqual(errors, []);
    } finally {
      await context.close();
    }
  }
});

test('pages open in a new window without a way back, only on a tap, and only web addresses', async () => {
  const {context, page, errors} = await open();
  try {
    await context.route('https://walkthrough.example/**', (r) => r.fulfill({contentType: 'text/html', body: '<p>walkthrough</p>'}));
    await firstFrame(page);
    const button = page.locator('#openpage');

    // Asked for outside the player's gesture (a timer, a video that closed by itself): a button waits.
    await page.evaluate(() => window.roomescape.openPage('https://walkthrough.example/video'));
    await button.waitFor({state: 'visible', timeout: 2000});
    assert.deepEqual(await page.evaluate(() => window.roomescape.opened), []);
    const [popup] = await Promise.all([context.waitForEvent('page'), button.click()]);
    await popup.waitForLoadState();
    assert.equal(popup.url(), 'https://walkthrough.example/video');
    assert.equal(await popup.evaluate(() => window.opener), null);
    await button.waitFor({state: 'hidden', timeout: 2000});

    for (const bad of ['javascript:alert(1)', 'file:///etc/passwd', 'data:text/html,x']) {
      await page.evaluate((u) => window.roomescape.openPage(u), bad);
    }
    assert.equal(await button.isHidden(), true);
    assert.deepEqual(await page.evaluate(() => window.roomescape.opened),
        [{url: 'https://walkthrough.example/video', gesture: true}]);
    assert.deepEqual(errors, []);
  } finally {
    await context.close();
  }
});

test('a stored switch that cannot be read starts the game and is written again', async () => {
  const {context, page, errors} = await open({}, () => {
    if (!sessionStorage.getItem('seeded')) {
      sessionStorage.setItem('seeded', '1');
      localStorage.setItem('adFreeVux', '{not json');
    }
  });
  try {
    await firstFrame(page);
    const stored = await page.evaluate(() => window.localStorage.getItem('adFreeVux'));
    assert.equal(JSON.parse(stored).adFree, 'false');
    const log = (await dump(page)).log;
    assert.ok(log.some((l) => l.includes('adFreeVux')), `no diagnostic line in ${JSON.stringify(log)}`);
    assert.deepEqual(errors, []);
  } finally {
    await context.close();
  }
});

test('a stored true turns advertising off at every start of the page and is never replaced', async () => {
  // A page that kept the switch as a Boolean, as the text the game writes, and as an entry the
  // browser refuses to read (which must be left as it is).
  for (const [stored, unreadable] of [['{"adFree":true}', false], ['{"adFree":"true"}', false], ['{"adFree":true}', true]]) {
    const seed = ([value, refuse]) => {
      if (!sessionStorage.getItem('seeded')) {
        sessionStorage.setItem('seeded', '1');
        localStorage.setItem('adFreeVux', value);
      }
      window.rawSwitch = () => Storage.prototype.getItem.call(localStorage, 'adFreeVux');
      if (refuse) {
        const getItem = Storage.prototype.getItem;
        Storage.prototype.getItem = function(key) {
          if (key === 'adFreeVux') throw new DOMException('refused', 'SecurityError');
          return getItem.call(this, key);
        };
        window.rawSwitch = () => getItem.call(localStorage, 'adFreeVux');
      }
    };
    const {context, page, errors} = await open({}, `(${seed})(${JSON.stringify([stored, unreadable])})`);
    try {
      for (const start of ['first start', 'after a reload']) {
        if (start !== 'first start') await page.reload();
        await firstFrame(page);
        const d = await dump(page);
        assert.equal(d['Ads.adFree'], !unreadable, `${stored} ${start}`);
        assert.equal(await page.evaluate(() => window.rawSwitch()), stored, `${stored} ${start}`);
        const lines = d.log.filter((l) => l.includes('adFreeVux'));
        assert.equal(lines.length, unreadable ? 1 : 0, JSON.stringify(lines));
        if (unreadable) assert.ok(lines[0].includes('left as it is'), lines[0]);
      }
      assert.deepEqual(errors, []);
    } finally {
      await context.close();
    }
  }
});

test('the page says so when the browser has no WebAssembly, and asks to turn a phone held upright', async () => {
  const noWasm = await open({}, () => {
    delete window.WebAssembly;
  });
  try {
    await noWasm.page.waitForSelector('#nowasm:not([hidden])', {timeout: 5000});
    assert.equal(await noWasm.page.isVisible('#loading'), false);
  } finally {
    await noWasm.context.close();
  }

  const upright = await open({viewport: {width: 390, height: 844}, isMobile: true, hasTouch: true});
  try {
    await firstFrame(upright.page);
    assert.equal(await upright.page.isVisible('#turn'), true);
    await upright.page.setViewportSize({width: 844, height: 390});
    await upright.page.waitForSelector('#turn', {state: 'hidden', timeout: 2000});
    // The backing store follows the new size.
    await upright.page.waitForFunction(() => document.getElementById('game').width === 844 * window.devicePixelRatio,
        null, {timeout: 2000});
  } finally {
    await upright.context.close();
  }
});

// Counts the page's animation-frame callbacks (window.__rafs).
function countAnimationFrames() {
  window.__rafs = 0;
  const raf = window.requestAnimationFrame.bind(window);
  window.requestAnimationFrame = (cb) => raf((t) => {
    window.__rafs++;
    cb(t);
  });
}

// With nothing moving, the page stops its animation-frame loop and wakes only for the clock's timers
// and the player's input: the play clock still counts every second, and its text reaches the canvas.
test('an idle page sleeps between the clock\'s timers, yet the play clock counts and is drawn each second', async () => {
  const {context, page, errors} = await open({}, countAnimationFrames);
  try {
    await playToMain(page, false);
    await page.mouse.move(5, 5);  // where nothing reacts to the pointer
    await page.waitForTimeout(500);
    const look = () => page.evaluate(() => ({rafs: window.__rafs, frames: window.roomescape.frames,
                                             clock: window.roomescape.dump()['Ads.timerunss']}));
    const before = await look();
    await page.waitForTimeout(4000);
    const after = await look();
    assert.ok(after.clock - before.clock >= 3 && after.clock - before.clock <= 5,
              `the clock counted ${after.clock - before.clock} seconds in 4`);
    assert.ok(after.frames - before.frames >= 3, `${after.frames - before.frames} pictures drawn in 4 seconds`);
    // A loop that never sleeps runs about 60 times a second.
    assert.ok(after.rafs - before.rafs < 120, `${after.rafs - before.rafs} animation frames in 4 seconds`);
    // Input wakes it at once.
    await tap(page, 'Right_btn');
    await until(page, 'label', 'f1', 5000);
    assert.deepEqual(errors, []);
  } finally {
    await context.close();
  }
});

test('a phone held upright waits behind the prompt: the game\'s clock stands still until it is turned', async () => {
  const {context, page, errors} = await open({viewport: {width: 540, height: 960}, isMobile: true, hasTouch: true,
                                              userAgent: ANDROID});
  try {
    await firstFrame(page);
    const host = () => page.evaluate(() => window.roomescape.host());
    assert.equal((await host()).held, true);
    const before = (await host()).time;
    await page.waitForTimeout(600);
    assert.equal((await host()).time, before, 'the game ran on behind the prompt');
    await page.setViewportSize({width: 960, height: 540});
    await page.waitForFunction(() => !window.roomescape.host().held, null, {timeout: 3000, polling: 50});
    await page.waitForTimeout(300);
    const after = (await host()).time;
    assert.ok(after > before && after - before < 1500, `the clock went on from where it stood (${before} -> ${after})`);
    assert.deepEqual(errors, []);
  } finally {
    await context.close();
  }
});

// A stand-in for the screen wake lock that notes each request and whether a player's gesture was
// active then (headless chromium has no screen to keep on).
function recordWakeLocks() {
  window.wakeRequests = [];
  Object.defineProperty(navigator, 'wakeLock', {
    configurable: true,
    value: {
      request(type) {
        window.wakeRequests.push({type, gesture: navigator.userActivation.isActive});
        const sentinel = new EventTarget();
        sentinel.release = () => Promise.resolve();
        return Promise.resolve(sentinel);
      },
    },
  });
}

test('a phone keeps its screen awake from the moment play starts, asked for in the tap that starts it', async () => {
  const {context, page, errors} = await open({viewport: {width: 844, height: 390}, isMobile: true, hasTouch: true,
                                              userAgent: ANDROID}, recordWakeLocks);
  try {
    await firstFrame(page);
    await until(page, 'label', 'playpage', 30000);
    await closeInterstitial(page, true);
    await tap(page, 'play_btn', {touch: true});
    await until(page, 'label', 'instrcutionpage', 5000);
    assert.deepEqual(await page.evaluate(() => window.wakeRequests), [], 'asked for before play');
    await tap(page, 'next_btns', {touch: true});
    await until(page, 'label', 'main', 5000);
    assert.deepEqual(await page.evaluate(() => window.wakeRequests), [{type: 'screen', gesture: true}]);
    assert.equal(await page.evaluate(() => window.roomescape.awake()), true);
    assert.deepEqual(errors, []);
  } finally {
    await context.close();
  }
});

test('after quitting, a phone offers a fingertip-sized button that starts the game again', async () => {
  const {context, page, errors} = await open({viewport: {width: 844, height: 390}, isMobile: true, hasTouch: true,
                                              userAgent: ANDROID});
  try {
    await playToMain(page, true);
    await context.setOffline(true);
    await until(page, 'popUp', 'shown', 5000);
    await page.waitForTimeout(100);
    await tap(page, 'popUp.okBtn', {touch: true});
    await page.waitForSelector('#closed:not([hidden])', {timeout: 2000});
    const again = page.locator('#again');
    assert.equal(await again.textContent(), 'Play again');
    const box = await again.boundingBox();
    assert.ok(box.width >= 44 && box.height >= 44, `the button is ${box.width} x ${box.height} CSS px`);
    await context.setOffline(false);
    await Promise.all([page.waitForEvent('load', {timeout: 10000}), page.touchscreen.tap(box.x + box.width / 2,
                                                                                        box.y + box.height / 2)]);
    await firstFrame(page);
    assert.equal(await page.locator('#closed').isHidden(), true);
    const host = await page.evaluate(() => window.roomescape.host());
    assert.equal(host.quit, false);
    const state = await dump(page);
    assert.equal(state['MyVar.monopen'], false);
    assert.notEqual(state.label, 'main');  // a fresh game, from the splash
    assert.deepEqual(errors, []);
  } finally {
    await context.close();
  }
});

test('a reload mid-game offers Continue, which brings back the scene, the bar, the store and the clock', async () => {
  const {page, errors} = await open();
  try {
    await playToMain(page, false);
    await tap(page, 'devil4');
    await page.waitForTimeout(1500);
    await tap(page, 'Right_btn');
    await until(page, 'label', 'f1', 5000);
    await page.waitForTimeout(1700);
    // Paused, so that the clock stands still between this look and the reload.
    await tap(page, 'pause_btn');
    const before = await dump(page);
    assert.deepEqual(before.bar, [8]);
    assert.ok(before['Ads.timerunss'] >= 2, `the clock shows ${before['Ads.timerunss']}`);
    await page.reload();
    // The one entry of the save, as the page was left.
    const saved = JSON.parse(await page.evaluate(() => window.localStorage.getItem('savedGame'))).game;
    assert.ok(saved.startsWith('roomescape save 1\nscene f1\nbar 8\n'), saved);
    await firstFrame(page);
    await until(page, 'label', 'playpage', 30000);
    await closeInterstitial(page, false);
    await tap(page, 'continue_btn');
    await until(page, 'label', 'f1', 5000);
    const after = await dump(page);
    for (const [key, value] of Object.entries(before)) {
      if (key.startsWith('MyVar.') || ['label', 'bar', 'Ads.timerunss', 'Ads.score', 'timer_txt'].includes(key)) {
        assert.deepEqual(after[key], value, key);
      }
    }
    assert.equal(after['Ads.gametimePause'], false);  // a continued game is not paused
    assert.deepEqual(errors, []);
  } finally {
    await page.context().close();
  }
});

// The full-game route (tests/scenarios/full_game.txt) played in the browser by the player's input,
// stopping at some of its `# step ID` lines to ask for a hint: the walkthrough opens beside the game
// at that step, shown first, with the steps before it folded away. The page's steps are the route's.

function routeLines() {
  const out = [];
  readFileSync(ROUTE, 'utf8').split('\n').forEach((raw, i) => {
    const step = /^# step ([a-z0-9-]+)\s*$/.exec(raw);
    if (step) return out.push({step: step[1], line: i + 1});
    // A comment starts at a '#' at the start of the line or after a space (the runner's rule).
    const cut = raw.search(/(^|\s)#/);
    const text = (cut < 0 ? raw : raw.slice(0, cut)).trim();
    if (text) out.push({words: text.split(/\s+/), line: i + 1});
  });
  return out;
}

async function designToPage(page, x, y) {
  return page.evaluate(([dx, dy]) => {
    const b = document.getElementById('game').getBoundingClientRect();
    return {x: b.left + (dx * b.width) / 960, y: b.top + (dy * b.height) / 540};
  }, [x, y]);
}

// One runner line through the page's pointer (the runner's meaning of each verb).
async function play(page, words) {
  const [verb, ...a] = words;
  const at = async (args) => (args.length === 2 ? designToPage(page, +args[0], +args[1]) : where(page, args[0]));
  switch (verb) {
    case 'wait': return page.waitForTimeout(+a[0]);
    case 'until': {
      let v = a[1];
      try { v = JSON.parse(a[1]); } catch (e) { /* plain text */ }
      return until(page, a[0], v, +a[2] + 5000);
    }
    case 'tap': return tap(page, a[0]);
    case 'press': case 'release': {
      const p = await at(a);
      await page.mouse.move(p.x, p.y);
      return verb === 'press' ? page.mouse.down() : page.mouse.up();
    }
    case 'drag': return dragItem(page, a[0], a[1]);
    case 'expect':
      if (a[0] === 'label') assert.equal((await dump(page)).label, a[1]);
      return;
    default: return;  // shot: the browser test takes its own pictures
  }
}

// The hint button, yes, and (the first time in a game) the video watched to its close: the page opens.
async function askForHint(context, page) {
  await tap(page, 'walk_btn');
  const popupP = context.waitForEvent('page', {timeout: 20000});
  await tap(page, 'watch_vid.vid_Btn');
  await page.waitForTimeout(200);
  if (await page.evaluate(() => window.roomescape.centreOf('serviceLayer.video'))) {
    await page.waitForFunction(() => window.roomescape.centreOf('serviceLayer.video.close'), null, {timeout: 15000, polling: 100});
    await tap(page, 'serviceLayer.video.close');
  }
  const popup = await popupP;
  await popup.waitForLoadState();
  return popup;
}

// What the walkthrough shows first: its steps in order, the visible ones, the marked one.
async function walkthroughView(popup) {
  return popup.evaluate(() => {
    const all = [...document.querySelectorAll('details.step')];
    const visible = all.filter((d) => d.getClientRects().length > 0);
    return {
      ids: all.map((d) => d.id),
      first: visible.length ? visible[0].id : null,
      here: all.filter((d) => d.classList.contains('here')).map((d) => d.id),
      visible: visible.length,
      open: all.filter((d) => d.open).length,
      images: [...document.images].filter((i) => i.complete && i.naturalWidth > 0).length,
      top: window.scrollY,
    };
  });
}

test('the hint opens our walkthrough at the player\'s step, early, mid-game and just before the exit', {timeout: 900000}, async () => {
  const {context, page, errors} = await open();
  try {
    await firstFrame(page);
    await until(page, 'label', 'playpage', 30000);
    await closeInterstitial(page, false);
    const lines = routeLines();
    const steps = lines.filter((l) => l.step).map((l) => l.step);
    const asks = new Set(['orange-mask', 'lion-lock', 'exit']);
    const seen = [];
    for (const l of lines) {
      if (l.step && asks.has(l.step)) {
        const popup = await askForHint(context, page);
        const url = new URL(popup.url());
        assert.equal(url.pathname, '/walkthrough.html');
        assert.equal(url.hash, `#${l.step}`, `at line ${l.line}`);
        const view = await walkthroughView(popup);
        assert.deepEqual(view.ids, steps, 'the page\'s steps are the route\'s, in its order');
        assert.equal(view.first, l.step, 'the player\'s step is shown first');
        assert.deepEqual(view.here, [l.step]);
        assert.equal(view.visible, steps.length - steps.indexOf(l.step), 'the steps before are folded away');
        assert.equal(view.open, 0, 'every step stays behind a tap');
        assert.equal(view.images, 0, 'no picture is fetched before its step is opened');
        // A tap on the step shows it, with the picture of its spot.
        await popup.click(`details#${l.step} > summary`);
        await popup.waitForFunction((id) => {
          const img = document.querySelector(`details#${id} img`);
          return img && img.complete && img.naturalWidth > 0;
        }, l.step, {timeout: 5000});
        seen.push(l.step);
        await popup.close();
        await page.bringToFront();
        await setVisibility(page, 'visible');
        await page.waitForTimeout(300);
        continue;
      }
      if (l.words) {
        if (l.words[0] === 'until' && l.words[2] === 'finalpages') break;
        await play(page, l.words);
      }
    }
    assert.deepEqual(seen, [...asks]);
    assert.deepEqual(errors, []);
  } finally {
    await context.close();
  }
});

// Browsers keep audio suspended until the player's gesture: the page makes its audio context inside
// the first tap (a finger's release, a mouse's press), and the game's sounds are rendered into it
// then. The mute pressed on the menu is in the store at the next start of the page.
test('the sound starts with the first tap, and the menu\'s mute is remembered across a reload', async () => {
  for (const touch of [false, true]) {
    const phone = {viewport: {width: 844, height: 390}, isMobile: true, hasTouch: true, userAgent: ANDROID};
    const {context, page, errors} = await open(touch ? phone : {});
    try {
      await firstFrame(page);
      await until(page, 'label', 'playpage', 30000);
      assert.equal(await page.evaluate(() => window.roomescape.audioState()), 'none', 'audio before any tap');
      await closeInterstitial(page, touch);
      await tap(page, 'mute_btn', {touch});
      await page.waitForFunction(() => window.roomescape.audioState() === 'running', null, {timeout: 5000});
      let host = await page.evaluate(() => window.roomescape.host());
      assert.equal(host.soundReady, true);
      assert.equal(host.muted, true);
      assert.equal(JSON.parse(await page.evaluate(() => localStorage.getItem('adFreeVux'))).muted, 'true');

      await page.reload();
      await firstFrame(page);
      host = await page.evaluate(() => window.roomescape.host());
      assert.equal(host.muted, true, 'muted again after the reload');
      assert.equal(host.soundReady, false);
      await until(page, 'label', 'playpage', 30000);
      await closeInterstitial(page, touch);
      await tap(page, 'mute_btn', {touch});
      await page.waitForFunction(() => window.roomescape.audioState() === 'running', null, {timeout: 5000});
      assert.equal((await page.evaluate(() => window.roomescape.host())).muted, false);
      // Unmuted, the next control is heard: its sound was started in the audio context.
      const before = await page.evaluate(() => window.roomescape.soundsStarted);
      await tap(page, 'play_btn', {touch});
      await until(page, 'label', 'instrcutionpage', 5000);
      assert.ok((await page.evaluate(() => window.roomescape.soundsStarted)) > before, 'the play button was not heard');
      assert.deepEqual(errors, []);
    } finally {
      await context.close();
    }
  }
});
