#!/usr/bin/env bash
# Installs the Debian packages the build needs; does nothing when they are all present.
# --window-tools also installs what tools/window_cost/window_cost.py drives a window with (a
# virtual display, a window manager, xdotool, xprop); the build and the tests need none of it.
set -euo pipefail

packages=(cmake ninja-build g++ clang pkg-config libgtest-dev libgmock-dev libbenchmark-dev
          libsqlite3-dev libcurl4-openssl-dev nlohmann-json3-dev libssl-dev zlib1g-dev libzstd-dev
          libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev fonts-nanum libclang-rt-14-dev dpkg-dev
          python3-matplotlib)
if [ "${1:-}" = "--window-tools" ]; then
  packages+=(xvfb openbox xdotool x11-utils python3)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
"${sudo_cmd[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
