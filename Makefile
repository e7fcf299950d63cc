# make run    build and play (a short headless demo when there is no display)
# make test   build and run every test
# make build  configure and build only
# make bench  build and run the benchmarks
# make fuzz   build the fuzz harnesses with clang and run each for FUZZ_SECONDS (default 60)

# make install [PREFIX=DIR]  build and install into DIR (default /usr/local)
# make package  build a Debian package (.deb) in the build folder
# make clean  remove the build folders
#
# SANITIZE=1 builds with AddressSanitizer and UndefinedBehaviorSanitizer in a folder of its own.
# BUILD_DIR=DIR builds in DIR (DIR-san with SANITIZE=1) instead of build/ (build-san/).

BUILD_DIR ?= build
SANITIZE ?= 0
JOBS ?= $(shell nproc)
PREFIX ?= /usr/local

ifeq ($(SANITIZE),1)
  OUT := $(BUILD_DIR)-san
  CMAKE_SANITIZE := ON
  export UBSAN_OPTIONS ?= print_stacktrace=1
else
  OUT := $(BUILD_DIR)
  CMAKE_SANITIZE := OFF
endif

.PHONY: run test build bench fuzz clean deps configure install package

deps:
	@bash tools/ensure-deps.sh

configure: deps
	@cmake -S . -B $(OUT) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSWAPLINE_SANITIZE=$(CMAKE_SANITIZE) >/dev/null
	@# Editors look for compile_commands.json at the root; point it at the default build unless
	@# another build made it already and it still resolves.
	@if [ "$(OUT)" = "build" ] || [ ! -e compile_commands.json ]; then \
		ln -sfn $(OUT)/compile_commands.json compile_commands.json; fi

# Started as a sub-make, CMake's own make would announce every directory it enters.
build: configure
	@env -u MAKELEVEL -u MAKEFLAGS -u MFLAGS cmake --build $(OUT) -j$(JOBS)

test: build
	@ctest --test-dir $(OUT) --output-on-failure -j$(JOBS)

run: build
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
FUZZ_HARNESSES ?= QaScript GroupPatterns DateStamp Settings
FUZZ_ARGS ?=
FUZZ_OUT := $(BUILD_DIR)-fuzz
FUZZ_FLAGS := -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer -g

fuzz: deps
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

install: build
	@cmake --install $(OUT) --prefix "$(PREFIX)"

package: build
	@cd $(OUT) && cpack -G DEB
	@ls $(OUT)/swapline_*.deb

clean:
	rm -rf $(BUILD_DIR) $(BUILD_DIR)-san $(BUILD_DIR)-fuzz
