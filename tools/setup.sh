#!/usr/bin/env bash
# One-step set-up on Debian: installs the missing packages, configures and
# builds, then either starts Tirelo7 ("run") or runs every test headless ("test").
set -euo pipefail
cd "$(dirname "$0")/.."

mode=${1:-run}
build_dir=${BUILD_DIR:-build}

packages=(
  cmake g++ make pkg-config
  qt6-base-dev qt6-charts-dev qt6-webengine-dev qt6-multimedia-dev qt6-websockets-dev
  qt6-qpa-plugins libqt6svg6
  libcurl4-openssl-dev libsodium-dev libxtst-dev libgl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth dbus dbus-x11 fonts-dejavu-core
  python3 python3-aiosmtpd
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  if [ "$(id -u)" -eq 0 ]; then sudo=(); else sudo=(sudo); fi
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

jobs=$(nproc)
cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build_dir" -j "$jobs"

case "$mode" in
  run)
    exec "$build_dir/bin/Tirelo7"
    ;;
  test)
    # One X display and one session bus for the whole run; most tests use the
    # offscreen platform anyway, the display is for those that need X11.
    exec xvfb-run -a -s "-screen 0 1600x1200x24" \
      dbus-run-session -- ctest --test-dir "$build_dir" --output-on-failure -j "$jobs"
    ;;
  *)
    echo "usage: $0 [run|test]" >&2
    exit 2
    ;;
esac
