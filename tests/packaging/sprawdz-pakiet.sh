#!/bin/bash
# Builds the Debian package into WORKDIR, lints it and runs it unpacked.
#   sprawdz-pakiet.sh WORKDIR [BUILDDIR]
# BUILDDIR, when given, is a build tree already configured for the prefix /usr
# (the test's own tree), so the programs are not compiled a second time.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
praca=$1
mkdir -p "$praca"
rm -f "$praca"/*.deb
deb=$(VRM4_DEB_BUILD=${2:-$praca/build} "$root/scripts/package.sh" "$praca" | tail -n1)
wersja=$(sed -n 's/^project(vrm4 VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")
case $(basename "$deb") in
  "vrm4-config_${wersja}_$(dpkg --print-architecture).deb") ;;
  *) echo "FAIL: package named $(basename "$deb")" >&2; exit 1 ;;
esac

zle=0
fail() { echo "FAIL: $*" >&2; zle=1; }

lintian --fail-on error --tag-display-limit 0 "$deb" || fail "lintian reports errors"

zal=$(dpkg-deb -f "$deb" Depends)
# The Qt libraries of the version the programs were built with.
case ${VRM4_QT:-5} in
  6) qt=(libqt6core6 libqt6widgets6 libqt6serialport6) ;;
  *) qt=(libqt5core5a libqt5widgets5 libqt5serialport5) ;;
esac
for lib in libc6 "${qt[@]}"; do
  [[ $zal == *"$lib"* ]] || fail "Depends lacks $lib: $zal"
done

rozp=$(mktemp -d)
trap 'rm -rf "$rozp"' EXIT
dpkg-deb -x "$deb" "$rozp"
for f in usr/bin/vrm4-config usr/bin/vrm4-sim \
  usr/share/applications/vrm4-config.desktop \
  usr/share/metainfo/com.vudizodudidu.VRM4Config.metainfo.xml \
  usr/share/icons/hicolor/scalable/apps/vrm4-config.svg \
  usr/share/icons/hicolor/48x48/apps/vrm4-config.png \
  usr/share/icons/hicolor/256x256/apps/vrm4-config.png \
  usr/share/man/man1/vrm4-config.1.gz usr/share/man/man1/vrm4-sim.1.gz \
  usr/share/doc/vrm4-config/copyright usr/share/doc/vrm4-config/changelog.gz; do
  [ -e "$rozp/$f" ] || fail "missing $f"
done
appstreamcli validate-tree --no-net "$rozp" || fail "appstreamcli validate-tree"

bin=$rozp/usr/bin
[ "$("$bin/vrm4-config" --version)" = "vrm4-config $wersja" ] || fail "vrm4-config --version"
if [ -d "$root/cli" ]; then
  [ -x "$bin/vrm4-cli" ] || fail "vrm4-cli not packaged"
  "$bin/vrm4-cli" --help >/dev/null || fail "vrm4-cli --help"
  "$bin/vrm4-cli" --version | grep -qx "vrm4-cli $wersja" || fail "vrm4-cli --version"
  [ -e "$rozp/usr/share/man/man1/vrm4-cli.1.gz" ] || fail "missing vrm4-cli.1.gz"
fi
"$bin/vrm4-sim" --help >/dev/null || fail "vrm4-sim --help"

# The window starts offscreen and keeps running until stopped; an unpacked
# copy keeps its settings beside itself, which it writes on start.
export QT_QPA_PLATFORM=offscreen
unset VRM4_SETTINGS_DIR VRM4_EXTRA_PORTS
HOME=$rozp/dom XDG_CONFIG_HOME=$rozp/dom/.config "$bin/vrm4-config" &
okno=$!
for _ in $(seq 100); do
  [ -s "$bin/temp.ini" ] && break
  kill -0 $okno 2>/dev/null || break
  sleep 0.1
done
if kill -0 $okno 2>/dev/null; then
  kill $okno
  wait $okno || true
else
  wait $okno && stan=0 || stan=$?
  fail "vrm4-config ended at start (status $stan)"
fi
[ -s "$bin/temp.ini" ] || fail "the unpacked copy did not keep temp.ini beside itself"
[ ! -e "$rozp/dom/.config/vrm4-config" ] || fail "the unpacked copy wrote to the configuration folder"

[ $zle = 0 ] && echo "package $(basename "$deb"): lintian clean, runs unpacked"
exit $zle
