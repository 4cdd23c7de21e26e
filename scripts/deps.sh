# Sourced by ./run and ./run-tests: installs the Debian packages the build,
# the tests and the tool need, but only when some are missing. Both Qt 5.15
# and Qt 6 are listed, since ./run-tests builds with each. Qt 6's charts module
# looks for Qt's OpenGL module when configured, whose package it does not pull in.
# Qt's own Polish catalogue (qttranslations5-l10n, qt6-translations-l10n) puts
# the standard dialogs and menus of the Polish window in Polish.
vrm4_packages=(cmake ninja-build g++ pkg-config qtbase5-dev libqt5serialport5-dev qtkeychain-qt5-dev
  qttools5-dev qttools5-dev-tools libqt5charts5-dev libbenchmark-dev fonts-dejavu-core xvfb xauth
  clang libclang-rt-14-dev lld libsecret-1-0 gnome-keyring dbus libsecret-tools
  lintian desktop-file-utils appstream dpkg-dev poppler-utils ser2net openssl
  qt6-base-dev qt6-serialport-dev qt6-tools-dev qt6-l10n-tools qt6-charts-dev qtkeychain-qt6-dev
  libqt6opengl6-dev qttranslations5-l10n qt6-translations-l10n
  postgresql libqt5sql5-sqlite libqt5sql5-psql libqt6sql6-sqlite libqt6sql6-psql)

vrm4_install_deps() {
  local missing=() p
  for p in "${vrm4_packages[@]}" "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing missing packages: ${missing[*]}"
  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || { echo "Need root or sudo to install: ${missing[*]}" >&2; return 1; }
    sudo=(sudo)
  fi
  export DEBIAN_FRONTEND=noninteractive
  "${sudo[@]}" apt-get update -qq || return 1
  "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" || return 1
}

# vrm4_configure DIR [cmake options...]: configures DIR once (later builds
# reconfigure by themselves when a build file changes).
# vrm4_build DIR [cmake options...]: configure once, then let Ninja rebuild only what changed.
# Every tree is configured for the prefix /usr: the package test makes the
# Debian package from the normal tree instead of compiling it all again.
# Debug information is line tables only (-g1): sanitizer reports and
# backtraces still name file and line, while compiling and linking some hundred
# suites costs much less than with full debug information (configure a tree of
# your own for a debugger). A compiler cache is used when one is installed
# (never required); the precompiled headers need its sloppiness about their
# macros and times.
# The normal tree and the sanitized one are compiled with clang (vrm4_clang):
# clang loads a precompiled header lazily, where GCC reads its 170 MB whole
# into every compile, and built the sanitized tree in two thirds of GCC's time.
# GCC still builds the Debian package (scripts/package.sh's own tree).
vrm4_clang=(-DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++)
vrm4_configure() {
  local dir=$1; shift
  local cache=() a
  # A tree configured earlier with another compiler than the one asked for is
  # made anew (CMake cannot change a tree's compiler in place).
  for a in "$@"; do
    case $a in
      -DCMAKE_CXX_COMPILER=*)
        if [ -f "$dir/CMakeCache.txt" ] &&
           ! grep -q "^CMAKE_CXX_COMPILER:[A-Z]*=.*${a#-DCMAKE_CXX_COMPILER=}\$" "$dir/CMakeCache.txt"; then
          echo "$dir/ was configured with another compiler: configuring it anew"
          rm -rf "$dir"
        fi ;;
    esac
  done
  if command -v ccache >/dev/null && [ "${VRM4_CCACHE:-1}" != 0 ]; then
    cache=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
    export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
    # Depend mode: a miss costs no extra preprocessor run (the compiler's own
    # dependency list, which Ninja asks for anyway, names the headers), so a
    # cold cache, as on a fresh clone, costs next to nothing.
    export CCACHE_DEPEND=true
  fi
  if [ ! -f "$dir/build.ninja" ]; then
    cmake -S "$vrm4_root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_INSTALL_PREFIX=/usr \
      -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" \
      "${cache[@]}" "$@" || return 1
  fi
}
vrm4_build() {
  vrm4_configure "$@" || return 1
  cmake --build "$1" -- -j"${VRM4_JOBS:-$(nproc)}"
}
