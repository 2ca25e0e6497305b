#!/usr/bin/env python3
"""The page's population file in headless Chromium: downloaded between two
generations, it goes on in zorbel-cli evolve --resume as the uninterrupted
experiment; continued in the page, after the window's question over a stepped
experiment, it ends with zorbel-cli's statistics.txt; refused by name on
another trail, where it starts an experiment as --start-population does.

Usage: web_page_population_test.py PAGE_DIR ZORBEL_CLI CHROMIUM EXAMPLES_DIR
"""
import os
import subprocess
import sys

from web_page_test import PageSession, fail, wait_for

TRAIL = "luck.trl"
OTHER_TRAIL = "corner.trl"
PARAMETERS = "luck-ten-runs.par"


def cli_evolve(cli, examples, work, name, trail, more=()):
    """statistics.txt and the final genome zorbel-cli evolve writes."""
    directory = os.path.join(work, name)
    os.mkdir(directory)
    subprocess.run([cli, "evolve", os.path.join(examples, trail), "--params",
                    os.path.join(examples, PARAMETERS), "--threads", "1", "--quiet",
                    "--final-genome", "final.gen", *more],
                   cwd=directory, check=True, stdout=subprocess.DEVNULL)
    files = []
    for file in ("statistics.txt", "final.gen"):
        with open(os.path.join(directory, file), "rb") as f:
            files.append(f.read())
    return files


def main():
    page_dir, cli, chromium, examples = sys.argv[1:5]
    with PageSession(page_dir, chromium) as session:
        page, work, downloads = session.page, session.work, session.downloads

        def value(id):
            return page.evaluate(f"document.getElementById('{id}').value")

        def text(id):
            return page.evaluate(f"document.getElementById('{id}').textContent")

        def step():
            before = value("generation")
            page.evaluate("document.getElementById('evolve-generation').click()")
            wait_for("a generation", lambda: value("generation") != before)

        def run_to_the_end():
            page.evaluate("document.getElementById('evolve-start').click()")
            wait_for("the end of the experiment", lambda: text("evolution-state") == "beendet")
            return text("statistics")

        session.open_file("#open-trail", os.path.join(examples, TRAIL))
        session.open_file("#open-parameters", os.path.join(examples, PARAMETERS))
        page.evaluate("document.getElementById('tab-evolution').click()")
        wait_for("the experiment", lambda: value("generation") == "1")
        for _ in range(3):
            step()
        saved_at = value("generation")
        page.evaluate("document.getElementById('save-population').click()")
        population = os.path.join(downloads, "population.pop")
        wait_for("the download", lambda: os.path.isfile(population)
                 and os.path.getsize(population) > 0)

        whole = cli_evolve(cli, examples, work, "whole", TRAIL)
        resumed = cli_evolve(cli, examples, work, "resumed", TRAIL, ["--resume", population])
        if resumed != whole:
            fail("zorbel-cli --resume of the page's population differs from the whole experiment")

        # Saved and unchanged, the experiment goes without a question; a step later it asks.
        if page.evaluate("populationQuestion") != "":
            fail("a question over an experiment saved just now")
        step()
        wait_for("the question", lambda: page.evaluate("populationQuestion"))
        _, asked = page.call_answering("Runtime.evaluate", False, expression=(
            "document.getElementById('continue-population').click()"))
        if asked != "Änderungen an population.pop verwerfen?":
            fail(f"asked {asked!r} before the experiment is replaced")
        page.set_file("#continue-population", population)
        wait_for("the saved generation", lambda: value("generation") == saved_at)
        if run_to_the_end() != whole[0].decode("utf-8"):
            fail("the continued experiment's statistics.txt is not zorbel-cli's")

        # On another trail: refused to continue, taken to start from.
        session.open_file("#open-trail", os.path.join(examples, OTHER_TRAIL))
        page.set_file("#continue-population", population)
        wanted = ("Die Datei population.pop konnte nicht gelesen werden: die Population stammt "
                  "nicht vom geladenen Parcours.")
        shown = wait_for("the refusal", lambda: text("error"))
        if shown != wanted:
            fail(f"refusal shows {shown!r}, not {wanted!r}")
        page.set_file("#start-population", population)
        wait_for("the new experiment", lambda: page.evaluate(
            "!document.getElementById('evolve-start').disabled") and value("generation") == "1")
        started = cli_evolve(cli, examples, work, "started", OTHER_TRAIL,
                             ["--start-population", population])
        if run_to_the_end() != started[0].decode("utf-8"):
            fail("the experiment from the population is not zorbel-cli's --start-population")
        print("the page's population file: ok")


if __name__ == "__main__":
    main()
