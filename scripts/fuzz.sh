#!/usr/bin/env bash
# The libFuzzer harnesses of fuzz/, built with clang in build-fuzz/.
#   scripts/fuzz.sh                  lists the harnesses
#   scripts/fuzz.sh NAME SECONDS     fuzzes one for that long; new inputs go to
#                                    build-fuzz/korpus/NAME, a crashing one to
#                                    build-fuzz/artefakty/NAME/
#   scripts/fuzz.sh --smoke SECONDS  every harness: replays its seed corpus and
#                                    kept crash inputs, then fuzzes SECONDS
#   scripts/fuzz.sh --build          only builds the harnesses
# Seeds live in fuzz/korpus/NAME, inputs that once crashed in fuzz/regresja/NAME:
# both are read, never written.
set -uo pipefail
vrm4_root=$(cd "$(dirname "$0")/.." && pwd)
cd "$vrm4_root"

nazwy() {
  local f
  for f in fuzz/fuzz_*.cpp; do
    f=${f#fuzz/fuzz_}
    echo "${f%.cpp}"
  done
}

zbuduj() {
  . scripts/deps.sh
  vrm4_install_deps || return 1
  CC=clang CXX=clang++ vrm4_build build-fuzz -DVRM4_FUZZ=ON -DVRM4_BENCHMARKS=OFF
}

# uruchom NAME SECONDS [libFuzzer options...]
uruchom() {
  local nazwa=$1 sekundy=$2; shift 2
  local program=build-fuzz/bin/fuzz_$nazwa
  [ -x "$program" ] || { echo "no harness named '$nazwa' (scripts/fuzz.sh lists them)" >&2; return 2; }
  mkdir -p "build-fuzz/korpus/$nazwa" "build-fuzz/artefakty/$nazwa" "fuzz/regresja/$nazwa"
  # Qt is built without frame pointers: where a leak inside Qt must be told
  # apart by name (fuzz/lsan.supp), the slow unwinder is needed.
  local odwijanie=
  case $nazwa in plikstanu|profil) odwijanie=:fast_unwind_on_malloc=0 ;; esac
  # The options are the harnesses' own, never inherited: run-tests exports the
  # test suite's suppressions, which do not know the fuzzing runs' leaks.
  ASAN_OPTIONS=abort_on_error=1:detect_leaks=1$odwijanie \
    LSAN_OPTIONS=suppressions=$vrm4_root/fuzz/lsan.supp:print_suppressions=0 \
    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    "$program" -max_total_time="$sekundy" -timeout=60 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="build-fuzz/artefakty/$nazwa/" "$@" \
    "build-fuzz/korpus/$nazwa" "fuzz/korpus/$nazwa" "fuzz/regresja/$nazwa"
}

case "${1:-}" in
  "")
    nazwy
    ;;
  --build)
    zbuduj
    ;;
  --smoke)
    sekundy=${2:-5}
    zbuduj || exit 1
    # As many harnesses at once as there are cores (each is one process on
    # one core); each one's report follows, in name order, once all are done.
    rm -f build-fuzz/smoke-*.wynik
    for nazwa in $(nazwy); do
      while [ "$(jobs -rp | wc -l)" -ge "$(nproc)" ]; do sleep 0.2; done
      ( uruchom "$nazwa" "$sekundy" > "build-fuzz/smoke-$nazwa.log" 2>&1
        echo $? > "build-fuzz/smoke-$nazwa.wynik" ) &
    done
    wait
    status=0
    for nazwa in $(nazwy); do
      echo "-- fuzz_$nazwa: seeds, kept crash inputs, then ${sekundy} s"
      if [ "$(cat "build-fuzz/smoke-$nazwa.wynik" 2>/dev/null)" != 0 ]; then
        tail -n 40 "build-fuzz/smoke-$nazwa.log"
        echo "fuzz_$nazwa FAILED (log: build-fuzz/smoke-$nazwa.log)" >&2
        status=1
      else
        grep -E '^#[0-9]+[[:space:]]+DONE' "build-fuzz/smoke-$nazwa.log" | tail -n 1
      fi
    done
    exit $status
    ;;
  *)
    [ $# -eq 2 ] && [[ $2 =~ ^[0-9]+$ ]] || { echo "usage: scripts/fuzz.sh [NAME SECONDS | --smoke SECONDS]" >&2; exit 2; }
    nazwy | grep -qx -- "$1" || { echo "no harness named '$1'; these exist:" >&2; nazwy >&2; exit 2; }
    zbuduj || exit 1
    uruchom "$1" "$2"
    ;;
esac
