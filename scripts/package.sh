#!/bin/bash
# Builds the Debian package vrm4-config_<version>_<arch>.deb.
#   scripts/package.sh [OUTDIR]       (default: the repository's root)
# VRM4_DEB_BUILD names the build folder (default: build-deb); VRM4_QT the Qt
# major version a new build folder is configured for (5, the default, or 6).
# The programs are configured for the prefix /usr, because an installed copy
# recognises itself by that folder and keeps its settings in the user's
# configuration folder.
set -euo pipefail
umask 022

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
out=$(mkdir -p "${1:-$root}" && cd "${1:-$root}" && pwd)
bdir=${VRM4_DEB_BUILD:-$root/build-deb}
paczka=vrm4-config

for p in cmake ninja dpkg-deb dpkg-shlibdeps gzip; do
  command -v "$p" >/dev/null || { echo "package.sh: $p is missing (scripts/deps.sh installs it)" >&2; exit 1; }
done

if [ ! -f "$bdir/build.ninja" ]; then
  cmake -S "$root" -B "$bdir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_INSTALL_PREFIX=/usr -DVRM4_BENCHMARKS=OFF -DVRM4_QT="${VRM4_QT:-5}"
fi
cmake --build "$bdir" --target vrm4_programy -- -j"${VRM4_JOBS:-$(nproc)}"

wersja=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$bdir/CMakeCache.txt")
prefiks=$(sed -n 's/^CMAKE_INSTALL_PREFIX:PATH=//p' "$bdir/CMakeCache.txt")
[ "$prefiks" = /usr ] || { echo "package.sh: $bdir is configured for $prefiks, not /usr" >&2; exit 1; }
arch=$(dpkg --print-architecture)

praca=$(mktemp -d)
trap 'rm -rf "$praca"' EXIT
stage=$praca/stage
DESTDIR=$stage cmake --install "$bdir" --strip >/dev/null

doc=$stage/usr/share/doc/$paczka
gzip -9n "$stage"/usr/share/man/man1/*.1
cat >"$praca/changelog" <<LOG
$paczka ($wersja) unstable; urgency=medium

  * Release $wersja.

 -- The VRM-4 configuration tool authors <vrm4-config@localhost.invalid>  $(date -R -u -d @"${SOURCE_DATE_EPOCH:-$(git -C "$root" log -1 --format=%ct 2>/dev/null || date +%s)}")
LOG
gzip -9nc "$praca/changelog" >"$doc/changelog.gz"
find "$stage" -type d -exec chmod 0755 {} +
find "$stage" -type f -exec chmod 0644 {} +
chmod 0755 "$stage"/usr/bin/*

# The dependencies are read from the programs' own library needs.
mkdir -p "$praca/src/debian"
printf 'Source: %s\n\nPackage: %s\nArchitecture: any\n' "$paczka" "$paczka" >"$praca/src/debian/control"
zaleznosci=$(cd "$praca/src" && dpkg-shlibdeps -O "$stage"/usr/bin/* | sed -n 's/^shlibs:Depends=//p')
rozmiar=$(du -sk --exclude=DEBIAN "$stage" | cut -f1)
# Qt's own dialogs and menus speak Polish only with Qt's catalogue installed.
# The site register opens its SQLite file through Qt's SQLite driver, a
# plugin no program links, so the library needs do not name it; a team's
# PostgreSQL register needs Qt's PostgreSQL driver.
case $(sed -n 's/^VRM4_QT:[A-Z]*=//p' "$bdir/CMakeCache.txt") in
  6) tlumaczenia=qt6-translations-l10n; sqlite=libqt6sql6-sqlite; psql=libqt6sql6-psql ;;
  *) tlumaczenia=qttranslations5-l10n; sqlite=libqt5sql5-sqlite; psql=libqt5sql5-psql ;;
esac

mkdir -p "$stage/DEBIAN"
cat >"$stage/DEBIAN/control" <<CTL
Package: $paczka
Version: $wersja
Architecture: $arch
Maintainer: The VRM-4 configuration tool authors <vrm4-config@localhost.invalid>
Installed-Size: $rozmiar
Depends: $zaleznosci, $sqlite
Recommends: $tlumaczenia
Suggests: $psql
Section: utils
Priority: optional
Description: configure a VRM-4 GSM transmitter over a serial port
 A tool for installers who set up a VRM-4 GSM transmitter, the GSM modem
 beside a fire-alarm panel: recipients, event filters and texts, the access
 password, the transmitter's timing, and text messages through the modem.
 .
 The package holds the window (vrm4-config), the command-line tool for
 scripts (vrm4-cli, when built) and a simulated transmitter (vrm4-sim).
CTL

deb=$out/${paczka}_${wersja}_${arch}.deb
dpkg-deb --root-owner-group -Zxz --build "$stage" "$deb" >/dev/null
echo "$deb"
