"""The app's start: the window, the games page as the first request, the user agent every request
carries, the script bridge, and the end of the process when the window closes."""

import unittest

from harness import MAIN_TITLE, AppTestCase, product_domain, short_version, wait_for

BRIDGE = "/app/bridge.html"
SAFARI_TOKEN = " Version/18.0 Safari/605.1.15"


class AppStartUpTest(AppTestCase):
    def test_the_games_page_is_the_first_request_and_every_request_carries_the_apps_user_agent(self):
        self.site.set_games_link(BRIDGE)
        run = self.start_shell()
        self.assertEqual(self.display.title(run.main_window), MAIN_TITLE)
        self.wait_for_report("/games")
        first = self.site.requests()[0]
        self.assertEqual((first.method, first.scheme, first.host, first.path, first.query),
                         ("GET", "https", product_domain(), "/games", {}))

        run.click_centre()
        bridge = self.wait_for_report(BRIDGE, phase="bridge")
        user_agent = bridge.data["userAgent"]
        # The engine's own user agent names Safari, so no Safari token is added; the ending follows.
        self.assertTrue(user_agent.endswith(f" RovoRovivuz/{short_version()} (macos)"), user_agent)
        self.assertIn("QtWebEngine/", user_agent)
        self.assertNotIn(SAFARI_TOKEN, user_agent)
        seen = {request.headers.get("user-agent") for request in self.site.requests(reports=True)}
        self.assertEqual(seen, {user_agent})

    def test_the_main_document_gets_the_frozen_global_and_the_event_once(self):
        self.site.set_games_link(BRIDGE)
        run = self.start_shell()
        self.wait_for_report("/games")
        run.click_centre()
        report = self.wait_for_report(BRIDGE, phase="bridge").data
        self.assertTrue(report["defined"])
        self.assertTrue(report["sameObject"])
        self.assertTrue(report["frozen"])
        self.assertEqual(report["keys"], ["platform", "version"])
        self.assertEqual((report["platform"], report["version"]), ("macos", short_version()))
        self.assertEqual(report["events"], 1)

    def test_closing_the_window_ends_the_process(self):
        run = self.start_shell()
        self.wait_for_report("/games")
        self.display.close(run.main_window)
        self.assertEqual(run.wait_for_exit(), 0)


if __name__ == "__main__":
    unittest.main()
