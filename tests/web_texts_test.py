#!/usr/bin/env python3
"""The web page's English is the window's: every German text of web/texts.js
that the window also shows has the English of po/en.po, and no English text
of web/texts.js is one of the program's German texts. (The texts the engine
writes come from the catalogue itself: web_page_keep_test.py looks at the
English page whole.)
Usage: web_texts_test.py SOURCE_DIR"""
import json
import re
import sys


def Section(script, language):
    start = script.index("\n  %s: {" % language)
    return script[start:script.index("\n  },", start)]


def Texts(section):
    texts = {}
    for key, value in re.findall(r'(\w+): ("(?:[^"\\]|\\.)*"|\[[^\]]*\])', section):
        value = json.loads(value)
        texts[key] = value if isinstance(value, list) else [value]
    return texts


def Catalogue(po):
    entries = {}
    for msgid, msgstr in re.findall(r'^msgid ((?:".*"\n)+)msgstr ((?:".*"\n)+)', po, re.M):
        join = lambda lines: "".join(json.loads(line) for line in lines.splitlines())
        entries[join(msgid)] = join(msgstr)
    return entries


def main(source):
    script = open(source + "/web/texts.js", encoding="utf-8").read()
    german, english = Texts(Section(script, "de")), Texts(Section(script, "en"))
    catalogue = Catalogue(open(source + "/po/en.po", encoding="utf-8").read())
    faults = []
    if german.keys() != english.keys():
        faults.append("keys only in one language: %s" % sorted(german.keys() ^ english.keys()))
    for key, texts in german.items():
        for k, text in enumerate(texts):
            wanted = catalogue.get(text)
            if wanted is not None and english.get(key, [])[k:k + 1] != [wanted]:
                faults.append('%s: "%s" is "%s" in the window, not %s' %
                              (key, text, wanted, english.get(key, [])[k:k + 1]))
    # A German text of the program's left in the English words.
    for key, texts in english.items():
        for text in texts:
            if catalogue.get(text, text) != text:
                faults.append('%s: the English page says "%s", which is "%s" in English' %
                              (key, text, catalogue[text]))
    for fault in faults:
        print("FAIL:", fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
