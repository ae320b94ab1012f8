"""The application menu: page actions by their shortcuts and through the menu, closing and quitting."""

import unittest

from harness import ShellTestCase, product_domain

RELOAD, BACK, FORWARD, HOME, QUIT = "ctrl+r", "ctrl+bracketleft", "ctrl+bracketright", "ctrl+shift+h", "ctrl+q"
# "Open Preview Site" has no shortcut: F10 opens the menu bar, Right twice reaches "View", and the
# fifth item down is "Open Preview Site" (after Reload, Back, Forward and Home).
OPEN_PREVIEW_THROUGH_MENU = ("F10", "Right", "Right", "Down", "Down", "Down", "Down", "Down", "Return")


class MenuTest(ShellTestCase):
    def setUp(self) -> None:
        super().setUp()
        self.shell = self.start_shell()
        self.wait_for_report("/desktop")

    def press(self, *keys: str) -> int:
        """Types the keys into the main window; returns the site's mark from just before."""
        mark = self.site.mark()
        self.shell.key(*keys)
        return mark

    def follow_home_link(self) -> None:
        mark = self.site.mark()
        self.shell.click_centre()
        self.wait_for_report("/games", after=mark)

    def test_reload_loads_the_page_again_as_a_reload(self):
        mark = self.press(RELOAD)

        shown = self.next_page_shown(mark)
        self.assertEqual((shown.path, shown.data["navigationType"]), ("/desktop", "reload"))
        self.assertEqual([request.path for request in self.site.requests(after=mark)], ["/desktop"])

    def test_back_and_forward_walk_the_history(self):
        self.follow_home_link()

        shown = self.next_page_shown(self.press(BACK))
        self.assertEqual((shown.path, shown.data["navigationType"]), ("/desktop", "back_forward"))
        shown = self.next_page_shown(self.press(FORWARD))
        self.assertEqual((shown.path, shown.data["navigationType"]), ("/games", "back_forward"))

    def test_back_and_forward_without_history_do_nothing(self):
        for key in (BACK, FORWARD):
            with self.subTest(key=key):
                # The reload after the key is the marker: the first page shown after the key is its.
                shown = self.next_page_shown(self.press(key, RELOAD))
                self.assertEqual((shown.path, shown.data["navigationType"]), ("/desktop", "reload"))

    def test_home_starts_a_new_load_of_the_home_page(self):
        for start in ("the home page", "another page"):
            with self.subTest(shown=start):
                if start == "another page":
                    self.follow_home_link()
                mark = self.press(HOME)
                shown = self.next_page_shown(mark)
                self.assertEqual((shown.path, shown.data["navigationType"]), ("/desktop", "navigate"))
                request = self.site.requests(after=mark)[0]
                self.assertEqual((request.host, request.port, request.path), (product_domain(), 443, "/desktop"))

    def test_open_preview_site_loads_the_preview_in_the_window(self):
        mark = self.press(*OPEN_PREVIEW_THROUGH_MENU)

        shown = self.next_page_shown(mark)
        self.assertEqual(shown.url, f"https://{product_domain()}:8443/desktop")
        request = self.site.requests(after=mark)[0]
        self.assertEqual((request.host, request.port, request.path), (product_domain(), 8443, "/desktop"))
        self.assertEqual(self.browser.opened(), [])


class EndingTest(ShellTestCase):
    def test_closing_the_window_or_quitting_ends_the_process(self):
        ways = {"the window's close button": lambda run: self.display.close(run.main_window),
                "Ctrl+Q": lambda run: run.key(QUIT)}
        for way, end in ways.items():
            with self.subTest(way=way):
                mark = self.site.mark()
                run = self.start_shell()
                self.wait_for_report("/desktop", after=mark)
                end(run)
                self.assertEqual(run.wait_for_exit(), 0)


if __name__ == "__main__":
    unittest.main()
