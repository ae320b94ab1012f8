"""Starting the cross-platform shell app (vivi-world-app, Qt WebEngine) inside the harness's environment.

The app is a desktop program like any other, with no test switch of its own:
- its HTTP and HTTPS traffic follows the proxy variables, which Qt hands to its engine as the system's
  proxy configuration, so it reaches the stand-in site's loopback proxy;
- it trusts the NSS database in $HOME/.pki/nssdb, as Chromium-based programs on Linux do: the harness
  makes that database in the test's own HOME with certutil and adds the test authority to it;
- it hands addresses to the desktop through xdg-open, which picks the recording default browser from
  the test's mimeapps.list.
Only the harness sets QTWEBENGINE_DISABLE_SANDBOX: the engine's sandbox cannot be set up for root.
"""

import pathlib
import subprocess
import time

from .processes import OwnedProcess
from .shell import ShellEnvironment
from .shell_test_case import ShellTestCase
from .waiting import wait_for

AUTHORITY_NICKNAME = "Vivi World test authority"


def trust_in_nss_database(home: pathlib.Path, authority: pathlib.Path) -> pathlib.Path:
    """The NSS database of home, made if missing, with authority trusted for TLS servers."""
    database = home / ".pki" / "nssdb"
    if not (database / "cert9.db").exists():
        database.mkdir(parents=True, exist_ok=True, mode=0o700)
        subprocess.run(["certutil", "-d", f"sql:{database}", "-N", "--empty-password"], check=True,
                       capture_output=True)
    subprocess.run(["certutil", "-d", f"sql:{database}", "-A", "-t", "C,,", "-n", AUTHORITY_NICKNAME,
                    "-i", str(authority)], check=True, capture_output=True)
    return database


def app_variables(environment: ShellEnvironment, chromium_flags: tuple[str, ...] = ()) -> dict[str, str]:
    variables = environment.variables()
    variables.update({
        "QTWEBENGINE_DISABLE_SANDBOX": "1",
        "QT_QPA_PLATFORM": "xcb",
    })
    if chromium_flags:
        variables["QTWEBENGINE_CHROMIUM_FLAGS"] = " ".join(chromium_flags)
    return variables


def start_app(executable: pathlib.Path, environment: ShellEnvironment, log: pathlib.Path,
              chromium_flags: tuple[str, ...] = ()) -> OwnedProcess:
    return OwnedProcess([str(executable)], log, env=app_variables(environment, chromium_flags))


SCREEN_BACKGROUND = "0B0F18"
# The loading bar's filled part, and the retry button: the theme's highlight colour.
BAR_COLOUR = "8AB4F8"
# How long a test waits for the app's one-minute time-out of a silent server, and how much of that minute
# passes before the overlay can come at all, counted from the request the server got.
TIME_OUT_WAIT = 90.0
MINUTE_NEARLY_OVER = 50.0


class AppTestCase(ShellTestCase):
    """A ShellTestCase for vivi-world-app: start_shell() starts the app, trusting the site in its HOME."""

    EXECUTABLE_VARIABLE = "VIVI_WORLD_APP_EXE"
    # Extra switches for the engine, as QTWEBENGINE_CHROMIUM_FLAGS.
    CHROMIUM_FLAGS: tuple[str, ...] = ()

    def start_process(self, environment: ShellEnvironment, log: pathlib.Path) -> OwnedProcess:
        trust_in_nss_database(environment.home, self.site.authority)
        return start_app(self.executable, environment, log, self.CHROMIUM_FLAGS)

    def open_from_games(self, target: str):
        """Starts the app, follows the games page's full-window link to target and returns the run and the
        site's mark taken before the click."""
        self.site.set_games_link(target)
        run = self.start_shell()
        self.wait_for_report("/games")
        mark = self.site.mark()
        run.click_centre()
        return run, mark

    # What the screen shows.
    def colour_at(self, run, x: int, y: int) -> str:
        """The colour (RRGGBB) of the pixel at x, y of the run's main window."""
        geometry = run.geometry()
        shot = self.directory / "colour-probe.png"
        self.display.screenshot(shot)
        answer = subprocess.run(["convert", str(shot), "-format", f"%[hex:p{{{geometry.x + x},{geometry.y + y}}}]",
                                 "info:"], check=True, capture_output=True, text=True).stdout.strip()
        return answer[:6].upper()

    def top_rows(self, run, count: int, shot: pathlib.Path) -> list[list[str]]:
        """The colours (RRGGBB) of the run's main window's top count rows, from a screenshot saved to shot."""
        geometry = run.geometry()
        self.display.screenshot(shot)
        text = subprocess.run(["convert", str(shot), "-crop", f"{geometry.width}x{count}+{geometry.x}+{geometry.y}",
                               "+repage", "-depth", "8", "txt:-"], check=True, capture_output=True, text=True).stdout
        rows = [[""] * geometry.width for _ in range(count)]
        for line in text.splitlines()[1:]:
            place, _, rest = line.partition(":")
            x, y = (int(value) for value in place.split(","))
            rows[y][x] = rest.split("#")[1][:6].upper()
        return rows

    def overlay_shown(self, run) -> bool:
        """Whether the connection-failure overlay covers the window's centre."""
        geometry = run.geometry()
        return self.colour_at(run, geometry.width // 2, geometry.height // 4) == SCREEN_BACKGROUND

    def bar_shown(self, run) -> bool:
        """Whether the loading bar's filled part shows at the top left corner."""
        return self.colour_at(run, 4, 0) == BAR_COLOUR

    def retry_button(self, run) -> tuple[int, int]:
        """The centre of the retry button: the run of the button's colour down the window's middle."""
        geometry = run.geometry()
        shot = self.directory / "retry-probe.png"
        self.display.screenshot(shot)
        x = geometry.x + geometry.width // 2
        column = subprocess.run(["convert", str(shot), "-crop", f"1x{geometry.height}+{x}+{geometry.y}", "txt:-"],
                                check=True, capture_output=True, text=True).stdout
        rows = [int(line.split(",")[1].split(":")[0]) for line in column.splitlines()[1:]
                if f"#{BAR_COLOUR}" in line.upper()]
        self.assertTrue(rows, "no retry button on the overlay")
        return geometry.width // 2, (rows[0] + rows[-1]) // 2

    def press_retry(self, run) -> None:
        self.display.click(run.main_window, *self.retry_button(run))

    def wait_for_overlay(self, run, timeout: float = 20.0) -> None:
        wait_for(lambda: self.overlay_shown(run), timeout, interval=0.5, message="the connection-failure overlay")

    def wait_for_time_out(self, run) -> None:
        """Waits for the overlay of the app's one-minute time-out, called once the silent server has the request.
        The minute starts before the request leaves, so the overlay cannot come in the first 50 seconds: the
        screen is looked at only after them, and then once a second, so that the screenshots do not slow the
        tests running beside this one."""
        time.sleep(MINUTE_NEARLY_OVER)
        wait_for(lambda: self.overlay_shown(run), TIME_OUT_WAIT - MINUTE_NEARLY_OVER, interval=1.0,
                 message="the connection-failure overlay after the time-out")
