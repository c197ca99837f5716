#!/usr/bin/env bash
# Makes sure this Debian machine has what the build, the tests and the run need.
# As root it installs what is missing (apt-get); otherwise it names what is missing
# and fails.
set -euo pipefail

packages=(cmake ninja-build g++ googletest libgtest-dev g++-mingw-w64-x86-64-posix
          wine wine64 xvfb xdotool imagemagick locales)
packages+=(libstb-dev fonts-liberation libfontconfig-dev)  # pictures: PNG writing, the labels' font, finding it
packages+=(zlib1g-dev libz-mingw-w64-dev)  # pictures: the PNG's compression, natively and for Windows
packages+=(man-db mandoc unzip)  # the manual page read back and checked; the package unpacked

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if ((${#missing[@]})); then
    if [[ $(id -u) -ne 0 ]]; then
        echo "Missing Debian packages: ${missing[*]}" >&2
        echo "Install them as root: apt-get install ${missing[*]}" >&2
        exit 1
    fi
    echo "Installing: ${missing[*]}"
    # With their recommended packages: Wine's fonts among them, which the board's
    # labels are drawn in.
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}" >/dev/null
fi

# The German locale, so that Wine formats dates in German.
if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
    if [[ $(id -u) -ne 0 ]]; then
        echo "Missing locale de_DE.UTF-8: enable it in /etc/locale.gen and run locale-gen as root." >&2
        exit 1
    fi
    sed -i 's/^# *de_DE.UTF-8 UTF-8/de_DE.UTF-8 UTF-8/' /etc/locale.gen
    grep -q '^de_DE.UTF-8 UTF-8' /etc/locale.gen || echo 'de_DE.UTF-8 UTF-8' >> /etc/locale.gen
    locale-gen >/dev/null
fi
