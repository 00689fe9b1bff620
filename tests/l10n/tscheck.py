#!/usr/bin/env python3
"""Checks of the Qt Linguist files, one command each:

complete      lupdate run into copies: every text of the code has an entry,
              and no entry is unfinished or obsolete.
keys          no translation loses its source's access key (&), and no two
              texts shown at once in one window share one.
placeholders  every translation keeps its source's %1..%n arguments.

Each failure names the language and the text."""

import argparse
import os
import re
import shlex
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

# Which texts are on screen together. A window is a set of contexts; a message
# box is a list of (context, source) pairs, and those texts are not part of
# the window of their context. Texts of one context shown in turn (the Start
# button's "&Start" and "&Abort") may share a key, so a window lists only the
# contexts whose texts appear at once; where that is not so, it names them.
WINDOWS = {
    "the checksum window": {
        "contexts": ["UtilMainForm", "TUtilMainForm", "DuloMainForm", "TDuloMainForm", "TVerifier", "Checksums",
                     "SignatureRow", "TSignatureRow"],
    },
    "the list window": {
        "contexts": ["UtilMainForm", "TUtilMainForm", "ListMainForm", "TListMainForm", "TListModel", "Checksums",
                     "SignatureRow", "TSignatureRow"],
    },
    "the about box": {"contexts": ["TAboutBox", "AboutBox"]},
}
MESSAGE_BOXES = {
    "the abort question": [("TUtilMainForm", "&Yes"), ("TUtilMainForm", "Cancel"),
                           ("TUtilMainForm", "You really want to abort?")],
    "the list window's save questions": [("TListMainForm", "&Save")],
    # A popup menu's keys are its own; its Save entry repeats the window's button.
    "the list's context menu": [("TListMainForm", "&Copy results"), ("TListMainForm", "&Copy checksum lines"),
                                ("TListMainForm", "Select &all"), ("ListMainForm", "Sa&ve checksum file…")],
}
# Texts that show in a box or menu and in the window too.
ALSO_IN_WINDOW = {("ListMainForm", "Sa&ve checksum file…")}
# Texts of one window that never show at the same time: the Start button's
# caption during a run, the alternatives of one label.
ALTERNATIVES = [
    {("UtilMainForm", "&Start"), ("TUtilMainForm", "&Start"), ("TUtilMainForm", "&Abort")},
    {("TDuloMainForm", "Check the file it &lists"), ("TDuloMainForm", "Check the %1 files it &lists")},
    # The list's context menu offers one or the other, by what the list holds.
    {("TListMainForm", "&Copy results"), ("TListMainForm", "&Copy checksum lines")},
]
# Keys shared on purpose: Alt+S starts, and ticks SHA-1 while no checksum is
# on (the first enabled control acts). A translation may keep or part them.
SHARED_ON_PURPOSE = [
    {("Checksums", "&SHA-1"), ("UtilMainForm", "&Start"), ("TUtilMainForm", "&Start")},
]


def read_ts(path):
    tree = ET.parse(path)
    root = tree.getroot()
    language = root.get("language") or os.path.basename(path)
    messages = []
    for context in root.iter("context"):
        name = context.findtext("name", "")
        for message in context.iter("message"):
            translation = message.find("translation")
            forms = []
            kind = None
            if translation is not None:
                kind = translation.get("type")
                numerus = translation.findall("numerusform")
                forms = [f.text or "" for f in numerus] if numerus else [translation.text or ""]
            messages.append({
                "context": name,
                "source": message.findtext("source", ""),
                "comment": message.findtext("comment", ""),
                "numerus": message.get("numerus") == "yes",
                "type": kind,
                "forms": forms,
            })
    return language, messages


def describe(message):
    text = "%s: \"%s\"" % (message["context"], message["source"])
    if message["comment"]:
        text += " (%s)" % message["comment"]
    return text


def finished(message):
    return message["type"] is None and any(message["forms"])


def check_complete(args):
    failures = []
    options = shlex.split(args.options)
    with tempfile.TemporaryDirectory() as folder:
        for ts in args.ts_files:
            copy = os.path.join(folder, os.path.basename(ts))
            shutil.copyfile(ts, copy)
            run = subprocess.run([args.lupdate, "-silent", *options, "@" + args.sources, "-ts", copy],
                                 capture_output=True, text=True)
            if run.returncode != 0:
                failures.append("%s: lupdate failed: %s" % (ts, run.stderr.strip()))
                continue
            language, messages = read_ts(copy)
            _, before = read_ts(ts)
            known = {(m["context"], m["source"], m["comment"]) for m in before}
            for message in messages:
                key = (message["context"], message["source"], message["comment"])
                if message["type"] in ("obsolete", "vanished"):
                    failures.append("%s: obsolete, no longer in the code: %s" % (language, describe(message)))
                elif key not in known:
                    failures.append("%s: no entry (run update_translations): %s" % (language, describe(message)))
                elif not finished(message):
                    failures.append("%s: unfinished: %s" % (language, describe(message)))
    return failures


def access_key(text):
    """The letter after a single &, lower case; None without one."""
    match = re.search(r"(?<!&)&([^&\s])", text.replace("&&", ""))
    return match.group(1).casefold() if match else None


def check_keys(args):
    failures = []
    for ts in args.ts_files:
        language, messages = read_ts(ts)
        for message in messages:
            if not finished(message) or access_key(message["source"]) is None:
                continue
            for form in message["forms"]:
                if access_key(form) is None:
                    failures.append("%s: the access key is lost: %s -> \"%s\"" % (language, describe(message), form))
        failures += key_clashes(language, messages, translated=True)
    # English itself, once: the table must fit the sources.
    if args.ts_files:
        _, messages = read_ts(args.ts_files[0])
        failures += key_clashes("English", messages, translated=False)
    return failures


def key_clashes(language, messages, translated):
    in_boxes = {pair for box in MESSAGE_BOXES.values() for pair in box} - ALSO_IN_WINDOW
    groups = []
    for window, shown in WINDOWS.items():
        members = [m for m in messages
                   if m["context"] in shown["contexts"] and (m["context"], m["source"]) not in in_boxes]
        groups.append((window, members))
    for box, pairs in MESSAGE_BOXES.items():
        groups.append((box, [m for m in messages if (m["context"], m["source"]) in pairs]))
    failures = []
    for window, members in groups:
        seen = {}
        for message in members:
            if translated and not finished(message):
                continue
            text = message["forms"][0] if translated else message["source"]
            key = access_key(text)
            if key is None:
                continue
            pair = (message["context"], message["source"])
            for other_pair, other_text in seen.get(key, []):
                if other_text == text or any(pair in a and other_pair in a for a in ALTERNATIVES + SHARED_ON_PURPOSE):
                    continue
                failures.append("%s: \"%s\" and \"%s\" share the access key %s in %s" %
                                (language, other_text, text, key, window))
            seen.setdefault(key, []).append((pair, text))
    return failures


def placeholders(text):
    return sorted(set(re.findall(r"%L?(\d+)", text)))


def check_placeholders(args):
    failures = []
    for ts in args.ts_files:
        language, messages = read_ts(ts)
        for message in messages:
            if not finished(message):
                continue
            wanted = placeholders(message["source"])
            for form in message["forms"]:
                if placeholders(form) != wanted:
                    failures.append("%s: %s -> \"%s\" has %s, the source %s" %
                                    (language, describe(message), form, placeholders(form) or "none",
                                     wanted or "none"))
                # A count's %n may go where the form says the number in words
                # (Arabic's dual), but a text without a count has none.
                if "%n" in form and "%n" not in message["source"] and not message["numerus"]:
                    failures.append("%s: %s -> \"%s\" has %%n, the source none" % (language, describe(message), form))
    return failures


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    commands = parser.add_subparsers(dest="command", required=True)
    complete = commands.add_parser("complete")
    complete.add_argument("--lupdate", required=True)
    complete.add_argument("--sources", required=True, help="lupdate's list file of sources and -I folders")
    complete.add_argument("--options", default="", help="lupdate's options, one string")
    for command in (complete, commands.add_parser("keys"), commands.add_parser("placeholders")):
        command.add_argument("ts_files", nargs="+")
    args = parser.parse_args()
    check = {"complete": check_complete, "keys": check_keys, "placeholders": check_placeholders}[args.command]
    failures = check(args)
    for failure in failures:
        print(failure)
    if failures:
        print("%d problem(s)" % len(failures))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
