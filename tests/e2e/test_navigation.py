"""Where navigations end up: main-frame ones to outside hosts go to the default browser before any
request leaves, frames load anything, the exit page goes home, new windows never open, and a blob:
page shows in the window only when a page the window shows made it.

Each case starts the shell, follows the home page's link to tests/site/pages/navigation/go.html,
which starts one kind of navigation, and then looks at what the default browser was given, what
the site and the proxy saw, and which documents reported themselves.
"""

import unittest

from harness import ShellTestCase, product_domain, stays_false, wait_for
from navigation_fixture import LANDED, OUTSIDE, OUTSIDE_PAGE, QUIET_PERIOD, NavigationFixture, go, site_url

BLOB_MAKER = "/navigation/blob-top.html"
# Where the fixture's first frame lies in the window, below the menu bar: its middle.
FIRST_FRAME = (150, 110)


class NavigationTest(NavigationFixture, ShellTestCase):
    start_page = "/desktop"
    handler = "default browser"

    def link_start_page_to(self, fixture: str) -> None:
        self.site.set_home_link(fixture)

    def test_outside_main_frame_navigation_goes_to_the_default_browser(self):
        self.check_outside_main_frame_navigations_are_handed_over()

    def test_frames_load_anything_in_place(self):
        sign_in_start = site_url("/auth/desktop/start", self.site.api_host)
        self.site.set_sign_in_forwards(False)
        run, mark = self.open_fixture(go("frames", frames=(OUTSIDE_PAGE, site_url("/exit"), sign_in_start)))
        outside = self.wait_for_report(LANDED, top=False)
        self.assertEqual(outside.host, OUTSIDE)
        self.wait_for_report("/exit", top=False)
        self.wait_for_report("/auth/desktop/start", top=False)

        self.assertTrue(stays_false(lambda: self.browser.opened() or self.new_top_documents(mark), QUIET_PERIOD))
        self.assertEqual([start.challenges for start in self.site.sign_in_starts()], [[]])
        self.assertEqual(run.windows(), [run.main_window])

    def test_exit_page_in_the_main_frame_loads_home(self):
        self.check_exit_page_in_the_main_frame_loads_the_start_page()

    def test_new_windows_load_in_the_main_view_or_the_default_browser(self):
        self.check_new_windows_load_in_the_main_view_or_are_handed_over()

    def blob_documents(self, after: int) -> list:
        return [report for report in self.site.reports(after=after) if report.url.startswith("blob:")]

    def made_blob(self, host: str, after: int) -> str:
        """The blob: address the maker page on host made after the mark, once it has reported it."""
        made = wait_for(lambda: [report for report in self.site.reports(path=BLOB_MAKER, phase="made", after=after)
                                 if report.host == host], message=f"a blob: page made by {host}")
        return made[0].data["made"]

    def test_an_outside_frame_cannot_send_the_window_to_a_blob_page_it_made(self):
        run, _ = self.open_fixture(go("frames", frames=(site_url(BLOB_MAKER, OUTSIDE),)))
        self.wait_for_report(BLOB_MAKER, top=False)
        mark = self.site.mark()
        self.display.click(run.main_window, *FIRST_FRAME)
        self.assertTrue(self.made_blob(OUTSIDE, mark).startswith(f"blob:https://{OUTSIDE}/"))

        self.assertTrue(stays_false(lambda: self.browser.opened() or self.new_top_documents(mark), QUIET_PERIOD))
        self.display.screenshot(self.directory / "outside-blob-refused.png")
        self.assertEqual(self.blob_documents(mark), [])
        self.assertEqual(self.browser.opened(), [])
        self.assertEqual(run.windows(), [run.main_window])

    def test_a_product_page_shows_a_blob_page_it_made(self):
        self.site.set_home_link(BLOB_MAKER)
        start = self.site.mark()
        run = self.start_shell()
        self.wait_for_report(self.start_page, after=start)
        run.click_centre()
        self.wait_for_report(BLOB_MAKER, after=start)
        mark = self.site.mark()
        run.click_centre()
        made = self.made_blob(product_domain(), mark)
        self.assertTrue(made.startswith(f"blob:https://{product_domain()}/"))

        shown = wait_for(lambda: [report for report in self.blob_documents(mark) if report.phase == "show"],
                         message="the blob: page shown in the window")
        self.display.screenshot(self.directory / "own-blob-shown.png")
        self.assertEqual([(report.url, report.data["top"]) for report in shown], [(made, True)])
        self.assertEqual(self.browser.opened(), [])


if __name__ == "__main__":
    unittest.main()
