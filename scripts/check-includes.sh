#!/usr/bin/env bash
# Checks that the folders of the core and of the desktop layer include each other in one
# direction only: a file may include its own folder and the folders before it in its layer's
# order; the core includes nothing of the other layers and the desktop layer nothing of the
# command-line program or the program's start.
set -euo pipefail
cd "$(dirname "$0")/.."

core_order=(platform model evaluation draws charts sheet generator wheel analysis online shell)
# The shared widgets first, the assembly of the window last.
gui_order=(widgets analysis draws charts sheet generator wheel online shell)

rank() {
    local wanted=$1
    shift
    local i=0
    for folder in "$@"; do
        [ "$folder" = "$wanted" ] && { echo "$i"; return; }
        i=$((i + 1))
    done
    echo -1
}

status=0

# check LAYER FORBIDDEN-PATTERN ORDER...
check() {
    local layer=$1 forbidden=$2
    shift 2
    local file folder own line target other
    while IFS= read -r file; do
        [ -f "$file" ] || continue
        folder=${file#src/"$layer"/}
        folder=${folder%%/*}
        own=$(rank "$folder" "$@")
        if [ "$own" -lt 0 ]; then
            echo "$file: the folder $layer/$folder has no place in the order" >&2
            status=1
            continue
        fi
        while IFS=: read -r line target; do
            case "$target" in
            "$layer"/*)
                other=${target#"$layer"/}
                other=$(rank "${other%%/*}" "$@")
                if [ "$other" -lt 0 ] || [ "$other" -gt "$own" ]; then
                    echo "$file:$line: $layer/$folder must not include $target" >&2
                    status=1
                fi
                ;;
            *)
                if [[ "$target" =~ $forbidden ]]; then
                    echo "$file:$line: $layer must not include $target" >&2
                    status=1
                fi
                ;;
            esac
        done < <(grep -n '^#include "' "$file" | sed -E 's/^([0-9]+):#include "([^"]+)".*/\1:\2/')
    done < <(git ls-files -co --exclude-standard -- "src/$layer/*.h" "src/$layer/*.cpp")
}

check core '^(gui|cli|app|keychain)/' "${core_order[@]}"
check gui '^(cli|app)/' "${gui_order[@]}"

while IFS= read -r file; do
    [ -f "$file" ] || continue
    if grep -nE '^#include <(QtWidgets|QtGui)/|^#include <Q(Widget|Application|Pixmap|Image|Painter)>' "$file" >&2; then
        echo "$file: the core must not include the desktop layer's Qt modules" >&2
        status=1
    fi
done < <(git ls-files -co --exclude-standard -- 'src/core/*.h' 'src/core/*.cpp')
exit $status
