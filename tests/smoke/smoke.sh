#!/usr/bin/env bash
# Runs the real program in a real X server, driven as a person would: tick
# SHA-512 with Alt+5, type a file name key by key, start with Alt+S, wait for
# the run, copy the results through the clipboard and compare them with
# md5sum, sha1sum and sha512sum (its 128 digits, shown on two lines, copied
# as one); take a
# screenshot; with the pointer resting on the about link, let an error box
# open and answer it with a mouse click; close with a click and check that
# the settings file holds the file in its history and SHA-512 ticked. Between:
# the results' checksum lines copied from their context menus pass
# sha256sum -c, md5sum -c and sha512sum -c.
# Usage: smoke.sh DULO_EXECUTABLE [SCREENSHOT.png]
set -euo pipefail

exe=$1
shot=${2:-}
work=$(mktemp -d)
xvfb_pid=
app_pid=
cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "smoke: FAIL: $*" >&2
  [ -s "$work/app.log" ] && { echo "--- program output:" >&2; tail -n 60 "$work/app.log" >&2; }
  exit 1
}

for tool in Xvfb xdotool xwd convert xclip md5sum sha1sum sha512sum; do
  command -v "$tool" >/dev/null || fail "$tool is missing (scripts/setup.sh installs it)"
done

# A file large enough that the run shows its percentage for a moment.
data="$work/disk image.bin"
head -c 64M /dev/urandom > "$data"
truncate -s 768M "$data"

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || fail "Xvfb did not start"
export DISPLAY=":$(cat "$work/display")"

export XDG_CONFIG_HOME="$work/config"
# A locale with grouping, as most users have, where it is installed.
locale -a 2>/dev/null | grep -qx en_US.utf8 && export LC_ALL=en_US.UTF-8
unset QT_QPA_PLATFORM
QT_QPA_PLATFORM=xcb "$exe" >"$work/app.log" 2>&1 &
app_pid=$!

title="Ombrisk v1.0.0 (build 3 )"
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Ombrisk' | head -n1) || fail "no window appeared"
[ "$(xdotool getwindowname "$window")" = "$title" ] || fail "title is '$(xdotool getwindowname "$window")'"

# Window coordinates of the design layout (8 points, 96 dpi, 632 x 395),
# scaled as the window scales its layout to the desktop's font: the name box
# lies at 16,32 (inside the panel at 8,8), the result fields right of x 93 at
# y 72/96/120/144, the two-line SHA-512 field at 168 to 202. The buttons and
# the about link sit on the window's bottom: Close 41 and the about link 38
# design pixels above it.
eval "$(xdotool getwindowgeometry --shell "$window")"
# Each axis by itself: the window widens for SHA-256's digits, not taller.
scaled() { echo $(($1 * WIDTH / 632)) $(($2 * HEIGHT / 395)); }
move_to() { xdotool mousemove --window "$1" $(scaled "$2" "$3"); }
move_above_bottom() { xdotool mousemove --window "$window" $(($1 * WIDTH / 632)) $((HEIGHT - $2 * WIDTH / 632)); }
click_at() { move_to "$window" "$1" "$2"; xdotool click 1; sleep 0.2; }

# Alt+5 ticks SHA-512 (and takes the focus to its box); type the name key by
# key into the name box, then Alt+S starts the run.
click_at 100 43
xdotool key alt+5
click_at 100 43
xdotool type --delay 15 "$data"
xdotool key alt+s

saw_percent=0
for _ in $(seq 600); do
  name=$(xdotool getwindowname "$window")
  case "$name" in *%) saw_percent=1 ;; "$title") [ $saw_percent = 1 ] && break ;; esac
  sleep 0.05
done
[ $saw_percent = 1 ] || fail "Alt+S did not start a run (the title never showed the percentage)"
[ "$(xdotool getwindowname "$window")" = "$title" ] || fail "the title did not come back after the run"
sleep 0.3

# The results, as a user copies them.
# What the program puts into the clipboard next: a marker first, then the
# clipboard once it holds something else (up to 5 s).
mark_clipboard() {
  marker="smoke-marker-$RANDOM$RANDOM"
  printf '%s' "$marker" | xclip -i -selection clipboard
}
copied() {
  local got
  for _ in $(seq 50); do
    got=$(xclip -o -selection clipboard 2>/dev/null || true)
    [ "$got" != "$marker" ] && { printf '%s' "$got"; return; }
    sleep 0.1
  done
}
copy_field() {
  click_at "$1" "$2"
  mark_clipboard
  xdotool key ctrl+a ctrl+c
  copied
}
md5=$(copy_field 150 107)
sha1=$(copy_field 150 131)
want_md5=$(md5sum "$data" | cut -d' ' -f1 | tr a-f A-F)
want_sha1=$(sha1sum "$data" | cut -d' ' -f1 | tr a-f A-F)
[ "$md5" = "$want_md5" ] || fail "MD5 copied from the window is '$md5', md5sum says $want_md5"
[ "$sha1" = "$want_sha1" ] || fail "SHA-1 copied from the window is '$sha1', sha1sum says $want_sha1"
sha512=$(copy_field 300 185)
want_sha512=$(sha512sum "$data" | cut -d' ' -f1 | tr a-f A-F)
[ "$sha512" = "$want_sha512" ] || fail "SHA-512 copied from the window is '$sha512', sha512sum says $want_sha512"

# "Copy as checksum line" from a result field's context menu (its last
# entry), checked by the tools that publishers' lines are made for.
visible_windows() { xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null | wc -l; }
copy_line() {
  local before
  before=$(visible_windows)
  move_to "$window" "$1" "$2"
  mark_clipboard
  xdotool click 3
  # Keys go to the menu only once it is up; else Return would start a run.
  for _ in $(seq 50); do [ "$(visible_windows)" -gt "$before" ] && break; sleep 0.1; done
  [ "$(visible_windows)" -gt "$before" ] || { echo "no context menu"; return; }
  xdotool key Up Return
  copied
}
sha256_line=$(copy_line 300 155)
md5_line=$(copy_line 150 107)
sha512_line=$(copy_line 300 185)
(cd "$work" && printf '%s\n' "$sha256_line" | sha256sum --quiet -c -) ||
  fail "the copied SHA-256 line '$sha256_line' does not pass sha256sum -c"
(cd "$work" && printf '%s\n' "$md5_line" | md5sum --quiet -c -) ||
  fail "the copied MD5 line '$md5_line' does not pass md5sum -c"
(cd "$work" && printf '%s\n' "$sha512_line" | sha512sum --quiet -c -) ||
  fail "the copied SHA-512 line '$sha512_line' does not pass sha512sum -c"

if [ -n "$shot" ]; then
  xwd -silent -id "$window" | convert xwd:- "$shot"
fi

# The pointer rests on the about link while an error box opens: the box
# must take the click on its button.
click_at 100 43
xdotool key ctrl+a
xdotool type --delay 5 "$work/missing.bin"
move_above_bottom 560 38
sleep 0.3
xdotool key alt+s
box=
for _ in $(seq 100); do
  for w in $(xdotool search --onlyvisible --name '^Ombrisk' 2>/dev/null); do [ "$w" != "$window" ] && box=$w; done
  [ -n "$box" ] && break
  sleep 0.1
done
[ -n "$box" ] || fail "no error box for a missing file"
box_size=$(xdotool getwindowgeometry --shell "$box")
box_width=$(echo "$box_size" | sed -n 's/^WIDTH=//p')
box_height=$(echo "$box_size" | sed -n 's/^HEIGHT=//p')
# The box's only button, OK, sits at its bottom right.
xdotool mousemove --window "$box" $((box_width - 50)) $((box_height - 25)) click 1
for _ in $(seq 50); do xdotool search --onlyvisible --name '^Ombrisk' | grep -qx "$box" || break; sleep 0.1; done
if xdotool search --onlyvisible --name '^Ombrisk' | grep -qx "$box"; then
  xwd -silent -id "$box" | convert xwd:- "$work/box.png" 2>/dev/null && cp "$work/box.png" "${shot%.png}-box.png" 2>/dev/null || true
  fail "the error box did not take the click on OK while the pointer had rested on the about link"
fi

move_above_bottom 130 41
xdotool click 1
sleep 0.2
for _ in $(seq 100); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$app_pid" 2>/dev/null && fail "the program did not end after Close"
wait "$app_pid" || fail "the program exited with $?"
app_pid=

store="$XDG_CONFIG_HOME/Quenlar/settings.reg"
[ -f "$store" ] || fail "no settings file at $store"
grep -qF "\"1\"=\"$data\"" "$store" || { cat "$store" >&2; fail "the file is not in the history"; }
grep -qx '"SHA512"=dword:00000001' "$store" || { cat "$store" >&2; fail "Alt+5 did not tick SHA-512 for good"; }
echo "smoke: passed"
