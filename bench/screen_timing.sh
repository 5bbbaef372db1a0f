# What the scripts that time a program to its window share (sourced, not run): the
# environment's folders as run.sh lays them out, a virtual screen with a window manager,
# the wait for a window, medians and ranges, and the usage message. Needs xvfb, openbox
# and xdotool.

# Prints the script's usage, its heading comment (line 2 up to the first line that is no
# comment), to standard error and ends the script with status 2.
timing_usage() {
  awk 'NR > 1 && !/^#/ {exit} NR > 1' "$0" >&2
  exit 2
}

# Lays out the folders in a new temporary folder, named in $rmx and removed at the end,
# and sets the environment values and DISPLAY (":${DISPLAY_NO:-99}") to them.
timing_folders() {
  rmx="$(mktemp -d)"
  trap 'rm -rf "$rmx"' EXIT
  mkdir -p "$rmx/exec/j7-frm47" "$rmx/zudo" "$rmx/data" "$rmx/temp" "$rmx/privat" "$rmx/work"
  cp -a "$here/data/program/." "$rmx/exec/j7-frm47/"
  cp -a "$here/data/private/." "$rmx/privat/"
  cp -a "$here/data/rmxdata/." "$rmx/data/"
  [ -d "$here/data/zudo" ] && cp -a "$here/data/zudo/." "$rmx/zudo/"
  export EXEC="$rmx/exec" ZUDO="$rmx/zudo" DATA="$rmx/data" TEMP="$rmx/temp" _RMX_CWD_="$rmx/work" \
    RMX_PRIVAT_DATAPATH="$rmx/privat" DISPLAY=":${DISPLAY_NO:-99}"
}

# Starts a virtual screen of the size WIDTHxHEIGHT with its window manager, and waits
# until the screen answers and the window manager has taken it (on a busy machine either
# may take seconds).
timing_screen_start() {
  Xvfb "$DISPLAY" -screen 0 "${1}x24" -nolisten tcp >/dev/null 2>&1 &
  timing_xvfb=$!
  until xdpyinfo >/dev/null 2>&1; do
    kill -0 "$timing_xvfb" 2>/dev/null || { echo "the virtual screen $DISPLAY did not start" >&2; exit 1; }
    sleep 0.05
  done
  openbox >/dev/null 2>&1 &
  timing_wm=$!
  until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
    kill -0 "$timing_wm" 2>/dev/null || { echo "the window manager did not start" >&2; exit 1; }
    sleep 0.05
  done
}

timing_screen_stop() {
  kill "$timing_wm" "$timing_xvfb" 2>/dev/null || true
  wait "$timing_wm" "$timing_xvfb" 2>/dev/null || true
}

# Waits until a visible window's title matches $2 while the process $1 lives.
timing_wait_for_window() {
  until xdotool search --onlyvisible --name "$2" >/dev/null 2>&1; do
    kill -0 "$1" 2>/dev/null || { echo "the program ended before its window showed" >&2; return 1; }
    sleep 0.005
  done
}

# Waits until no visible window's title matches $2 while the process $1 lives.
timing_wait_for_window_gone() {
  while xdotool search --onlyvisible --name "$2" >/dev/null 2>&1; do
    kill -0 "$1" 2>/dev/null || return 0
    sleep 0.05
  done
}

# Runs the command "${@:2}" (a program, or a function that execs one, so that the
# process is the program's) until a window titled like $1 shows; prints the seconds from
# the start and the processor seconds the program had used by then, and ends it.
timing_to_window() {
  local titel="$1" begin end pid cpu
  shift
  begin=$(date +%s.%N)
  "$@" >/dev/null 2>&1 &
  pid=$!
  timing_wait_for_window "$pid" "$titel" || return 1
  end=$(date +%s.%N)
  cpu=$(timing_processor "$pid")
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  echo "$(echo "$end - $begin" | bc -l) $cpu"
}

# Runs the command "${@:3}" under callgrind (valgrind goes in front of the program:
# the command puts its own arguments after "$@") until a window titled like $2 shows;
# callgrind writes to $1. Prints the instructions counted, and ends the program.
timing_instructions_to_window() {
  local out="$1" titel="$2" pid
  shift 2
  "$@" valgrind --tool=callgrind --callgrind-out-file="$out" >/dev/null 2>&1 &
  pid=$!
  timing_wait_for_window "$pid" "$titel" || return 1
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  timing_keep "$out"
  timing_instructions "$out"
}

# With KEEP=FOLDER, a copy of callgrind's file $1 there (for callgrind_annotate).
timing_keep() {
  if [ -n "${KEEP:-}" ]; then
    mkdir -p "$KEEP"
    cp "$1" "$KEEP/"
  fi
}

# The instructions callgrind counted in its file $1.
timing_instructions() { awk '/^(summary|totals):/ {print $2; exit}' "$1"; }

# Of those, the instructions of the event loop (QApplication::exec and what it called) in
# callgrind's file $1: the program runs until its window is seen, so their number varies
# from run to run with what the loop has done by then; the rest varies far less.
timing_event_loop_instructions() {
  callgrind_annotate --inclusive=yes --threshold=100 "$1" 2>/dev/null |
    awk '/ [?]+:QApplication::exec\(\) / {gsub(",", "", $1); print $1; found = 1; exit} END {if (!found) print 0}'
}

# The processor seconds the process $1 has used so far.
timing_processor() { echo "$(awk '{print $14 + $15}' "/proc/$1/stat") / $(getconf CLK_TCK)" | bc -l; }

# The median of the numbers on standard input, one a line ($runs of them).
timing_median() { sort -g | sed -n "$(((runs + 1) / 2))p"; }

# The range "smallest-largest" of the numbers on standard input, one a line.
timing_range() { sort -g | sed -n '1p;$p' | paste -sd' ' | awk '{printf "%.3f-%.3f", $1, $2}'; }
