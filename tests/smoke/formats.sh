#!/usr/bin/env bash
# Checksums as Windows users make them, in the real program in a real X
# server with a window manager (openbox), each start a new user's (no
# settings): a file is hashed, PowerShell's Get-FileHash table for it is
# pasted through the clipboard into Expected and its verdict, read from the
# accessibility tree, is a match; then Tab and Space on "..." open the file
# dialog, a checksum file's name is typed key by key while the completer
# offers a longer one, and the first Enter opens the typed file: the verdict
# names it, and the window has its keys again (Ctrl+Q ends it).
# Usage: formats.sh DULO_EXECUTABLE
set -euo pipefail

# A session bus of its own, for the accessibility bus the verdicts are read from.
[ "${FORMATS_SMOKE_SESSION:-}" = 1 ] || FORMATS_SMOKE_SESSION=1 exec dbus-run-session -- "$0" "$@"

exe=$1
. "$(dirname "$0")/xdisplay.sh"
smoke_begin formats
for tool in Xvfb openbox xdotool xclip python3 sha256sum dbus-run-session; do
  command -v "$tool" >/dev/null || fail "$tool is missing (scripts/setup.sh installs it)"
done

start_display openbox || fail "Xvfb did not start: $(tail -n 3 "$work/xvfb.log")"
start_accessibility_bus

export XDG_CONFIG_HOME="$work/config"
unset QT_QPA_PLATFORM
start_program() {
  QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb "$exe" "$@" >"$work/app.log" 2>&1 &
  app_pid=$!
  window=$(timeout 20 xdotool search --sync --onlyvisible --name 'Ombrisk' | head -n1) || fail "no window appeared"
  xdotool windowactivate --sync "$window"
}
ended() {
  for _ in $(seq 100); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$app_pid" 2>/dev/null && return 1
  wait "$app_pid" || fail "the program exited with $?"
  app_pid=
}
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

downloads="$work/Downloads"
mkdir -p "$downloads"
file="$downloads/x.bin"
head -c 1M /dev/urandom >"$file"
hex=$(sha256sum "$file" | cut -d' ' -f1 | tr a-f A-F)
# As Get-FileHash prints it in a console, copied with the blank lines around.
table=$(printf '\r\nAlgorithm       Hash                                                                   Path\r\n'
  printf -- '---------       ----                                                                   ----\r\n'
  printf 'SHA256          %s       C:\\Users\\me\\Downloads\\x.bin\r\n\r\n' "$hex")
# A checksum file that no search beside the file finds, and a longer name
# the completer offers with it.
sha256sum "$file" | sed 's|  .*/|  |' >"$downloads/published.txt"
cp "$downloads/published.txt" "$downloads/published.txt.old"

start_program "$file"
wait_title '*Ombrisk v*' || fail "the window did not come to rest"
xdotool key alt+s
sleep 2
printf '%s' "$table" | xclip -i -selection clipboard
xdotool key alt+e ctrl+v
verdict_is "Matches SHA-256" || fail "Get-FileHash's table pasted into Expected did not match SHA-256"

# "..." is next after Expected; Space presses it.
xdotool key alt+e Tab space
dialog=$(find_window '^Choose a checksum file$') || fail "Space on ... opened no file dialog"
xdotool windowactivate --sync "$dialog"
sleep 0.5
xdotool type --delay 80 published.txt
sleep 1  # the completer's list of published.txt and published.txt.old is open
xdotool key Return
for _ in $(seq 50); do xdotool search --onlyvisible --name '^Choose a checksum file$' >/dev/null 2>&1 || break; sleep 0.1; done
xdotool search --onlyvisible --name '^Choose a checksum file$' >/dev/null 2>&1 &&
  fail "the first Enter in the file dialog's name field did not open the typed file"
verdict_is "Matches SHA-256 (from published.txt)" || fail "the checksum file chosen by its typed name gave no match"
xdotool windowactivate --sync "$window" key ctrl+q
ended || fail "after the file dialog closed, Ctrl+Q did not end the program: the keys went astray"
echo "formats: passed"
