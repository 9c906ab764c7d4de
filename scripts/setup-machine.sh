#!/usr/bin/env bash
# Installs what building and running the installer needs on Debian, as root.
# Does nothing when everything is there already.
set -euo pipefail

packages=(
  cmake make g++-mingw-w64-i686 g++-mingw-w64-x86-64 googletest
  wine wine32:i386 wine64 xvfb xdotool x11-utils imagemagick
  fonts-arphic-uming fonts-wqy-microhei
  python3 python3-fonttools lame sox locales file
)

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
export DEBIAN_FRONTEND=noninteractive
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  if ! dpkg --print-foreign-architectures | grep -qx i386; then
    dpkg --add-architecture i386
  fi
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

# Wine takes its code page from the locale, and file names in Chinese need
# the zh_CN locale to exist on the machine.
if ! locale -a 2>/dev/null | grep -qi '^zh_CN\.utf8$'; then
  localedef -i zh_CN -f UTF-8 zh_CN.UTF-8
fi
