#!/bin/bash
# Runs one part of a QtTest suite: of its test functions in declared order,
# those whose position modulo N is K. A long suite registered as N parts runs
# on N processes at once; every function still runs, in exactly one part.
#   czesc.sh K N SUITE [QtTest options...]
set -euo pipefail
k=$1 n=$2 suite=$3
shift 3
mapfile -t funkcje < <("$suite" -functions | sed -n 's/()$//p')
[ ${#funkcje[@]} -gt 0 ] || { echo "$suite lists no test functions" >&2; exit 1; }
wybrane=()
for i in "${!funkcje[@]}"; do
  [ $((i % n)) -eq "$k" ] && wybrane+=("${funkcje[$i]}")
done
[ ${#wybrane[@]} -gt 0 ] || { echo "part $k of $n of $suite is empty"; exit 0; }
exec "$suite" "$@" "${wybrane[@]}"
