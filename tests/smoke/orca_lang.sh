#!/usr/bin/env bash
# What Orca says of the program in another language (the .ts file's): with
# LANG and LC_ALL set as that desktop sets them, a run started by --start
# (as the file managers' action does), Tab reaches the Start button and the
# MD5 field under their translated names, and a pasted checksum's verdict
# is spoken translated. The words expected are read from the .ts file, so
# the test follows its translator; skipped (exit status 77) while that file
# has unfinished entries, or where Orca or its bus cannot start.
# Usage: orca_lang.sh DULO_EXECUTABLE TS_FILE
set -euo pipefail

ts=$(realpath "$2")
# The translation of SOURCE in CONTEXT, without its access key; empty when
# it is unfinished.
translated() {
  /usr/bin/python3 - "$ts" "$1" "$2" <<'PYEOF'
import sys
import xml.etree.ElementTree as ET
path, context, source = sys.argv[1:4]
for node in ET.parse(path).getroot().iter("context"):
    if node.findtext("name") != context:
        continue
    for message in node.iter("message"):
        translation = message.find("translation")
        if message.findtext("source") == source and translation is not None and translation.get("type") is None:
            text = translation.text or ""
            for key in range(len(text) - 1):
                if text[key] == "&" and text[key + 1] != "&":
                    text = text[:key] + text[key + 1:]
                    break
            print(text)
PYEOF
}
language=$(sed -n 's/.*<TS [^>]* language="\([^"]*\)".*/\1/p' "$ts")
[ -n "$language" ] || { echo "orca_lang: no language in $ts" >&2; exit 1; }
if grep -q 'type="unfinished"' "$ts"; then
  echo "orca_lang: skipped: $(basename "$ts") still has unfinished entries"
  exit 77
fi
start=$(translated UtilMainForm "&Start")
md5_field=$(translated TDuloMainForm "%1 checksum")
matches=$(translated Verdict "Matches %1")
for text in "$start" "$md5_field" "$matches"; do
  [ -n "$text" ] || { echo "orca_lang: FAIL: a text the test reads is not in $ts" >&2; exit 1; }
done
md5_field=${md5_field//%1/MD5}

orca_tools=(md5sum xclip)
# "de" as a desktop names it: de_DE.UTF-8.
[[ $language == *_* ]] && orca_locale="$language.UTF-8" || orca_locale="${language}_${language^^}.UTF-8"
# shellcheck source=orcasession.sh
source "$(dirname "$0")/orcasession.sh"
export LANG=$orca_locale LANGUAGE=
exe=$(realpath "$1")
data="$work/Abbild.bin"
head -c 1M /dev/urandom >"$data"
md5=$(md5sum "$data" | cut -d' ' -f1 | tr a-f A-F)
matches=${matches//%1/MD5}

QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb LC_ALL=$orca_locale "$exe" --start "$data" >"$work/app.log" 2>&1 &
pids+=($!)
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Ombrisk' | head -n1) || fail "no window appeared"
xdotool windowactivate "$window"
said "Ombrisk" 20 || fail "the window was not announced"

tab_until_said "$start" || fail "Tab did not reach the Start button as '$start'"
tab_until_said "$md5_field" || fail "Tab did not reach the MD5 field as '$md5_field'"
said_since "$md5" 20 || fail "the MD5 field's checksum was not spoken"

printf '%s' "$md5" | xclip -i -selection clipboard
mark
# Tab, not an access key the translator chose, reaches Expected.
# Orca names the field by its caption.
expected=$(translated DuloMainForm "&Expected")
tab_until_said "$expected" || fail "Tab did not reach the expected field as '$expected'"
mark
xdotool key ctrl+v
said_since "$matches" 20 || fail "the verdict was not spoken as '$matches'"

echo "orca_lang: passed ($language)"
echo "--- what Orca said:"
spoken
