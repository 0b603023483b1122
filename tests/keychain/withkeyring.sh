#!/bin/sh
# Runs a command on a private session bus whose keyring daemon keeps its unlocked keyring in the
# folder given first, so a test never touches the user's own bus or keyring. The daemon is
# ended with the command.
set -eu
state="$1"
shift
rm -rf "$state"
mkdir -p "$state/data" "$state/config" "$state/run"
chmod 700 "$state/run"
export HOME="$state" XDG_DATA_HOME="$state/data" XDG_CONFIG_HOME="$state/config" \
    XDG_RUNTIME_DIR="$state/run" DIVOZIZ_PRIVATE_KEYRING=1
unset DISPLAY WAYLAND_DISPLAY
exec dbus-run-session -- sh -c '
    printf test | gnome-keyring-daemon --foreground --unlock --components=secrets >/dev/null &
    daemon=$!
    tries=0
    until dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
            org.freedesktop.DBus.NameHasOwner string:org.freedesktop.secrets 2>/dev/null |
            grep -q "boolean true"; do
        tries=$((tries + 1))
        if [ "$tries" -gt 100 ]; then
            echo "the keyring daemon did not start" >&2
            kill "$daemon" 2>/dev/null || true
            exit 1
        fi
        sleep 0.1
    done
    status=0
    "$@" || status=$?
    kill "$daemon" 2>/dev/null || true
    wait "$daemon" 2>/dev/null || true
    exit "$status"
' sh "$@"
