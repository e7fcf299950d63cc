// The page around the game: the saved progress in IndexedDB, the sound's start on the first touch,
// the links, the messages, the offline cache and what tests and the benchmark read.
//
// Page options (the address's query): ?qa starts no game; the page then runs QA scripts
// (swaplinePage.runScript), each on a fresh session, as the native runner does. ?bot (with
// &seed=N, &steps=N) has the computer player play runs on a store of its own (the benchmark's).
'use strict';

(function () {
    const params = new URLSearchParams(location.search);
    const notice = document.getElementById('notice');
    const loading = document.getElementById('loading');
    const saveFolder = '/save';

    function showNotice(text, link) {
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
        notice.style.display = 'block';
    }

    // The game's store is SQLite on a folder of emscripten's file system that IndexedDB keeps.
    // What a frame wrote is written to IndexedDB at the end of that frame (flush); a write that
    // fails (quota) is tried again on the next change and said once.
    const store = {
        ok: false,
        problem: '',
        dirty: false,
        syncing: false,
        syncs: 0,
        failures: 0,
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
            this.dirty = false;
            this.syncing = true;
            Module.FS.syncfs(false, (error) => {
                this.syncing = false;
                if (!error) {
                    this.syncs++;
                    return;
                }
                this.dirty = true;
                if (this.failures++ === 0) showNotice('Your progress could not be saved in this browser (' + error + ').');
            });
        },
        // True once nothing written is waiting for IndexedDB.
        settled() { return !this.dirty && !this.syncing; },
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

    // Browsers let a page make sound only from a touch or a key: the first one makes the context.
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
        if (audio.context.state !== 'running') audio.context.resume();
    }
    for (const type of ['touchend', 'mousedown', 'keydown'])
        window.addEventListener(type, unlockSound, { capture: true, passive: true });

    document.addEventListener('visibilitychange', () => {
        const audio = Module.swaplineAudio;
        if (document.hidden) {
            store.flush();
            if (audio && audio.context) audio.context.suspend();
        } else if (audio && audio.context && audio.context.state === 'suspended') {
            audio.context.resume();
        }
    });
    window.addEventListener('pagehide', () => store.flush());

    const page = {
        qa: params.has('qa'),
        botSeed: params.has('bot') ? Number(params.get('seed') || 1) : -1,
        botSteps: Number(params.get('steps') || 1),
        startedAt: performance.now(),
        firstFrameAt: 0,
        ready: false,
        error: '',
        storeProblem: '',
        started(ok, problem) {
            loading.style.display = 'none';
            this.ready = ok;
            if (!ok) {
                this.error = problem;
                showNotice('Swapline cannot start here: ' + problem);
            } else {
                this.storeProblem = problem;
            }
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
                const tab = window.open(href, '_blank');
                if (tab) tab.opener = null;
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
        store,
    };

    // The game's log is its own account of what happens, not an error of the page.
    window.Module = {
        canvas: document.getElementById('canvas'),
        print: (text) => console.log(text),
        printErr: (text) => console.info(text),
        preRun: [() => store.mount(), loadSettings],
        swaplinePage: page,
        swaplineStore: store,
    };
    window.swaplinePage = page;

    // Offline: a service worker keeps the files of the last load.
    if ('serviceWorker' in navigator && !params.has('no-offline')) {
        window.addEventListener('load', () => {
            navigator.serviceWorker.register('sw.js').catch((e) => console.info('No offline copy: ' + e));
        });
    }
})();
