#!/usr/bin/env bash
# Installs the Debian packages the project needs that are not installed yet.
#   scripts/setup.sh run    what building and running the shell needs
#   scripts/setup.sh test   that, plus what the tests need
set -euo pipefail

run_packages=(
  build-essential cmake ninja-build pkg-config
  libgtk-3-dev libwebkit2gtk-4.1-dev libglib2.0-dev libglib2.0-dev-bin libicu-dev librsvg2-common
  glib-networking ca-certificates
  qt6-base-dev qt6-webengine-dev libqt6webenginecore6-bin xdg-utils fonts-wqy-microhei
  qt6-tools-dev qt6-l10n-tools
)
test_packages=(
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev
  xvfb xauth xdotool x11-utils imagemagick dbus dbus-x11
  python3 openssl libnss3-tools
  libgstreamer1.0-dev gstreamer1.0-plugins-base
)

packages=("${run_packages[@]}")
if [ "${1:-run}" = test ]; then
  packages+=("${test_packages[@]}")
fi

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done

if [ "${#missing[@]}" -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
