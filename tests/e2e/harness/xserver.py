"""An Xvfb server with a display number of its own, reachable only through its local socket."""

import os
import pathlib
import select
import time

from .processes import OwnedProcess

SCREEN_SIZE = (1920, 1080)


def start_xvfb(directory: pathlib.Path, timeout: float = 20.0) -> tuple[OwnedProcess, str]:
    """Starts Xvfb with -displayfd, so it picks a free display number itself; returns it and ":N"."""
    read_end, write_end = os.pipe()
    try:
        xvfb = OwnedProcess(["Xvfb", "-displayfd", str(write_end), "-nolisten", "tcp", "-noreset",
                             "-screen", "0", f"{SCREEN_SIZE[0]}x{SCREEN_SIZE[1]}x24"],
                            directory / "xvfb.log", pass_fds=(write_end,))
        os.close(write_end)
        write_end = -1
        number = _read_line(read_end, timeout)
    finally:
        os.close(read_end)
        if write_end >= 0:
            os.close(write_end)
    if not number.isdigit():
        xvfb.stop()
        raise RuntimeError(f"Xvfb did not start: {xvfb.output()}")
    return xvfb, f":{number}"


def _read_line(descriptor: int, timeout: float) -> str:
    """Reads up to the newline: Xvfb writes the number and the newline apart, and fails if the pipe
    closes between the two."""
    deadline = time.monotonic() + timeout
    data = b""
    while not data.endswith(b"\n"):
        ready, _, _ = select.select([descriptor], [], [], max(0.0, deadline - time.monotonic()))
        chunk = os.read(descriptor, 64) if ready else b""
        if not chunk:
            break
        data += chunk
    return data.decode().strip()
