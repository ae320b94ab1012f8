"""Camera and microphone: pages of the product domain and its subdomains get them without a
question; any other page the window shows (here the payment provider's) makes the shell ask the
user, naming the page's host, and gets them only when the user allows. The page judged is the one
that asks, not one the window is still loading; a new window's blank page is judged as the page that
opened it. A question whose page has gone closes.

The machine has no camera or microphone, so the shell is started with a GStreamer plugin of the
tests (capture_devices/) on its GST_PLUGIN_PATH, which offers a test camera and a test microphone.
"""

import dataclasses
import os
import urllib.parse

from harness import ShellTestCase, product_domain, stays_false, wait_for, wait_until_settled
from harness.shell import ShellEnvironment
from harness.sheets import leave_under, sheets, wait_for_no_sheet, wait_for_sheet

ASK = "/panels/ask.html"
QUIET_PERIOD = 2.0
PAYMENT_PAGE_HOST = "checkout.stripe.com"


@dataclasses.dataclass(frozen=True)
class WithTestDevices(ShellEnvironment):
    plugins: str = ""
    # The file where the test devices note each capture that starts.
    capture_log: str = ""

    def variables(self) -> dict[str, str]:
        return {**super().variables(), "GST_PLUGIN_PATH": self.plugins, "VIVI_TEST_CAPTURE_LOG": self.capture_log}


class MediaTest(ShellTestCase):
    def open_asking(self, what: str, host: str | None = None, page: str = ASK, **more: str):
        """Starts the shell with the test devices and follows the home page's link to a page of host
        that asks for what (with more in its query); the run and a mark."""
        plugins = os.environ.get("VIVI_TEST_CAPTURE_DEVICES")
        if not plugins:
            self.skipTest("VIVI_TEST_CAPTURE_DEVICES does not name the test capture devices")
        self.capture_log = self.directory / f"captures-{what}.log"
        self.capture_log.unlink(missing_ok=True)
        environment = WithTestDevices(**{field.name: getattr(self.environment, field.name)
                                         for field in dataclasses.fields(ShellEnvironment)},
                                      plugins=plugins, capture_log=str(self.capture_log))
        path = f"{page}?{urllib.parse.urlencode({'what': what, **more})}"
        self.site.set_home_link(f"https://{host}{path}" if host else path)
        start = self.site.mark()
        run = self.start_shell(environment=environment)
        self.wait_for_report("/desktop", after=start)
        run.click_centre()
        self.wait_for_report(ASK, after=start, top=None)
        return run, start

    def answers(self, after: int) -> list[str]:
        return [request.query["value"][0] for request in self.site.requests(path="/panels/answered", after=after)]

    def captures(self) -> list[str]:
        """The captures that the test devices started, in order."""
        return self.capture_log.read_text().split() if self.capture_log.exists() else []

    def wait_for_answer(self, after: int) -> str:
        return wait_for(lambda: (self.answers(after) or [None])[0], message="the page's answer")

    def test_product_pages_get_camera_and_microphone_without_a_question(self):
        cases = {"camera": (None, "camera", "granted video"),
                 "microphone on a subdomain": (f"studio.{product_domain()}", "microphone", "granted audio"),
                 "both": (None, "both", "granted audio+video")}
        for name, (host, what, expected) in cases.items():
            with self.subTest(name):
                run, start = self.open_asking(what, host)
                self.assertEqual(self.wait_for_answer(start), expected)
                self.assertEqual(sheets(run), [])
                self.assertTrue(self.captures())
                run.process.stop()

    def test_a_frame_of_another_host_in_a_product_page_gets_the_product_pages_answer(self):
        run, start = self.open_asking("camera", page="/panels/framed.html")
        self.assertEqual(self.wait_for_answer(start), "granted video")
        self.assertEqual(sheets(run), [])

    def test_other_pages_make_the_shell_ask_the_user(self):
        # name: (what the page asks for, how the user answers, what the page gets)
        cases = {"allowed": ("camera", "click Allow", "granted video"),
                 "denied": ("both", "Escape", "refused NotAllowedError")}
        for name, (what, how, expected) in cases.items():
            with self.subTest(name):
                run, start = self.open_asking(what, PAYMENT_PAGE_HOST)
                sheet = wait_for_sheet(run)
                self.display.screenshot(self.directory / f"permission-{name}.png")
                self.assertEqual(self.answers(start), [])
                if how == "click Allow":
                    geometry = run.display.geometry(sheet)
                    # The buttons share the dialog's bottom row in the order Deny, Allow.
                    run.display.click(sheet, geometry.width * 3 // 4, geometry.height - 18)
                else:
                    run.display.key(sheet, how)
                self.assertEqual(self.wait_for_answer(start), expected)
                self.assertEqual(bool(self.captures()), expected.startswith("granted"))
                wait_for_no_sheet(run)
                run.process.stop()

    def test_question_closes_when_its_page_goes_elsewhere_and_the_next_question_shows(self):
        target = f"{ASK}?{urllib.parse.urlencode({'what': 'alert', 'message': 'On the next page'})}"
        run, start = self.open_asking("camera", PAYMENT_PAGE_HOST, leave=target)
        question = wait_for_sheet(run)
        self.display.screenshot(self.directory / "permission-question.png")
        leaving = leave_under(self, run, question, "after-leaving-the-question.png")
        self.assertEqual(self.answers(leaving), ["closed"])
        self.assertEqual(self.captures(), [])

    def test_page_asking_while_the_window_loads_home_gets_neither_a_question_nor_the_camera(self):
        run, start = self.open_asking("camera", PAYMENT_PAGE_HOST, wait="click")
        self.wait_for_request("/panels/ready", after=start)
        # Home starts a load of a product page that does not arrive yet: the payment page still shows,
        # and it asks now. WebKitGTK refuses a page's request by itself while a load of another origin
        # goes on in its view: nothing reaches the window, and nothing is captured.
        self.site.hold("/desktop")
        home = self.site.mark()
        run.key("ctrl+shift+h")
        self.wait_for_request("/desktop", after=home)
        run.click_centre()
        self.assertTrue(stays_false(lambda: sheets(run) or self.captures(), QUIET_PERIOD))
        self.site.release("/desktop")
        self.wait_for_report("/desktop", after=home)
        wait_until_settled(lambda: run.display.picture(run.main_window), message="the home page drawn")
        self.display.screenshot(self.directory / "home-after-the-refused-question.png")
        self.assertEqual(sheets(run), [])
        self.assertEqual(self.captures(), [])

    def test_hidden_new_windows_request_is_held_by_the_engine(self):
        # A window that is never shown gets no camera from WebKitGTK, which keeps the request until the
        # window shows: the window is never asked, nothing is captured, and the page gets no answer.
        run, start = self.open_asking("popup-camera")
        self.assertTrue(stays_false(lambda: sheets(run) or self.captures() or self.answers(start), QUIET_PERIOD))
