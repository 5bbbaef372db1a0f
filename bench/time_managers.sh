#!/usr/bin/env bash
# Times the two managers from their start until their window shows, beside the two
# yardsticks of bench/time_start.sh timed the same way (an empty Qt window and a Qt
# window with one line of text), on a virtual screen (Xvfb with openbox). All run with
# Qt's X11 OpenGL integration off (QT_XCB_GL_INTEGRATION=none, as the programs set it for
# themselves; a value set by the caller holds for all). One run of each not counted,
# then RUNS counted rounds (default 7). Prints per program the median and range of the
# time on the clock and of the processor time it had used by then, and each manager's
# ratio of the medians to each yardstick.
#
#   bench/time_managers.sh J7_EINW J7_NACHWEISE EMPTY_WINDOW TEXT_WINDOW [WIDTHxHEIGHT]
#
# The managers open FILE (default: the bundled sample, data/sample/Einwirkungen.dat),
# copied afresh for each run. Default size 1280x800; DISPLAY_NO chooses the virtual
# display (default 99). With CALLGRIND=1 each program also runs once under callgrind up
# to its first window and its instructions are printed. With LOAD_CASES="2000 10000
# 40000" and BENCH=<a built bench_load_cases>, each manager also runs under callgrind on
# a host file of that many load cases (bench_load_cases --host-file), is ended at once
# with Ctrl+Return as a person ends it without a change (j7-nachweise first closes the
# settings sheet it opens on a file without verifications with Esc, once the sheet
# shows), and the instructions of the whole run are printed; the file must come back
# byte for byte. RULE=1 also runs j7-nachweise so on the file of that many load cases
# with one verification and its generation rule (bench_load_cases --host-file-rule),
# which the manager generates when it opens. CLICKS=n also runs j7-einw so with n + 1
# clicks on its tree before it is ended (alternately on load cases 1 and 2, each showing
# its page), and prints the instructions a click costs (the difference to the run with
# one click, divided by n); SAVE=1 runs it renaming action 2 on its page and ending with
# the save. Every wait ends after WAIT_LIMIT seconds (default 600) with a message and the
# program ended, and a key that a window still showing RESEND seconds (default 30) later
# did not take is given again (a key lost on a busy machine hung the script).
# KEEP=FOLDER keeps callgrind's files there for callgrind_annotate. Needs xvfb, openbox,
# xdotool, x11-utils and bc (valgrind for CALLGRIND and LOAD_CASES).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$here/bench/screen_timing.sh"
[[ $# -ge 4 ]] || timing_usage
einw="$(realpath "$1")"
nachweise="$(realpath "$2")"
leer="$(realpath "$3")"
text="$(realpath "$4")"
size="${5:-1280x800}"
runs="${RUNS:-7}"
file="$(realpath "${FILE:-$here/data/sample/Einwirkungen.dat}")"
timing_folders
export QT_XCB_GL_INTEGRATION="${QT_XCB_GL_INTEGRATION:-none}"

titel_einw="Verwaltung der Einwirkungen"
titel_nachweise="Verwaltung der Nachweise"
titel_leer="^Leeres Fenster$"
titel_text="^Fenster mit Text$"

# Runs a program ($1: einw, nachweise, leer or text) by exec in a process of its own,
# so that its number is the program's; the arguments after it go in front (valgrind).
# The managers open a fresh copy of $file.
start() {
  local was="$1"
  shift
  case "$was" in
  leer) exec "$@" "$leer" "Leeres Fenster" ;;
  text) exec "$@" "$text" "Fenster mit Text" ;;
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

# Instructions up to the first window.
first_window() {
  local titel="titel_$1"
  timing_instructions_to_window "$rmx/callgrind.$1" "${!titel}" start "$1"
}

# Whether j7-nachweise opens its settings sheet on the host file $1 first: it does on a
# file without verifications.
settings_first() { ! grep -aq '^NACHWEISE-2003 [1-9]' "$1"; }

# The screen place of the inside of the window $1: "x y".
window_origin() { xwininfo -id "$1" | awk '/Absolute upper-left X/ {x = $4} /Absolute upper-left Y/ {y = $4} END {print x, y}'; }

# Clicks in j7-einw's window $1 at the place x y from its inside's corner.
click_at() {
  local origin
  read -r -a origin < <(window_origin "$1")
  xdotool mousemove "$((origin[0] + $2))" "$((origin[1] + $3))" click 1
}

# What is done in j7-einw's window $1 (of the process $2) before it is ended, each step
# once the program is idle again (the rows and the field at their places in the window of
# 631 x 531 on a file of bench_load_cases --host-file, its first action's branches open):
# clicks_made clicks on the tree, alternately on the rows of load cases 1 and 2 (the
# eighth and ninth row), each showing the other's page; or action 2 (the fourteenth row)
# renamed "Schnee 2" on its page.
tree_clicks() {
  local i
  for ((i = 0; i < clicks_made; i++)); do
    timing_idle "$2" || return 1
    click_at "$1" 151 $((214 + 19 * (i % 2)))
  done
  timing_idle "$2"
}
rename_action_2() {
  local origin
  timing_idle "$2" || return 1
  click_at "$1" 116 289
  timing_idle "$2" || return 1
  read -r -a origin < <(window_origin "$1")
  xdotool mousemove "$((origin[0] + 471))" "$((origin[1] + 108))" click --repeat 3 1
  timing_idle "$2" || return 1
  xdotool type --delay 20 "Schnee 2"
  xdotool key Tab
  timing_idle "$2"
}

# Instructions of a whole run on the host file $2 of $3 load cases ($4: the name callgrind's
# file takes, default $3), ended with Ctrl+Return as a person ends the manager; before
# that, the function $5 (given the window) works in it: without one the run changes
# nothing, and the file must come back byte for byte. Each key goes to the window it is
# for once that window shows: on a busy machine the settings sheet may come seconds after
# the manager's window, and a key typed before it shows is lost to it. Every wait has its
# limit (WAIT_LIMIT), and a key lost is given again (screen_timing.sh): a run that goes
# wrong is ended and said, never waited for.
whole_run() {
  local pid titel="titel_$1" out="$rmx/callgrind.$1.${4:-$3}" window settings="Allgemeine Nachweiseinstellungen"
  local act="${5:-}"
  file="$2"
  start "$1" valgrind --tool=callgrind --callgrind-out-file="$out" >/dev/null 2>&1 &
  pid=$!
  ended_badly() {
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    return 1
  }
  timing_wait_for_window "$pid" "${!titel}" || { ended_badly; return 1; }
  if [ "$1" = nachweise ] && settings_first "$2"; then
    timing_wait_for_window "$pid" "$settings" || { ended_badly; return 1; }
    timing_key_until_gone "$pid" "$settings" Escape || { ended_badly; return 1; }
  fi
  if [ -n "$act" ]; then
    window=$(xdotool search --onlyvisible --name "${!titel}" 2>/dev/null | head -1)
    xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
    "$act" "$window" "$pid" || { ended_badly; return 1; }
  fi
  timing_key_to_end "$pid" "${!titel}" ctrl+Return || { echo "the program ended with a failure" >&2; return 1; }
  if [ -z "$act" ]; then
    cmp -s "$2" "$rmx/work/Einwirkungen.dat" || { echo "the file saved unchanged differs from the file opened" >&2; return 1; }
  fi
  timing_keep "$out"
  timing_instructions "$out"
}

million() { echo "$1 / 1000000" | bc -l; }
median_of() { printf '%s\n' $1 | timing_median; }

timing_screen_start "$size"
programs=(einw nachweise leer text)
for p in "${programs[@]}"; do one_run "$p" >/dev/null; done
declare -A t c
for ((i = 0; i < runs; i++)); do
  for p in "${programs[@]}"; do
    read -r tt cc < <(one_run "$p")
    t[$p]+="$tt "
    c[$p]+="$cc "
  done
done
printf '%s, %s, %d runs each, QT_XCB_GL_INTEGRATION=%s for all\n' "$size" "$(basename "$file")" "$runs" \
  "$QT_XCB_GL_INTEGRATION"
for p in "${programs[@]}"; do
  printf '  %-10s median %.3f s (%s), processor %.3f s (%s)\n' "$p" "$(median_of "${t[$p]}")" \
    "$(printf '%s\n' ${t[$p]} | timing_range)" "$(median_of "${c[$p]}")" "$(printf '%s\n' ${c[$p]} | timing_range)"
done
for p in einw nachweise; do
  printf '  %-10s ratio of the medians to the empty window %.2f, to the text window %.2f\n' "$p" \
    "$(echo "$(median_of "${t[$p]}") / $(median_of "${t[leer]}")" | bc -l)" \
    "$(echo "$(median_of "${t[$p]}") / $(median_of "${t[text]}")" | bc -l)"
done
if [ "${CALLGRIND:-0}" = 1 ]; then
  il=$(first_window leer)
  it=$(first_window text)
  printf '  instructions to the first window: empty window %.1f million, text window %.1f million\n' \
    "$(million "$il")" "$(million "$it")"
  for p in einw nachweise; do
    ip=$(first_window "$p")
    printf '  instructions to the first window: %s %.1f million (ratio %.2f to the empty, %.2f to the text window)\n' \
      "$p" "$(million "$ip")" "$(echo "$ip / $il" | bc -l)" "$(echo "$ip / $it" | bc -l)"
  done
fi
if [ -n "${LOAD_CASES:-}" ]; then
  [ -n "${BENCH:-}" ] || { echo "LOAD_CASES needs BENCH=<bench_load_cases>" >&2; exit 2; }
  for n in $LOAD_CASES; do
    host="$rmx/temp/lastfaelle_$n.dat"
    "$BENCH" --host-file="$n" "$host" >/dev/null 2>&1
    for p in einw nachweise; do
      printf '  %s, %d load cases, opened and ended without a change: %.1f million instructions\n' "$p" "$n" \
        "$(million "$(whole_run "$p" "$host" "$n")")"
    done
    if [ -n "${CLICKS:-}" ]; then
      # The first click shows the load cases' page the first time (its list of the
      # actions is filled then): the clicks counted are those after it.
      clicks_made=1
      without=$(whole_run einw "$rmx/temp/lastfaelle_$n.dat" "$n" "$n.click" tree_clicks)
      clicks_made=$((CLICKS + 1))
      with=$(whole_run einw "$rmx/temp/lastfaelle_$n.dat" "$n" "$n.clicks" tree_clicks)
      printf '  einw, %d load cases, %d clicks on the tree after the first: %.1f million instructions, %.1f million a click\n' \
        "$n" "$CLICKS" "$(million "$with")" "$(echo "($with - $without) / $CLICKS / 1000000" | bc -l)"
    fi
    if [ "${SAVE:-0}" = 1 ]; then
      saved=$(whole_run einw "$rmx/temp/lastfaelle_$n.dat" "$n" "$n.save" rename_action_2)
      grep -aq "Schnee 2" "$rmx/work/Einwirkungen.dat" || echo "  (the file saved does not hold the new name)" >&2
      printf '  einw, %d load cases, action 2 renamed and saved: %.1f million instructions\n' "$n" "$(million "$saved")"
    fi
    if [ "${RULE:-0}" = 1 ]; then
      host="$rmx/temp/vorschrift_$n.dat"
      "$BENCH" --host-file-rule="$n" "$host" >/dev/null 2>&1
      printf '  nachweise, %d load cases and a generation rule, opened and ended without a change: %.1f million instructions\n' \
        "$n" "$(million "$(whole_run nachweise "$host" "$n" "$n.rule")")"
    fi
  done
fi
timing_screen_stop
