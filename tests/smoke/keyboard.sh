#!/usr/bin/env bash
# The real program in a real X server with a window manager (openbox), driven
# by the keyboard alone, each start a new user's (no settings): typed at once,
# the name lands in the name box and Enter starts, Escape asks, Enter on Yes
# aborts, and the window is idle with the focus back in the name box. Then
# another program grabs the pointer while it rests on the about link, as a
# screen locker does; and the window manager's close during a run ends the
# program at once, its settings saved. With a name on the command line Enter
# starts; Tab goes round with the about link last; and the keys both windows
# share (Ctrl+O, F1, Ctrl+W, Ctrl+Q) do what they say. Last, BLAKE3 is
# turned on through More checksums (Alt+R, its access key), Alt+S runs, a
# line b3sum made is pasted, and the verdict, read from the accessibility
# tree, is BLAKE3's; the choice is in the settings after the close.
# Usage: keyboard.sh DULO_EXECUTABLE
set -euo pipefail

# A session bus of its own, for the accessibility bus the last part reads.
[ "${KEYBOARD_SMOKE_SESSION:-}" = 1 ] || KEYBOARD_SMOKE_SESSION=1 exec dbus-run-session -- "$0" "$@"

exe=$1
here=$(cd "$(dirname "$0")" && pwd)
. "$(dirname "$0")/xdisplay.sh"
smoke_begin keyboard
for tool in Xvfb openbox xdotool python3 xclip b3sum dbus-run-session; do
  command -v "$tool" >/dev/null || fail "$tool is missing (scripts/setup.sh installs it)"
done

# Large enough that a run lasts many seconds: sparse, so it costs no disk.
data="$work/large.bin"
truncate -s 8G "$data"

start_display openbox || fail "Xvfb did not start: $(tail -n 3 "$work/xvfb.log")"

# What the desktop would open (the about link's page) is written down instead.
mkdir "$work/bin"
printf '#!/bin/sh\nprintf "%%s\\n" "$*" >> "%s"\n' "$work/opened" > "$work/bin/xdg-open"
chmod +x "$work/bin/xdg-open"
export PATH="$work/bin:$PATH"
printf 'a' > "$work/a.bin"
printf 'b' > "$work/b.bin"

unset QT_QPA_PLATFORM
starts=0
start_program() {  # start_program ARGUMENTS...: a new user's start
  starts=$((starts + 1))
  export XDG_CONFIG_HOME="$work/config-$starts"
  QT_QPA_PLATFORM=xcb "$exe" "$@" >"$work/app.log" 2>&1 &
  app_pid=$!
  window=$(timeout 20 xdotool search --sync --onlyvisible --name 'Ombrisk v' | head -n1) || fail "no window appeared"
  title=$(xdotool getwindowname "$window")
  xdotool windowactivate --sync "$window"
}

gone() {  # gone NAME: up to 5 s for no visible window of that name to be left
  for _ in $(seq 50); do
    xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 || return 0
    sleep 0.1
  done
  return 1
}
ended() {  # ended: up to 2 s for the program to end, with status 0
  for _ in $(seq 40); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.05; done
  kill -0 "$app_pid" 2>/dev/null && return 1
  wait "$app_pid" || { echo "exit status $?" >&2; return 1; }
  app_pid=
}

start_program
xdotool type --delay 10 "$data"
xdotool key Return
wait_title '*%' || fail "a name typed at the start and Enter did not start a run"
xdotool key Escape
question=$(find_window '^Confirm$') || fail "Escape during the run did not ask to abort"
xdotool windowactivate --sync "$question" key Return
wait_title "$title" || fail "Enter on Yes did not bring the window back to idle"
xdotool search --onlyvisible --name '^Confirm$' >/dev/null 2>&1 && fail "the question stayed up"
# The focus is back in the name box: what is typed lands there, and Enter
# then runs the changed name, which does not exist.
xdotool windowactivate --sync "$window"
xdotool type --delay 10 "zz"
xdotool key Return
box=$(find_window '^Ombrisk') || fail "typing after the abort did not reach the name box"
xdotool windowactivate --sync "$box" key Return
sleep 0.3

# The pointer rests on the about link (bottom right); a screen locker's grab
# must succeed meanwhile.
eval "$(xdotool getwindowgeometry --shell "$window")"
xdotool mousemove --window "$window" $((WIDTH - 40)) $((HEIGHT - 35))
sleep 0.5
answer=$(python3 "$here/grabpointer.py") || fail "another program could not grab the pointer over the about link: $answer"

# Closed by the window manager during a run: the program ends at once.
xdotool windowactivate --sync "$window"
xdotool key alt+f ctrl+a
xdotool type --delay 5 "$data"
xdotool key Return
wait_title '*%' || fail "the second run did not start"
xdotool key alt+F4
ended || fail "the program did not end at once when the window manager closed it during a run"
grep -qF "=\"$data\"" "$XDG_CONFIG_HOME/Quenlar/settings.reg" || fail "the settings were not saved at the close"
[ -e "$work/opened" ] && fail "Enter or a key opened the maker's page: $(cat "$work/opened")"

# A name on the command line: Start has the focus, and Enter starts; Ctrl+W
# during the run closes as the window manager's close does.
start_program "$data"
xdotool key Return
wait_title '*%' || fail "with a name on the command line, Enter did not start a run"
xdotool key ctrl+w
ended || fail "Ctrl+W during a run did not end the program at once"

# Tab goes round: back from the first control is the about link, last in
# the order, where Enter opens the maker's page; on from it is the name box.
start_program
xdotool key shift+Tab Return
for _ in $(seq 50); do [ -s "$work/opened" ] && break; sleep 0.1; done
grep -q '?prod=dulo&ver=1\.0\.0$' "$work/opened" 2>/dev/null || fail "Shift+Tab, Enter did not open the about link's page"
xdotool windowactivate --sync "$window" key Tab
xdotool type --delay 10 "$data"
xdotool key Return
wait_title '*%' || fail "Tab from the about link did not reach the name box"
xdotool key ctrl+q
ended || fail "Ctrl+Q during a run did not end the program at once"

# The keys both windows share: window|arguments (split at blanks)|the file
# dialog's title.
keyed=(
  "checksum||^Open$"
  "list|$work/a.bin $work/b.bin|^Open files$"
)
for row in "${keyed[@]}"; do
  IFS='|' read -r kind arguments dialog <<<"$row"
  for close_key in ctrl+w ctrl+q; do
    # shellcheck disable=SC2086 # the arguments are split at blanks
    start_program $arguments
    wait_title '*Ombrisk v*' || fail "$kind: the window did not come to rest"
    xdotool key ctrl+o
    found=$(find_window "$dialog") || fail "$kind: Ctrl+O opened no file dialog"
    xdotool windowactivate --sync "$found" key Escape
    gone "$dialog" || fail "$kind: Escape did not close the file dialog"
    xdotool windowactivate --sync "$window" key F1
    found=$(find_window '^About Ombrisk$') || fail "$kind: F1 opened no About box"
    xdotool windowactivate --sync "$found" key Escape
    gone '^About Ombrisk$' || fail "$kind: Escape did not close the About box"
    xdotool windowactivate --sync "$window" key "$close_key"
    ended || fail "$kind: $close_key did not end the program"
  done
done
# BLAKE3 by keys alone, its verdict against b3sum's line.
start_accessibility_bus
verdict_is() {  # verdict_is TEXT: up to 10 s for a control of the program to be named TEXT
  for _ in $(seq 20); do
    /usr/bin/python3 - "$1" <<'PYEOF' && return 0
import sys
import pyatspi
for app in pyatspi.Registry.getDesktop(0):
    if app is not None and pyatspi.findDescendant(app, lambda node: node.name == sys.argv[1]) is not None:
        sys.exit(0)
sys.exit(1)
PYEOF
    sleep 0.5
  done
  return 1
}
small="$work/small.bin"
head -c 1M /dev/urandom >"$small"
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 start_program "$small"
wait_title '*Ombrisk v*' || fail "blake3: the window did not come to rest"
xdotool key alt+r
sleep 0.5
xdotool key k
sleep 0.3
xdotool key alt+s
sleep 2
b3sum "$small" | xclip -i -selection clipboard
xdotool key alt+e ctrl+v
verdict_is "Matches BLAKE3" || fail "b3sum's line pasted after a run with BLAKE3 turned on by keys did not match BLAKE3"
xdotool key ctrl+q
ended || fail "blake3: Ctrl+Q did not end the program"
grep -qx '"BLAKE3"=dword:00000001' "$XDG_CONFIG_HOME/Quenlar/settings.reg" ||
  fail "BLAKE3 turned on was not kept in the settings"
echo "keyboard: passed"
