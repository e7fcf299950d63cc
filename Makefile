# make run    build and play (a short headless demo when there is no display)
# make test   build and run every test
# make build  configure and build only
# make bench  build and run the benchmarks
# make fuzz   build the fuzz harnesses with clang and run each for FUZZ_SECONDS (default 60)
# make web    build the browser version into build-web/ (emscripten; see docs/browser.md)
# make serve-web  build it and serve build-web/ on WEB_HOST:WEB_PORT (default 127.0.0.1:8080)
#                 (WEB_SETTINGS=FILE: the settings file the site ships)
# make test-web   build both versions and run only the browser test (headless Chromium)
# make bench-web  the browser benchmark: first frame, frame time, memory, download size

# make install [PREFIX=DIR]  build the game alone and install it into DIR (default /usr/local)
# make install-giftcode [PREFIX=DIR]  the same for the gift-code tool
# make package  build the Debian packages swapline and swapline-giftcode in build-package/
# make test-package  build them, check them with lintian and install them into a minimal Debian
#                    (debootstrap, as root; not part of make test)
# make test-reproducible  build the packages twice from copies of the source in two folders and
#                         compare them byte for byte (not part of make test)
# make clean  remove the build folders
#
# SANITIZE=1 builds with AddressSanitizer and UndefinedBehaviorSanitizer in a folder of its own.
# BUILD_DIR=DIR builds in DIR (DIR-san with SANITIZE=1) instead of build/ (build-san/).
# make run, make install and make package build only what they ship (no tests, no benchmarks) and
# install only the packages that the game's build needs (tools/ensure-deps.sh --game).

BUILD_DIR ?= build
SANITIZE ?= 0
JOBS ?= $(shell nproc)
PREFIX ?= /usr/local
WEB_OUT ?= build-web
WEB_HOST ?= 127.0.0.1
WEB_PORT ?= 8080
# Debian's emscripten runs its JavaScript optimiser on the system's Node.js modules (node-acorn).
export NODE_PATH := /usr/share/nodejs$(if $(NODE_PATH),:$(NODE_PATH))

ifeq ($(SANITIZE),1)
  OUT := $(BUILD_DIR)-san
  CMAKE_SANITIZE := ON
  export UBSAN_OPTIONS ?= print_stacktrace=1
else
  OUT := $(BUILD_DIR)
  CMAKE_SANITIZE := OFF
endif

.PHONY: run test build bench fuzz clean deps deps-game configure configure-game build-game install \
	install-giftcode package test-package test-reproducible web web-deps serve-web test-web bench-web

deps:
	@bash tools/ensure-deps.sh

deps-game:
	@bash tools/ensure-deps.sh --game

# Editors look for compile_commands.json at the root; point it at the default build unless another
# build made it already and it still resolves.
LINK_COMPILE_COMMANDS = if [ "$(OUT)" = "build" ] || [ ! -e compile_commands.json ]; then \
		ln -sfn $(OUT)/compile_commands.json compile_commands.json; fi

configure: deps
	@cmake -S . -B $(OUT) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSWAPLINE_SANITIZE=$(CMAKE_SANITIZE) \
		-DSWAPLINE_TESTS=ON -DSWAPLINE_BENCH=ON >/dev/null
	@$(LINK_COMPILE_COMMANDS)

# The game's build: a new build folder gets no tests or benchmarks; one that has them keeps them
# configured (make test made it), and only the game's targets are built.
configure-game: deps-game
	@cmake -S . -B $(OUT) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSWAPLINE_SANITIZE=$(CMAKE_SANITIZE) \
		$(if $(wildcard $(OUT)/CMakeCache.txt),,-DSWAPLINE_TESTS=OFF -DSWAPLINE_BENCH=OFF) >/dev/null
	@$(LINK_COMPILE_COMMANDS)

# Started as a sub-make, CMake's own make would announce every directory it enters.
CMAKE_BUILD = env -u MAKELEVEL -u MAKEFLAGS -u MFLAGS cmake --build

build: configure
	@$(CMAKE_BUILD) $(OUT) -j$(JOBS)

build-game: configure-game
	@$(CMAKE_BUILD) $(OUT) -j$(JOBS) --target game

# The browser test runs with the normal build; under the sanitizers only the native suite runs again
# (the browser version's code is the same either way).
test: build
	@ctest --test-dir $(OUT) --output-on-failure -j$(JOBS)
	@if [ "$(SANITIZE)" != 1 ]; then $(MAKE) --no-print-directory test-web; fi

web-deps:
	@bash tools/ensure-deps.sh --web

web: web-deps
	@emcmake cmake -S platform/web -B $(WEB_OUT) -DCMAKE_BUILD_TYPE=Release \
		-DSWAPLINE_WEB_SETTINGS="$(if $(WEB_SETTINGS),$(abspath $(WEB_SETTINGS)))" >/dev/null
	@env -u MAKELEVEL -u MAKEFLAGS -u MFLAGS cmake --build $(WEB_OUT) -j$(JOBS)

serve-web: web
	@node web/serve.mjs --dir $(WEB_OUT)/site --host $(WEB_HOST) --port $(WEB_PORT) \
		$(if $(WEB_SETTINGS),--settings $(abspath $(WEB_SETTINGS)))

test-web: build web
	@SWAPLINE_WEB_DIR=$(WEB_OUT)/site SWAPLINE_NATIVE=$(OUT)/swapline \
		node --test --test-concurrency=1 tests/web/

bench-web: web
	@SWAPLINE_WEB_DIR=$(WEB_OUT)/site node bench/web-bench.mjs $(BENCH_ARGS)

run: build-game
	@if [ -n "$$DISPLAY" ] || [ -n "$$WAYLAND_DISPLAY" ]; then \
		./$(OUT)/swapline; \
	else \
		echo "No display (DISPLAY and WAYLAND_DISPLAY are unset): the computer player plays a run instead."; \
		./$(OUT)/swapline --headless --bot 1 --summary; \
	fi

bench: build
	@set -e; found=0; for bench in $(OUT)/bench_*; do \
		[ -x "$$bench" ] || continue; found=1; echo "== $$bench"; "$$bench"; done; \
	if [ $$found = 0 ]; then echo "No benchmarks yet (bench/*.cpp)."; fi

# Fuzzing: a clang build of its own in $(BUILD_DIR)-fuzz. Each harness (tests/fuzz/NameFuzz.cpp) runs
# for FUZZ_SECONDS on its seed corpus and regressions; what it learns goes to $(FUZZ_OUT)/corpus, what
# breaks it to $(FUZZ_OUT)/crashes (copy such an input into tests/fuzz/Name/regressions, so that
# `make test` replays it from then on). FUZZ_HARNESSES picks some; FUZZ_ARGS adds libFuzzer options.
FUZZ_SECONDS ?= 60
FUZZ_HARNESSES ?= QaScript GroupPatterns DateStamp Settings StoreFile CommandLine GiftCodeEntry QaExpect
FUZZ_ARGS ?=
FUZZ_OUT := $(BUILD_DIR)-fuzz
FUZZ_FLAGS := -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer -g

fuzz:
	@bash tools/ensure-deps.sh --fuzz
	@CC=clang-14 CXX=clang++-14 cmake -S . -B $(FUZZ_OUT) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSWAPLINE_FUZZ=ON \
		-DSWAPLINE_TESTS=OFF -DSWAPLINE_BENCH=OFF -DCMAKE_CXX_FLAGS="$(FUZZ_FLAGS)" >/dev/null
	@env -u MAKELEVEL -u MAKEFLAGS -u MFLAGS cmake --build $(FUZZ_OUT) -j$(JOBS) \
		--target $(addprefix fuzz_,$(FUZZ_HARNESSES))
	@set -e; for harness in $(FUZZ_HARNESSES); do \
		echo "== fuzz_$$harness for $(FUZZ_SECONDS) s"; \
		mkdir -p $(FUZZ_OUT)/corpus/$$harness $(FUZZ_OUT)/crashes; \
		./$(FUZZ_OUT)/fuzz_$$harness -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 \
			-artifact_prefix=$(FUZZ_OUT)/crashes/$$harness- $(FUZZ_ARGS) $(FUZZ_OUT)/corpus/$$harness \
			tests/fuzz/$$harness/corpus tests/fuzz/$$harness/regressions; \
	done

install: build-game
	@cmake --install $(OUT) --prefix "$(PREFIX)" --component game

install-giftcode: configure-game
	@$(CMAKE_BUILD) $(OUT) -j$(JOBS) --target giftcode
	@cmake --install $(OUT) --prefix "$(PREFIX)" --component giftcode

# The packages' build, a folder of its own: installed under /usr with the game in /usr/games,
# Debian's compiler and linker flags (dpkg-buildflags, all hardening on), dated by the last commit
# (or, outside a git checkout, by the changelog's newest entry) and with the source and build folders
# mapped away from what the compiler writes, so that the same source gives the same bytes anywhere.
PACKAGE_OUT ?= $(BUILD_DIR)-package
SOURCE_DATE_EPOCH ?= $(shell git log -1 --format=%ct 2>/dev/null || dpkg-parsechangelog -l changelog -STimestamp 2>/dev/null)

package:
	@bash tools/ensure-deps.sh --package
	@set -e; export SOURCE_DATE_EPOCH=$(SOURCE_DATE_EPOCH) DEB_BUILD_MAINT_OPTIONS=hardening=+all; \
	cmake -S . -B $(PACKAGE_OUT) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSWAPLINE_TESTS=OFF -DSWAPLINE_BENCH=OFF \
		-DCMAKE_INSTALL_PREFIX=/usr -DSWAPLINE_GAME_BINDIR=games \
		-DCMAKE_CXX_FLAGS="$$(dpkg-buildflags --get CPPFLAGS) $$(dpkg-buildflags --get CXXFLAGS) -ffile-prefix-map=$(CURDIR)=. -ffile-prefix-map=$(abspath $(PACKAGE_OUT))=build" \
		-DCMAKE_EXE_LINKER_FLAGS="$$(dpkg-buildflags --get LDFLAGS)" >/dev/null; \
	$(CMAKE_BUILD) $(PACKAGE_OUT) -j$(JOBS) --target game giftcode; \
	cd $(PACKAGE_OUT) && rm -f swapline*.deb && cpack -G DEB >/dev/null && cd $(CURDIR); \
	cmake -DPACKAGE_DIR=$(PACKAGE_OUT) -DSOURCE_DIR=$(CURDIR) -P tests/install/PackageCheck.cmake; \
	ls $(PACKAGE_OUT)/swapline*.deb

test-package: package
	@bash tools/ensure-deps.sh --package-test
	@bash tests/install/package-test.sh $(PACKAGE_OUT)

test-reproducible:
	@bash tools/ensure-deps.sh --package
	@bash tests/install/reproducible-test.sh

clean:
	rm -rf $(BUILD_DIR) $(BUILD_DIR)-san $(BUILD_DIR)-fuzz $(BUILD_DIR)-package build-reproducible $(WEB_OUT)
