"""Camera and microphone: pages of the product domain and its subdomains get them without a
question; any other page the window shows (here the payment provider's) makes the shell ask the
user, naming the page's host, and gets them only when the user allows.

The machine has no camera or microphone, so the shell is started with a GStreamer plugin of the
tests (capture_devices/) on its GST_PLUGIN_PATH, which offers a test camera and a test microphone.
"""

import dataclasses
import os
import urllib.parse

from harness import ShellTestCase, product_domain, wait_for
from harness.shell import ShellEnvironment
from harness.sheets import sheets, wait_for_no_sheet, wait_for_sheet

ASK = "/panels/ask.html"
PAYMENT_PAGE_HOST = "checkout.stripe.com"


@dataclasses.dataclass(frozen=True)
class WithTestDevices(ShellEnvironment):
    plugins: str = ""

    def variables(self) -> dict[str, str]:
        return {**super().variables(), "GST_PLUGIN_PATH": self.plugins}


class MediaTest(ShellTestCase):
    def open_asking(self, what: str, host: str | None = None, page: str = ASK):
        """Starts the shell with the test devices and follows the home page's link to a page of host
        that asks for what; the run and a mark."""
        plugins = os.environ.get("VIVI_TEST_CAPTURE_DEVICES")
        if not plugins:
            self.skipTest("VIVI_TEST_CAPTURE_DEVICES does not name the test capture devices")
        environment = WithTestDevices(**{field.name: getattr(self.environment, field.name)
                                         for field in dataclasses.fields(ShellEnvironment)}, plugins=plugins)
        path = f"{page}?{urllib.parse.urlencode({'what': what})}"
        self.site.set_home_link(f"https://{host}{path}" if host else path)
        start = self.site.mark()
        run = self.start_shell(environment=environment)
        self.wait_for_report("/desktop", after=start)
        run.click_centre()
        self.wait_for_report(ASK, after=start, top=None)
        return run, start

    def answers(self, after: int) -> list[str]:
        return [request.query["value"][0] for request in self.site.requests(path="/panels/answered", after=after)]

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
                wait_for_no_sheet(run)
                run.process.stop()
