#!/usr/bin/env bash
# The release build of the programs as a user gets them: optimised, every source compiled
# on its own (no unity batches, so a source that misses an include fails here as it
# would for a user), no sanitizers, no tests. run.sh builds the program it starts with
# this; .ci/run builds every program with it.
#
#   tools/build_programs.sh BUILD_DIR [TARGET...]
#
# Without targets it builds everything of the build (the four programs, the probes and
# the list-file tools).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
if [[ $# -lt 1 ]]; then
  echo "usage: $0 BUILD_DIR [TARGET...]" >&2
  exit 2
fi
build="$1"
shift
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_UNITY_BUILD=OFF -DJ7_SANITIZE=OFF \
  -DJ7_BUILD_TESTS=OFF -DJ7_BUILD_BENCHMARKS=OFF >/dev/null
if [[ $# -gt 0 ]]; then
  cmake --build "$build" --target "$@"
else
  cmake --build "$build"
fi
