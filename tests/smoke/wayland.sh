#!/usr/bin/env bash
# The real program on a Wayland session, as on X11: a headless weston of its
# own (its own runtime folder and socket, no X server, no XWayland), the
# program started with QT_QPA_PLATFORM=wayland, once as the checksum window
# and once as the list window checking a SHA256SUMS. Each must give the
# compositor its window under its title, be seen on weston's screen (a
# screenshot holds the window's face), stay up without a platform error,
# and end on SIGTERM. Skipped (77) where weston is not installed.
# Usage: wayland.sh DULO_EXECUTABLE
set -euo pipefail

exe=$1
command -v weston >/dev/null || { echo "wayland: weston is not installed; skipped"; exit 77; }
work=$(mktemp -d)
weston_pid=
app_pid=
cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
  [ -n "$weston_pid" ] && kill "$weston_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "wayland: FAIL: $*" >&2
  [ -s "$work/app.log" ] && { echo "--- program output:" >&2; grep -v '^\[' "$work/app.log" | tail -n 40 >&2; }
  [ -s "$work/weston.log" ] && { echo "--- weston:" >&2; tail -n 20 "$work/weston.log" >&2; }
  exit 1
}
for tool in weston-screenshooter convert sha256sum; do
  command -v "$tool" >/dev/null || fail "$tool is missing (scripts/setup.sh installs it)"
done
ls /usr/lib/*/qt6/plugins/platforms/libqwayland-*.so >/dev/null 2>&1 ||
  fail "Qt's Wayland plugin is missing: install qt6-wayland (scripts/setup.sh installs it)"

# The compositor wants a runtime folder that only its user may enter, also
# as root. Pixman renders, so that screenshots show what clients drew;
# --debug lets weston-screenshooter take them.
runtime="$work/runtime"
mkdir -m 0700 "$runtime"
socket=wayland-dulo-smoke
env -u DISPLAY -u WAYLAND_DISPLAY XDG_RUNTIME_DIR="$runtime" weston --backend=headless-backend.so --use-pixman \
  --debug --socket="$socket" --width=1280 --height=800 --idle-time=0 >"$work/weston.log" 2>&1 &
weston_pid=$!
for _ in $(seq 100); do [ -S "$runtime/$socket" ] && break; sleep 0.1; done
[ -S "$runtime/$socket" ] || fail "weston did not open its socket"
export XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland
export XDG_CONFIG_HOME="$work/config"
unset DISPLAY

checked="$work/checked"
mkdir "$checked"
printf 'one' > "$checked/one"
(cd "$checked" && sha256sum one > SHA256SUMS)

# The share of the screen in the window face's colour (Qt's Fusion style).
face_share() {
  rm -f "$work"/wayland-screenshot-*.png
  (cd "$work" && weston-screenshooter) >/dev/null 2>&1 || { echo 0; return; }
  convert "$work"/wayland-screenshot-*.png -fill black +opaque '#efefef' -fill white -opaque '#efefef' \
    -format '%[fx:mean]' info: 2>/dev/null || echo 0
}

# run_program TITLE ARGUMENT...: the program's window reaches the screen
# under TITLE, stays up and ends on SIGTERM.
run_program() {
  local title=$1
  shift
  local label="dulo${*:+ $*}"
  [ "$(awk -v share="$(face_share)" 'BEGIN { print (share < 0.02) }')" = 1 ] ||
    fail "the screen shows a window before the program started"
  # WAYLAND_DEBUG: the requests the program sends, its window's title among them.
  WAYLAND_DEBUG=client "$exe" "$@" >"$work/app.log" 2>&1 &
  app_pid=$!
  local titled=0 shown=0 rc
  for _ in $(seq 200); do
    kill -0 "$app_pid" 2>/dev/null || { wait "$app_pid" && rc=0 || rc=$?; app_pid=; fail "$label ended with $rc"; }
    grep -qF "xdg_toplevel@" "$work/app.log" && grep -qF ".set_title(\"$title\")" "$work/app.log" && titled=1
    [ "$titled" = 1 ] && [ "$(awk -v share="$(face_share)" 'BEGIN { print (share > 0.05) }')" = 1 ] && shown=1 && break
    sleep 0.1
  done
  [ "$titled" = 1 ] || fail "$label: no window titled '$title' reached the compositor"
  [ "$shown" = 1 ] || fail "$label: its window does not show on the screen"
  sleep 1
  kill -0 "$app_pid" 2>/dev/null || fail "$label did not stay up"
  # Qt's own complaints (not the protocol trace, whose lines begin with "[").
  local complaints
  complaints=$(grep -v '^\[' "$work/app.log" | grep -iE 'qt\.qpa|platform|wayland|xcb|could not|failed' || true)
  [ -z "$complaints" ] || fail "$label wrote: $complaints"
  kill -TERM "$app_pid"
  for _ in $(seq 50); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$app_pid" 2>/dev/null && fail "$label did not end on SIGTERM"
  wait "$app_pid" 2>/dev/null || true
  app_pid=
  # The window has gone from the screen with it.
  for _ in $(seq 50); do
    [ "$(awk -v share="$(face_share)" 'BEGIN { print (share < 0.02) }')" = 1 ] && return 0
    sleep 0.1
  done
  fail "$label: its window stayed on the screen after it ended"
}

run_program "Ombrisk v1.0.0 (build 3 )"
run_program "SHA256SUMS – Ombrisk v1.0.0 (build 3 )" --check "$checked/SHA256SUMS"
echo "wayland: passed"
