#!/usr/bin/env python3
"""Start-up time and memory of vivi-world-app against a bare Qt WebEngine program.

    python3 bench/app_startup_memory.py BUILD/host/vivi-world-app [--bare BUILD/bench/bare_qt_webengine]

The same measurement as startup_memory.py (see there), for the cross-platform shell app: both
programs load the same games page, https://<product domain>/games, from the stand-in site, under
one Xvfb display, each with its own HOME whose NSS database trusts the site's test authority (as
the app's end-to-end tests do), interleaved: one warm-up each, then the repetitions alternating.
"""

import argparse
import pathlib
import signal
import sys
import tempfile

sys.dont_write_bytecode = True
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / "tests" / "e2e"))

from harness import product_domain  # noqa: E402
from harness.app import app_variables, trust_in_nss_database  # noqa: E402
from harness.processes import OwnedProcess  # noqa: E402
from harness.session_bus import start_session_bus  # noqa: E402
from harness.xserver import start_xvfb  # noqa: E402

from bench_site import BenchSite  # noqa: E402
from startup_memory import Program, add_run_arguments, environment_for, run_interleaved, summarise  # noqa: E402


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("executable", type=pathlib.Path, help="the vivi-world-app executable")
    parser.add_argument("--bare", type=pathlib.Path,
                        help="the bare Qt WebEngine program (default: bench/bare_qt_webengine of the executable's build)")
    add_run_arguments(parser)
    arguments = parser.parse_args()
    executable = arguments.executable.resolve()
    bare = (arguments.bare or executable.parent.parent / "bench" / "bare_qt_webengine").resolve()
    for path in (executable, bare):
        if not path.is_file():
            parser.error(f"{path} does not exist")

    with tempfile.TemporaryDirectory(prefix="vivi-bench-") as temporary:
        directory = pathlib.Path(temporary)
        site = BenchSite(directory / "certificates", product_domain(), max(arguments.hops, 1))
        processes: list[OwnedProcess] = []
        with site:
            try:
                xvfb, display = start_xvfb(directory)
                processes.append(xvfb)
                bus, bus_address = start_session_bus(directory)
                processes.append(bus)
                programs = []
                for name, command in (("app", [str(executable)]), ("bare", [str(bare), site.url("/games")])):
                    environment = environment_for(name, directory, display, bus_address, site.proxy_url)
                    trust_in_nss_database(environment.home, site.authority)
                    programs.append(Program(name, command, environment, in_namespace=False,
                                            variables=app_variables(environment)))
                # Both trust the site through their own NSS database: no certificate bundle is needed.
                results = run_interleaved(programs, site, directory / "unused", directory, arguments.repetitions,
                                          arguments.settle)
            finally:
                for process in reversed(processes):
                    process.stop()
        if not results["app"] or not results["bare"]:
            print("no successful run of one of the programs", file=sys.stderr)
            return 1
        summarise(results["app"], results["bare"], label="vivi-world-app")
    return 0


if __name__ == "__main__":
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(128 + signal.SIGTERM))
    sys.exit(main())
