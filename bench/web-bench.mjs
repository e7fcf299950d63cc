// The browser version's figures, in headless Chromium on this machine (WebGL 2 through its software
// rasteriser, so drawing costs far more here than on a phone's GPU):
// - download: what a player's first visit fetches, as the wire carries it (gzip) and unpacked;
// - first frame: from the start of navigation to the first drawn frame of the menu, over fresh
//   visits (no HTTP cache, no offline copy);
// - frame time: the game's own time per frame, logic (input and the engine's frame, the computer
//   player's thinking included) and drawing (building and submitting the draw lists), over
//   --seconds of the single run played by the computer player (?bot);
// - memory: the wasm memory's size and the allocator's use at the start and end of --soak seconds of
//   play, runs one after another, the computer player playing 4 frames for each one drawn so that
//   the soak covers many runs; the memory must not grow.
//
//   node bench/web-bench.mjs [--visits 5] [--seconds 30] [--soak 600]       (make bench-web)
//
// Aims: first frame under 1.5 s, logic under 1 ms a frame, download under 2 MB, no memory growth.
// It prints one line per figure and exits 1 when the memory grew or the page failed.
import { spawn } from 'node:child_process';
import { createRequire } from 'node:module';
import { readdirSync, readFileSync, statSync } from 'node:fs';
import { delimiter, dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { gzipSync } from 'node:zlib';

const root = resolve(dirname(fileURLToPath(import.meta.url)), '..');
const require = createRequire(join(root, 'tests/web/package.json'));
const { chromium } = require('playwright-core');
const site = resolve(process.env.SWAPLINE_WEB_DIR || join(root, 'build-web/site'));

function option(name, fallback) {
    const i = process.argv.indexOf(name);
    return i >= 0 && i + 1 < process.argv.length ? Number(process.argv[i + 1]) : fallback;
}
const visits = option('--visits', 5);
const runSeconds = option('--seconds', 30);
const soakSeconds = option('--soak', 600);

function findChromium() {
    if (process.env.CHROMIUM) return process.env.CHROMIUM;
    for (const dir of (process.env.PATH || '').split(delimiter))
        for (const name of ['chromium', 'chromium-browser'])
            try {
                if (statSync(join(dir, name)).isFile()) return join(dir, name);
            } catch {}
    throw new Error('no chromium on PATH (tools/ensure-deps.sh --web installs it)');
}

function serve() {
    return new Promise((done, fail) => {
        const server = spawn(process.execPath, [join(root, 'web/serve.mjs'), '--dir', site, '--port', '0'],
            { stdio: ['ignore', 'pipe', 'inherit'] });
        server.once('exit', (code) => fail(new Error(`the server stopped (${code})`)));
        server.stdout.setEncoding('utf8');
        server.stdout.on('data', (text) => {
            const found = /at (http:\/\/127\.0\.0\.1:\d+\/)/.exec(text);
            if (found) done({ server, url: found[1] });
        });
    });
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const kib = (bytes) => `${(bytes / 1024).toFixed(0)} KiB`;

async function main() {
    const { server, url } = await serve();
    const browser = await chromium.launch({
        executablePath: findChromium(),
        headless: true,
        args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--disable-background-networking',
               '--disable-component-update', '--no-first-run', '--disable-sync'],
    });
    const phone = { viewport: { width: 405, height: 720 }, hasTouch: true, isMobile: true, deviceScaleFactor: 1 };
    let failed = false;
    try {
        // Download: every file the first visit fetched, with its size on the wire.
        const fetched = new Map();
        const firstFrames = [];
        for (let visit = 0; visit < visits; ++visit) {
            const context = await browser.newContext(phone);
            const page = await context.newPage();
            if (visit === 0) {
                page.on('requestfinished', async (request) => {
                    const sizes = await request.sizes().catch(() => null);
                    const path = new URL(request.url()).pathname;
                    if (sizes && !fetched.has(path)) fetched.set(path, sizes.responseBodySize);
                });
            }
            await page.goto(url);
            await page.waitForFunction(() => window.swaplinePage && swaplinePage.firstFrameAt > 0, null, { timeout: 60000 });
            firstFrames.push(await page.evaluate(() => swaplinePage.firstFrameAt));
            if (visit === 0) await page.waitForTimeout(1500);  // the service worker's own fetches
            await context.close();
        }
        const wire = [...fetched.values()].reduce((a, b) => a + b, 0);
        const files = readdirSync(site).filter((f) => statSync(join(site, f)).isFile() && !f.startsWith('.'));
        const shipped = files.filter((f) => /\.(html|js|wasm|webmanifest|svg|png|toml)$/.test(f));
        const gzipped = shipped.reduce((sum, f) => sum + gzipSync(readFileSync(join(site, f)), { level: 9 }).length, 0);
        const unpacked = shipped.reduce((sum, f) => sum + statSync(join(site, f)).size, 0);
        console.log(`download: first visit ${kib(wire)} on the wire (${fetched.size} files); ` +
            `the whole site ${kib(gzipped)} gzipped, ${kib(unpacked)} unpacked`);
        for (const f of shipped)
            console.log(`  ${f}: ${kib(statSync(join(site, f)).size)}, gzipped ${kib(gzipSync(readFileSync(join(site, f)), { level: 9 }).length)}`);
        console.log(`first frame: median ${median(firstFrames).toFixed(0)} ms, worst ${Math.max(...firstFrames).toFixed(0)} ms ` +
            `over ${visits} fresh visits`);

        // Frame time over the run, then memory over the soak, on one page of the computer player.
        const context = await browser.newContext(phone);
        const page = await context.newPage();
        page.on('pageerror', (error) => { failed = true; console.log(`page error: ${error}`); });
        await page.goto(url + '?bot&seed=1');
        await page.waitForFunction(() => window.swaplinePage && swaplinePage.firstFrameAt > 0, null, { timeout: 60000 });
        await page.waitForTimeout(3000);  // past the countdown and the first texts
        await page.evaluate(() => swaplinePage.resetFrameStats());
        await page.waitForTimeout(runSeconds * 1000);
        const stats = await page.evaluate(() => swaplinePage.frameStats());
        console.log(`frame time over ${runSeconds} s of the run: logic mean ${stats.logicMean.toFixed(3)} ms ` +
            `(worst ${stats.logicMax.toFixed(2)} ms), drawing mean ${stats.drawMean.toFixed(3)} ms ` +
            `(worst ${stats.drawMax.toFixed(2)} ms), ${stats.frames} frames`);
        await context.close();

        if (soakSeconds > 0) {
            const soak = await browser.newContext(phone);
            const soakPage = await soak.newPage();
            soakPage.on('pageerror', (error) => { failed = true; console.log(`page error: ${error}`); });
            await soakPage.goto(url + '?bot&seed=1&steps=4');
            await soakPage.waitForFunction(() => window.swaplinePage && swaplinePage.firstFrameAt > 0, null, { timeout: 60000 });
            const start = await soakPage.evaluate(() => swaplinePage.memory());
            const end = Date.now() + soakSeconds * 1000;
            let peak = start;
            while (Date.now() < end) {
                await soakPage.waitForTimeout(Math.min(10000, end - Date.now()));
                const now = await soakPage.evaluate(() => swaplinePage.memory());
                if (now.top > peak.top) peak = now;
            }
            const last = await soakPage.evaluate(() => swaplinePage.memory());
            const grew = last.memory !== start.memory;
            console.log(`memory over ${soakSeconds} s of play (${last.botRuns} runs finished, ` +
                `${last.gameSeconds.toFixed(0)} s of game time): wasm memory ` +
                `${kib(start.memory)} -> ${kib(last.memory)}${grew ? ' (GREW)' : ' (unchanged)'}; heap end ` +
                `${kib(start.top)} -> ${kib(last.top)} (highest ${kib(peak.top)}); in use ${kib(start.inUse)} -> ${kib(last.inUse)}`);
            if (grew) failed = true;
            await soak.close();
        }
    } finally {
        await browser.close();
        server.removeAllListeners('exit');
        server.kill();
    }
    process.exit(failed ? 1 : 0);
}

main().catch((error) => {
    console.error(error);
    process.exit(1);
});
