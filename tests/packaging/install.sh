#!/usr/bin/env bash
# Installs the Debian package the way a user does (apt install ./ombrisk_*.deb),
# checks what it put in place, runs the installed program in a real X server
# (the smoke test), and removes the package again.
# Only as root and with DULO_PACKAGE_INSTALL=1 (CI sets it); otherwise it is
# skipped (exit status 77), and so it is where ombrisk is installed already.
# Usage: install.sh PACKAGE_DIR SMOKE_TEST
set -euo pipefail
package_dir=$1
smoke=$2

skip() {
  echo "install: skipped: $*"
  exit 77
}
[ "${DULO_PACKAGE_INSTALL:-0}" = 1 ] || skip "set DULO_PACKAGE_INSTALL=1 to install the package on this machine"
[ "$(id -u)" = 0 ] || skip "needs root"
if [ "$(dpkg-query -W -f='${Status}' ombrisk 2>/dev/null)" = "install ok installed" ]; then
  skip "ombrisk is installed already; it is not replaced"
fi
debs=("$package_dir"/ombrisk_*.deb)
[ -f "${debs[0]}" ] || { echo "install: FAIL: no package in $package_dir" >&2; exit 1; }
deb=$(realpath "${debs[0]}")

apt_get() {
  DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=300 -y -qq "$@"
}
trap 'apt_get purge ombrisk >/dev/null 2>&1 || true' EXIT
log=$(mktemp)
apt_get install "$deb" >"$log" 2>&1 || { cat "$log" >&2; echo "install: FAIL: apt cannot install $deb" >&2; exit 1; }
rm -f "$log"

failures=0
fail() {
  echo "install: FAIL: $*" >&2
  failures=$((failures + 1))
}
[ "$(command -v dulo)" = /usr/bin/dulo ] || fail "dulo is not /usr/bin/dulo on the PATH"
[ "$(dulo --version)" = "Ombrisk 1.0.0 (build 3)" ] || fail "the installed program says '$(dulo --version)'"
man -w dulo >/dev/null 2>&1 || fail "man finds no page for dulo"
desktop-file-validate /usr/share/applications/example.quenlar.ombrisk.desktop || fail "the installed desktop entry is not valid"
appstreamcli validate --no-net /usr/share/metainfo/example.quenlar.ombrisk.metainfo.xml >/dev/null ||
  fail "the installed metainfo is not valid"
[ -f /usr/share/icons/hicolor/48x48/apps/ombrisk.png ] || fail "no icon in the hicolor theme"
"$smoke" /usr/bin/dulo || fail "the installed program fails the smoke test"

[ "$failures" = 0 ] || exit 1
echo "install: passed"
