#!/bin/sh
# Builds the save-file reader's fuzz target with clang and, given a number of seconds, runs it:
#   tests/fuzz/build.sh            build only (into build/fuzz-savefile)
#   tests/fuzz/build.sh 300        build, then fuzz for 300 s from the save fixtures
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
out="$root/build/fuzz-savefile"
cmake -S "$root/tests/fuzz/savefile" -B "$out" -G Ninja -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build "$out" -j8 --target save_file_fuzz
if [ $# -ge 1 ]; then
  corpus="$out/corpus"
  mkdir -p "$corpus"
  cp "$root"/tests/Scripts/SaveGame/fixtures/*.bin "$corpus"/
  cd "$out"
  ./save_file_fuzz -max_total_time="$1" -max_len=65536 -rss_limit_mb=2048 -timeout=10 "$corpus"
fi
