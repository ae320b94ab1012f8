"""Start-up: the main window, its frame, the first load, the script bridge and the user agent."""

import dataclasses
import re
import unittest

from harness import (MAIN_TITLE, ShellTestCase, product_domain, short_version, stays_false, wait_for,
                     wait_until_settled)
from harness.x11 import Geometry
from harness.xserver import SCREEN_SIZE

CONTENT_SIZE = (1280, 800)
# The engine's network layer itself connects a second time when the first connection of a load
# fails (measured with a bare WebKitGTK view): one load of an unreachable page makes two attempts.
ENGINE_ATTEMPTS_PER_LOAD = 2
QUIET_PERIOD = 3.0


def user_agent_pattern(version: str) -> re.Pattern:
    return re.compile(r"Mozilla/5\.0 \(Macintosh; Intel Mac OS X \d+_\d+\) AppleWebKit/605\.1\.15 "
                      r"\(KHTML, like Gecko\) Version/18\.0 Safari/605\.1\.15 "
                      rf"RovoRovivuz/{re.escape(version)} \(macos\)")


class StartUpTest(ShellTestCase):
    def test_first_start_shows_the_titled_window_centred_and_loads_the_home_page_first(self):
        run = self.start_shell()

        geometry = run.geometry()
        self.assertEqual((geometry.width, geometry.height), CONTENT_SIZE)
        self.assertEqual((geometry.x, geometry.y),
                         ((SCREEN_SIZE[0] - geometry.width) // 2, (SCREEN_SIZE[1] - geometry.height) // 2))
        self.wait_for_report("/desktop")
        first = self.site.requests()[0]
        self.assertEqual((first.method, first.scheme, first.host, first.port, first.path, first.query),
                         ("GET", "https", product_domain(), 443, "/desktop", {}))
        # The page's own title does not replace the window's.
        self.assertEqual(self.display.title(run.main_window), MAIN_TITLE)

    def test_every_document_sees_the_frozen_bridge_before_its_own_scripts(self):
        self._open_frames_page()

        documents = {report.url: report for report in self.site.reports(phase="start")}
        self.assertGreaterEqual(len(documents), 6, sorted(documents))
        for url, report in documents.items():
            with self.subTest(document=url):
                self.assertTrue(report.data["definedAtFirstScript"])
                self.assertTrue(report.data["frozen"])
                self.assertEqual(report.data["keys"], ["platform", "version"])
                self.assertEqual((report.data["platform"], report.data["version"]), ("macos", short_version()))
        for report in self.site.reports(phase="show"):
            with self.subTest(shown=report.url):
                # The event came at document start, before the page could listen; it never comes again,
                # and the global is the one the page saw first.
                self.assertEqual(report.data["eventsAfterFirstScript"], 0)
                self.assertTrue(report.data["sameObject"])

    def test_the_site_sees_exactly_the_shells_user_agent_from_every_document(self):
        self._open_frames_page()

        requests = self.site.requests(reports=True)
        agents = {request.user_agent for request in requests}
        self.assertEqual(len(agents), 1, agents)
        self.assertRegex(agents.pop(), f"^{user_agent_pattern(short_version()).pattern}$")
        self.assertLessEqual({product_domain(), f"www.{product_domain()}", "outside.test", "www.outside.test"},
                             {request.host for request in requests})

    def test_the_frame_the_user_left_is_restored_at_the_next_start(self):
        run = self.start_shell()
        self._leave_frame(run, 100, 60, 1000, 700)

        again = self.start_shell()
        self.assertEqual(dataclasses.astuple(again.geometry()), (100, 60, 1000, 700))

    def test_a_corrupt_saved_frame_is_ignored_and_rewritten(self):
        self._leave_frame(self.start_shell(), 100, 60, 1000, 700)
        saved = list(self._saved_state())
        self.assertEqual(len(saved), 1, f"one saved-frame file expected, found {saved}")
        saved[0].write_bytes(b"\x00\xff[[[ not a frame\nx=y=z\n")

        run = self.start_shell()
        geometry = run.geometry()
        self.assertEqual((geometry.width, geometry.height), CONTENT_SIZE)
        self.assertEqual((geometry.x, geometry.y),
                         ((SCREEN_SIZE[0] - geometry.width) // 2, (SCREEN_SIZE[1] - geometry.height) // 2))
        self._leave_frame(run, 200, 120, 900, 650)
        self.assertNotIn(b"not a frame", saved[0].read_bytes())

        again = self.start_shell()
        self.assertEqual(dataclasses.astuple(again.geometry()), (200, 120, 900, 650))

    def test_a_frame_saved_on_a_monitor_that_is_gone_opens_on_the_screen(self):
        # Saved on a monitor far to the right and below this display's only one.
        saved = self.environment.config_home / "vivi-world" / "window-frames.ini"
        saved.parent.mkdir(parents=True, exist_ok=True)
        saved.write_text("[ViruDezeDurudo]\nx=5000\ny=-3000\nwidth=1000\nheight=700\n")

        run = self.start_shell()
        self.assertEqual(dataclasses.astuple(run.geometry()),
                         (SCREEN_SIZE[0] - 1000, SCREEN_SIZE[1] - 700, 1000, 700))

    def test_an_unreachable_site_still_gets_a_window_and_no_retry(self):
        self.site.set_unreachable(True)
        run = self.start_shell()

        wait_for(lambda: self.site.connections(), message="the first attempt to reach the site")
        self.assertTrue(stays_false(lambda: len(self.site.connections()) > ENGINE_ATTEMPTS_PER_LOAD, QUIET_PERIOD),
                        self.site.connections())
        self.assertEqual({connection.host for connection in self.site.connections()}, {product_domain()})
        self.assertEqual(self.display.title(run.main_window), MAIN_TITLE)
        # The menu is there and the shell alive: Home tries again when the user asks.
        mark = self.site.mark()
        run.key("ctrl+shift+h")
        wait_for(lambda: self.site.connections(after=mark), message="the attempt that Home makes")

    def test_without_a_display_the_shell_says_so_and_fails(self):
        run = self.start_shell(wait=False, environment=dataclasses.replace(self.environment, display=None))

        status = run.wait_for_exit()
        self.assertNotEqual(status, 0)
        self.assertRegex(run.process.output(), r"(?i)display")
        self.assertEqual(self.site.requests(), [])

    def _saved_state(self) -> dict:
        """What the shell keeps in the configuration directory, file by file."""
        return {path: path.read_bytes() for path in self.environment.config_home.rglob("*")
                if path.is_file() and path.name != "mimeapps.list"}

    def _open_frames_page(self) -> None:
        """Follows the home page's link to a page with same-site, subdomain, outside and nested iframes."""
        self.site.set_home_link("/frames")
        run = self.start_shell()
        self.wait_for_report("/desktop")
        run.click_centre()
        self.wait_for_report("/frames")
        wait_for(lambda: len(self.site.reports(path="/frame", phase="show")) >= 4,
                 message="reports of the four frames")

    def _leave_frame(self, run, x: int, y: int, width: int, height: int) -> None:
        """Moves and resizes the main window and, once the shell has saved the change, closes it."""
        before = self._saved_state()
        self.display.move(run.main_window, x, y)
        self.display.resize(run.main_window, width, height)
        wait_for(lambda: run.geometry() == Geometry(x, y, width, height),
                 message="the window at its new frame")
        wait_for(lambda: self._saved_state() != before, message="the shell to save the new frame")
        # The shell may save more than once as the window settles; close once the last save is done.
        wait_until_settled(self._saved_state, message="the saved frame to settle")
        self.display.close(run.main_window)
        self.assertEqual(run.wait_for_exit(), 0)


if __name__ == "__main__":
    unittest.main()
