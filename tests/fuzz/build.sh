#!/bin/sh
# Builds a fuzz target with clang 14 (into build/fuzz) and, given a number of seconds, runs it:
#   tests/fuzz/build.sh [savefile|levelfile|nrbf|configuration|prefs] [seconds]
# savefile (the default) is seeded with the save fixtures, levelfile with the level fixtures and
# the shipped levels, nrbf with the object-graph fixtures, configuration with the shipped assets
# and translation tables (each behind the byte that picks it), prefs with the preference fixtures.
# Every target also replays its regression inputs in tests/fuzz/regressions/<target>.
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
target=savefile
case "${1:-}" in
  savefile|levelfile|nrbf|configuration|prefs) target=$1; shift ;;
esac
case "$target" in
  levelfile)
    binary=level_file_fuzz
    seeds="$root/tests/Scripts/Game/Level/fixtures/*.txt $root/content/StreamingAssets/MF/*.txt"
    max_len=16384 ;;
  nrbf)
    binary=nrbf_reader_fuzz
    seeds="$root/tests/engine/serialization/fixtures/*.bin"
    max_len=65536 ;;
  configuration)
    binary=configuration_fuzz
    seeds="$root/tests/fuzz/seeds/configuration/*"
    max_len=16384 ;;
  prefs)
    binary=player_prefs_fuzz
    seeds="$root/tests/fuzz/seeds/prefs/*"
    max_len=4096 ;;
  *)
    binary=save_file_fuzz
    seeds="$root/tests/Scripts/SaveGame/fixtures/*.bin"
    max_len=65536 ;;
esac
out="$root/build/fuzz"
cmake -S "$root/tests/fuzz" -B "$out" -G Ninja -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build "$out" -j8 --target "$binary"
if [ $# -ge 1 ]; then
  corpus="$out/corpus-$target"
  mkdir -p "$corpus"
  # shellcheck disable=SC2086
  cp $seeds "$corpus"/
  if [ -d "$root/tests/fuzz/regressions/$target" ]; then cp "$root/tests/fuzz/regressions/$target"/* "$corpus"/ 2>/dev/null || true; fi
  cd "$out"
  "./$binary" -max_total_time="$1" -max_len="$max_len" -rss_limit_mb=2048 -timeout=10 "$corpus"
fi
