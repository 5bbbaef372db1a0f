#!/usr/bin/env bash
# Runs the fuzz targets of the readers of outside data (fuzz/<target>_fuzz.cpp).
#
#   tools/fuzz.sh [target|all] [seconds] [runs]
#
# Builds the clang/libFuzzer build in build-fuzz (ASan + UBSan), then runs each target
# for at most `seconds` (default 60) or `runs` executions (default 10 million), at the
# lowest priority, on a working corpus in build-fuzz/work/<target> that starts from the
# kept inputs (fuzz/corpus/<target>) and the seed files. Afterwards:
#   - every input the fuzzer reports is kept in fuzz/corpus/<target> under the name of
#     what it did: crash-, leak-, timeout- or oom-<hash> (a finding: mend the reader, the
#     replay in ./test.sh then guards it), slow-<hash> for an input that ran longer than
#     any before it and 10 s at least without failing (no finding, but worth a look);
#   - the fuzzer's inputs in fuzz/corpus/<target> are minimised with -merge=1 over the old
#     kept inputs and the working corpus, so the replay stays small (the kept findings,
#     slow inputs and hand-written inputs are never removed);
#   - one line per target: executions, seconds, coverage (edges, features), findings,
#     slow inputs, kept inputs;
#     the lines are also appended to build-fuzz/fuzz-stats.tsv.
# FUZZ_JOBS=n runs n targets at a time (default 1); FUZZ_MAX_LEN the longest input
# (default 8192 bytes); FUZZ_TIMEOUT the seconds after which one input counts as hanging
# (default 30: the machine is shared, and a loaded one makes slow runs of quick inputs).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$here"
source tools/packages.sh
tools/ensure_packages.sh "${J7_BUILD_PACKAGES[@]}" "${J7_FUZZ_PACKAGES[@]}"

which_target="${1:-all}"
seconds="${2:-60}"
runs="${3:-10000000}"
jobs="${FUZZ_JOBS:-1}"
build="$here/build-fuzz"

all_targets() {
  sed -n 's/^j7_fuzz_target(\([a-z0-9_]*\).*/\1/p' fuzz/CMakeLists.txt
}
if [ "$which_target" = all ]; then
  targets=($(all_targets))
else
  targets=("$which_target")
fi

CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DJ7_FUZZ=ON \
  -DJ7_BUILD_TESTS=OFF -DJ7_BUILD_BENCHMARKS=OFF >/dev/null
nice -n 19 cmake --build "$build" -j 4 --target "${targets[@]/%/_fuzz}"

# The fuzzer's exit status says nothing we need here: its findings are in the folders.
run_one() {
  local t="$1"
  local exe="$build/fuzz/${t}_fuzz"
  local work="$build/work/$t" artifacts="$build/artifacts/$t/" kept="fuzz/corpus/$t"
  local log="$build/logs/$t.log"
  mkdir -p "$work" "$artifacts" "$kept" "$build/logs"
  # Seeds and kept inputs go into the working corpus by content, so repeats cost nothing.
  while IFS= read -r seed; do
    [ -n "$seed" ] && [ -f "$seed" ] && cp "$seed" "$work/seed-$(sha1sum "$seed" | cut -c1-16)"
  done < "$build/fuzz/$t.seeds"
  cp "$kept"/* "$work"/ 2>/dev/null || true
  local dict=()
  [ -f "fuzz/dict/$t.dict" ] && dict=(-dict="fuzz/dict/$t.dict")
  local start=$SECONDS
  nice -n 19 "$exe" "$work" "${dict[@]}" -max_len="${FUZZ_MAX_LEN:-8192}" -max_total_time="$seconds" -runs="$runs" -timeout="${FUZZ_TIMEOUT:-30}" -rss_limit_mb=2048 \
    -close_fd_mask=1 -print_final_stats=1 -artifact_prefix="$artifacts" >"$log" 2>&1 || true
  local elapsed=$((SECONDS - start))
  # libFuzzer names an artifact by what the input did; a slow unit is no failure.
  local findings=0 slow=0 kind
  for a in "$artifacts"*; do
    [ -f "$a" ] || continue
    case "$(basename "$a")" in
      crash-*) kind=crash ;;
      leak-*) kind=leak ;;
      timeout-*) kind=timeout ;;
      oom-*) kind=oom ;;
      slow-unit-*) kind=slow ;;
      *) kind=finding ;;
    esac
    cp "$a" "$kept/$kind-$(sha1sum "$a" | cut -c1-16)"
    rm -f "$a"
    if [ "$kind" = slow ]; then slow=$((slow + 1)); else findings=$((findings + 1)); fi
  done
  # Minimise: the kept crash inputs and the hand-written inputs stay as they are; only the
  # fuzzer's own inputs (named by their SHA-1) are merged anew.
  local merged="$build/merged/$t"
  rm -rf "$merged" && mkdir -p "$merged"
  nice -n 19 "$exe" -merge=1 -max_len="${FUZZ_MAX_LEN:-8192}" -timeout="${FUZZ_TIMEOUT:-30}" -rss_limit_mb=2048 -close_fd_mask=3 "$merged" "$work" \
    >"$build/logs/$t.merge.log" 2>&1 || true
  if [ -n "$(ls -A "$merged")" ]; then
    find "$kept" -maxdepth 1 -type f -regextype posix-extended -regex '.*/[0-9a-f]{40}' -delete
    cp "$merged"/* "$kept"/
  fi
  local execs cov ft
  execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  cov=$(grep -o 'cov: [0-9]*' "$log" | tail -1 | cut -d' ' -f2)
  ft=$(grep -o 'ft: [0-9]*' "$log" | tail -1 | cut -d' ' -f2)
  local line
  line=$(printf '%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s' "$t" "${execs:-0}" "$elapsed" "${cov:-0}" "${ft:-0}" "$findings" \
         "$slow" "$(ls "$kept" | wc -l)")
  echo "$line" >> "$build/fuzz-stats.tsv"
  printf '%-22s executions %-10s seconds %-6s edges %-6s features %-7s findings %-3s slow %-3s kept %s\n' \
    $(echo "$line" | tr '\t' ' ')
}

running=0
for t in "${targets[@]}"; do
  run_one "$t" &
  running=$((running + 1))
  if [ "$running" -ge "$jobs" ]; then
    wait -n || true
    running=$((running - 1))
  fi
done
wait
