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
# Each run of the test program is judged by googletest's own report of it
# (tools/test_reports.py), not by what it printed: every test the program
# lists must be in the reports of each way it is run, once, started and
# passed, and every process must end with exit status 0 (a fault at its exit
# comes after its report). A run that stops before its last test (a test
# calling exit(0), a crash, a time-out) fails the command with the test that
# was running named. The end-to-end test must pass: a skip of it fails too.
#
# However the command ends (a pass, a failure, an interrupt or SIGTERM), it
# ends every program it started that is still running, those that outlived
# their parents included (each test program then removes its test folders);
# an interrupt or SIGTERM ends the command with it.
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

# Every process the command started that is still there: all that descend
# from it (read from /proc, with no process of its own), into `started`. One
# whose parent ended first is among them: the command is its subreaper
# (below), and it became the command's child.
started=()
find_started() {
  local stat_file stat pid rest state ppid queue=("$$") parent child
  local -A children=()
  started=()
  for stat_file in /proc/[0-9]*/stat; do
    { read -r stat <"$stat_file"; } 2>/dev/null || continue
    pid=${stat_file#/proc/}
    pid=${pid%/stat}
    rest=${stat##*) }
    read -r state ppid _ <<<"$rest"
    [[ $state != Z ]] && children[$ppid]+=" $pid"
  done
  while ((${#queue[@]})); do
    parent=${queue[0]}
    queue=("${queue[@]:1}")
    for child in ${children[$parent]:-}; do
      started+=("$child")
      queue+=("$child")
    done
  done
  return 0
}

# Ends every program the command started: SIGTERM to each (the test programs
# remove their test folders on it, the end-to-end script its X server), once,
# and to any started meanwhile; SIGKILL for any still there after ten seconds.
end_started() {
  local -A signalled=()
  local pid tries stat remaining=()
  for ((tries = 0; tries < 100; ++tries)); do
    find_started
    for pid in "${started[@]}"; do
      if [[ -z ${signalled[$pid]:-} ]]; then
        kill -TERM "$pid" 2>/dev/null || true
        signalled[$pid]=1
      fi
    done
    # One whose parent ended first has left the tree, and is waited for too.
    remaining=()
    for pid in "${!signalled[@]}"; do
      { read -r stat <"/proc/$pid/stat"; } 2>/dev/null && [[ ${stat##*) } != Z* ]] && remaining+=("$pid")
    done
    ((${#remaining[@]})) || break
    sleep 0.1
  done
  if ((${#remaining[@]})); then kill -KILL "${remaining[@]}" 2>/dev/null || true; fi
  wait 2>/dev/null || true
}

# The folder of the runs' logs, made once the command is the subreaper.
logs=""

# However the command ends, nothing it started is left running and its logs
# go; an interrupt or SIGTERM ($1) then ends it with that signal's status.
finish() {
  set +e
  trap '' INT TERM
  end_started
  [[ -z $logs ]] || rm -rf "$logs"
  if [[ -n ${1:-} ]]; then
    echo "tools/test.sh: ended by SIG$1" >&2
    trap - EXIT "$1"
    kill -s "$1" $$
    exit $((128 + $(kill -l "$1")))
  fi
}
trap finish EXIT
trap 'finish INT' INT
trap 'finish TERM' TERM

# Runs a command and waits for it. It runs as a job of its own, because bash
# takes no signal while a command runs in the foreground: an interrupt then
# ends the command at once, with all it started.
run() {
  "$@" &
  wait "$!"
}

# A program the tests start may outlive its parent (one a test leaves running
# in the background): the command then takes it as its own child, as a child
# subreaper, so that the clean-up above finds it and ends it too, at any end
# of the command. Python sets that and starts the command again in the same
# process, once the packages (Python among them) are installed.
if [[ ${WIMBOLT_TEST_SUBREAPER:-} != "$$" ]]; then
  run tools/setup.sh --tests
  trap - EXIT INT TERM
  export WIMBOLT_TEST_SUBREAPER=$$
  exec python3 -c '
import ctypes, os, signal, sys
PR_SET_CHILD_SUBREAPER = 36
if ctypes.CDLL(None, use_errno=True).prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0) != 0:
    sys.exit("tools/test.sh cannot take the programs its tests leave: " + os.strerror(ctypes.get_errno()))
# Python ignores these two; the command and its programs take them as usual.
signal.signal(signal.SIGPIPE, signal.SIG_DFL)
signal.signal(signal.SIGXFSZ, signal.SIG_DFL)
os.execv(sys.argv[1], sys.argv[1:])' "$BASH" "$PWD/tools/test.sh" "$@"
fi

# The logs and reports of the test runs. Absolute: the programs write their
# premature-exit files and reports from their own folders.
logs=$(mktemp -d -t wimbolt-test-logs.XXXXXX)
logs=$(realpath "$logs")
jobs=$(nproc)

# The tests the test program of build folder $1 lists, into $2.
list_tests() {
  (cd "$1/tests" && exec ./wimbolt_tests --gtest_list_tests) >"$2" &
  wait "$!"
}

# Runs the test program of build folder $1 in $2 shards at once, each shard
# one process running its share of the tests in the order seed $3 gives, and
# judges them by their reports: together they must run every test the
# program lists, once. Shows the output of every shard that fails and the
# command that repeats it.
run_test_shards() {
  local build=$1 shards=$2 seed=$3
  local pids=() runs=() i status outcome
  for ((i = 0; i < shards; ++i)); do
    (cd "$build/tests" && GTEST_TOTAL_SHARDS=$shards GTEST_SHARD_INDEX=$i \
      TEST_PREMATURE_EXIT_FILE="$logs/shard$i.running" exec timeout 900 ./wimbolt_tests \
      --gtest_shuffle --gtest_random_seed="$seed" --gtest_output="xml:$logs/shard$i.xml") \
      >"$logs/shard$i.log" 2>&1 &
    pids+=("$!")
  done
  for ((i = 0; i < shards; ++i)); do
    status=0
    wait "${pids[$i]}" || status=$?
    # googletest numbers its shards from 0; they are counted from 1 here.
    runs+=(--run "test shard $((i + 1)) of $shards" "$logs/shard$i.xml" "$logs/shard$i.log" \
           "$logs/shard$i.running" "$status" \
           "(cd $build/tests && GTEST_TOTAL_SHARDS=$shards GTEST_SHARD_INDEX=$i ./wimbolt_tests --gtest_shuffle --gtest_random_seed=$seed)")
  done
  list_tests "$build" "$logs/$build.tests"
  if ! outcome=$(python3 tools/test_reports.py --list "$logs/$build.tests" --stage "the $shards shards" "${runs[@]}"); then
    echo "$outcome"
    return 1
  fi
  echo "test program: $outcome in $shards shuffled shards, seed $seed"
}

run cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DWIMBOLT_WERROR=ON -DWIMBOLT_TESTS=ON
run cmake --build build -j "$jobs"
echo "test order seed: $seed"

# The end-to-end test (the real game in an X server, played with real key
# events) meanwhile, under ctest. It must be there and pass.
end_to_end=EndToEnd.TitleInXvfb
listed=$(cd build && ctest -N -L '^end_to_end$')
if ! grep -x "  Test *#[0-9]*: $end_to_end" <<<"$listed" >/dev/null; then
  echo "the build has no end-to-end test $end_to_end"
  exit 1
fi
(cd build && exec ctest -L '^end_to_end$' --show-only=json-v1) >"$logs/end_to_end.json"
(cd build && exec ctest --output-on-failure --no-tests=error -L '^end_to_end$' \
  --output-junit "$logs/end_to_end-junit.xml") >"$logs/end_to_end.log" 2>&1 &
others=$!
shards_ok=1
run_test_shards build "$jobs" "$seed" >"$logs/shards.out" || shards_ok=0
others_ok=1
wait "$others" || others_ok=0
cat "$logs/end_to_end.log"
# It must have run to its end and passed, by ctest's report: a skip of it is
# no pass.
if outcome=$(python3 tools/test_reports.py --stage "the end-to-end test" \
    --ctest "$logs/end_to_end.json" "$logs/end_to_end-junit.xml"); then
  echo "end-to-end test: $outcome"
else
  echo "$outcome"
  others_ok=0
fi
if ((!others_ok)); then echo "the end-to-end test $end_to_end failed"; fi
cat "$logs/shards.out"
((shards_ok && others_ok))

# The test program whole in one process, in its own order, as a developer
# runs it, while the sanitizer build compiles: a test that reads what the
# tests before it left fails here every time, not only when a shuffle puts
# the two in one shard.
(cd build/tests && TEST_PREMATURE_EXIT_FILE="$logs/whole.running" exec timeout 1800 ./wimbolt_tests \
  --gtest_output="xml:$logs/whole.xml") >"$logs/whole.log" 2>&1 &
whole=$!
run cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DWIMBOLT_SANITIZE=ON -DWIMBOLT_BENCH=OFF \
  -DWIMBOLT_WERROR=ON -DWIMBOLT_TESTS=ON
run cmake --build build-asan -j "$jobs"
status=0
wait "$whole" || status=$?
if ! outcome=$(python3 tools/test_reports.py --list "$logs/build.tests" --stage "the whole run" \
    --run "the test program run whole in one process" "$logs/whole.xml" "$logs/whole.log" \
    "$logs/whole.running" "$status" "(cd build/tests && ./wimbolt_tests)"); then
  echo "$outcome"
  exit 1
fi
echo "test program whole, in order: $outcome"

# The sanitizer build's test program under ctest, a process for each test:
# every test it has, picked by their label. Each process writes its report
# in the build's report folder, emptied first; ctest's own report keeps the
# output of a test whose process left none.
reports=build-asan/tests/reports
rm -rf "$reports"
(cd build-asan && exec ctest -L '^wimbolt_tests$' --show-only=json-v1) >"$logs/sanitizer.json"
status=0
run env ASAN_OPTIONS=detect_leaks=0 ctest --test-dir build-asan --output-on-failure -j "$jobs" -L '^wimbolt_tests$' \
  --no-tests=error --output-junit "$logs/sanitizer-junit.xml" --test-output-size-passed $((64 << 20)) \
  --test-output-size-failed $((64 << 20)) || status=$?
ASAN_OPTIONS=detect_leaks=0 list_tests build-asan "$logs/build-asan.tests"
if ! outcome=$(python3 tools/test_reports.py --list "$logs/build-asan.tests" --stage "the sanitizer build's run" \
    --folder "the sanitizer build" "$reports" \
    "(cd build-asan/tests && ASAN_OPTIONS=detect_leaks=0 ./wimbolt_tests --gtest_filter=%s)" \
    --ctest "$logs/sanitizer.json" "$logs/sanitizer-junit.xml"); then
  echo "$outcome"
  exit 1
fi
if ((status)); then
  echo "the sanitizer build's ctest run failed (exit status $status), as its output above shows"
  exit 1
fi
echo "sanitizer build: $outcome, each in a process of its own"

# The score-file parser under libFuzzer for one minute.
run cmake -S fuzz -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++
run cmake --build build-fuzz -j "$jobs"
mkdir -p build-fuzz/findings
run build-fuzz/score_file_fuzz -max_total_time=60 -print_final_stats=1 \
  -artifact_prefix=build-fuzz/findings/ build-fuzz/corpus
echo "fuzzer: no failure in 60 seconds"
