#!/usr/bin/env python3
"""The scripted lessons of tests/fixtures/lessons, each run in the window
offscreen (LessonsTest) and in the page in headless Chromium: both must save
the same bytes and show the same texts (the help, the chosen stage, the rule
under the cursor, the next step, "erreicht").

Usage: web_lessons_test.py PAGE_DIR CHROMIUM LESSONS_TEST LESSONS_JSON
"""
import difflib
import filecmp
import json
import os
import shutil
import subprocess
import sys
import time

sys.dont_write_bytecode = True
from web_page_test import PageSession, fail, wait_for  # noqa: E402

SAVED = {"trail": ("save-trail", "trail.trl"), "genome": ("save-genome", "genome.gen"),
         "parameters": ("save-parameters", "parameters.par")}
KEY_CODES = {" ": ("Space", " "), "Enter": ("Enter", "\r")}
KEY_TARGETS = {"trail": "trail-field", "genome": "genome-table", "self": "self-back"}
UP_DOWNS = {("stage", "up"): "next-stage", ("stage", "down"): "previous-stage",
            ("steps", "up"): "more-steps", ("steps", "down"): "fewer-steps"}
LOOKS = {
    "trail": ["#trail-help", "#total-stages", "#selected-stage", "#max-steps", "#cursor-cell"],
    "self": ["#self-stage", "#self-steps", "#self-allowed"],
    "genome": ["@#genome-table", "#genome-table tbody tr:nth-child(1) th",
               "#genome-table tbody tr:nth-child(4) th", "#genome-states"],
    "test": ["#test-reached", "#test-rule", "#test-turn", "#test-next-state", "#test-stage",
             "#test-steps", "#test-allowed"],
}


def text_of(selector):
    """The text a selector shows; "@" before it: the element's accessible name."""
    if selector.startswith("@"):
        return f"document.querySelector({json.dumps(selector[1:])}).getAttribute('aria-label')"
    element = f"document.querySelector({json.dumps(selector)})"
    return f"({element}.value ?? {element}.textContent)"


def click(page, selector):
    page.evaluate(f"document.querySelector({json.dumps(selector)}).click()")


def press_cell(page, row, col):
    """A real mouse press on the cell's centre of the trail field."""
    box = page.evaluate("(() => { const field = document.getElementById('trail-field');"
                        " field.scrollIntoView({block: 'center'});"
                        " const r = field.getBoundingClientRect(); return [r.left, r.top, r.width]; })()")
    scale = box[2] / 513
    x, y = box[0] + (col * 16 + 8) * scale, box[1] + (row * 16 + 8) * scale
    for kind in ("mousePressed", "mouseReleased"):
        page.call("Input.dispatchMouseEvent", type=kind, x=x, y=y, button="left", clickCount=1)


class PageLessons:
    def __init__(self, session):
        self.session = session
        self.page = session.page

    def fresh(self):
        """A page as a new visitor meets it: no documents kept from before."""
        page = self.page
        page.call_answering("Page.navigate", True, url="about:blank")
        origin = self.session.url.rsplit("/", 1)[0]
        page.call("Storage.clearDataForOrigin", origin=origin, storageTypes="local_storage")
        self.session.load()

    def download(self, button, out, name):
        downloads = self.session.downloads
        for old in os.listdir(downloads):
            os.remove(os.path.join(downloads, old))
        click(self.page, "#" + button)
        done = wait_for(name, lambda: [f for f in os.listdir(downloads)
                                       if not f.endswith(".crdownload")
                                       and os.path.getsize(os.path.join(downloads, f)) > 0])
        time.sleep(0.2)
        shutil.move(os.path.join(downloads, done[0]), os.path.join(out, name))

    def run(self, step, out, shown):
        page, what = self.page, step[0]
        if what == "open":
            lesson = step[2]
            page.call_answering("Runtime.evaluate", True, expression=(
                "[...document.querySelectorAll('#lessons button')]"
                f".find((b) => b.textContent === {json.dumps(lesson)}).click()"))
            wait_for(lesson, lambda: self.session.message() == f"{lesson} geöffnet.")
        elif what == "save":
            self.download(SAVED[step[1]][0], out, SAVED[step[1]][1])
        elif what == "tab":
            click(page, f"#tab-{step[1]}")
        elif what == "mode":
            click(page, f"input[name=trail-mode][value={step[1]}]")
        elif what == "cell":
            press_cell(page, step[1], step[2])
        elif what == "updown":
            click(page, "#" + UP_DOWNS[(step[1], step[2])])
        elif what == "key":
            page.evaluate(f"document.getElementById({json.dumps(KEY_TARGETS[step[1]])}).focus()")
            code, text = KEY_CODES.get(step[2], (step[2], ""))
            page.key(step[2], code, text)
        elif what in ("turn", "next"):
            click(page, f"#rule-{step[1]} .{'turn' if what == 'turn' else 'next'}")
        elif what == "states":
            page.evaluate(f"(() => {{ const box = document.getElementById('genome-states');"
                          f" box.value = '{step[1]}';"
                          " box.dispatchEvent(new Event('change')); })()")
        elif what == "step":
            for _ in range(step[1]):
                click(page, "#test-step")
        elif what == "evolve":
            click(page, "#evolve-start")
            wait_for("the end of the experiment", lambda: page.evaluate(
                "document.getElementById('evolution-state').textContent === 'beendet'"), 120)
        elif what == "look":
            texts = [page.evaluate(text_of(selector)) for selector in LOOKS[step[1]]]
            shown.append(f"{step[1]}: " + " | ".join(str(t) for t in texts))
        else:
            fail(f"no such step: {what}")


def main():
    page_dir, chromium, window_lessons, table = sys.argv[1:5]
    with open(table, encoding="utf-8") as f:
        lessons = json.load(f)
    with PageSession(page_dir, chromium) as session:
        window_out = os.path.join(session.work, "window")
        # The window documents its experiments in its home's folder: a private one.
        environment = dict(os.environ, QT_QPA_PLATFORM="offscreen", LANGUAGE="de",
                           HOME=session.work, ZORBEL_LESSONS_OUT=window_out)
        ran = subprocess.run([window_lessons], cwd=session.work, env=environment,
                             capture_output=True, text=True)
        if ran.returncode != 0:
            fail(f"the lessons in the window:\n{ran.stdout}{ran.stderr}")
        runner = PageLessons(session)
        for index, lesson in enumerate(lessons):
            out = os.path.join(session.work, "page", str(index))
            os.makedirs(out)
            runner.fresh()
            shown = []
            for step in lesson["steps"]:
                runner.run(step, out, shown)
            with open(os.path.join(out, "shown.txt"), "w", encoding="utf-8") as f:
                f.write("\n".join(shown) + "\n")
            window = os.path.join(window_out, str(index))
            names = sorted(os.listdir(window))
            if sorted(os.listdir(out)) != names:
                fail(f"{lesson['name']}: the window saved {names}, the page {sorted(os.listdir(out))}")
            for name in names:
                if not filecmp.cmp(os.path.join(window, name), os.path.join(out, name), False):
                    with open(os.path.join(window, name), encoding="latin-1") as a, \
                            open(os.path.join(out, name), encoding="latin-1") as b:
                        differences = difflib.unified_diff(a.readlines(), b.readlines(),
                                                           "window/" + name, "page/" + name)
                        fail(f"{lesson['name']}: {name} differs\n" + "".join(differences))
        print(f"{len(lessons)} lessons, the same in the window and the page: ok")


if __name__ == "__main__":
    main()
