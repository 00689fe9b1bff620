#!/usr/bin/env bash
# The list window of the real program in a real X server with a window
# manager (openbox): "dulo --check" of a SHA256SUMS that sha256sum made (names
# with blanks, a backslash and a line break, a sub-folder given with "./", a
# file changed, one missing, one a folder now), its rows read through the
# clipboard (Ctrl+A, Ctrl+C) against what "sha256sum -c" prints; closed by the
# window manager, its settings saved under its own key; its title names the
# checksum file, and later the folder. A file of rhash --bsd gives a row per
# file, not per line. Then "dulo FOLDER"
# hashes a folder, Alt+V and Enter save its SHA256SUMS, and sha256sum -c
# passes it from that folder; with BLAKE3 ticked by its access key, Enter runs
# it again and the B3SUMS saved passes b3sum -c.
# Usage: list.sh DULO_EXECUTABLE
set -euo pipefail

exe=$1
. "$(dirname "$0")/xdisplay.sh"
smoke_begin list
for tool in Xvfb openbox xdotool xclip sha256sum b3sum rhash; do
  command -v "$tool" >/dev/null || fail "$tool is missing (scripts/setup.sh installs it)"
done

checked="$work/checked"
mkdir -p "$checked/sub"
names=("a b" 'back\slash' "$(printf 'new\nline')" ./sub/x changed.bin missing.bin unreadable)
for name in "${names[@]}"; do printf '%s' "$name" > "$checked/$name"; done
head -c 3M /dev/urandom > "$checked/large.bin"
names+=(large.bin)
(cd "$checked" && sha256sum "${names[@]}" > SHA256SUMS)
printf 'changed' > "$checked/changed.bin"
rm "$checked/missing.bin" "$checked/unreadable"
mkdir "$checked/unreadable"

start_display openbox || fail "Xvfb did not start: $(tail -n 3 "$work/xvfb.log")"

export XDG_CONFIG_HOME="$work/config"
unset QT_QPA_PLATFORM
start_program() {
  QT_QPA_PLATFORM=xcb "$exe" "$@" >"$work/app.log" 2>&1 &
  app_pid=$!
  window=$(timeout 20 xdotool search --sync --onlyvisible --name 'Ombrisk' | head -n1) || fail "no window appeared"
  xdotool windowactivate --sync "$window"
}
end_program() {  # closed by the window manager, as its close box does
  xdotool windowactivate --sync "$window" key alt+F4
  for _ in $(seq 100); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$app_pid" 2>/dev/null && fail "the program did not end when its window was closed"
  wait "$app_pid" || fail "the program exited with $?"
  app_pid=
}
# The rows, copied as a person copies them; tried until the run has ended
# (the list has the focus then) and the clipboard holds them.
copy_rows() {
  local copied=unchanged
  for _ in $(seq 100); do
    printf 'unchanged' | xclip -i -selection clipboard
    xdotool windowactivate --sync "$window" key ctrl+a ctrl+c
    sleep 0.1
    copied=$(xclip -o -selection clipboard 2>/dev/null || true)
    [ "$copied" != unchanged ] && break
  done
  printf '%s' "$copied"
}

start_program --check "$checked/SHA256SUMS"
[ "$(xdotool getwindowname "$window")" = "SHA256SUMS – Ombrisk v1.0.0 (build 3 )" ] ||
  fail "title is '$(xdotool getwindowname "$window")'"
want=$(cd "$checked" && sha256sum -c SHA256SUMS 2>/dev/null || true)
got=$(copy_rows)
[ "$got" = "$want" ] || fail "the rows copied are
$got
and sha256sum -c prints
$want"
end_program
# rhash --bsd gives each file a line per checksum, and a line that is no
# checksum follows: a row per file, as many as rhash -c names.
bsd="$work/bsd"
mkdir -p "$bsd/sub"
printf 1 > "$bsd/a"; printf 2 > "$bsd/sub/c"; printf 3 > "$bsd/d"
(cd "$bsd" && rhash --bsd --md5 --sha1 --sha256 a sub/c d > CHECKSUMS && echo 'not a checksum' >> CHECKSUMS)
printf 'changed' > "$bsd/d"
start_program --check "$bsd/CHECKSUMS"
got=$(copy_rows)
[ "$got" = "$(printf 'a: OK\nsub/c: OK\nd: FAILED')" ] || fail "the rows of a rhash --bsd file are
$got"
end_program
store="$XDG_CONFIG_HOME/Quenlar/settings.reg"
grep -qF '[Software\Quenlar\dulo\List]' "$store" || { cat "$store" >&2; fail "no settings of the list window"; }

tree="$work/tree"
mkdir -p "$tree/deeper"
printf 'one' > "$tree/one"
printf 'two' > "$tree/deeper/two"
ln -s . "$tree/loop"
mkfifo "$tree/fifo"
start_program "$tree"
[ "$(xdotool getwindowname "$window")" = "tree – Ombrisk v1.0.0 (build 3 )" ] ||
  fail "title is '$(xdotool getwindowname "$window")'"
copy_rows >/dev/null  # the run has ended once its rows can be copied
xdotool windowactivate --sync "$window" key alt+v
dialog=$(find_window '^Save checksum file$') || fail "Alt+V did not open the save dialog"
xdotool windowactivate --sync "$dialog" key Return
for _ in $(seq 100); do [ -s "$tree/SHA256SUMS" ] && break; sleep 0.1; done
[ -s "$tree/SHA256SUMS" ] || fail "Enter in the save dialog saved no SHA256SUMS in the folder"
(cd "$tree" && sha256sum --strict --quiet -c SHA256SUMS) || fail "the saved SHA256SUMS does not pass sha256sum -c:
$(cat "$tree/SHA256SUMS")"
[ "$(wc -l < "$tree/SHA256SUMS")" = 2 ] || fail "the saved SHA256SUMS lists other files:
$(cat "$tree/SHA256SUMS")"
# BLAKE3, off at a first start, ticked by its access key; Enter runs the
# list again, and Save proposes the strongest checksum now calculated.
xdotool windowactivate --sync "$window" key alt+k Return
copy_rows >/dev/null
xdotool windowactivate --sync "$window" key alt+v
dialog=$(find_window '^Save checksum file$') || fail "Alt+V did not open the save dialog again"
xdotool windowactivate --sync "$dialog" key Return
for _ in $(seq 100); do [ -s "$tree/B3SUMS" ] && break; sleep 0.1; done
[ -s "$tree/B3SUMS" ] || fail "with BLAKE3 ticked, Save proposed no B3SUMS: $(ls "$tree")"
(cd "$tree" && b3sum --quiet -c B3SUMS) || fail "the saved B3SUMS does not pass b3sum -c:
$(cat "$tree/B3SUMS")"
end_program
grep -qxF '"BLAKE3"=dword:00000001' "$store" || { cat "$store" >&2; fail "BLAKE3 ticked was not saved"; }
echo "list: passed"
