# Quick start: `make run` and `make test`. Both install what is missing, configure and build;
# `make run` builds the program alone, `make test` everything. Build folders and options are
# the presets in CMakePresets.json: default (build/), asan (build-asan/), fuzz (build-fuzz/).
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
CMAKE_FLAGS ?=
FUZZ_SECONDS ?= 60
PREFIX ?= /usr/local

.PHONY: all deps configure program build run test test-slow bench width-check test-asan fuzz format format-check \
	install package package-check clean chance-table

all: build

deps:
	@bash tools/install-deps.sh

build/CMakeCache.txt:
	cmake --preset default $(CMAKE_FLAGS)

configure: deps build/CMakeCache.txt

# Only what the window needs: a first start waits for no test, benchmark, fuzzer or tool.
program: configure
	cmake --build --preset program -j $(JOBS)

build: configure
	cmake --build --preset default -j $(JOBS)

# Starts the window; on a machine without a display it runs under Xvfb for a moment and
# saves a screenshot to build/strukton.png instead.
run: program
	@bash tools/run.sh build

test: build
	ctest --preset default -j $(JOBS)

# The full calibration of the comparison with chance (labelled slow, a minute or more).
test-slow: build
	ctest --preset slow -j $(JOBS)

# The calibration and power tables of docs/chance.md (several minutes).
chance-table: build
	build/tests/chance_table

bench: build
	build/bench/strukton_bench

# How often Breite suchen names the row length of 1200 pictures drawn from held-out seeds.
width-check: configure
	cmake --build --preset default -j $(JOBS) --target width_check
	build/tests/width_check held-out 1200

# The whole test suite built with clang under AddressSanitizer and UndefinedBehaviorSanitizer,
# in its own build folder. Any finding fails the run.
test-asan:
	@bash tools/test-asan.sh $(JOBS)

# Builds every fuzz/<name>_fuzz.cpp with libFuzzer and runs each for FUZZ_SECONDS over a
# scratch copy of its corpus; crashes land in fuzz/findings/<name>/.
fuzz:
	@FUZZ_SECONDS=$(FUZZ_SECONDS) bash tools/fuzz.sh $(JOBS)

# clang-format 14 with the repo's .clang-format over every tracked C++ file.
format:
	@bash tools/check-format.sh --fix

format-check:
	@bash tools/check-format.sh

install: build
	cmake --install build --prefix $(PREFIX)

# A Debian package in build/, its dependencies read off the program by dpkg-shlibdeps.
package: build
	@bash tools/install-deps.sh dpkg-dev file
	cd build && cpack -G DEB

# Installs that package on this machine, starts it under Xvfb, checks the launcher and
# removes the package again (root or sudo).
package-check: package
	@bash tools/check-package.sh build

clean:
	rm -rf build build-asan build-fuzz
