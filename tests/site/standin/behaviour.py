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
    # Path -> the event that lets the end of its page go, on every host (until then only its start is sent).
    held: dict[str, threading.Event] = dataclasses.field(default_factory=dict)
    # Paths whose requests get no answer at all (as /__silent), on every host.
    silent: set[str] = dataclasses.field(default_factory=set)
    lock: threading.Lock = dataclasses.field(default_factory=threading.Lock, repr=False)

    def status_for(self, path: str) -> int | None:
        with self.lock:
            return self.statuses.get(path)

    def held_end(self, path: str) -> threading.Event | None:
        with self.lock:
            return self.held.get(path)

    def is_silent(self, path: str) -> bool:
        with self.lock:
            return path in self.silent
