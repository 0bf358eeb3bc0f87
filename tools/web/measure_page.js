// The page's figures for doc/BENCHMARKS.md, in headless Chromium on this
// machine: the time to its first frame, what a tick and its frame cost
// while the hero walks, and how fast full.keys replays inside the page.
//
//   node measure_page.js URL KEYS_FILE      (tools/web/measure_page.sh runs it)
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const puppeteer = require('puppeteer-core');

const [url, keysFile] = process.argv.slice(2);
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

function quantile(sorted, q) { return sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))]; }

async function main() {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'miltea-chromium-'));
  const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium', headless: true, userDataDir: profile,
    args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
           '--disable-component-update', '--disable-sync'],
  });
  try {
    for (let run = 1; run <= 3; run++) {
      const context = await browser.createBrowserContext();
      const page = await context.newPage();
      await page.bringToFront();
      await page.goto(url);
      await page.waitForFunction(() => window.Module && Module.milteaState && Module.milteaState() &&
                                       Module.milteaState().tick > 3, {timeout: 60000, polling: 50});
      const first = await page.evaluate(() => MilteaPage.firstFrameMs);
      // Where the wait went: the files' arrival, then starting the game.
      const arrived = await page.evaluate(() => Object.fromEntries(performance.getEntriesByType('resource')
        .map((e) => [e.name.replace(/.*\//, ''), e.responseEnd])));
      // A new game, then the hero walks right for ten seconds.
      for (let n = 0; n < 3 && (await page.evaluate(() => Module.milteaState().GameMode)) !== 2; n++) {
        await page.keyboard.down('KeyZ'); await sleep(250); await page.keyboard.up('KeyZ'); await sleep(1000);
      }
      await page.evaluate(() => { MilteaPage.tickTimes = []; });
      await page.keyboard.down('ArrowRight'); await sleep(10000); await page.keyboard.up('ArrowRight');
      const times = (await page.evaluate(() => MilteaPage.tickTimes)).sort((a, b) => a - b);
      console.log(`run ${run}: first frame ${first.toFixed(0)} ms after the page was asked for ` +
                  `(miltea.wasm there at ${arrived['miltea.wasm'].toFixed(0)} ms, ` +
                  `miltea.data at ${arrived['miltea.data'].toFixed(0)} ms); ` +
                  `tick+frame over ${times.length} ticks: median ${quantile(times, 0.5).toFixed(2)} ms, ` +
                  `95% ${quantile(times, 0.95).toFixed(2)} ms, most ${times[times.length - 1].toFixed(2)} ms`);
      await context.close();
    }
    const keys = fs.readFileSync(keysFile, 'utf8');
    for (let run = 1; run <= 3; run++) {
      const context = await browser.createBrowserContext();
      const page = await context.newPage();
      await page.evaluateOnNewDocument((keys) => { window.milteaReplay = {keys, ticks: 0, trace: false}; }, keys);
      await page.goto(url);
      await page.waitForFunction(() => window.MilteaPage && MilteaPage.replay, {timeout: 300000, polling: 100});
      const done = await page.evaluate(() => MilteaPage.replay);
      console.log(`replay ${run}: ${done.ticks} ticks of ${path.basename(keysFile)} in ${(done.ms / 1000).toFixed(2)} s, ` +
                  `${(done.ticks * 100 / done.ms).toFixed(0)}x real time`);
      await context.close();
    }
  } finally {
    await browser.close();
    fs.rmSync(profile, {recursive: true, force: true});
  }
}

main().catch((e) => { console.error(e); process.exit(1); });
