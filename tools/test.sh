#!/usr/bin/env bash
# Installs what is missing, builds and runs every test: the suite as built for
# playing, then the same suite with the fuzz target under AddressSanitizer,
# LeakSanitizer and UndefinedBehaviorSanitizer (clang).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/build.sh
(cd build && ctest --output-on-failure -j"$(nproc)")

cmake -S . -B build-san -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ \
      -DMORVAST_SANITIZE=ON -DMORVAST_FUZZ=ON >/dev/null
export ASAN_OPTIONS=detect_leaks=1
export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
cmake --build build-san -j"$(nproc)"
cd build-san
ctest --output-on-failure -j"$(nproc)"
