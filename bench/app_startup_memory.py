#!/usr/bin/env python3
"""Start-up time and memory of vivi-world-app against a bare Qt WebEngine program.

    python3 bench/app_startup_memory.py BUILD/host/vivi-world-app [--bare BUILD/bench/bare_qt_webengine]

The same measurement as startup_memory.py (see there), for the cross-platform shell app: both
programs load the same games page, https://<product domain>/games, from the stand-in site, under
one Xvfb display, each with its own HOME whose NSS database trusts the site's test authority (as
the app's end-to-end tests do), interleaved: one warm-up each, then the repetitions alternating.
"""

import pathlib
import signal
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / "tests" / "e2e"))

from harness.app import app_variables, trust_in_nss_database  # noqa: E402

from bench_site import BenchSite  # noqa: E402
from startup_memory import Program, compare_with_bare, environment_for, parse_arguments  # noqa: E402


def main() -> int:
    arguments, executable, bare = parse_arguments(
        __doc__.splitlines()[0], "the vivi-world-app executable",
        "the bare Qt WebEngine program (default: bench/bare_qt_webengine of the executable's build)",
        lambda executable: executable.parent.parent / "bench" / "bare_qt_webengine")

    def programs_for(site: BenchSite, directory: pathlib.Path, display: str, bus_address: str):
        programs = []
        for name, command in (("app", [str(executable)]), ("bare", [str(bare), site.url("/games")])):
            environment = environment_for(name, directory, display, bus_address, site.proxy_url)
            trust_in_nss_database(environment.home, site.authority)
            programs.append(Program(name, command, environment, in_namespace=False,
                                    variables=app_variables(environment)))
        # Both trust the site through their own NSS database: no certificate bundle is needed.
        return programs, directory / "unused"

    return compare_with_bare(arguments, programs_for, "app", "vivi-world-app")


if __name__ == "__main__":
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(128 + signal.SIGTERM))
    sys.exit(main())
