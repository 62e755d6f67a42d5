#!/usr/bin/env bash
# The long crash and concurrency stress run: workstations posting every kind
# of slip, write-off, cheque, invoice, voucher and pay slip through the
# program's services while random ones are killed with SIGKILL, most kills
# inside a write transaction or a commit; the books are checked every 50
# kills and at the end. Prints every kill with its seed and the phase it hit,
# the saves committed per kind, the refusals per reason, the kills per phase
# and every violation (goal: none); a child that ends by itself (a used-up
# number series, the engine's own text, a crash) fails the run. The seed
# replays the kill schedule and the children's choices only, not the
# interleaving. Build first (scripts/build.sh). TALLYFORGE_STRESS_ONLY (kinds,
# comma-separated, as the run names them) narrows the mix, e.g. to the sales
# and invoice kinds:
#   TALLYFORGE_STRESS_ONLY=新銷貨,改銷貨,銷貨改金額,銷貨改號,銷貨改單別,刪銷貨,開發票,分張開立,作廢發票,刪發票
# TALLYFORGE_STRESS_SKIP leaves kinds out. A refusal that no lock of its
# work explains counts as a violation, with its text.
# TALLYFORGE_STRESS_SETTING4=1 runs the firm under 設定4 (amounts counted by
# the sales save from the lines).
#   bash scripts/stress.sh [processes (2-4, default 3)] [kills (default 1000)] [seed]
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build}
args=(--procs "${1:-3}" --kills "${2:-1000}" --every 50 --max-delay-ms 600)
if [ -n "${3:-}" ]; then args+=(--seed "$3"); fi
if [ -n "${TALLYFORGE_STRESS_SETTING4:-}" ]; then args+=(--setting4); fi
exec "$BUILD_DIR/tests/stress/tallyforge_stress" "${args[@]}"
