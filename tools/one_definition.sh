#!/usr/bin/env bash
# Fails when a function or variable is defined (strongly) in more than one object file of
# the given static libraries. A static link takes the first definition it meets and never
# sees the second, so two bodies of one name would go unnoticed: which one a program runs
# would depend on the order of its libraries.
#
#   tools/one_definition.sh LIBRARY.a... [-- ALTERNATIVE.a...]
#
# The libraries after "--" are alternatives that no program links together (the test
# drivers with and without a window): each is checked with the libraries before "--",
# not with the others.
# Weak and unique symbols (inline functions, templates, their statics) may be defined in
# many objects and are not looked at; neither is "main", which each program and test
# driver library defines once for itself.
set -euo pipefail
common=()
while [[ $# -gt 0 && "$1" != "--" ]]; do common+=("$1"); shift; done
[[ $# -gt 0 ]] && shift
alternatives=("$@")
if [[ ${#common[@]} -eq 0 ]]; then
  echo "usage: $0 LIBRARY.a... [-- ALTERNATIVE.a...]" >&2
  exit 2
fi
for lib in "${common[@]}" "${alternatives[@]}"; do
  if [[ ! -r "$lib" ]]; then
    echo "one_definition: $lib is not there (build everything first)" >&2
    exit 2
  fi
done
checked="${#common[@]} libraries and ${#alternatives[@]} alternatives"
[[ ${#alternatives[@]} -eq 0 ]] && alternatives=("")

# Prints one line for each name defined in more than one object of the given libraries:
# the name, then the objects, separated by tabs.
duplicates() {
  # "archive:object: address type name" for every defined external symbol; the strong
  # kinds: text (T), data (D), bss (B), read-only (R) and their small forms (G, S).
  nm -A --defined-only --extern-only "$@" |
    awk 'NF >= 3 && $(NF-1) ~ /^[TDBRGS]$/ && $NF != "main" { sub(/:[^:]*$/, "", $1); print $NF "\t" $1 }' |
    sort -u |
    awk -F'\t' '{ n[$1]++; where[$1] = where[$1] "\t" $2 } END { for (s in n) if (n[s] > 1) print s where[s] }'
}

found="$(
  for alt in "${alternatives[@]}"; do
    libs=("${common[@]}")
    [[ -n "$alt" ]] && libs+=("$alt")
    duplicates "${libs[@]}"
  done | sort -u
)"
if [[ -n "$found" ]]; then
  echo "one_definition: defined in more than one object file:" >&2
  # The names as written in the sources, each with its objects below it.
  printf '%s\n' "$found" | c++filt | sed 's/\t/\n    /g' >&2
  exit 1
fi
echo "one_definition: every external symbol is defined once ($checked)"
