# What the script tests share (sourced): a case's status and standard error against
# those wanted, "ok" or "FAILED" with what came; failed becomes 1 on a failure.
#
#   expect_case NAME WANTED_STATUS WANTED_TEXT STATUS STDERR
expect_case() {
  local name="$1" want_status="$2" want_text="$3" status="$4" err="$5"
  if [[ $status -ne $want_status || "$err" != *"$want_text"* ]]; then
    echo "FAILED $name: status $status (wanted $want_status), stderr: $err"
    failed=1
  else
    echo "ok     $name"
  fi
}
