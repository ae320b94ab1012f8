"""HTTP authentication: a Basic challenge gets the shell's sign-in dialog over the main window, the
credential typed there reaches the site, Cancel sends none, and after three refusals the engine
answers by itself. Other kinds of challenge keep the engine's own handling.
"""

import base64

from harness import ShellTestCase, stays_false
from harness.sheets import sheets, type_text, wait_for_no_sheet, wait_for_sheet

BASIC = "/__basic/area"
DIGEST = "/__digest"
QUIET_PERIOD = 2.0


def basic_header(user: str, password: str) -> str:
    return "Basic " + base64.b64encode(f"{user}:{password}".encode()).decode()


class AuthenticationTest(ShellTestCase):
    def open_protected(self, path: str = BASIC):
        self.site.set_home_link(path)
        start = self.site.mark()
        run = self.start_shell()
        self.wait_for_report("/desktop", after=start)
        mark = self.site.mark()
        run.click_centre()
        self.wait_for_request(path, after=mark)
        return run, mark

    def authorizations(self, after: int, path: str = BASIC) -> list[str | None]:
        return [request.authorization for request in self.site.requests(path=path, after=after)]

    def sign_in(self, run, sheet: int, user: str, password: str) -> None:
        """Types as a user would: the user name field has the keyboard, Tab goes to the password."""
        type_text(run, sheet, f"{user}\t{password}")
        run.display.key(sheet, "Return")

    def test_credential_typed_into_the_dialog_reaches_the_site(self):
        run, mark = self.open_protected()
        sheet = wait_for_sheet(run)
        self.display.screenshot(self.directory / "sign-in-dialog.png")
        self.sign_in(run, sheet, "maker", "let-me-in")
        self.wait_for_report(BASIC, after=mark)
        self.assertEqual(self.authorizations(mark)[0], None)
        self.assertIn(basic_header("maker", "let-me-in"), self.authorizations(mark))
        wait_for_no_sheet(run)
        self.display.screenshot(self.directory / "signed-in.png")

    def test_cancel_sends_no_credential_and_leaves_the_window_usable(self):
        run, mark = self.open_protected()
        sheet = wait_for_sheet(run)
        run.display.key(sheet, "Escape")
        wait_for_no_sheet(run)
        self.assertTrue(stays_false(lambda: any(self.authorizations(mark)), QUIET_PERIOD))
        # The window still answers the user: Home loads the desktop entry page.
        home = self.site.mark()
        run.key("ctrl+shift+h")
        self.wait_for_report("/desktop", after=home)

    def test_three_refusals_end_in_the_engines_own_handling(self):
        run, mark = self.open_protected()
        shown = []
        for attempt in range(3):
            sheet = wait_for_sheet(run, besides=tuple(shown))
            shown.append(sheet)
            self.sign_in(run, sheet, "maker", f"wrong-{attempt}")
        wait_for_no_sheet(run)
        self.assertTrue(stays_false(lambda: sheets(run), QUIET_PERIOD))
        self.display.screenshot(self.directory / "engine-own-handling.png")
        sent = [value for value in self.authorizations(mark) if value]
        self.assertEqual(sent, [basic_header("maker", f"wrong-{attempt}") for attempt in range(3)])

    def test_digest_challenge_gets_no_dialog(self):
        run, _ = self.open_protected(DIGEST)
        self.assertTrue(stays_false(lambda: sheets(run), QUIET_PERIOD))
