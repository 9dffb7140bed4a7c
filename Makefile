# Quick start: `make run` and `make test`. Both install what is missing, configure and build.
BUILD ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
CMAKE_FLAGS ?=
ASAN_BUILD ?= build-asan
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
PREFIX ?= /usr/local

.PHONY: all deps configure build run test bench test-asan fuzz install package package-check clean

all: build

deps:
	@bash tools/install-deps.sh

$(BUILD)/CMakeCache.txt:
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS)

configure: deps $(BUILD)/CMakeCache.txt

build: configure
	cmake --build $(BUILD) -j $(JOBS)

# Starts the window; on a machine without a display it runs under Xvfb for a moment and
# saves a screenshot to $(BUILD)/strukton.png instead.
run: build
	@bash tools/run.sh $(BUILD)

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

bench: build
	$(BUILD)/bench/strukton_bench

# The whole test suite built with clang under AddressSanitizer and UndefinedBehaviorSanitizer,
# in its own build folder. Any finding fails the run.
test-asan:
	@bash tools/test-asan.sh $(ASAN_BUILD) $(JOBS)

# Builds every fuzz/<name>_fuzz.cpp with libFuzzer and runs each for FUZZ_SECONDS over a
# scratch copy of its corpus; crashes land in fuzz/findings/<name>/.
fuzz:
	@FUZZ_SECONDS=$(FUZZ_SECONDS) bash tools/fuzz.sh $(FUZZ_BUILD) $(JOBS)

install: build
	cmake --install $(BUILD) --prefix $(PREFIX)

# A Debian package in $(BUILD)/, its dependencies read off the program by dpkg-shlibdeps.
package: build
	@bash tools/install-deps.sh dpkg-dev file
	cd $(BUILD) && cpack -G DEB

# Installs that package on this machine, starts it under Xvfb, checks the launcher and
# removes the package again (root or sudo).
package-check: package
	@bash tools/check-package.sh $(BUILD)

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD)
