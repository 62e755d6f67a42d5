#!/usr/bin/env bash
# Installs what the project needs, builds, installs the program folder and
# starts Tallyforge on its database there (created on the first start).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup-deps.sh
bash scripts/build.sh
BUILD_DIR=${BUILD_DIR:-build}
PROGRAM_DIR=${PROGRAM_DIR:-$HOME/Tallyforge}
# PROGRAM_GROUP=<group>: a program folder shared by the accounts of that group
# (see the README): the folder belongs to the group with mode 2770, whose
# set-group-ID bit tells the program to keep what it creates readable and
# writable by the group and by nobody else.
PROGRAM_GROUP=${PROGRAM_GROUP:-}
if [ -n "$PROGRAM_GROUP" ]; then
  if ! getent group "$PROGRAM_GROUP" >/dev/null; then
    echo "run.sh: there is no group '$PROGRAM_GROUP'; create it and add the accounts:" >&2
    echo "  sudo groupadd $PROGRAM_GROUP && sudo usermod -aG $PROGRAM_GROUP <account>" >&2
    exit 1
  fi
  umask 007
fi
mkdir -p "$PROGRAM_DIR"
if [ -n "$PROGRAM_GROUP" ]; then
  chgrp "$PROGRAM_GROUP" "$PROGRAM_DIR"
  chmod 2770 "$PROGRAM_DIR"
  # Files made before the folder was shared: the group's, never others'.
  find "$PROGRAM_DIR" -maxdepth 1 -type f -user "$(id -u)" -exec chgrp "$PROGRAM_GROUP" {} + \
    -exec chmod o-rwx {} +
  for f in "$PROGRAM_DIR"/Tallyforge.mdb "$PROGRAM_DIR"/Tallyforge.mdb.lock; do
    if [ -f "$f" ] && [ -O "$f" ]; then chmod 0660 "$f"; fi
  done
  if [ -f "$PROGRAM_DIR/Tallyforge.ini" ] && [ -O "$PROGRAM_DIR/Tallyforge.ini" ]; then
    chmod 0640 "$PROGRAM_DIR/Tallyforge.ini"
  fi
fi
EXE_MODE=0755 LIB_MODE=0644
if [ -n "$PROGRAM_GROUP" ]; then EXE_MODE=0750 LIB_MODE=0640; fi
install -m "$EXE_MODE" "$BUILD_DIR/app/Tallyforge" "$PROGRAM_DIR/"
# The program's own shared libraries (one per source folder) go into lib/ of
# the program folder, where the program looks first.
BUILD_ABS=$(cd "$BUILD_DIR" && pwd)
mkdir -p "$PROGRAM_DIR/lib"
ldd "$BUILD_DIR/app/Tallyforge" | awk -v b="$BUILD_ABS/" 'index($3, b) == 1 { print $3 }' |
  while read -r so; do install -m "$LIB_MODE" "$so" "$PROGRAM_DIR/lib/"; done
if [ -f "$BUILD_DIR/smsclient/libCorvane.so" ]; then
  install -m "$LIB_MODE" "$BUILD_DIR/smsclient/libCorvane.so" "$PROGRAM_DIR/"
  # Register the SMS gateway client as an installer would.
  if [ -x "$BUILD_DIR/smsclient/corvane-register" ]; then
    "$BUILD_DIR/smsclient/corvane-register" "$PROGRAM_DIR/libCorvane.so" "$PROGRAM_DIR"
    if [ -n "$PROGRAM_GROUP" ] && [ -f "$PROGRAM_DIR/components.reg" ]; then
      chmod 0640 "$PROGRAM_DIR/components.reg"
    fi
  fi
fi
cd "$PROGRAM_DIR"
exec ./Tallyforge
