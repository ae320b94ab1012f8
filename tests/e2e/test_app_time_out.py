"""The app gives up on a page whose server stays silent for a minute, whoever asked for it: a reload of the
page shown and a retry over the engine's own error page time out as any other load, into the
connection-failure overlay."""

import unittest

from harness import AppTestCase, product_domain, wait_for

LANDED = "/navigation/landed.html"


class AppTimeOutTest(AppTestCase):
    def test_reloading_a_page_whose_server_went_silent_times_out_into_the_overlay(self):
        self.site.set_games_link(f"https://{product_domain()}{LANDED}")
        run = self.start_shell()
        self.wait_for_report("/games")
        mark = self.site.mark()
        run.click_centre()
        self.wait_for_report(LANDED, after=mark)

        self.site.set_silent(LANDED)
        again = self.site.mark()
        run.key("ctrl+r")
        self.wait_for_request(LANDED, after=again)
        self.assertFalse(self.overlay_shown(run))
        self.wait_for_time_out(run)
        self.display.screenshot(self.directory / "overlay-after-silent-reload.png")

    def test_retry_over_the_engines_error_page_times_out_when_the_server_stays_silent(self):
        self.site.set_unreachable(True)
        run = self.start_shell()
        self.wait_for_overlay(run)

        self.site.set_unreachable(False)
        self.site.set_silent("/games")
        mark = self.site.mark()
        self.press_retry(run)
        self.wait_for_request("/games", after=mark)
        wait_for(lambda: not self.overlay_shown(run), message="the overlay to go while the page is asked again")
        self.wait_for_time_out(run)
        self.display.screenshot(self.directory / "overlay-after-silent-retry.png")


if __name__ == "__main__":
    unittest.main()
