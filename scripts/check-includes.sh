#!/usr/bin/env bash
# Checks that the core's folders include each other in one direction only: a file may include
# its own folder and the folders before it in this order, and nothing of the desktop layer.
set -euo pipefail
cd "$(dirname "$0")/.."

order=(platform model evaluation draws charts sheet generator wheel analysis online shell)

rank() {
    local i
    for i in "${!order[@]}"; do
        [ "${order[$i]}" = "$1" ] && { echo "$i"; return; }
    done
    echo -1
}

status=0
while IFS= read -r file; do
    folder=${file#src/core/}
    folder=${folder%%/*}
    own=$(rank "$folder")
    if [ "$own" -lt 0 ]; then
        echo "$file: the folder core/$folder has no place in the order" >&2
        status=1
        continue
    fi
    while IFS=: read -r line target; do
        case "$target" in
        core/*)
            other=${target#core/}
            other=${other%%/*}
            if [ "$(rank "$other")" -lt 0 ] || [ "$(rank "$other")" -gt "$own" ]; then
                echo "$file:$line: core/$folder must not include $target" >&2
                status=1
            fi
            ;;
        gui/* | cli/* | app/* | keychain/*)
            echo "$file:$line: the core must not include $target" >&2
            status=1
            ;;
        esac
    done < <(grep -n '^#include "' "$file" | sed -E 's/^([0-9]+):#include "([^"]+)".*/\1:\2/')
    if grep -nE '^#include <(QtWidgets|QtGui)/|^#include <Q(Widget|Application|Pixmap|Image|Painter)>' "$file" >&2; then
        echo "$file: the core must not include the desktop layer's Qt modules" >&2
        status=1
    fi
done < <(git ls-files -co --exclude-standard -- 'src/core/*.h' 'src/core/*.cpp')
exit $status
