#!/usr/bin/env python3
"""The page on a school screen in headless Chromium: at 1366 x 768, 1024 x 768
and 1366 x 768 at 200 % zoom, every page with a field shows the whole field
below the header and the tabs without scrolling, and the file boxes show the
page's own words, not the browser's.

Usage: web_page_layout_test.py PAGE_DIR CHROMIUM
"""
import sys

from web_page_test import PageSession, fail

# (width, height, zoom): 200 % halves the CSS pixels of the screen.
SCREENS = [(1366, 768, 1), (1024, 768, 1), (1366, 768, 2)]
FIELDS = {"trail": "trail-field", "test": "test-field", "self": "self-field"}


def main():
    page_dir, chromium = sys.argv[1:3]
    with PageSession(page_dir, chromium) as session:
        page = session.page
        for width, height, zoom in SCREENS:
            page.call("Emulation.setDeviceMetricsOverride", width=width // zoom,
                      height=height // zoom, deviceScaleFactor=zoom, mobile=False)
            for tab, field in FIELDS.items():
                # The field is fitted once the new size is laid out: a frame later.
                box = page.evaluate(f"""(async () => {{
                  document.getElementById('tab-{tab}').click();
                  scrollTo(0, 0);
                  for (let frame = 0; frame < 2; ++frame)
                    await new Promise(requestAnimationFrame);
                  const box = document.getElementById('{field}').getBoundingClientRect();
                  return [box.top, box.bottom, box.width, innerHeight];
                }})()""")
                top, bottom, size, viewport = box
                if bottom > viewport or top < 0 or size < 150:
                    fail(f"{width} x {height} at {zoom * 100} %: the {tab} field spans "
                         f"{top:.0f} … {bottom:.0f} px ({size:.0f} wide) of {viewport} px")
        # The browser's own button and "no file" text take no room.
        widths = page.evaluate("Array.from(document.querySelectorAll('input[type=file]'),"
                               " (box) => box.getBoundingClientRect().width)")
        if not widths or max(widths) > 1:
            fail(f"the file boxes show the browser's words: {widths}")
        print("the page on a school screen: ok")


if __name__ == "__main__":
    main()
