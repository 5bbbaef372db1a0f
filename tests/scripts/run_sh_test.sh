#!/usr/bin/env bash
# run.sh answers a wrong call and a missing screen at once, before it installs or builds
# anything: it runs here alone in an empty folder (without the tools it builds with), so
# any step past its checks would fail with another message and status.
#
#   run_sh_test.sh PATH/TO/run.sh
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/expect.sh"
script="$1"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
cp "$script" "$dir/run.sh"
failed=0

# case | arguments | status wanted | text wanted on stderr
check() {
  local name="$1" want_status="$2" want_text="$3"
  shift 3
  local err status
  err="$(cd "$dir" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM bash ./run.sh "$@" 2>&1 >/dev/null)"
  status=$?
  expect_case "$name" "$want_status" "$want_text" "$status" "$err"
  if [[ -e "$dir/build" ]]; then
    echo "FAILED $name: a build folder was made"
    failed=1
  fi
}

check "no screen, the program" 3 "the program needs a screen"
check "no screen, the actions manager on a file" 3 "xvfb-run -a ./run.sh einw neu.dat" einw neu.dat
check "no screen, the verification manager" 3 "the program needs a screen" nachweise
check "unknown program" 2 "usage:" rechnen
check "two files" 2 "usage:" einw a.dat b.dat
check "a file for the joint program" 2 "usage:" W12_07.inp
exit $failed
