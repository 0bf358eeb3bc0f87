// The page's figures for doc/BENCHMARKS.md, in headless Chromium on this
// machine: the time to its first frame over a link throttled to 10 Mbit/s,
// what the idle title costs the machine beside a blank page, what a tick and
// its frame cost while the hero walks, and how fast full.keys replays inside
// the page.
//
//   node measure_page.js URL KEYS_FILE      (tools/web/measure_page.sh runs it)
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const puppeteer = require('puppeteer-core');

const [url, keysFile] = process.argv.slice(2);
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const kLinkBitsPerSecond = 10e6;
const kLinkLatencyMs = 20;
const kIdleFromMs = 20000, kIdleForMs = 30000;

function quantile(sorted, q) { return sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))]; }

// CPU time (user + system, in seconds) of a process and all its children.
function treeCpuSeconds(rootPid) {
  const ticks = Number(require('child_process').execSync('getconf CLK_TCK').toString()) || 100;
  const parent = {}, cpu = {};
  for (const entry of fs.readdirSync('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      const stat = fs.readFileSync(`/proc/${entry}/stat`, 'utf8');
      const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      parent[entry] = fields[1];
      cpu[entry] = (Number(fields[11]) + Number(fields[12])) / ticks;
    } catch (e) { /* gone meanwhile */ }
  }
  let total = 0;
  const inTree = (pid) => { for (let p = pid; p; p = parent[p]) if (p === String(rootPid)) return true; return false; };
  for (const pid of Object.keys(cpu)) if (inTree(pid)) total += cpu[pid];
  return total;
}

async function launch() {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'miltea-chromium-'));
  const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium', headless: true, userDataDir: profile,
    args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
           '--disable-component-update', '--disable-sync'],
  });
  return {browser, done: async () => { await browser.close(); fs.rmSync(profile, {recursive: true, force: true}); }};
}

async function firstFrames(browser) {
  for (let run = 1; run <= 3; run++) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.bringToFront();
    const cdp = await page.createCDPSession();
    await cdp.send('Network.enable');
    await cdp.send('Network.emulateNetworkConditions', {
      offline: false, latency: kLinkLatencyMs,
      downloadThroughput: kLinkBitsPerSecond / 8, uploadThroughput: kLinkBitsPerSecond / 8});
    await page.goto(url);
    await page.waitForFunction(() => window.MilteaPage && MilteaPage.firstFrameMs, {timeout: 120000, polling: 50});
    const first = await page.evaluate(() => MilteaPage.firstFrameMs);
    const arrived = await page.evaluate(() => performance.getEntriesByType('resource')
      .map((e) => [e.name.replace(/.*\//, '').replace(/\?.*/, ''), e.responseEnd, e.encodedBodySize]));
    const at = (pattern) => {
      const e = arrived.find(([name]) => pattern.test(name));
      return e ? `${e[1].toFixed(0)} ms` : 'not fetched by then';
    };
    console.log(`run ${run} at 10 Mbit/s: first frame ${first.toFixed(0)} ms after the page was asked for ` +
                `(miltea.wasm there at ${at(/^miltea\b.*\.wasm$/)}, miltea.data at ${at(/^miltea\b.*\.data$/)})`);
    await context.close();
  }
}

// The browser's CPU while the title stands still (from 20 s after the start,
// for 30 s), beside the same time on a blank page; the ticks that ran
// meanwhile and the gaps between them.
async function idleTitle(browser, blank) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.bringToFront();
  if (!blank) {
    await page.evaluateOnNewDocument(() => {
      window.milteaTickAt = [];
      const watch = setInterval(() => {
        if (!window.MilteaPage) return;
        clearInterval(watch);
        const tickTime = MilteaPage.tickTime;
        MilteaPage.tickTime = function (ms) { window.milteaTickAt.push(performance.now()); tickTime(ms); };
      }, 1);
    });
  }
  const started = Date.now();
  await page.goto(blank ? 'about:blank' : url);
  await sleep(kIdleFromMs - (Date.now() - started));
  const from = await page.evaluate(() => window.milteaTickAt ? window.milteaTickAt.length : 0);
  const cpuBefore = treeCpuSeconds(browser.process().pid);
  await sleep(kIdleForMs);
  const cpu = treeCpuSeconds(browser.process().pid) - cpuBefore;
  const at = await page.evaluate(() => window.milteaTickAt || []);
  await context.close();
  const ticks = at.slice(from);
  let line = `${blank ? 'blank page' : 'idle title'}: ${(cpu * 100 * 1000 / kIdleForMs).toFixed(2)} % of a core`;
  if (!blank) {
    const gaps = ticks.slice(1).map((t, i) => t - ticks[i]).sort((a, b) => a - b);
    line += `, ${ticks.length} ticks in ${kIdleForMs / 1000} s, gaps between ticks median ` +
            `${quantile(gaps, 0.5).toFixed(1)} ms, longest ${gaps[gaps.length - 1].toFixed(1)} ms, ` +
            `${gaps.filter((g) => g > 150).length} over 150 ms`;
  }
  console.log(line);
}

async function walking(browser) {
  for (let run = 1; run <= 2; run++) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.bringToFront();
    await page.goto(url);
    await page.waitForFunction(() => window.Module && Module.milteaState && Module.milteaState() &&
                                     Module.milteaState().tick > 3, {timeout: 60000, polling: 50});
    // A new game, then the hero walks right for ten seconds.
    for (let n = 0; n < 3 && (await page.evaluate(() => Module.milteaState().GameMode)) !== 2; n++) {
      await page.keyboard.down('KeyZ'); await sleep(250); await page.keyboard.up('KeyZ'); await sleep(1000);
    }
    await page.evaluate(() => { MilteaPage.tickTimes = []; });
    await page.keyboard.down('ArrowRight'); await sleep(10000); await page.keyboard.up('ArrowRight');
    const times = (await page.evaluate(() => MilteaPage.tickTimes)).sort((a, b) => a - b);
    console.log(`walking ${run}: tick+frame over ${times.length} ticks: median ${quantile(times, 0.5).toFixed(2)} ms, ` +
                `95% ${quantile(times, 0.95).toFixed(2)} ms, most ${times[times.length - 1].toFixed(2)} ms`);
    await context.close();
  }
}

async function replays(browser) {
  const keys = fs.readFileSync(keysFile, 'utf8');
  for (let run = 1; run <= 2; run++) {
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
}

async function main() {
  const {browser, done} = await launch();
  try {
    const only = process.env.MILTEA_MEASURE || 'first,idle,walk,replay';
    if (only.includes('first')) await firstFrames(browser);
    if (only.includes('idle')) {
      for (let run = 1; run <= 2; run++) {
        await idleTitle(browser, true);
        await idleTitle(browser, false);
      }
    }
    if (only.includes('walk')) await walking(browser);
    if (only.includes('replay')) await replays(browser);
  } finally {
    await done();
  }
}

main().catch((e) => { console.error(e); process.exit(1); });
