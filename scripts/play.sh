#!/usr/bin/env bash
# Sets up, builds and starts the game. Extra arguments go to the game (see --help).
# Once built, the set-up is skipped and the build check is quiet: an up-to-date game starts at
# once, and only a real rebuild shows its output (on stderr).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
game="$root/build/app/idlemerge"
if [ -x "$game" ] && output=$(cmake --build "$root/build" -j "$(nproc)" 2>&1); then
  grep -q "no work to do" <<<"$output" || printf '%s\n' "$output" >&2
  exec "$game" "$@"
fi
bash "$root/scripts/setup.sh"
bash "$root/scripts/build.sh" "$root/build" -DCMAKE_BUILD_TYPE=Release >&2
exec "$game" "$@"
