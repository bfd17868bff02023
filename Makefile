# A thin front on the CMake presets. `make test PRESET=sanitize` runs the tests under ASan and UBSan.

PRESET ?= release
JOBS ?= $(shell nproc)
BIN := build/$(PRESET)/bin
SCREENSHOTS := build/$(PRESET)/screenshots
SOURCES = $(shell find src tools tests bench fuzz -name '*.h' -o -name '*.cpp')

.PHONY: build run test bench screenshots format check-format tidy fuzz packages clean

build: packages
	@test -f build/$(PRESET)/build.ninja || cmake --preset $(PRESET)
	cmake --build --preset $(PRESET) --parallel $(JOBS) $(if $(TARGETS),--target $(TARGETS))

run: TARGETS = ferrowick assets
run: build
	$(BIN)/ferrowick $(ARGS)

test: build
	ctest --preset $(PRESET) --parallel $(JOBS) $(ARGS)

bench: TARGETS = ferrowick_bench
bench: build
	$(BIN)/ferrowick_bench $(ARGS)

screenshots: TARGETS = ferrowick_tests assets
screenshots: build
	rm -rf $(SCREENSHOTS)
	FERROWICK_SCREENSHOTS=$(abspath $(SCREENSHOTS)) ctest --preset $(PRESET) --parallel $(JOBS) \
		$(or $(ARGS),-R 'Tour.*/(english|german|russian|wide)|FirstSteps')

format: packages
	@clang-format -i $(SOURCES)

check-format: packages
	@clang-format --dry-run --Werror $(SOURCES)

tidy:
	@scripts/install-packages clang clang-tidy
	cmake -S . -B build/tidy -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON
	find src tools -name '*.cpp' | xargs -P $(JOBS) -n 1 clang-tidy -p build/tidy --quiet

# Builds the fuzzers with clang. `make fuzz RUN=markup FUZZ_SECONDS=300` also runs one, on its seeds and findings and
# on the corpus that it has grown in build/fuzz/corpus.
FUZZ_SECONDS ?= 60
fuzz:
	@scripts/install-packages clang libclang-rt-14-dev
	@test -f build/fuzz/build.ninja || cmake --preset fuzz
	cmake --build --preset fuzz --parallel $(JOBS)
	$(if $(RUN),mkdir -p build/fuzz/corpus/$(RUN) && build/fuzz/bin/fuzz_$(RUN) -max_total_time=$(FUZZ_SECONDS) \
		-artifact_prefix=build/fuzz/$(RUN)- build/fuzz/corpus/$(RUN) tests/faults/inputs/$(RUN))

packages:
	@scripts/install-packages

clean:
	rm -rf build
