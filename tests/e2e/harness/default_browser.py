"""A stand-in default browser: every address it is asked to open is appended to a log.

It is a desktop entry in the test's own XDG_DATA_HOME, made the default handler of http, https
and mailto addresses in the test's own XDG_CONFIG_HOME/mimeapps.list, which is where GIO looks
when an application asks it to open an address in the default browser.
"""

import pathlib
import shlex

DESKTOP_ID = "vivi-test-browser.desktop"
SCHEMES = ("http", "https", "mailto")


class RecordingBrowser:
    def __init__(self, directory: pathlib.Path, data_home: pathlib.Path, config_home: pathlib.Path) -> None:
        self.log = directory / "opened-addresses.log"
        recorder = directory / "record-address"
        recorder.write_text("#!/bin/sh\n"
                            f"for address in \"$@\"; do printf '%s\\n' \"$address\" >> {shlex.quote(str(self.log))}; done\n")
        recorder.chmod(0o755)
        applications = data_home / "applications"
        applications.mkdir(parents=True, exist_ok=True)
        (applications / DESKTOP_ID).write_text(
            "[Desktop Entry]\nType=Application\nName=Recording browser\nNoDisplay=true\n"
            f"Exec={recorder} %u\n"
            f"MimeType={''.join(f'x-scheme-handler/{scheme};' for scheme in SCHEMES)}\n")
        config_home.mkdir(parents=True, exist_ok=True)
        (config_home / "mimeapps.list").write_text(
            "[Default Applications]\n" + "".join(f"x-scheme-handler/{scheme}={DESKTOP_ID}\n" for scheme in SCHEMES))

    def opened(self) -> list[str]:
        """Every address opened so far, in order."""
        return self.log.read_text().splitlines() if self.log.exists() else []
