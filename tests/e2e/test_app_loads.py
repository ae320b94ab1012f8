"""Every load the app starts is reported as a load of its own, whatever the engine was doing: the games page
loaded for the exit page shows the loading bar and takes the failure overlay away, and a navigation the app
refuses while a page loads leaves that page's loading bar in place."""

import unittest

from harness import AppTestCase, wait_for

OPENS_OUTSIDE = "/app/loads/opens-outside.html"
OUTSIDE_PAGE = "https://outside.test/navigation/landed.html"
# keys.html goes to /__silent on S and to the exit page on E.
KEYS = "/app/loads/keys.html?s=/__silent&e=/exit"
KEYS_PATH = "/app/loads/keys.html"


class AppLoadsTest(AppTestCase):
    def test_a_refused_outside_window_leaves_the_loading_bar_of_the_page_that_opened_it(self):
        self.site.hold_end(OPENS_OUTSIDE)
        run, mark = self.open_from_games(OPENS_OUTSIDE)
        self.wait_for_report(OPENS_OUTSIDE, phase="start", after=mark)
        wait_for(lambda: self.bar_shown(run), message="the loading bar of the page still on its way")
        run.click_centre()
        wait_for(lambda: OUTSIDE_PAGE in self.browser.opened(), message="the outside address in the default browser")
        self.assertTrue(self.bar_shown(run), "the loading bar went with the refused navigation")
        self.display.screenshot(self.directory / "bar-after-refusal.png")
        self.site.release_end(OPENS_OUTSIDE)
        self.wait_for_report(OPENS_OUTSIDE, after=mark)
        wait_for(lambda: not self.bar_shown(run), message="the loading bar to go once the page has loaded")
        self.assertFalse(self.overlay_shown(run))

    def test_the_exit_pages_games_load_shows_the_bar_and_takes_the_overlay_away(self):
        run, mark = self.open_from_games(KEYS)
        self.wait_for_report(KEYS_PATH, after=mark)
        # The page asks a server that never answers; after the time-out the overlay covers the page, which stays.
        run.key("s")
        self.wait_for_request("/__silent", after=mark)
        self.wait_for_time_out(run)

        self.site.hold_end("/games")
        home = self.site.mark()
        run.key("e")
        self.wait_for_request("/games", after=home)
        wait_for(lambda: not self.overlay_shown(run), message="the overlay to go as the games page starts loading")
        wait_for(lambda: self.bar_shown(run), message="the loading bar of the games page")
        self.display.screenshot(self.directory / "exit-page-home-load.png")
        self.assertEqual(self.site.requests(path="/exit", after=home), [])
        self.site.release_end("/games")
        self.wait_for_report("/games", after=home)
        wait_for(lambda: not self.bar_shown(run), message="the loading bar to go once the games page has loaded")


if __name__ == "__main__":
    unittest.main()
