#!/bin/sh
# Builds fuzz targets (part of the clang sanitizer build: the "sanitize" preset, into
# build/sanitize/fuzz) and, given a number of seconds, runs each that long over its seed corpus and
# the inputs in tests/fuzz/regressions/<name>:
#   tests/fuzz/build.sh [TARGET|all] [seconds]
# TARGET is one of the names below (savefile by default); "all" builds and runs every target.
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
out="$root/build/sanitize/fuzz"

# Every fuzz target, one a line: name, binary, longest input, seed files (globs under the root).
# tests/fuzz/<Name>Fuzz.cpp builds as <name>_fuzz (SaveFileFuzz.cpp gives save_file_fuzz); a new
# harness needs its line here, and the script refuses to run while one has none.
targets='
savefile   save_file_fuzz    65536  tests/Scripts/SaveGame/fixtures/*.bin
levelfile  level_file_fuzz   16384  tests/Scripts/Game/Level/fixtures/*.txt content/StreamingAssets/MF/*.txt
nrbf       nrbf_reader_fuzz  65536  tests/engine/serialization/fixtures/*.bin
configuration configuration_fuzz 16384 tests/fuzz/seeds/configuration/*
prefs      player_prefs_fuzz 4096   tests/fuzz/seeds/prefs/*
remotelevels remote_levels_fuzz 65536 tests/fuzz/seeds/remotelevels/*
remotevalues remote_values_file_fuzz 262144 tests/fuzz/seeds/remotevalues/*
'

listed() { echo "$targets" | awk -v col="$1" 'NF { print $col }'; }

# A harness whose binary has no line above would build but never run: stop and name it.
for harness in "$root"/tests/fuzz/*Fuzz.cpp; do
  binary=$(basename "$harness" .cpp | sed 's/\([a-z0-9]\)\([A-Z]\)/\1_\2/g' | tr 'A-Z' 'a-z')
  if ! listed 2 | grep -qx "$binary"; then
    echo "tests/fuzz/build.sh: $(basename "$harness") builds $binary, which has no line in the targets list" >&2
    exit 2
  fi
done

selected=savefile
if [ $# -ge 1 ] && { [ "$1" = all ] || listed 1 | grep -qx "$1"; }; then
  selected=$1
  shift
fi
[ "$selected" = all ] && selected=$(listed 1 | tr '\n' ' ')
case "${1:-0}" in
  *[!0-9]* | '')
    echo "usage: tests/fuzz/build.sh [$(listed 1 | tr '\n' '|')all] [seconds]" >&2
    exit 2 ;;
esac

cd "$root"
cmake --preset sanitize >/dev/null
binaries=$(for name in $selected; do echo "$targets" | awk -v n="$name" '$1 == n { print $2 }'; done)
# shellcheck disable=SC2086
cmake --build --preset sanitize -j "${JOBS:-$(nproc)}" --target $binaries

[ $# -ge 1 ] || exit 0
seconds=$1
# The targets run side by side (each is one process on one core), up to JOBS at a time; each one's
# result is printed in the list's order once all have ended.
jobs=${JOBS:-$(nproc)}
running=0
for name in $selected; do
  line=$(echo "$targets" | awk -v n="$name" '$1 == n')
  binary=$(echo "$line" | awk '{ print $2 }')
  max_len=$(echo "$line" | awk '{ print $3 }')
  seeds=$(echo "$line" | awk '{ for (i = 4; i <= NF; i++) printf "%s ", $i }')
  corpus="$out/corpus-$name"
  mkdir -p "$corpus"
  # shellcheck disable=SC2086
  (cd "$root" && cp $seeds "$corpus"/)
  # Inputs that once broke a target are replayed with its seeds on every run.
  if [ -d "$root/tests/fuzz/regressions/$name" ]; then cp "$root/tests/fuzz/regressions/$name"/* "$corpus"/; fi
  log="$out/$name.log"
  echo "== fuzzing $name for $seconds s (log: build/sanitize/fuzz/$name.log)"
  rm -f "$out/$name.failed"
  (cd "$out" && "./$binary" -max_total_time="$seconds" -max_len="$max_len" -rss_limit_mb=2048 -timeout=10 \
      "$corpus" >"$log" 2>&1 || touch "$out/$name.failed") &
  running=$((running + 1))
  if [ "$running" -ge "$jobs" ]; then
    wait
    running=0
  fi
done
wait
failed=0
for name in $selected; do
  log="$out/$name.log"
  if [ -e "$out/$name.failed" ]; then
    tail -n 60 "$log" >&2
    echo "tests/fuzz/build.sh: $name failed; the input that broke it is in build/sanitize/fuzz (crash-*, leak-*, timeout-*)" >&2
    failed=1
  else
    echo "$name: $(grep -E '^Done [0-9]+ runs' "$log" || tail -n 1 "$log")"
  fi
done
exit "$failed"
