# The everyday commands. The build itself is in CMakeLists.txt.
#
#   make run        builds the app and opens it
#   make build      builds everything, or only TARGETS="quiz_test quorbix-drive"
#   make dev        the same, quick to compile; build/ stays so until `make release`
#   make test       builds and runs the tests, or only ONLY="quiz stage", or only CASES='TriviaQuiz.*'
#   make sanitize   runs them under the address and undefined-behaviour sanitizers
#   make soak       plays every game at random, with new seeds, SOAK_ROUNDS times over
#   make sheets     writes contact sheets of every screen and game, or of GAMES="64 76", to build/sheets/
#   make bench      prints the figures for speed and memory
#   make format     formats the sources; `make check-format` only checks
#   make tidy       runs clang-tidy

JOBS ?= $(shell nproc)
PRESET ?= $(shell cat build/preset 2>/dev/null || echo release)
SOAK_ROUNDS ?= 20

SOURCES = $(shell find src tests tools -name '*.cpp' -o -name '*.hpp')
TEST_PROGRAMS = $(ONLY:%=%_test)
CTEST = $(if $(CASES),GTEST_FILTER='$(CASES)') ctest -j $(JOBS) --output-on-failure --no-tests=error \
	$(if $(ONLY),-R '^($(shell echo $(TEST_PROGRAMS) | tr ' ' '|'))/') --test-dir

# $(call compile,PRESET,FOLDER,TARGETS)
define compile
	@if [ "$$(cat $2/preset 2>/dev/null)" != $1 ] || [ CMakePresets.json -nt $2/preset ]; then \
		cmake --preset $1 --log-level=WARNING && echo $1 > $2/preset; fi
	@cmake --build $2 -j $(JOBS) $(if $3,--target $3)
endef

.PHONY: build dev release run test sanitize soak sheets bench format check-format tidy clean packages check-packages

build: packages
	$(call compile,$(PRESET),build,$(TARGETS))

dev release: packages
	$(call compile,$@,build,$(TARGETS))

run: packages
	$(call compile,$(PRESET),build,quorbix)
	build/quorbix

test: packages
	$(call compile,$(PRESET),build,$(TEST_PROGRAMS))
	$(CTEST) build

sanitize: packages
	$(call compile,sanitize,build/sanitize,$(or $(TEST_PROGRAMS),tests/all))
	$(CTEST) build/sanitize

soak: packages
	$(call compile,sanitize,build/sanitize,app_test)
	shuf -i 1-1000000000 -n $(SOAK_ROUNDS) | xargs -P $(JOBS) -I {} env QUORBIX_SEED={} \
		build/sanitize/tests/app_test --gtest_filter='*RandomPlay*' --gtest_brief=1

sheets: packages
	$(call compile,$(PRESET),build,quorbix-sheets)
	build/quorbix-sheets $(if $(GAMES),build/sheets $(GAMES),--all build/sheets)

bench: packages check-packages
	$(call compile,bench,build/bench,quorbix-bench quorbix)
	build/bench/quorbix-bench

format: check-packages
	@echo $(SOURCES) | xargs -n 20 -P $(JOBS) clang-format -i

check-format: check-packages
	@echo $(SOURCES) | xargs -n 20 -P $(JOBS) clang-format --dry-run --Werror

tidy: packages check-packages
	@cmake --preset tidy --log-level=WARNING
	@echo $(or $(FILES),$(filter-out tests/%,$(filter %.cpp,$(SOURCES)))) | xargs -n 1 -P $(JOBS) clang-tidy -p build/tidy --quiet

clean:
	rm -rf build

packages:
	@tools/install-packages

check-packages:
	@tools/install-packages checks
