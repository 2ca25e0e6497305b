#!/usr/bin/env python3
"""No work lost in the page, and its English is the program's: unsaved changes
are asked about with the window's question before a lesson replaces them; the
documents come back after a reload, with a note, the evolved genome as soon
as it arrives, though storage is written only when a document changed; leaving with unsaved changes
asks; the English page shows no German text of the program's catalogue on any
page, the engine's help texts, names and refusals included.

Usage: web_page_keep_test.py PAGE_DIR CHROMIUM SOURCE_DIR
"""
import json
import re
import sys

sys.dont_write_bytecode = True
from web_page_test import PageSession, fail, wait_for  # noqa: E402
from web_texts_test import Catalogue  # noqa: E402

LESSON = "serpentine.trl"
# Ten short runs: an experiment that ends within seconds.
FIGURES_LESSON = "luck-ten-runs.par"


def click_answering(page, expression, accept):
    """Runs a click that may ask confirm(); gives the question asked, or None."""
    return page.call_answering("Runtime.evaluate", accept, expression=expression)[1]


def lesson_button(name):
    return ("[...document.querySelectorAll('#lessons button')]"
            f".find((b) => b.textContent === {json.dumps(name)}).click()")


def check_nothing_lost(chromium, page_dir):
    with PageSession(page_dir, chromium) as session:
        page = session.page
        status = "document.getElementById('status').textContent"
        page.evaluate("document.getElementById('trail-field').focus()")
        page.key("ArrowDown", "ArrowDown")
        page.key(" ", "Space", " ")
        if "Parcours: *" not in page.evaluate(status):
            fail(f"an unsaved trail shows {page.evaluate(status)!r}")
        leaving = ("(() => { const e = new Event('beforeunload', {cancelable: true});"
                   " window.dispatchEvent(e); return e.defaultPrevented; })()")
        if not page.evaluate(leaving):
            fail("leaving with an unsaved trail does not ask")
        wait_for("the lessons", lambda: page.evaluate(
            "document.querySelectorAll('#lessons button').length > 0"))

        # A lesson over the unsaved trail asks first; "no" keeps the trail.
        question = click_answering(page, lesson_button(LESSON), False)
        if question != "Änderungen an Parcours verwerfen?":
            fail(f"a lesson over unsaved changes asks {question!r}")
        if page.evaluate("E._TrailCell(1, 0) & 1") != 1:
            fail("the answer no still replaced the trail")

        # After a reload the drawn trail is back, unsaved, with a note.
        session.load()
        if page.evaluate("E._TrailCell(1, 0) & 1") != 1:
            fail("the drawn trail did not survive a reload")
        note = session.message()
        if note != "Aus der letzten Sitzung wiederhergestellt: Parcours":
            fail(f"the restored trail is noted as {note!r}")
        if "Parcours: *" not in page.evaluate(status):
            fail("the restored trail lost its unsaved sign")

        # "yes" replaces it; the lesson's name shows, without "*", and stays after a reload.
        if click_answering(page, lesson_button(LESSON), True) is None:
            fail("the restored unsaved trail was replaced without a question")
        wait_for("the lesson", lambda: session.message() == f"{LESSON} geöffnet.")
        session.load()
        if f"Parcours: {LESSON}" not in page.evaluate(status) or "*" in page.evaluate(status):
            fail(f"after the lesson and a reload the status is {page.evaluate(status)!r}")
        if click_answering(page, lesson_button(LESSON), True) is not None:
            fail("a saved trail was asked about")


def check_kept_evolution(chromium, page_dir):
    """During an experiment the storage is written only when a document
    changed, yet after every report it holds the genome the page shows, and
    the evolved genome comes back after a reload."""
    with PageSession(page_dir, chromium) as session:
        page = session.page
        wait_for("the lessons", lambda: page.evaluate(
            "document.querySelectorAll('#lessons button').length > 0"))
        # An experiment of many reports, halted after some of them.
        for lesson in ("serpentine.trl", "serpentine-runs.par"):
            page.evaluate(lesson_button(lesson))
            wait_for(lesson, lambda: session.message().startswith(lesson))
        # Runs that cannot succeed: one state, many generations of a large population.
        entries = {0: "9999", 1: "9999", 2: "1", 3: "9999"}
        page.evaluate("document.getElementById('tab-parameters').click();" + "".join(
            f"document.getElementById('parameter-{row}').value = '{value}';"
            f"document.getElementById('parameter-{row}').dispatchEvent(new Event('input'));"
            for row, value in entries.items()) +
            "document.getElementById('tab-evolution').click()")
        wait_for("the experiment", lambda: page.evaluate(
            "document.getElementById('generation').value === '1'"))
        page.evaluate("""
            window.writes = [];
            window.reports = 0;
            window.behind = 0;
            const write = Storage.prototype.setItem;
            Storage.prototype.setItem = function (key, value) {
              writes.push(value);
              return write.call(this, key, value);
            };
            const report = worker.onmessage;
            worker.onmessage = (event) => {
              report(event);
              ++reports;
              const kept = JSON.parse(localStorage.getItem(KEPT))[DOCUMENT.genome];
              if (!kept || kept.bytes !== BytesAsText(DocumentBytes(DOCUMENT.genome)))
                ++behind;
            };
            document.getElementById('evolve-start').click();""")
        wait_for("twenty reports", lambda: page.evaluate("reports >= 20"))
        page.evaluate("document.getElementById('evolve-halt').click()")
        wait_for("the halt", lambda: page.evaluate(
            "document.getElementById('evolution-state').textContent === ''"))
        # Events that change no document write nothing.
        page.evaluate("document.getElementById('tab-genome').click();"
                      "document.getElementById('tab-test').click()")
        reports, writes, behind, repeated = page.evaluate(
            "[reports, writes.length, behind, writes.filter((w, i) => i > 0 && w === writes[i - 1]).length]")
        if behind:
            fail(f"after {behind} of {reports} reports the kept genome was not the page's")
        if repeated:
            fail(f"{repeated} of {writes} writes to storage changed nothing")
        if writes == 0:
            fail("the evolved genome was never kept")
        evolved = page.evaluate("Decode(DocumentBytes(DOCUMENT.genome))")
        print(f"an experiment of {reports} reports wrote storage {writes} times", page.evaluate("[document.getElementById('run').value, document.getElementById('generation').value, document.getElementById('figures').textContent]"))
        session.load()
        if page.evaluate("Decode(DocumentBytes(DOCUMENT.genome))") != evolved:
            fail("the evolved genome did not survive a reload")


def german_texts(source):
    """The catalogue's German texts whose English differs, as fragments long
    enough to be sentences or captions of their own."""
    with open(source + "/po/en.po", encoding="utf-8") as f:
        catalogue = Catalogue(f.read())
    fragments = set()
    for german, english in catalogue.items():
        if german == english:
            continue
        for part in re.split(r"%\d", german):
            part = part.strip(" :,.")
            if len(part) >= 10 and " " in part:
                fragments.add(part)
    return fragments


def check_english(chromium, page_dir, source):
    fragments = german_texts(source)
    with PageSession(page_dir, chromium, "en-US") as session:
        page = session.page
        shown = []
        # Each page, with something done on it that makes the engine write.
        actions = {
            "trail": "E._TrailSetMode(1); ShowTrailPage();",
            "parameters": "",
            "evolution": "",
            "test": "document.getElementById('test-step').click();",
            "genome": "",
            "self": "document.getElementById('self-turns').firstChild.click();",
        }
        texts = ("document.body.innerText + '\\n' + [...document.querySelectorAll("
                 "'[aria-label],[title]')].map((e) => (e.getAttribute('aria-label') || '') + ' ' +"
                 " (e.getAttribute('title') || '')).join('\\n')")
        for tab, action in actions.items():
            page.evaluate(f"document.getElementById('tab-{tab}').click(); {action}")
            shown.append(page.evaluate(texts))
        # The figures of a whole experiment, which the engine words.
        wait_for("the lessons", lambda: page.evaluate(
            "document.querySelectorAll('#lessons button').length > 0"))
        page.evaluate(lesson_button(FIGURES_LESSON))
        wait_for("the lesson's parameters", lambda: page.evaluate(
            "document.getElementById('message').textContent").startswith(FIGURES_LESSON))
        page.evaluate("document.getElementById('tab-evolution').click()")
        wait_for("the experiment", lambda: page.evaluate(
            "document.getElementById('generation').value === '1'"))
        page.evaluate("document.getElementById('evolve-start').click()")
        figures = wait_for("the figures", lambda: page.evaluate(
            "document.getElementById('figures').textContent"))
        if "Success rate: " not in figures:
            fail(f"the English page words its figures as {figures!r}")
        shown.append(figures)
        whole = "\n".join(shown)
        german = sorted(fragment for fragment in fragments if fragment in whole)
        if german:
            fail(f"the English page shows German texts: {german}")
        if "Click the first stage target" not in whole:
            fail("the English trail page lacks the engine's English help")


def main():
    page_dir, chromium, source = sys.argv[1:4]
    check_nothing_lost(chromium, page_dir)
    check_kept_evolution(chromium, page_dir)
    check_english(chromium, page_dir, source)
    print("no work lost, and English throughout: ok")


if __name__ == "__main__":
    main()
