#!/usr/bin/env bash
# Times the joint program from its start until its window shows, beside two yardsticks
# timed the same way: an empty Qt window (bench_leeres_fenster) and a Qt window that
# shows one line of text (bench_text_fenster), on a virtual screen (Xvfb with openbox) of
# each size given. All three run with Qt's X11 OpenGL integration off
# (QT_XCB_GL_INTEGRATION=none, as the joint program sets it for itself; a value set by
# the caller holds for all three), so that they are compared like for like. The three
# are started in turn, one of each not counted, then RUNS counted rounds (default 7): a
# drift of the shared machine's speed moves all of a round. Prints per program the
# median and the range of the time on the clock and of the processor time it had used by
# then, and against each yardstick the ratio of the medians and the median of the
# rounds' ratios.
#
#   bench/time_start.sh PROGRAM EMPTY_WINDOW TEXT_WINDOW [WIDTHxHEIGHT ...]
#
# PROGRAM is a built j7-frm47, started on the bundled sample position (copied afresh for
# each run, so every run is a first start without window settings); EMPTY_WINDOW a built
# bench_leeres_fenster, TEXT_WINDOW a built bench_text_fenster. Default size: 1280x800.
# DISPLAY_NO chooses the virtual display (default 99). With CALLGRIND=1 each program is
# also run once under callgrind up to its first window, and the instructions are
# printed, also those before the event loop, which vary far less from run to run (KEEP=FOLDER
# keeps callgrind's files there for callgrind_annotate). Needs xvfb, openbox, xdotool and
# bc (valgrind for CALLGRIND=1).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$here/bench/screen_timing.sh"
[[ $# -ge 3 ]] || timing_usage
program="$(realpath "$1")"
leer="$(realpath "$2")"
text="$(realpath "$3")"
shift 3
sizes=("$@")
[[ ${#sizes[@]} -gt 0 ]] || sizes=(1280x800)
runs="${RUNS:-7}"
timing_folders
export QT_XCB_GL_INTEGRATION="${QT_XCB_GL_INTEGRATION:-none}"

# The command of each program (run by exec in a process of its own, so that its number
# is the program's) and the title its window shows.
start_fugen() { rm -f "$rmx/work/"*; cp -a "$here/data/sample/." "$rmx/work/"; exec "$@" "$program" W12 1 7 1; }
start_leer() { exec "$@" "$leer" "Leeres Fenster"; }
start_text() { exec "$@" "$text" "Fenster mit Text"; }
titel_fugen="^J7-ZOBR, "
titel_leer="^Leeres Fenster$"
titel_text="^Fenster mit Text$"

# Seconds from the start until the window shows, and the processor seconds the program
# had used by then; the program is ended then. $1: fugen, leer or text.
one_run() {
  local titel="titel_$1"
  timing_to_window "${!titel}" "start_$1"
}

# Instructions to the first window, counted by callgrind. $1: fugen, leer or text.
instructions() {
  local titel="titel_$1"
  timing_instructions_to_window "$rmx/callgrind.$1" "${!titel}" "start_$1"
}

# "median s (range), processor median s (range)" of the times and processor times given.
zeiten() {
  local -n t=$1 c=$2
  printf 'median %.3f s (%s), processor %.3f s (%s)' "$(printf '%s\n' "${t[@]}" | timing_median)" \
    "$(printf '%s\n' "${t[@]}" | timing_range)" "$(printf '%s\n' "${c[@]}" | timing_median)" \
    "$(printf '%s\n' "${c[@]}" | timing_range)"
}

# "ratio of the medians, median of the rounds' ratios (range)" of the joint program's
# times to a yardstick's.
verhaeltnis() {
  local -n y=$1
  local i q=()
  for ((i = 0; i < runs; i++)); do q+=("$(echo "${tf[i]} / ${y[i]}" | bc -l)"); done
  printf 'ratio of the medians %.2f, median of the rounds'"'"' ratios %.2f (%s)' \
    "$(echo "$(printf '%s\n' "${tf[@]}" | timing_median) / $(printf '%s\n' "${y[@]}" | timing_median)" | bc -l)" \
    "$(printf '%s\n' "${q[@]}" | timing_median)" "$(printf '%s\n' "${q[@]}" | timing_range)"
}

for size in "${sizes[@]}"; do
  timing_screen_start "$size"
  one_run fugen >/dev/null
  one_run leer >/dev/null
  one_run text >/dev/null
  tf=() cf=() tl=() cl=() tt=() ct=()
  for ((i = 0; i < runs; i++)); do
    read -r t c < <(one_run fugen)
    tf+=("$t") cf+=("$c")
    read -r t c < <(one_run leer)
    tl+=("$t") cl+=("$c")
    read -r t c < <(one_run text)
    tt+=("$t") ct+=("$c")
  done
  printf '%s, %d runs each, QT_XCB_GL_INTEGRATION=%s for all three\n' "$size" "$runs" "$QT_XCB_GL_INTEGRATION"
  printf '  joint program  %s\n' "$(zeiten tf cf)"
  printf '  empty window   %s\n' "$(zeiten tl cl)"
  printf '  text window    %s\n' "$(zeiten tt ct)"
  printf '  to the empty window: %s\n' "$(verhaeltnis tl)"
  printf '  to the text window:  %s\n' "$(verhaeltnis tt)"
  if [ "${CALLGRIND:-0}" = 1 ]; then
    if_=$(instructions fugen)
    il=$(instructions leer)
    it=$(instructions text)
    printf '  instructions to the first window: joint program %.1f million, empty window %.1f million ' \
      "$(echo "$if_ / 1000000" | bc -l)" "$(echo "$il / 1000000" | bc -l)"
    printf '(ratio %.2f), text window %.1f million (ratio %.2f)\n' "$(echo "$if_ / $il" | bc -l)" \
      "$(echo "$it / 1000000" | bc -l)" "$(echo "$if_ / $it" | bc -l)"
    vor=()
    for p in fugen leer text; do
      vor+=("$(echo "($(timing_instructions "$rmx/callgrind.$p") - $(timing_event_loop_instructions "$rmx/callgrind.$p")) / 1000000" | bc -l)")
    done
    printf '  of them before the event loop (within 0.2 million in every run): joint program %.1f million, ' "${vor[0]}"
    printf 'empty window %.1f million, text window %.1f million\n' "${vor[1]}" "${vor[2]}"
  fi
  timing_screen_stop
done
