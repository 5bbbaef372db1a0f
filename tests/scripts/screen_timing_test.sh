#!/usr/bin/env bash
# The waits of the timing scripts end at their limit: a window that never comes, a key
# that no window takes and a program that does not end stop the wait with a message and
# status 1, and the program is ended; a program that ends by itself ends the wait at
# once. Runs without a screen (no window is ever found), with a limit of one second: the
# test takes about three.
#
#   screen_timing_test.sh PATH/TO/bench/screen_timing.sh
set -uo pipefail
unset DISPLAY
WAIT_LIMIT=1
source "$(dirname "${BASH_SOURCE[0]}")/expect.sh"
source "$1"
failed=0

# case | status wanted | text wanted on stderr | the command
check() {
  local name="$1" want_status="$2" want_text="$3" err status
  shift 3
  err="$("$@" 2>&1 >/dev/null)"
  status=$?
  expect_case "$name" "$want_status" "$want_text" "$status" "$err"
}

# A program that never shows its window.
sleep 30 &
never=$!
check "no window within the limit" 1 "within 1 s" timing_wait_for_window "$never" "Verwaltung der Einwirkungen"

# A program that takes no key: ended at the limit. (The program is a child of the shell
# that waits for it, as in the timing scripts.)
pid_file="$(mktemp)"
trap 'rm -f "$pid_file"' EXIT
waits_for_key() {
  sleep 30 &
  echo $! >"$pid_file"
  timing_key_to_end $! "Verwaltung der Einwirkungen" ctrl+Return
}
check "a program that does not end" 1 "did not end within 1 s" waits_for_key
if kill -0 "$(cat "$pid_file")" 2>/dev/null; then
  echo "FAILED the program that did not end is still there"
  failed=1
  kill "$(cat "$pid_file")"
fi
kill "$never" 2>/dev/null

# A program that ends by itself, before the limit: its status.
ends_by_itself() {
  (sleep 0.2; exit 3) &
  timing_key_to_end $! "Verwaltung der Einwirkungen" ctrl+Return
}
begin=$(date +%s%N)
check "a program that ends" 3 "" ends_by_itself
if (($(date +%s%N) - begin >= 900000000)); then
  echo "FAILED the wait for a program that ended went on to the limit"
  failed=1
fi
exit $failed
