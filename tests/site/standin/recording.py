"""What the stand-in site saw: requests, page reports, proxy connections and sign-ins."""

import dataclasses
import threading
import urllib.parse


@dataclasses.dataclass(frozen=True)
class Request:
    """One HTTP request as the server received it. Header names are lower case."""
    number: int
    scheme: str
    host: str
    port: int
    method: str
    path: str
    query: dict[str, list[str]]
    headers: dict[str, str]
    body: bytes

    @property
    def user_agent(self) -> str | None:
        return self.headers.get("user-agent")

    @property
    def authorization(self) -> str | None:
        return self.headers.get("authorization")

    def url(self) -> str:
        default_port = 443 if self.scheme == "https" else 80
        netloc = self.host if self.port == default_port else f"{self.host}:{self.port}"
        query = urllib.parse.urlencode(self.query, doseq=True)
        return urllib.parse.urlunsplit((self.scheme, netloc, self.path, query, ""))


@dataclasses.dataclass(frozen=True)
class Report:
    """What a document's own first script observed and sent back to /__report."""
    number: int
    host: str
    data: dict

    @property
    def url(self) -> str:
        return str(self.data.get("url", ""))

    @property
    def path(self) -> str:
        return urllib.parse.urlsplit(self.url).path

    @property
    def phase(self) -> str:
        return str(self.data.get("phase", ""))


@dataclasses.dataclass(frozen=True)
class Connection:
    """A connection the loopback proxy was asked to make (CONNECT or a plain HTTP request)."""
    number: int
    host: str
    port: int
    refused: bool


@dataclasses.dataclass(frozen=True)
class SignInStart:
    number: int
    challenges: list[str]
    code: str


@dataclasses.dataclass(frozen=True)
class SignInFinish:
    """A finish request; verified is true when base64url(SHA-256(cv)) equals the challenge issued with code."""
    number: int
    code: str | None
    verifier: str | None
    challenge: str | None
    verified: bool


class Recorder:
    """Thread-safe log shared by the servers; every entry carries one increasing number across kinds."""

    def __init__(self) -> None:
        self._lock = threading.Lock()
        self._next = 0
        self._entries: list[object] = []

    def add(self, make) -> object:
        """Calls make(number) under the lock and stores the entry it returns."""
        with self._lock:
            self._next += 1
            entry = make(self._next)
            self._entries.append(entry)
            return entry

    def mark(self) -> int:
        """The number of the last entry so far; entries made later have larger numbers."""
        with self._lock:
            return self._next

    def entries(self, kind: type, after: int = 0) -> list:
        with self._lock:
            return [entry for entry in self._entries if isinstance(entry, kind) and entry.number > after]
