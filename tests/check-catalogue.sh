#!/usr/bin/env bash
# Fails when a text the code passes through tr()/translate() has no finished
# English translation in the catalogue. lupdate runs on a copy, so the
# committed catalogue is never rewritten by a test run.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
# VRM4_LUPDATE picks another Qt's lupdate (./run-tests checks with Qt 6's too).
lupdate=${VRM4_LUPDATE:-$(command -v lupdate || echo /usr/lib/qt5/bin/lupdate)}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cp "$root/resources/tlumoczenia/rirerida2_en.ts" "$tmp/cat.ts"
# Every source folder of the tool (one CMake library each), but not the tests,
# the simulator or the benchmarks, whose texts are not shown to users.
dirs=()
for d in "$root"/*/; do
  d=${d%/}
  case "$(basename "$d")" in tests | sim | benchmarks | resources | cmake | build*) continue ;; esac
  [ -f "$d/CMakeLists.txt" ] && dirs+=("$d")
done
"$lupdate" -silent -no-obsolete -locations none "${dirs[@]}" \
  -ts "$tmp/cat.ts" >/dev/null || { echo "lupdate failed"; exit 1; }
unfinished=$(grep -c 'type="unfinished"' "$tmp/cat.ts")
total=$(grep -c '<message' "$tmp/cat.ts")
if [ "$unfinished" -gt 0 ]; then
  echo "English catalogue: $unfinished of $total texts have no finished translation:"
  python3 - "$tmp/cat.ts" <<'PY'
import sys, xml.etree.ElementTree as ET
for ctx in ET.parse(sys.argv[1]).getroot().iter('context'):
    name = ctx.findtext('name')
    for m in ctx.iter('message'):
        t = m.find('translation')
        if t is not None and t.get('type') == 'unfinished':
            print(f"  {name}: {m.findtext('source')!r}")
PY
  exit 1
fi
echo "English catalogue: all $total texts translated."
