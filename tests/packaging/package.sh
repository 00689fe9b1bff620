#!/usr/bin/env bash
# Makes the Debian package with CPack and checks it as Debian's tools see it:
# its files (dpkg-deb -c), its dependencies and recommendations, that apt can resolve them, that
# the stripped program still knows its version, that the versions stated in
# the package, its changelog and its metainfo agree, that the program is
# hardened (hardening-check) with no RUNPATH, as are the terminal companion
# and the gpg launcher, which runs gpg, that the companion runs without a
# display, and lintian (no errors).
# Usage: package.sh CPACK_CONFIG OUTPUT_DIR PACKAGING_SOURCE_DIR
set -euo pipefail
config=$1
out=$2
sources=$3
failures=0
fail() {
  echo "package: FAIL: $*" >&2
  failures=$((failures + 1))
}

rm -rf "$out"
mkdir -p "$out"
cpack -G DEB --config "$config" -B "$out" >"$out/cpack.log" 2>&1 || { cat "$out/cpack.log" >&2; exit 1; }
rm -rf "$out/_CPack_Packages"
debs=("$out"/ombrisk_*.deb)
[ ${#debs[@]} = 1 ] && [ -f "${debs[0]}" ] || { echo "package: FAIL: no single .deb in $out" >&2; exit 1; }
deb=${debs[0]}
echo "package: $deb"

contents=$(dpkg-deb -c "$deb" | awk '{print $NF}')
expected=(
  ./usr/bin/dulo
  ./usr/bin/dulosum
  ./usr/libexec/ombrisk/dulo-gpg
  ./usr/share/applications/example.quenlar.ombrisk.desktop
  ./usr/share/kio/servicemenus/ombrisk-checksums.desktop
  ./usr/share/nemo/actions/ombrisk-checksums.nemo_action
  ./usr/share/nautilus-python/extensions/ombrisk_checksums.py
  ./usr/share/metainfo/example.quenlar.ombrisk.metainfo.xml
  ./usr/share/man/man1/dulo.1.gz
  ./usr/share/man/man1/dulosum.1.gz
  ./usr/share/bash-completion/completions/dulosum
  ./usr/share/doc/ombrisk/copyright
  ./usr/share/doc/ombrisk/changelog.gz
  ./usr/share/icons/hicolor/scalable/apps/ombrisk.svg
)
for size in 16 22 24 32 48 64 128 256; do expected+=("./usr/share/icons/hicolor/${size}x${size}/apps/ombrisk.png"); done
for path in "${expected[@]}"; do
  grep -qxF "$path" <<<"$contents" || fail "the package lacks $path"
done
unexpected=$(grep -v -e '/$' -e '^./usr/bin/dulo$' -e '^./usr/bin/dulosum$' -e '^./usr/libexec/ombrisk/dulo-gpg$' \
  -e '^./usr/share/' <<<"$contents" || true)
[ -z "$unexpected" ] || fail "the package holds files outside its two programs, their launcher and /usr/share: $unexpected"

depends=$(dpkg-deb -f "$deb" Depends)
depended=$(sed 's/ *([^)]*)//g; s/, */\n/g' <<<"$depends")
for package in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libssl3 libgpgme11 qt6-qpa-plugins gnupg; do
  grep -qxF "$package" <<<"$depended" || fail "Depends lacks $package: $depends"
done
# Qt's Wayland plugin, so that a Wayland desktop runs the program natively, and
# Qt's own translations.
recommends=$(dpkg-deb -f "$deb" Recommends)
for wanted in qt6-wayland qt6-translations-l10n; do
  grep -qxF "$wanted" <<<"$(sed 's/ *([^)]*)//g; s/, */\n/g' <<<"$recommends")" ||
    fail "Recommends lacks $wanted: '$recommends'"
done
# A simulation needs no root: apt finds every dependency in its sources.
apt-get install --simulate -qq "$deb" >"$out/apt.log" 2>&1 || { cat "$out/apt.log" >&2; fail "apt cannot install it"; }

version=$(dpkg-deb -f "$deb" Version)
changelog_version=$(dpkg-deb --fsys-tarfile "$deb" | tar -xOf - ./usr/share/doc/ombrisk/changelog.gz | gzip -dc |
  sed -n '1s/^ombrisk (\([^)]*\)).*/\1/p')
[ "$changelog_version" = "$version" ] || fail "the changelog's version '$changelog_version' is not the package's $version"
metainfo_version=$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$sources/example.quenlar.ombrisk.metainfo.xml" | head -n 1)
[ "$metainfo_version" = "$version" ] || fail "the metainfo's newest release '$metainfo_version' is not the package's $version"

unpacked="$out/unpacked"
dpkg-deb -x "$deb" "$unpacked"
program_version=$("$unpacked/usr/bin/dulo" --version) || fail "the packaged program does not start"
[ "$program_version" = "Ombrisk 1.0.0 (build 3)" ] || fail "the packaged program says '$program_version'"
# The companion needs no display: none is there to find.
companion_version=$(env -u DISPLAY -u WAYLAND_DISPLAY "$unpacked/usr/bin/dulosum" --version) ||
  fail "the packaged dulosum does not start"
grep -qF "1.0.0" <<<"$companion_version" || fail "the packaged dulosum says '$companion_version'"
mkdir "$out/download" "$out/gnupg"
head -c 100000 /dev/urandom >"$out/download/disk.iso"
(cd "$out/download" && sha256sum disk.iso >SHA256SUMS)
verified=$(env -u DISPLAY -u WAYLAND_DISPLAY GNUPGHOME="$out/gnupg" "$unpacked/usr/bin/dulosum" \
  --verify "$out/download/disk.iso") || fail "the packaged dulosum --verify fails: '$verified'"
[ "$(head -n 1 <<<"$verified")" = "Matches SHA-256 (from SHA256SUMS)" ] ||
  fail "the packaged dulosum --verify says '$verified'"

# The hardening a Debian package has, and no library search path of its own.
# CET marks a binary only when every object linked into it carries the
# mark, the C library's start files too; Debian 12's do not. A program that
# needs nothing but the compiler's flag shows whether this toolchain can.
cet_probe="$out/cet-probe"
printf 'int main() { return 0; }\n' | c++ -x c++ -fcf-protection -o "$cet_probe" - 2>/dev/null &&
  hardening-check "$cet_probe" 2>/dev/null | grep -q 'Control flow integrity: yes' && cet_skip=() ||
  cet_skip=(--nocfprotection)
[ ${#cet_skip[@]} = 0 ] || echo "package: this toolchain's start files carry no CET mark; not required"
for binary in "$unpacked/usr/bin/dulo" "$unpacked/usr/bin/dulosum" "$unpacked/usr/libexec/ombrisk/dulo-gpg"; do
  # _FORTIFY_SOURCE can only check a call whose buffer's size the compiler
  # knows; a program built with it that makes no such call imports no
  # checked function, and hardening-check then takes it for unfortified
  # (lintian's override in the package says the same).
  fortify_skip=()
  imported=$(nm -D "$binary")
  grep -v __stack_chk_fail <<<"$imported" | grep -q '_chk@' || fortify_skip=(--nofortify)
  [ ${#fortify_skip[@]} = 0 ] || echo "package: $(basename "$binary") makes no call that fortification checks"
  hardening-check "${cet_skip[@]}" "${fortify_skip[@]}" "$binary" >"$out/hardening.log" 2>&1 ||
    { cat "$out/hardening.log" >&2; fail "hardening-check fails on $binary"; }
  search_path=$(readelf -d "$binary" | grep -E '\((RUNPATH|RPATH)\)' || true)
  [ -z "$search_path" ] || fail "$binary carries a library search path: $search_path"
done
# The launcher lies where the program looks for it (beside itself, in
# ../libexec/ombrisk) and runs gpg.
"$unpacked/usr/bin/../libexec/ombrisk/dulo-gpg" --version >"$out/launcher.log" 2>&1 &&
  grep -q '^gpg (GnuPG)' "$out/launcher.log" || fail "the packaged launcher does not run gpg"

# Errors fail; warnings and notes are shown for the record, except the
# hardening and search-path tags, which fail at any level.
lintian_status=0
lintian --fail-on error --display-info "$deb" >"$out/lintian.log" 2>&1 || lintian_status=$?
grep -v 'running with root privileges' "$out/lintian.log" || true
[ "$lintian_status" = 0 ] || fail "lintian reports errors"
! grep -E ': (hardening-[a-z-]+|custom-library-search-path)' "$out/lintian.log" || fail "lintian finds the hardening incomplete"

[ "$failures" = 0 ] || exit 1
echo "package: passed"
