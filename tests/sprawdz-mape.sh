#!/usr/bin/env bash
# Checks that the newcomer's map is whole: every folder that builds something
# (it has a CMakeLists.txt) is named, as `folder/`, in the README's
# "Architecture" section and in the glossary's rooms table. A room added
# without a line in both fails here, so the map cannot fall behind the tree.
# The suites' areas under tests/ mirror the rooms and are named by `tests/`.
#   sprawdz-mape.sh [ROOT]
set -euo pipefail
root=${1:-$(cd "$(dirname "$0")/.." && pwd)}
cd "$root"

# sekcja FILE HEADING: the lines of FILE's section HEADING, up to the next
# heading of the same level or above.
sekcja() {
  awk -v naglowek="$2" '
    /^```/ { w_kodzie = !w_kodzie }
    !w_kodzie && /^#+ / {
      if (w) exit
      if ($0 == naglowek) { w = 1; next }
    }
    w' "$1"
}

architektura=$(sekcja README.md '## Architecture')
pokoje=$(sekcja docs/slownik.md '## Folders (rooms)')
[ -n "$architektura" ] || { echo "README.md has no \"## Architecture\" section" >&2; exit 1; }
[ -n "$pokoje" ] || { echo "docs/slownik.md has no \"## Folders (rooms)\" table" >&2; exit 1; }

brak=0
while IFS= read -r plik; do
  folder=${plik#./}
  folder=${folder%/CMakeLists.txt}
  case $folder in
    CMakeLists.txt | tests/* | build* | .*) continue ;;
  esac
  if ! grep -qF "\`$folder/\`" <<<"$architektura"; then
    echo "README.md, Architecture: the room $folder/ is not named" >&2
    brak=1
  fi
  if ! grep -qF "\`$folder/\`" <<<"$pokoje"; then
    echo "docs/slownik.md, Folders (rooms): the room $folder/ is not named" >&2
    brak=1
  fi
done < <(find . -name CMakeLists.txt -not -path './build*' -not -path './.*' | sort)

[ $brak -eq 0 ] && echo "the map names every room"
exit $brak
