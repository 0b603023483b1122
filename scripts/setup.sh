#!/usr/bin/env bash
# Installs what the project needs from Debian's packages; does nothing when all are present.
set -euo pipefail

packages=(
    cmake g++ make
    qt6-base-dev qt6-charts-dev qt6-multimedia-dev libqt6opengl6-dev
    # Debian's HTTP server package needs the WebSockets development files but does not pull them.
    qt6-httpserver-dev qt6-websockets-dev
    libgtest-dev libgmock-dev libbenchmark-dev clang-format
    # Qt's own dialog texts in the program's language.
    qt6-translations-l10n
    # The desktop entry's check and the Debian package (cpack -G DEB with its shlibdeps).
    desktop-file-utils dpkg-dev file git
    # The desktop's secret store for the script dialog's TEXT2; its tests run a private session
    # bus with a keyring daemon.
    qtkeychain-qt6-dev dbus gnome-keyring
)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
"${as_root[@]}" apt-get update
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y --no-install-recommends "${packages[@]}"
