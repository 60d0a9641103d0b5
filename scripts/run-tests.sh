#!/usr/bin/env bash
# Builds and runs every test, each build from its preset in CMakePresets.json: the Release build,
# the normal build, the AddressSanitizer + UBSan build; then builds every fuzz target and runs each
# for a short while (FUZZ_SECONDS, 10 by default) over its seed corpus.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh test
export JOBS="${JOBS:-$(nproc)}"
# Rebuilds go faster through ccache when it is installed (it is not needed).
if [ -z "${CMAKE_CXX_COMPILER_LAUNCHER:-}" ] && command -v ccache >/dev/null; then
  export CMAKE_CXX_COMPILER_LAUNCHER=ccache
fi

run_suite() {
  local preset=$1
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$JOBS"
  ctest --preset "$preset" -j "$JOBS"
}

echo "== release build =="
run_suite release
echo "== normal build =="
run_suite test
echo "== sanitizer build =="
run_suite sanitize
echo "== fuzz targets =="
tests/fuzz/build.sh all "${FUZZ_SECONDS:-10}"
echo "All tests passed."
