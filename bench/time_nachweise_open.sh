#!/usr/bin/env bash
# Times j7-nachweise from its start until its window "Verwaltung der Nachweise" shows, on
# a virtual screen (Xvfb with openbox) of each size given: one run not counted, then
# RUNS counted runs (default 5); prints every run and the median in seconds, and the
# median of the processor time the program had used by then (less disturbed by other
# work on the machine than the time on the clock).
#
#   bench/time_nachweise_open.sh PROGRAM FILE [WIDTHxHEIGHT ...]
#
# PROGRAM is a built j7-nachweise, FILE a host data file (bench/lkomgen_host.py makes
# files with generation rules). Default sizes: 1024x768 1920x1080 2560x1440. DISPLAY_NO
# chooses the virtual display (default 99). Needs xvfb, openbox and xdotool.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$here/bench/screen_timing.sh"
[[ $# -ge 2 ]] || timing_usage
program="$(realpath "$1")"
file="$(realpath "$2")"
shift 2
sizes=("$@")
[[ ${#sizes[@]} -gt 0 ]] || sizes=(1024x768 1920x1080 2560x1440)
runs="${RUNS:-5}"
timing_folders

# Seconds from the start until the window shows, and the processor seconds the program
# had used by then; the program is ended then.
one_run() {
  cp "$file" "$rmx/work/Einwirkungen.dat"
  timing_to_window "Verwaltung der Nachweise" "$program" "$rmx/work/Einwirkungen.dat"
}

for size in "${sizes[@]}"; do
  timing_screen_start "$size"
  one_run >/dev/null
  times=()
  cpus=()
  for ((i = 0; i < runs; i++)); do
    read -r t c < <(one_run)
    times+=("$t")
    cpus+=("$c")
  done
  median=$(printf '%s\n' "${times[@]}" | timing_median)
  cpu=$(printf '%s\n' "${cpus[@]}" | timing_median)
  printf '%-10s median %.3f s (processor %.2f s)   runs %s\n' "$size" "$median" "$cpu" "$(printf '%.3f ' "${times[@]}")"
  timing_screen_stop
done
