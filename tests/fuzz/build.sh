#!/bin/sh
# Builds a fuzz target with clang and, given a number of seconds, runs it:
#   tests/fuzz/build.sh                  build the save-file reader's target (into build/fuzz-savefile)
#   tests/fuzz/build.sh 300              build, then fuzz it for 300 s from the save fixtures
#   tests/fuzz/build.sh levelfile [300]  the same for the level-file parser (build/fuzz-levelfile),
#                                        seeded with the level fixtures and the shipped levels
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
target=savefile
if [ $# -ge 1 ] && [ "$1" = levelfile ]; then
  target=levelfile
  shift
fi
out="$root/build/fuzz-$target"
if [ "$target" = levelfile ]; then
  binary=level_file_fuzz
  seeds="$root/tests/Scripts/Game/Level/fixtures/*.txt $root/content/StreamingAssets/MF/*.txt"
  max_len=16384
else
  binary=save_file_fuzz
  seeds="$root/tests/Scripts/SaveGame/fixtures/*.bin"
  max_len=65536
fi
cmake -S "$root/tests/fuzz/$target" -B "$out" -G Ninja -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build "$out" -j8 --target "$binary"
if [ $# -ge 1 ]; then
  corpus="$out/corpus"
  mkdir -p "$corpus"
  # shellcheck disable=SC2086
  cp $seeds "$corpus"/
  cd "$out"
  "./$binary" -max_total_time="$1" -max_len="$max_len" -rss_limit_mb=2048 -timeout=10 "$corpus"
fi
