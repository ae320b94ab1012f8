"""A private D-Bus session bus that activates no services (no accessibility bus, nothing else)."""

import pathlib

from .processes import OwnedProcess
from .waiting import wait_for

CONFIGURATION = """<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:path={socket}</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
"""


def start_session_bus(directory: pathlib.Path) -> tuple[OwnedProcess, str]:
    socket = directory / "session-bus"
    configuration = directory / "session-bus.conf"
    configuration.write_text(CONFIGURATION.format(socket=socket))
    bus = OwnedProcess(["dbus-daemon", "--nofork", f"--config-file={configuration}"], directory / "session-bus.log")
    wait_for(lambda: socket.exists() or not bus.running(), timeout=10, message="the session bus socket")
    if not bus.running():
        raise RuntimeError(f"dbus-daemon did not start: {bus.output()}")
    return bus, f"unix:path={socket}"
