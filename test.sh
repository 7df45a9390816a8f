#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the suite, the same suite built
# with AddressSanitizer and UndefinedBehaviorSanitizer, and a bounded fuzz run.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/packages.sh
ensure_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"

echo "== The suite (with the real program under valgrind)"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DWARNINGS_AS_ERRORS=ON
cmake --build build
ctest --test-dir build --output-on-failure

echo "== The suite under AddressSanitizer and UndefinedBehaviorSanitizer"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DWARNINGS_AS_ERRORS=ON \
    -DSANITIZE=ON
cmake --build build-asan
ASAN_OPTIONS=detect_leaks=1 \
LSAN_OPTIONS=suppressions=$PWD/tests/sanitizers/lsan.supp:print_suppressions=0 \
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir build-asan --output-on-failure

if command -v clang++ >/dev/null; then
    echo "== The reading fuzzed for ${FUZZ_SECONDS:-30} s"
    cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DFUZZING=ON \
        -DFUZZ_SECONDS="${FUZZ_SECONDS:-30}"
    cmake --build build-fuzz
    ctest --test-dir build-fuzz --output-on-failure
fi
