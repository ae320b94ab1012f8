"""The stand-in site, serving the page that the start-up benchmark loads as the home page.

The page tells the benchmark when its load event fires: it sends a beacon to /__bench/loaded, whose
arrival time the site notes, with the page's own navigation timing in its body. The first load (the home page itself) then waits, through a request
to /__bench/go that the site holds, until the benchmark has read the program's memory; after that
the page navigates its main frame to itself again, once per hop, with the hop number in the query,
so the benchmark can time page loads inside a program that is already up.
"""

import json
import pathlib
import threading
import time

from standin import StandInSite, pages
from standin.handler import SiteHandler

LOADED = "/__bench/loaded"
GO = "/__bench/go"
# The native shell's home page and the app's.
HOME_PATHS = ("/desktop", "/desktop/", "/games")
GO_TIMEOUT = 120.0

HOP_SCRIPT = """<script>
window.addEventListener('load', function () {
  var hop = Number(new URLSearchParams(location.search).get('hop') || 0);
  var entry = performance.getEntriesByType('navigation')[0];
  var timing = {};
  if (entry) {
    ['startTime', 'domainLookupStart', 'connectEnd', 'requestStart', 'responseEnd', 'loadEventStart']
      .forEach(function (name) { timing[name] = entry[name]; });
  }
  navigator.sendBeacon('/__bench/loaded?hop=' + hop, JSON.stringify(timing));
  function next() { location.href = '/desktop?hop=' + (hop + 1); }
  if (hop === 0) {
    fetch('/__bench/go', {cache: 'no-store'}).then(next, next);
  } else if (hop < %d) {
    setTimeout(next, 0);
  }
});
</script>"""


def bench_page(hops: int) -> str:
    body = pages.full_window_link("/games", "Desktop home") + HOP_SCRIPT % hops
    return pages.document("Desktop home", body)


class LoadClock:
    """Arrival times (time.monotonic()) of the load beacons of one run, and the navigation timing
    each page reported in its beacon (milliseconds from its navigation's start), by hop."""

    def __init__(self, hops: int) -> None:
        self.hops = hops
        self._condition = threading.Condition()
        self._loads: dict[int, float] = {}
        self._timings: dict[int, dict] = {}
        self._go = threading.Event()

    def reset(self) -> None:
        with self._condition:
            self._loads.clear()
            self._timings.clear()
            self._go.clear()

    def loaded(self, hop: int, arrival: float, timing: dict) -> None:
        with self._condition:
            self._loads.setdefault(hop, arrival)
            self._timings.setdefault(hop, timing)
            self._condition.notify_all()

    def wait_for_load(self, hop: int, timeout: float) -> float | None:
        """The arrival of hop's beacon, or None when it does not come within timeout seconds."""
        with self._condition:
            self._condition.wait_for(lambda: hop in self._loads, timeout)
            return self._loads.get(hop)

    def arrivals(self) -> dict[int, float]:
        with self._condition:
            return dict(self._loads)

    def timings(self) -> dict[int, dict]:
        with self._condition:
            return dict(self._timings)

    def release(self) -> None:
        """Lets the home page go on to the hops."""
        self._go.set()

    def wait_for_release(self) -> None:
        self._go.wait(GO_TIMEOUT)


class BenchHandler(SiteHandler):
    def handle(self) -> None:
        # Each run ends its program while the page may still be sending a beacon.
        try:
            super().handle()
        except OSError:
            self.close_connection = True

    def _route(self, request) -> None:
        arrival = time.monotonic()
        clock = self.server.site.clock
        if request.path == LOADED:
            hop = (request.query.get("hop") or ["0"])[0]
            if hop.isdigit():
                clock.loaded(int(hop), arrival, _timing(request.body))
            self._send(204, b"", "text/plain")
        elif request.path == GO:
            clock.wait_for_release()
            self._send(204, b"", "text/plain")
        elif request.path in HOME_PATHS and request.host == self.server.site.domain:
            self._page(200, bench_page(clock.hops))
        else:
            super()._route(request)


def _timing(body: bytes) -> dict:
    try:
        timing = json.loads(body.decode("utf-8"))
    except (UnicodeDecodeError, json.JSONDecodeError):
        return {}
    return timing if isinstance(timing, dict) else {}


class BenchSite(StandInSite):
    def __init__(self, directory: pathlib.Path, domain: str, hops: int) -> None:
        self.clock = LoadClock(hops)
        super().__init__(directory, domain, handler=BenchHandler)

