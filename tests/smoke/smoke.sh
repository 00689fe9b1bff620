#!/usr/bin/env bash
# Runs the real program in a real X server: start it on a file, press Start
# with a real click, wait for the run to finish, take a screenshot, close it,
# and check that the settings file holds the file in its history.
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

for tool in Xvfb xdotool xwd convert; do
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
QT_QPA_PLATFORM=xcb "$exe" "$data" >"$work/app.log" 2>&1 &
app_pid=$!

title="Ombrisk v1.0.0 (build 3 )"
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Ombrisk' | head -n1) || fail "no window appeared"
[ "$(xdotool getwindowname "$window")" = "$title" ] || fail "title is '$(xdotool getwindowname "$window")'"

# Start sits at 8,220 with a size of 75 x 25 in the window.
xdotool mousemove --window "$window" 45 232 click 1

saw_percent=0
for _ in $(seq 600); do
  name=$(xdotool getwindowname "$window")
  case "$name" in *%) saw_percent=1 ;; "$title") [ $saw_percent = 1 ] && break ;; esac
  sleep 0.05
done
[ $saw_percent = 1 ] || fail "the title never showed the percentage"
[ "$(xdotool getwindowname "$window")" = "$title" ] || fail "the title did not come back after the run"

sleep 0.3
if [ -n "$shot" ]; then
  xwd -silent -id "$window" | convert xwd:- "$shot"
fi

# Close sits at 96,220.
xdotool mousemove --window "$window" 130 232 click 1
for _ in $(seq 100); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$app_pid" 2>/dev/null && fail "the program did not end after Close"
wait "$app_pid" || fail "the program exited with $?"
app_pid=

store="$XDG_CONFIG_HOME/Quenlar/settings.reg"
[ -f "$store" ] || fail "no settings file at $store"
grep -qF "\"0\"=\"$data\"" "$store" || { cat "$store" >&2; fail "the file is not in the history"; }
echo "smoke: passed"
