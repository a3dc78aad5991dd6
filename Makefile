# Quillmere: the two set-up commands and a few shortcuts. Everything goes through CMake presets.
PRESET ?= release
JOBS ?= $(shell nproc)
BIN = build/$(PRESET)/src/app

.PHONY: deps build run test test-asan bench play clean

deps:
	scripts/install-deps

build: deps
	cmake --preset $(PRESET)
	cmake --build --preset $(PRESET) -j $(JOBS)

run: build
	$(BIN)/quillmere $(ARGS)

test: build
	ctest --preset $(PRESET)

test-asan:
	LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp ASAN_OPTIONS=detect_leaks=1 $(MAKE) test PRESET=asan

bench: build
	build/$(PRESET)/bench/quillmere-bench

# The test player through the whole game from a new save: records and plot into PLAY_OUT.
PLAY_OUT ?= build/play
PLOT_PYTHON ?= /usr/bin/python3  # Debian's, where python3-matplotlib installs
play: build
	build/$(PRESET)/tests/quillmere-play --out $(PLAY_OUT) $(ARGS); status=$$?; \
	$(PLOT_PYTHON) scripts/play-plot.py $(PLAY_OUT); echo "play-through in $(abspath $(PLAY_OUT))"; exit $$status

clean:
	rm -rf build
