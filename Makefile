# Two set-up commands: `make play` and `make test`. Everything else is a helper of those.
JOBS ?= $(shell nproc)
BUILD ?= build
ASAN_BUILD ?= build-asan
APP_ARGS ?=

.PHONY: deps build build-asan test test-normal test-asan play bench soak screenshots format format-check clean

deps:
	@bash scripts/install-deps.sh

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j $(JOBS)

build-asan: deps
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DBRELLMOOR_SANITIZE=ON -DBRELLMOOR_BENCH=OFF
	cmake --build $(ASAN_BUILD) -j $(JOBS)

test-normal: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

test-asan: build-asan
	cd $(ASAN_BUILD) && ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
		ctest --output-on-failure -j $(JOBS)

test: test-normal test-asan

play: build
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ]; then \
		echo "No display found. To run the game headless:"; \
		echo "  $(BUILD)/brellmoor --headless --frames 1400 --snapshot-at 21:home.png"; \
		echo "(or run 'make play' from a desktop session)"; \
	else \
		$(BUILD)/brellmoor $(APP_ARGS); \
	fi

# Every benchmark, then its figures beside their references from the same run.
bench: build
	@bash bench/run_all.sh $(BUILD)

# The long monkey run in the sanitizer build: SOAK_EVENTS per seed, a new seed each time unless
# SOAK_SEED is given (the seed is printed; set it again to replay a failure).
SOAK_EVENTS ?= 30000
SOAK_SEED ?= $(shell od -An -N3 -tu4 /dev/urandom | tr -d ' ')
soak: build-asan
	cd $(ASAN_BUILD) && ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
		SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy BRELLMOOR_MONKEY_EVENTS=$(SOAK_EVENTS) BRELLMOOR_MONKEY_SEED=$(SOAK_SEED) \
		./game_tests --gtest_filter='MonkeyRun.*'

# The README's pictures, drawn headless from the real game into docs/.
screenshots: build
	cd $(BUILD) && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy BRELLMOOR_DOCS_DIR=$(CURDIR)/docs \
		./game_tests --gtest_filter='DocsScreenshots.*'

# Every C++ file of the tree as .clang-format lays it out; format-check changes nothing and fails
# on the first file that is off (CI runs it).
SOURCES = git ls-files '*.cpp' '*.hpp' '*.h'
format: deps
	$(SOURCES) | xargs clang-format -i
format-check: deps
	$(SOURCES) | xargs clang-format --dry-run --Werror

clean:
	rm -rf $(BUILD) $(ASAN_BUILD)
