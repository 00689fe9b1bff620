# Sourced by the Orca smoke tests: a private D-Bus session with the AT-SPI
# bus, Xvfb, openbox and Orca, whose debug log tells what it says; helpers
# that read what was said and what the accessible tree shows. The sourcing
# script names the tools it needs in orca_tools before sourcing.
skip() {
  echo "orca: skipped: $*"
  exit 77
}
for tool in Xvfb xdotool openbox orca dbus-run-session dbus-send "${orca_tools[@]}"; do
  command -v "$tool" >/dev/null || skip "$tool is missing (scripts/setup.sh installs it)"
done
bus_launcher=/usr/libexec/at-spi-bus-launcher
[ -x "$bus_launcher" ] || skip "$bus_launcher is missing (package at-spi2-core)"
# A session bus of its own, so that nothing reaches the user's screen reader.
[ "${ORCA_SMOKE_SESSION:-}" = 1 ] || ORCA_SMOKE_SESSION=1 exec dbus-run-session -- "$0" "$@"

exe=$(realpath "$1")
work=$(mktemp -d)
pids=()
cleanup() {
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null || true; done
  wait 2>/dev/null || true
  # The agent gpg started for the test's keyring goes with it.
  [ -n "${GNUPGHOME:-}" ] && gpgconf --kill gpg-agent 2>/dev/null || true
  [ -n "${ORCA_SMOKE_KEEP:-}" ] && cp -r "$work" "$ORCA_SMOKE_KEEP"
  rm -rf "$work"
}
trap cleanup EXIT
log="$work/orca.log"
fail() {
  echo "orca: FAIL: $*" >&2
  echo "--- what Orca said:" >&2
  spoken >&2
  exit 1
}
# The spoken lines, one a line, without Orca's key echo.
spoken() { sed -n "s/^.* - SPEECH OUTPUT: '\(.*\)' *{'.*$/\1/p" "$log" 2>/dev/null | grep -v ' $' || true; }
# Marks how much Orca has said, so that said_since looks only at what follows.
mark_lines=0
mark() { mark_lines=$(spoken | wc -l); }
# Waits up to SECONDS (10) for Orca to say a line holding TEXT (a fixed
# string) since the mark.
said_since() {
  for _ in $(seq $((${2:-10} * 10))); do
    spoken | tail -n +$((mark_lines + 1)) | grep -qF -- "$1" && return 0
    sleep 0.1
  done
  return 1
}
said() { said_since "$@"; }

export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share"
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM
# The sourcing script may name the locale (orca_locale) the program and Orca run in.
orca_locale=${orca_locale:-en_US.UTF-8}
if locale -a 2>/dev/null | grep -qix "${orca_locale/UTF-8/utf8}"; then export LC_ALL=$orca_locale; fi

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || skip "Xvfb did not start"
export DISPLAY=":$(cat "$work/display")"
openbox >"$work/openbox.log" 2>&1 &
pids+=($!)
"$bus_launcher" --launch-immediately >"$work/bus.log" 2>&1 &
pids+=($!)
a11y_bus() { dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1; }
for _ in $(seq 100); do a11y_bus && break; sleep 0.1; done
a11y_bus || skip "the AT-SPI bus did not start: $(tail -n 3 "$work/bus.log")"
# Orca itself, run as its own command line does, but with its debug file
# written line by line (Python buffers it by blocks), so that the test can
# follow what it says as it says it.
/usr/bin/python3 - "$log" >"$work/orca.out" 2>&1 <<'EOF' &
import builtins, runpy, sys
log = sys.argv[1]
block_buffered_open = builtins.open
def line_buffered_open(file, mode="r", *args, **kwargs):
    if file == log and not args and not kwargs:
        return block_buffered_open(file, mode, buffering=1)
    return block_buffered_open(file, mode, *args, **kwargs)
builtins.open = line_buffered_open
sys.argv = ["orca", "--debug-file=" + log]
runpy.run_path("/usr/bin/orca", run_name="__main__")
EOF
pids+=($!)
# Its first words ("Screen reader on.") are in the session's language.
spoke_at_all() { [ -n "$(spoken | head -n 1)" ]; }
for _ in $(seq 300); do spoke_at_all && break; sleep 0.1; done
spoke_at_all || skip "Orca did not start: $(tail -n 3 "$work/orca.out")"

# Whether the window shows a control of ROLE (an AT-SPI role name) named NAME.
showing() {
  /usr/bin/python3 - "$1" "$2" <<'PYEOF'
import sys
import pyatspi
role, name = sys.argv[1], sys.argv[2]
def found(node):
    return node.getRoleName() == role and node.name == name and node.getState().contains(pyatspi.STATE_SHOWING)
for app in pyatspi.Registry.getDesktop(0):
    if app is not None and pyatspi.findDescendant(app, found) is not None:
        sys.exit(0)
sys.exit(1)
PYEOF
}
# Whether the focused text field holds TEXT.
focused_text_is() {
  /usr/bin/python3 - "$1" <<'PYEOF'
import sys
import pyatspi
def focused(node):
    return node.getState().contains(pyatspi.STATE_FOCUSED) and node.getRoleName() == "text"
for app in pyatspi.Registry.getDesktop(0):
    field = pyatspi.findDescendant(app, focused) if app is not None else None
    if field is not None:
        text = field.queryText()
        sys.exit(0 if text.getText(0, text.characterCount) == sys.argv[1] else 1)
sys.exit(1)
PYEOF
}
# Waits up to SECONDS for COMMAND to succeed.
within() {
  local seconds=$1
  shift
  for _ in $(seq $((seconds * 4))); do
    "$@" && return 0
    sleep 0.25
  done
  return 1
}
not() { ! "$@"; }
# Tabs on, one key per thing Orca says, until it says TEXT; at most
# tabs_at_most keys (30 unless the test says).
tab_until_said() {
  mark
  for _ in $(seq "${tabs_at_most:-30}"); do
    local before
    before=$(spoken | wc -l)
    xdotool key Tab
    for _ in $(seq 100); do [ "$(spoken | wc -l)" -gt "$before" ] && break; sleep 0.1; done
    said_since "$1" 1 && return 0
  done
  return 1
}
