#!/usr/bin/env bash
# Installs what building, playing and testing Morvast needs on Debian 12, and
# nothing when it is all there already.
set -euo pipefail
packages=(cmake g++ make qt6-base-dev qt6-translations-l10n fonts-liberation xvfb xauth openbox xdotool
          desktop-file-utils appstream clang libclang-rt-14-dev)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
