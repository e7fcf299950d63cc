// The page around the game: the saved progress in IndexedDB (one tab at a time), the sound's start
// on the first touch, the links, the on-screen keyboard for the gift code, the messages (every
// failure says so, with a reload button), the download's progress, the offline cache and what
// tests and the benchmark read.
//
// Page options (the address's query): ?qa starts no game; the page then runs QA scripts
// (swaplinePage.runScript), each on a fresh session, as the native runner does. ?bot (with
// &seed=N, &steps=N) has the computer player play runs on a store of its own (the benchmark's).
'use strict';

(function () {
    const params = new URLSearchParams(location.search);
    const notice = document.getElementById('notice');
    const loading = document.getElementById('loading');
    const typing = document.getElementById('typing');
    const saveFolder = '/save';
    // The build names its files by their contents (index.html carries the names); a page without
    // them (a test's own copy) takes the plain names.
    const files = window.swaplineFiles || { js: 'swapline.js', wasm: 'swapline.wasm', wasmBytes: 0 };
    const botSeed = params.has('bot') ? Number(params.get('seed') || 1) : -1;
    // The computer player and the QA runner keep no progress of the player's: they need no lock.
    const ownsStore = !params.has('qa') && botSeed < 0;

    function showNotice(text, link, action) {
        notice.textContent = text;
        if (link) {
            notice.append(' ');
            const a = document.createElement('a');
            a.href = link;
            a.target = '_blank';
            a.rel = 'noopener';
            a.textContent = link;
            a.addEventListener('click', () => { notice.style.display = 'none'; });
            notice.append(a);
        }
        if (action) {
            notice.append(' ');
            const button = document.createElement('button');
            button.type = 'button';
            button.textContent = action.label;
            button.addEventListener('click', action.run);
            notice.append(button);
        }
        notice.style.display = 'block';
    }

    // A failure the game cannot go on from: said on the page, with the way out.
    function showFailure(text) {
        loading.style.display = 'none';
        showNotice(text, null, { label: 'Reload', run: () => location.reload() });
        notice.classList.add('failure');
    }

    // One tab plays at a time: the one holding the store's lock (Web Locks, where the browser has
    // them: secure pages). A second tab waits, says that the game is open elsewhere and offers to
    // play here; then the first one saves what waits, lets go and says where the game went. On top
    // of that each write checks that this tab still owns the store (the last tab to start), so a
    // tab that lost it never writes over what a newer one saved.
    const tabId = Math.random().toString(36).slice(2) + Date.now().toString(36);
    const ownerKey = 'swapline-store-owner';
    const handover = typeof BroadcastChannel !== 'undefined' ? new BroadcastChannel('swapline-store') : null;
    function readOwner() { try { return localStorage.getItem(ownerKey); } catch (e) { return null; } }
    function becomeOwner() { try { localStorage.setItem(ownerKey, tabId); } catch (e) {} }

    const tab = {
        state: 'starting',  // 'starting', 'waiting' (open elsewhere), 'playing', 'gone' (moved to another tab)
        releaseLock: null,
        // Calls start once this tab may use the store.
        claim(start) {
            const locks = navigator.locks;
            if (!ownsStore || !locks || !locks.request) {
                this.playing(start);
                return;
            }
            locks.request('swapline-store', { ifAvailable: true }, (lock) => {
                if (!lock) {
                    this.wait(start);
                    return undefined;
                }
                return this.hold(start);
            }).catch((e) => showFailure('Swapline cannot start here: ' + e));
        },
        hold(start) {
            this.playing(start);
            return new Promise((release) => { this.releaseLock = release; });
        },
        playing(start) {
            this.state = 'playing';
            becomeOwner();
            start();
        },
        wait(start) {
            this.state = 'waiting';
            loading.style.display = 'none';
            showNotice('Swapline is open in another tab.', null, { label: 'Play here', run: () => {
                notice.style.display = 'none';
                loading.style.display = 'flex';
                if (handover) handover.postMessage({ give: tabId });
                // The other tab lets go once its last write is in; one that does not answer (frozen,
                // asleep) loses the lock after a few seconds all the same.
                const stealing = setTimeout(() => {
                    navigator.locks.request('swapline-store', { steal: true }, () => this.hold(start));
                }, 4000);
                navigator.locks.request('swapline-store', (lock) => {
                    clearTimeout(stealing);
                    return this.hold(start);
                }).catch(() => {});
            } });
        },
        // Another tab asked for the game: what waits is written, then the lock goes.
        give() {
            if (this.state !== 'playing') return;
            this.state = 'gone';
            if (window.Module && Module.pauseMainLoop) Module.pauseMainLoop();
            const audio = window.Module && Module.swaplineAudio;
            if (audio && audio.context) audio.context.suspend();
            store.whenSettled(() => {
                store.ok = false;  // this tab writes nothing more
                if (this.releaseLock) this.releaseLock();
                this.releaseLock = null;
                showNotice('Swapline is now playing in another tab.', null,
                    { label: 'Play here', run: () => location.reload() });
            });
        },
    };
    if (handover) handover.onmessage = (event) => { if (event.data && event.data.give) tab.give(); };

    // The game's store is SQLite on a folder of emscripten's file system that IndexedDB keeps.
    // What a frame wrote is written to IndexedDB at the end of that frame (flush); a change made
    // while a write is on its way goes in as soon as that write is done. A write that fails (quota)
    // is tried again on the next change and said once.
    const store = {
        ok: false,
        problem: '',
        dirty: false,
        syncing: false,
        syncs: 0,
        failures: 0,
        settledCalls: [],
        mount() {
            const FS = Module.FS;
            try {
                if (typeof indexedDB === 'undefined' || !indexedDB) throw new Error('this browser has no IndexedDB');
                FS.mkdir(saveFolder);
                FS.mount(Module.IDBFS || IDBFS, {}, saveFolder);
            } catch (e) {
                this.unavailable(e);
                return;
            }
            this.watch(FS);
            Module.addRunDependency('saved-progress');
            FS.syncfs(true, (error) => {
                if (error) this.unavailable(error);
                else this.ok = true;
                Module.removeRunDependency('saved-progress');
            });
        },
        // No IndexedDB (a private window, storage turned off): a file where the folder would be, so
        // the store cannot open there and the game plays on in memory, telling the player.
        unavailable(error) {
            this.ok = false;
            this.problem = String(error && error.message ? error.message : error);
            const FS = Module.FS;
            try { FS.unmount(saveFolder); } catch (e) {}
            try { FS.rmdir(saveFolder); } catch (e) {}
            try { FS.writeFile(saveFolder, ''); } catch (e) {}
            showNotice('This browser will not keep your progress (' + this.problem + '): you can play, but a reload starts afresh.');
        },
        // Every change below the save folder marks the store for the next flush.
        watch(FS) {
            const inSave = (path) => typeof path === 'string' && (path === saveFolder || path.startsWith(saveFolder + '/'));
            const mark = (path) => { if (inSave(path)) this.dirty = true; };
            for (const name of ['write', 'truncate', 'ftruncate', 'unlink', 'rename', 'close']) {
                const original = FS[name];
                FS[name] = function (target, ...rest) {
                    const path = typeof target === 'string' ? target
                        : typeof target === 'number' ? (FS.getStream(target) || {}).path
                        : target && target.path;
                    const result = original.call(this, target, ...rest);
                    if (name !== 'close' || (target && target.flags & 3)) mark(path);
                    if (name === 'rename') mark(rest[0]);
                    return result;
                };
            }
        },
        flush() {
            if (!this.ok || !this.dirty || this.syncing) return;
            // Another tab took the game: this one's copy is older than what it keeps.
            if (ownsStore && readOwner() !== null && readOwner() !== tabId) {
                this.ok = false;
                this.dirty = false;
                if (tab.state === 'playing') tab.give();
                return;
            }
            this.dirty = false;
            this.syncing = true;
            Module.FS.syncfs(false, (error) => {
                this.syncing = false;
                if (!error) {
                    this.syncs++;
                } else {
                    this.dirty = true;
                    if (this.failures++ === 0) showNotice('Your progress could not be saved in this browser (' + error + ').');
                }
                // What changed meanwhile (the frames may have stopped: a hidden page draws none).
                if (this.dirty && !error) this.flush();
                if (this.settled()) this.runSettled();
            });
        },
        // True once nothing written is waiting for IndexedDB.
        settled() { return !this.dirty && !this.syncing; },
        whenSettled(call) {
            this.flush();
            if (this.settled() || !this.ok) call();
            else this.settledCalls.push(call);
        },
        runSettled() {
            const calls = this.settledCalls.splice(0);
            for (const call of calls) call();
        },
    };

    // The site's own settings file, when it has one (the desktop's format: the store link, the ads'
    // keys); without one the game starts on its built-in defaults.
    function loadSettings() {
        Module.addRunDependency('settings');
        fetch('settings.toml', { cache: 'no-cache' })
            .then((response) => (response.ok ? response.text() : ''))
            .catch(() => '')
            .then((text) => {
                if (text) Module.FS.writeFile('/settings.toml', text);
                Module.removeRunDependency('settings');
            });
    }

    // Browsers let a page make sound only from a touch or a key: the first one makes the context,
    // and the game's next frame starts what was playing (the menu's music) on it.
    function unlockSound() {
        const audio = Module.swaplineAudio;
        if (!audio) return;
        if (!audio.context) {
            const Context = window.AudioContext;
            if (!Context) return;
            try {
                audio.context = new Context({ latencyHint: 'interactive' });
            } catch (e) {
                return;
            }
            audio.master = audio.context.createGain();
            audio.master.connect(audio.context.destination);
        }
        if (audio.context.state !== 'running' && !document.hidden && tab.state === 'playing') audio.context.resume();
    }
    for (const type of ['touchend', 'mousedown', 'keydown'])
        window.addEventListener(type, unlockSound, { capture: true, passive: true });

    document.addEventListener('visibilitychange', () => {
        const audio = Module.swaplineAudio;
        if (document.hidden) {
            store.flush();
            if (audio && audio.context) audio.context.suspend();
        } else if (audio && audio.context && audio.context.state === 'suspended' && tab.state === 'playing') {
            audio.context.resume();
        }
    });
    window.addEventListener('pagehide', () => store.flush());

    // The gift code on a phone: a page opens the on-screen keyboard only for an element that takes
    // text. While the game's code field has the focus, a real input (invisible, numeric) has it too
    // and feeds the field; a touch on the field focuses it during the touch itself (browsers open
    // the keyboard only then), and when the field lets go, the input does too, closing the keyboard.
    const keyboard = {
        field: false,  // whether the game's field has the focus
        typed(text) {
            if (!this.field) return;
            Module.ccall('swapline_type_text', null, ['string'], [text]);
        },
        // From the game, each time its field's focus or text changes. What the player typed before
        // the game's frame gave the field the focus goes to the field, not away.
        focusChanged(focused, text) {
            const arriving = focused && !this.field;
            this.field = focused;
            if (focused) {
                if (arriving && document.activeElement === typing && typing.value !== '') this.typed(typing.value);
                else typing.value = text;
                if (document.activeElement !== typing) typing.focus({ preventScroll: true });
            } else {
                typing.value = '';
                if (document.activeElement === typing) typing.blur();
            }
        },
    };
    typing.addEventListener('input', () => keyboard.typed(typing.value));
    typing.addEventListener('keydown', (event) => {
        if (event.key === 'Enter' || event.key === 'Escape') {
            event.preventDefault();
            typing.blur();
        }
    });
    // The keyboard closed by the player (its own button, a tap outside): the field lets go.
    typing.addEventListener('blur', () => {
        if (keyboard.field && Module._swapline_end_typing) Module._swapline_end_typing();
    });
    const canvas = document.getElementById('canvas');
    canvas.addEventListener('touchend', (event) => {
        const touch = event.changedTouches[0];
        if (!touch || !Module._swapline_field_at) return;
        const box = canvas.getBoundingClientRect();
        if (Module._swapline_field_at(touch.clientX - box.left, touch.clientY - box.top)) typing.focus({ preventScroll: true });
    }, { passive: true });

    // Gift codes without the key on the page: the site's server checks them (its redeem endpoint).
    // The answer goes back to the game: 'valid' with the grant, 'invalid', 'busy' (too many tries),
    // or 'unchecked' (no server that checks codes, no network).
    function redeem(code) {
        const answer = (verdict, grant) => Module.ccall('swapline_gift_code_answer', null, ['string', 'string', 'number'],
            [code, verdict, grant || 0]);
        const controller = typeof AbortController !== 'undefined' ? new AbortController() : null;
        const timer = controller ? setTimeout(() => controller.abort(), 8000) : 0;
        fetch('redeem', { method: 'POST', headers: { 'Content-Type': 'application/json' }, cache: 'no-store',
                          body: JSON.stringify({ code }), signal: controller ? controller.signal : undefined })
            .then((response) => {
                if (response.status === 429) return { result: 'busy' };
                if (!response.ok) return { result: 'unchecked' };
                return response.json();
            })
            .catch(() => ({ result: 'unchecked' }))
            .then((reply) => {
                clearTimeout(timer);
                const result = reply && reply.result;
                if (result === 'valid' && Number.isInteger(reply.grant) && reply.grant > 0) answer('valid', reply.grant);
                else if (result === 'invalid' || result === 'busy') answer(result, 0);
                else answer('unchecked', 0);
            });
    }

    const page = {
        qa: params.has('qa'),
        botSeed,
        botSteps: Number(params.get('steps') || 1),
        startedAt: performance.now(),
        firstFrameAt: 0,
        ready: false,
        error: '',
        storeProblem: '',
        download: { received: 0, total: files.wasmBytes || 0 },
        started(ok, problem) {
            loading.style.display = 'none';
            this.ready = ok;
            if (!ok) {
                this.error = problem;
                showFailure('Swapline cannot start here: ' + problem);
            } else {
                this.storeProblem = problem;
            }
        },
        failed(problem) {
            if (this.error) return;
            this.error = problem || 'an unknown error';
            this.ready = false;
            try { store.flush(); } catch (e) {}
            showFailure('Swapline stopped: ' + this.error + '.');
        },
        firstFrame() {
            this.firstFrameAt = performance.now();
            performance.mark('swapline-first-frame');
        },
        // A web address opens in a new tab, and so does a page of the site's own (an address without
        // a scheme, such as copyright.html); one the browser hands to another app (mailto:, a
        // store's own scheme) goes through a link, which leaves the page where it is. A tab opened
        // outside the touch that asked for it may be blocked: then the page shows the link to tap.
        openLink(href) {
            if (!/^[a-z][a-z0-9+.-]*:/i.test(href)) href = new URL(href, location.href).href;
            if (/^https?:/i.test(href)) {
                const newTab = window.open(href, '_blank');
                if (newTab) newTab.opener = null;
                else showNotice('Open the link:', href);
                return true;
            }
            const link = document.createElement('a');
            link.href = href;
            link.rel = 'noopener';
            link.click();
            return true;
        },
        state() { return JSON.parse(Module.UTF8ToString(Module._swapline_state())); },
        runScript(text, options = {}) {
            const seed = options.seed === undefined ? 1 : options.seed;
            const reply = Module.ccall('swapline_run_script', 'number', ['string', 'number', 'string'],
                [text, seed, options.now || '']);
            return JSON.parse(Module.UTF8ToString(reply));
        },
        buttonRect(name) {
            return JSON.parse(Module.UTF8ToString(Module.ccall('swapline_button_rect', 'number', ['string'], [name])));
        },
        objectPosition(name) {
            return JSON.parse(Module.UTF8ToString(Module.ccall('swapline_object_position', 'number', ['string'], [name])));
        },
        frameStats() { return JSON.parse(Module.UTF8ToString(Module._swapline_frame_stats())); },
        resetFrameStats() { Module._swapline_reset_frame_stats(); },
        memory() { return JSON.parse(Module.UTF8ToString(Module._swapline_memory())); },
        redeem,
        keyboard,
        store,
        tab,
    };

    // The download of the game's code, with its progress on the loading line; a download that fails
    // says so (with a reload button) instead of loading for ever.
    function instantiateWasm(imports, done) {
        const shown = (received) => {
            page.download.received = received;
            const total = page.download.total;
            loading.textContent = total > 0 ? `Loading… ${Math.min(99, Math.floor(received * 100 / total))} %` : 'Loading…';
        };
        fetch(files.wasm, { credentials: 'same-origin' }).then((response) => {
            if (!response.ok) throw new Error(`the server answered ${response.status}`);
            let received = 0;
            const reader = response.body.getReader();
            const counted = new ReadableStream({
                pull(controller) {
                    return reader.read().then(({ done: ended, value }) => {
                        if (ended) {
                            controller.close();
                            return;
                        }
                        received += value.byteLength;
                        shown(received);
                        controller.enqueue(value);
                    });
                },
            });
            return WebAssembly.instantiateStreaming(
                new Response(counted, { headers: { 'Content-Type': 'application/wasm' } }), imports);
        }).then((result) => done(result.instance, result.module))
            .catch((e) => showFailure('Swapline could not be downloaded (' + (e && e.message ? e.message : e) + ').'));
        return {};
    }

    // The game's log is its own account of what happens, not an error of the page.
    window.Module = {
        canvas,
        print: (text) => console.log(text),
        printErr: (text) => console.info(text),
        locateFile: (name) => (name.endsWith('.wasm') ? files.wasm : name),
        instantiateWasm,
        preRun: [() => {
            Module.addRunDependency('tab');
            tab.claim(() => {
                if (ownsStore) store.mount();
                Module.removeRunDependency('tab');
            });
        }, loadSettings],
        onAbort: (what) => page.failed(String(what || 'the game stopped')),
        swaplinePage: page,
        swaplineStore: store,
    };
    window.swaplinePage = page;

    // Whatever escapes the game's code (a frame that threw) stops it with a message, never a frozen
    // picture.
    window.addEventListener('error', (event) => {
        if (event.target && event.target.tagName === 'SCRIPT') {
            showFailure('Swapline could not be downloaded (' + event.target.src + ').');
            return;
        }
        page.failed(event.message || String(event.error));
    }, true);
    window.addEventListener('unhandledrejection', (event) => page.failed(String(event.reason)));

    const script = document.createElement('script');
    script.src = files.js;
    script.async = true;
    document.body.append(script);

    // Offline: a service worker keeps the files of the last load.
    if ('serviceWorker' in navigator && !params.has('no-offline')) {
        window.addEventListener('load', () => {
            navigator.serviceWorker.register('sw.js').catch((e) => console.info('No offline copy: ' + e));
        });
    }
})();
