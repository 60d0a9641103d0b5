#!/usr/bin/env bash
# Times the save file's encoder and decoder against the platform's own serializer (Mono's
# BinaryFormatter), side by side, on the same file: the 200-level container of
# bench/SaveGameBench.cpp as this game writes it. Not part of the test run.
#   scripts/bench-save.sh [seconds per Mono measurement, default 2]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-2}"
build=build/bench
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

command -v mcs >/dev/null && command -v mono >/dev/null || { echo "needs mono and mcs (scripts/install-deps.sh test)" >&2; exit 1; }

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j4 --target engine_bench >/dev/null

# Ours first: it also writes the file that Mono then reads.
MF_SAVE_BENCH_FILE="$work/save.dat" "$build/bench/engine_bench" \
  --benchmark_filter='BM_SaveGame(Read|Write)(General)?$' --benchmark_format=csv --benchmark_min_time=1 \
  2>/dev/null >"$work/ours.csv"

mcs -nowarn:414 -main:SaveBenchMono -out:"$work/Assembly-CSharp.exe" \
  tests/Scripts/SaveGame/mono/SaveGameMono.cs bench/mono/SaveBenchMono.cs >/dev/null
mono "$work/Assembly-CSharp.exe" "$work/save.dat" "$seconds" >"$work/mono.txt"

# Google Benchmark's CSV: name,iterations,real_time,cpu_time,time_unit,...
ours() { awk -F, -v name="\"$1\"" '$1 == name { print $3 }' "$work/ours.csv"; }
theirs() { awk -v key="$1" '$1 == key { print $2 }' "$work/mono.txt"; }
read_ours="$(ours BM_SaveGameRead)"
write_ours="$(ours BM_SaveGameWrite)"
read_general="$(ours BM_SaveGameReadGeneral)"
write_general="$(ours BM_SaveGameWriteGeneral)"
read_mono="$(theirs mono_read_us)"
write_mono="$(theirs mono_write_us)"

echo "save file: $(stat -c %s "$work/save.dat") bytes (Mono writes it back in $(theirs mono_written_bytes) bytes)"
printf '%-8s %14s %14s %18s %10s\n' "" "ours (us)" "Mono (us)" "general path (us)" "Mono/ours"
printf '%-8s %14.2f %14.2f %18.2f %9.1fx\n' decode "$read_ours" "$read_mono" "$read_general" \
  "$(awk -v a="$read_mono" -v b="$read_ours" 'BEGIN { print a / b }')"
printf '%-8s %14.2f %14.2f %18.2f %9.1fx\n' encode "$write_ours" "$write_mono" "$write_general" \
  "$(awk -v a="$write_mono" -v b="$write_ours" 'BEGIN { print a / b }')"
