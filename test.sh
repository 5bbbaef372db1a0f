#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer and runs
# every test. Extra arguments go to ctest (./test.sh -R test_design).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
cd "$here"
source tools/packages.sh
tools/ensure_packages.sh "${J7_BUILD_PACKAGES[@]}"

build="$here/build-test"
start=$(date +%s)
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DJ7_SANITIZE=ON -DJ7_BUILD_BENCHMARKS=OFF -DCMAKE_UNITY_BUILD=ON >/dev/null
cmake --build "$build"
built=$(date +%s)
export QT_QPA_PLATFORM=offscreen
# The tests make their own environment folders; values from the developer's shell
# (some are read by static objects before any test's main runs) must not leak in.
unset EXEC ZUDO DATA TEMP _RMX_CWD_ RMX_PRIVAT_DATAPATH RMX_APPLICATION_NUMBER
status=0
ctest --test-dir "$build" --output-on-failure -j "$(nproc)" "$@" || status=$?
done_at=$(date +%s)
echo "test.sh: build $((built - start)) s, tests $((done_at - built)) s ($(nproc) cores)"
exit $status
