#!/usr/bin/env bash
# The real program's command line, one table of argument lists:
#   out  - prints EXPECTED (its first line) and exits 0, also without any display
#   err  - says EXPECTED (its first line) on standard error, prints nothing and
#          exits 2, also without any display: no window is tried
#   name - opens the window with EXPECTED in the file name box
#   box  - opens the window after an error box, with EXPECTED in the name box
#   list - opens the list window, whose rows copied (Ctrl+A, Ctrl+C) are what
#          the command EXPECTED prints; listbox - the same after an error box
# The window cases run in Xvfb; the name box is read through the clipboard
# (Alt+F focuses it), the list window's rows likewise. The first window also shows the window's identity: its
# class is the desktop entry's StartupWMClass, and it has an icon.
# Usage: commandline.sh DULO_EXECUTABLE DESKTOP_ENTRY
set -euo pipefail

exe=$(realpath "$1")
desktop_entry=$(realpath "$2")
work=$(mktemp -d)
xvfb_pid=
app_pid=
cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
  # Waited for, so that no server outlives the test.
  [ -n "$xvfb_pid" ] && { kill "$xvfb_pid" 2>/dev/null; wait "$xvfb_pid" 2>/dev/null; } || true
  rm -rf "$work"
}
trap cleanup EXIT
failures=0
fail() {
  echo "commandline: FAIL: $*" >&2
  failures=$((failures + 1))
}

for tool in Xvfb xdotool xclip xprop; do
  command -v "$tool" >/dev/null || { echo "commandline: $tool is missing (scripts/setup.sh installs it)" >&2; exit 1; }
done

usage="Usage: dulo [OPTION]... [FILE]..."
version="Ombrisk 1.0.0 (build 3)"
# kind|expected|arguments..., fields split at "|", escapes as printf %b reads them.
cases=(
  "out|$usage|--help"
  "out|$usage|-h"
  "out|$version|--version"
  "out|$version|-v"
  "out|$usage|file.bin|--help"
  "out|$usage|-h|-v"
  "out|$usage|--help|--bogus"
  "err|dulo: unknown option '--bogus'|--bogus"
  "err|dulo: unknown option '-x'|-x|file.bin"
  "err|dulo: unknown option '-x'|-x|--version"
  "err|dulo: unknown option '--platform=xcb'|--platform=xcb|file.bin"
  "name|file.bin|-|file.bin"
  "name|file.bin|--start|file.bin"
  "name|/a folder/disk image.iso|/a folder/disk image.iso"
  "list|sha256sum a.bin b.bin|a.bin|b.bin"
  "list|sha256sum -c SUMS|--check|SUMS"
  "list|sha256sum -c SUMS|-c|SUMS"
  "list|sha256sum folder/x|folder"
  "list|sha256sum -- -platform ./small|--|-platform|./small"
  "listbox|printf ''|--check"
  "name|c.bin||c.bin"
  "name||-style|fusion"
  "name|-name.bin|--|-name.bin"
  "name|--help|--|--help"
  "name|-v|--|-v"
  "name|-reverse|--|-reverse"
  "name|file.bin|-platform|xcb|file.bin"
  "box||bad\\xff\\xfename"
)

cd "$work"
printf 'x' > file.bin
printf 'a' > a.bin
printf 'b' > b.bin
printf 's' > small
mkdir folder
printf 'f' > folder/x
sha256sum file.bin a.bin > SUMS
printf 'changed' > a.bin
printf 'x' > "$(printf 'bad\xff\xfename')"  # it exists: the box must not say it is missing

# Without a display: an application object would abort here.
run_out() {
  local expected=$1 label=$2
  shift 2
  local rc=0
  env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$exe" "$@" >out.txt 2>err.txt || rc=$?
  [ "$rc" = 0 ] || { fail "$label: exit status $rc: $(head -c 300 err.txt)"; return; }
  [ "$(head -n 1 out.txt)" = "$expected" ] || fail "$label: printed '$(head -n 1 out.txt)', not '$expected'"
  [ -s err.txt ] && fail "$label: wrote to standard error: $(head -c 300 err.txt)"
  return 0
}

run_err() {
  local expected=$1 label=$2
  shift 2
  local rc=0
  env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$exe" "$@" >out.txt 2>err.txt || rc=$?
  [ "$rc" = 2 ] || { fail "$label: exit status $rc, not 2: $(head -c 300 err.txt)"; return; }
  [ "$(head -n 1 err.txt)" = "$expected" ] || fail "$label: said '$(head -n 1 err.txt)', not '$expected'"
  [ "$(sed -n 2p err.txt)" = "Try 'dulo --help' for more information." ] || fail "$label: no hint at --help"
  [ -s out.txt ] && fail "$label: wrote to standard output: $(head -c 300 out.txt)"
  return 0
}

start_xvfb() {
  # -noreset: a server that resets when its last client leaves refuses the
  # next one for a moment, and here the programs come one after another.
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
  xvfb_pid=$!
  for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
  [ -s "$work/display" ] || { echo "commandline: Xvfb did not start: $(tail -n 3 "$work/xvfb.log")" >&2; exit 1; }
  export DISPLAY=":$(cat "$work/display")"
  unset QT_QPA_PLATFORM WAYLAND_DISPLAY
}

# The first window of the program that is shown, of the given _NET_WM_WINDOW_TYPE.
shown_window() {
  local type=$1 window
  for _ in $(seq 100); do
    for window in $(xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null); do
      [[ "$(xprop -id "$window" _NET_WM_WINDOW_TYPE)" == *"_NET_WM_WINDOW_TYPE_$type"* ]] && { echo "$window"; return 0; }
    done
    kill -0 "$app_pid" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}

checked_identity=0
check_identity() {
  local window=$1 class wm_class icon
  class=$(sed -n 's/^StartupWMClass=//p' "$desktop_entry")
  wm_class=$(xprop -id "$window" WM_CLASS)
  [[ "$wm_class" == *", \"$class\"" ]] || fail "window class $wm_class is not StartupWMClass '$class'"
  icon=$(xprop -id "$window" _NET_WM_ICON)
  [[ "$icon" == *"Icon ("* ]] || fail "the window has no icon"
  checked_identity=1
}

run_window() {
  local kind=$1 expected=$2 label=$3
  shift 3
  export XDG_CONFIG_HOME="$work/config-$RANDOM"
  "$exe" "$@" >app.log 2>&1 &
  app_pid=$!
  local window
  if [ "$kind" = box ] || [ "$kind" = listbox ]; then
    window=$(shown_window DIALOG) || { fail "$label: no error box appeared: $(head -n 3 app.log)"; finish_app; return; }
    xdotool windowfocus --sync "$window" key Return
  fi
  window=$(shown_window NORMAL) || { fail "$label: no window appeared: $(head -n 3 app.log)"; finish_app; return; }
  [ "$checked_identity" = 1 ] || check_identity "$window"
  if [ "$kind" = list ] || [ "$kind" = listbox ]; then
    check_list "$window" "$expected" "$label"
    finish_app
    return
  fi
  # A marker after the text tells an empty box from keys that went nowhere.
  printf 'unchanged' | xclip -i -selection clipboard
  xdotool windowfocus --sync "$window" key alt+f End type Z
  xdotool key ctrl+a ctrl+c
  local copied=
  for _ in $(seq 50); do
    copied=$(xclip -o -selection clipboard 2>/dev/null || true)
    [ "$copied" != unchanged ] && break
    sleep 0.1
  done
  [ "$copied" = "${expected}Z" ] || fail "$label: the name box holds '${copied%Z}', not '$expected'"
  finish_app
}

# The list has the focus once its run is done: Ctrl+A and Ctrl+C copy its
# rows, tried until the run has ended and the clipboard holds them.
check_list() {
  local window=$1 command=$2 label=$3 want copied=
  want=$(eval "$command" 2>/dev/null || true)
  for _ in $(seq 50); do
    printf 'unchanged' | xclip -i -selection clipboard
    xdotool windowfocus --sync "$window" key ctrl+a ctrl+c
    sleep 0.1
    copied=$(xclip -o -selection clipboard 2>/dev/null || true)
    [ "$copied" != unchanged ] && break
    [ -z "$want" ] && break
  done
  [ "$copied" = unchanged ] && copied=
  [ "$copied" = "$want" ] || fail "$label: the list copied '$copied', not what $command prints: '$want'"
}

finish_app() {
  kill "$app_pid" 2>/dev/null || true
  wait "$app_pid" 2>/dev/null || true
  app_pid=
}

for row in "${cases[@]}"; do
  IFS='|' read -r -a fields <<<"$row"
  kind=${fields[0]}
  expected=$(printf '%b' "${fields[1]}")
  args=()
  for field in "${fields[@]:2}"; do args+=("$(printf '%b' "$field")"); done
  label="dulo ${fields[*]:2}"
  case "$kind" in
    out) run_out "$expected" "$label" "${args[@]}" ;;
    err) run_err "$expected" "$label" "${args[@]}" ;;
    name | box | list | listbox)
      [ -n "$xvfb_pid" ] || start_xvfb
      run_window "$kind" "$expected" "$label" "${args[@]}"
      ;;
  esac
done

[ "$failures" = 0 ] || { echo "commandline: $failures of ${#cases[@]} cases failed" >&2; exit 1; }
echo "commandline: ${#cases[@]} cases passed"
