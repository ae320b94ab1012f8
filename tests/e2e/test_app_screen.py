"""What the app's screen shows: the loading bar while a page loads, the connection-failure overlay and its
retry button, the server's own page for an HTTP-authentication request nobody answers, and the
permission dialog for a camera request."""

import unittest

from harness import AppTestCase, stays_false, wait_for
from harness.app import BAR_COLOUR, SCREEN_BACKGROUND

SLOW = "/__slow?seconds=12"
BASIC = "/__basic"
CAMERA = "/app/camera.html"
SLOW_PAGE_COLOUR = "FFE8B0"
QUIET_PERIOD = 2.0


class AppScreenTest(AppTestCase):
    def test_loading_bar_shows_over_the_top_edge_while_a_page_loads_and_goes_after(self):
        run, mark = self.open_from_games(SLOW)
        self.wait_for_request("/__slow", after=mark)

        def bar_over_the_slow_page():
            rows = self.top_rows(run, 3, self.directory / "loading-bar.png")
            return rows if rows[0][4] == BAR_COLOUR and rows[2][4] == SLOW_PAGE_COLOUR else None
        top, second, below = wait_for(bar_over_the_slow_page, message="the loading bar over the slow page")
        width = run.geometry().width
        filled = next((x for x, colour in enumerate(top) if colour != BAR_COLOUR), width)
        # Two pixels high, filled from the left edge to part of the width while the page loads.
        self.assertTrue(0 < filled < width, f"{filled} of {width} pixels filled")
        self.assertEqual(second, top)
        self.assertNotIn(BAR_COLOUR, below)
        # Its track is transparent: the page shows through the part not yet filled, as it shows below the bar.
        self.assertEqual(set(top[filled:]), {SLOW_PAGE_COLOUR})
        self.assertEqual(set(below), {SLOW_PAGE_COLOUR})
        self.wait_for_report("/__slow", after=mark)
        wait_for(lambda: self.colour_at(run, 4, 0) == SLOW_PAGE_COLOUR, message="the page in place of the bar")
        self.assertFalse(self.overlay_shown(run))

    def test_unreachable_site_shows_the_overlay_and_retry_recovers_once_it_answers(self):
        self.site.set_unreachable(True)
        run = self.start_shell()
        wait_for(lambda: self.overlay_shown(run), message="the connection-failure overlay")
        # It covers the whole window, the loading bar's top edge included.
        top, second = self.top_rows(run, 2, self.directory / "overlay.png")
        self.assertEqual(set(top + second), {SCREEN_BACKGROUND})
        x, y = self.retry_button(run)
        self.assertEqual(self.site.reports(path="/games"), [])

        self.site.set_unreachable(False)
        mark = self.site.mark()
        self.display.click(run.main_window, x, y)
        self.wait_for_report("/games", after=mark)
        wait_for(lambda: not self.overlay_shown(run), message="the overlay to go")

    def test_retry_while_the_site_is_still_unreachable_brings_the_overlay_back(self):
        self.site.set_unreachable(True)
        run = self.start_shell()
        wait_for(lambda: self.overlay_shown(run), message="the connection-failure overlay")
        x, y = self.retry_button(run)
        attempts = len(self.site.connections())
        self.display.click(run.main_window, x, y)
        wait_for(lambda: len(self.site.connections()) > attempts, message="the retry's connection")
        wait_for(lambda: self.overlay_shown(run), message="the overlay to come back")

    def test_a_server_that_never_answers_times_out_into_the_overlay_and_retry_asks_again(self):
        run, mark = self.open_from_games("/__silent")
        self.wait_for_request("/__silent", after=mark)
        self.assertFalse(self.overlay_shown(run))
        self.wait_for_time_out(run)
        x, y = self.retry_button(run)
        again = self.site.mark()
        self.display.click(run.main_window, x, y)
        self.wait_for_request("/__silent", after=again)
        wait_for(lambda: not self.overlay_shown(run), message="the overlay to go while the page loads again")

    def test_an_unanswered_basic_challenge_is_cancelled_and_the_servers_page_shows(self):
        run, mark = self.open_from_games(BASIC)
        page = self.wait_for_report(BASIC, after=mark)
        self.assertEqual(page.data["title"], "Sign-in required")
        self.assertTrue(stays_false(lambda: len(self.site.requests(path=BASIC, after=mark)) > 1, QUIET_PERIOD))
        self.assertEqual([request.authorization for request in self.site.requests(path=BASIC, after=mark)], [None])
        self.assertFalse(self.overlay_shown(run))


class AppPermissionTest(AppTestCase):
    # Camera and microphone stand-ins, so the engine has devices to ask about.
    CHROMIUM_FLAGS = ("--use-fake-device-for-media-stream",)

    def ask_for_camera(self):
        self.site.set_games_link(CAMERA)
        run = self.start_shell()
        self.wait_for_report("/games")
        run.click_centre()

        def dialog():
            asking = [window for window in run.windows() if "wants to use your camera" in self.display.title(window)]
            return asking[0] if asking else None
        window = wait_for(dialog, message="the permission dialog")
        return run, window

    def camera_outcome(self) -> str:
        return self.wait_for_report(CAMERA, phase="camera").data["outcome"]

    def test_a_camera_request_asks_naming_the_origin_and_escape_denies(self):
        run, window = self.ask_for_camera()
        self.display.screenshot(self.directory / "permission-dialog.png")
        self.assertIn(f"“https://{self.site.domain}”", self.display.title(window))
        self.display.key(window, "Escape")
        self.assertEqual(self.camera_outcome(), "NotAllowedError")

    def test_closing_the_dialog_denies(self):
        run, window = self.ask_for_camera()
        self.display.close(window)
        self.assertEqual(self.camera_outcome(), "NotAllowedError")

    def test_allow_grants(self):
        run, window = self.ask_for_camera()
        self.display.key(window, "alt+a")
        self.assertEqual(self.camera_outcome(), "granted")


if __name__ == "__main__":
    unittest.main()
