"""The shell saves nothing a page offers: a download the engine would begin, from a frame of an
outside host or from a product page, without a click, writes no file under the user's home or XDG
folders and hands nothing to the default browser; nothing takes the page's place either, not even
a response the engine cannot show.

Each case follows the home page's link to a page that starts one kind of download by itself
(tests/site/pages/navigation/download.html, whose files the site serves at /__attachment).
"""

import dataclasses
import os
import pathlib
import unittest

from harness import ShellTestCase, product_domain, stays_false, wait_until_settled
from harness.sheets import wait_for_sheet
from harness.shell import ShellEnvironment
from navigation_fixture import OUTSIDE, QUIET_PERIOD, go, site_url

DOWNLOAD = "/navigation/download.html"


@dataclasses.dataclass(frozen=True)
class WithoutEngineCaches(ShellEnvironment):
    """The engine's shader and plug-in caches kept out of the home and XDG folders, so any new file
    there is one the shell wrote."""
    outside: str = ""

    def variables(self) -> dict[str, str]:
        return {**super().variables(), "MESA_SHADER_CACHE_DISABLE": "true",
                "GST_REGISTRY": str(pathlib.Path(self.outside) / "gstreamer-registry.bin")}


class DownloadTest(ShellTestCase):
    def folders(self) -> list[pathlib.Path]:
        return [self.environment.home, self.environment.config_home, self.environment.data_home,
                self.environment.cache_home, self.environment.runtime_dir]

    def files(self) -> frozenset[str]:
        found = set()
        for folder in self.folders():
            for directory, _, names in os.walk(folder):
                found.update(os.path.join(directory, name) for name in names)
        return frozenset(found)

    def start_without_engine_caches(self, link: str):
        """A fresh shell whose home page links to link; the run and the files once the home page shows."""
        environment = WithoutEngineCaches(**{field.name: getattr(self.environment, field.name)
                                             for field in dataclasses.fields(ShellEnvironment)},
                                          outside=str(self.directory))
        self.site.set_home_link(link)
        start = self.site.mark()
        run = self.start_shell(environment=environment)
        self.wait_for_report("/desktop", after=start)
        return run, wait_until_settled(self.files, message="the shell's files")

    def assert_nothing_saved_or_handed_over(self, before: frozenset[str], replaced, screenshot: str) -> None:
        self.assertTrue(stays_false(lambda: self.files() - before or self.browser.opened() or replaced(),
                                    QUIET_PERIOD))
        self.display.screenshot(self.directory / screenshot)
        self.assertEqual(sorted(self.files() - before), [])
        self.assertEqual(self.browser.opened(), [])
        self.assertEqual(replaced(), [])

    def test_no_download_writes_a_file_or_reaches_the_browser(self):
        # name: (where the home page's link leads, the host the download comes from)
        cases = {
            "outside frame, download link": (go("frames", frames=(site_url(f"{DOWNLOAD}?how=anchor", OUTSIDE),)),
                                             OUTSIDE),
            "outside frame, attachment": (go("frames", frames=(site_url(f"{DOWNLOAD}?how=attachment", OUTSIDE),)),
                                          OUTSIDE),
            "product page, download link": (f"{DOWNLOAD}?how=anchor", None),
            "product page, attachment": (f"{DOWNLOAD}?how=attachment", None),
            "product page, response it cannot show": (f"{DOWNLOAD}?how=unshowable", None),
        }
        for name, (link, host) in cases.items():
            with self.subTest(name):
                run, before = self.start_without_engine_caches(link)
                mark = self.site.mark()
                run.click_centre()
                self.wait_for_report(DOWNLOAD, after=mark, top=None)
                self.wait_for_request("/__attachment", after=mark, host=host or self.site.domain)
                self.assert_nothing_saved_or_handed_over(
                    before, lambda: self.site.reports(path=DOWNLOAD, phase="hidden", after=mark),
                    f"{name.replace(' ', '-').replace(',', '')}.png")
                self.assertEqual(run.windows(), [run.main_window])
                run.process.stop()

    def test_the_sign_in_sheet_saves_nothing_either(self):
        self.site.set_sign_in_forwards(False)
        api = f"api.{product_domain()}"
        run, before = self.start_without_engine_caches(f"https://{api}/auth/desktop/start?download=.vivi-sign-in")
        mark = self.site.mark()
        run.click_centre()
        sheet = wait_for_sheet(run)
        self.wait_for_report("/auth/desktop/start", after=mark)
        self.wait_for_request("/__attachment", after=mark, host=api)
        self.assert_nothing_saved_or_handed_over(
            before, lambda: [report for report in self.site.reports(phase="show", after=mark)
                             if report.path != "/auth/desktop/start"], "sign-in-sheet.png")
        self.assertEqual(sorted(run.windows()), sorted([run.main_window, sheet]))


if __name__ == "__main__":
    unittest.main()
