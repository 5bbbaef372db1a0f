#!/usr/bin/env bash
# Runs the test suite of an existing test build under the variations of the machines it
# must pass on, and prints one line per variation. Not part of .ci/run: it takes about
# ten times as long as one test run, and its last variation builds the tests once more.
#
#   tools/ci-matrix.sh [BUILD_DIR] [-- CTEST_ARGS...]
#
# BUILD_DIR defaults to build-test (the build of ./test.sh; run that first). The exit
# status is 0 when every variation passed, 1 otherwise; the logs of failed variations
# stay in the folder the last line names.
#
# The variation "release, no sanitizers" builds the tests as a user's plain build does
# (optimised, no sanitizers, each source on its own) in build-release-tests beside the
# source and runs them there: the memory layout, inlining and link order differ from the
# test build's, and faults that the sanitizers' padding hides come out.
#
# The variation "busy machine" runs the suite beside four busy processes a core (a load
# of four times the cores, as on a machine that builds or computes something else
# meanwhile); its line gives the load average the machine had at its end. A test's
# deadline must end a hang, not a busy machine.
set -uo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$here/build-test"
if [[ $# -gt 0 && "$1" != "--" ]]; then build="$(cd "$1" && pwd)"; shift; fi
[[ $# -gt 0 && "$1" == "--" ]] && shift
ctest_args=("$@")

if [[ ! -f "$build/CTestTestfile.cmake" ]]; then
  echo "ci-matrix: no test build in $build (run ./test.sh first)" >&2
  exit 2
fi

logs="$(mktemp -d "${TMPDIR:-/tmp}/j7-ci-matrix.XXXXXX")"

# A German locale for the C library even where the system has none generated: made from
# the system's locale sources into a folder of our own (LOCPATH).
german="$logs/locales"
mkdir -p "$german"
if ! localedef -i de_DE -f UTF-8 "$german/de_DE.UTF-8" >/dev/null 2>&1; then
  echo "ci-matrix: localedef could not make de_DE.UTF-8; the German variation uses Qt's locale only" >&2
fi

# A home folder without settings (no ~/.config, no Qt settings of the developer).
empty_home="$logs/home"
mkdir -p "$empty_home"

# A font configuration that offers only the fonts of the font packages the scripts
# install (a machine without the fonts this one happens to have), with the system's
# aliases.
source "$here/tools/packages.sh"
fonts="$logs/fonts.conf"
{
  echo '<?xml version="1.0"?>'
  echo '<!DOCTYPE fontconfig SYSTEM "fonts.dtd">'
  echo '<fontconfig>'
  for pkg in "${J7_BUILD_PACKAGES[@]}"; do
    [[ "$pkg" == fonts-* ]] || continue
    dpkg -L "$pkg" 2>/dev/null | grep -E '\.(ttf|otf|pfb)$' | xargs -r -n1 dirname | sort -u | sed 's|.*|  <dir>&</dir>|'
  done
  echo "  <cachedir>$logs/fontcache</cachedir>"
  echo '  <include ignore_missing="yes">/etc/fonts/conf.d</include>'
  echo '</fontconfig>'
} >"$fonts"

# The busy processes of the variation "busy machine": shells in an endless loop, stopped
# when the variation ends and, whatever ends this script, when it ends.
burners=()
start_burners() {
  local i
  for ((i = 0; i < 4 * $(nproc); i++)); do
    (while :; do :; done) &
    burners+=($!)
  done
}
stop_burners() {
  if [[ ${#burners[@]} -gt 0 ]]; then
    kill "${burners[@]}" 2>/dev/null
    wait "${burners[@]}" 2>/dev/null
  fi
  burners=()
}
trap stop_burners EXIT
trap 'stop_burners; exit 130' INT
trap 'stop_burners; exit 143' TERM

# The values every run starts from, as test.sh sets them.
base_env=(QT_QPA_PLATFORM=offscreen)
unset EXEC ZUDO DATA TEMP _RMX_CWD_ RMX_PRIVAT_DATAPATH RMX_APPLICATION_NUMBER

# name | environment (space-separated NAME=value; values without blanks) | prefix command
variations=(
  "plain|"
  "LANG=C|LANG=C LC_ALL=C LANGUAGE="
  "LANG=de_DE.UTF-8|LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8 LANGUAGE=de_DE LOCPATH=$german"
  "no wide vector units|QT_NO_CPU_FEATURE=avx512f,avx2,sse4.1"
  "shuffled, seed 1|GTEST_SHUFFLE=1 GTEST_RANDOM_SEED=1"
  "shuffled, seed 2|GTEST_SHUFFLE=1 GTEST_RANDOM_SEED=2"
  "shuffled, seed 3|GTEST_SHUFFLE=1 GTEST_RANDOM_SEED=3"
  "home without settings|HOME=$empty_home XDG_CONFIG_HOME= XDG_DATA_HOME= XDG_CACHE_HOME="
  "time zone UTC+13:45|TZ=Pacific/Chatham"
  "only the scripts' fonts|FONTCONFIG_FILE=$fonts"
  "one core|J7_ONE_CORE=1"
  "busy machine|J7_BUSY_MACHINE=1"
  "release, no sanitizers|J7_RELEASE_BUILD=1"
)

# The plain release build of everything with the tests; 0 when it built.
release_build="$here/build-release-tests"
build_release_tests() {
  cmake -S "$here" -B "$release_build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_UNITY_BUILD=OFF \
    -DJ7_SANITIZE=OFF -DJ7_BUILD_TESTS=ON -DJ7_BUILD_BENCHMARKS=OFF && cmake --build "$release_build"
}

failed=0
for v in "${variations[@]}"; do
  name="${v%%|*}"
  envs="${v#*|}"
  env_args=("${base_env[@]}")
  prefix=()
  tests="$build"
  release=0
  busy=0
  for kv in $envs; do
    if [[ "$kv" == J7_ONE_CORE=1 ]]; then
      prefix=(taskset -c 0)
    elif [[ "$kv" == J7_BUSY_MACHINE=1 ]]; then
      busy=1
    elif [[ "$kv" == J7_RELEASE_BUILD=1 ]]; then
      release=1
      tests="$release_build"
    else
      env_args+=("${kv//,/ }")
    fi
  done
  log="$logs/$(echo "$name" | tr -c 'A-Za-z0-9\n' '_').log"
  start=$(date +%s)
  jobs="$(nproc)"
  [[ ${#prefix[@]} -gt 0 ]] && jobs=1
  status=0
  summary=""
  : >"$log"
  if [[ $release -eq 1 ]]; then
    build_release_tests >"$log" 2>&1 || status=$?
  fi
  load=""
  if [[ $status -eq 0 ]]; then
    [[ $busy -eq 1 ]] && start_burners
    env "${env_args[@]}" "${prefix[@]}" ctest --test-dir "$tests" --output-on-failure -j "$jobs" "${ctest_args[@]}" >>"$log" 2>&1
    status=$?
    if [[ $busy -eq 1 ]]; then
      load=", load $(cut -d' ' -f1 /proc/loadavg) on $(nproc) cores"
      stop_burners
    fi
  else
    summary="the release build failed"
  fi
  secs=$(( $(date +%s) - start ))
  [[ -z "$summary" ]] && summary="$(grep -E 'tests passed|tests failed' "$log" | tail -1)"
  summary="${summary:-no summary}$load"
  if [[ $status -eq 0 ]]; then
    printf '%-24s passed  (%s, %d s)\n' "$name" "$summary" "$secs"
    rm -f "$log"
  else
    failed=1
    cases="$(grep -E '^\[  FAILED  \] [A-Za-z_0-9./]+ \(' "$log" | sed -E 's/^\[  FAILED  \] ([^ ]+).*/\1/' | sort -u | tr '\n' ' ')"
    printf '%-24s FAILED  (%s, %d s) %s log: %s\n' "$name" "$summary" "$secs" "$cases" "$log"
  fi
done

if [[ $failed -eq 0 ]]; then
  rm -rf "$logs"
  echo "ci-matrix: every variation passed"
else
  echo "ci-matrix: logs of the failed variations in $logs"
fi
exit $failed
