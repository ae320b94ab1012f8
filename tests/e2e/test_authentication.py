"""HTTP authentication: a Basic challenge gets the shell's sign-in dialog over the main window, the
credential typed there reaches the site and Cancel sends none. After three refusals, and for every
other kind of challenge, the request goes on without a credential: no dialog, not even the engine's
own form, and the page shows the server's 401 answer. A sign-in whose load goes away closes.
"""

import base64
import urllib.parse

from harness import ShellTestCase, stays_false, wait_for, wait_until_settled
from harness.sheets import leave_under, sheets, type_text, wait_for_no_sheet, wait_for_sheet

BASIC = "/__basic/area"
DIGEST = "/__digest"
ASK = "/panels/ask.html"
# The title of the stand-in site's 401 page.
REFUSED_TITLE = "Sign-in required"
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
        self.wait_for_request(urllib.parse.urlsplit(path).path, after=mark)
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

    def test_three_refusals_show_the_servers_401_page_without_a_fourth_dialog(self):
        run, mark = self.open_protected()
        shown = []
        for attempt in range(3):
            sheet = wait_for_sheet(run, besides=tuple(shown))
            shown.append(sheet)
            self.sign_in(run, sheet, "maker", f"wrong-{attempt}")
        # The page itself says what it shows: the 401 page, not a form of the engine's over the last page.
        self.assertEqual(self.wait_for_report(BASIC, after=mark).data["title"], REFUSED_TITLE)
        wait_for_no_sheet(run)
        self.assertTrue(stays_false(lambda: sheets(run), QUIET_PERIOD))
        self.display.screenshot(self.directory / "after-three-refusals.png")
        sent = [value for value in self.authorizations(mark) if value]
        self.assertEqual(sent, [basic_header("maker", f"wrong-{attempt}") for attempt in range(3)])

    def test_digest_page_shows_its_401_page_without_a_dialog(self):
        run, mark = self.open_protected(DIGEST)
        self.assertEqual(self.wait_for_report(DIGEST, after=mark).data["title"], REFUSED_TITLE)
        self.assertTrue(stays_false(lambda: sheets(run), QUIET_PERIOD))
        self.display.screenshot(self.directory / "digest.png")
        self.assertEqual(self.authorizations(mark, DIGEST), [None])

    def test_sign_in_closes_when_its_page_goes_elsewhere_and_the_next_question_shows(self):
        # The page fetches a protected page, then, while the sign-in waits, goes elsewhere.
        target = f"{ASK}?{urllib.parse.urlencode({'what': 'alert', 'message': 'On the next page'})}"
        run, mark = self.open_protected(f"{ASK}?{urllib.parse.urlencode({'what': 'sign-in', 'leave': target})}")
        self.wait_for_request(BASIC, after=mark)
        sign_in = wait_for_sheet(run)
        wait_until_settled(lambda: run.display.picture(run.main_window), message="the page under the sign-in")
        self.display.screenshot(self.directory / "sign-in-before-leaving.png")
        leaving = leave_under(self, run, sign_in, "after-leaving.png")
        answered = wait_for(lambda: self.site.requests(path="/panels/answered", after=leaving),
                            message="the next page's answer")
        self.assertEqual([request.query["value"] for request in answered], [["closed"]])
        self.assertEqual([value for value in self.authorizations(mark) if value], [])
