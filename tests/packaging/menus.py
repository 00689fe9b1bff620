#!/usr/bin/python3
"""The desktop entry and the file managers' menus, read by GLib's key-file
parser as the desktops read them: the entry claims no file type and has what
a launcher needs; Dolphin's service menu and Nemo's action run the program on
the one file chosen; Files' extension (python3-nautilus) offers its item on
one local file only and, activated, starts the program through the entry
with exactly that file and --start. Then each menu's command runs the real
program in Xvfb: the menus' "Calculate checksums" starts a run at once (the
title shows its percentage), the desktop entry's opens the window idle.
Usage: menus.py PACKAGING_SOURCE_DIR DULO_EXECUTABLE (with the system's
python3, which has gi)"""
import os
import shlex
import shutil
import stat
import subprocess
import sys
import tempfile
import time

packaging = os.path.abspath(sys.argv[1])
dulo = os.path.abspath(sys.argv[2])
work = tempfile.mkdtemp()
# GIO reads these once, at its first use: before gi is imported.
os.environ["XDG_DATA_DIRS"] = work
os.environ["XDG_DATA_HOME"] = os.path.join(work, "home")
os.environ["PATH"] = os.path.join(work, "bin") + os.pathsep + os.environ["PATH"]

import gi  # noqa: E402

gi.require_version("Nautilus", "4.0")
from gi.repository import GLib, Gio  # noqa: E402

failures = []


def check(ok, message):
    if not ok:
        failures.append(message)


def key_file(path):
    keys = GLib.KeyFile()
    keys.load_from_file(path, GLib.KeyFileFlags.NONE)
    return keys


def value(keys, group, key):
    try:
        return keys.get_string(group, key)
    except GLib.Error:
        return None


entry_path = os.path.join(packaging, "example.quenlar.ombrisk.desktop")
entry = key_file(entry_path)
main = "Desktop Entry"
check(value(entry, main, "MimeType") is None, "the desktop entry names file types: it would become their default")
check(value(entry, main, "StartupNotify") == "true", "the desktop entry lacks StartupNotify=true")
check(value(entry, main, "TryExec") == "dulo", "the desktop entry's TryExec is not dulo")
program_and_file = ["dulo", "--"]
check(shlex.split(value(entry, main, "Exec"))[:2] == program_and_file, "the desktop entry's Exec does not run dulo --")

# Each menu: its file, group, the keys its file manager requires, and its command.
menus = [
    ("Dolphin", "filemanagers/ombrisk-checksums.desktop", "Desktop Action CalculateChecksums",
     {"Name": "Calculate checksums"}, ["dulo", "--start", "--", "%f"]),
    ("Nemo", "filemanagers/ombrisk-checksums.nemo_action", "Nemo Action",
     {"Name": "Calculate checksums", "Selection": "s", "Extensions": "nodirs;", "Quote": "double"},
     ["dulo", "--start", "--", "%F"]),
]
for manager, path, group, required, command in menus:
    keys = key_file(os.path.join(packaging, path))
    for key, wanted in required.items():
        check(value(keys, group, key) == wanted, f"{manager}: {key} is {value(keys, group, key)!r}, not {wanted!r}")
    check(shlex.split(value(keys, group, "Exec") or "") == command, f"{manager}: Exec does not run {command}")
dolphin = key_file(os.path.join(packaging, "filemanagers/ombrisk-checksums.desktop"))
check(value(dolphin, main, "Actions") == "CalculateChecksums;", "Dolphin: the action is not listed in Actions")
check(value(dolphin, main, "X-KDE-RequiredNumberOfUrls") == "1", "Dolphin: offered on more than one file")

# The real program in a real X server, reached through "dulo" on the PATH: a
# stand-in that writes down its arguments and process and becomes the program.
display_file = os.path.join(work, "display")
with open(display_file, "w") as display_out:
    fd = display_out.fileno()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(fd), "-screen", "0", "1024x768x24", "-nolisten", "tcp"],
                            pass_fds=(fd,), stderr=subprocess.DEVNULL)
for _ in range(100):
    if os.path.getsize(display_file):
        break
    time.sleep(0.1)
os.environ["DISPLAY"] = ":" + open(display_file).read().strip()
os.environ.pop("QT_QPA_PLATFORM", None)
os.environ.pop("WAYLAND_DISPLAY", None)
os.environ["XDG_CONFIG_HOME"] = os.path.join(work, "config")

os.makedirs(os.path.join(work, "bin"))
os.makedirs(os.path.join(work, "applications"))
shutil.copy(entry_path, os.path.join(work, "applications"))
arguments = os.path.join(work, "arguments")
process = os.path.join(work, "process")
stand_in = os.path.join(work, "bin", "dulo")
with open(stand_in, "w") as script:
    script.write(f"""#!/bin/sh
printf '%s\\0' "$@" > {shlex.quote(arguments)}.part && mv {shlex.quote(arguments)}.part {shlex.quote(arguments)}
echo $$ > {shlex.quote(process)}
exec {shlex.quote(dulo)} "$@"
""")
os.chmod(stand_in, stat.S_IRWXU)


def xdotool(*words):
    done = subprocess.run(["xdotool", *words], capture_output=True, text=True)
    return done.stdout.split() if done.returncode == 0 else []


def launched():
    """The process the stand-in became, once it has started; None if it did not."""
    for _ in range(100):
        if os.path.exists(process) and os.path.getsize(process):
            return int(open(process).read())
        time.sleep(0.05)
    return None


def runs_at_once(pid):
    """Whether the program's window shows a run's percentage within 10 s, or
    (False) shows itself idle for 2 s; None when no window appeared."""
    shown = None
    for _ in range(200):
        for window in xdotool("search", "--onlyvisible", "--pid", str(pid), "--name", "^Ombrisk|%$"):
            name = subprocess.run(["xdotool", "getwindowname", window], capture_output=True, text=True).stdout
            if name.strip().endswith("%"):
                return True
            shown = shown or time.monotonic()
        if shown and time.monotonic() - shown > 2:
            return False
        time.sleep(0.05)
    return None


def end(pid):
    try:
        os.kill(pid, 15)
    except ProcessLookupError:
        return
    for _ in range(100):
        try:
            os.kill(pid, 0)
        except ProcessLookupError:
            return
        time.sleep(0.05)


def check_run(label, start, wanted):
    """Runs start() (which starts the program through the stand-in) and checks
    that a run starts at once exactly when wanted."""
    for leftover in (arguments, process):
        if os.path.exists(leftover):
            os.remove(leftover)
    start()
    pid = launched()
    if pid is None:
        check(False, f"{label}: the program did not start")
        return
    started = runs_at_once(pid)
    end(pid)
    check(started is not None, f"{label}: no window appeared")
    if started is not None:
        check(started == wanted, f"{label}: " + ("no run started" if wanted else "a run started by itself"))

sys.path.insert(0, os.path.join(packaging, "filemanagers"))
import ombrisk_checksums  # noqa: E402


class File:
    """What the extension asks of Nautilus.FileInfo."""

    def __init__(self, location, directory=False):
        self.location = location
        self.directory = directory

    def get_location(self):
        return self.location

    def is_directory(self):
        return self.directory


local = os.path.join(work, "-a file's \"name\" $HOME.iso")
# Sparse and large, so that a run shows its percentage for a while.
with open(local, "w") as large:
    large.truncate(8 << 30)
cases = [
    ("one local file", [File(Gio.File.new_for_path(local))], 1),
    ("a folder", [File(Gio.File.new_for_path(work), directory=True)], 0),
    ("two files", [File(Gio.File.new_for_path(local)), File(Gio.File.new_for_path(local))], 0),
    ("a remote file", [File(Gio.File.new_for_uri("sftp://host/file.iso"))], 0),
]
menu = ombrisk_checksums.OmbriskChecksumsMenu()
for label, files, count in cases:
    items = menu.get_file_items(files)
    check(len(items) == count, f"Files: {len(items)} items for {label}, not {count}")
    # The earlier interface passes the window first.
    check(len(menu.get_file_items(None, files)) == count, f"Files: the window-first call differs for {label}")
items = menu.get_file_items(cases[0][1])
if items:
    check(items[0].get_property("label") == "Calculate checksums", "Files: the item is not \"Calculate checksums\"")
    check_run("Files", items[0].activate, True)
    got = open(arguments, "rb").read().split(b"\0")[:-1] if os.path.exists(arguments) else None
    check(got == [b"--start", b"--", os.fsencode(local)], f"Files: the program got {got}, not --start, -- and the file")

# Each menu's command as its file manager runs it, and the desktop entry's.
commands = [(manager, value(key_file(os.path.join(packaging, path)), group, "Exec"), True)
            for manager, path, group, _required, _command in menus]
commands.append(("the desktop entry", value(entry, main, "Exec"), False))
for label, command, wanted in commands:
    words = [local if word in ("%f", "%F") else word for word in shlex.split(command or "")]
    check_run(label, lambda: subprocess.Popen(words, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL), wanted)

xvfb.terminate()
xvfb.wait()
shutil.rmtree(work)
for failure in failures:
    print(f"menus: FAIL: {failure}", file=sys.stderr)
sys.exit(1 if failures else 0)
