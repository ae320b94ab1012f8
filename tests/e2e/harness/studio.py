"""Starting the studio page on its own (vivi-studio-host), which nothing in the app opens.

The host shows one address in the app's window, toolkit and web views, with the app's texts in the
language of its locale (LANG). It runs like vivi-world-app: the proxy variables, the test authority
in its HOME's NSS database and, for getUserMedia, the engine's fake capture devices, since the
machine has no camera or microphone.
"""

import pathlib

from .app import AppTestCase, app_variables, trust_in_nss_database
from .processes import OwnedProcess
from .shell import ShellEnvironment
from .shell_test_case import ShellRun, product_domain
from .waiting import wait_for

# xdotool's names of the keys that type these characters.
KEY_NAMES = {" ": "space", "-": "minus", ":": "colon", "\t": "Tab"}


class StudioTestCase(AppTestCase):
    EXECUTABLE_VARIABLE = "VIVI_STUDIO_HOST_EXE"
    CHROMIUM_FLAGS = ("--use-fake-device-for-media-stream",)

    def start_studio(self, path: str, language: str = "en_US.UTF-8") -> ShellRun:
        """The studio page showing path on the product domain, in the locale language."""
        self._address = f"https://{product_domain()}{path}"
        self._language = language
        return self.start_shell()

    def start_process(self, environment: ShellEnvironment, log: pathlib.Path) -> OwnedProcess:
        trust_in_nss_database(environment.home, self.site.authority)
        variables = app_variables(environment, self.CHROMIUM_FLAGS)
        variables["LANG"] = self._language
        return OwnedProcess([str(self.executable), self._address], log, env=variables)

    def wait_for_dialog(self, run: ShellRun, title: str, timeout: float = 20.0) -> int:
        """The studio's dialog, a window of the host over its main window, once it is shown."""
        def find() -> int | None:
            dialogs = [window for window in run.windows()
                       if window != run.main_window and self.display.title(window) == title]
            return dialogs[0] if dialogs else None
        return wait_for(find, timeout, message=f"the dialog \"{title}\"")

    def dialog_closes(self, run: ShellRun, dialog: int, timeout: float = 10.0) -> None:
        wait_for(lambda: dialog not in run.windows(), timeout, message="the dialog to close")

    def type_text(self, window: int, text: str) -> None:
        """Types text into the focused field of the window, key by key."""
        self.display.key(window, *(KEY_NAMES.get(character, character) for character in text))
