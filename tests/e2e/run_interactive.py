#!/usr/bin/env python3
"""Runs the shell against the stand-in site, offline, for a person to use.

    tests/e2e/run_interactive.py [--app] [--exe PATH] [--xvfb] [--keep]

It starts the stand-in site and its loopback proxy, a private session bus, and the shell with a
fresh home, its own trust bundle and a recording default browser, exactly as the end-to-end tests
do. The shell shows on $DISPLAY when there is one; with --xvfb, or without a display, it runs on an
Xvfb display whose name is printed (take a look with: DISPLAY=:N import -window root shot.png).
Every request the site answers and every address handed to the default browser is printed. Quit
the shell (Ctrl+Q or close its window) or press Ctrl+C to end everything.

With --app it starts the cross-platform shell app (vivi-world-app) instead, trusting the site through
the NSS database of its fresh home, as the app's end-to-end tests do.

The shell's home page (/desktop), and the games page, which is the app's, lead to the shell's page of
everything to try: tests/site/pages/demo/index.html, or demo/app.html with --app.
"""

import argparse
import os
import pathlib
import shutil
import sys
import tempfile
import threading

from harness.app import start_app, trust_in_nss_database
from harness.default_browser import RecordingBrowser
from harness.session_bus import start_session_bus
from harness.shell import ShellEnvironment, start_shell
from harness.trust import make_trust_bundle
from harness.xserver import start_xvfb
from standin import StandInSite

TOP = pathlib.Path(__file__).resolve().parents[2]
DEFAULT_EXE = TOP / "build" / "release" / "native" / "gtk" / "Vivi World"
DEFAULT_APP_EXE = TOP / "build" / "release" / "host" / "vivi-world-app"


def arguments() -> argparse.Namespace:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--app", action="store_true", help="start the cross-platform shell app, not the native shell")
    parser.add_argument("--exe", type=pathlib.Path,
                        help="the shell executable (default: $VIVI_WORLD_EXE, else build/release; with --app "
                             "$VIVI_WORLD_APP_EXE, else build/release/host/vivi-world-app)")
    parser.add_argument("--domain", default=os.environ.get("VIVI_PRODUCT_DOMAIN", "viviworld.example"),
                        help="the product domain the shell was built for")
    parser.add_argument("--xvfb", action="store_true", help="run on a new Xvfb display, not on $DISPLAY")
    parser.add_argument("--keep", action="store_true", help="keep the run's directory (profile, logs)")
    options = parser.parse_args()
    if options.exe is None:
        options.exe = (pathlib.Path(os.environ.get("VIVI_WORLD_APP_EXE", DEFAULT_APP_EXE)) if options.app
                       else pathlib.Path(os.environ.get("VIVI_WORLD_EXE", DEFAULT_EXE)))
    return options


def print_browser_openings(browser: RecordingBrowser, stop: threading.Event) -> None:
    shown = 0
    while not stop.wait(0.5):
        opened = browser.opened()
        for address in opened[shown:]:
            print(f"default browser: {address}", flush=True)
        shown = len(opened)


def run(options: argparse.Namespace, directory: pathlib.Path, site: StandInSite, processes: list,
        stop: threading.Event) -> None:
    display = None if options.xvfb else os.environ.get("DISPLAY")
    if not display:
        xvfb, display = start_xvfb(directory)
        processes.append(xvfb)
        print(f"Xvfb display: {display}", flush=True)
    bus, bus_address = start_session_bus(directory)
    processes.append(bus)
    environment = ShellEnvironment.in_directory(directory, display, bus_address, site.proxy_url)
    browser = RecordingBrowser(directory, environment.data_home, environment.config_home)
    threading.Thread(target=print_browser_openings, args=(browser, stop), daemon=True).start()
    if options.app:
        trust_in_nss_database(environment.home, site.authority)
        shell = start_app(options.exe, environment, directory / "shell.log")
    else:
        shell = start_shell(options.exe, environment, make_trust_bundle(site.authority, directory),
                            directory / "shell.log")
    processes.append(shell)
    print(f"shell running (pid {shell.pid}); its output goes to {shell.log}", flush=True)
    print(f"shell ended with status {shell.popen.wait()}", flush=True)


def main() -> int:
    options = arguments()
    if not options.exe.is_file():
        print(f"no shell at {options.exe}: build it, or name it with --exe", file=sys.stderr)
        return 2
    directory = pathlib.Path(tempfile.mkdtemp(prefix="vivi-interactive-"))
    processes = []
    stop = threading.Event()
    try:
        with StandInSite(directory / "certificates", options.domain,
                         log=lambda line: print(line, flush=True)) as site:
            # The home page, and the games page (the app's home), lead to the shell's page of everything
            # to try; "/desktop/" answers 404 there.
            demo = "/demo/app.html" if options.app else "/demo/index.html"
            site.set_home_link(demo)
            site.set_games_link(demo)
            site.respond("/desktop/", 404)
            run(options, directory, site, processes, stop)
    except KeyboardInterrupt:
        print("interrupted", flush=True)
    finally:
        stop.set()
        for process in reversed(processes):
            process.stop()
        if options.keep:
            print(f"kept: {directory}")
        else:
            shutil.rmtree(directory, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
