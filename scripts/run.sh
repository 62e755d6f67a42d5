#!/usr/bin/env bash
# Installs what the project needs, builds, installs the program folder and
# starts Tallyforge on its database there (created on the first start).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup-deps.sh
bash scripts/build.sh
BUILD_DIR=${BUILD_DIR:-build}
PROGRAM_DIR=${PROGRAM_DIR:-$HOME/Tallyforge}
mkdir -p "$PROGRAM_DIR"
cp -f "$BUILD_DIR/app/Tallyforge" "$PROGRAM_DIR/"
if [ -f "$BUILD_DIR/smsclient/libCorvane.so" ]; then
  cp -f "$BUILD_DIR/smsclient/libCorvane.so" "$PROGRAM_DIR/"
  # Register the SMS gateway client as an installer would.
  if [ -x "$BUILD_DIR/smsclient/corvane-register" ]; then
    "$BUILD_DIR/smsclient/corvane-register" "$PROGRAM_DIR/libCorvane.so" "$PROGRAM_DIR"
  fi
fi
cd "$PROGRAM_DIR"
exec ./Tallyforge
