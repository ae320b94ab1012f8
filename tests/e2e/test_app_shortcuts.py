"""The app's keyboard shortcuts on real pages: Ctrl+R and F5 reload, Ctrl+[ and Alt+Left go back,
Ctrl+Shift+H loads the games page, and every other combination of those keys does nothing."""

import unittest

from harness import AppTestCase, product_domain, stays_false

LANDED = "/navigation/landed.html"
QUIET_PERIOD = 1.5


class AppShortcutsTest(AppTestCase):
    def setUp(self) -> None:
        super().setUp()
        self.site.set_games_link(f"https://{product_domain()}{LANDED}")
        self.run_ = self.start_shell()
        self.wait_for_report("/games")

    def go_to_landed(self) -> None:
        mark = self.site.mark()
        self.run_.click_centre()
        self.wait_for_report(LANDED, after=mark)

    def requests_after(self, keys: str, path: str) -> bool:
        """Whether pressing keys brings a request for path."""
        mark = self.site.mark()
        self.run_.key(keys)
        return not stays_false(lambda: self.site.requests(path=path, after=mark), QUIET_PERIOD)

    def test_reload_shortcuts(self):
        self.go_to_landed()
        for keys, reloads in (("ctrl+r", True), ("F5", True), ("ctrl+shift+r", False), ("super+r", False),
                              ("ctrl+F5", False), ("shift+F5", False), ("r", False), ("ctrl+alt+r", False)):
            with self.subTest(keys):
                self.assertEqual(self.requests_after(keys, LANDED), reloads)

    def test_back_shortcuts(self):
        for keys in ("ctrl+bracketleft", "alt+Left"):
            with self.subTest(keys):
                self.go_to_landed()
                mark = self.site.mark()
                self.run_.key(keys)
                self.wait_for_report("/games", after=mark)
        with self.subTest("other modifiers"):
            self.go_to_landed()
            for keys in ("ctrl+shift+bracketleft", "Left", "ctrl+Left", "alt+shift+Left", "super+bracketleft"):
                self.assertFalse(self.requests_after(keys, "/games"), keys)

    def test_back_on_the_first_page_does_nothing(self):
        mark = self.site.mark()
        self.run_.key("ctrl+bracketleft")
        self.assertTrue(stays_false(lambda: self.site.requests(after=mark), QUIET_PERIOD))

    def test_home_shortcut(self):
        self.go_to_landed()
        for keys in ("ctrl+h", "ctrl+alt+h", "shift+h", "super+shift+h", "ctrl+alt+shift+h"):
            with self.subTest(keys):
                self.assertFalse(self.requests_after(keys, "/games"))
        with self.subTest("ctrl+shift+h"):
            self.assertTrue(self.requests_after("ctrl+shift+h", "/games"))


if __name__ == "__main__":
    unittest.main()
