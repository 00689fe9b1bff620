#!/usr/bin/env bash
# The real program in the user's language, as a desktop starts it, in Xvfb
# with openbox and the accessibility bus, each start a new user's: with
# LANG=de_DE.UTF-8 its window speaks German (the Start button and the file
# name's label, read from the accessibility tree) and so does the question
# Escape asks during a run (its buttons); with LANG=ar_EG.UTF-8 the window
# is mirrored (the file name's label over the right end of its field, Start
# in the right half) and a screenshot of it is written to SCREENSHOT. The texts expected
# are the translations in the .ts files; skipped (exit status 77) while the
# German or Arabic one still has unfinished entries.
# Usage: l10n.sh DULO_EXECUTABLE TRANSLATIONS_FOLDER SCREENSHOT
set -euo pipefail

exe=$(realpath "$1")
translations=$(realpath "$2")
screenshot=$3

for language in de ar; do
  ts="$translations/ombrisk_$language.ts"
  [ -f "$ts" ] || { echo "l10n: FAIL: $ts is missing" >&2; exit 1; }
  if grep -q 'type="unfinished"' "$ts"; then
    echo "l10n: skipped: $(grep -c 'type="unfinished"' "$ts") entries of ombrisk_$language.ts are unfinished"
    exit 77
  fi
done

# A session bus of its own, for the accessibility bus the texts are read from.
[ "${L10N_SMOKE_SESSION:-}" = 1 ] || L10N_SMOKE_SESSION=1 exec dbus-run-session -- "$0" "$@"

. "$(dirname "$0")/xdisplay.sh"
smoke_begin l10n
for tool in Xvfb openbox xdotool import python3 dbus-run-session; do
  command -v "$tool" >/dev/null || fail "$tool is missing (scripts/setup.sh installs it)"
done

start_display openbox || fail "Xvfb did not start: $(tail -n 3 "$work/xvfb.log")"
start_accessibility_bus

# translated LANGUAGE SOURCE: the translation of SOURCE without its access
# key, as the accessibility tree names a control.
translated() {
  /usr/bin/python3 - "$translations/ombrisk_$1.ts" "$2" <<'PYEOF'
import re
import sys
import xml.etree.ElementTree as ET
for message in ET.parse(sys.argv[1]).getroot().iter("message"):
    if message.findtext("source") == sys.argv[2]:
        text = message.find("translation").text or ""
        print(re.sub(r"\(&.\)|&(?=[^&])", "", text).replace("&&", "&"))
        sys.exit(0)
sys.exit(1)
PYEOF
}
# extents NAME [ROLE]: "x y width height" of the program's control so named
# ("*": any name),
# waiting up to 10 s for it to appear.
extents() {
  for _ in $(seq 20); do
    /usr/bin/python3 - "$@" <<'PYEOF' && return 0
import sys
import pyatspi
name, role = sys.argv[1], sys.argv[2] if len(sys.argv) > 2 else None
for app in pyatspi.Registry.getDesktop(0):
    if app is None:
        continue
    node = pyatspi.findDescendant(
        app, lambda n: (name == "*" or n.name == name) and n.getState().contains(pyatspi.STATE_SHOWING)
        and (role is None or n.getRoleName() == role))
    if node is not None:
        box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        print(box.x, box.y, box.width, box.height)
        sys.exit(0)
sys.exit(1)
PYEOF
    sleep 0.5
  done
  return 1
}
starts=0
start_program() {  # start_program LANG: a new user's start in that locale
  starts=$((starts + 1))
  export XDG_CONFIG_HOME="$work/config-$starts"
  env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG="$1" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb \
    "$exe" >"$work/app.log" 2>&1 &
  app_pid=$!
  window=$(timeout 20 xdotool search --sync --onlyvisible --name 'Ombrisk' | head -n1) || fail "no window appeared"
  xdotool windowactivate --sync "$window"
}
stop_program() {
  kill "$app_pid" 2>/dev/null || true
  wait "$app_pid" 2>/dev/null || true
  app_pid=
}
unset QT_QPA_PLATFORM

# German: the window, then the question Escape asks during a long run.
start=$(translated de "&Start") || fail "ombrisk_de.ts has no \"&Start\""
label=$(translated de "&File name") || fail "ombrisk_de.ts has no \"&File name\""
start_program de_DE.UTF-8
extents "$start" "push button" >/dev/null || fail "no button \"$start\" in the German window"
extents "$label" label >/dev/null || fail "no label \"$label\" in the German window"
data="$work/large.bin"
truncate -s 8G "$data"
xdotool type --delay 10 "$data"
xdotool key Return
sleep 1
xdotool key Escape
for source in "&Yes" "Cancel"; do
  button=$(translated de "$source") || fail "ombrisk_de.ts has no \"$source\""
  [ "$button" != "${source//&/}" ] || fail "\"$source\" is not translated in ombrisk_de.ts"
  extents "$button" "push button" >/dev/null || fail "the abort question has no button \"$button\""
done
stop_program

# Arabic: mirrored as Qt mirrors a right-to-left layout.
start=$(translated ar "&Start") || fail "ombrisk_ar.ts has no \"&Start\""
label=$(translated ar "&File name") || fail "ombrisk_ar.ts has no \"&File name\""
start_program ar_EG.UTF-8
eval "$(xdotool getwindowgeometry --shell "$window")"
wx=$X ww=$WIDTH
read -r sx _ sw _ < <(extents "$start" "push button") || fail "no button \"$start\" in the Arabic window"
read -r lx _ lw _ < <(extents "$label" label) || fail "no label \"$label\" in the Arabic window"
read -r fx _ fw _ < <(extents "*" "combo box") || fail "no file field in the Arabic window"
# Left to right the label stands over the field's left end and Start, first
# of the buttons, at the left; mirrored, both go right.
[ $((lx + lw)) -ge $((fx + fw - 4)) ] && [ "$lx" -gt $((fx + fw / 2)) ] ||
  fail "the file name's label ($lx..$((lx + lw))) is not over the right end of its field ($fx..$((fx + fw)))"
[ $((sx + sw / 2)) -gt $((wx + ww / 2)) ] || fail "Start ($sx, $sw wide) is not in the right half of the window ($wx, $ww wide)"
mkdir -p "$(dirname "$screenshot")"
import -window root "$screenshot" || fail "no screenshot"
stop_program
echo "l10n: German and Arabic as expected; screenshot: $screenshot"
