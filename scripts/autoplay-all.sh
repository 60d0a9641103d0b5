#!/usr/bin/env bash
# Lets the test player play every shipped level once with one seed and prints each result line,
# then how many levels were won, lost and stalled. Fails when a level stalls or the game fails.
#   scripts/autoplay-all.sh [GAME] [SEED] [JOBS]
# GAME is the built game (build/test/app/game by default), SEED 7, JOBS the levels played at once (4).
set -uo pipefail
cd "$(dirname "$0")/.."
game=${1:-build/test/app/game}
seed=${2:-7}
jobs=${3:-4}
levels=${LEVELS:-60}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

seq 1 "$levels" | xargs -P "$jobs" -I{} sh -c \
  '"$0" --headless --level {} --autoplay "$1" >"$2/{}.out" 2>"$2/{}.err"; echo $? >"$2/{}.rc"' "$game" "$seed" "$out"

won=0 lost=0 bad=0
for level in $(seq 1 "$levels"); do
  line=$(cat "$out/$level.out")
  rc=$(cat "$out/$level.rc")
  echo "$line"
  case "$rc:$line" in
    0:*'"result":"won"'*) won=$((won + 1)) ;;
    0:*'"result":"lost"'*) lost=$((lost + 1)) ;;
    *) bad=$((bad + 1)); echo "level $level: exit $rc" >&2; tail -5 "$out/$level.err" >&2 ;;
  esac
done
echo "won $won, lost $lost, stalled or failed $bad of $levels"
[ "$bad" -eq 0 ]
