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
import { accessSync, constants, mkdirSync, mkdtempSync, readdirSync, readFileSync, writeFileSync } from 'node:fs';
import { request as httpRequest, createServer } from 'node:http';
import { tmpdir } from 'node:os';
import { delimiter, dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';
import { colourCount, decodePng } from './png.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const root = resolve(here, '../..');
const site = resolve(process.env.SWAPLINE_WEB_DIR || join(root, 'build-web/site'));
const nativeGame = resolve(process.env.SWAPLINE_NATIVE || join(root, 'build/swapline'));
const artefacts = resolve(process.env.SWAPLINE_WEB_ARTEFACTS || join(site, '../test-artefacts'));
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

function serve(...options) {
    return new Promise((resolvePromise, reject) => {
        const server = spawn(process.execPath, [join(root, 'web/serve.mjs'), '--dir', site, '--port', '0', ...options],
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

// From the menu: the settings panel, the music switched off, kept with OK.
async function turnMusicOff(page) {
    await tapButton(page, 'SettingBtn');
    await tapButton(page, 'MusicBtn');
    await tapButton(page, 'SettingOkBtn');
    await waitForState(page, 'the music off', (s) => s.prefs.Music === 0);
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
    return passHelp(page);
}

// From the run's first help page past the countdown.
async function passHelp(page) {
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

// A server of the test's own in front of the site's: counts what goes over the wire and, told to,
// answers nothing at all (a network that hangs).
function proxy(target) {
    const state = { hang: false, bytes: 0, requests: [] };
    const server = createServer((request, response) => {
        state.requests.push(request.url);
        if (state.hang) return;  // never answered
        const forward = httpRequest(new URL(request.url, target), { method: request.method, headers: request.headers },
            (answer) => {
                response.writeHead(answer.statusCode, answer.headers);
                answer.on('data', (chunk) => { state.bytes += chunk.length; });
                answer.pipe(response);
            });
        forward.on('error', () => response.destroy());
        request.pipe(forward);
    });
    return new Promise((done) => server.listen(0, '127.0.0.1', () => {
        state.url = `http://127.0.0.1:${server.address().port}/`;
        state.close = () => { server.closeAllConnections(); server.close(); };
        done(state);
    }));
}

// One raw request, the path sent exactly as given.
function rawGet(base, path, method = 'GET', body = null) {
    return new Promise((done, fail) => {
        const { hostname, port } = new URL(base);
        const request = httpRequest({ hostname, port, path, method, headers: body ? { 'Content-Type': 'application/json' } : {} },
            (response) => {
                const chunks = [];
                response.on('data', (chunk) => chunks.push(chunk));
                response.on('end', () => done({ status: response.statusCode, headers: response.headers,
                    body: Buffer.concat(chunks).toString('utf8') }));
            });
        request.on('error', fail);
        request.end(body);
    });
}

const menuReady = (page) => waitForState(page, 'the menu', (s) => s.buttons.some((b) => b.name === 'PlayBtn' && b.interactable));

async function touchCentre(page, name) {
    const rect = await page.evaluate((n) => swaplinePage.buttonRect(n), name);
    assert.ok(rect, `${name} is not drawn`);
    await page.touchscreen.tap(rect.x + rect.width / 2, rect.y + rect.height / 2);
}

function hide(page) {
    return page.evaluate(() => {
        Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => 'hidden' });
        Object.defineProperty(document, 'hidden', { configurable: true, get: () => true });
        document.dispatchEvent(new Event('visibilitychange'));
    });
}

describe('the browser version, as the desktop has it and whatever the browser does', () => {
    test('the help pages and the run show the pictures and effects the window shows, and a lost heart vibrates', async () => {
        const script = join(mkdtempSync(join(tmpdir(), 'swapline-look-')), 'help.qa');
        writeFileSync(script, 'run 2\npress PlayBtn\nrun 1\npress SingleGameBtn\nrun 1\ndump\n');
        const native = spawnSync(nativeGame, ['--screenshot', script + '.png', '--script', script, '--seed', '3'],
            { encoding: 'utf8', env: { ...process.env, ...(process.env.DISPLAY ? {} : { SDL_VIDEODRIVER: 'offscreen' }) } });
        assert.equal(native.status, 0, native.stderr);
        const nativeHelp = JSON.parse(native.stdout.trim().split('\n').at(-1));
        const context = await browser.newContext(phone);
        await context.addInitScript(() => {
            window.vibrations = [];
            navigator.vibrate = (pattern) => { window.vibrations.push(pattern); return true; };
        });
        const page = await openGame(context);
        await tapButton(page, 'PlayBtn');
        await tapButton(page, 'SingleGameBtn');
        const help = await waitForState(page, 'the first help page', (s) => s.buttons.some((b) => b.name === 'HelpPanel 1 Next'));
        // The same screen, object for object: the help picture and the red edge flash included.
        assert.ok(nativeHelp.shown.includes('_HelpPicture 1') && nativeHelp.shown.includes('_EdgeFlash'));
        assert.deepEqual(help.shown, nativeHelp.shown);
        // The run: nobody swaps, so a cube of the other colour soon costs a heart.
        await passHelp(page);
        assert.deepEqual(await page.evaluate(() => window.vibrations), [], 'nothing lost yet');
        await page.waitForFunction(() => window.vibrations.length > 0, null, { timeout: 30000 });
        const pulse = await page.evaluate(() => window.vibrations[0]);
        assert.ok(pulse > 0 && pulse < 1000, `a short pulse (${pulse} ms)`);
        assert.deepEqual(page.problems, []);
        await context.close();
    });

    test('the menu music plays from the first touch on', async () => {
        const context = await browser.newContext(phone);
        const page = await openGame(context);
        await menuReady(page);
        const looping = () => page.evaluate(() => {
            const audio = Module.swaplineAudio;
            return audio.context ? [...audio.voices.values()].filter((voice) => voice.node.loop).length : -1;
        });
        assert.equal(await looping(), -1, 'no sound before a touch');
        // A touch on nothing (the title), as a player's first one may be.
        await page.touchscreen.tap(phone.viewport.width / 2, phone.viewport.height * 0.25);
        await page.waitForFunction(() => Module.swaplineAudio.context && Module.swaplineAudio.context.state === 'running');
        await page.waitForTimeout(300);
        assert.equal(await looping(), 1, "the menu's loop plays");
        assert.deepEqual(page.problems, []);
        await context.close();
    });

    test('the gift code field opens a numeric keyboard on a touch and closes it on leaving', async () => {
        const context = await browser.newContext(phone);
        const page = await openGame(context);
        await tapButton(page, 'ShopBtn');
        await tapButton(page, 'PlusBtn');
        await waitForState(page, 'the code panel', (s) => s.shown.includes('CodeInput'));
        await touchCentre(page, 'CodeInput');
        await page.waitForFunction(() => document.activeElement && document.activeElement.id === 'typing');
        assert.equal(await page.evaluate(() => document.activeElement.getAttribute('inputmode')), 'numeric');
        // The phone's keyboard types into the real input, which feeds the drawn field.
        await page.keyboard.type('123456789');
        await page.waitForTimeout(200);
        assert.ok((await state(page)).buttons.some((b) => b.name === 'OkBtn' && !b.interactable), 'nine digits are no code');
        await page.keyboard.type('0');
        await waitForState(page, 'OK to take ten digits', (s) => s.buttons.some((b) => b.name === 'OkBtn' && b.interactable));
        await page.keyboard.press('Backspace');
        await waitForState(page, 'OK to wait for the tenth digit', (s) => s.buttons.some((b) => b.name === 'OkBtn' && !b.interactable));
        // A touch beside the field: the field lets go, and so does the input (the keyboard closes).
        await touchCentre(page, 'CodeHint');
        await page.waitForFunction(() => document.activeElement === null || document.activeElement.id !== 'typing');
        assert.deepEqual(page.problems, []);
        await context.close();
    });

    test('two tabs: one plays, the other offers to play there, and no purchase is lost', async () => {
        const context = await browser.newContext(phone);
        const first = await openGame(context);
        const start = await waitForState(first, 'the menu', (s) => s.buttons.some((b) => b.name === 'ShopBtn'));
        const second = await context.newPage();
        second.problems = [];
        await second.goto(url);
        await second.waitForFunction(() => /open in another tab/.test(document.getElementById('notice').textContent), null, { timeout: 15000 });
        assert.equal(await second.evaluate(() => swaplinePage.firstFrameAt), 0, 'the second tab plays nothing');
        await tapButton(first, 'ShopBtn');
        await tapButton(first, 'SpeedUpItem AddBtn');
        await waitForState(first, 'the first purchase', (s) => s.prefs.SpeedUpMaxNum === start.prefs.SpeedUpMaxNum + 1);
        await second.click('#notice button');
        await waitForFirstFrame(second);
        const taken = await waitForState(second, 'the menu', (s) => s.buttons.some((b) => b.name === 'ShopBtn'));
        assert.equal(taken.prefs.SpeedUpMaxNum, start.prefs.SpeedUpMaxNum + 1, 'the second tab has the first one\'s purchase');
        await first.waitForFunction(() => /playing in another tab/.test(document.getElementById('notice').textContent));
        // The second tab's own change (the music off).
        await turnMusicOff(second);
        await second.waitForFunction(() => swaplinePage.store.settled());
        await second.close();
        // The first tab, reloaded, plays again and finds both.
        await first.reload();
        await waitForFirstFrame(first);
        const both = await state(first);
        assert.equal(both.prefs.SpeedUpMaxNum, start.prefs.SpeedUpMaxNum + 1);
        assert.equal(both.prefs.Music, 0);
        await context.close();
    });

    test('a change made while a write is on its way is written even when the page is hidden', async () => {
        const context = await browser.newContext(phone);
        const page = await openGame(context);
        const start = await waitForState(page, 'the menu', (s) => s.buttons.some((b) => b.name === 'ShopBtn'));
        await tapButton(page, 'ShopBtn');
        // A slow disk: each IndexedDB write takes four seconds.
        await page.evaluate(() => {
            const syncfs = Module.FS.syncfs;
            Module.FS.syncfs = (populate, done) => syncfs.call(Module.FS, populate, (error) => setTimeout(() => done(error), 4000));
        });
        await tapButton(page, 'ExtraChanceItem AddBtn');
        await waitForState(page, 'the purchase', (s) => s.prefs.ExtraChanceNum === start.prefs.ExtraChanceNum + 1);
        assert.ok(await page.evaluate(() => swaplinePage.store.syncing), 'its write is on its way');
        await tapButton(page, 'ShopBackBtn');
        await turnMusicOff(page);
        assert.ok(await page.evaluate(() => swaplinePage.store.syncing), 'the first write is still on its way');
        // Hidden now: a hidden page draws no frames, so no frame's flush will come.
        await page.evaluate(() => Module.pauseMainLoop());
        await hide(page);
        await page.waitForFunction(() => swaplinePage.store.settled(), null, { timeout: 15000 });
        const other = await context.newPage();
        await page.close();
        await other.goto(url);
        await waitForFirstFrame(other);
        const kept = await state(other);
        assert.equal(kept.prefs.ExtraChanceNum, start.prefs.ExtraChanceNum + 1);
        assert.equal(kept.prefs.Music, 0);
        await context.close();
    });

    test('a lost WebGL context pauses the run, and the game draws again once it is back', async () => {
        const context = await browser.newContext(phone);
        const page = await openGame(context);
        await startRun(page);
        await page.evaluate(() => {
            window.loseContext = document.getElementById('canvas').getContext('webgl2').getExtension('WEBGL_lose_context');
            window.loseContext.loseContext();
        });
        const paused = await waitForState(page, 'the pause', (s) => s.timeScale === 0);
        assert.ok(paused.buttons.some((b) => b.binding === 'SceneManager.Resume'));
        await page.evaluate(() => window.loseContext.restoreContext());
        await page.waitForFunction(() => swaplinePage.memory().contextRestores === 1);
        await page.waitForTimeout(500);
        const picture = await screenshot(page, 'restored.png');
        assert.ok(colourCount(picture) > 200, `the restored game shows only ${colourCount(picture)} colours`);
        await tapButton(page, 'ResumeButton');
        await waitForState(page, 'the run going on', (s) => s.timeScale === 1);
        assert.deepEqual(page.problems.filter((p) => !/CONTEXT_LOST|context lost/i.test(p)), []);
        await context.close();
    });

    test('a download that fails and a frame that throws say so, with a reload button', async () => {
        const context = await browser.newContext({ ...phone, serviceWorkers: 'block' });
        await context.route(/\.wasm$/, (route) => route.abort());
        const page = await context.newPage();
        await page.goto(url);
        await page.waitForFunction(() => /could not be downloaded/.test(document.getElementById('notice').textContent), null, { timeout: 15000 });
        assert.equal(await page.textContent('#notice button'), 'Reload');
        assert.equal(await page.isVisible('#loading'), false);
        await context.unroute(/\.wasm$/);
        // The reload button loads the game.
        await page.click('#notice button');
        await waitForFirstFrame(page);
        await page.evaluate(() => { Module.swaplineStore.flush = () => { throw new Error('the disk is gone'); }; });
        await page.waitForFunction(() => /stopped/.test(document.getElementById('notice').textContent), null, { timeout: 10000 });
        assert.match(await page.textContent('#notice'), /the disk is gone/);
        assert.equal(await page.textContent('#notice button'), 'Reload');
        // The download showed its progress.
        assert.ok(await page.evaluate(() => swaplinePage.download.received > 0));
        await context.close();
    });

    test('the installed game starts on a network that never answers', async () => {
        const hub = await proxy(url);
        const context = await browser.newContext(phone);
        const page = await context.newPage();
        await page.goto(hub.url);
        await waitForFirstFrame(page);
        await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: 15000 });
        hub.hang = true;
        const started = Date.now();
        await page.reload({ waitUntil: 'commit', timeout: 20000 });
        await waitForFirstFrame(page);
        assert.ok(Date.now() - started < 12000, `started after ${Date.now() - started} ms`);
        await menuReady(page);
        await context.close();
        hub.close();
    });

    test('a touch the system cancels presses nothing', async () => {
        const context = await browser.newContext(phone);
        const page = await openGame(context);
        await menuReady(page);
        const cdp = await context.newCDPSession(page);
        const rect = await page.evaluate(() => swaplinePage.buttonRect('ShopBtn'));
        const point = { x: rect.x + rect.width / 2, y: rect.y + rect.height / 2, id: 1 };
        await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [point] });
        await page.waitForTimeout(200);
        await cdp.send('Input.dispatchTouchEvent', { type: 'touchCancel', touchPoints: [] });
        await page.waitForTimeout(500);
        assert.ok(!(await state(page)).buttons.some((b) => b.name === 'ShopBackBtn'), 'the shop stayed closed');
        // The same touch let go in the ordinary way opens it.
        await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [point] });
        await page.waitForTimeout(200);
        await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
        await waitForState(page, 'the shop', (s) => s.buttons.some((b) => b.name === 'ShopBackBtn'));
        await context.close();
    });

    test('the menu offers no Exit, which a page could not do', async () => {
        const context = await browser.newContext(phone);
        const page = await openGame(context);
        const menu = await menuReady(page);
        assert.ok(!menu.shown.includes('ExitBtn'), 'no Exit button');
        assert.ok(menu.buttons.some((b) => b.name === 'HelpBtn'), 'the other menu buttons are there');
        await context.close();
    });

    test('the server serves only the site: no build files, no way out, no server error', async () => {
        const names = readdirSync(site).map((name) => name.replace(/\.(br|gz)$/, ''));
        for (const name of names)
            assert.match(name, /^(index\.html|sw\.js|manifest\.webmanifest|settings\.toml|copyright\.html|icon[\w-]*\.(svg|png)|swapline\.[0-9a-f]{12}\.(js|wasm))$/,
                `${name} does not belong in the site`);
        const cases = [
            ['/', 200], ['/index.html', 200], ['/CMakeCache.txt', 404], ['/compile_commands.json', 404],
            ['/Makefile', 404], ['//', 400], ['//etc/passwd', 400], ['/%E0%A4%A', 400], ['/%', 400],
            ['/..%2f..%2fCMakeCache.txt', 404], ['/../CMakeCache.txt', 404], ['/%2e%2e/CMakeCache.txt', 404],
            ['/.hidden', 404], ['/nothing-here', 404], ['/site', 404], ['/redeem', 404],
        ];
        for (const [path, status] of cases) {
            const answer = await rawGet(url, path);
            assert.equal(answer.status, status, `${path}: ${answer.status}`);
        }
        // The game's code is named by its contents and kept for good; the rest is asked again cheaply.
        const wasm = names.find((name) => name.endsWith('.wasm'));
        const code = await rawGet(url, '/' + wasm);
        assert.match(code.headers['cache-control'], /immutable/);
        const pageAnswer = await rawGet(url, '/');
        assert.equal(pageAnswer.headers['cache-control'], 'no-cache');
        assert.ok(pageAnswer.headers.etag);
    });

    test('gift codes: the key stays with the server, which checks codes for the page', async () => {
        const folder = mkdtempSync(join(tmpdir(), 'swapline-codes-'));
        const key = '00112233445566778899aabbccddeeff00112233445566778899aabbccddeeff';
        const settings = join(folder, 'settings.toml');
        writeFileSync(settings, `[store]\nweb_page = "https://store.example/swapline"\n\n[giftcode]\nkey = "${key}"\n`);
        const tool = join(dirname(nativeGame), 'swapline-giftcode');
        const issued = spawnSync(tool, ['--settings', settings, '--ledger', join(folder, 'ledger.sqlite'), 'issue', '--grant', '500', '--count', '3'],
            { encoding: 'utf8' });
        assert.equal(issued.status, 0, issued.stderr);
        const codes = issued.stdout.trim().split('\n');
        // The site made with those settings carries everything but the key.
        const siteCopy = join(folder, 'site');
        const made = spawnSync('cmake', [`-DROOT=${root}`, `-DOUT=${join(site, '../out')}`, `-DSITE=${siteCopy}`,
            `-DSETTINGS=${settings}`, '-P', join(root, 'platform/web/Site.cmake')], { encoding: 'utf8' });
        assert.equal(made.status, 0, made.stderr);
        const shipped = readFileSync(join(siteCopy, 'settings.toml'), 'utf8');
        assert.match(shipped, /store\.example/);
        for (const name of readdirSync(siteCopy).filter((n) => !/\.(br|gz|png|wasm)$/.test(n)))
            assert.ok(!readFileSync(join(siteCopy, name), 'utf8').includes(key), `${name} publishes the key`);

        const keyed = await serve('--settings', settings);
        try {
            const base = keyed.url;
            const ask = (code) => rawGet(base, '/redeem', 'POST', JSON.stringify({ code }));
            assert.deepEqual(JSON.parse((await ask(codes[0])).body), { result: 'valid', grant: 500 });
            assert.deepEqual(JSON.parse((await ask('0000000000')).body), { result: 'invalid' });
            // The page: a code goes to the server, and a code the store used is not taken again.
            const context = await browser.newContext({ ...phone, serviceWorkers: 'block' });
            const page = await context.newPage();
            page.problems = [];
            await page.goto(base);
            await waitForFirstFrame(page);
            const before = await menuReady(page);
            await tapButton(page, 'ShopBtn');
            const enter = async (code) => {
                await tapButton(page, 'PlusBtn');
                await waitForState(page, 'the code panel', (s) => s.shown.includes('CodeInput'));
                await touchCentre(page, 'CodeInput');
                await page.waitForFunction(() => document.activeElement && document.activeElement.id === 'typing');
                await page.keyboard.type(code);
                await tapButton(page, 'OkBtn');
                const answered = await waitForState(page, 'the answer', (s) => (s.shown.includes('greenText') &&
                    !/Checking/.test(s.texts.greenText)) || s.shown.includes('redText'));
                await tapButton(page, 'CodeCloseBtn');
                return answered;
            };
            const granted = await enter(codes[1]);
            assert.equal(granted.texts.greenText, 'You Got 500 Diamonds!');
            assert.equal(granted.prefs.TotalCoins, before.prefs.TotalCoins + 500);
            assert.equal(granted.prefs[codes[1]], 1, 'the store keeps the code as used');
            assert.equal((await enter(codes[1])).texts.redText, 'This Code Is Used!');
            assert.equal((await enter('1234567890')).texts.redText, 'This Code Is Invalid!');
            // Ten tries a minute from one address; beyond that, nothing is decided.
            for (let i = 0; i < 8; ++i) await ask('0000000000');
            const refused = await ask(codes[2]);
            assert.equal(refused.status, 429);
            const busy = await enter(codes[2]);
            assert.equal(busy.texts.redText, 'Too many tries: wait a minute.');
            assert.equal((await state(page)).prefs.TotalCoins, before.prefs.TotalCoins + 500, 'nothing granted');
            await context.close();
        } finally {
            keyed.server.removeAllListeners('exit');
            keyed.server.kill();
        }
        // A server with no key (a plain static host): the page says plainly that codes cannot be checked.
        const context = await browser.newContext({ ...phone, serviceWorkers: 'block' });
        const page = await openGame(context);
        await tapButton(page, 'ShopBtn');
        await tapButton(page, 'PlusBtn');
        await waitForState(page, 'the code panel', (s) => s.shown.includes('CodeInput'));
        await touchCentre(page, 'CodeInput');
        await page.waitForFunction(() => document.activeElement && document.activeElement.id === 'typing');
        await page.keyboard.type(codes[0]);
        await tapButton(page, 'OkBtn');
        const unchecked = await waitForState(page, 'the answer', (s) => s.shown.includes('redText'));
        assert.equal(unchecked.texts.redText, 'Gift codes cannot be checked here now.');
        // Nothing was decided, so the code can be tried again.
        assert.equal(unchecked.prefs[codes[0]], undefined);
        await context.close();
    });

    test('the maskable icon fills its square to the edges', () => {
        const manifest = JSON.parse(readFileSync(join(site, 'manifest.webmanifest'), 'utf8'));
        const maskable = manifest.icons.filter((icon) => icon.purpose.split(' ').includes('maskable'));
        assert.equal(maskable.length, 1);
        const icon = decodePng(readFileSync(join(site, maskable[0].src)));
        const at = (x, y) => [...icon.pixels.subarray((y * icon.width + x) * icon.channels, (y * icon.width + x + 1) * icon.channels)];
        const corner = at(0, 0);
        for (const [x, y] of [[0, 0], [icon.width - 1, 0], [0, icon.height - 1], [icon.width - 1, icon.height - 1],
                               [icon.width >> 1, 0], [0, icon.height >> 1]]) {
            const pixel = at(x, y);
            if (icon.channels === 4) assert.equal(pixel[3], 255, `(${x}, ${y}) is not opaque`);
            assert.deepEqual(pixel, corner, `(${x}, ${y}) differs from the corner`);
        }
    });
});
