#!/usr/bin/env bash
# One-step set-up on Debian: installs the missing packages, configures and
# builds, then either starts Tirelo7 ("run") or runs every test headless ("test").
set -euo pipefail
cd "$(dirname "$0")/.."

mode=${1:-run}
build_dir=${BUILD_DIR:-build}
sanitize_dir=${SANITIZE_BUILD_DIR:-build-sanitize}

usage() {
  echo "usage: $0 [run|test]" >&2
  echo "  run   install what is missing, build, start Tirelo7" >&2
  echo "  test  install what is missing, build, run every test headless" >&2
}
case "$mode" in
  run|test) ;;
  *) usage; exit 2 ;;
esac

packages=(
  cmake g++ make pkg-config
  qt6-base-dev qt6-charts-dev qt6-webengine-dev qt6-multimedia-dev qt6-websockets-dev
  qt6-qpa-plugins libqt6svg6
  libcurl4-openssl-dev libsodium-dev libxtst-dev libgl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth dbus dbus-x11 fonts-dejavu-core
  python3 python3-aiosmtpd python3-django openssl
  chromium qt6-translations-l10n desktop-file-utils appstream
  at-spi2-core python3-pyatspi gir1.2-atspi-2.0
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

# The compiler's progress goes to a log, shown in full only when the build fails.
build() {
  local dir=$1
  shift
  echo "Building in $dir (log: $dir/build.log)"
  if ! cmake --build "$dir" -j "$jobs" "$@" >"$dir/build.log" 2>&1; then
    cat "$dir/build.log"
    echo "The build in $dir failed" >&2
    exit 1
  fi
}

# One line per test (CTest also announces each start: dropped); the output
# of a failing test in full.
short_results() { sed -u '/^ *Start  *[0-9]*: /d'; }

cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
build "$build_dir"

case "$mode" in
  run)
    exec "$build_dir/bin/Tirelo7"
    ;;
  test)
    # One X display and one session bus for the whole run; most tests use the
    # offscreen platform anyway, the display is for those that need X11.
    xvfb-run -a -s "-screen 0 1600x1200x24" \
      dbus-run-session -- ctest --test-dir "$build_dir" --output-on-failure -j "$jobs" 2>&1 | short_results

    # The tests that need no window, engine or bus once more, built with the
    # address and undefined-behaviour sanitizers: any report fails the run.
    echo "Sanitizer run of the core tests"
    cmake -S . -B "$sanitize_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZAHLORAK_SANITIZE=ON \
      -DZAHLORAK_BUILD_BENCH=OFF >/dev/null
    build "$sanitize_dir" --target core_tests
    ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
      ctest --test-dir "$sanitize_dir" -L core --output-on-failure -j "$jobs" 2>&1 | short_results
    ;;
esac
