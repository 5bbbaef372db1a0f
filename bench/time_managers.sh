#!/usr/bin/env bash
# Times the two managers from their start until their window shows, beside an empty Qt
# window timed the same way (bench_leeres_fenster), on a virtual screen (Xvfb with
# openbox): one run of each not counted, then RUNS counted triples (default 7). Prints
# per program the median and range of the time on the clock and of the processor time
# it had used by then, and the ratio of the medians to the empty window's.
#
#   bench/time_managers.sh J7_EINW J7_NACHWEISE EMPTY_WINDOW [WIDTHxHEIGHT]
#
# The managers open FILE (default: the bundled sample, data/sample/Einwirkungen.dat),
# copied afresh for each run. Default size 1280x800; DISPLAY_NO chooses the virtual
# display (default 99). With CALLGRIND=1 each program also runs once under callgrind up
# to its first window and its instructions are printed. With LOAD_CASES="2000 10000
# 40000" and BENCH=<a built bench_load_cases>, each manager also runs under callgrind on
# a host file of that many load cases (bench_load_cases --host-file), is ended at once
# with Ctrl+Return as a person ends it without a change (j7-nachweise first closes the
# settings sheet it opens on a file without verifications), and the instructions of the
# whole run are printed; the file must come back byte for byte. KEEP=FOLDER keeps
# callgrind's files there for callgrind_annotate. Needs xvfb, openbox, xdotool and bc
# (valgrind for CALLGRIND and LOAD_CASES).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$here/bench/screen_timing.sh"
if [[ $# -lt 3 ]]; then
  sed -n '2,20p' "$0" >&2
  exit 2
fi
einw="$(realpath "$1")"
nachweise="$(realpath "$2")"
leer="$(realpath "$3")"
size="${4:-1280x800}"
runs="${RUNS:-7}"
file="$(realpath "${FILE:-$here/data/sample/Einwirkungen.dat}")"
timing_folders

titel_einw="Verwaltung der Einwirkungen"
titel_nachweise="Verwaltung der Nachweise"
titel_leer="^Leeres Fenster$"

# Runs a program ($1: einw, nachweise or leer) by exec in a process of its own, so that
# its number is the program's; the arguments after it go in front (valgrind).
start() {
  local was="$1"
  shift
  case "$was" in
  leer) exec "$@" "$leer" "Leeres Fenster" ;;
  *)
    cp "$file" "$rmx/work/Einwirkungen.dat"
    exec "$@" "${!was}" "$rmx/work/Einwirkungen.dat"
    ;;
  esac
}

# Seconds from the start until the window shows, and the processor seconds used by then.
one_run() {
  local titel="titel_$1"
  timing_to_window "${!titel}" start "$1"
}

kept() {
  if [ -n "${KEEP:-}" ]; then
    mkdir -p "$KEEP"
    cp "$1" "$KEEP/"
  fi
}

instructions_of() { awk '/^(summary|totals):/ {print $2; exit}' "$1"; }

# Instructions up to the first window.
first_window() {
  local pid titel="titel_$1" out="$rmx/callgrind.$1"
  start "$1" valgrind --tool=callgrind --callgrind-out-file="$out" >/dev/null 2>&1 &
  pid=$!
  timing_wait_for_window "$pid" "${!titel}" || return 1
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  kept "$out"
  instructions_of "$out"
}

# Instructions of a whole run on the host file $2, ended at once without a change.
whole_run() {
  local pid titel="titel_$1" out="$rmx/callgrind.$1.$3" window settings
  file="$2"
  start "$1" valgrind --tool=callgrind --callgrind-out-file="$out" >/dev/null 2>&1 &
  pid=$!
  timing_wait_for_window "$pid" "${!titel}" || return 1
  sleep 2
  settings=$(xdotool search --onlyvisible --name "Allgemeine Nachweiseinstellungen" 2>/dev/null | head -1 || true)
  if [ -n "$settings" ]; then
    xdotool windowactivate --sync "$settings" >/dev/null 2>&1 || true
    xdotool key --window "$settings" Escape
    sleep 2
  fi
  window=$(xdotool search --onlyvisible --name "${!titel}" | head -1)
  xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
  sleep 0.5
  xdotool key --window "$window" ctrl+Return
  wait "$pid" || { echo "the program ended with a failure" >&2; return 1; }
  cmp -s "$2" "$rmx/work/Einwirkungen.dat" || { echo "the file saved unchanged differs from the file opened" >&2; return 1; }
  kept "$out"
  instructions_of "$out"
}

spanne() { sort -g | sed -n '1p;$p' | paste -sd' ' | awk '{printf "%.3f-%.3f", $1, $2}'; }
million() { echo "$1 / 1000000" | bc -l; }

timing_screen_start "$size"
for p in einw nachweise leer; do one_run "$p" >/dev/null; done
declare -A t c
for ((i = 0; i < runs; i++)); do
  for p in einw nachweise leer; do
    read -r tt cc < <(one_run "$p")
    t[$p]+="$tt "
    c[$p]+="$cc "
  done
done
ml=$(printf '%s\n' ${t[leer]} | timing_median)
printf '%s, %s, %d runs each\n' "$size" "$(basename "$file")" "$runs"
for p in einw nachweise leer; do
  m=$(printf '%s\n' ${t[$p]} | timing_median)
  printf '  %-10s median %.3f s (%s), processor %.3f s (%s), ratio %.2f\n' "$p" "$m" \
    "$(printf '%s\n' ${t[$p]} | spanne)" "$(printf '%s\n' ${c[$p]} | timing_median)" \
    "$(printf '%s\n' ${c[$p]} | spanne)" "$(echo "$m / $ml" | bc -l)"
done
if [ "${CALLGRIND:-0}" = 1 ]; then
  il=$(first_window leer)
  for p in einw nachweise; do
    ip=$(first_window "$p")
    printf '  instructions to the first window: %s %.1f million, empty window %.1f million, ratio %.2f\n' "$p" \
      "$(million "$ip")" "$(million "$il")" "$(echo "$ip / $il" | bc -l)"
  done
fi
if [ -n "${LOAD_CASES:-}" ]; then
  [ -n "${BENCH:-}" ] || { echo "LOAD_CASES needs BENCH=<bench_load_cases>" >&2; exit 2; }
  for n in $LOAD_CASES; do
    host="$rmx/temp/lastfaelle_$n.dat"
    "$BENCH" --host-file="$n" "$host" >/dev/null
    for p in einw nachweise; do
      printf '  %s, %d load cases, opened and ended without a change: %.1f million instructions\n' "$p" "$n" \
        "$(million "$(whole_run "$p" "$host" "$n")")"
    done
  done
fi
timing_screen_stop
