#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer and runs
# every test.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
cd "$here"
source tools/packages.sh
tools/ensure_packages.sh "${J7_BUILD_PACKAGES[@]}"

build="$here/build-test"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DJ7_SANITIZE=ON >/dev/null
cmake --build "$build"
export QT_QPA_PLATFORM=offscreen
# The tests make their own environment folders; values from the developer's shell
# (some are read by static objects before any test's main runs) must not leak in.
unset EXEC ZUDO DATA TEMP _RMX_CWD_ RMX_PRIVAT_DATAPATH RMX_APPLICATION_NUMBER
ctest --test-dir "$build" --output-on-failure -j "$(nproc)" "$@"
