// The browser version played in headless Chromium, as a player would: served from build-web/ on
// 127.0.0.1, touched where the buttons are drawn, read through the game's own state dump.
//
//   node --test tests/web/        (make test-web builds the site and the native game first)
//
// SWAPLINE_WEB_DIR names the site (default build-web/), SWAPLINE_NATIVE the native game for the
// QA comparison (default build/swapline), CHROMIUM the browser (default: chromium on PATH).
// Screenshots of the menu and the run go to SWAPLINE_WEB_ARTEFACTS (default build-web/test-artefacts).
// Without a browser every test fails: a browser test that cannot run has not passed.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { spawn, spawnSync } from 'node:child_process';
import { accessSync, constants, mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { delimiter, dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';
import { colourCount, decodePng } from './png.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const root = resolve(here, '../..');
const site = resolve(process.env.SWAPLINE_WEB_DIR || join(root, 'build-web'));
const nativeGame = resolve(process.env.SWAPLINE_NATIVE || join(root, 'build/swapline'));
const artefacts = resolve(process.env.SWAPLINE_WEB_ARTEFACTS || join(site, 'test-artefacts'));
// A phone's screen in CSS pixels (9:16), with touch.
const phone = { viewport: { width: 405, height: 720 }, hasTouch: true, isMobile: true, deviceScaleFactor: 1 };

function findChromium() {
    if (process.env.CHROMIUM) return process.env.CHROMIUM;
    for (const dir of (process.env.PATH || '').split(delimiter))
        for (const name of ['chromium', 'chromium-browser']) {
            try {
                accessSync(join(dir, name), constants.X_OK);
                return join(dir, name);
            } catch {}
        }
    throw new Error('no chromium on PATH (tools/ensure-deps.sh --web installs it; CHROMIUM names another)');
}

function serve() {
    return new Promise((resolvePromise, reject) => {
        const server = spawn(process.execPath, [join(root, 'web/serve.mjs'), '--dir', site, '--port', '0'],
            { stdio: ['ignore', 'pipe', 'inherit'] });
        server.once('error', reject);
        server.once('exit', (code) => reject(new Error(`the server stopped (${code})`)));
        server.stdout.setEncoding('utf8');
        server.stdout.on('data', (text) => {
            const found = /at (http:\/\/127\.0\.0\.1:\d+\/)/.exec(text);
            if (found) resolvePromise({ server, url: found[1] });
        });
    });
}

let browser, server, url;

before(async () => {
    accessSync(join(site, 'index.html'));
    ({ server, url } = await serve());
    // Said on its own line too: the runner shows a failed hook only as cancelled tests.
    const failLoudly = (error) => {
        console.error(`browser test: FAILED, no browser to play in: ${error.message}`);
        throw error;
    };
    browser = await chromium.launch({
        executablePath: (() => { try { return findChromium(); } catch (e) { return failLoudly(e); } })(),
        headless: true,
        // WebGL 2 through the software rasteriser; no calls home from a machine without a network.
        args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--disable-background-networking',
               '--disable-component-update', '--no-first-run', '--disable-sync'],
    }).catch(failLoudly);
    mkdirSync(artefacts, { recursive: true });
});

after(async () => {
    if (browser) await browser.close();
    if (server) {
        server.removeAllListeners('exit');
        server.kill();
    }
});

// A page of the game with its console watched; resolves once the first frame is drawn.
async function openGame(context, query = '') {
    const page = await context.newPage();
    page.problems = [];
    page.on('console', (message) => { if (message.type() === 'error') page.problems.push(message.text()); });
    page.on('pageerror', (error) => page.problems.push(String(error)));
    await page.goto(url + query);
    await waitForFirstFrame(page);
    return page;
}

async function waitForFirstFrame(page) {
    // A QA page draws nothing: it is ready once the game's code runs.
    await page.waitForFunction(() => window.swaplinePage &&
        ((swaplinePage.ready && (swaplinePage.qa || swaplinePage.firstFrameAt > 0)) || swaplinePage.error),
    null, { timeout: 30000 });
    assert.equal(await page.evaluate(() => swaplinePage.error), '');
}

const state = (page) => page.evaluate(() => swaplinePage.state());

async function waitForState(page, what, check, timeout = 15000) {
    const end = Date.now() + timeout;
    let last;
    while (Date.now() < end) {
        last = await state(page);
        if (check(last)) return last;
        await page.waitForTimeout(50);
    }
    assert.fail(`timed out waiting for ${what}; last state: ${JSON.stringify(last).slice(0, 2000)}`);
}

// A touch on the middle of the drawn, interactable button of that name.
async function tapButton(page, name) {
    await waitForState(page, `the button ${name}`,
        (s) => s.buttons.some((b) => b.name === name && b.interactable));
    const rect = await page.evaluate((n) => swaplinePage.buttonRect(n), name);
    assert.ok(rect, `${name} has no rectangle on the screen`);
    await page.touchscreen.tap(rect.x + rect.width / 2, rect.y + rect.height / 2);
}

async function screenshot(page, name) {
    const png = await page.screenshot();
    writeFileSync(join(artefacts, name), png);
    return decodePng(png);
}

// From the menu into a running single run, past the help pages and the countdown.
async function startRun(page) {
    await tapButton(page, 'PlayBtn');
    await tapButton(page, 'SingleGameBtn');
    await waitForState(page, 'the run', (s) => s.scene === 'Level 1');
    for (let i = 1; ; ++i) {
        const s = await state(page);
        if (!s.buttons.some((b) => b.name === `HelpPanel ${i} Next`)) break;
        await tapButton(page, `HelpPanel ${i} Next`);
        await waitForState(page, `help page ${i} to go`, (t) => !t.buttons.some((b) => b.name === `HelpPanel ${i} Next`));
    }
    // The countdown is over at "GO" (the spawner's start time ends); the pair swaps on the first
    // finger once nothing waits for an answer.
    return waitForState(page, 'the countdown to end', (s) => s.timeScale === 1 && s.state.Spawner &&
        s.state.Spawner.IsStartTime === false && s.state.PlayerMovement.TouchIndex === 0 &&
        s.state.PlayerMovement.CanMove);
}

// Where a tap swaps the runners: the middle of the track, no button there.
async function tapTrack(page) {
    const [width, height] = [phone.viewport.width, phone.viewport.height];
    await page.touchscreen.tap(width / 2, height * 0.6);
}

describe('the browser version', () => {
    test('loads with no console error and draws the menu', async () => {
        const context = await browser.newContext(phone);
        const page = await openGame(context);
        const menu = await waitForState(page, 'the menu buttons', (s) => s.buttons.some((b) => b.name === 'PlayBtn'));
        assert.equal(menu.scene, 'Menu');
        assert.equal(menu.texts.CoinText, '200');
        // A drawn menu is many colours (texts, shading, buttons); a blank or failed canvas is one or two.
        const picture = await screenshot(page, 'menu.png');
        assert.equal(picture.width, phone.viewport.width);
        assert.ok(colourCount(picture) > 200, `the menu shows only ${colourCount(picture)} colours`);
        assert.deepEqual(page.problems, []);
        await context.close();
    });

    test('Play and Single Run start the run with sound, and after the countdown taps swap the runners', async () => {
        const context = await browser.newContext(phone);
        const page = await openGame(context);
        const sound = () => page.evaluate(() => ({
            state: Module.swaplineAudio.context ? Module.swaplineAudio.context.state : 'none',
            clips: Module.swaplineAudio.buffers.size,
        }));
        // The browser allows sound only from a touch on: before the first one there is no context.
        assert.equal((await sound()).state, 'none');
        await startRun(page);
        const left = (await page.evaluate(() => swaplinePage.objectPosition('LeftPlayer')))[0];
        const right = (await page.evaluate(() => swaplinePage.objectPosition('RightPlayer')))[0];
        assert.ok(left < right, `the left runner starts on the left (${left} vs ${right})`);
        const positions = [];
        for (let tap = 0; tap < 2; ++tap) {
            await tapTrack(page);
            await page.waitForTimeout(250);
            positions.push((await page.evaluate(() => swaplinePage.objectPosition('LeftPlayer')))[0]);
        }
        assert.ok(Math.abs(positions[0] - right) < 0.01, `one tap puts the left runner on the right (${positions})`);
        assert.ok(Math.abs(positions[1] - left) < 0.01, `a second tap brings it back (${positions})`);
        // The touches started the sound, and what was heard (the clicks, the swaps) went to Web Audio.
        const heard = await sound();
        assert.equal(heard.state, 'running');
        assert.ok(heard.clips > 0, 'clips were handed to Web Audio');
        const running = await state(page);
        assert.equal(running.scene, 'Level 1');
        assert.ok(running.shown.includes('LeftPlayer') && running.shown.includes('RightPlayer'));
        const picture = await screenshot(page, 'run.png');
        assert.ok(colourCount(picture) > 200, `the run shows only ${colourCount(picture)} colours`);
        assert.deepEqual(page.problems, []);
        await context.close();
    });

    test('touches, the mouse and the keys are fingers, several at once', async () => {
        const context = await browser.newContext(phone);
        const page = await openGame(context);
        await startRun(page);
        const cdp = await context.newCDPSession(page);
        const track = { x: phone.viewport.width / 2, y: phone.viewport.height * 0.6 };
        const speed = await page.evaluate(() => swaplinePage.buttonRect('SpeedButton'));
        const onSpeed = { x: speed.x + speed.width / 2, y: speed.y + speed.height / 2 };
        const touch = (type, points) => cdp.send('Input.dispatchTouchEvent', {
            type, touchPoints: points.map(([point, id]) => ({ x: point.x, y: point.y, id })) });
        const leftX = async () => (await page.evaluate(() => swaplinePage.objectPosition('LeftPlayer')))[0];
        const ways = [
            ['a tap', () => page.touchscreen.tap(track.x, track.y)],
            ['a mouse click', () => page.mouse.click(track.x, track.y)],
            ['the swap key', () => page.keyboard.press('ArrowLeft')],
            // While one finger holds the speed button, the second finger is the one that swaps.
            ['a second finger beside one on the speed button', async () => {
                await touch('touchStart', [[onSpeed, 1]]);
                await waitForState(page, 'the speed button held', (s) => s.state.Activations.IsSpeedingUp === true);
                await touch('touchStart', [[onSpeed, 1], [track, 2]]);
                await page.waitForTimeout(100);
                await touch('touchEnd', [[onSpeed, 1]]);
                await touch('touchEnd', []);
            }],
        ];
        for (const [way, act] of ways) {
            const before = await leftX();
            await act();
            await page.waitForTimeout(250);
            assert.ok(Math.abs((await leftX()) + before) < 0.01, `${way} swaps the runners`);
        }
        // A single finger on the speed button alone swaps nothing.
        const before = await leftX();
        await touch('touchStart', [[onSpeed, 3]]);
        await page.waitForTimeout(250);
        await touch('touchEnd', []);
        await page.waitForTimeout(100);
        assert.equal(await leftX(), before);
        // Space held is a finger resting on the speed button, as on the desktop.
        await page.keyboard.down('Space');
        await waitForState(page, 'Space holding the speed button', (s) => s.state.Activations.IsSpeedingUp === true);
        await page.keyboard.up('Space');
        await waitForState(page, 'the speed button let go', (s) => s.state.Activations.IsSpeedingUp === false);
        assert.deepEqual(page.problems, []);
        await context.close();
    });

    test('a purchase in the shop survives a reload', async () => {
        const context = await browser.newContext(phone);
        const page = await openGame(context);
        const before = await waitForState(page, 'the menu', (s) => s.buttons.some((b) => b.name === 'ShopBtn'));
        await tapButton(page, 'ShopBtn');
        await tapButton(page, 'SpeedUpItem AddBtn');
        const bought = await waitForState(page, 'the purchase',
            (s) => s.prefs.SpeedUpMaxNum === before.prefs.SpeedUpMaxNum + 1);
        assert.ok(bought.prefs.TotalCoins < before.prefs.TotalCoins, 'the upgrade was paid for');
        // The frame that saved it has handed it to IndexedDB: a reload at once must find it.
        assert.ok(await page.evaluate(() => swaplinePage.store.syncing || swaplinePage.store.syncs > 0),
            'the purchase went to IndexedDB in its frame');
        await page.reload();
        await waitForFirstFrame(page);
        const reloaded = await state(page);
        assert.equal(reloaded.prefs.SpeedUpMaxNum, bought.prefs.SpeedUpMaxNum);
        assert.equal(reloaded.prefs.TotalCoins, bought.prefs.TotalCoins);
        assert.deepEqual(page.problems, []);
        await context.close();
    });

    test('hiding the page pauses the run', async () => {
        const context = await browser.newContext(phone);
        const page = await openGame(context);
        await startRun(page);
        // Headless Chromium never hides a page by itself: the page's own event, as a browser sends it.
        await page.evaluate(() => {
            Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => 'hidden' });
            Object.defineProperty(document, 'hidden', { configurable: true, get: () => true });
            document.dispatchEvent(new Event('visibilitychange'));
        });
        const paused = await waitForState(page, 'the pause', (s) => s.timeScale === 0);
        assert.ok(paused.buttons.some((b) => b.binding === 'SceneManager.Resume'), 'the pause panel offers to resume');
        await context.close();
    });

    test('a store that cannot be opened plays on with fresh progress and says so', async () => {
        const context = await browser.newContext(phone);
        await context.addInitScript(() => Object.defineProperty(window, 'indexedDB', { value: undefined }));
        const page = await openGame(context);
        const menu = await waitForState(page, 'the menu', (s) => s.buttons.some((b) => b.name === 'PlayBtn'));
        assert.equal(menu.prefs.TotalCoins, 200);
        assert.ok(Object.values(menu.texts).some((t) => t.startsWith('Progress will not be saved')),
            'the game shows that progress is not kept');
        assert.match(await page.textContent('#notice'), /will not keep your progress/);
        await context.close();
    });

    test('installs to the home screen and, after its first load, starts offline', async () => {
        const context = await browser.newContext(phone);
        const page = await openGame(context);
        await page.evaluate(() => navigator.serviceWorker.ready);
        // What the browser itself holds against installing the page (manifest, icons, worker).
        const cdp = await context.newCDPSession(page);
        const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
        // The test's browser contexts are private windows, which install nothing whatever the page.
        assert.deepEqual(installabilityErrors.filter((e) => e.errorId !== 'in-incognito'), []);
        const manifest = JSON.parse(readFileSync(join(site, 'manifest.webmanifest'), 'utf8'));
        assert.equal(manifest.display, 'fullscreen');
        assert.equal(manifest.orientation, 'portrait');
        // The worker takes over the open page once it has kept the files.
        await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
        await context.setOffline(true);
        await page.reload();
        await waitForFirstFrame(page);
        const menu = await waitForState(page, 'the menu offline', (s) => s.buttons.some((b) => b.name === 'PlayBtn'));
        assert.equal(menu.scene, 'Menu');
        assert.deepEqual(page.problems, []);
        await context.close();
    });

    test('the store link and the invite open as links', async () => {
        // A site with a settings file naming the store's web page (the desktop's format).
        const storePage = 'https://store.example/swapline';
        const context = await browser.newContext({ ...phone, serviceWorkers: 'block' });
        await context.route('**/settings.toml', (route) => route.fulfill({
            contentType: 'text/plain', body: `[store]\nweb_page = "${storePage}"\n` }));
        await context.route('https://store.example/**', (route) => route.fulfill({ contentType: 'text/html', body: 'store' }));
        const page = await openGame(context);
        // A new tab with the link's address (or, where the browser blocked the tab, the page's notice).
        const opened = () => context.waitForEvent('page', { timeout: 10000 }).then(async (tab) => {
            await tab.waitForURL(/^(?!about:blank$)./, { waitUntil: 'commit', timeout: 5000 }).catch(() => {});
            const address = tab.url();
            await tab.close();
            return address;
        });
        await tapButton(page, 'ChatBtn');
        const store = opened();
        await tapButton(page, 'RateBtn');
        assert.equal(await store, storePage);
        await tapButton(page, 'ContactCloseBtn');
        // The invite is a mail: the browser hands it to the mail app, which headless Chromium has
        // none of, so the link the page follows is what there is to see.
        await page.evaluate(() => {
            window.followedLinks = [];
            const follow = HTMLAnchorElement.prototype.click;
            HTMLAnchorElement.prototype.click = function () {
                window.followedLinks.push(this.href);
                if (!this.href.startsWith('mailto:')) follow.call(this);
            };
        });
        await tapButton(page, 'FriendBtn');
        await page.waitForFunction(() => window.followedLinks.length > 0, null, { timeout: 5000 });
        const inviteAddress = await page.evaluate(() => window.followedLinks[0]);
        assert.match(inviteAddress, /^mailto:\?subject=/);
        assert.ok(decodeURIComponent(inviteAddress).includes(storePage), inviteAddress);
        assert.deepEqual(page.problems, []);
        await context.close();
    });

    test('the settings panel links to the licences and notices, a page of their own', async () => {
        const context = await browser.newContext({ ...phone, serviceWorkers: 'block' });
        const page = await openGame(context);
        await tapButton(page, 'SettingBtn');
        const tab = context.waitForEvent('page', { timeout: 10000 });
        await tapButton(page, 'SettingNoticesBtn');
        const notices = await tab;
        await notices.waitForLoadState('load');
        assert.equal(new URL(notices.url()).pathname.split('/').pop(), 'copyright.html');
        // The page is the copyright file itself, every notice in it.
        const shown = await notices.locator('#copyright').textContent();
        assert.equal(shown, readFileSync(join(root, 'copyright'), 'utf8'));
        for (const part of ['Bitstream Vera', 'CLI11', 'nlohmann-json', 'toml++', 'SQLite', 'libsodium', 'stb_truetype'])
            assert.ok(shown.includes(part), `the notices do not name ${part}`);
        await notices.close();
        // The game stays where it was: on the settings panel.
        const after = await state(page);
        assert.ok(after.shown.includes('SettingPanel'), JSON.stringify(after.shown));
        assert.deepEqual(page.problems, []);
        await context.close();
    });

    test('a QA script gives the same prefs and texts in the browser as in the native runner', async () => {
        const script = join(here, 'tour.qa');
        const now = '06/01/2026 12:00:00';
        const seed = 3;
        const native = spawnSync(nativeGame, ['--headless', '--script', script, '--seed', String(seed), '--now', now],
            { encoding: 'utf8' });
        assert.equal(native.status, 0, native.stderr);
        const context = await browser.newContext(phone);
        const page = await openGame(context, '?qa');
        const web = await page.evaluate(([text, options]) => swaplinePage.runScript(text, options),
            [readFileSync(script, 'utf8'), { seed, now }]);
        assert.equal(web.status, 0, web.err);
        const nativeDumps = native.stdout.trim().split('\n').map((line) => JSON.parse(line));
        const webDumps = web.out.trim().split('\n').map((line) => JSON.parse(line));
        assert.equal(webDumps.length, nativeDumps.length);
        assert.ok(nativeDumps.length >= 4);
        nativeDumps.forEach((expected, i) => {
            assert.deepEqual(webDumps[i].prefs, expected.prefs, `prefs of dump ${i + 1}`);
            assert.deepEqual(webDumps[i].texts, expected.texts, `texts of dump ${i + 1}`);
            assert.equal(webDumps[i].scene, expected.scene, `scene of dump ${i + 1}`);
        });
        // The script did reach the run and play it.
        assert.equal(webDumps.at(-1).scene, 'Level 1');
        await context.close();
    });
});
