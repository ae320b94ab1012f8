"""Where navigations end up: main-frame ones to outside hosts go to the default browser before any
request leaves, frames load anything, the exit page goes home, and new windows never open.

Each case starts the shell, follows the home page's link to tests/site/pages/navigation/go.html,
which starts one kind of navigation, and then looks at what the default browser was given, what
the site and the proxy saw, and which documents reported themselves.
"""

import unittest

from harness import ShellTestCase, stays_false
from navigation_fixture import LANDED, OUTSIDE, OUTSIDE_PAGE, QUIET_PERIOD, NavigationFixture, go, site_url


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


if __name__ == "__main__":
    unittest.main()
