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

# How long, in seconds, any wait of these scripts lasts at most (WAIT_LIMIT, default 600:
# a manager under callgrind on 40,000 load cases takes minutes to its window): a screen
# that never answers, a window that never comes and a key lost on a busy machine end the
# wait with a message instead of hanging the script.
timing_limit="${WAIT_LIMIT:-600}"

# Whether the wait begun at $1 (bash's SECONDS) has reached the limit.
timing_late() { ((SECONDS - $1 >= timing_limit)); }

# Starts a virtual screen of the size WIDTHxHEIGHT with its window manager, and waits
# until the screen answers and the window manager has taken it (on a busy machine either
# may take seconds).
timing_screen_start() {
  local begin=$SECONDS
  Xvfb "$DISPLAY" -screen 0 "${1}x24" -nolisten tcp >/dev/null 2>&1 &
  timing_xvfb=$!
  until xdpyinfo >/dev/null 2>&1; do
    kill -0 "$timing_xvfb" 2>/dev/null || { echo "the virtual screen $DISPLAY did not start" >&2; exit 1; }
    timing_late "$begin" && { echo "the virtual screen $DISPLAY did not answer" >&2; exit 1; }
    sleep 0.05
  done
  openbox >/dev/null 2>&1 &
  timing_wm=$!
  until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
    kill -0 "$timing_wm" 2>/dev/null || { echo "the window manager did not start" >&2; exit 1; }
    timing_late "$begin" && { echo "the window manager did not take the screen" >&2; exit 1; }
    sleep 0.05
  done
}

timing_screen_stop() {
  kill "$timing_wm" "$timing_xvfb" 2>/dev/null || true
  wait "$timing_wm" "$timing_xvfb" 2>/dev/null || true
}

# Waits until a visible window's title matches $2 while the process $1 lives.
timing_wait_for_window() {
  local begin=$SECONDS
  until xdotool search --onlyvisible --name "$2" >/dev/null 2>&1; do
    kill -0 "$1" 2>/dev/null || { echo "the program ended before its window showed" >&2; return 1; }
    timing_late "$begin" && { echo "no window \"$2\" within $timing_limit s" >&2; return 1; }
    sleep 0.005
  done
}

# Waits until no visible window's title matches $2 while the process $1 lives.
timing_wait_for_window_gone() {
  local begin=$SECONDS
  while xdotool search --onlyvisible --name "$2" >/dev/null 2>&1; do
    kill -0 "$1" 2>/dev/null || return 0
    timing_late "$begin" && { echo "the window \"$2\" still shows after $timing_limit s" >&2; return 1; }
    sleep 0.05
  done
}

# Gives the window titled like $2 of the process $1 (a child of this shell) the key $3
# and waits until the process ends. A key lost on a busy machine is given again where
# the window still shows RESEND seconds (default 30) after it; a process still there at
# the limit is ended. The process's status, or 1 when it had to be ended.
timing_key_to_end() {
  local pid="$1" titel="$2" key="$3" begin=$SECONDS sent="" window
  while kill -0 "$pid" 2>/dev/null; do
    if timing_late "$begin"; then
      echo "the program did not end within $timing_limit s of its key $key: ended" >&2
      kill "$pid" 2>/dev/null
      wait "$pid" 2>/dev/null
      return 1
    fi
    window=$(xdotool search --onlyvisible --name "$titel" 2>/dev/null | head -1)
    if [ -n "$window" ] && { [ -z "$sent" ] || ((SECONDS - sent >= ${RESEND:-30})); }; then
      xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
      xdotool key --window "$window" "$key" >/dev/null 2>&1 || true
      sent=$SECONDS
    fi
    sleep 0.1
  done
  wait "$pid"
}

# Gives the window titled like $2 of the process $1 the key $3 and waits until the window
# is gone, giving the key again where it still shows RESEND seconds after it (as
# timing_key_to_end); 1 at the limit.
timing_key_until_gone() {
  local pid="$1" titel="$2" key="$3" begin=$SECONDS sent="" window
  while window=$(xdotool search --onlyvisible --name "$titel" 2>/dev/null | head -1) && [ -n "$window" ]; do
    kill -0 "$pid" 2>/dev/null || return 0
    timing_late "$begin" && { echo "the window \"$titel\" still shows after $timing_limit s" >&2; return 1; }
    if [ -z "$sent" ] || ((SECONDS - sent >= ${RESEND:-30})); then
      xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
      xdotool key --window "$window" "$key" >/dev/null 2>&1 || true
      sent=$SECONDS
    fi
    sleep 0.05
  done
}

# Waits until the process $1 is idle: it used less than a fifth of the processor over
# half a second (a program under callgrind takes seconds for a click, and what a person
# does next goes to the page the click shows only once it shows; a blinking cursor keeps
# it a little busy). 1 at the limit.
timing_idle() {
  local begin=$SECONDS before="" now ticks
  ticks=$(getconf CLK_TCK)
  while now=$(awk '{print $14 + $15}' "/proc/$1/stat" 2>/dev/null); do
    [ -n "$before" ] && ((now - before < ticks / 10)) && return 0
    timing_late "$begin" && { echo "the program was still busy after $timing_limit s" >&2; return 1; }
    before=$now
    sleep 0.5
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
