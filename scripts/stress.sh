#!/usr/bin/env bash
# The long crash and concurrency stress run: workstations saving slips,
# quotation conversions, receipts and payments through the program's services
# while random ones are killed with SIGKILL; the books are checked every 50 kills
# and at the end. Prints every kill with its seed, the saves committed per
# kind and every violation (goal: none); a child that ends by itself fails
# the run. The seed replays the kill schedule only, not the interleaving.
# Build first (scripts/build.sh).
#   bash scripts/stress.sh [processes (2-4, default 3)] [kills (default 1000)] [seed]
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build}
args=(--procs "${1:-3}" --kills "${2:-1000}" --every 50 --max-delay-ms 600)
if [ -n "${3:-}" ]; then args+=(--seed "$3"); fi
exec "$BUILD_DIR/tests/stress/tallyforge_stress" "${args[@]}"
