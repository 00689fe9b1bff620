#!/usr/bin/env python3
"""Makes the pseudo-language: every text of IN.ts translated into a third
longer, accented one between ⟦ and ⟧, with its access key's & and its
%1..%n, tags and line breaks where they were. Every plain vowel becomes an
accented one, so that a visible word with a plain vowel is English that
escaped translation. Usage: pseudo.py IN.ts OUT.ts"""

import re
import sys
import xml.etree.ElementTree as ET

ACCENTED = str.maketrans("aeiouyAEIOUYcnszCNSZ", "áéíóúýÁÉÍÓÚÝçñšžÇÑŠŽ")
FILLER = "ẋøåß"
# What a translation keeps as it is: arguments, an escaped ampersand, tags and entities.
KEPT = re.compile(r"%L?\d+|%L?n|&&|<[^>]*>|&[a-z]+;|&#?\w+;")


def pseudo_line(line):
    out = []
    letters = 0
    position = 0
    for match in KEPT.finditer(line):
        plain = line[position:match.start()]
        out.append(plain.translate(ACCENTED))
        letters += len(plain)
        out.append(match.group(0))
        position = match.end()
    plain = line[position:]
    out.append(plain.translate(ACCENTED))
    letters += len(plain)
    extra = (letters + 2) // 3
    return "".join(out) + "".join(FILLER[i % len(FILLER)] for i in range(extra))


def pseudo(text):
    if not text:
        return text
    return "⟦" + "\n".join(pseudo_line(line) for line in text.split("\n")) + "⟧"


def main():
    tree = ET.parse(sys.argv[1])
    root = tree.getroot()
    root.set("language", "de")  # two plural forms
    for message in root.iter("message"):
        source = message.findtext("source", "")
        translation = message.find("translation")
        if translation is None:
            translation = ET.SubElement(message, "translation")
        if translation.get("type") in ("obsolete", "vanished"):
            continue
        translation.attrib.pop("type", None)
        forms = translation.findall("numerusform")
        if message.get("numerus") == "yes":
            for form in forms:
                translation.remove(form)
            translation.text = None
            for _ in range(2):
                ET.SubElement(translation, "numerusform").text = pseudo(source)
        else:
            translation.text = pseudo(source)
    tree.write(sys.argv[2], encoding="utf-8", xml_declaration=True)


if __name__ == "__main__":
    main()
