"""Windows a page opens without an address: each gets a hidden web view until it is sent somewhere or
closed, but never more than a few at once, so a page that opens them in a loop cannot fill the
memory. Popups that leave (closed by the page, or sent to a web address and routed) end in the
engine as well.

The home page links to tests/site/pages/navigation/popups.html, which opens windows as its query
says and reports how many it got. Memory is the proportional set size of the shell's web processes,
read from /proc, against a run that opens a handful of windows.
"""

import pathlib
import unittest
import urllib.parse

from harness import ShellTestCase, wait_until_settled
from harness.engine_processes import web_processes
from navigation_fixture import OUTSIDE_PAGE

POPUPS = "/navigation/popups.html"
# The bound on hidden popups alive at once that README names.
HIDDEN_POPUP_LIMIT = 8
A_HANDFUL = 5
# Each hidden popup costs the web process about 2.7 MB: hundreds that stayed would show far above it.
MARGIN_MB = 120


def web_memory_mb(pid: int) -> float:
    total_kb = 0
    for process in web_processes(pid):
        for line in (pathlib.Path("/proc") / str(process) / "smaps_rollup").read_text().splitlines():
            if line.startswith("Pss:"):
                total_kb += int(line.split()[1])
    return total_kb / 1024


class HiddenPopupsTest(ShellTestCase):
    def open_windows(self, **query) -> tuple[int, float]:
        """A fresh shell whose home page leads to the popups page with the query; how many windows the
        page got, and the web processes' memory once it has settled."""
        self.site.set_home_link(f"{POPUPS}?{urllib.parse.urlencode(query)}")
        start = self.site.mark()
        run = self.start_shell()
        self.wait_for_report("/desktop", after=start)
        run.click_centre()
        report = self.wait_for_report(POPUPS, phase="popups", after=start, timeout=120)
        memory = wait_until_settled(lambda: round(web_memory_mb(run.pid) / 10), message="the web processes' memory")
        self.display.screenshot(self.directory / f"popups-{len(self.browser.opened())}-{report.data['opened']}.png")
        self.assertEqual(run.windows(), [run.main_window])
        run.process.stop()
        return report.data["opened"], memory * 10

    def test_a_page_opening_windows_in_a_loop_gets_a_few_and_memory_stays_flat(self):
        opened, handful = self.open_windows(count=A_HANDFUL)
        self.assertEqual(opened, A_HANDFUL)

        opened, looped = self.open_windows(count=300)
        self.assertEqual(opened, HIDDEN_POPUP_LIMIT)
        self.assertLess(looped, handful + MARGIN_MB)

    def test_popups_that_leave_end_in_the_engine(self):
        _, handful = self.open_windows(count=A_HANDFUL)
        # name: (what the page does with each window, how many it opens)
        cases = {"closed by the page": ({"then": "close"}, 300),
                 "sent to an outside page": ({"then": "go", "to": OUTSIDE_PAGE}, 100)}
        for name, (then, count) in cases.items():
            with self.subTest(name):
                self.browser.log.unlink(missing_ok=True)
                opened, memory = self.open_windows(count=count, paced=1, **then)
                self.assertGreater(opened, HIDDEN_POPUP_LIMIT)
                self.assertLess(memory, handful + MARGIN_MB)
                if then["then"] == "go":
                    self.assertEqual(self.browser.opened(), [OUTSIDE_PAGE] * opened)


if __name__ == "__main__":
    unittest.main()
