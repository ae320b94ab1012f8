"""A shell without its main-frame guard shows no page: it says what is missing and ends at start."""

import shutil
import unittest

from harness import ShellTestCase

GUARD_FILE = "vivi-world-main-frame-guard.so"


class MissingGuardTest(ShellTestCase):
    def _shell_apart(self, with_extension: bytes | None = None):
        """A copy of the executable in a directory of its own, with the given bytes as its extension."""
        home = self.directory / "apart"
        home.mkdir()
        built = self.executable
        self.executable = home / built.name
        shutil.copy2(built, self.executable)
        if with_extension is not None:
            (home / "web-extensions").mkdir()
            (home / "web-extensions" / GUARD_FILE).write_bytes(with_extension)

    def _assert_ends_without_showing_anything(self, message: str) -> None:
        run = self.start_shell(wait=False)
        status = run.wait_for_exit()
        output = run.process.output()
        self.assertNotEqual(status, 0, output)
        self.assertIn("cannot start without its main-frame guard", output)
        self.assertRegex(output, message)
        self.assertEqual(self.site.requests(), [])
        self.assertEqual(self.site.connections(), [])
        self.assertEqual(self.browser.opened(), [])

    def test_without_the_extension_the_shell_names_it_and_ends(self):
        self._shell_apart()
        self._assert_ends_without_showing_anything(f"{GUARD_FILE} is in neither .*web-extensions")

    def test_an_extension_that_cannot_be_loaded_ends_the_shell_as_well(self):
        self._shell_apart(with_extension=b"\x7fELF not really a library")
        self._assert_ends_without_showing_anything(f"{GUARD_FILE} cannot be loaded")


if __name__ == "__main__":
    unittest.main()
