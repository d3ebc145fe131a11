#!/usr/bin/env bash
# Installs what is missing, builds the game and plays it. Arguments go to the game: try --help.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)

"$root/Tools/install-packages.sh"
[[ -f $root/build/build.ninja ]] || cmake -S "$root" --preset play --log-level=WARNING >/dev/null
cmake --build "$root/build" --target latchroom --parallel "$(nproc)"
exec "$root/build/bin/latchroom" "$@"
