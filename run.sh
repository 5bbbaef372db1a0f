#!/usr/bin/env bash
# Builds the program (release) and starts it on the bundled sample position.
#
#   ./run.sh                  the joint program on the sample position W12 1 7 1
#   ./run.sh nachweise [FILE] the verification manager on FILE
#   ./run.sh einw [FILE]      the actions manager on FILE (a new file starts its assistant)
#
# Without FILE both managers open build/rmx/work/Einwirkungen.dat, the sample host file.
# Every folder the program reads from the environment lies inside build/rmx.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
usage() { echo "usage: $0 [nachweise [FILE] | einw [FILE]]" >&2; exit 2; }
program=j7-frm47
file=""
case "${1:-}" in
  "") [[ $# -le 1 ]] || usage ;;
  nachweise | einw)
    [[ $# -le 2 ]] || usage
    [[ "$1" == nachweise ]] && program=j7-nachweise || program=j7-einw
    # The file as the user named it, from the folder run.sh was started in.
    [[ $# -eq 2 ]] && file="$(realpath -m -- "$2")"
    ;;
  *) usage ;;
esac

# A window needs a screen: said before anything is built or installed.
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "run.sh: no display (neither DISPLAY nor WAYLAND_DISPLAY is set); the program needs a screen." >&2
  echo "        Under a virtual screen: xvfb-run -a ./run.sh $*" >&2
  exit 3
fi

cd "$here"
source tools/packages.sh
tools/ensure_packages.sh "${J7_BUILD_PACKAGES[@]}" "${J7_RUN_PACKAGES[@]}"

build="$here/build"
if [ "$program" = j7-frm47 ]; then
  tools/build_programs.sh "$build" j7-frm47 NAD-Lux
else
  tools/build_programs.sh "$build" "$program"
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

if [ "$program" != j7-frm47 ]; then
  exec "$build/app/$program" "${file:-$rmx/work/Einwirkungen.dat}"
fi

exec "$build/app/j7-frm47" W12 1 7 1
