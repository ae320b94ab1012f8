"""Looking at and driving the windows on the harness's X display, as a user and a window manager would.

Keys and clicks go through XTEST (xdotool), so the shell sees them as real input. Closing a window
sends it WM_DELETE_WINDOW, the message a window manager sends when the user clicks the close button.
"""

import ctypes
import ctypes.util
import dataclasses
import pathlib
import re
import subprocess

COMMAND_TIMEOUT = 15


@dataclasses.dataclass(frozen=True)
class Geometry:
    x: int
    y: int
    width: int
    height: int


class _ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]


class _Event(ctypes.Union):
    _fields_ = [("xclient", _ClientMessage), ("pad", ctypes.c_long * 24)]


_CLIENT_MESSAGE = 33


class Display:
    def __init__(self, name: str) -> None:
        self.name = name

    def _run(self, *arguments: str, check: bool = True) -> str:
        result = subprocess.run(list(arguments), env={"DISPLAY": self.name, "PATH": "/usr/bin:/bin"},
                                capture_output=True, text=True, timeout=COMMAND_TIMEOUT)
        if check and result.returncode != 0:
            raise RuntimeError(f"{' '.join(arguments)} failed: {result.stderr.strip()}")
        return result.stdout

    # What is on the screen.
    def toplevel_windows(self, pid: int) -> list[int]:
        """The mapped top-level windows of the process, in stacking order from the bottom."""
        children = re.findall(r"^\s+(0x[0-9a-f]+)", self._run("xwininfo", "-root", "-children"), re.MULTILINE)
        visible = {int(window) for window in
                   self._run("xdotool", "search", "--onlyvisible", "--pid", str(pid), ".*", check=False).split()}
        return [int(child, 16) for child in children if int(child, 16) in visible]

    def title(self, window: int) -> str:
        return self._run("xdotool", "getwindowname", str(window), check=False).rstrip("\n")

    def geometry(self, window: int) -> Geometry:
        info = self._run("xwininfo", "-id", str(window))
        value = lambda label: int(re.search(rf"{label}:\s+(-?\d+)", info).group(1))
        return Geometry(value("Absolute upper-left X"), value("Absolute upper-left Y"), value("Width"),
                        value("Height"))

    def transient_for(self, window: int) -> int | None:
        match = re.search(r"window id # (0x[0-9a-f]+)", self._run("xprop", "-id", str(window), "WM_TRANSIENT_FOR",
                                                                   check=False))
        return int(match.group(1), 16) if match else None

    def window_states(self, window: int) -> set[str]:
        return set(re.findall(r"_NET_WM_STATE_\w+", self._run("xprop", "-id", str(window), "_NET_WM_STATE",
                                                              check=False)))

    # Acting as the user.
    def focus(self, window: int) -> None:
        self._run("xdotool", "windowfocus", "--sync", str(window))

    def key(self, window: int, *keys: str) -> None:
        """Focuses the window and types each key combination (xdotool names: ctrl+r, ctrl+bracketleft)."""
        self.focus(window)
        self._run("xdotool", "key", "--clearmodifiers", "--delay", "60", *keys)

    def click(self, window: int, x: int, y: int) -> None:
        """Clicks the first button at (x, y) relative to the window."""
        self.focus(window)
        self._run("xdotool", "mousemove", "--window", str(window), str(x), str(y), "click", "1")

    def move(self, window: int, x: int, y: int) -> None:
        self._run("xdotool", "windowmove", "--sync", str(window), str(x), str(y))

    def resize(self, window: int, width: int, height: int) -> None:
        self._run("xdotool", "windowsize", "--sync", str(window), str(width), str(height))

    def close(self, window: int) -> None:
        """Asks the window to close, as a window manager's close button does (WM_DELETE_WINDOW)."""
        xlib = ctypes.CDLL(ctypes.util.find_library("X11"))
        xlib.XOpenDisplay.restype = ctypes.c_void_p
        xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
        xlib.XInternAtom.restype = ctypes.c_ulong
        xlib.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
        xlib.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                                    ctypes.POINTER(_Event)]
        xlib.XFlush.argtypes = [ctypes.c_void_p]
        xlib.XCloseDisplay.argtypes = [ctypes.c_void_p]
        connection = xlib.XOpenDisplay(self.name.encode())
        if not connection:
            raise RuntimeError(f"cannot open display {self.name}")
        try:
            event = _Event()
            event.xclient.type = _CLIENT_MESSAGE
            event.xclient.window = window
            event.xclient.message_type = xlib.XInternAtom(connection, b"WM_PROTOCOLS", 0)
            event.xclient.format = 32
            event.xclient.data[0] = xlib.XInternAtom(connection, b"WM_DELETE_WINDOW", 0)
            xlib.XSendEvent(connection, window, 0, 0, ctypes.byref(event))
            xlib.XFlush(connection)
        finally:
            xlib.XCloseDisplay(connection)

    def screenshot(self, path: pathlib.Path) -> None:
        self._run("import", "-window", "root", str(path), check=False)

    def picture(self, window: int) -> str:
        """A digest of what the window shows now, to see when it has stopped changing."""
        return self._run("import", "-window", str(window), "-format", "%#", "info:", check=False)
