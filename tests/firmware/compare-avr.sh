#!/usr/bin/env bash
# Runs table firmwares in the simulator and checks that each pass yielded the pixels that the
# host's readers yielded from the same tables.
#   compare-avr.sh HOST_CHECK SIMAVR_RUN FIRMWARE.elf...
set -euo pipefail
host_check=$1 simavr_run=$2
shift 2

host=$("$host_check")
for firmware in "$@"; do
  passes=$("$simavr_run" "$firmware")
  echo "$(basename "$firmware"): $passes"
  [ -n "$passes" ] || { echo "no pass reported" >&2; exit 1; }
  while read -r pass; do
    grep -qxF "${pass% cycles *}" <<<"$host" || {
      echo "the host read instead:" >&2
      echo "$host" >&2
      exit 1
    }
  done <<<"$passes"
done
