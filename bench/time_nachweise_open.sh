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
if [[ $# -lt 2 ]]; then
  sed -n '2,12p' "$0" >&2
  exit 2
fi
program="$(realpath "$1")"
file="$(realpath "$2")"
shift 2
sizes=("$@")
[[ ${#sizes[@]} -gt 0 ]] || sizes=(1024x768 1920x1080 2560x1440)
runs="${RUNS:-5}"
display=":${DISPLAY_NO:-99}"

rmx="$(mktemp -d)"
trap 'rm -rf "$rmx"' EXIT
mkdir -p "$rmx/exec/j7-frm47" "$rmx/zudo" "$rmx/data" "$rmx/temp" "$rmx/privat" "$rmx/work"
cp -a "$here/data/private/." "$rmx/privat/"
cp -a "$here/data/rmxdata/." "$rmx/data/"
[ -d "$here/data/zudo" ] && cp -a "$here/data/zudo/." "$rmx/zudo/"
export EXEC="$rmx/exec" ZUDO="$rmx/zudo" DATA="$rmx/data" TEMP="$rmx/temp" _RMX_CWD_="$rmx/work" \
  RMX_PRIVAT_DATAPATH="$rmx/privat" DISPLAY="$display"

# Seconds from the start until the window shows, and the processor seconds the program
# had used by then; the program is ended then.
one_run() {
  cp "$file" "$rmx/work/Einwirkungen.dat"
  local start end pid
  start=$(date +%s.%N)
  "$program" "$rmx/work/Einwirkungen.dat" >/dev/null 2>&1 &
  pid=$!
  until xdotool search --onlyvisible --name "Verwaltung der Nachweise" >/dev/null 2>&1; do
    kill -0 "$pid" 2>/dev/null || { echo "the program ended before its window showed" >&2; return 1; }
    sleep 0.005
  done
  end=$(date +%s.%N)
  local ticks
  ticks=$(awk '{print $14 + $15}' "/proc/$pid/stat")
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  echo "$(echo "$end - $start" | bc -l) $(echo "$ticks / $(getconf CLK_TCK)" | bc -l)"
}

for size in "${sizes[@]}"; do
  Xvfb "$display" -screen 0 "${size}x24" -nolisten tcp >/dev/null 2>&1 &
  xvfb=$!
  sleep 1
  openbox >/dev/null 2>&1 &
  wm=$!
  sleep 1
  one_run >/dev/null
  times=()
  cpus=()
  for ((i = 0; i < runs; i++)); do
    read -r t c < <(one_run)
    times+=("$t")
    cpus+=("$c")
  done
  median=$(printf '%s\n' "${times[@]}" | sort -g | sed -n "$(((runs + 1) / 2))p")
  cpu=$(printf '%s\n' "${cpus[@]}" | sort -g | sed -n "$(((runs + 1) / 2))p")
  printf '%-10s median %.3f s (processor %.2f s)   runs %s\n' "$size" "$median" "$cpu" "$(printf '%.3f ' "${times[@]}")"
  kill "$wm" "$xvfb" 2>/dev/null || true
  wait "$wm" "$xvfb" 2>/dev/null || true
done
