"""Child processes that the harness owns, each in a process group of its own so that it ends whole."""

import os
import pathlib
import signal
import subprocess


class OwnedProcess:
    """A process started in a new session; stop() ends its whole process group, whatever state it is in."""

    def __init__(self, arguments: list[str], log: pathlib.Path, env: dict[str, str] | None = None,
                 pass_fds: tuple[int, ...] = ()) -> None:
        self.log = log
        with open(log, "ab") as output:
            self.popen = subprocess.Popen(arguments, stdin=subprocess.DEVNULL, stdout=output, stderr=output,
                                          env=env, pass_fds=pass_fds, start_new_session=True)
        self.pid = self.popen.pid

    def running(self) -> bool:
        return self.popen.poll() is None

    def wait(self, timeout: float) -> int | None:
        """The exit status, or None when the process is still running after timeout seconds."""
        try:
            return self.popen.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            return None

    def output(self) -> str:
        return self.log.read_text(errors="replace") if self.log.exists() else ""

    def stop(self, grace: float = 5.0) -> None:
        self._signal_group(signal.SIGTERM)
        if self.wait(grace) is None:
            self._signal_group(signal.SIGKILL)
            self.wait(grace)
        # Helpers of the process (the engine's own processes) may outlive it in its group.
        self._signal_group(signal.SIGKILL)

    def _signal_group(self, number: int) -> None:
        try:
            os.killpg(self.pid, number)
        except (ProcessLookupError, PermissionError):
            pass
