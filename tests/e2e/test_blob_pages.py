"""Pages made in memory (blob: addresses): a product page's own shows in the window; one that an
outside host's frame makes and sends the window to never fills it and goes to no browser.

The maker page (tests/site/pages/navigation/blob-top.html), on the product domain or in an outside
host's frame of a product page, makes its document when clicked, reports the address with the phase
"made" and sends the top window there; the document runs the report script, so the site learns
whether and where it was shown.
"""

import unittest

from harness import ShellTestCase, product_domain, stays_false, wait_for
from navigation_fixture import OUTSIDE, QUIET_PERIOD, NavigationFixture, go, site_url

BLOB_MAKER = "/navigation/blob-top.html"
# Where the fixture's first frame lies in the window, below the menu bar: its middle.
FIRST_FRAME = (150, 110)


class BlobPagesTest(NavigationFixture, ShellTestCase):
    start_page = "/desktop"
    handler = "default browser"

    def link_start_page_to(self, fixture: str) -> None:
        self.site.set_home_link(fixture)

    def blob_documents(self, after: int) -> list:
        return [report for report in self.site.reports(after=after) if report.url.startswith("blob:")]

    def made_blob(self, host: str, after: int) -> str:
        """The blob: address the maker page on host made after the mark, once it has reported it."""
        made = wait_for(lambda: [report for report in self.site.reports(path=BLOB_MAKER, phase="made", after=after)
                                 if report.host == host], message=f"a blob: page made by {host}")
        return made[0].data["made"]

    def test_an_outside_frame_cannot_send_the_window_to_a_blob_page_it_made(self):
        run, _ = self.open_fixture(go("frames", frames=(site_url(BLOB_MAKER, OUTSIDE),)))
        self.wait_for_report(BLOB_MAKER, top=False)
        mark = self.site.mark()
        self.display.click(run.main_window, *FIRST_FRAME)
        self.assertTrue(self.made_blob(OUTSIDE, mark).startswith(f"blob:https://{OUTSIDE}/"))

        self.assertTrue(stays_false(lambda: self.browser.opened() or self.new_top_documents(mark), QUIET_PERIOD))
        self.display.screenshot(self.directory / "outside-blob-refused.png")
        self.assertEqual(self.blob_documents(mark), [])
        self.assertEqual(self.browser.opened(), [])
        self.assertEqual(run.windows(), [run.main_window])

    def test_a_product_page_shows_a_blob_page_it_made(self):
        self.site.set_home_link(BLOB_MAKER)
        start = self.site.mark()
        run = self.start_shell()
        self.wait_for_report(self.start_page, after=start)
        run.click_centre()
        self.wait_for_report(BLOB_MAKER, after=start)
        mark = self.site.mark()
        run.click_centre()
        made = self.made_blob(product_domain(), mark)
        self.assertTrue(made.startswith(f"blob:https://{product_domain()}/"))

        shown = wait_for(lambda: [report for report in self.blob_documents(mark) if report.phase == "show"],
                         message="the blob: page shown in the window")
        self.display.screenshot(self.directory / "own-blob-shown.png")
        self.assertEqual([(report.url, report.data["top"]) for report in shown], [(made, True)])
        self.assertEqual(self.browser.opened(), [])


if __name__ == "__main__":
    unittest.main()
