// Draws the home-screen icons (icon-192.png, icon-512.png) with a canvas in headless chromium:
// the study's exit door ajar with lamp light behind it and a brass key, in the game's palette.
// Run from the repository: node backends/web/draw-icons.mjs  (needs npm ci in tests/web, and ImageMagick).
import {execFileSync} from 'node:child_process';
import {writeFile} from 'node:fs/promises';
import {dirname, join} from 'node:path';
import {fileURLToPath} from 'node:url';
import {chromium} from '../../tests/web/node_modules/playwright-core/index.mjs';

const here = dirname(fileURLToPath(import.meta.url));

function draw(size) {
  const c = document.createElement('canvas');
  c.width = c.height = size;
  const g = c.getContext('2d');
  const s = size / 512;
  g.scale(s, s);
  // Full-bleed background (maskable icons are cropped to a circle or a squircle).
  const bg = g.createRadialGradient(256, 200, 40, 256, 256, 380);
  bg.addColorStop(0, '#5a3a22');
  bg.addColorStop(1, '#2b1d14');
  g.fillStyle = bg;
  g.fillRect(0, 0, 512, 512);
  // Door frame and the light of the open gap, inside the central safe zone.
  g.fillStyle = '#1a110b';
  g.fillRect(150, 96, 212, 330);
  const light = g.createLinearGradient(150, 0, 362, 0);
  light.addColorStop(0, '#fff3c4');
  light.addColorStop(1, '#e0b04a');
  g.fillStyle = light;
  g.fillRect(162, 108, 188, 318);
  // The door, swung slightly open.
  const wood = g.createLinearGradient(162, 0, 320, 0);
  wood.addColorStop(0, '#8a5a32');
  wood.addColorStop(1, '#5e3b1f');
  g.fillStyle = wood;
  g.beginPath();
  g.moveTo(162, 108);
  g.lineTo(318, 124);
  g.lineTo(318, 412);
  g.lineTo(162, 426);
  g.closePath();
  g.fill();
  g.strokeStyle = '#2b1d14';
  g.lineWidth = 6;
  g.stroke();
  g.strokeStyle = 'rgba(43,29,20,0.55)';
  g.lineWidth = 5;
  g.strokeRect(184, 140, 108, 110);
  g.strokeRect(184, 280, 108, 110);
  // Brass knob.
  g.fillStyle = '#e0b04a';
  g.beginPath();
  g.arc(296, 268, 11, 0, Math.PI * 2);
  g.fill();
  // The key, in the teal of pressable things.
  g.save();
  g.translate(330, 380);
  g.rotate(-0.6);
  g.fillStyle = '#4fc1b6';
  g.strokeStyle = '#f6ead2';
  g.lineWidth = 5;
  g.beginPath();
  g.arc(0, 0, 34, 0, Math.PI * 2);
  g.arc(0, 0, 14, 0, Math.PI * 2, true);
  g.rect(30, -9, 92, 18);
  g.rect(92, 9, 12, 22);
  g.rect(112, 9, 10, 16);
  g.fill('evenodd');
  g.restore();
  return c.toDataURL('image/png');
}

const browser = await chromium.launch({executablePath: '/usr/bin/chromium', headless: true});
try {
  const page = await browser.newPage();
  for (const size of [192, 512]) {
    const url = await page.evaluate(draw, size);
    const file = join(here, `icon-${size}.png`);
    await writeFile(file, Buffer.from(url.split(',')[1], 'base64'));
    // A 256-colour palette keeps the files small (ImageMagick, from Debian).
    execFileSync('convert', [file, '-strip', '-colors', '256', '-define', 'png:compression-level=9', file]);
    console.log(`icon-${size}.png`);
  }
} finally {
  await browser.close();
}
