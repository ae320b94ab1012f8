"""Starting the shell executable inside the harness's environment.

The shell runs in a private mount namespace (unshare -m) in which the harness's certificate bundle
is bind-mounted over the system bundle, so the stand-in site's test authority is trusted by this
process tree only. Its HTTP and HTTPS traffic goes to the stand-in site's loopback proxy through
the proxy variables, which GLib's proxy resolver (glib-networking with libproxy) reads for the
engine. Everything else it could read or write (home, XDG directories, session bus, display) is
the test's own.
"""

import dataclasses
import os
import pathlib

from .processes import OwnedProcess
from .trust import SYSTEM_BUNDLE

BIND_AND_RUN = 'mount --bind "$1" "$2" && shift 2 && exec "$@"'


@dataclasses.dataclass(frozen=True)
class ShellEnvironment:
    display: str | None
    home: pathlib.Path
    config_home: pathlib.Path
    data_home: pathlib.Path
    cache_home: pathlib.Path
    runtime_dir: pathlib.Path
    session_bus: str
    proxy: str

    @classmethod
    def in_directory(cls, directory: pathlib.Path, display: str | None, session_bus: str,
                     proxy: str) -> "ShellEnvironment":
        """A fresh home and XDG directories under directory, made private to their owner."""
        homes = {name: directory / name for name in ("home", "config", "data", "cache", "runtime")}
        for path in homes.values():
            path.mkdir(mode=0o700)
        return cls(display, homes["home"], homes["config"], homes["data"], homes["cache"], homes["runtime"],
                   session_bus, proxy)

    def variables(self) -> dict[str, str]:
        variables = {
            "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
            "LANG": "C.UTF-8",
            "HOME": str(self.home),
            "XDG_CONFIG_HOME": str(self.config_home),
            "XDG_DATA_HOME": str(self.data_home),
            "XDG_CACHE_HOME": str(self.cache_home),
            "XDG_RUNTIME_DIR": str(self.runtime_dir),
            "XDG_DATA_DIRS": "/usr/local/share:/usr/share",
            "DBUS_SESSION_BUS_ADDRESS": self.session_bus,
            "http_proxy": self.proxy,
            "https_proxy": self.proxy,
            "HTTP_PROXY": self.proxy,
            "HTTPS_PROXY": self.proxy,
            "GDK_BACKEND": "x11",
            "GSETTINGS_BACKEND": "memory",
            "NO_AT_BRIDGE": "1",
            "LIBGL_ALWAYS_SOFTWARE": "1",
            # The engine's sandbox cannot be set up for root in this container; only the harness turns it off.
            "WEBKIT_DISABLE_SANDBOX_THIS_IS_DANGEROUS": "1",
        }
        if self.display is not None:
            variables["DISPLAY"] = self.display
        return variables


def namespace_command(bundle: pathlib.Path, command: list[str]) -> list[str]:
    """command, run in a private mount namespace where bundle stands in for the system bundle."""
    user_namespace = [] if os.geteuid() == 0 else ["--map-root-user"]
    return ["unshare", "--mount", *user_namespace, "--", "sh", "-c", BIND_AND_RUN, "sh",
            str(bundle), str(SYSTEM_BUNDLE), *command]


def start_shell(executable: pathlib.Path, environment: ShellEnvironment, bundle: pathlib.Path,
                log: pathlib.Path) -> OwnedProcess:
    return OwnedProcess(namespace_command(bundle, [str(executable)]), log, env=environment.variables())
