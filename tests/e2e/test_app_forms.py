"""Forms in the app: a form whose upload takes longer than the one-minute time-out is never cut, since the
engine does not tell whether its body is still being sent, and Retry after a form's failed post sends the
form again, body and all, never a GET of its address.

tests/site/pages/app/loads/form.html?size=N&action=ADDRESS posts a field "text" of N letters when clicked."""

import unittest
import urllib.parse

from harness import AppTestCase, stays_false, wait_for
from harness.app import TIME_OUT_WAIT

FORM = "/app/loads/form.html"
# 9 MB at 128 KB/s: the server takes about 72 seconds to read it all.
UPLOAD_SIZE = 9 * 1024 * 1024
UPLOAD_RATE = 128 * 1024
# "text=" and the letters.
FIELD = len("text=")


def form(size: int, action: str) -> str:
    return f"{FORM}?{urllib.parse.urlencode({'size': size, 'action': action})}"


class AppFormsTest(AppTestCase):
    def post_from_games(self, size: int, action: str):
        run, mark = self.open_from_games(form(size, action))
        self.wait_for_report(FORM, after=mark)
        mark = self.site.mark()
        run.click_centre()
        return run, mark

    def test_a_slow_upload_is_not_cut(self):
        run, mark = self.post_from_games(UPLOAD_SIZE, f"/__upload?rate={UPLOAD_RATE}")
        uploaded = self.wait_for_report("/__upload", after=mark, timeout=UPLOAD_SIZE / UPLOAD_RATE + TIME_OUT_WAIT)
        self.assertEqual(uploaded.data.get("title"), "Uploaded")
        self.assertEqual([(request.method, len(request.body)) for request in self.site.requests(path="/__upload")],
                         [("POST", FIELD + UPLOAD_SIZE)])
        self.assertFalse(self.overlay_shown(run))

    def test_retry_after_a_failed_post_posts_the_form_again(self):
        size = 1000
        # The server takes the form and closes the connection without a word: the engine reports a failure.
        run, mark = self.post_from_games(size, "/__silent?seconds=0")
        self.wait_for_overlay(run)
        posted = [(request.method, len(request.body)) for request in self.site.requests(path="/__silent", after=mark)]
        self.assertTrue(posted)
        self.assertEqual(set(posted), {("POST", FIELD + size)})

        again = self.site.mark()
        self.press_retry(run)
        self.wait_for_request("/__silent", after=again)
        self.wait_for_overlay(run)
        self.display.screenshot(self.directory / "after-retry-of-failed-post.png")
        self.assertTrue(stays_false(lambda: self.site.requests(path=FORM, after=again), 1.0))
        retried = [(request.method, len(request.body)) for request in self.site.requests(path="/__silent", after=again)]
        self.assertEqual(set(retried), {("POST", FIELD + size)})


if __name__ == "__main__":
    unittest.main()
