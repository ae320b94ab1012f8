"""Where the app's navigations end up: main-frame ones to outside hosts go to the desktop's default
application while the page stays, frames load anything, the exit page goes to the games page, and new
windows never open.

Each case starts the app, follows the games page's link to tests/site/pages/navigation/go.html, which
starts one kind of navigation, and then looks at what the default application was given, what the
site and the proxy saw, which documents reported themselves and whether the failure overlay shows.
"""

import unittest
import urllib.parse

from harness import AppTestCase, stays_false, wait_for
# The same fixture pages and addresses as the native shell's navigation tests.
from test_navigation import (GO, IN_SHELL_PAGE, LANDED, MAIL_ADDRESS, OUTSIDE, OUTSIDE_PAGE, QUIET_PERIOD, go,
                             site_url)


class AppNavigationTest(AppTestCase):
    def open_fixture(self, fixture: str):
        """Starts a fresh app, ending the one before, and follows the games page's link to the fixture.

        Returns the run and a mark taken once the fixture has reported both of its phases."""
        previous = getattr(self, "_fixture_run", None)
        if previous is not None:
            previous.process.stop()
        self.browser.log.unlink(missing_ok=True)
        self.site.set_games_link(fixture)
        start = self.site.mark()
        run = self._fixture_run = self.start_shell()
        self.wait_for_report("/games", after=start)
        run.click_centre()
        self.wait_for_report(GO, phase="start", after=start)
        self.wait_for_report(GO, after=start)
        return run, self.site.mark()

    def new_top_documents(self, after: int) -> list:
        return [report for report in self.site.reports(phase="start", after=after) if report.data.get("top")]

    def outside_traffic(self, after: int) -> list:
        return self.site.requests(host=OUTSIDE, after=after) + self.site.connections(host=OUTSIDE, after=after)

    def assert_handed_over(self, run, after: int, target: str) -> None:
        """The default application got target once, the page stayed without an overlay, nothing reached
        the outside host, and no second window opened."""
        wait_for(self.browser.opened, message=f"the default application to open {target}")
        stays_false(lambda: len(self.browser.opened()) > 1 or self.new_top_documents(after), QUIET_PERIOD)
        self.assertEqual(self.browser.opened(), [target])
        self.assertEqual([report.url for report in self.new_top_documents(after)], [])
        self.assertEqual(self.outside_traffic(after), [])
        self.assertEqual(run.windows(), [run.main_window])
        self.assertFalse(self.overlay_shown(run))

    def test_outside_main_frame_navigation_goes_to_the_default_application(self):
        redirect = "/__redirect?" + urllib.parse.urlencode({"to": OUTSIDE_PAGE, "status": "302"})
        # name: (how the fixture navigates, to where, whether the test clicks its link, what is handed over)
        cases = {
            "link": ("link", OUTSIDE_PAGE, True, OUTSIDE_PAGE),
            "location.href": ("script", OUTSIDE_PAGE, False, OUTSIDE_PAGE),
            "form post": ("form", OUTSIDE_PAGE, False, OUTSIDE_PAGE),
            "server redirect": ("link", redirect, True, OUTSIDE_PAGE),
            "mail address": ("link", MAIL_ADDRESS, True, MAIL_ADDRESS),
        }
        for name, (how, to, click, opened) in cases.items():
            with self.subTest(name):
                run, mark = self.open_fixture(go(how, to))
                if click:
                    run.click_centre()
                self.assert_handed_over(run, mark, opened)

    def test_frames_load_anything_in_place(self):
        run, mark = self.open_fixture(go("frames", frames=(OUTSIDE_PAGE, site_url("/exit"))))
        outside = self.wait_for_report(LANDED, top=False)
        self.assertEqual(outside.host, OUTSIDE)
        self.wait_for_report("/exit", top=False)
        self.assertTrue(stays_false(lambda: self.browser.opened() or self.new_top_documents(mark), QUIET_PERIOD))
        self.assertEqual(run.windows(), [run.main_window])

    def test_exit_page_in_the_main_frame_loads_the_games_page(self):
        run, mark = self.open_fixture(go("link", site_url("/exit")))
        run.click_centre()
        self.wait_for_report("/games", after=mark)
        self.assertEqual(self.site.requests(path="/exit", after=mark), [])
        self.assertEqual(self.browser.opened(), [])

    def test_new_windows_load_in_the_apps_view_or_the_default_application(self):
        kinds = {"window.open": ("open", False), "target=_blank": ("blank-link", True),
                 "window.open() then location": ("open-then-go", False)}
        for name, (how, click) in kinds.items():
            for target in (IN_SHELL_PAGE, OUTSIDE_PAGE):
                with self.subTest(name, target=target):
                    run, mark = self.open_fixture(go(how, target))
                    if click:
                        run.click_centre()
                    if target == IN_SHELL_PAGE:
                        landed = self.wait_for_report(LANDED, after=mark)
                        self.assertTrue(landed.data["top"])
                        self.assertTrue(stays_false(self.browser.opened, QUIET_PERIOD))
                        self.assertEqual(run.windows(), [run.main_window])
                    else:
                        self.assert_handed_over(run, mark, OUTSIDE_PAGE)


if __name__ == "__main__":
    unittest.main()
