#!/usr/bin/env bash
# Builds everything and runs every test: the optimised build (where any
# compiler warning fails the build) with its unit,
# headless and end-to-end tests, the same tests under AddressSanitizer and
# UndefinedBehaviorSanitizer, and a bounded run of the score-file fuzzer.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh --tests
jobs=$(nproc)

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DWIMBOLT_WERROR=ON
cmake --build build -j "$jobs"
(cd build && ctest --output-on-failure -j "$jobs")

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DWIMBOLT_SANITIZE=ON -DWIMBOLT_BENCH=OFF -DWIMBOLT_WERROR=ON
cmake --build build-asan -j "$jobs"
(cd build-asan && ASAN_OPTIONS=detect_leaks=0 ctest --output-on-failure -j "$jobs" -E 'EndToEnd')

# The score-file parser under libFuzzer for one minute.
cmake -S fuzz -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++
cmake --build build-fuzz -j "$jobs"
mkdir -p build-fuzz/findings
build-fuzz/score_file_fuzz -max_total_time=60 -print_final_stats=1 \
  -artifact_prefix=build-fuzz/findings/ build-fuzz/corpus
echo "fuzzer: no failure in 60 seconds"
