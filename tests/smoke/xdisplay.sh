# Sourced by the smoke tests that drive the real program: an X display of
# the test's own, with openbox where closing and sizing go through a window
# manager as on a desktop.

# smoke_begin NAME [SIGNAL]: the test's folder ($work), its processes (the
# array pids, and app_pid, sent SIGNAL, TERM unless named, when the test
# exits, however it ends) and fail, which names the test and shows the end
# of the program's output.
smoke_begin() {
  smoke_name=$1
  smoke_app_signal=${2:-TERM}
  work=$(mktemp -d)
  pids=()
  app_pid=
  trap smoke_end EXIT
}
smoke_end() {
  [ -n "$app_pid" ] && kill -"$smoke_app_signal" "$app_pid" 2>/dev/null || true
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
fail() {
  echo "$smoke_name: FAIL: $*" >&2
  [ -s "$work/app.log" ] && { echo "--- program output:" >&2; tail -n 40 "$work/app.log" >&2; }
  exit 1
}

# start_display [openbox]: starts Xvfb (and openbox), exports DISPLAY.
# Returns 1 when Xvfb did not start.
start_display() {
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
  pids+=($!)
  for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
  [ -s "$work/display" ] || return 1
  export DISPLAY=":$(cat "$work/display")"
  if [ "${1:-}" = openbox ]; then
    openbox --sm-disable >"$work/openbox.log" 2>&1 &
    pids+=($!)
    sleep 0.5
  fi
}

# The accessibility bus of the test's own session, for the tree the
# program's texts are read from.
start_accessibility_bus() {
  local launcher=/usr/libexec/at-spi-bus-launcher
  [ -x "$launcher" ] || fail "$launcher is missing (package at-spi2-core)"
  "$launcher" --launch-immediately >"$work/bus.log" 2>&1 &
  pids+=($!)
}

# Both read $window, the program's main window.
wait_title() {  # wait_title PATTERN: up to 10 s for the window's title to match
  for _ in $(seq 200); do
    case "$(xdotool getwindowname "$window" 2>/dev/null)" in $1) return 0 ;; esac
    sleep 0.05
  done
  return 1
}
find_window() {  # find_window NAME: a visible window of that name other than the main one
  local found=
  for _ in $(seq 100); do
    for w in $(xdotool search --onlyvisible --name "$1" 2>/dev/null); do [ "$w" != "$window" ] && found=$w; done
    [ -n "$found" ] && { echo "$found"; return 0; }
    sleep 0.1
  done
  return 1
}
