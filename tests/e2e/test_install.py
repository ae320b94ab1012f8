"""An installed shell: `cmake --install` into a fresh prefix puts the shell, its guard, a desktop entry and its
icon in the standard places, and the installed shell runs with its guard."""

import configparser
import os
import pathlib
import re
import subprocess
import unittest
import urllib.parse

from harness import ShellTestCase, product_domain, stays_false, wait_for

GO = "/navigation/go.html"
OUTSIDE_PAGE = "https://outside.test/navigation/landed.html"
QUIET_PERIOD = 2.0


def build_directory() -> pathlib.Path:
    path = os.environ.get("VIVI_BUILD_DIR")
    if not path:
        raise unittest.SkipTest("VIVI_BUILD_DIR does not name the build tree")
    return pathlib.Path(path)


class InstalledShellTest(ShellTestCase):
    def setUp(self) -> None:
        super().setUp()
        self.prefix = self.directory / "prefix"
        done = subprocess.run(["cmake", "--install", str(build_directory()), "--prefix", str(self.prefix)],
                              capture_output=True, text=True, timeout=120)
        self.assertEqual(done.returncode, 0, done.stdout + done.stderr)
        self.executable = self.prefix / "bin" / "Vivi World"

    def test_the_installation_holds_the_shell_its_guard_its_entry_and_its_icon(self):
        self.assertTrue(os.access(self.executable, os.X_OK), self.executable)
        guards = list(self.prefix.glob("lib*/**/vivi-world/web-extensions/vivi-world-main-frame-guard.so"))
        self.assertEqual(len(guards), 1, sorted(str(path) for path in self.prefix.rglob("*")))
        icon = self.prefix / "share/icons/hicolor/scalable/apps/vivi-world.svg"
        self.assertIn(b"<svg", icon.read_bytes())

        entry = configparser.ConfigParser(interpolation=None)
        entry.optionxform = str
        entry.read(self.prefix / "share/applications/vivi-world.desktop")
        desktop = entry["Desktop Entry"]
        self.assertEqual(desktop["Type"], "Application")
        self.assertEqual(desktop["Name"], "Vivi World")
        self.assertEqual(desktop["Icon"], icon.stem)
        self.assertEqual(desktop["Exec"], f"\"{self.executable}\"")

    def test_the_installed_shells_window_carries_the_applications_icon(self):
        run = self.start_shell()
        done = subprocess.run(["xprop", "-id", str(run.main_window), "-notype", "_NET_WM_ICON"],
                              env={"DISPLAY": self.display.name, "PATH": "/usr/bin:/bin"},
                              capture_output=True, text=True, timeout=10)
        sizes = re.findall(r"Icon \((\d+) x (\d+)\)", done.stdout)
        self.assertIn(("128", "128"), sizes, done.stdout[:200] + done.stderr)
        self.assertIn(("16", "16"), sizes)

    def test_the_installed_shell_refuses_an_outside_main_frame_navigation(self):
        fixture = f"{GO}?{urllib.parse.urlencode({'how': 'script', 'to': OUTSIDE_PAGE})}"
        self.site.set_home_link(fixture)
        run = self.start_shell()
        self.wait_for_report("/desktop")
        run.click_centre()
        self.wait_for_report(GO, phase="start")

        wait_for(self.browser.opened, message=f"the default browser to open {OUTSIDE_PAGE}")
        stays_false(lambda: len(self.browser.opened()) > 1, QUIET_PERIOD)
        self.assertEqual(self.browser.opened(), [OUTSIDE_PAGE])
        self.assertEqual(self.site.requests(host="outside.test") + self.site.connections(host="outside.test"), [])
        self.assertEqual({request.host for request in self.site.requests()}, {product_domain()})


if __name__ == "__main__":
    unittest.main()
