#!/usr/bin/env python3
"""The web page in a real browser: headless Chromium over the DevTools protocol.

The page is served from 127.0.0.1 by a static file server. A trail and a
parameter file are opened through the page's file inputs, an evolution runs to
its end, and its statistics.txt, shown and downloaded, must be the bytes
zorbel-cli evolve writes for the same files. A damaged file is refused with the
window's message and changes nothing; the trail field works from the keyboard;
every control of every page has an accessible name. A series over seeds on
the page's workers gives the figures zorbel-cli sweep prints.

Usage: web_page_test.py PAGE_DIR ZORBEL_CLI CHROMIUM EXAMPLES_DIR
"""
import json
import os
import re
import shutil
import socket
import subprocess
import sys
import tempfile
import time
import urllib.request

import websocket

# ctest's SKIP_RETURN_CODE: a build without the page has nothing to test.
SKIPPED = 77
TRAIL = "luck.trl"
PARAMETERS = "luck-ten-runs.par"
# Controls a user operates: each needs a name a screen reader can say.
NAMED_ROLES = {"button", "textbox", "checkbox", "combobox", "radio", "spinbutton", "tab",
               "slider", "link", "listbox", "menuitem", "switch", "searchbox", "application"}


def fail(why):
    print("FAIL:", why)
    sys.exit(1)


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def wait_for(what, check, seconds=60):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        value = check()
        if value:
            return value
        time.sleep(0.05)
    fail("timed out waiting for " + what)


class DevTools:
    """One websocket of the DevTools protocol, a command at a time."""

    def __init__(self, url):
        self.socket = websocket.create_connection(url, timeout=60, suppress_origin=True)
        self.next_id = 0

    def call(self, method, quiet=False, **params):
        return self.call_answering(method, None, quiet, **params)[0]

    def call_answering(self, method, accept, quiet=False, **params):
        """A command during which the page may ask (confirm, or the question
        on leaving): accepted or not as told. Gives the result and what was
        asked, None when nothing was."""
        self.next_id += 1
        sent = self.next_id
        self.socket.send(json.dumps({"id": sent, "method": method, "params": params}))
        asked = None
        while True:
            message = json.loads(self.socket.recv())
            if message.get("method") == "Page.javascriptDialogOpening" and accept is not None:
                asked = message["params"]["message"]
                self.next_id += 1
                self.socket.send(json.dumps({"id": self.next_id,
                                             "method": "Page.handleJavaScriptDialog",
                                             "params": {"accept": accept}}))
            elif message.get("id") == sent:
                if "error" in message:
                    if quiet:
                        return None, asked
                    fail(f"{method}: {message['error']}")
                return message.get("result", {}), asked

    def evaluate(self, expression, quiet=False):
        """quiet: None instead of a failure, while a page may still be loading."""
        result = self.call("Runtime.evaluate", quiet=quiet, expression=expression,
                           returnByValue=True, awaitPromise=True)
        if result is None or "exceptionDetails" in result:
            if quiet:
                return None
            fail(f"{expression}: {result['exceptionDetails']}")
        return result["result"].get("value")

    def set_file(self, selector, path):
        root = self.call("DOM.getDocument")["root"]["nodeId"]
        node = self.call("DOM.querySelector", nodeId=root, selector=selector)["nodeId"]
        self.call("DOM.setFileInputFiles", nodeId=node, files=[path])

    def key(self, key, code, text=""):
        for kind in ("keyDown", "keyUp"):
            self.call("Input.dispatchKeyEvent", type=kind, key=key, code=code,
                      text=text if kind == "keyDown" else "")


def start_browser(chromium, profile):
    browser = subprocess.Popen(
        [chromium, "--headless=new", "--no-sandbox", "--disable-gpu",
         "--no-first-run", "--remote-debugging-port=0", f"--user-data-dir={profile}",
         "about:blank"],
        stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    for line in browser.stderr:
        found = re.search(r"DevTools listening on (ws://\S+)", line)
        if found:
            return browser, found.group(1)
    fail("chromium did not start its DevTools endpoint")


def page_socket(browser_url):
    port = re.search(r":(\d+)/", browser_url).group(1)
    targets = json.load(urllib.request.urlopen(f"http://127.0.0.1:{port}/json/list"))
    pages = [t for t in targets if t["type"] == "page"]
    return pages[0]["webSocketDebuggerUrl"]


def cli_statistics(cli, examples, work):
    directory = os.path.join(work, "cli")
    os.mkdir(directory)
    subprocess.run([cli, "evolve", os.path.join(examples, TRAIL), "--params",
                    os.path.join(examples, PARAMETERS), "--threads", "1", "--quiet"],
                   cwd=directory, check=True, stdout=subprocess.DEVNULL)
    with open(os.path.join(directory, "statistics.txt"), "rb") as f:
        return f.read()


def cli_sweep_figures(cli, examples, work, seeds):
    printed = subprocess.run([cli, "sweep", os.path.join(examples, TRAIL), "--params",
                              os.path.join(examples, PARAMETERS), "--seeds", seeds, "--out",
                              os.path.join(work, "sweep")],
                             check=True, capture_output=True, text=True).stdout
    return printed[printed.index("Über alle"):]


def unnamed_controls(page):
    nodes = page.call("Accessibility.getFullAXTree")["nodes"]
    missing = []
    for node in nodes:
        role = node.get("role", {}).get("value")
        name = node.get("name", {}).get("value", "")
        if role in NAMED_ROLES and not node.get("ignored") and not str(name).strip():
            missing.append(role)
    return missing


class PageSession:
    """The page served from 127.0.0.1 in headless Chromium, in German unless
    told otherwise, with downloads into the folder `downloads` of a private
    work folder."""

    def __init__(self, page_dir, chromium, language="de-DE"):
        self.page_dir = page_dir
        self.chromium = chromium
        self.language = language

    def __enter__(self):
        if not os.path.isfile(os.path.join(self.page_dir, "engine.wasm")):
            print(f"SKIP: no page in {self.page_dir}: bash scripts/build-web.sh builds it")
            sys.exit(SKIPPED)
        self.work = tempfile.mkdtemp(prefix="zorbel-web-")
        port = free_port()
        self.server = subprocess.Popen([sys.executable, "-m", "http.server", str(port), "--bind",
                                        "127.0.0.1", "--directory", self.page_dir],
                                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.browser = None
        self.browser, browser_url = start_browser(self.chromium,
                                                  os.path.join(self.work, "profile"))
        self.downloads = os.path.join(self.work, "downloads")
        os.mkdir(self.downloads)
        # The browser forgets where downloads go when the session that said so closes.
        self.browser_session = DevTools(browser_url)
        self.browser_session.call("Browser.setDownloadBehavior", behavior="allow",
                                  downloadPath=self.downloads)
        page = DevTools(page_socket(browser_url))
        page.call("Page.enable")
        # The page's language, whatever the machine's.
        agent = page.call("Browser.getVersion")["userAgent"]
        page.call("Emulation.setUserAgentOverride", userAgent=agent,
                  acceptLanguage=self.language)
        url = f"http://127.0.0.1:{port}/index.html"
        self.url = url
        wait_for("the server", lambda: subprocess.run(
            [sys.executable, "-c", f"import urllib.request; urllib.request.urlopen('{url}')"],
            capture_output=True).returncode == 0)
        self.page = page
        self.load()
        return self

    def load(self):
        """Navigates to the page, or loads it again, and waits until it is ready."""
        # Marks the document before, so that its readiness is not taken for the new one's.
        self.page.evaluate("window.zorbelLeft = true", quiet=True)
        # Leaving with unsaved changes asks; the test goes.
        self.page.call_answering("Page.navigate", True, url=self.url)
        # On a busy machine the document may not have its body yet.
        wait_for("the page", lambda: self.page.evaluate(
            "!window.zorbelLeft && document.body && document.body.dataset.ready === 'true'",
            quiet=True))

    def __exit__(self, *exception):
        if self.browser:
            self.browser.kill()
            self.browser.wait()
        self.server.kill()
        self.server.wait()
        shutil.rmtree(self.work, ignore_errors=True)

    def message(self):
        return self.page.evaluate("document.getElementById('message').textContent")

    def open_file(self, selector, path):
        """Opens a file through the page's input and waits for the page's word."""
        self.page.set_file(selector, path)
        name = os.path.basename(path)
        wait_for(name, lambda: self.message() == f"{name} geöffnet.")


def main():
    page_dir, cli, chromium, examples = sys.argv[1:5]
    with PageSession(page_dir, chromium) as session:
        page, work, downloads = session.page, session.work, session.downloads
        expected = cli_statistics(cli, examples, work)

        # The trail field from the keyboard: one cell right, Space sets a mark there.
        page.evaluate("document.getElementById('trail-field').focus()")
        page.key("ArrowRight", "ArrowRight")
        page.key(" ", "Space", " ")
        if page.evaluate("E._TrailCell(0, 1) & 1") != 1:
            fail("Space did not set the mark under the cell cursor")

        message = session.message
        page.set_file("#open-trail", os.path.join(examples, TRAIL))
        wait_for("the trail", lambda: message() == f"{TRAIL} geöffnet.")
        trail_before = page.evaluate("Decode(DocumentBytes(0))")

        # A damaged trail is refused whole, with the window's message.
        with open(os.path.join(examples, TRAIL), "rb") as f:
            whole = f.read()
        damaged = os.path.join(work, "damaged.trl")
        with open(damaged, "wb") as f:
            f.write(whole[: len(whole) // 2])
        page.set_file("#open-trail", damaged)
        shown = wait_for("the refusal",
                         lambda: page.evaluate("document.getElementById('error').textContent"))
        reason = subprocess.run([cli, "inspect", damaged], capture_output=True, text=True,
                                cwd=work).stderr.strip().split(": ", 2)[2]
        wanted = f"Die Datei damaged.trl konnte nicht gelesen werden: {reason}"
        if shown != wanted:
            fail(f"refusal shows {shown!r}, not {wanted!r}")
        if page.evaluate("Decode(DocumentBytes(0))") != trail_before:
            fail("a refused trail changed the trail")

        page.set_file("#open-parameters", os.path.join(examples, PARAMETERS))
        wait_for("the parameters", lambda: message() == f"{PARAMETERS} geöffnet.")

        page.evaluate("document.getElementById('tab-evolution').click()")
        wait_for("the experiment", lambda: page.evaluate(
            "document.getElementById('generation').value === '1'"))
        page.evaluate("document.getElementById('evolve-start').click()")
        wait_for("the end of the experiment", lambda: page.evaluate(
            "document.getElementById('evolution-state').textContent === 'beendet'"))
        shown = page.evaluate("document.getElementById('statistics').textContent")
        if shown != expected.decode("utf-8"):
            fail(f"the page shows\n{shown}\nzorbel-cli wrote\n{expected.decode('utf-8')}")
        if "Erfolgsrate: " not in page.evaluate("document.getElementById('figures').textContent"):
            fail("no success rate among the figures")

        page.evaluate("document.getElementById('download-statistics').click()")
        saved = os.path.join(downloads, "statistics.txt")
        wait_for("the download", lambda: os.path.isfile(saved) and os.path.getsize(saved) > 0)
        with open(saved, "rb") as f:
            if f.read() != expected:
                fail("the downloaded statistics.txt differs from zorbel-cli's")

        # The same documents over seeds 1 to 4 on the page's workers: the figures
        # over all runs are the ones zorbel-cli sweep prints.
        # Seeds past the seed parameter's bound, or the first after the last, are refused.
        for first, last in (("1", "10000"), ("5", "3")):
            page.evaluate(f"document.getElementById('series-from').value = '{first}';"
                          f"document.getElementById('series-to').value = '{last}';"
                          "document.getElementById('series-start').click()")
            refusal = page.evaluate("document.getElementById('series-error').textContent")
            if refusal != "Die Saaten liegen zwischen 0 und 9999, die erste nicht nach der letzten.":
                fail(f"seeds {first} to {last} are refused with {refusal!r}")
        page.evaluate("document.getElementById('series-from').value = '1';"
                      "document.getElementById('series-to').value = '4';"
                      "document.getElementById('series-start').click()")
        series = wait_for("the series", lambda: page.evaluate(
            "document.getElementById('series-figures').textContent"))
        if series != cli_sweep_figures(cli, examples, work, "1-4"):
            fail(f"the page's series gives\n{series}")

        page.call("Accessibility.enable")
        for tab in ("trail", "parameters", "evolution", "test", "genome", "self"):
            page.evaluate(f"document.getElementById('tab-{tab}').click()")
            missing = unnamed_controls(page)
            if missing:
                fail(f"controls without a name on the page {tab}: {missing}")
        print("the page in chromium: ok")


if __name__ == "__main__":
    main()
