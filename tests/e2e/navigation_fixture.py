"""The navigation fixture both shells' navigation tests share.

The shell's start page links to tests/site/pages/navigation/go.html, which starts one kind of
navigation; the mixin opens it in a fresh shell and looks at what the desktop's default handler was
given, what the site and the proxy saw, and which documents reported themselves.
"""

import urllib.parse

from harness import product_domain, stays_false, wait_for

GO = "/navigation/go.html"
LANDED = "/navigation/landed.html"
OUTSIDE = "outside.test"
QUIET_PERIOD = 2.0


def site_url(path: str, host: str | None = None) -> str:
    return f"https://{host or product_domain()}{path}"


def go(how: str, to: str | None = None, frames: tuple[str, ...] = ()) -> str:
    query = [("how", how)] + ([("to", to)] if to else []) + [("frame", frame) for frame in frames]
    return f"{GO}?{urllib.parse.urlencode(query)}"


OUTSIDE_PAGE = site_url(LANDED, OUTSIDE)
IN_SHELL_PAGE = site_url(LANDED)
MAIL_ADDRESS = f"mailto:someone@{OUTSIDE}"


class NavigationFixture:
    """Mixed into a shell's test case, which names its start page and how the site links it to a fixture."""

    start_page: str
    handler: str

    def link_start_page_to(self, fixture: str) -> None:
        raise NotImplementedError

    def open_fixture(self, fixture: str):
        """Starts a fresh shell, ending the one before, and follows the start page's link to the fixture.

        Returns the run and a mark taken once the fixture has reported both of its phases."""
        previous = getattr(self, "_fixture_run", None)
        if previous is not None:
            previous.process.stop()
        self.browser.log.unlink(missing_ok=True)
        self.link_start_page_to(fixture)
        start = self.site.mark()
        run = self._fixture_run = self.start_shell()
        self.wait_for_report(self.start_page, after=start)
        run.click_centre()
        self.wait_for_report(GO, phase="start", after=start)
        self.wait_for_report(GO, after=start)
        return run, self.site.mark()

    def new_top_documents(self, after: int) -> list:
        return [report for report in self.site.reports(phase="start", after=after) if report.data.get("top")]

    def outside_traffic(self, after: int) -> list:
        return self.site.requests(host=OUTSIDE, after=after) + self.site.connections(host=OUTSIDE, after=after)

    def assert_handed_over(self, run, after: int, target: str) -> None:
        """The default handler got target once, the page stayed, nothing reached the outside host, and no
        second window opened."""
        wait_for(self.browser.opened, message=f"the {self.handler} to open {target}")
        stays_false(lambda: len(self.browser.opened()) > 1 or self.new_top_documents(after), QUIET_PERIOD)
        self.assertEqual(self.browser.opened(), [target])
        self.assertEqual([report.url for report in self.new_top_documents(after)], [])
        self.assertEqual(self.outside_traffic(after), [])
        self.assertEqual(run.windows(), [run.main_window])

    def check_outside_main_frame_navigations_are_handed_over(self) -> None:
        redirect = "/__redirect?" + urllib.parse.urlencode({"to": OUTSIDE_PAGE, "status": "302"})
        # name: (how the fixture navigates, to where, whether the test clicks its link, what is handed over)
        cases = {
            "link": ("link", OUTSIDE_PAGE, True, OUTSIDE_PAGE),
            "location.href": ("script", OUTSIDE_PAGE, False, OUTSIDE_PAGE),
            "form post": ("form", OUTSIDE_PAGE, False, OUTSIDE_PAGE),
            "server redirect": ("link", redirect, True, OUTSIDE_PAGE),
            "mail address": ("link", MAIL_ADDRESS, True, MAIL_ADDRESS),
        }
        for name, (how, to, click, opened) in cases.items():
            with self.subTest(name):
                run, mark = self.open_fixture(go(how, to))
                if click:
                    run.click_centre()
                self.assert_handed_over(run, mark, opened)

    def check_exit_page_in_the_main_frame_loads_the_start_page(self) -> None:
        run, mark = self.open_fixture(go("link", site_url("/exit")))
        run.click_centre()
        self.wait_for_report(self.start_page, after=mark)
        self.assertEqual(self.site.requests(path="/exit", after=mark), [])
        self.assertEqual(self.browser.opened(), [])

    def check_new_windows_load_in_the_main_view_or_are_handed_over(self) -> None:
        kinds = {"window.open": ("open", False), "target=_blank": ("blank-link", True),
                 "window.open() then location": ("open-then-go", False)}
        for name, (how, click) in kinds.items():
            for target in (IN_SHELL_PAGE, OUTSIDE_PAGE):
                with self.subTest(name, target=target):
                    run, mark = self.open_fixture(go(how, target))
                    if click:
                        run.click_centre()
                    if target == IN_SHELL_PAGE:
                        landed = self.wait_for_report(LANDED, after=mark)
                        self.assert_landed_in_the_main_view(landed)
                        self.assertTrue(stays_false(self.browser.opened, QUIET_PERIOD))
                        self.assertEqual(run.windows(), [run.main_window])
                    else:
                        self.assert_handed_over(run, mark, OUTSIDE_PAGE)

    def assert_landed_in_the_main_view(self, landed) -> None:
        """What a shell checks further of the page a new window loaded in its main view."""
