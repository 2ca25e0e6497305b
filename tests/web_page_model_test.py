#!/usr/bin/env python3
"""The page runs the window's page model: the Parameter page refuses what the
window refuses, with the window's reason, and never saves a set that cannot
be opened again; showing "Evolution" changes no genome; the seeded
experiments give zorbel-cli evolve's statistics.txt and final genome, which
becomes the page's genome (Genom, Test, "Genom speichern"); the Test page
always says how many stages were reached, and its buttons and its run across
the tabs act as the window's.

Usage: web_page_model_test.py PAGE_DIR ZORBEL_CLI CHROMIUM EXAMPLES_DIR FIXTURE_DIR
"""
import json
import os
import re
import subprocess
import sys

# The harness beside this script, without leaving its bytecode in the sources.
sys.dont_write_bytecode = True
from web_page_test import PageSession, fail, wait_for  # noqa: E402


def js(text):
    return json.dumps(text)


def document_bytes(page, kind):
    return page.evaluate(f"Decode(DocumentBytes({kind}))")


def genome_status(page):
    return page.evaluate("EngineText(() => E._StatusText(DOCUMENT.genome))")


def show_tab(page, tab):
    page.evaluate(f"document.getElementById('tab-{tab}').click()")


def check_refused_entries(session, cli, fixtures):
    page = session.page
    with open(os.path.join(fixtures, "parameter-entries.json"), encoding="utf-8") as f:
        entries = json.load(f)["entries"]
    show_tab(page, "trail")
    page.evaluate("E._StandardParameters()")
    standard = page.evaluate("[...Array(9).keys()].map((i) => E._ParameterValue(i))")
    show_tab(page, "parameters")
    # The window's captions, from the engine.
    caption = page.evaluate("document.querySelector('label[for=parameter-2]').textContent")
    if caption != "Anzahl der  inneren Zustände einer Ameise":
        fail(f"the states' box is captioned {caption!r}")
    for entry in entries:
        box = f"document.getElementById('parameter-{entry['row']}')"
        page.evaluate(f"{box}.value = {js(entry['text'])};"
                      f"{box}.dispatchEvent(new Event('input'))")
        where = f"row {entry['row']}, {entry['case']} ({entry['text']!r})"
        if page.evaluate(f"{box}.getAttribute('aria-invalid')") != "true":
            fail(f"{where}: the box is not marked")
        reason = page.evaluate(
            f"document.getElementById({box}.getAttribute('aria-describedby')).textContent")
        if reason != entry["reason"]:
            fail(f"{where}: the page gives {reason!r}, the window {entry['reason']!r}")
        if page.evaluate(f"{box}.value") != entry["text"]:
            fail(f"{where}: the box lost the typed text")
        values = page.evaluate("[...Array(9).keys()].map((i) => E._ParameterValue(i))")
        if values != standard:
            fail(f"{where}: the parameters became {values}")
    # What "Parameter speichern" writes now opens again.
    saved = os.path.join(session.work, "saved.par")
    with open(saved, "w", encoding="utf-8", newline="") as f:
        f.write(document_bytes(page, 2))
    inspected = subprocess.run([cli, "inspect", saved], capture_output=True, text=True)
    if inspected.returncode != 0:
        fail(f"zorbel-cli inspect refuses the saved parameters: {inspected.stderr}")
    session.open_file("#open-parameters", saved)
    # Shown again, every box holds the value that runs.
    show_tab(page, "trail")
    show_tab(page, "parameters")
    if page.evaluate("document.querySelectorAll('#parameter-rows [aria-invalid=true]').length"):
        fail("a box stays marked after the page was shown again")


def check_showing_evolution_changes_nothing(session, examples):
    page = session.page
    session.open_file("#open-genome", os.path.join(examples, "follower.gen"))
    before = document_bytes(page, 1)
    show_tab(page, "evolution")
    wait_for("the first generation", lambda: page.evaluate(
        "document.getElementById('generation').value === '1'"))
    show_tab(page, "genome")
    if document_bytes(page, 1) != before:
        fail("showing the Evolution page changed the genome")
    if genome_status(page) != "Genom: follower.gen":
        fail(f"after showing the Evolution page the genome is {genome_status(page)!r}")


def run_page_experiment(page):
    show_tab(page, "evolution")
    wait_for("the experiment", lambda: page.evaluate(
        "document.getElementById('generation').value === '1'"))
    page.evaluate("document.getElementById('evolve-start').click()")
    wait_for("the end of the experiment", lambda: page.evaluate(
        "document.getElementById('evolution-state').textContent === 'beendet'"), seconds=120)


def check_seeded_experiments(session, cli, fixtures):
    page = session.page
    trail = os.path.join(fixtures, "experiment.trl")
    cases = sorted(name for name in os.listdir(os.path.join(fixtures, "experiments")))
    for name in cases:
        parameters = os.path.join(fixtures, "experiments", name, "params.par")
        out = os.path.join(session.work, "cli-" + name)
        os.mkdir(out)
        subprocess.run([cli, "evolve", trail, "--params", parameters, "--threads", "1",
                        "--final-genome", "final.gen", "--quiet"],
                       cwd=out, check=True, stdout=subprocess.DEVNULL)
        with open(os.path.join(out, "statistics.txt"), encoding="utf-8", newline="") as f:
            statistics = f.read()
        with open(os.path.join(out, "final.gen"), encoding="utf-8", newline="") as f:
            final = f.read()
        show_tab(page, "trail")
        session.open_file("#open-trail", trail)
        session.open_file("#open-parameters", parameters)
        run_page_experiment(page)
        if page.evaluate("document.getElementById('statistics').textContent") != statistics:
            fail(f"{name}: the page's statistics.txt differs from zorbel-cli's")
        if not genome_status(page).endswith("*"):
            fail(f"{name}: after the experiment the genome is {genome_status(page)!r}")
        # The last generation's best is the genome every page works on.
        for tab in ("genome", "test"):
            show_tab(page, tab)
            if document_bytes(page, 1) != final:
                fail(f"{name}: on the page {tab} the genome is not zorbel-cli's final one")
        # The Test page walks it as far as zorbel-cli scores it: the count stays
        # once a budget is exceeded, long before the last of these steps.
        page.evaluate("for (let k = 0; k < 20000; ++k) E._TestPressStep(); ShowTest()")
        scored = subprocess.run([cli, "score", os.path.join(out, "final.gen"), trail],
                                check=True, capture_output=True, text=True).stdout
        reached = re.search(r"Etappen (\d+) von (\d+)", scored)
        shown = page.evaluate("document.getElementById('test-reached').value")
        if reached and shown != f"erreicht: {reached.group(1)} von {reached.group(2)}":
            fail(f"{name}: the Test page shows {shown!r} for {reached.group(0)}")


def test_running(page):
    return page.evaluate("document.getElementById('test-run').getAttribute('aria-pressed')") == "true"


def ant_col(page):
    return page.evaluate("E._WalkInfo(WALK.col)")


def check_test_run_across_tabs(session, examples):
    """As in the window: "Parcours" and "Selber Ameise" stop the run, the
    other pages let the walk go on out of sight, and "Test" shown again
    starts it over. A fresh page's all-zero genome walks straight east
    forever on its trail without stages."""
    page = session.page
    cases = [("trail", False), ("parameters", True), ("evolution", True), ("genome", True),
             ("self", False)]
    for tab, running in cases:
        show_tab(page, "test")
        page.evaluate("document.getElementById('test-run').click()")
        wait_for("the run's first steps", lambda: ant_col(page) >= 1)
        show_tab(page, tab)
        if test_running(page) != running:
            fail(f"showing {tab} leaves the test run {'stopped' if running else 'going'}")
        if running:
            col = ant_col(page)
            wait_for(f"the walk on out of sight of {tab}",
                     lambda: ant_col(page) >= col + 2 or ant_col(page) < col)
            show_tab(page, "test")
            if test_running(page) or ant_col(page) != 0:
                fail(f"back from {tab}, the Test page did not start its walk over")
    # A trail loaded on the Test page starts the walk over; a run goes on.
    show_tab(page, "test")
    page.evaluate("document.getElementById('test-run').click()")
    session.open_file("#open-trail", os.path.join(examples, "dashes.trl"))
    if not test_running(page):
        fail("loading a trail on the Test page stopped the run")
    page.evaluate("document.getElementById('test-step').click()")


def check_over_budget(session, examples):
    """The fresh page's all-zero genome walks east along luck.trl's first row:
    its first four stages lie on the way, the fifth (row 3) not, so the steps
    towards it run over its budget of 5 and turn red, as in the window."""
    page = session.page
    session.open_file("#open-trail", os.path.join(examples, "luck.trl"))
    show_tab(page, "test")
    red = "document.getElementById('test-steps').classList.contains('over')"
    for step in range(40):
        if page.evaluate(red):
            break
        page.evaluate("document.getElementById('test-step').click()")
    else:
        fail("the steps over the stage's budget are not red")
    if page.evaluate("document.getElementById('test-stage').value") != "5":
        fail("the steps turn red at another stage than the one out of the ant's way")


def check_complete_walk(session, examples):
    page = session.page
    session.open_file("#open-trail", os.path.join(examples, "dashes.trl"))
    session.open_file("#open-genome", os.path.join(examples, "follower.gen"))
    show_tab(page, "test")
    if page.evaluate("document.getElementById('test-reached').value") != "erreicht: 0 von 20":
        fail("the Test page does not say what was reached before the first step")
    # "Schritt" during a run stops it, as in the window.
    page.evaluate("document.getElementById('test-run').click();"
                  "document.getElementById('test-step').click()")
    if page.evaluate("document.getElementById('test-run').getAttribute('aria-pressed')") != "false":
        fail("Schritt did not stop the run")
    # "Laufen" stops at the last target.
    page.evaluate("document.getElementById('test-run').click()")
    wait_for("the end of the walk", lambda: page.evaluate(
        "document.getElementById('test-run').getAttribute('aria-pressed') === 'false'"))
    shown = page.evaluate("document.getElementById('test-reached').value")
    if shown != "erreicht: 20 von 20":
        fail(f"after a complete walk the Test page shows {shown!r}")


def main():
    page_dir, cli, chromium, examples, fixtures = sys.argv[1:6]
    with PageSession(page_dir, chromium) as session:
        check_over_budget(session, examples)
        check_test_run_across_tabs(session, examples)
        check_refused_entries(session, cli, fixtures)
        check_showing_evolution_changes_nothing(session, examples)
        check_complete_walk(session, examples)
        check_seeded_experiments(session, cli, fixtures)
    print("the page's model in chromium: ok")


if __name__ == "__main__":
    main()
