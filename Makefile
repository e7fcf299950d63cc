# make run    build and play (a short headless demo when there is no display)
# make test   build and run every test
# make build  configure and build only
# make bench  build and run the benchmarks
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

.PHONY: run test build bench clean deps configure install package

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
		echo "No display (DISPLAY and WAYLAND_DISPLAY are unset): running a short headless demo instead."; \
		./$(OUT)/swapline --headless --script tools/demo.qa; \
	fi

bench: build
	@set -e; found=0; for bench in $(OUT)/bench_*; do \
		[ -x "$$bench" ] || continue; found=1; echo "== $$bench"; "$$bench"; done; \
	if [ $$found = 0 ]; then echo "No benchmarks yet (bench/*.cpp)."; fi

install: build
	@cmake --install $(OUT) --prefix "$(PREFIX)"

package: build
	@cd $(OUT) && cpack -G DEB
	@ls $(OUT)/swapline_*.deb

clean:
	rm -rf $(BUILD_DIR) $(BUILD_DIR)-san
