"""Where the app's navigations end up: main-frame ones to outside hosts go to the desktop's default
application while the page stays, frames load anything, the exit page goes to the games page, and new
windows never open.

Each case starts the app, follows the games page's link to tests/site/pages/navigation/go.html, which
starts one kind of navigation, and then looks at what the default application was given, what the
site and the proxy saw, which documents reported themselves and whether the failure overlay shows.
"""

import unittest

from harness import AppTestCase, stays_false
from navigation_fixture import LANDED, OUTSIDE, OUTSIDE_PAGE, QUIET_PERIOD, NavigationFixture, go, site_url


class AppNavigationTest(NavigationFixture, AppTestCase):
    start_page = "/games"
    handler = "default application"

    def link_start_page_to(self, fixture: str) -> None:
        self.site.set_games_link(fixture)

    def assert_handed_over(self, run, after: int, target: str) -> None:
        """As for the shell, and the page stayed without an overlay."""
        super().assert_handed_over(run, after, target)
        self.assertFalse(self.overlay_shown(run))

    def assert_landed_in_the_main_view(self, landed) -> None:
        self.assertTrue(landed.data["top"])

    def test_outside_main_frame_navigation_goes_to_the_default_application(self):
        self.check_outside_main_frame_navigations_are_handed_over()

    def test_frames_load_anything_in_place(self):
        run, mark = self.open_fixture(go("frames", frames=(OUTSIDE_PAGE, site_url("/exit"))))
        outside = self.wait_for_report(LANDED, top=False)
        self.assertEqual(outside.host, OUTSIDE)
        self.wait_for_report("/exit", top=False)
        self.assertTrue(stays_false(lambda: self.browser.opened() or self.new_top_documents(mark), QUIET_PERIOD))
        self.assertEqual(run.windows(), [run.main_window])

    def test_exit_page_in_the_main_frame_loads_the_games_page(self):
        self.check_exit_page_in_the_main_frame_loads_the_start_page()

    def test_new_windows_load_in_the_apps_view_or_the_default_application(self):
        self.check_new_windows_load_in_the_main_view_or_are_handed_over()


if __name__ == "__main__":
    unittest.main()
