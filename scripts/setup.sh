#!/usr/bin/env bash
# Installs what the project needs from Debian's packages; does nothing when all are present.
#   setup.sh          what building and running the programs needs
#   setup.sh --tests  that and what the tests, checks and benchmarks need
set -euo pipefail

packages=(
    cmake g++ make
    qt6-base-dev qt6-charts-dev qt6-multimedia-dev libqt6opengl6-dev
    # The translations of the program's own texts are compiled at build time.
    qt6-l10n-tools
    # Qt's own dialog texts in the program's language.
    qt6-translations-l10n
    # The distribution functions of the randomness report.
    libboost-dev
    # The desktop's secret store for the script dialog's TEXT2.
    qtkeychain-qt6-dev
    # The pages are laid out for Arial's metrics; Liberation Sans has the same widths.
    fonts-liberation2
    # A faster build: the compiler cache and the linker.
    ccache mold
)
if [ "${1:-}" = --tests ]; then
    packages+=(
        libgtest-dev libgmock-dev libbenchmark-dev clang-format
        # The desktop entry's and metainfo's checks and the Debian package (cpack -G DEB with
        # its shlibdeps, checked by lintian).
        desktop-file-utils appstream dpkg-dev file git lintian
        # The keyring tests run a private session bus with a keyring daemon.
        dbus gnome-keyring
    )
fi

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
    apt-get install -y --no-install-recommends "${missing[@]}"
