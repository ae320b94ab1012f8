"""Runs the stand-in site until interrupted, printing every request it answers.

    PYTHONPATH=tests/site python3 -m standin [--domain viviworld.example] [--directory DIR]

Then, for example:
    curl --proxy http://127.0.0.1:PORT --cacert DIR/authority.pem https://viviworld.example/desktop
"""

import argparse
import pathlib
import signal
import sys
import tempfile
import threading

from .stand_in_site import StandInSite


def main() -> int:
    parser = argparse.ArgumentParser(prog="python3 -m standin", description=__doc__.splitlines()[0])
    parser.add_argument("--domain", default="viviworld.example")
    parser.add_argument("--directory", type=pathlib.Path, help="where the test certificates go")
    arguments = parser.parse_args()
    with tempfile.TemporaryDirectory(prefix="standin-") as temporary:
        directory = arguments.directory or pathlib.Path(temporary)
        with StandInSite(directory, arguments.domain, log=lambda line: print(line, flush=True)) as site:
            print(f"proxy:     {site.proxy_url}", flush=True)
            print(f"authority: {site.authority}", flush=True)
            print(f"home page: {site.url('/desktop')}", flush=True)
            stop = threading.Event()
            signal.signal(signal.SIGTERM, lambda *_: stop.set())
            try:
                stop.wait()
            except KeyboardInterrupt:
                pass
    return 0


if __name__ == "__main__":
    sys.exit(main())
