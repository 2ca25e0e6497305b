#!/usr/bin/env python3
"""The page's Auswertung in headless Chromium: after an experiment of opened
files, its downloads of result.json, effort.svg and effort.csv are the bytes
zorbel-cli evolve --json and a sweep of the experiment's one seed write, its
table holds the window's figures, and its picture is drawn. With
documentation "Keine" the files are still zorbel-cli's, and no statistics.txt
is offered. The documentation's one download, docu.zip, unpacks to exactly
what zorbel-cli evolve --docu writes; with "Keine" it is not offered.

Usage: web_page_evaluation_test.py PAGE_DIR ZORBEL_CLI CHROMIUM EXAMPLES_DIR
"""
import os
import subprocess
import sys
import zipfile

from web_page_test import PageSession, fail, wait_for

FILES = ("result.json", "effort.svg", "effort.csv")
TRAIL = "luck.trl"


def cli_files(cli, trail, parameters, work):
    """What zorbel-cli writes for the files: result.json by evolve, effort.svg
    and effort.csv by a sweep of the parameters' seed."""
    out = os.path.join(work, "cli-" + os.path.basename(parameters))
    os.makedirs(out)
    subprocess.run([cli, "evolve", trail, "--params", parameters, "--threads", "1", "--quiet",
                    "--json", "result.json", "--docu", "docu"], cwd=out, check=True, stdout=subprocess.DEVNULL)
    with open(parameters, encoding="latin-1") as f:
        seed = f.readlines()[6].split()[0]
    subprocess.run([cli, "sweep", trail, "--params", parameters, "--seeds", f"{seed}-{seed}",
                    "--out", "sweep"], cwd=out, check=True, stdout=subprocess.DEVNULL)
    files = {}
    for name in FILES:
        with open(os.path.join(out, name if name == "result.json" else "sweep/" + name),
                  "rb") as f:
            files[name] = f.read()
    docu = os.path.join(out, "docu")
    for name in os.listdir(docu):
        with open(os.path.join(docu, name), "rb") as f:
            files["docu/" + name] = f.read()
    return files


def documentation(expected):
    return {name[len("docu/"):]: data for name, data in expected.items()
            if name.startswith("docu/")}


def main():
    page_dir, cli, chromium, examples = sys.argv[1:5]
    with PageSession(page_dir, chromium) as session:
        page, work, downloads = session.page, session.work, session.downloads
        no_docu = os.path.join(work, "luck-no-docu.par")
        with open(os.path.join(examples, "luck-ten-runs.par"), encoding="latin-1") as f:
            lines = f.readlines()
        lines[8] = "None  Dokumentationsumfang\n"
        with open(no_docu, "w", encoding="latin-1") as f:
            f.writelines(lines)
        trail = os.path.join(examples, TRAIL)
        # The second parameters document nothing: no statistics.txt to download.
        for number, parameters in enumerate([os.path.join(examples, "luck-ten-runs.par"),
                                             no_docu]):
            expected = cli_files(cli, trail, parameters, work)
            # A folder of the case's own, so that the browser numbers no second name.
            folder = os.path.join(downloads, str(number))
            os.mkdir(folder)
            session.browser_session.call("Browser.setDownloadBehavior", behavior="allow",
                                         downloadPath=folder)
            session.open_file("#open-trail", trail)
            session.open_file("#open-parameters", parameters)
            page.evaluate("document.getElementById('tab-evolution').click()")
            page.evaluate("document.getElementById('evolve-start').click()")
            wait_for("the end of the experiment", lambda: page.evaluate(
                "document.getElementById('evolution-state').textContent === 'beendet'"))
            wait_for("the Auswertung", lambda: page.evaluate(
                "!document.getElementById('open-evaluation').disabled"))
            if page.evaluate("document.getElementById('download-statistics').disabled") != (
                    number == 1):
                fail(f"{os.path.basename(parameters)}: statistics.txt offered wrongly")
            page.evaluate("document.getElementById('open-evaluation').click()")
            rows = page.evaluate("Array.from(document.querySelectorAll("
                                 "'#evaluation-figures tbody tr'), (row) => row.textContent)")
            if not any(row.startswith("Erfolgsrate") for row in rows):
                fail(f"no success rate among the Auswertung's figures: {rows}")
            if not page.evaluate("document.getElementById('evaluation-picture').naturalWidth > 0"):
                fail("the effort picture is not drawn")
            for name in FILES:
                page.evaluate(f"document.querySelector('[data-file=\"{name}\"]').click()")
                saved = os.path.join(folder, name)
                wait_for(name, lambda: os.path.isfile(saved) and os.path.getsize(saved) > 0)
                with open(saved, "rb") as f:
                    if f.read() != expected[name]:
                        fail(f"{os.path.basename(parameters)}: the page's {name} differs "
                             "from zorbel-cli's")
            page.evaluate("document.getElementById('evaluation').close()")
            written = documentation(expected)
            if page.evaluate("document.getElementById('download-documentation').disabled") != (
                    not written):
                fail(f"{os.path.basename(parameters)}: docu.zip offered wrongly")
            if written:
                page.evaluate("document.getElementById('download-documentation').click()")
                saved = os.path.join(folder, "docu.zip")
                wait_for("docu.zip", lambda: os.path.isfile(saved) and os.path.getsize(saved) > 0)
                with zipfile.ZipFile(saved) as archive:
                    unpacked = {name: archive.read(name) for name in archive.namelist()}
                if unpacked != written:
                    fail(f"docu.zip holds {sorted(unpacked)[:5]}…, zorbel-cli wrote "
                         f"{sorted(written)[:5]}…, or their bytes differ")
        print("the page's Auswertung: ok")


if __name__ == "__main__":
    main()
