#!/usr/bin/env bash
# Measures the build and test budget on two cores:
#   1. cold build: a fresh build folder, compiler cache off;
#   2. warm rebuild after touching one form;
#   3. the test suite's wall time;
# and the cost per thousand lines of source and of tests.
# Budget, kept as the code grows: cold build <= 30 minutes, tests <= 15 minutes.
#
#   bash scripts/measure-build.sh            # builds into build-measure/
#   MEASURE_DIR=/tmp/m CORES=0,1 FORM=menu/frm備忘錄.cpp bash scripts/measure-build.sh
set -euo pipefail
cd "$(dirname "$0")/.."
MEASURE_DIR=${MEASURE_DIR:-build-measure}
CORES=${CORES:-0,1}
JOBS=$(($(tr -cd , <<<"$CORES" | wc -c) + 1))
FORM=${FORM:-menu/frm備忘錄.cpp}
PIN=(taskset -c "$CORES")
command -v taskset >/dev/null || PIN=()

seconds() { date +%s.%N; }
minutes() { awk -v s="$1" 'BEGIN { printf "%d min %04.1f s", int(s / 60), s - 60 * int(s / 60) }'; }
lines() { git ls-files -z -- "$@" | grep -zE '\.(cpp|h)$' | xargs -0 cat | grep -cv '^[[:space:]]*$'; }

rm -rf "$MEASURE_DIR"
mkdir -p "$MEASURE_DIR"
export CCACHE_DISABLE=1

t0=$(seconds)
"${PIN[@]}" cmake -S . -B "$MEASURE_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >"$MEASURE_DIR/configure.log" 2>&1
"${PIN[@]}" cmake --build "$MEASURE_DIR" -j "$JOBS" >/dev/null
t1=$(seconds)
cold=$(awk -v a="$t0" -v b="$t1" 'BEGIN { print b - a }')

touch "$FORM"
t0=$(seconds)
"${PIN[@]}" cmake --build "$MEASURE_DIR" -j "$JOBS" >/dev/null
t1=$(seconds)
warm=$(awk -v a="$t0" -v b="$t1" 'BEGIN { print b - a }')

t0=$(seconds)
QT_QPA_PLATFORM=offscreen "${PIN[@]}" ctest --test-dir "$MEASURE_DIR" -j "$JOBS" --output-on-failure >"$MEASURE_DIR/ctest.log" 2>&1 ||
  { tail -40 "$MEASURE_DIR/ctest.log"; echo "tests failed (see $MEASURE_DIR/ctest.log)"; }
t1=$(seconds)
tests=$(awk -v a="$t0" -v b="$t1" 'BEGIN { print b - a }')

src=$(lines ':!tests' ':!bench')
tst=$(lines tests bench)
per() { awk -v s="$1" -v n="$2" 'BEGIN { printf "%.1f s", s / (n / 1000) }'; }

echo "Measured on $JOBS cores ($CORES), compiler cache off, $(git rev-parse --short HEAD 2>/dev/null || echo '?')"
echo "  source lines (non-blank): $src, test lines: $tst"
echo "  cold build:   $(minutes "$cold")  ($(per "$cold" $((src + tst))) per 1000 lines)   budget 30 min"
echo "  warm rebuild: $(minutes "$warm")  after touching $FORM"
echo "  test suite:   $(minutes "$tests")  ($(grep -c 'Test *#' "$MEASURE_DIR/ctest.log") executables, $(per "$tests" "$tst") per 1000 test lines)   budget 15 min"
