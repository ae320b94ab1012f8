"""Per-run settings of the stand-in site that a test may change while it runs."""

import dataclasses
import threading


@dataclasses.dataclass
class Behaviour:
    # Path -> HTTP status answered for GET and POST of that path on every host.
    statuses: dict[str, int] = dataclasses.field(default_factory=dict)
    # When true the proxy refuses every connection, as if the servers could not be reached.
    unreachable: bool = False
    # Where the home page's full-window link leads.
    home_link: str = "/games"
    # Where the games page's full-window link leads; None gives the plain games page.
    games_link: str | None = None
    # When false the sign-in page waits for the user instead of sending the browser to the callback.
    sign_in_forwards: bool = True
    # Path -> seconds by which the end of its page arrives after the start, on every host.
    slow: dict[str, float] = dataclasses.field(default_factory=dict)
    # Paths whose requests get no answer at all (as /__silent), on every host.
    silent: set[str] = dataclasses.field(default_factory=set)
    lock: threading.Lock = dataclasses.field(default_factory=threading.Lock, repr=False)

    def status_for(self, path: str) -> int | None:
        with self.lock:
            return self.statuses.get(path)

    def delay_for(self, path: str) -> float | None:
        with self.lock:
            return self.slow.get(path)

    def is_silent(self, path: str) -> bool:
        with self.lock:
            return path in self.silent
