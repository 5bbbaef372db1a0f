#!/usr/bin/env bash
# Times the joint program from its start until its window shows, beside an empty Qt
# window timed the same way (bench_leeres_fenster), on a virtual screen (Xvfb with
# openbox) of each size given. The two are started in turn, one of each not counted,
# then RUNS counted pairs (default 7): a drift of the shared machine's speed moves both
# of a pair. Prints per program the median and the range of the time on the clock and of
# the processor time it had used by then, and the ratio of the medians and the median of
# the pairs' ratios.
#
#   bench/time_start.sh PROGRAM EMPTY_WINDOW [WIDTHxHEIGHT ...]
#
# PROGRAM is a built j7-frm47, started on the bundled sample position (copied afresh for
# each run, so every run is a first start without window settings); EMPTY_WINDOW a built
# bench_leeres_fenster. Default size: 1280x800. DISPLAY_NO chooses the virtual display
# (default 99). With CALLGRIND=1 each program is also run once under callgrind up to its
# first window, and the instructions are printed (KEEP=FOLDER keeps callgrind's files
# there for callgrind_annotate). Needs xvfb, openbox, xdotool and bc (valgrind for
# CALLGRIND=1).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$here/bench/screen_timing.sh"
if [[ $# -lt 2 ]]; then
  sed -n '2,18p' "$0" >&2
  exit 2
fi
program="$(realpath "$1")"
leer="$(realpath "$2")"
shift 2
sizes=("$@")
[[ ${#sizes[@]} -gt 0 ]] || sizes=(1280x800)
runs="${RUNS:-7}"
timing_folders

# The command of each program (run by exec in a process of its own, so that its number
# is the program's) and the title its window shows.
start_fugen() { rm -f "$rmx/work/"*; cp -a "$here/data/sample/." "$rmx/work/"; exec "$@" "$program" W12 1 7 1; }
start_leer() { exec "$@" "$leer" "Leeres Fenster"; }
titel_fugen="^J7-ZOBR, "
titel_leer="^Leeres Fenster$"

# Seconds from the start until the window shows, and the processor seconds the program
# had used by then; the program is ended then. $1: fugen or leer.
one_run() {
  local start end pid cpu titel="titel_$1"
  start=$(date +%s.%N)
  "start_$1" >/dev/null 2>&1 &
  pid=$!
  timing_wait_for_window "$pid" "${!titel}" || return 1
  end=$(date +%s.%N)
  cpu=$(timing_processor "$pid")
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  echo "$(echo "$end - $start" | bc -l) $cpu"
}

# Instructions to the first window, counted by callgrind. $1: fugen or leer.
instructions() {
  local pid titel="titel_$1" out="$rmx/callgrind.$1"
  "start_$1" valgrind --tool=callgrind --callgrind-out-file="$out" >/dev/null 2>&1 &
  pid=$!
  timing_wait_for_window "$pid" "${!titel}" || return 1
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  if [ -n "${KEEP:-}" ]; then
    mkdir -p "$KEEP"
    cp "$out" "$KEEP/"
  fi
  awk '/^(summary|totals):/ {print $2; exit}' "$out"
}

spanne() { sort -g | sed -n '1p;$p' | paste -sd' ' | awk '{printf "%.3f-%.3f", $1, $2}'; }

for size in "${sizes[@]}"; do
  timing_screen_start "$size"
  one_run fugen >/dev/null
  one_run leer >/dev/null
  tf=() cf=() tl=() cl=() q=()
  for ((i = 0; i < runs; i++)); do
    read -r t c < <(one_run fugen)
    tf+=("$t") cf+=("$c")
    read -r t c < <(one_run leer)
    tl+=("$t") cl+=("$c")
    q+=("$(echo "${tf[i]} / ${tl[i]}" | bc -l)")
  done
  mf=$(printf '%s\n' "${tf[@]}" | timing_median)
  ml=$(printf '%s\n' "${tl[@]}" | timing_median)
  printf '%s, %d runs each\n' "$size" "$runs"
  printf '  joint program  median %.3f s (%s), processor %.3f s (%s)\n' "$mf" "$(printf '%s\n' "${tf[@]}" | spanne)" \
    "$(printf '%s\n' "${cf[@]}" | timing_median)" "$(printf '%s\n' "${cf[@]}" | spanne)"
  printf '  empty window   median %.3f s (%s), processor %.3f s (%s)\n' "$ml" "$(printf '%s\n' "${tl[@]}" | spanne)" \
    "$(printf '%s\n' "${cl[@]}" | timing_median)" "$(printf '%s\n' "${cl[@]}" | spanne)"
  printf '  ratio of the medians %.2f, median of the pairs'"'"' ratios %.2f (%s)\n' "$(echo "$mf / $ml" | bc -l)" \
    "$(printf '%s\n' "${q[@]}" | timing_median)" "$(printf '%s\n' "${q[@]}" | spanne)"
  if [ "${CALLGRIND:-0}" = 1 ]; then
    if_=$(instructions fugen)
    il=$(instructions leer)
    printf '  instructions to the first window: joint program %.1f million, empty window %.1f million, ratio %.2f\n' \
      "$(echo "$if_ / 1000000" | bc -l)" "$(echo "$il / 1000000" | bc -l)" "$(echo "$if_ / $il" | bc -l)"
  fi
  timing_screen_stop
done
