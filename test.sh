#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what is missing, checks the formatting, and builds and runs every test through
# the CMake workflow presets: the suite, the same suite built with AddressSanitizer and
# UndefinedBehaviorSanitizer, and a bounded fuzz run of the reading (FUZZ_SECONDS, 30 by
# default).
set -euo pipefail
cd "$(dirname "$0")"
source scripts/packages.sh
ensure_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"

if [ -n "${SKIP_FORMAT_CHECK:-}" ]; then
    echo "== The formatting is not checked here (SKIP_FORMAT_CHECK): Debian 12's clang-format is the reference"
else
    echo "== The formatting of every C++ source against .clang-format"
    git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror
fi

echo "== The suite (with the real program under valgrind)"
cmake --workflow --preset default

echo "== The suite under AddressSanitizer and UndefinedBehaviorSanitizer"
cmake --workflow --preset asan

echo "== The reading fuzzed for ${FUZZ_SECONDS:-30} s"
cmake --preset fuzz -DFUZZ_SECONDS="${FUZZ_SECONDS:-30}" >/dev/null
cmake --workflow --preset fuzz
