"""The studio page answers HTTP Basic authentication with its own dialog, in the user's language.

The studio host shows a Basic-protected page of the stand-in site; the site sees exactly the
credential typed into the dialog when the user confirms, and none when the user cancels, presses
Escape or closes the dialog.
"""

import base64
import unittest

from harness import stays_false
from harness.studio import StudioTestCase

PATH = "/__basic"
ENGLISH_TITLE = "Sign in required"
CHINESE_TITLE = "需要登录"


def basic(user: str, password: str) -> str:
    return "Basic " + base64.b64encode(f"{user}:{password}".encode()).decode()


class StudioHttpAuth(StudioTestCase):
    def open_dialog(self, language: str = "en_US.UTF-8", title: str = ENGLISH_TITLE):
        self.mark = self.site.mark()
        run = self.start_studio(PATH, language)
        dialog = self.wait_for_dialog(run, title)
        return run, dialog

    def type_credential(self, dialog: int, user: str, password: str) -> None:
        """Types into both fields: the user-name field has the focus, Tab moves to the password field."""
        self.type_text(dialog, user)
        self.display.key(dialog, "Tab")
        self.type_text(dialog, password)

    def authorizations(self) -> list[str | None]:
        return [request.authorization for request in self.site.requests(path=PATH, after=self.mark)]

    def assert_asked_once_without_credential(self) -> None:
        # The engine waits for the dialog: one request, no empty credential sent again and again.
        self.assertEqual(self.authorizations(), [None])

    def assert_cancelled(self, run, dialog) -> None:
        self.dialog_closes(run, dialog)
        report = self.wait_for_report(PATH, after=self.mark)
        self.assertEqual(report.data["title"], "Sign-in required")
        self.assertTrue(stays_false(lambda: any(self.authorizations()), 2.0), self.authorizations())
        self.assertEqual(self.authorizations(), [None])

    def test_confirm_sends_the_credential_as_typed(self):
        run, dialog = self.open_dialog()
        self.assert_asked_once_without_credential()
        self.type_credential(dialog, "maker", "let-me-in")
        self.display.screenshot(self.directory / "dialog-en.png")
        # From the password field, Tab moves to Cancel, then to the confirm button.
        self.display.key(dialog, "Tab", "Tab", "space")

        self.dialog_closes(run, dialog)
        report = self.wait_for_report(PATH, after=self.mark)
        self.assertEqual(report.data["title"], "Signed in")
        self.assertEqual(self.authorizations(), [None, basic("maker", "let-me-in")])

    def test_confirm_with_both_fields_empty_sends_an_empty_credential(self):
        run, dialog = self.open_dialog()
        self.display.key(dialog, "Tab", "Tab", "Tab", "space")

        self.dialog_closes(run, dialog)
        # The site refuses it and the engine asks again, with a fresh dialog.
        again = self.wait_for_dialog(run, ENGLISH_TITLE)
        self.assertEqual(self.authorizations(), [None, basic("", "")])
        self.display.key(again, "Escape")
        self.dialog_closes(run, again)
        report = self.wait_for_report(PATH, after=self.mark)
        self.assertEqual(report.data["title"], "Sign-in required")

    def test_cancel_sends_no_credential(self):
        run, dialog = self.open_dialog()
        self.type_credential(dialog, "maker", "let-me-in")
        self.display.key(dialog, "Tab", "space")
        self.assert_cancelled(run, dialog)

    def test_escape_cancels(self):
        run, dialog = self.open_dialog()
        self.type_text(dialog, "maker")
        self.display.key(dialog, "Escape")
        self.assert_cancelled(run, dialog)

    def test_closing_the_dialog_cancels(self):
        run, dialog = self.open_dialog()
        self.type_text(dialog, "maker")
        self.display.close(dialog)
        self.assert_cancelled(run, dialog)

    def test_return_in_a_field_presses_no_button(self):
        run, dialog = self.open_dialog()
        self.type_text(dialog, "maker")
        self.display.key(dialog, "Return")
        self.assertTrue(stays_false(lambda: dialog not in run.windows(), 1.5))
        self.assert_asked_once_without_credential()
        self.display.key(dialog, "Escape")
        self.assert_cancelled(run, dialog)

    def test_the_window_under_the_dialog_does_not_close_while_it_is_open(self):
        run, dialog = self.open_dialog()
        # The dialog is modal over the page's window: a close request for that window is refused.
        self.display.close(run.main_window)
        both_shown = lambda: run.main_window in run.windows() and dialog in run.windows()
        self.assertTrue(stays_false(lambda: not both_shown(), 1.5))
        self.display.key(dialog, "Escape")
        self.assert_cancelled(run, dialog)
        self.assertIn(run.main_window, run.windows())

    def test_chinese_locale_shows_the_chinese_dialog(self):
        run, dialog = self.open_dialog("zh_CN.UTF-8", CHINESE_TITLE)
        self.type_credential(dialog, "maker", "let-me-in")
        self.display.screenshot(self.directory / "dialog-zh.png")
        self.display.key(dialog, "Tab", "Tab", "space")

        self.dialog_closes(run, dialog)
        self.assertEqual(self.wait_for_report(PATH, after=self.mark).data["title"], "Signed in")
        self.assertEqual(self.authorizations(), [None, basic("maker", "let-me-in")])

    def test_any_other_language_shows_the_english_dialog(self):
        run, dialog = self.open_dialog("fr_FR.UTF-8", ENGLISH_TITLE)
        self.display.key(dialog, "Escape")
        self.assert_cancelled(run, dialog)


if __name__ == "__main__":
    unittest.main()
