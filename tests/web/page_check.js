// Headless Chromium opens the served page and checks that it is the game:
//  - replays: the page plays a key file inside itself, and every tick's
//    trace line (state, sounds, frame hash) equals the native simulator's;
//  - keys: real key events reach the game (Z starts a new game, a held
//    arrow moves the hero);
//  - saves: a save made in the page is still there after a reload; one tab
//    at a time keeps them; a write keeps only what it changed, never after
//    the store could not be read, and a refused one is said and retried;
//  - the page's own font names, its licences and credits page;
//  - a gamepad (the Gamepad API stubbed in the page, standard mapping), the
//    fill option and its default, the touch buttons on phones and tablets, a
//    browser that lacks WebAssembly or IndexedDB, and the focus lost and
//    found again, with the cover that says so;
//  - the page's own words in the player's language, and the mute button.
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
const kPaused = 8;
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// MILTEA_CHECK=REGEX runs only the checks whose names it matches.
const only = process.env.MILTEA_CHECK ? new RegExp(process.env.MILTEA_CHECK) : null;
let passed = 0, failed = 0;
async function check(name, body) {
  if (only && !only.test(name)) return;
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

async function gameStarted(page, what = 'the game starting') {
  await waitFor(page, () => window.Module && Module.milteaState && Module.milteaState() && Module.milteaState().tick > 5,
                what);
}

// Presses (a key, a button, a tap) until the title's menu has started a new
// game: the first press ends the title, the next confirms its first line.
async function startNewGame(page, press) {
  for (let n = 0; n < 4 && (await state(page)).GameMode !== kPlay; n++) await press();
  await waitFor(page, () => Module.milteaState().GameMode === 2, 'a new game', 10000);
}

// Where the hero is: the room and the place in it, one number that grows
// to the right within a row of rooms.
const heroAt = (s) => s.RoomX * 100000 + s.HeroX;

// Holds something (a key, a pad's d-pad, a touch) for a while and says how
// far the hero went: positive to the right.
async function walked(page, hold, release, ms = 1500) {
  const before = heroAt(await state(page));
  await hold();
  await sleep(ms);
  await release();
  await sleep(300);
  return heroAt(await state(page)) - before;
}

// A pad for the page's Gamepad API: one with the standard mapping, whose
// buttons and axes the check sets (window.testPad), plugged in or not.
function stubGamepad() {
  const buttons = Array.from({length: 17}, () => ({pressed: false, touched: false, value: 0}));
  window.testPad = {id: 'Test pad (STANDARD GAMEPAD)', index: 0, connected: true, mapping: 'standard',
                    timestamp: 0, axes: [0, 0, 0, 0], buttons};
  window.testPadPlugged = true;
  Navigator.prototype.getGamepads = function () { return [window.testPadPlugged ? window.testPad : null]; };
}
async function setPad(page, {button, down, axis, value, plugged}) {
  await page.evaluate((button, down, axis, value, plugged) => {
    const pad = window.testPad;
    pad.timestamp = performance.now();
    if (button !== undefined) pad.buttons[button] = {pressed: down, touched: down, value: down ? 1 : 0};
    if (axis !== undefined) pad.axes[axis] = value;
    if (plugged !== undefined) window.testPadPlugged = plugged;
  }, button, down, axis, value, plugged);
}
// The standard mapping's buttons.
const kPadSouth = 0, kPadStart = 9, kPadRight = 15;
async function padPress(page, button) {
  await setPad(page, {button, down: true});
  await sleep(300);
  await setPad(page, {button, down: false});
  await sleep(700);
}

// Where an element is drawn, in CSS pixels.
async function box(page, selector) {
  return page.$eval(selector, (e) => {
    const r = e.getBoundingClientRect();
    return {left: r.left, top: r.top, width: r.width, height: r.height, right: r.right, bottom: r.bottom};
  });
}

// What the page's IndexedDB holds: each path with its bytes in hex ("folder"
// for a folder), read straight from the store as any tab of the site can.
async function storedFiles(page) {
  return page.evaluate(() => new Promise((resolve, reject) => {
    const request = indexedDB.open('/player', 21);
    request.onupgradeneeded = () => {
      request.result.createObjectStore('FILE_DATA').createIndex('timestamp', 'timestamp', {unique: false});
    };
    request.onerror = () => reject(new Error(`the store cannot be opened: ${request.error}`));
    request.onsuccess = () => {
      const db = request.result, files = {};
      const transaction = db.transaction(['FILE_DATA'], 'readonly');
      transaction.objectStore('FILE_DATA').openCursor().onsuccess = (event) => {
        const cursor = event.target.result;
        if (!cursor) return;
        const contents = cursor.value.contents;
        files[cursor.key] = contents ? Array.from(new Uint8Array(contents), (b) => b.toString(16).padStart(2, '0')).join('')
                                     : 'folder';
        cursor.continue();
      };
      transaction.oncomplete = () => { db.close(); resolve(files); };
      transaction.onabort = () => reject(new Error(`the store cannot be read: ${transaction.error}`));
    };
  }));
}

// Files put straight into the store, as another tab (or an older page)
// keeps them: {path: text}, with their folders.
async function putStored(page, files) {
  await page.evaluate((files) => new Promise((resolve, reject) => {
    const request = indexedDB.open('/player', 21);
    request.onupgradeneeded = () => {
      request.result.createObjectStore('FILE_DATA').createIndex('timestamp', 'timestamp', {unique: false});
    };
    request.onerror = () => reject(new Error(`the store cannot be opened: ${request.error}`));
    request.onsuccess = () => {
      const db = request.result;
      const transaction = db.transaction(['FILE_DATA'], 'readwrite');
      const store = transaction.objectStore('FILE_DATA');
      for (const [path, text] of Object.entries(files)) {
        for (let at = path.indexOf('/', 1); at > 0; at = path.indexOf('/', at + 1))
          store.put({timestamp: new Date(), mode: 0o40777}, path.slice(0, at));
        store.put({timestamp: new Date(), mode: 0o100666, contents: new TextEncoder().encode(text)}, path);
      }
      transaction.oncomplete = () => { db.close(); resolve(); };
      transaction.onabort = () => reject(new Error(`the store refused the files: ${transaction.error}`));
    };
  }), files);
}
const hex = (text) => Buffer.from(text).toString('hex');

// Until the page has kept every change it made (a moment, where the page
// cannot say).
async function settled(page) {
  await page.waitForFunction(() => !(window.Module && Module.milteaStore) || Module.milteaStore.allKept(),
                             {timeout: 10000, polling: 50}).catch(() => {});
  await sleep(500);
}

async function notice(page, id) {
  return page.$eval(`#${id}`, (e) => (e.hidden ? '' : e.textContent));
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

// A server of the page of its own, which a check may stop
// (MILTEA_SERVE: the command, MILTEA_PAGE_DIR: the folder).
async function ownServer() {
  const [program, ...args] = (process.env.MILTEA_SERVE || 'python3 tools/web/serve.py').split(' ');
  const server = require('child_process').spawn(program, [...args, process.env.MILTEA_PAGE_DIR || 'build-web/page', '0'],
                                                {stdio: ['ignore', 'pipe', 'inherit']});
  const address = await new Promise((resolve, reject) => {
    let said = '';
    server.stdout.on('data', (d) => {
      said += d;
      const m = /http:\/\/127\.0\.0\.1:\d+\//.exec(said);
      if (m) resolve(m[0]);
    });
    server.on('exit', () => reject(new Error(`the server stopped at once: ${said}`)));
  });
  return {address, stop: () => new Promise((resolve) => { server.on('exit', resolve); server.kill(); })};
}

// An HTTP GET from Node: the status, the headers and the body as it came.
function fetchRaw(address, headers) {
  return new Promise((resolve, reject) => {
    require('http').get(address, {headers}, (response) => {
      const parts = [];
      response.on('data', (d) => parts.push(d));
      response.on('end', () => resolve({status: response.statusCode, headers: response.headers, body: Buffer.concat(parts)}));
    }).on('error', reject);
  });
}

// The entries of a zip file that stores them as they are: {name: Buffer}.
function storedZipEntries(zip) {
  const entries = {};
  for (let at = 0; zip.readUInt32LE(at) === 0x04034B50;) {
    const method = zip.readUInt16LE(at + 8), size = zip.readUInt32LE(at + 18), nameLength = zip.readUInt16LE(at + 26);
    const extra = zip.readUInt16LE(at + 28);
    expect(method === 0, `a zip entry compressed by method ${method}`);
    const name = zip.subarray(at + 30, at + 30 + nameLength).toString();
    const start = at + 30 + nameLength + extra;
    entries[name] = zip.subarray(start, start + size);
    at = start + size;
  }
  return entries;
}
const kContinueKeys = 'seed 1\n1 Z\n2 -\n3 Z\n4 -\n5 DOWN\n6 -\n7 Z\n8 -\n9 Z\n10 -\n20 RIGHT\n60 -\n';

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
      await settled(page);
      await page.close();
      const again = await context.newPage();
      await again.goto(url);
      await waitFor(again, () => window.Module && Module.milteaState && Module.milteaState() && Module.milteaState().tick > 2,
                    'the game starting again');
      const after = await state(again);
      await context.close();
      expect(after.SaveExists[0] === 1, `no save after the reload: SaveExists ${JSON.stringify(after.SaveExists)}`);
    });

    await check('a gamepad (standard mapping): south starts a new game, the d-pad and the stick walk, ' +
                'a pad pulled out lets go, Start pauses', async () => {
      const {context, page} = await freshPage(browser);
      await page.evaluateOnNewDocument(stubGamepad);
      await page.goto(url);
      await gameStarted(page);
      await startNewGame(page, () => padPress(page, kPadSouth));
      const right = await walked(page, () => setPad(page, {button: kPadRight, down: true}),
                                 () => setPad(page, {button: kPadRight, down: false}));
      expect(right > 0, `the d-pad's right moved the hero by ${right}`);
      const left = await walked(page, () => setPad(page, {axis: 0, value: -1}), () => setPad(page, {axis: 0, value: 0}));
      expect(left < 0, `the stick pushed left moved the hero by ${left}`);
      // The d-pad held while the pad goes away: the hero stops.
      await setPad(page, {button: kPadRight, down: true});
      await sleep(800);
      await setPad(page, {plugged: false});
      await sleep(500);
      const unplugged = heroAt(await state(page));
      await sleep(1000);
      const later = heroAt(await state(page));
      expect(later === unplugged, `the hero went on walking after the pad was pulled out (${unplugged} to ${later})`);
      // Plugged in again, with Start held: the game pauses (held on, it
      // goes on and pauses again every few ticks, as Space held does).
      await setPad(page, {button: kPadRight, down: false});
      await setPad(page, {plugged: true});
      await setPad(page, {button: kPadStart, down: true});
      await waitFor(page, () => Module.milteaState().GameMode === 8, 'a pause with Start held', 5000);
      await context.close();
    });

    await check('fill: the picture at the largest whole scale that fits, filling the window by default where ' +
                'that would leave more than a third of it black, smaller where even its own size does not fit; ' +
                'the player\'s choice wins and is kept across a reload', async () => {
      const {context, page} = await freshPage(browser);
      const picture = () => box(page, '#screen');
      const filled = async () => {
        const p = await picture(), s = await box(page, '#stage');
        const fits = p.width <= s.width + 0.5 && p.height <= s.height + 0.5;
        const touches = Math.abs(p.width - s.width) < 1 || Math.abs(p.height - s.height) < 1;
        const shape = Math.abs(p.width / p.height - 4 / 3) < 0.01;
        return {p, s, fits: fits && touches && shape};
      };
      const at = async (width, height) => {
        await page.setViewport({width, height});
        await sleep(300);
        return filled();
      };
      await page.setViewport({width: 1280, height: 800});
      await page.goto(url);
      await gameStarted(page);
      // Whole scales where they leave little black, the fill where they would
      // leave most of the window black.
      for (const [width, height, fills, whole] of [[1280, 800, true], [1200, 900, false, 1024], [1000, 700, true]]) {
        const f = await at(width, height);
        if (fills) expect(f.fits, `at ${width}x${height} the picture is ${f.p.width}x${f.p.height} in a stage of ` +
                          `${f.s.width}x${f.s.height}, not filling it`);
        else expect(f.p.width === whole && f.p.height === whole * 3 / 4,
                    `at ${width}x${height} the picture is ${f.p.width}x${f.p.height}, not ${whole} wide`);
        expect(await page.$eval('#fill', (e) => e.checked) === fills, `at ${width}x${height} "fill" is not ${fills}`);
      }
      // A window too small for the picture's own size: all of it, smaller.
      let f = await at(600, 360);
      expect(f.p.width <= f.s.width + 0.5 && f.p.height <= f.s.height + 0.5 && f.p.width > 0,
             `at 600x360 the picture is ${f.p.width}x${f.p.height} in a stage of ${f.s.width}x${f.s.height}`);
      // A 1024x768 screen, the page fullscreen: twice the picture, exactly.
      await page.setViewport({width: 1024, height: 768});
      await page.click('#fullscreen');
      await sleep(800);
      let p = await picture();
      expect(p.width === 1024 && p.height === 768, `fullscreen on 1024x768 the picture is ${p.width}x${p.height}`);
      await page.evaluate(() => document.exitFullscreen());
      await sleep(500);
      // The player's choice of whole scales, at 1280x800: kept, over the default.
      await at(1280, 800);
      await page.click('#fill');
      await sleep(300);
      p = await picture();
      expect(p.width === 512 && p.height === 384, `whole scales chosen at 1280x800, the picture is ${p.width}x${p.height}`);
      await page.reload();
      await gameStarted(page, 'the game starting again');
      p = await picture();
      expect(p.width === 512 && !(await page.$eval('#fill', (e) => e.checked)),
             `the choice of whole scales was forgotten across a reload: ${p.width} wide`);
      // And the fill chosen where whole scales were the default.
      f = await at(1200, 900);
      expect(f.p.width === 1024, `at 1200x900 ${f.p.width} wide`);
      await page.click('#fill');
      await sleep(300);
      await page.reload();
      await gameStarted(page, 'the game starting again');
      f = await filled();
      await context.close();
      expect(f.fits && f.p.width > 1024, `the fill chosen at 1200x900 was forgotten across a reload: ${f.p.width} wide`);
    });

    // The page's words, in each language as the game chooses it: ?lang=,
    // else the settings, else the browser's. `browser` is the browser's
    // language; `settings` a language line put in the settings file first.
    const kJapanese = /[\u3040-\u30ff\u4e00-\u9fff]/;
    for (const [name, query, browserLanguage, settings, language] of [
      ['?lang=ja in an English browser', '?lang=ja', 'en-US', null, 'ja'],
      ['?lang=en in a Japanese browser', '?lang=en', 'ja-JP', null, 'en'],
      ['a Japanese browser', '', 'ja-JP', null, 'ja'],
      ['a Japanese browser whose settings say English', '', 'ja-JP', 'en', 'en'],
    ]) {
      await check(`the page's words in ${name}: footer, buttons, touch labels, cover, saves and notices in ` +
                  (language === 'ja' ? 'Japanese' : 'English'), async () => {
        const {context, page} = await freshPage(browser);
        await page.evaluateOnNewDocument((l) => {
          Object.defineProperty(navigator, 'language', {get: () => l});
          Object.defineProperty(navigator, 'languages', {get: () => [l]});
        }, browserLanguage);
        await page.setViewport({width: 1024, height: 768, hasTouch: true, isMobile: true});
        await page.goto(url + query);
        await gameStarted(page);
        if (settings) {
          await page.evaluate((l) => {
            FS.writeFile('/player/config/settings.conf', `language = ${l}\n`);
            Module.milteaStore.folderChanged('/player/config');
          }, settings);
          await settled(page);
          await page.reload();
          await gameStarted(page, 'the game starting again');
        }
        // The browser's answer to the page's asking to keep its storage.
        await waitFor(page, () => document.getElementById('kept').textContent !== '', 'the storage notice');
        const said = await page.evaluate(() => {
          MilteaPage.exportSaves();  // none yet: said so
          MilteaPage.storageProblem('QuotaExceededError');
          MilteaPage.savesNotKept('QuotaExceededError');
          MilteaPage.gameEnded();
          window.dispatchEvent(new FocusEvent('blur'));
          const text = (selector) => document.querySelector(selector).textContent.trim();
          return {lang: document.documentElement.lang, keys: text('footer .keys'), fill: text('label'),
                  fullscreen: text('#fullscreen'), mute: text('#mute'), credits: text('a[href="credits.html"]'),
                  storage: text('#storage'), unkept: text('#unkept'), message: text('#message'),
                  cover: document.getElementById('cover').hidden ? '' : text('#cover'),
                  jump: text('#touch button.z'), sword: text('#touch button.x'), pause: text('#touch button.space'),
                  exportSaves: text('#export-saves'), importSave: text('#saves label'), savesNote: text('#saves-note'),
                  kept: text('#kept')};
        });
        await context.close();
        expect(said.lang === language, `the page is marked lang="${said.lang}"`);
        const touch = language === 'ja' ? ['ジャンプ', '剣', 'ポーズ'] : ['Jump', 'Sword', 'Pause'];
        expect(JSON.stringify([said.jump, said.sword, said.pause]) === JSON.stringify(touch),
               `the touch buttons say ${said.jump}, ${said.sword}, ${said.pause}`);
        expect(said.cover !== '', 'no cover once the page lost the focus');
        for (const [what, text] of Object.entries(said)) {
          if (['lang', 'jump', 'sword', 'pause'].includes(what)) continue;
          // English words, less the names of keys and of what the browser lacks.
          const english = text.replace(/QuotaExceededError|Web Audio|IndexedDB|Space|Shift|Tab|Alt|Enter|F9|F10/g, '')
            .match(/[A-Za-z]{3,}/g);
          if (language === 'ja') expect(kJapanese.test(text) && !english, `the ${what} says "${text}"`);
          else expect(!kJapanese.test(text.replace(/ミルテア/g, '')) && english, `the ${what} says "${text}"`);
        }
      });
    }

    await check('the cover: a page in a frame without the focus says "click to play", and a click on it takes ' +
                'it away and lets the keys reach the game', async () => {
      const {context, page} = await freshPage(browser);
      // A page of the same site that holds the game in a frame, with the
      // focus in a field of its own.
      await page.goto(url + 'credits.html');
      await page.evaluate((game) => {
        document.body.innerHTML = `<input id="elsewhere-field"><iframe src="${game}?lang=en" width="800" height="600"></iframe>`;
      }, url);
      await page.focus('#elsewhere-field');
      let frame = null;
      for (let n = 0; n < 100 && !frame; n++, await sleep(100)) frame = page.frames().find((f) => f !== page.mainFrame());
      expect(frame, 'the frame did not load');
      await frame.waitForFunction(() => window.Module && Module.milteaState && Module.milteaState() &&
                                  Module.milteaState().tick > 5, {timeout: 60000, polling: 50});
      const covered = await frame.$eval('#cover', (e) => (e.hidden ? '' : e.textContent.trim()));
      expect(/Click to play/.test(covered), `without the focus the frame's cover says "${covered}"`);
      // Keys typed now go to the page around the frame, not the game.
      await page.keyboard.press('KeyZ', {delay: 250});
      await sleep(1000);
      expect((await frame.evaluate(() => Module.milteaState().GameMode)) !== kPlay, 'a key reached the game');
      const cover = await frame.$('#cover');
      await cover.click();
      await sleep(300);
      expect(await frame.$eval('#cover', (e) => e.hidden), 'the cover stays after a click');
      for (let n = 0; n < 4 && (await frame.evaluate(() => Module.milteaState().GameMode)) !== kPlay; n++) {
        await page.keyboard.press('KeyZ', {delay: 250});
        await sleep(1000);
      }
      const mode = await frame.evaluate(() => Module.milteaState().GameMode);
      await context.close();
      expect(mode === kPlay, `after the click Z left the game in mode ${mode}`);
    });

    await check('the mute button silences music and effects, says so, and is kept across a reload in the ' +
                'settings', async () => {
      const {context, page} = await freshPage(browser);
      await page.goto(url + '?lang=en');
      await gameStarted(page);
      const heard = async () => page.evaluate(() => ({...MilteaPage.heardVolumes(),
        button: document.getElementById('mute').textContent, pressed: document.getElementById('mute').getAttribute('aria-pressed')}));
      let h = await heard();
      expect(h.music === 100 && h.effects === 100 && h.button === 'mute' && h.pressed === 'false',
             `before: ${JSON.stringify(h)}`);
      await page.click('#mute');
      await sleep(500);
      h = await heard();
      expect(h.music === 0 && h.effects === 0 && h.button === 'unmute' && h.pressed === 'true', `muted: ${JSON.stringify(h)}`);
      expect(/Sound off/.test(await page.$eval('#note', (e) => e.textContent)), 'the note does not say the sound is off');
      await settled(page);
      const conf = await page.evaluate(() => FS.readFile('/player/config/settings.conf', {encoding: 'utf8'}));
      expect(/^mute = yes$/m.test(conf), 'the settings do not say mute = yes');
      await page.reload();
      await gameStarted(page, 'the game starting again');
      h = await heard();
      expect(h.music === 0 && h.effects === 0 && h.button === 'unmute', `after a reload: ${JSON.stringify(h)}`);
      await page.click('#mute');
      await sleep(500);
      h = await heard();
      await context.close();
      expect(h.music === 100 && h.effects === 100 && h.button === 'mute', `unmuted: ${JSON.stringify(h)}`);
    });

    // Phones upright and on their side, a tablet: every button shown, a
    // thumb wide, on the screen, none over another.
    for (const [name, viewport] of [
      ['a narrow phone upright', {width: 360, height: 740, deviceScaleFactor: 3}],
      ['a phone on its side', {width: 780, height: 360, deviceScaleFactor: 3}],
      ['a tablet', {width: 1024, height: 768, deviceScaleFactor: 2}],
    ]) {
      await check(`touch buttons on ${name} (${viewport.width}x${viewport.height}): shown, a thumb wide, ` +
                  'on the screen, apart', async () => {
        const {context, page} = await freshPage(browser);
        await page.setViewport({...viewport, hasTouch: true, isMobile: true});
        await page.goto(url);
        await gameStarted(page);
        const buttons = await page.$$eval('#touch button', (all) => all.map((b) => {
          const r = b.getBoundingClientRect();
          return {name: b.textContent, left: r.left, top: r.top, right: r.right, bottom: r.bottom,
                  shown: b.offsetParent !== null};
        }));
        await context.close();
        expect(buttons.length === 7, `${buttons.length} buttons`);
        for (const b of buttons) {
          expect(b.shown, `${b.name} is hidden`);
          expect(b.right - b.left >= 48 && b.bottom - b.top >= 48,
                 `${b.name} is ${b.right - b.left}x${b.bottom - b.top}, under 48x48`);
          expect(b.left >= 0 && b.top >= 0 && b.right <= viewport.width && b.bottom <= viewport.height,
                 `${b.name} is off the screen: ${JSON.stringify(b)}`);
        }
        for (const a of buttons) {
          for (const b of buttons) {
            if (a === b) continue;
            const apart = a.right <= b.left || b.right <= a.left || a.bottom <= b.top || b.bottom <= a.top;
            expect(apart, `${a.name} lies over ${b.name}`);
          }
        }
      });
    }

    await check('touch buttons do what the keys do: a held arrow walks, Z tapped meanwhile jumps, ' +
                'Space pauses and resumes', async () => {
      const {context, page} = await freshPage(browser);
      await page.setViewport({width: 360, height: 740, deviceScaleFactor: 3, hasTouch: true, isMobile: true});
      await page.goto(url);
      await gameStarted(page);
      const tap = async (selector) => {
        await page.tap(selector);
        await sleep(1000);
      };
      await startNewGame(page, () => tap('#touch button.z'));
      const arrow = await box(page, '#touch button.right');
      const right = await walked(page, () => page.touchscreen.touchStart(arrow.left + 20, arrow.top + 20),
                                 () => page.touchscreen.touchEnd());
      expect(right > 0, `holding → moved the hero by ${right}`);
      // Two thumbs: → held, Z pressed meanwhile.
      const centre = async (selector) => {
        const b = await box(page, selector);
        return [b.left + b.width / 2, b.top + b.height / 2];
      };
      const before = await state(page);
      const walking = await page.touchscreen.touchStart(...(await centre('#touch button.right')));
      await sleep(300);
      const jumping = await page.touchscreen.touchStart(...(await centre('#touch button.z')));
      let highest = before.HeroY;
      for (let i = 0; i < 6; i++) {
        await sleep(100);
        highest = Math.min(highest, (await state(page)).HeroY);
      }
      await jumping.end();
      await walking.end();
      await sleep(800);
      const after = await state(page);
      expect(highest < before.HeroY && heroAt(after) > heroAt(before),
             `→ held with Z: from ${heroAt(before)},${before.HeroY} the hero went to ${heroAt(after)} ` +
             `and no higher than ${highest}`);
      await tap('#touch button.space');
      const paused = (await state(page)).GameMode;
      await tap('#touch button.space');
      const again = (await state(page)).GameMode;
      await context.close();
      expect(paused === kPaused && again === kPlay, `Space tapped twice: mode ${paused}, then ${again}`);
    });

    await check('fullscreen: Alt+Enter goes in and out, the button goes in', async () => {
      const {context, page} = await freshPage(browser);
      await page.goto(url);
      await gameStarted(page);
      const seen = [];
      const after = async (press) => {
        await press();
        await sleep(800);
        seen.push(await page.evaluate(() => !!document.fullscreenElement));
      };
      const altEnter = async () => {
        await page.keyboard.down('AltLeft');
        await page.keyboard.press('Enter');
        await page.keyboard.up('AltLeft');
      };
      // (In fullscreen the button is off the screen with the rest of the page.)
      await after(altEnter);
      await after(altEnter);
      await after(() => page.click('#fullscreen'));
      await after(altEnter);
      await context.close();
      expect(JSON.stringify(seen) === '[true,false,true,false]', `fullscreen after each press: ${seen}`);
    });

    await check('a browser without WebAssembly is told so, and nothing starts', async () => {
      const {context, page} = await freshPage(browser);
      await page.evaluateOnNewDocument(() => { delete window.WebAssembly; });
      await page.goto(url);
      await sleep(1000);
      const said = await page.$eval('#message', (e) => (e.hidden ? '' : e.textContent));
      const started = await page.evaluate(() => !!(window.Module && Module.milteaState));
      await context.close();
      expect(/WebAssembly/.test(said) && /cannot run/.test(said), `the page says "${said}"`);
      expect(!started, 'the game was started all the same');
    });

    // A server that lacks one of the page's files: the page says which.
    for (const [file, says] of [['miltea.data', /miltea\.[0-9a-f]*\.?data/], ['miltea.wasm', /wasm/],
                                ['miltea.js', /miltea\.js/]]) {
      await check(`a page whose ${file} does not arrive says so`, async () => {
        const {context, page} = await freshPage(browser);
        await page.setRequestInterception(true);
        // Under its versioned name (miltea.0123456789ab.data).
        const [stem, ext] = file.split('.');
        const named = new RegExp(`/${stem}\\.[0-9a-f]{12}\\.${ext}$`);
        page.on('request', (r) => (named.test(r.url()) ? r.respond({status: 404, body: ''}) : r.continue()));
        await page.goto(url);
        await waitFor(page, () => document.getElementById('message').className === 'error', 'an error shown', 20000);
        const said = await page.$eval('#message', (e) => e.textContent);
        await context.close();
        expect(says.test(said) && !/ASSERTIONS/.test(said), `the page says "${said}"`);
      });
    }

    // No IndexedDB at all; or site data blocked, where the browser has both
    // stores but refuses them to the page (localStorage throws).
    for (const [name, said, refuse] of [
      ['a browser without IndexedDB', /IndexedDB/, () => {
        Object.defineProperty(window, 'indexedDB', {get: () => undefined, configurable: true});
      }],
      ['a browser that refuses the page its storage', /SecurityError/, () => {
        const refused = () => { throw new DOMException('storage is blocked', 'SecurityError'); };
        Object.defineProperty(window, 'localStorage', {get: refused, configurable: true});
        IDBFactory.prototype.open = refused;
      }],
    ]) {
      await check(`${name} plays, and says for as long as it plays that saves are not kept`, async () => {
        const {context, page} = await freshPage(browser);
        await page.evaluateOnNewDocument(refuse);
        await page.goto(url);
        await gameStarted(page);
        await startNewGame(page, async () => {
          await page.keyboard.press('KeyZ', {delay: 250});
          await sleep(1000);
        });
        const notice = await page.$eval('#storage', (e) => (e.hidden ? '' : e.textContent));
        await context.close();
        expect(said.test(notice) && /saves/.test(notice), `under the picture: "${notice}"`);
      });
    }

    // Two tabs of one browser: one plays and keeps the saves, the other
    // waits until asked. Where the browser has no Web Locks, the tabs find
    // each other over a BroadcastChannel.
    for (const [how, lacking] of [['Web Locks', null],
                                  ['no Web Locks', () => { delete Navigator.prototype.locks; }]]) {
      await check(`two tabs (${how}): the second says the game is open in another tab and starts only when ` +
                  'asked, which stops the first; the first taking over again reads the save made meanwhile', async () => {
        const context = await browser.createBrowserContext();
        const open = async (replay) => {
          const page = await context.newPage();
          page.on('pageerror', (e) => console.log(`  page error: ${e.message}`));
          if (lacking) await page.evaluateOnNewDocument(lacking);
          if (replay) await page.evaluateOnNewDocument((r) => { window.milteaReplay = r; }, replay);
          await page.goto(url);
          return page;
        };
        const first = await open();
        await gameStarted(first);
        const keys = fs.readFileSync(path.join(keysDir, 'saved.keys'), 'utf8');
        const second = await open({keys, ticks: 2500, keepSaves: true});
        await waitFor(second, () => !document.getElementById('elsewhere').hidden,
                      'the second tab saying the game is open in another tab', 10000);
        const said = await notice(second, 'elsewhere');
        expect(/open in another tab/.test(said), `the second tab says "${said}"`);
        await sleep(1000);
        expect(await second.evaluate(() => !(window.Module && Module.milteaState && Module.milteaState())),
               'the second tab started the game before it was asked to');
        await second.click('#play-here');
        await waitFor(second, () => window.MilteaPage && MilteaPage.replay, 'the second tab playing up to its save', 120000);
        await settled(second);
        await waitFor(first, () => !document.getElementById('elsewhere').hidden, 'the first tab saying it stopped', 5000);
        const stopped = (await state(first)).tick;
        await sleep(700);
        const later = (await state(first)).tick;
        expect(later === stopped, `the first tab plays on after the second took over (tick ${stopped} to ${later})`);
        await second.close();
        await Promise.all([first.waitForNavigation(), first.click('#play-here')]);
        await gameStarted(first, 'the game starting again in the first tab');
        const after = await state(first);
        await context.close();
        expect(after.SaveExists[0] === 1, `the first tab, taking over, does not see the second's save: ` +
               `SaveExists ${JSON.stringify(after.SaveExists)}`);
      });
    }

    await check('a write (F9) in a tab after another writer kept a save there leaves that save', async () => {
      const {context, page} = await freshPage(browser);
      await page.goto(url);
      await gameStarted(page);
      await putStored(page, {'/player/saves/wbn0.usr': 'a save kept by another tab'});
      await page.keyboard.press('F9');
      await settled(page);
      const stored = await storedFiles(page);
      await context.close();
      expect(stored['/player/saves/wbn0.usr'] === hex('a save kept by another tab'),
             `the other tab's save is ${stored['/player/saves/wbn0.usr'] === undefined ? 'gone' : 'changed'}`);
      expect('/player/config/settings.conf' in stored, 'F9 kept no settings file');
    });

    await check('a page that could not read the store at start says so, and its writes (F9) delete none of ' +
                'the saves kept there', async () => {
      const {context, page} = await freshPage(browser);
      await page.goto(url);
      await gameStarted(page);
      const saves = {};
      for (const slot of [0, 1, 2]) saves[`/player/saves/wbn${slot}.usr`] = `save ${slot}`;
      await putStored(page, saves);
      const before = await storedFiles(page);
      await page.close();
      const again = await context.newPage();
      // The first opening of IndexedDB fails (a damaged profile, a disk
      // that could not be read); later ones work.
      await again.evaluateOnNewDocument(() => {
        const open = IDBFactory.prototype.open;
        let failed = false;
        IDBFactory.prototype.open = function (...args) {
          if (failed) return open.apply(this, args);
          failed = true;
          throw new DOMException('the store could not be read', 'UnknownError');
        };
      });
      await again.goto(url);
      await gameStarted(again);
      const said = await notice(again, 'storage');
      await again.keyboard.press('F9');
      await settled(again);
      const after = await storedFiles(again);
      await context.close();
      expect(/UnknownError/.test(said) && /saves/.test(said), `under the picture: "${said}"`);
      for (const name of Object.keys(saves))
        expect(after[name] === before[name], `${name} is ${after[name] === undefined ? 'gone' : 'changed'}`);
    });

    await check('a save the browser refuses for its quota is said, the store left as it was, and the save ' +
                'kept once there is room', async () => {
      // The quota set before the site's storage is first opened: Chromium
      // reads it as it opens an origin's store.
      const context = await browser.createBrowserContext();
      const page = await context.newPage();
      page.on('pageerror', (e) => console.log(`  page error: ${e.message}`));
      const cdp = await page.createCDPSession();
      const origin = new URL(url).origin;
      await cdp.send('Storage.overrideQuotaForOrigin', {origin, quotaSize: 1});
      const keys = fs.readFileSync(path.join(keysDir, 'saved.keys'), 'utf8');
      await page.evaluateOnNewDocument((r) => { window.milteaReplay = r; }, {keys, ticks: 2500, keepSaves: true});
      await page.goto(url);
      await waitFor(page, () => window.MilteaPage && MilteaPage.replay, 'the replay up to the first save', 120000);
      await waitFor(page, () => !document.getElementById('unkept').hidden, 'a notice that the save is not kept', 10000);
      const said = await notice(page, 'unkept');
      expect(/QuotaExceeded/.test(said) && /not kept/.test(said), `under the picture: "${said}"`);
      const during = await storedFiles(page);
      expect(Object.keys(during).length === 0, `the store took part of a refused write: ${Object.keys(during).join(', ')}`);
      const inMemory = await page.evaluate(() => FS.analyzePath('/player/saves/wbn0.usr').exists);
      expect(inMemory, 'the refused save is not even in the page\'s memory');
      await cdp.send('Storage.overrideQuotaForOrigin', {origin});
      await waitFor(page, () => document.getElementById('unkept').hidden && Module.milteaStore.allKept(),
                    'the save kept once the quota is lifted', 60000);
      const after = await storedFiles(page);
      expect(after['/player/saves/wbn0.usr'] === (await page.evaluate(() => Array.from(FS.readFile('/player/saves/wbn0.usr'),
             (b) => b.toString(16).padStart(2, '0')).join(''))),
             `after the quota is lifted the store holds ${Object.keys(after).join(', ') || 'nothing'}, not the save`);
      await page.close();
      const again = await context.newPage();
      await again.goto(url);
      await gameStarted(again, 'the game starting again');
      const saved = await state(again);
      await context.close();
      expect(saved.SaveExists[0] === 1, `no save in a new tab: SaveExists ${JSON.stringify(saved.SaveExists)}`);
    });

    await check('the page\'s fonts are named as ours (files and name tables), and the licences of all it ' +
                'brings and a credits page linked from it are served', async () => {
      const {context, page} = await freshPage(browser);
      await page.goto(url);
      await gameStarted(page);
      // Every name record of each font file the page packs, read in the page.
      const fonts = await page.evaluate(() => FS.readdir('/data/fonts').filter((n) => n[0] !== '.').map((name) => {
        const b = FS.readFile('/data/fonts/' + name), view = new DataView(b.buffer, b.byteOffset, b.byteLength);
        const names = [];
        for (let t = 0; t < view.getUint16(4); t++) {
          const entry = 12 + t * 16;
          if (String.fromCharCode(...b.subarray(entry, entry + 4)) !== 'name') continue;
          const at = view.getUint32(entry + 8), strings = at + view.getUint16(at + 4);
          for (let n = 0; n < view.getUint16(at + 2); n++) {
            const r = at + 6 + n * 12, platform = view.getUint16(r), id = view.getUint16(r + 6);
            const raw = b.subarray(strings + view.getUint16(r + 10), strings + view.getUint16(r + 10) + view.getUint16(r + 8));
            let text = '';
            if (platform === 1) text = String.fromCharCode(...raw);
            else for (let i = 0; i + 1 < raw.length; i += 2) text += String.fromCharCode((raw[i] << 8) | raw[i + 1]);
            names.push({id, text});
          }
        }
        return {name, names};
      }));
      const files = fonts.map((f) => f.name).sort();
      expect(JSON.stringify(files) === '["miltea-gothic.ttf","miltea-pgothic.ttf"]', `the page's font files: ${files}`);
      for (const font of fonts) {
        const naming = font.names.filter((n) => [1, 3, 4, 6, 16, 18, 20, 21].includes(n.id));
        expect(naming.length > 0, `${font.name} has no names`);
        for (const n of naming)
          expect(/Miltea|ミルテア/.test(n.text) && !/IPA/.test(n.text), `${font.name} is named "${n.text}" (name ${n.id})`);
      }
      const served = async (file) => page.evaluate(async (file) => {
        const response = await fetch(file);
        return {status: response.status, text: await response.text()};
      }, file);
      const link = await page.$eval('a[href="credits.html"]', (a) => a.textContent).catch(() => '');
      expect(/licen/.test(link), 'the page has no link to its credits');
      const credits = await served('credits.html');
      expect(credits.status === 200, `credits.html: ${credits.status}`);
      const linked = [...credits.text.matchAll(/href="([^"]+)"/g)].map((m) => m[1]).filter((h) => h !== 'index.html');
      for (const [file, holds] of [['COPYING', /MIT License/], ['LICENSES/MIT.txt', /MIT/],
                                   ['LICENSES/CC-BY-4.0.txt', /Attribution 4\.0/],
                                   ['LICENSES/GPL-2.0-only.txt', /GENERAL PUBLIC LICENSE/],
                                   ['LICENSES/IPA_Font_License.txt', /IPA/], ['LICENSES/libraries/FreeType.txt', /FreeType/],
                                   ['LICENSES/libraries/zlib.txt', /zlib|Jean-loup/], ['LICENSES/libraries/libpng.txt', /libpng|PNG/],
                                   ['LICENSES/libraries/xxHash.txt', /Collet/], ['LICENSES/libraries/emscripten.txt', /Emscripten/i]]) {
        expect(linked.includes(file), `the credits page does not link ${file}`);
        const got = await served(file);
        expect(got.status === 200 && holds.test(got.text), `${file}: ${got.status}, ${got.text.slice(0, 60)}`);
      }
      await context.close();
    });

    await check('focus lost: keys held are let go (as on the desktop), and with pause_on_focus_loss ' +
                'the game stops until the focus is back', async () => {
      const {context, page} = await freshPage(browser);
      await page.goto(url);
      await gameStarted(page);
      await startNewGame(page, async () => {
        await page.keyboard.press('KeyZ', {delay: 250});
        await sleep(1000);
      });
      await page.keyboard.down('ArrowRight');
      await sleep(1000);
      await page.evaluate(() => window.dispatchEvent(new FocusEvent('blur')));
      await sleep(300);
      const blurred = heroAt(await state(page));
      await sleep(1000);
      const later = heroAt(await state(page));
      await page.evaluate(() => window.dispatchEvent(new FocusEvent('focus')));
      await page.keyboard.up('ArrowRight');
      expect(later === blurred, `the hero walked on after the focus was lost (${blurred} to ${later})`);

      // The same player with pause_on_focus_loss = yes in the settings file.
      await page.evaluate(() => {
        FS.writeFile('/player/config/settings.conf', 'pause_on_focus_loss = yes\n');
        Module.milteaStore.folderChanged('/player/config');
      });
      await settled(page);
      await page.reload();
      await gameStarted(page, 'the game starting again');
      await page.evaluate(() => window.dispatchEvent(new FocusEvent('blur')));
      await sleep(300);
      const stopped = await page.evaluate(() => [Module.milteaState().tick, document.title]);
      await sleep(1000);
      const stillStopped = (await state(page)).tick;
      await page.evaluate(() => window.dispatchEvent(new FocusEvent('focus')));
      await sleep(1000);
      const goesOn = (await state(page)).tick;
      await context.close();
      expect(stillStopped === stopped[0], `ticks ran while the page had no focus: ${stopped[0]} to ${stillStopped}`);
      expect(stopped[1] !== 'ミルテア', `the title does not say the game is paused: "${stopped[1]}"`);
      expect(goesOn > stillStopped, 'the game did not go on once the focus was back');
    });
    await check('the page is light: fonts cut to what the game draws, tunes after the first frame, and files ' +
                'compressed where the browser accepts it', async () => {
      const index = await fetchRaw(url, {});
      const names = JSON.parse(/window\.milteaFiles = (\{.*?\});<\/script>/.exec(index.body.toString())[1]).names;
      // The fonts inside miltea.data: a few hundred glyphs, not CP932's 7,000.
      const {context, page} = await freshPage(browser);
      await page.goto(url);
      await gameStarted(page);
      const fontBytes = await page.evaluate(() => ['miltea-gothic.ttf', 'miltea-pgothic.ttf']
        .map((n) => FS.stat('/data/fonts/' + n).size).reduce((a, b) => a + b, 0));
      expect(fontBytes < 400000, `the fonts are ${fontBytes} bytes`);
      const before = await page.evaluate(() => MilteaPage.fetchedBeforeFirstFrame);
      expect(before.some((n) => /miltea\.\w+\.data$/.test(n)) && !before.some((n) => /music_/.test(n)),
             `fetched before the first frame: ${before.map((n) => n.replace(/.*\//, ''))}`);
      await waitFor(page, () => MilteaPage.renderingsArrived === 4, 'the four tunes arriving', 20000);
      await context.close();
      const wasm = url + names['miltea.wasm'];
      for (const [what, file, accept, coding] of [
        ['the program, to a browser taking gzip', wasm, 'gzip', 'gzip'],
        ['the program, to one taking brotli too', wasm, 'gzip, deflate, br', /br|gzip/],
        ['the program, to one taking nothing', wasm, '', undefined],
        ['the program, to one refusing gzip', wasm, 'gzip;q=0', undefined],
        ['the page itself', url, 'gzip', 'gzip'],
        ['a tune, compressed already', url + names['music_a.ogg'], 'gzip, br', undefined],
      ]) {
        const got = await fetchRaw(file, accept ? {'Accept-Encoding': accept} : {});
        const sent = got.headers['content-encoding'];
        expect(got.status === 200, `${what}: HTTP ${got.status}`);
        expect(coding instanceof RegExp ? coding.test(sent) : sent === coding, `${what}: sent as "${sent}"`);
        if (sent === 'gzip') {
          const plain = require('zlib').gunzipSync(got.body);
          expect(Number(got.headers['content-length']) === got.body.length && plain.length > got.body.length,
                 `${what}: ${got.body.length} bytes that unpack to ${plain.length}`);
        }
      }
    });

    await check('the loading bar counts the bytes as they arrive, and goes with the first frame', async () => {
      const {context, page} = await freshPage(browser);
      const cdp = await page.createCDPSession();
      await cdp.send('Network.enable');
      await cdp.send('Network.emulateNetworkConditions',
                     {offline: false, latency: 20, downloadThroughput: 4e6 / 8, uploadThroughput: 4e6 / 8});
      await page.evaluateOnNewDocument(() => {
        window.milteaBar = [];
        const watch = setInterval(() => {
          const bar = document.getElementById('loading-bar');
          if (!bar) return;
          const box = document.getElementById('loading');
          window.milteaBar.push({shown: !box.hidden, value: bar.value, max: bar.max,
                                 text: document.getElementById('loading-text').textContent});
          if (window.MilteaPage && MilteaPage.firstFrameMs) clearInterval(watch);
        }, 50);
      });
      await page.goto(url);
      await waitFor(page, () => window.MilteaPage && MilteaPage.firstFrameMs, 'the first frame', 60000);
      const seen = await page.evaluate(() => window.milteaBar);
      const hiddenAfter = await page.$eval('#loading', (e) => e.hidden);
      await context.close();
      const shown = seen.filter((s) => s.shown);
      const values = [...new Set(shown.map((s) => s.value))];
      expect(values.length >= 4, `the bar showed ${values.length} different amounts: ${values.join(', ')}`);
      expect(values.every((v, i) => i === 0 || v >= values[i - 1]), `the bar went back: ${values.join(', ')}`);
      expect(shown.every((s) => s.value <= s.max && s.max > 500000), `the bar's total: ${shown.map((s) => s.max)}`);
      expect(/MB/.test(shown[shown.length - 1].text), `the bar says "${shown[shown.length - 1].text}"`);
      expect(hiddenAfter, 'the bar stays over the game');
    });

    await check('the idle title wakes for its ticks only (not every animation frame), and no tick is late', async () => {
      const {context, page} = await freshPage(browser);
      await page.goto(url);
      await gameStarted(page);
      await sleep(1000);
      const before = await page.evaluate(() => ({wakes: MilteaPage.wakes, tick: Module.milteaState().tick,
                                                 frames: MilteaPage.frames, at: performance.now()}));
      await sleep(5000);
      const after = await page.evaluate(() => ({wakes: MilteaPage.wakes, tick: Module.milteaState().tick,
                                                frames: MilteaPage.frames, at: performance.now()}));
      await context.close();
      const seconds = (after.at - before.at) / 1000, ticks = after.tick - before.tick;
      const wakes = after.wakes - before.wakes, frames = after.frames - before.frames;
      expect(Math.abs(ticks - seconds * 10) <= 2, `${ticks} ticks in ${seconds.toFixed(2)} s`);
      expect(wakes <= ticks + 5, `${wakes} wakes for ${ticks} ticks`);
      expect(frames <= ticks, `${frames} frames drawn for ${ticks} ticks`);
    });

    await check('the page asks the browser to keep its storage and says what it answered', async () => {
      for (const [granted, says] of [[true, /keeps the saves/], [false, /may delete the saves/]]) {
        const {context, page} = await freshPage(browser);
        await page.evaluateOnNewDocument((granted) => {
          window.milteaAskedToKeep = 0;
          navigator.storage.persist = () => { window.milteaAskedToKeep++; return Promise.resolve(granted); };
        }, granted);
        await page.goto(url);
        await gameStarted(page);
        const asked = await page.evaluate(() => window.milteaAskedToKeep);
        const said = await page.$eval('#kept', (e) => e.textContent);
        await context.close();
        expect(asked === 1, `asked ${asked} times`);
        expect(says.test(said), `granted ${granted}: the page says "${said}"`);
      }
    });

    await check('after one visit the game starts and plays with the server stopped, and its saves stay', async () => {
      const server = await ownServer();
      const {context, page} = await freshPage(browser);
      try {
        await page.goto(server.address);
        await gameStarted(page);
        await putStored(page, {'/player/saves/wbn1.usr': 'kept offline'});
        // Everything kept once the service worker has taken over.
        await page.waitForFunction(() => navigator.serviceWorker.controller !== null ||
                                          navigator.serviceWorker.ready.then(() => false), {timeout: 20000});
        await page.evaluate(() => navigator.serviceWorker.ready);
        await waitFor(page, () => MilteaPage.renderingsArrived === 4, 'the four tunes arriving', 20000);
        const manifest = await page.evaluate(async () => {
          const m = await (await fetch(document.querySelector('link[rel=manifest]').href)).json();
          const icons = await Promise.all(m.icons.map(async (i) => (await fetch(i.src)).headers.get('content-type')));
          return {m, icons};
        });
        expect(manifest.m.start_url && manifest.m.display === 'standalone', `the manifest: ${JSON.stringify(manifest.m)}`);
        expect(JSON.stringify(manifest.m.icons.map((i) => i.sizes)) === '["192x192","512x512"]' &&
               manifest.icons.every((t) => t === 'image/png'), `the icons: ${JSON.stringify(manifest.m.icons)}`);
      } finally {
        await server.stop();
      }
      expect((await fetchRaw(server.address, {}).catch(() => 'refused')) === 'refused', 'the server still answers');
      await page.reload();
      await gameStarted(page, 'the game starting with the server stopped');
      await startNewGame(page, async () => { await page.keyboard.press('KeyZ'); await sleep(600); });
      await waitFor(page, () => MilteaPage.renderingsArrived === 4, 'the tunes arriving from what was kept', 20000);
      const stored = await storedFiles(page);
      await context.close();
      expect(stored['/player/saves/wbn1.usr'] === hex('kept offline'), `the saves after: ${Object.keys(stored)}`);
    });

    await check('saves: exported as one zip of the files as they are, which the native game loads and plays on; ' +
                'an import refused where the game would refuse it', async () => {
      const keys = fs.readFileSync(path.join(keysDir, 'saved.keys'), 'utf8');
      const {context, page} = await freshPage(browser, {keys, ticks: 2500, keepSaves: true});
      await page.goto(url);
      await waitFor(page, () => window.MilteaPage && MilteaPage.replay, 'the replay up to the first save', 120000);
      await settled(page);
      await page.close();
      const player = await context.newPage();
      const downloads = fs.mkdtempSync(path.join(os.tmpdir(), 'miltea-downloads-'));
      try {
        const cdp = await player.createCDPSession();
        await cdp.send('Page.setDownloadBehavior', {behavior: 'allow', downloadPath: downloads});
        await player.goto(url);
        await gameStarted(player);
        await player.click('#export-saves');
        const zipPath = path.join(downloads, 'miltea-saves.zip');
        for (let n = 0; n < 100 && !fs.existsSync(zipPath); n++) await sleep(100);
        const entries = storedZipEntries(fs.readFileSync(zipPath));
        const stored = await storedFiles(player);
        expect(JSON.stringify(Object.keys(entries)) === '["wbn0.usr"]', `the zip holds ${Object.keys(entries)}`);
        expect(entries['wbn0.usr'].length === 239 &&
               entries['wbn0.usr'].toString('hex') === stored['/player/saves/wbn0.usr'], 'the zip\'s save is not the page\'s');

        // The native game loads it from its save folder and plays on.
        const saves = path.join(downloads, 'saves');
        fs.mkdirSync(saves);
        fs.writeFileSync(path.join(saves, 'wbn0.usr'), entries['wbn0.usr']);
        fs.writeFileSync(path.join(downloads, 'continue.keys'), kContinueKeys);
        const sim = process.env.MILTEA_NATIVE_SIM || 'build/miltea-sim';
        const trace = require('child_process').execFileSync(sim, ['--ticks', '80', '--keys', path.join(downloads, 'continue.keys'),
          '--data', path.join(path.dirname(sim), 'data'), '--saves', saves, '--trace', '-']).toString().trim().split('\n')
          .map((line) => JSON.parse(line));
        const saved = entries['wbn0.usr'];
        const loaded = trace[9], last = trace[trace.length - 1];
        expect(loaded.GameMode === kPlay && loaded.RoomX === saved.readInt32LE(0) && loaded.RoomY === saved.readInt32LE(4) &&
               loaded.StoryStage === saved.readInt32LE(16), `natively, tick 10: ${JSON.stringify(loaded).slice(0, 200)}`);
        expect(last.GameMode === kPlay && last.HeroX > loaded.HeroX, `natively the hero did not walk on: ${last.HeroX}`);

        // Imports: what the game refuses takes no file; a sound save does.
        const bring = (bytes, slot, answered = true) => player.evaluate(async (bytes, slot, answered) => {
          const input = document.getElementById('import-file');
          document.getElementById('import-slot').value = String(slot);
          const file = new File([new Uint8Array(bytes)], 'wbn.usr');
          const list = new DataTransfer();
          list.items.add(file);
          input.files = list.files;
          input.dispatchEvent(new Event('change'));
          if (!answered) return '';  // the page starts again
          await new Promise((r) => setTimeout(r, 300));
          return document.getElementById('saves-note').textContent;
        }, Array.from(bytes), slot, answered);
        const outOfRange = Buffer.from(saved);
        outOfRange.writeInt32LE(99, 0);  // RoomX beyond the world
        for (const [what, bytes, says] of [
          ['a short file', saved.subarray(0, 100), /shorter than a save/],
          ['a room beyond the world', outOfRange, /not a save the game can load/],
          ['an empty file', Buffer.alloc(0), /shorter than a save/],
        ]) {
          const said = await bring(bytes, 2);
          expect(says.test(said), `${what}: the page says "${said}"`);
        }
        let dialogs = 0;
        player.on('dialog', (d) => { dialogs++; d.dismiss(); });
        const kept = await bring(outOfRange.fill(0x41), 0);  // over file 1, and refused before any question
        expect(dialogs === 0 && /not a save/.test(kept), `over a save: "${kept}", ${dialogs} questions`);
        const declined = await bring(saved, 0);  // a sound save over file 1: asked, and declined
        expect(dialogs === 1 && /Nothing was imported/.test(declined), `declined: "${declined}"`);
        await Promise.all([player.waitForNavigation(), bring(saved, 2, false)]);
        await gameStarted(player, 'the game starting again after the import');
        const after = await state(player);
        const storedAfter = await storedFiles(player);
        expect(JSON.stringify(after.SaveExists) === '[1,0,1]', `SaveExists after the import: ${after.SaveExists}`);
        expect(storedAfter['/player/saves/wbn2.usr'] === saved.toString('hex') &&
               storedAfter['/player/saves/wbn0.usr'] === saved.toString('hex'), 'the imported save is not as brought');
      } finally {
        await Promise.race([context.close(), sleep(5000)]);
        fs.rmSync(downloads, {recursive: true, force: true});
      }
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
