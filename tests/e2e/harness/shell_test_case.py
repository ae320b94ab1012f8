"""The base class of the end-to-end tests: one display, site, bus and home per test.

setUp gives each test a temporary directory, an Xvfb display, a private session bus, the stand-in
site behind its loopback proxy, a recording default browser and fresh HOME and XDG directories.
start_shell() starts the executable named by VIVI_WORLD_EXE and waits for its main window. Every
process is ended when the test ends, however it ends; a failing test leaves a screenshot and the
logs in its directory, which is then kept and named in the output.
"""

import os
import pathlib
import shutil
import sys
import tempfile
import unittest

from standin import StandInSite

from .default_browser import RecordingBrowser
from .processes import OwnedProcess
from .session_bus import start_session_bus
from .shell import ShellEnvironment, start_shell
from .trust import make_trust_bundle
from .waiting import wait_for
from .x11 import Display, Geometry
from .xserver import start_xvfb

MAIN_TITLE = "Vivi World"
START_TIMEOUT = 30.0


def executable(variable: str = "VIVI_WORLD_EXE") -> pathlib.Path:
    path = os.environ.get(variable)
    if not path:
        raise unittest.SkipTest(f"{variable} does not name the shell executable")
    return pathlib.Path(path)


def short_version() -> str:
    return os.environ.get("VIVI_SHORT_VERSION", "1.0")


def product_domain() -> str:
    return os.environ.get("VIVI_PRODUCT_DOMAIN", "viviworld.example")


class ShellRun:
    """One run of the shell: its process and its main window."""

    def __init__(self, process: OwnedProcess, display: Display) -> None:
        self.process = process
        self.display = display
        self.main_window = 0

    @property
    def pid(self) -> int:
        return self.process.pid

    def windows(self) -> list[int]:
        return self.display.toplevel_windows(self.pid) if self.process.running() else []

    def wait_for_main_window(self, timeout: float = START_TIMEOUT) -> int:
        def find() -> int | None:
            if not self.process.running():
                raise AssertionError(f"the shell ended early ({self.process.popen.returncode}):\n"
                                     f"{self.process.output()}")
            titled = [window for window in self.windows() if self.display.title(window) == MAIN_TITLE]
            return titled[0] if titled else None
        self.main_window = wait_for(find, timeout, message="the main window titled \"Vivi World\"")
        return self.main_window

    def geometry(self) -> Geometry:
        return self.display.geometry(self.main_window)

    def key(self, *keys: str) -> None:
        self.display.key(self.main_window, *keys)

    def click_centre(self) -> None:
        geometry = self.geometry()
        self.display.click(self.main_window, geometry.width // 2, geometry.height // 2)

    def wait_for_exit(self, timeout: float = 15.0) -> int:
        status = self.process.wait(timeout)
        if status is None:
            raise AssertionError(f"the shell still runs {timeout:.0f} s later")
        return status


class ShellTestCase(unittest.TestCase):
    # The environment variable that names the executable under test.
    EXECUTABLE_VARIABLE = "VIVI_WORLD_EXE"

    def setUp(self) -> None:
        self.executable = executable(self.EXECUTABLE_VARIABLE)
        # Short enough for the session bus's socket path inside it.
        self.directory = pathlib.Path(tempfile.mkdtemp(prefix=f"vivi-e2e-{self._testMethodName[:40]}-"))
        self.addCleanup(self._remove_directory)
        self.site = StandInSite(self.directory / "certificates", product_domain())
        self.site.start()
        self.addCleanup(self.site.stop)
        # Processes end before the site does, the shell first.
        self._processes: list[OwnedProcess] = []
        self.addCleanup(self._stop_processes)

        xvfb, display = start_xvfb(self.directory)
        self._processes.append(xvfb)
        self.display = Display(display)
        bus, bus_address = start_session_bus(self.directory)
        self._processes.append(bus)
        self.bundle = make_trust_bundle(self.site.authority, self.directory)

        self.environment = ShellEnvironment.in_directory(self.directory, display, bus_address, self.site.proxy_url)
        self.browser = RecordingBrowser(self.directory, self.environment.data_home, self.environment.config_home)
        self._runs = 0
        # Registered last, so it runs first: the screenshot shows the screen as the failure left it.
        self.addCleanup(self._keep_evidence_of_failure)

    def start_shell(self, wait: bool = True, environment: ShellEnvironment | None = None) -> ShellRun:
        self._runs += 1
        process = self.start_process(environment or self.environment, self.directory / f"shell-{self._runs}.log")
        self._processes.append(process)
        run = ShellRun(process, self.display)
        if wait:
            run.wait_for_main_window()
        return run

    def start_process(self, environment: ShellEnvironment, log: pathlib.Path) -> OwnedProcess:
        """Starts the executable under test in the environment."""
        return start_shell(self.executable, environment, self.bundle, log)

    # Things every test waits for.
    def wait_for_report(self, path: str, phase: str = "show", after: int = 0, top: bool | None = True,
                        timeout: float = 20.0):
        """The first report of a document at path after the mark; top=None takes frames as well."""
        def find():
            reports = [report for report in self.site.reports(path=path, phase=phase, after=after)
                       if top is None or report.data.get("top") is top]
            return reports[0] if reports else None
        return wait_for(find, timeout, message=f"a \"{phase}\" report from {path}")

    def next_page_shown(self, after: int, timeout: float = 20.0):
        """The first top-level document shown after the mark, wherever it is."""
        def find():
            shown = [report for report in self.site.reports(phase="show", after=after) if report.data.get("top")]
            return shown[0] if shown else None
        return wait_for(find, timeout, message="the next page shown in the main window")

    def wait_for_request(self, path: str, after: int = 0, host: str | None = None, timeout: float = 20.0):
        def find():
            requests = self.site.requests(path=path, host=host, after=after)
            return requests[0] if requests else None
        return wait_for(find, timeout, message=f"a request for {path}")

    # Ending.
    def _stop_processes(self) -> None:
        for process in reversed(self._processes):
            process.stop()

    def _failed(self) -> bool:
        outcome = getattr(self, "_outcome", None)
        if outcome is None:
            return False
        result = getattr(outcome, "result", None)
        problems = getattr(result, "errors", []) + getattr(result, "failures", [])
        return not getattr(outcome, "success", True) or any(
            test is self or getattr(test, "test_case", None) is self for test, _ in problems)

    def _keep_evidence_of_failure(self) -> None:
        if self._failed():
            self.display.screenshot(self.directory / "failure.png")

    def _remove_directory(self) -> None:
        if self._failed() or os.environ.get("VIVI_E2E_KEEP"):
            print(f"\n{self.id()}: screenshot and logs kept in {self.directory}", file=sys.stderr)
        else:
            shutil.rmtree(self.directory, ignore_errors=True)
