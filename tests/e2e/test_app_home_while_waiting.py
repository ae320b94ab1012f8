"""The home shortcut pressed while a page waits for its server starts a load of its own: the games page's load
is timed from its own start and Retry asks for it again, not for the page it replaced. (One minute of waiting:
a file of its own, so that ctest runs it beside the other tests that wait for the time-out.)"""

import unittest

from harness import AppTestCase


class AppHomeWhileWaitingTest(AppTestCase):
    def test_the_home_shortcut_while_a_page_waits_for_its_server_times_out_on_its_own(self):
        run, mark = self.open_from_games("/__silent")
        self.wait_for_request("/__silent", after=mark)
        self.site.set_silent("/games")
        home = self.site.mark()
        run.key("ctrl+shift+h")
        self.wait_for_request("/games", after=home)
        self.wait_for_time_out(run)

        # Retry asks again for what timed out: the games page, not the page it replaced.
        again = self.site.mark()
        self.press_retry(run)
        self.wait_for_request("/games", after=again)
        self.assertEqual(self.site.requests(path="/__silent", after=again), [])



if __name__ == "__main__":
    unittest.main()
