#!/usr/bin/env bash
# Builds everything and runs every test: the optimised build (where any
# compiler warning fails the build) with its unit,
# headless and end-to-end tests, the same tests under AddressSanitizer and
# UndefinedBehaviorSanitizer, and a bounded run of the score-file fuzzer.
#
# The optimised build runs the test program whole, split in shards of one
# process each and in a shuffled order, as a developer runs it: a test that
# finds what an earlier one left fails there. The order's seed changes daily
# and is printed; WIMBOLT_TEST_SEED=N (1 to 99999) repeats an order. The
# sanitizer build runs each test in a process of its own, in the program's
# order, so a test that holds only after another fails there. The program
# also runs whole in one process, in its own order, as a developer runs it.
#
# Every run of the test program must reach its end: one that stops before its
# last test has run (a test calling exit(0), a crash, a time-out) fails the
# command, whatever its exit status, with the test that was running named.
set -euo pipefail
cd "$(dirname "$0")/.."

# A seed is refused before anything is built: googletest takes 0 as "pick one
# from the clock", warns about text and wraps numbers past 99999, and none of
# those repeats the order the seed line shows. Leading zeros are read as
# decimal, as googletest reads them; an empty seed is no seed.
if [[ -n ${WIMBOLT_TEST_SEED:-} ]]; then
  if ! [[ $WIMBOLT_TEST_SEED =~ ^0*[1-9][0-9]{0,4}$ ]]; then
    echo "WIMBOLT_TEST_SEED must be a whole number from 1 to 99999, not '$WIMBOLT_TEST_SEED'" >&2
    exit 2
  fi
  seed=$((10#$WIMBOLT_TEST_SEED))
else
  seed=$(($(date -u +%s) / 86400 % 99999 + 1))
fi

tools/setup.sh --tests
jobs=$(nproc)

# The logs of the test runs, removed however the command ends. Absolute: the
# programs write their premature-exit files from their own folders.
logs=$(mktemp -d -t wimbolt-test-logs.XXXXXX)
trap 'rm -rf "$logs"' EXIT
logs=$(realpath "$logs")

# The test that was running when the log $1 of a test program ends: the last
# one started with no outcome after it; nothing when none was.
running_test() {
  awk '/\[ RUN      \] / { sub(/.*\[ RUN      \] /, ""); running = $0; next }
       /\[       OK \] |\[  FAILED  \] |\[  SKIPPED \] / { running = "" }
       END { print running }' "$1"
}

# Judges a finished run of the test program from its exit status $1, its log
# $2 and googletest's premature-exit file $3, which the program makes as it
# starts and deletes only when it returns from its last test. Prints the
# number of tests that passed; or else what went wrong, and returns 1.
judge_test_run() {
  local status=$1 log=$2 running=$3 name count
  if [[ -e $running ]]; then
    name=$(running_test "$log")
    if [[ -n $name ]]; then name="during $name"; else name="outside any test"; fi
    echo "stopped $name, before its last test (exit status $status)"
    return 1
  fi
  if ((status)); then
    echo "failed"
    return 1
  fi
  count=$(sed -n 's/^\[  PASSED  \] \([0-9]*\) tests\?\.$/\1/p' "$log")
  if ! [[ $count =~ ^[0-9]+$ ]]; then
    echo "ended without its count of passed tests"
    return 1
  fi
  echo "$count"
}

# Reads ctest's JUnit report $2 on the tests of the test program of build
# folder $3 named in $1, one a line. Each ran alone in a process of its own,
# which must have reached googletest's closing line for it: says where each
# that did not stopped and how to repeat it (with the settings $4), with its
# output when ctest has not shown it as failed, and returns 1 if any did not.
check_ctest_report() {
  awk -v build="$3" -v settings="$4" '
    function unescaped(text) {
      gsub(/&lt;/, "<", text); gsub(/&gt;/, ">", text); gsub(/&quot;/, "\"", text)
      gsub(/&apos;/, "\047", text); gsub(/&amp;/, "\\&", text)
      return text
    }
    FNR == NR { program[$0] = 1; next }
    /^\t<testcase name="/ {
      name = $0; sub(/^\t<testcase name="/, "", name); sub(/".*/, "", name)
      name = unescaped(name)
      reported[name] = 1
      judged = (name in program) && !/status="disabled"/
      failed = /status="fail"/
      ended = 0; running = ""; output = ""
      next
    }
    !judged { next }
    /^\t\t<system-out>/ { sub(/^\t\t<system-out>/, ""); within = 1 }
    within {
      if (sub(/<\/system-out>$/, "")) within = 0
      $0 = unescaped($0)
      if ($0 != "" || within) output = output $0 "\n"
      if (/\[ RUN      \] /) { running = $0; sub(/.*\[ RUN      \] /, "", running) }
      else if (/\[       OK \] |\[  FAILED  \] |\[  SKIPPED \] /) running = ""
      if (/^\[==========\] 1 test from 1 test suite ran\./) ended = 1
      next
    }
    /^\t<\/testcase>/ {
      if (!ended) {
        if (!failed) printf "%s", output
        print "the sanitizer build\047s test program, run by ctest for " name " alone, stopped " \
              (running == "" ? "outside the test" : "during " running) ", before its end; to repeat it:"
        # ctest names a test of parameters with their values after a "#";
        # googletest has named the test in its run.
        filter = running
        if (filter == "") { filter = name; sub(/  # .*/, "", filter) }
        print "  (cd " build "/tests && " settings " ./wimbolt_tests --gtest_filter=" filter ")"
        stopped = 1
      }
      judged = 0
    }
    END {
      for (name in program) if (!(name in reported)) {
        print "the sanitizer build\047s test " name " is missing from ctest\047s report"
        stopped = 1
      }
      exit stopped
    }' "$1" "$2"
}

# Runs the test program of build folder $1 in $2 shards at once, each shard
# one process running its share of the tests in the order seed $3 gives.
# Shows the output of every shard that fails and the command that repeats it.
run_test_shards() {
  local build=$1 shards=$2 seed=$3
  local pids=() i status outcome failed=0 passed=0
  for ((i = 0; i < shards; ++i)); do
    (cd "$build/tests" && GTEST_TOTAL_SHARDS=$shards GTEST_SHARD_INDEX=$i \
      TEST_PREMATURE_EXIT_FILE="$logs/shard$i.running" timeout 900 ./wimbolt_tests \
      --gtest_shuffle --gtest_random_seed="$seed") >"$logs/shard$i.log" 2>&1 &
    pids+=("$!")
  done
  for ((i = 0; i < shards; ++i)); do
    status=0
    wait "${pids[$i]}" || status=$?
    if outcome=$(judge_test_run "$status" "$logs/shard$i.log" "$logs/shard$i.running"); then
      passed=$((passed + outcome))
    else
      failed=1
      cat "$logs/shard$i.log"
      echo "test shard $i of $shards $outcome; to repeat it:"
      echo "  (cd $build/tests && GTEST_TOTAL_SHARDS=$shards GTEST_SHARD_INDEX=$i ./wimbolt_tests --gtest_shuffle --gtest_random_seed=$seed)"
    fi
  done
  if ((failed)); then return 1; fi
  echo "test program: $passed tests passed in $shards shuffled shards, seed $seed"
}

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DWIMBOLT_WERROR=ON
cmake --build build -j "$jobs"
echo "test order seed: $seed"
# The tests outside the test program (the end-to-end run in an X server)
# meanwhile, under ctest.
(cd build && ctest --output-on-failure -LE wimbolt_tests) >"$logs/others.log" 2>&1 &
others=$!
shards_ok=1
run_test_shards build "$jobs" "$seed" || shards_ok=0
others_ok=1
wait "$others" || others_ok=0
cat "$logs/others.log"
((shards_ok && others_ok))

# The test program whole in one process, in its own order, as a developer
# runs it, while the sanitizer build compiles: a test that reads what the
# tests before it left fails here every time, not only when a shuffle puts
# the two in one shard.
(cd build/tests && TEST_PREMATURE_EXIT_FILE="$logs/whole.running" timeout 1800 ./wimbolt_tests) \
  >"$logs/whole.log" 2>&1 &
whole=$!
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DWIMBOLT_SANITIZE=ON -DWIMBOLT_BENCH=OFF -DWIMBOLT_WERROR=ON
cmake --build build-asan -j "$jobs"
status=0
wait "$whole" || status=$?
if ! outcome=$(judge_test_run "$status" "$logs/whole.log" "$logs/whole.running"); then
  cat "$logs/whole.log"
  echo "the test program run whole in one process $outcome; to repeat it: (cd build/tests && ./wimbolt_tests)"
  exit 1
fi
echo "test program whole, in order: [  PASSED  ] $outcome tests."

# The sanitizer build under ctest, a process for each test. A process that
# exits 0 passes there even when its test stopped half-way, so ctest's report
# (with each test's output whole) is read after it.
status=0
(cd build-asan && ASAN_OPTIONS=detect_leaks=0 ctest --output-on-failure -j "$jobs" -E 'EndToEnd' \
  --output-junit "$logs/sanitizer.xml" --test-output-size-passed $((64 << 20)) \
  --test-output-size-failed $((64 << 20))) || status=$?
(cd build-asan && ctest -N -L wimbolt_tests -E 'EndToEnd') | sed -n 's/^ *Test *#[0-9]*: //p' >"$logs/sanitizer.tests"
if [[ ! -s $logs/sanitizer.tests || ! -f $logs/sanitizer.xml ]]; then
  echo "ctest gave no list or no report of the sanitizer build's tests"
  exit 1
fi
check_ctest_report "$logs/sanitizer.tests" "$logs/sanitizer.xml" build-asan ASAN_OPTIONS=detect_leaks=0
((status == 0))

# The score-file parser under libFuzzer for one minute.
cmake -S fuzz -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++
cmake --build build-fuzz -j "$jobs"
mkdir -p build-fuzz/findings
build-fuzz/score_file_fuzz -max_total_time=60 -print_final_stats=1 \
  -artifact_prefix=build-fuzz/findings/ build-fuzz/corpus
echo "fuzzer: no failure in 60 seconds"
