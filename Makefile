# The set-up commands: `make run` and `make test`. Each installs what is
# missing, configures and builds. The build trees:
#   build/          Debug, warnings are errors: the developers' tree, where the tests run
#   build-release/  Release as players get it, warnings are errors too: `make test`
#                   builds it so that an optimised build never breaks unseen; benchmarks run here
#   build-asan/     the sanitizer build of `make sanitize`
#   build-fuzz/     the fuzz targets of `make fuzz`, built with clang
BUILD   := build
RELEASE := build-release
FUZZ    := build-fuzz
# How long `make fuzz` runs each target; `make test` runs them for a moment so
# that they keep building and their seeds keep passing.
FUZZ_SECONDS := 60
JOBS    := $(shell nproc 2>/dev/null || echo 2)

.PHONY: all deps configure build release run test bench sanitize fuzz clean

all: build

deps:
	@sh tools/install-deps.sh

# A tree of another build type (an older build/) is configured anew.
configure: deps
	@grep -qs '^CMAKE_BUILD_TYPE:STRING=Debug$$' $(BUILD)/CMakeCache.txt && test -f $(BUILD)/build.ninja || \
	  cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTARVELLE_WERROR=ON

build: configure
	cmake --build $(BUILD) -j $(JOBS)

release: deps
	@test -f $(RELEASE)/build.ninja || \
	  cmake -S . -B $(RELEASE) -G Ninja -DCMAKE_BUILD_TYPE=Release -DTARVELLE_WERROR=ON
	cmake --build $(RELEASE) -j $(JOBS)

run: build
	$(BUILD)/bin/tarvelle

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)
	$(MAKE) --no-print-directory release
	$(MAKE) --no-print-directory fuzz FUZZ_SECONDS=3

bench: release
	@for b in $(RELEASE)/bin/bench-*; do echo "== $$b"; $$b; done

# Address and undefined-behaviour sanitizers over the headless tests.
sanitize: deps
	@test -f build-asan/build.ninja || cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTARVELLE_SANITIZE=ON
	cmake --build build-asan -j $(JOBS)
	cd build-asan && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS) -L headless

# One libFuzzer target per reader of a file (fuzz/), each run for FUZZ_SECONDS.
fuzz: deps
	@test -f $(FUZZ)/build.ninja || CC=clang CXX=clang++ \
	  cmake -S . -B $(FUZZ) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARVELLE_FUZZ=ON -DTARVELLE_WERROR=ON
	cmake --build $(FUZZ) -j $(JOBS) --target fuzz_targets
	QT_QPA_PLATFORM=offscreen sh fuzz/run.sh $(FUZZ)/fuzz $(FUZZ_SECONDS)

clean:
	rm -rf $(BUILD) $(RELEASE) build-asan $(FUZZ)
