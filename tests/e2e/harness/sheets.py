"""Finding and answering the dialogs the shell shows over its main window, as a user would."""

import subprocess

from .waiting import wait_for

COMMAND_TIMEOUT = 20.0


def sheets(run) -> list[int]:
    """The shell's shown top-level windows that are transient for its main window, oldest first."""
    return [window for window in run.windows()
            if window != run.main_window and run.display.transient_for(window) == run.main_window]


def wait_for_sheet(run, besides: tuple[int, ...] = (), timeout: float = 20.0) -> int:
    """The first sheet on the main window that is not one of besides."""
    def find():
        shown = [window for window in sheets(run) if window not in besides]
        return shown[0] if shown else None
    return wait_for(find, timeout, message="a dialog over the main window")


def wait_for_no_sheet(run, timeout: float = 20.0) -> None:
    wait_for(lambda: not sheets(run), timeout, message="the dialogs to close")


def type_text(run, window: int, text: str) -> None:
    """Types text into the focused widget of window, key by key."""
    run.display.focus(window)
    subprocess.run(["xdotool", "type", "--delay", "40", "--", text],
                   env={"DISPLAY": run.display.name, "PATH": "/usr/bin:/bin"}, check=True, timeout=COMMAND_TIMEOUT)


def leave_under(case, run, question: int, screenshot: str) -> int:
    """Lets the page under the open question go elsewhere (tests/site/pages/panels/ask.html with
    &leave= an alert of that page) and answers the alert there: the question has closed by then and
    the alert is the only dialog. The mark taken before the page left."""
    leaving = case.site.mark()
    case.site.respond("/panels/leave", 200)
    case.wait_for_report("/panels/ask.html", after=leaving)
    alert = wait_for_sheet(run, besides=(question,))
    case.assertEqual(sheets(run), [alert])
    case.display.screenshot(case.directory / screenshot)
    run.display.key(alert, "Return")
    wait_for_no_sheet(run)
    return leaving
