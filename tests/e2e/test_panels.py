"""Page panels: alerts, confirmations and file choosers are real dialogs over the main window,
answered by the user; pointer lock is granted at once; a text prompt keeps the engine's own dialog.

Each case follows the home page's link to tests/site/pages/panels/ask.html, which asks its question
and tells the site the answer it got (GET /panels/answered?what=&value=).
"""

import os
import signal
import urllib.parse

from harness import ShellTestCase, stays_false, wait_for, wait_until_settled
from harness.engine_processes import web_processes
from harness.sheets import sheets, type_text, wait_for_no_sheet, wait_for_sheet

ASK = "/panels/ask.html"
QUIET_PERIOD = 2.0


class PanelsTest(ShellTestCase):
    def open_asking(self, what: str, message: str | None = None):
        """Starts the shell and follows the home page's link to the page that asks; the run and a mark."""
        query = {"what": what, **({"message": message} if message else {})}
        self.site.set_home_link(f"{ASK}?{urllib.parse.urlencode(query)}")
        start = self.site.mark()
        run = self.start_shell()
        self.wait_for_report("/desktop", after=start)
        run.click_centre()
        self.wait_for_report(ASK, after=start)
        return run, start

    def click_when_ready(self, run, after: int) -> None:
        """Clicks the page once it waits for a click."""
        self.wait_for_request("/panels/ready", after=after)
        run.click_centre()

    def answers(self, after: int) -> list[str]:
        return [request.query["value"][0] for request in self.site.requests(path="/panels/answered", after=after)]

    def wait_for_answers(self, after: int, count: int = 1) -> list[str]:
        return wait_for(lambda: self.answers(after) if len(self.answers(after)) >= count else None,
                        message=f"{count} answer(s) from the page")

    def keep_screenshot(self, name: str) -> None:
        self.display.screenshot(self.directory / f"{name}.png")

    def test_alert_is_a_dialog_over_the_main_window_and_the_page_waits_for_it(self):
        run, start = self.open_asking("alert", "Saved <b>twice</b>")
        sheet = wait_for_sheet(run)
        self.keep_screenshot("alert")
        self.assertEqual(self.answers(start), [])
        run.display.key(sheet, "Return")
        self.assertEqual(self.wait_for_answers(start), ["closed"])
        wait_for_no_sheet(run)

    def test_confirmation_answers_true_for_ok_and_false_otherwise(self):
        # name: (how the user ends it, what the page gets)
        cases = {"OK by Return": ("Return", "true"), "Escape": ("Escape", "false"),
                 "Cancel button": ("click-cancel", "false")}
        for name, (how, expected) in cases.items():
            with self.subTest(name):
                run, start = self.open_asking("confirm", "Leave the studio?")
                sheet = wait_for_sheet(run)
                if how == "click-cancel":
                    self.keep_screenshot("confirm")
                    geometry = run.display.geometry(sheet)
                    # The buttons share the dialog's bottom row in the order they were added: OK, Cancel.
                    run.display.click(sheet, geometry.width * 3 // 4, geometry.height - 18)
                else:
                    run.display.key(sheet, how)
                self.assertEqual(self.wait_for_answers(start), [expected])
                run.process.stop()

    def test_alert_of_a_hidden_popup_is_a_dialog_over_the_main_window(self):
        run, start = self.open_asking("popup-alert", "From the popup")
        sheet = wait_for_sheet(run)
        self.assertEqual(len(run.windows()), 2)
        run.display.key(sheet, "Return")
        self.assertEqual(self.wait_for_answers(start), ["closed"])

    def test_sign_in_and_alert_asked_together_are_shown_one_after_the_other(self):
        run, start = self.open_asking("alert-and-sign-in", "First this")
        first = wait_for_sheet(run)
        self.wait_for_request("/__basic/fetched", after=start)
        self.assertTrue(stays_false(lambda: len(sheets(run)) > 1, QUIET_PERIOD))
        run.display.key(first, "Escape")
        second = wait_for_sheet(run, besides=(first,))
        self.assertEqual(len(sheets(run)), 1)
        run.display.key(second, "Escape")
        self.assertEqual(sorted(self.wait_for_answers(start, 2)), ["closed", "fetch failed"])
        wait_for_no_sheet(run)

    def test_alerts_in_a_loop_are_answered_one_after_the_other(self):
        run, start = self.open_asking("alerts", "Round")
        seen = []
        for round_number in (1, 2, 3):
            sheet = wait_for_sheet(run, besides=tuple(seen))
            seen.append(sheet)
            self.assertEqual(len(sheets(run)), 1)
            run.display.key(sheet, "Return")
            self.assertEqual(self.wait_for_answers(start, round_number)[-1], f"closed {round_number}")
        wait_for_no_sheet(run)

    def test_file_upload_gets_the_file_the_user_chose(self):
        chosen = self.directory / "upload me.txt"
        chosen.write_text("hello from the disk\n")
        run, start = self.open_asking("file")
        self.click_when_ready(run, start)
        sheet = wait_for_sheet(run)
        self.keep_screenshot("file-chooser")
        # A leading "/" opens the chooser's location entry: the rest is typed once it is drawn.
        type_text(run, sheet, "/")
        wait_until_settled(lambda: run.display.picture(sheet), period=0.5, message="the location entry")
        type_text(run, sheet, str(chosen)[1:])
        run.display.key(sheet, "Return")
        self.assertEqual(self.wait_for_answers(start), ["upload me.txt=hello from the disk"])
        wait_for_no_sheet(run)

    def test_cancelled_file_chooser_gives_the_page_no_file(self):
        run, start = self.open_asking("file")
        self.click_when_ready(run, start)
        sheet = wait_for_sheet(run)
        run.display.key(sheet, "Escape")
        wait_for_no_sheet(run)
        self.assertTrue(stays_false(lambda: any(answer != "cancelled" for answer in self.answers(start)),
                                    QUIET_PERIOD))

    def test_pointer_lock_is_granted_without_a_question(self):
        run, start = self.open_asking("pointer")
        self.click_when_ready(run, start)
        self.assertEqual(self.wait_for_answers(start), ["locked"])
        self.assertEqual(sheets(run), [])

    def test_text_prompt_keeps_the_engines_own_dialog(self):
        run, start = self.open_asking("prompt", "Your name?")
        self.assertTrue(stays_false(lambda: sheets(run), QUIET_PERIOD))
        self.keep_screenshot("prompt")
        run.key("Return")
        self.assertEqual(self.wait_for_answers(start), ["default"])

    def test_main_window_stays_while_its_sheet_is_open_and_closes_once_it_is_answered(self):
        run, start = self.open_asking("alert")
        sheet = wait_for_sheet(run)
        run.display.close(run.main_window)
        self.assertTrue(stays_false(lambda: run.main_window not in run.windows(), QUIET_PERIOD))
        run.display.key(sheet, "Return")
        self.assertEqual(self.wait_for_answers(start), ["closed"])
        run.display.close(run.main_window)
        self.assertEqual(run.wait_for_exit(), 0)

    def test_confirmation_closed_by_the_window_manager_answers_false(self):
        run, start = self.open_asking("confirm", "Close me?")
        run.display.close(wait_for_sheet(run))
        self.assertEqual(self.wait_for_answers(start), ["false"])
        wait_for_no_sheet(run)

    def test_ended_web_process_under_an_open_alert_reloads_and_its_answer_reaches_nobody(self):
        run, start = self.open_asking("alert")
        sheet = wait_for_sheet(run)
        mark = self.site.mark()
        for pid in web_processes(run.pid):
            os.kill(pid, signal.SIGKILL)
        self.wait_for_request(ASK, after=mark)
        run.display.key(sheet, "Return")
        # The reloaded page asks again; its alert is answered like the first.
        second = wait_for_sheet(run, besides=(sheet,))
        run.display.key(second, "Return")
        self.assertIn("closed", self.wait_for_answers(start))
        self.assertTrue(run.process.running())

