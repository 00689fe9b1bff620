#!/usr/bin/env bash
# Installs the Debian packages that building, testing and benchmarking need,
# only those that are missing. Runs apt-get as root, or through sudo.
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev libgl-dev libssl-dev zlib1g-dev
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n gettext
  xvfb xauth xdotool xclip x11-utils x11-apps imagemagick fonts-dejavu-core fonts-wqy-microhei openbox python3
  clang libclang-rt-14-dev
  libbenchmark-dev hyperfine rhash 7zip coreutils time
  desktop-file-utils appstream groff-base
  dpkg-dev file lintian man-db devscripts
  libgpgme-dev libgcrypt20-dev gnupg gpg gpg-agent gpgconf
  at-spi2-core dbus-x11 python3-pyatspi orca python3-nautilus
  weston qt6-wayland
  locales
  librust-blake3-dev libxxhash-dev b3sum xxhash
  bash-completion
)

# Locales the tests switch to, to check the separators of a user's locale
# and the program in German and in Arabic (right to left).
locales=(de_DE.UTF-8 en_US.UTF-8 ar_EG.UTF-8)

missing=()
for p in "${packages[@]}"; do
  if [ "$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null)" != "install ok installed" ]; then
    missing+=("$p")
  fi
done
missing_locales=()
for l in "${locales[@]}"; do
  locale -a 2>/dev/null | grep -qix "${l/UTF-8/utf8}" || missing_locales+=("$l")
done
[ ${#missing[@]} -eq 0 ] && [ ${#missing_locales[@]} -eq 0 ] && exit 0

as_root=()
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { echo "setup: need root or sudo to install: ${missing[*]} ${missing_locales[*]}" >&2; exit 1; }
  as_root=(sudo)
fi
if [ ${#missing[@]} -gt 0 ]; then
  echo "setup: installing ${missing[*]}"
  log=$(mktemp)
  # The package tools' chatter goes to a log, shown only when they fail.
  if ! { "${as_root[@]}" apt-get update -qq &&
         DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"; } >"$log" 2>&1; then
    cat "$log" >&2
    rm -f "$log"
    echo "setup: installing packages failed" >&2
    exit 1
  fi
  rm -f "$log"
fi
for l in "${missing_locales[@]}"; do
  echo "setup: generating locale $l"
  "${as_root[@]}" sed -i "s/^# *\(${l} UTF-8\)/\1/" /etc/locale.gen
  grep -q "^${l} UTF-8" /etc/locale.gen || echo "${l} UTF-8" | "${as_root[@]}" tee -a /etc/locale.gen >/dev/null
done
[ ${#missing_locales[@]} -eq 0 ] || "${as_root[@]}" locale-gen >/dev/null
