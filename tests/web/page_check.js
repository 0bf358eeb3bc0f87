// Headless Chromium opens the served page and checks that it is the game:
//  - replays: the page plays a key file inside itself, and every tick's
//    trace line (state, sounds, frame hash) equals the native simulator's;
//  - keys: real key events reach the game (Z starts a new game, a held
//    arrow moves the hero);
//  - saves: a save made in the page is still there after a reload.
//
//   node page_check.js URL TRACES_DIR KEYS_DIR
// TRACES_DIR holds the native traces NAME.trace of KEYS_DIR/NAME.keys, each
// as many ticks long as the page is to play.
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const puppeteer = require('puppeteer-core');

const [url, tracesDir, keysDir] = process.argv.slice(2);
if (!keysDir) {
  console.error('usage: node page_check.js URL TRACES_DIR KEYS_DIR');
  process.exit(2);
}
const kPlay = 2;  // the game's mode while the hero is in the world

let passed = 0, failed = 0;
async function check(name, body) {
  const started = Date.now();
  try {
    await body();
    passed++;
    console.log(`ok   ${name} (${((Date.now() - started) / 1000).toFixed(1)} s)`);
  } catch (e) {
    failed++;
    console.log(`FAIL ${name}: ${e.message}`);
  }
}

function expect(condition, what) {
  if (!condition) throw new Error(what);
}

async function waitFor(page, test, what, timeoutMs = 60000) {
  try {
    await page.waitForFunction(test, {timeout: timeoutMs, polling: 50});
  } catch (e) {
    const message = await page.evaluate(() => document.getElementById('message').textContent);
    throw new Error(`${what} did not happen within ${timeoutMs / 1000} s (the page says: "${message}")`);
  }
}

// A page of its own: a fresh storage, as a new visitor has.
async function freshPage(browser, replay) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  // The page has the focus, as one a player opened has.
  await page.bringToFront();
  page.on('pageerror', (e) => console.log(`  page error: ${e.message}`));
  if (replay) await page.evaluateOnNewDocument((r) => { window.milteaReplay = r; }, replay);
  return {context, page};
}

async function state(page) {
  return page.evaluate(() => Module.milteaState());
}

async function replay(browser, name) {
  const native = fs.readFileSync(path.join(tracesDir, `${name}.trace`), 'utf8').split('\n');
  if (native[native.length - 1] === '') native.pop();
  const keys = fs.readFileSync(path.join(keysDir, `${name}.keys`), 'utf8');
  const {context, page} = await freshPage(browser, {keys, ticks: native.length});
  await page.goto(url);
  await waitFor(page, () => window.MilteaPage && MilteaPage.replay, `the replay of ${name}.keys`, 300000);
  const done = await page.evaluate(() => MilteaPage.replay);
  // The lines in pieces: one string of them all would be too large to pass.
  const lines = [];
  for (let at = 0; ; at += 500) {
    const part = await page.evaluate((at) => MilteaPage.trace.slice(at, at + 500), at);
    lines.push(...part);
    if (part.length < 500) break;
  }
  await context.close();
  expect(lines.length === native.length, `the page ran ${lines.length} ticks, not ${native.length}`);
  for (let i = 0; i < native.length; i++)
    expect(lines[i] === native[i], `tick ${i + 1} differs:\n  page:   ${lines[i].slice(0, 300)}\n  native: ${native[i].slice(0, 300)}`);
  console.log(`  ${done.ticks} ticks in ${(done.ms / 1000).toFixed(2)} s in the page ` +
              `(${(done.ticks * 100 / done.ms).toFixed(0)}x real time, with a trace line a tick)`);
}

async function main() {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'miltea-chromium-'));
  const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: true,
    userDataDir: profile,
    args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
           '--disable-component-update', '--disable-sync', '--autoplay-policy=no-user-gesture-required'],
  });
  try {
    for (const name of ['full', 'saved']) await check(`the page replays ${name}.keys as the simulator does`, () => replay(browser, name));

    await check('real keys: Z starts a new game, a held arrow moves the hero', async () => {
      const {context, page} = await freshPage(browser);
      await page.goto(url);
      await waitFor(page, () => window.Module && Module.milteaState && Module.milteaState() && Module.milteaState().tick > 5,
                    'the game starting');
      expect((await state(page)).GameMode !== kPlay, 'the game is in play before any key');
      // Z on the title, then Z on the menu's first line (a new game).
      for (let n = 0; n < 2 && (await state(page)).GameMode !== kPlay; n++) {
        await page.keyboard.down('KeyZ');
        await new Promise((r) => setTimeout(r, 250));
        await page.keyboard.up('KeyZ');
        await new Promise((r) => setTimeout(r, 1000));
      }
      await waitFor(page, () => Module.milteaState().GameMode === 2, 'a new game after Z', 10000);
      // Past the opening's first words, if any: the hero can then walk.
      const before = await state(page);
      await page.keyboard.down('ArrowRight');
      await new Promise((r) => setTimeout(r, 1500));
      await page.keyboard.up('ArrowRight');
      const after = await state(page);
      await context.close();
      expect(after.HeroX !== before.HeroX || after.RoomX !== before.RoomX,
             `the hero did not move: at ${before.HeroX} before and ${after.HeroX} after holding the arrow`);
    });

    await check('touch: the buttons show only on a touch screen, and tapping Z starts a new game', async () => {
      const {context, page} = await freshPage(browser);
      const hidden = async () => page.evaluate(() => document.getElementById('touch').hidden);
      await page.goto(url);
      expect(await hidden(), 'the touch buttons show without a touch screen');
      await page.setViewport({width: 800, height: 600, hasTouch: true, isMobile: true});
      await page.reload();
      await waitFor(page, () => window.Module && Module.milteaState && Module.milteaState() && Module.milteaState().tick > 5,
                    'the game starting on a touch screen');
      expect(!(await hidden()), 'no touch buttons on a touch screen');
      for (let n = 0; n < 3 && (await state(page)).GameMode !== kPlay; n++) {
        await page.tap('#touch button.z');
        await new Promise((r) => setTimeout(r, 1000));
      }
      const mode = (await state(page)).GameMode;
      await context.close();
      expect(mode === kPlay, `tapping Z left the game in mode ${mode}`);
    });

    await check('a save made in the page is there after a reload', async () => {
      const keys = fs.readFileSync(path.join(keysDir, 'saved.keys'), 'utf8');
      const {context, page} = await freshPage(browser, {keys, ticks: 2500, keepSaves: true});
      await page.goto(url);
      await waitFor(page, () => window.MilteaPage && MilteaPage.replay, 'the replay up to the first save', 120000);
      // The copy to IndexedDB finishes a moment after the write.
      await new Promise((r) => setTimeout(r, 1000));
      const again = await context.newPage();
      await again.goto(url);
      await waitFor(again, () => window.Module && Module.milteaState && Module.milteaState() && Module.milteaState().tick > 2,
                    'the game starting again');
      const after = await state(again);
      await context.close();
      expect(after.SaveExists[0] === 1, `no save after the reload: SaveExists ${JSON.stringify(after.SaveExists)}`);
    });
  } finally {
    await browser.close();
    fs.rmSync(profile, {recursive: true, force: true});
  }
  console.log(`${passed} passed, ${failed} failed`);
  process.exit(failed === 0 ? 0 : 1);
}

main().catch((e) => {
  console.error(e);
  process.exit(1);
});
