#!/usr/bin/env bash
# Builds the program (release) and starts it on the bundled sample position.
# "./run.sh nachweise" starts the verification manager, "./run.sh einw" the actions manager,
# each on build/rmx/work/Einwirkungen.dat.
# Every folder the program reads from the environment lies inside build/rmx.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
cd "$here"
program=j7-frm47
case "${1:-}" in
  "") ;;
  nachweise) program=j7-nachweise ;;
  einw) program=j7-einw ;;
  *) echo "usage: $0 [nachweise|einw]" >&2; exit 2 ;;
esac
source tools/packages.sh
tools/ensure_packages.sh "${J7_BUILD_PACKAGES[@]}" "${J7_RUN_PACKAGES[@]}"

build="$here/build"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DJ7_BUILD_TESTS=OFF -DJ7_BUILD_BENCHMARKS=OFF >/dev/null
if [ "$program" = j7-frm47 ]; then
  cmake --build "$build" --target j7-frm47 NAD-Lux
else
  cmake --build "$build" --target "$program"
fi

rmx="$build/rmx"
mkdir -p "$rmx/exec/j7-frm47/data" "$rmx/zudo" "$rmx/data" "$rmx/temp" "$rmx/privat" "$rmx/work"
# Program folder (style sheets, sketches), private data folder (catalogues, annexes,
# help), environment data and user folders: refreshed from the source tree each run.
[ -d data/program ] && cp -a data/program/. "$rmx/exec/j7-frm47/"
[ -d data/private ] && cp -a data/private/. "$rmx/privat/"
[ -d data/rmxdata ] && cp -a data/rmxdata/. "$rmx/data/"
[ -d data/zudo ] && cp -an data/zudo/. "$rmx/zudo/"
# The annex editor, which the program's annex dialog starts as "<EXEC>/NAD-Lux".
if [ -f "$build/nadlux/NAD-Lux" ]; then cp "$build/nadlux/NAD-Lux" "$rmx/exec/NAD-Lux"; fi
# The sample position is copied once, so that the user's changes to it stay.
cp -an data/sample/. "$rmx/work/"

export EXEC="$rmx/exec"
export ZUDO="$rmx/zudo"
export DATA="$rmx/data"
export TEMP="$rmx/temp"
export _RMX_CWD_="$rmx/work"
export RMX_PRIVAT_DATAPATH="$rmx/privat"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "run.sh: no display (neither DISPLAY nor WAYLAND_DISPLAY is set); the program needs a screen." >&2
  echo "        Under a virtual screen: xvfb-run -a ./run.sh" >&2
  exit 3
fi

if [ "$program" != j7-frm47 ]; then
  # The sample host file (copied above when the working folder has none yet).
  exec "$build/app/$program" "$rmx/work/Einwirkungen.dat"
fi

exec "$build/app/j7-frm47" W12 1 7 1
