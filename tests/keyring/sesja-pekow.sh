#!/bin/bash
# Runs one program inside a private D-Bus session, with or without a desktop
# keyring, so a keyring test never sees the user's own session or passwords.
#   sesja-pekow.sh jest PROGRAM [ARGS...]   an unlocked keyring answers
#   sesja-pekow.sh brak PROGRAM [ARGS...]   no keyring service on the bus
# The bus activates no services on its own: the keyring runs only when asked.
set -u
if [ "${1:-}" = --wewnatrz ]; then
  shift
  tryb=$1
  shift
  if [ "$tryb" = jest ]; then
    # The daemon creates and unlocks the "login" keyring with the password
    # given on standard input, then stays in the background of the session.
    eval "$(printf 'haslo-testowe' | gnome-keyring-daemon --daemonize --unlock --components=secrets)" || exit 1
    export GNOME_KEYRING_CONTROL
  fi
  export VRM4_SESJA_PEKU=$tryb
  "$@"
  rc=$?
  [ "$tryb" = jest ] && [ -n "${GNOME_KEYRING_PID:-}" ] && kill "$GNOME_KEYRING_PID" 2>/dev/null
  exit $rc
fi

tryb=${1:?jest or brak}
shift
katalog=$(mktemp -d)
trap 'rm -rf "$katalog"' EXIT
mkdir -p "$katalog/uslugi" "$katalog/run" "$katalog/dane" "$katalog/konfiguracja"
chmod 700 "$katalog/run"
cat >"$katalog/sesja.conf" <<KONFIG
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir=$katalog/run</listen>
  <servicedir>$katalog/uslugi</servicedir>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
KONFIG
export HOME=$katalog XDG_RUNTIME_DIR=$katalog/run XDG_DATA_HOME=$katalog/dane XDG_CONFIG_HOME=$katalog/konfiguracja
unset GNOME_KEYRING_CONTROL DBUS_SESSION_BUS_ADDRESS
dbus-run-session --config-file="$katalog/sesja.conf" -- "$0" --wewnatrz "$tryb" "$@"
