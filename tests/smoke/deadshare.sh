#!/usr/bin/env bash
# The real program with files on a share whose reads never return: a shim
# (deadread.so, LD_PRELOAD) makes every read() of one file block for good in
# the kernel. Named on the command line, a checksum file's probe blocks; the
# window manager's close still ends the program within a second, its
# settings saved. Then a run blocks in its first read: Abort makes the
# window idle, a second Start waits for it, and the close again ends the
# program within a second.
# Usage: deadshare.sh DULO_EXECUTABLE DEADREAD_LIBRARY
set -euo pipefail

exe=$1
shim=$2
# Its reads never return: the program is killed outright at the end.
. "$(dirname "$0")/xdisplay.sh"
smoke_begin deadshare KILL
for tool in Xvfb openbox xdotool sha256sum; do
  command -v "$tool" >/dev/null || fail "$tool is missing (scripts/setup.sh installs it)"
done

mkdir "$work/share"
truncate -s 1G "$work/share/big.iso"
(cd "$work/share" && printf 'x' >small.txt && sha256sum small.txt big.iso >SHA256SUMS) 2>/dev/null ||
  fail "could not make the checksum file"

start_display openbox || fail "Xvfb did not start: $(tail -n 3 "$work/xvfb.log")"

export XDG_CONFIG_HOME="$work/config"
unset QT_QPA_PLATFORM
# A sanitized build's runtime would insist on coming first.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0"
start_program() {  # start_program DEAD_FILE ARGUMENT
  rm -f "$work/blocked"
  DULO_DEAD_READ="$1" DULO_DEAD_READ_MARK="$work/blocked" LD_PRELOAD="$shim" QT_QPA_PLATFORM=xcb \
    "$exe" "$2" >"$work/app.log" 2>&1 &
  app_pid=$!
  window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Ombrisk' | head -n1) || fail "no window appeared"
  title=$(xdotool getwindowname "$window")
  xdotool windowactivate --sync "$window"
}
wait_blocked() {
  for _ in $(seq 100); do [ -e "$work/blocked" ] && return 0; sleep 0.05; done
  fail "$1"
}
close_ends_program() {  # close_ends_program WHAT
  xdotool windowactivate --sync "$window" key alt+F4
  for _ in $(seq 20); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.05; done
  kill -0 "$app_pid" 2>/dev/null && fail "$1: the program was still running 1 s after the close"
  wait "$app_pid" || fail "$1: the program exited with $?"
  app_pid=
  grep -qF "=\"$work/share/" "$XDG_CONFIG_HOME/Quenlar/settings.reg" 2>/dev/null ||
    [ "$1" = "the probe" ] || fail "$1: the settings were not saved at the close"
  [ -s "$XDG_CONFIG_HOME/Quenlar/settings.reg" ] || fail "$1: no settings were saved at the close"
}

# The checksum file on the dead share, named on the command line: the probe
# whether it lists files blocks in its read.
start_program "$work/share/SHA256SUMS" "$work/share/SHA256SUMS"
wait_blocked "the probe of the checksum file did not read it"
sleep 0.3
[ "$(xdotool getwindowname "$window")" = "$title" ] || fail "the window changed its title"
close_ends_program "the probe"

# The file itself on the dead share: the run blocks in its first read.
# Abort makes the window idle; Start again waits for the blocked read, and
# can be aborted; the close ends the program.
start_program "$work/share/big.iso" "$work/share/big.iso"
xdotool key alt+f Return
wait_blocked "the run did not read the file"
xdotool key Escape
question=$(find_window '^Confirm$') || fail "Escape during the blocked run did not ask to abort"
xdotool windowactivate --sync "$question" key Return
wait_title "$title" || fail "Yes did not bring the window back to idle"
xdotool windowactivate --sync "$window" key alt+f Return
sleep 0.5
xdotool key Escape
question=$(find_window '^Confirm$') || fail "Escape during the waiting run did not ask to abort"
xdotool windowactivate --sync "$question" key Return
wait_title "$title" || fail "the waiting run was not aborted"
xdotool windowactivate --sync "$window" key alt+f Return
sleep 0.5
close_ends_program "the blocked run"
echo "deadshare: passed"
