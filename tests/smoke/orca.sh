#!/usr/bin/env bash
# What the Orca screen reader says of the real program, read from its debug
# log: in a private D-Bus session with the AT-SPI bus, Xvfb and openbox, the
# window is tabbed through key by key (every control spoken with its name and
# role), SHA-512 is ticked with Alt+5, a file name is typed and the run
# started with Enter (its end spoken from the status bar), and Tab then
# reaches the result fields (the MD5 spoken, and all 128 digits of the
# two-line SHA-512), and a pasted checksum's verdict is spoken; then another
# file with a signed SHA256SUMS beside it (a key made by gpg for the test):
# its signature row is spoken and its accessible name read back, and a
# checksum file chosen through the dialog of the button beside Expected
# gives its verdict. Before the first run, BLAKE3 is turned on in More
# checksums by keys and its new row reached by Tab; after it, its 64
# digits are spoken. Skipped (exit status 77) where Orca or its bus cannot
# start.
# Usage: orca.sh DULO_EXECUTABLE
set -euo pipefail

orca_tools=(md5sum sha256sum sha512sum b3sum gpg)
# shellcheck source=orcasession.sh
source "$(dirname "$0")/orcasession.sh"

# The user's keyring, with the publisher's key, and a file beside a SHA256SUMS it signed.
export GNUPGHOME="$work/gnupg"
mkdir -m 700 "$GNUPGHOME"
publisher="Test Publisher <pub@example.org>"
gpg --batch --quiet --passphrase '' --quick-gen-key "$publisher" ed25519 sign never 2>/dev/null ||
  fail "gpg could not make the test key"
mkdir "$work/signed"
signed="$work/signed/disk.iso"
head -c 1M /dev/urandom >"$signed"
(cd "$work/signed" && sha256sum disk.iso >SHA256SUMS &&
  gpg --batch --quiet --armor --detach-sign --output SHA256SUMS.sign SHA256SUMS) ||
  fail "gpg could not sign SHA256SUMS"
data="$work/disk image.bin"
head -c 3M /dev/urandom >"$data"
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb "$exe" >"$work/app.log" 2>&1 &
pids+=($!)
title="Ombrisk v1.0.0 (build 3 )"
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Ombrisk' | head -n1) || fail "no window appeared"
xdotool windowactivate "$window"
said "$title frame" || fail "the window was not announced as a frame"

# Once round the window: every control is spoken with its name and role.
controls=(
  "Start push button"
  "Close push button"
  "File name editable combo box"
  "Browse for the file push button"
  "CRC32 check box checked"
  "MD5 check box checked"
  "SHA-1 check box checked"
  "SHA-256 check box checked"
  "SHA-512 check box not checked"
  "BLAKE2b check box not checked"
  "CRC32 checksum read only text"
  "More checksums"
  "MD5 checksum read only text"
  "SHA-1 checksum read only text"
  "SHA-256 checksum read only text"
  "Expected text"
  "Choose a checksum file push button"
  "link"
)
mark
for _ in $(seq $((${#controls[@]} + 1))); do
  xdotool key Tab
  sleep 0.4
done
for control in "${controls[@]}"; do
  said_since "$control" || fail "Tab did not reach '$control' as Orca tells it"
done

# BLAKE3 turned on by keys alone: Space opens More checksums, its access
# key there turns it on, and Tab reaches its new box; after the run below
# its field's 64 digits are spoken whole. Orca may lag far
# behind the keys on a loaded machine, so each key waits for what it does:
# the menu's state and the new row are read from the windows and the
# accessible tree, and every Tab waits for the next thing Orca says.

# Whether a menu of the program is open: Qt leaves popups out of the
# accessible tree, but each is a window of the program's class.
menu_open() { xdotool search --onlyvisible --class ombrisk | grep -qvx "$window"; }
# Tab goes round the window once and a little more before giving up.
tabs_at_most=$((${#controls[@]} + 8))
# More checksums is reached by Tab and opened with Space, as a screen
# reader's user opens it: with Orca's key listener between X and the
# program, an Alt+R's Alt can reach the menu after it opened and close it
# again (the keyboard smoke test opens it with Alt+R, without Orca).
tab_until_said "More checksums push button" || fail "Tab did not reach More checksums"
mark
xdotool key space
within 10 menu_open || fail "Space did not open More checksums"
said_since "CRC32" 30 || fail "Orca did not speak More checksums' first entry"
xdotool key k
within 20 not menu_open || fail "More checksums stayed open after its key for BLAKE3"
within 20 showing "check box" BLAKE3 || fail "BLAKE3's key in More checksums did not add its row"
tab_until_said "BLAKE3 check box checked" || fail "Tab did not reach BLAKE3's box, checked"

# A run with SHA-512 ticked (Alt+5): the name typed key by key, Enter
# starts, the end is heard.
mark
xdotool key alt+5
said_since "SHA-512 check box checked" || fail "Alt+5 did not tick SHA-512"
mark
xdotool key alt+f
said_since "File name editable combo box" || fail "Alt+F did not reach the file name"
# At a person's pace: Orca drops events that come in a flood.
xdotool type --delay 150 "$data"
sleep 1
xdotool key Return
said_since "Processed 3,145,728 bytes" || fail "the end of the run was not spoken"

# A result is read where Tab reaches it: FIELD's CHECKSUM is spoken whole.
heard_at_tab() {
  mark
  for _ in $(seq $((${#controls[@]} + 1))); do
    xdotool key Tab
    said_since "$1 checksum read only text" 1 && break
  done
  said_since "$2" || fail "the $1 field's checksum $2 was not spoken whole"
}
md5=$(md5sum "$data" | cut -d' ' -f1 | tr a-f A-F)
heard_at_tab MD5 "$md5"
# The two-line field's 128 digits are all read, the last one too.
heard_at_tab SHA-512 "$(sha512sum "$data" | cut -d' ' -f1 | tr a-f A-F)"
tab_until_said "BLAKE3 checksum read only text" || fail "Tab did not reach BLAKE3's field"
b3=$(b3sum "$data" | cut -d' ' -f1 | tr a-f A-F)
said_since "$b3" 20 || fail "the BLAKE3 field's checksum $b3 was not spoken whole"

# The publisher's checksum pasted into Expected: the verdict is spoken.
command -v xclip >/dev/null || fail "xclip is missing (scripts/setup.sh installs it)"
printf '%s' "$md5" | xclip -i -selection clipboard
mark
xdotool key alt+e ctrl+v
said_since "Matches MD5" || fail "the verdict was not spoken"

# A signed SHA256SUMS beside another file: the signature row is spoken, and
# its accessible name read back from the AT-SPI tree says the same.
mark
xdotool key --delay 300 alt+e ctrl+a BackSpace
sleep 0.5
xdotool key --delay 300 alt+f ctrl+a
xdotool type --delay 150 "$signed"
sleep 1
xdotool key Return
row="SHA256SUMS is signed by $publisher"
said_since "Matches SHA-256 (from SHA256SUMS)" 20 || fail "the verdict from the signed SHA256SUMS was not spoken"
said_since "$row" 20 || fail "the signature row was not spoken"
named=$(/usr/bin/python3 - "SHA256SUMS is" <<'PYEOF'
import sys
import pyatspi
def found(node):
    return node.getRoleName() != "application" and (node.name or "").startswith(sys.argv[1])
for app in pyatspi.Registry.getDesktop(0):
    if app is None:
        continue
    label = pyatspi.findDescendant(app, found)
    if label is not None:
        print(label.name)
        break
PYEOF
)
[ "$named" = "$row" ] || fail "the signature row's accessible name is '$named', not '$row'"


# A checksum file elsewhere, chosen with the button beside Expected through
# the file dialog, by keys alone: its line for the file decides.
mkdir "$work/elsewhere"
(cd "$work/signed" && md5sum disk.iso) >"$work/elsewhere/release.md5"
mark
xdotool key --delay 300 alt+e ctrl+a BackSpace Tab
said_since "Choose a checksum file push button" || fail "Tab from Expected did not reach its button"
xdotool key space
said_since "Choose a checksum file dialog" 20 || fail "the checksum file dialog was not spoken"
sleep 1
chosen="$work/elsewhere/release.md5"
xdotool type --delay 100 "$chosen"
# Orca's key listener hands the keys on late on a loaded machine: Enter
# waits until the name field holds the whole name.
within 30 focused_text_is "$chosen" || fail "the dialog's name field did not get the typed name"
xdotool key Return
said_since "Matches MD5 (from release.md5)" 20 || fail "the chosen checksum file's verdict was not spoken"

echo "orca: passed"
echo "--- what Orca said:"
spoken
