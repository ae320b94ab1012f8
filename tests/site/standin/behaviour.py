"""Per-run settings of the stand-in site that a test may change while it runs."""

import dataclasses
import threading

# How long a held request waits at the most before it is answered all the same.
LONGEST_HOLD = 60.0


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
    held_ends: dict[str, threading.Event] = dataclasses.field(default_factory=dict)
    # Paths whose requests get no answer at all (as /__silent), on every host.
    silent: set[str] = dataclasses.field(default_factory=set)
    # Path -> what requests for that path wait on before they are answered, on every host.
    held: dict[str, threading.Event] = dataclasses.field(default_factory=dict)
    lock: threading.Lock = dataclasses.field(default_factory=threading.Lock, repr=False)

    def status_for(self, path: str) -> int | None:
        with self.lock:
            return self.statuses.get(path)

    def held_end(self, path: str) -> threading.Event | None:
        with self.lock:
            return self.held_ends.get(path)

    def is_silent(self, path: str) -> bool:
        with self.lock:
            return path in self.silent

    def hold(self, path: str) -> None:
        with self.lock:
            self.held.setdefault(path, threading.Event())

    def release(self, path: str) -> None:
        with self.lock:
            event = self.held.pop(path, None)
        if event is not None:
            event.set()

    def release_all(self) -> None:
        with self.lock:
            events, self.held = list(self.held.values()), {}
        for event in events:
            event.set()

    def wait_while_held(self, path: str) -> None:
        """Returns once path is released, or after LONGEST_HOLD seconds."""
        with self.lock:
            event = self.held.get(path)
        if event is not None:
            event.wait(LONGEST_HOLD)
