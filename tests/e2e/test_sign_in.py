"""Sign-in: the sheet over the main window, the challenge and verifier, and cancelling."""

import re
import unittest

from harness import ShellTestCase, product_domain, wait_for
from standin import s256

BASE64URL_43 = re.compile(r"^[A-Za-z0-9_-]{43}$")


class SignInTest(ShellTestCase):
    def setUp(self) -> None:
        super().setUp()
        # The home page links to the sign-in start address with a stale challenge and an item of its own.
        self.site.set_home_link(f"https://api.{product_domain()}/auth/desktop/start?cc=stale&from=home")
        self.shell = self.start_shell()
        self.wait_for_report("/desktop")

    def open_sheet(self) -> tuple[int, object]:
        """Clicks the sign-in link; returns the sheet's window and what the sign-in service saw."""
        mark = self.site.mark()
        self.shell.click_centre()
        start = wait_for(lambda: next(iter(self.site.sign_in_starts(after=mark)), None),
                         message="the sign-in start request")
        sheet = wait_for(lambda: next((window for window in self.shell.windows() if window != self.shell.main_window),
                                      None), message="the sign-in sheet")
        return sheet, start

    def test_sign_in_goes_through_the_sheet_and_finishes_with_the_matching_verifier(self):
        self.site.set_sign_in_forwards(False)
        mark = self.site.mark()
        sheet, start = self.open_sheet()

        self.assertEqual(self.display.transient_for(sheet), self.shell.main_window)
        self.assertIn("_NET_WM_STATE_MODAL", self.display.window_states(sheet))
        self.assertEqual(len(start.challenges), 1, start.challenges)
        self.assertRegex(start.challenges[0], BASE64URL_43)
        request = self.wait_for_request("/auth/desktop/start", after=mark)
        self.assertEqual(request.host, f"api.{product_domain()}")
        self.assertEqual(request.query, {"from": ["home"], "cc": start.challenges})
        # Only the sheet asks for the start address: the main window's own navigation never leaves.
        self.assertEqual(len(self.site.requests("/auth/desktop/start", after=mark)), 1)

        self.wait_for_report("/auth/desktop/start", after=mark)
        geometry = self.display.geometry(sheet)
        self.display.click(sheet, geometry.width // 2, geometry.height // 2)
        finish = wait_for(lambda: next(iter(self.site.sign_in_finishes(after=mark)), None),
                          message="the sign-in finish request")
        self.assertEqual(finish.code, start.code)
        self.assertRegex(finish.verifier, BASE64URL_43)
        self.assertEqual(s256(finish.verifier), start.challenges[0])
        self.assertTrue(finish.verified)
        self.wait_for_report("/auth/desktop/finish", after=mark)
        wait_for(lambda: self.shell.windows() == [self.shell.main_window], message="the sheet to close")
        finish_request = self.wait_for_request("/auth/desktop/finish", after=mark)
        self.assertEqual(list(finish_request.query), ["code", "cv"])

    def test_cancelling_the_sheet_leaves_the_page_and_finishes_nothing(self):
        self.site.set_sign_in_forwards(False)
        mark = self.site.mark()
        sheet, first = self.open_sheet()

        self.display.close(sheet)
        wait_for(lambda: self.shell.windows() == [self.shell.main_window], message="the sheet to close")
        # The page is still the one with the link: a second click opens a new sheet, with a fresh challenge.
        _, second = self.open_sheet()
        self.assertNotEqual(second.challenges, first.challenges)
        self.assertEqual(self.site.sign_in_finishes(after=mark), [])
        self.assertEqual([report.path for report in self.site.reports(phase="show", after=mark)
                          if report.data.get("top") and report.path != "/auth/desktop/start"], [])


if __name__ == "__main__":
    unittest.main()
