"""A missing desktop entry page lands on the games page, and a web view whose web process ended
loads its page again."""

import os
import signal

from harness import ShellTestCase, stays_false
from harness.engine_processes import web_processes

QUIET_PERIOD = 2.0


class MissingEntryPageTest(ShellTestCase):
    def test_missing_desktop_page_lands_on_the_games_page_and_its_404_page_never_runs(self):
        self.site.respond("/desktop", 404)
        start = self.site.mark()
        self.start_shell()
        self.wait_for_report("/games", after=start)
        self.assertTrue(self.site.requests(path="/desktop", after=start))
        self.assertTrue(stays_false(lambda: self.site.reports(path="/desktop", after=start), QUIET_PERIOD))
        self.display.screenshot(self.directory / "games-page.png")

    def test_other_missing_pages_are_shown(self):
        self.site.set_home_link("/desktop/x")
        start = self.site.mark()
        run = self.start_shell()
        self.wait_for_report("/desktop", after=start)
        run.click_centre()
        self.wait_for_report("/desktop/x", after=start)
        self.assertEqual(self.site.requests(path="/games", after=start), [])

    def test_ended_web_process_reloads_the_page_every_time(self):
        start = self.site.mark()
        run = self.start_shell()
        self.wait_for_report("/desktop", after=start)
        for _ in range(2):
            mark = self.site.mark()
            ended = web_processes(run.pid)
            self.assertTrue(ended)
            for pid in ended:
                os.kill(pid, signal.SIGKILL)
            self.wait_for_report("/desktop", after=mark)
        self.assertTrue(run.process.running())
