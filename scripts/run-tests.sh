#!/usr/bin/env bash
# Checks the code's layout against .clang-format, then builds and runs every test, each build from
# its preset in CMakePresets.json: the Release build, the normal build, the clang AddressSanitizer +
# UBSan build (which also builds the fuzz targets from its own libraries), and the tests of the
# layers that run worker threads under ThreadSanitizer; then lets the test player play every
# shipped level in the Release and the sanitizer build (each level must end, and both builds must
# play the same games); then runs each fuzz target for a short while (FUZZ_SECONDS, 10 by default)
# over its seed corpus. Each step prints how long it took.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh test
export JOBS="${JOBS:-$(nproc)}"
# Rebuilds go faster through ccache when it is installed (it is not needed).
if [ -z "${CMAKE_CXX_COMPILER_LAUNCHER:-}" ] && command -v ccache >/dev/null; then
  export CMAKE_CXX_COMPILER_LAUNCHER=ccache
fi

started=$SECONDS
step_name=
step_started=$SECONDS
# Starts the next step, saying how long the last one took.
step() {
  if [ -n "$step_name" ]; then echo "-- $step_name: $((SECONDS - step_started)) s"; fi
  step_name=$1
  step_started=$SECONDS
  [ -z "$1" ] || echo "== $1 =="
}

run_suite() {
  local preset=$1
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$JOBS"
  ctest --preset "$preset" -j "$JOBS"
}

step "code layout (.clang-format)"
# Every C++ file of the tree, tracked or new; build folders are not part of it.
find engine platform Scripts GrimletLevels Scenes app tests bench \( -name '*.cpp' -o -name '*.h' \) -print0 |
  xargs -0 clang-format-14 --dry-run --Werror
step "release build"
run_suite release
step "normal build"
run_suite test
step "sanitizer build (and the fuzz targets)"
run_suite sanitize
step "worker threads under ThreadSanitizer"
run_suite tsan
step "every shipped level, test player"
release_games=$(mktemp)
sanitize_games=$(mktemp)
second_seed_games=$(mktemp)
trap 'rm -f "$release_games" "$sanitize_games" "$second_seed_games"' EXIT
# The three passes play side by side, so that each one's slowest levels overlap the others'.
# A second seed finds stalls that seed 7 never reaches; the Release build plays it alone.
scripts/autoplay-all.sh build/release/app/game 7 "$JOBS" >"$release_games" &
release_pass=$!
scripts/autoplay-all.sh build/release/app/game 1009 "$JOBS" >"$second_seed_games" &
second_seed_pass=$!
scripts/autoplay-all.sh build/sanitize/app/game 7 "$JOBS" >"$sanitize_games"
wait "$release_pass"
wait "$second_seed_pass"
tail -1 "$release_games"
diff "$release_games" "$sanitize_games"
tail -1 "$second_seed_games"
step "fuzz targets"
tests/fuzz/build.sh all "${FUZZ_SECONDS:-10}"
step ""
echo "All tests passed in $((SECONDS - started)) s."
