"""The stand-in web application: HTTPS and HTTP servers on loopback behind a loopback proxy."""

import http.server
import pathlib
import ssl
import threading

from .behaviour import Behaviour
from .certificates import make_certificates
from .handler import PlainSiteHandler, SiteHandler
from .pages import OUTSIDE_DOMAIN, PAYMENT_DOMAIN
from .protected import BasicCredentials
from .proxy import LoopbackProxy
from .recording import Connection, Recorder, Report, Request, SignInFinish, SignInStart
from .sign_in import SignInService


class _Server(http.server.ThreadingHTTPServer):
    daemon_threads = True
    block_on_close = False

    def __init__(self, site: "StandInSite", handler, tls: ssl.SSLContext | None) -> None:
        super().__init__(("127.0.0.1", 0), handler)
        self.site = site
        self._tls = tls

    def finish_request(self, request, client_address) -> None:
        if self._tls is None:
            super().finish_request(request, client_address)
            return
        try:
            connection = self._tls.wrap_socket(request, server_side=True)
        except (ssl.SSLError, OSError):
            return
        # The wrapped socket takes over the connection, so it is the one to close.
        with connection:
            super().finish_request(connection, client_address)


class StandInSite:
    """Serves the product domain, its subdomains and the outside hosts; records what it saw.

    Point a client at proxy_url for HTTP and HTTPS, and let it trust authority (a PEM file).
    handler answers the HTTPS requests: SiteHandler, or a subclass that serves more pages.
    """

    def __init__(self, directory: pathlib.Path, domain: str = "viviworld.example", log=None,
                 handler=SiteHandler) -> None:
        self.domain = domain.lower()
        self.recorder = Recorder()
        self.behaviour = Behaviour()
        self.sign_in = SignInService(self.recorder)
        self.basic_credentials = BasicCredentials()
        self._log = log
        certificates = make_certificates(pathlib.Path(directory), [self.domain, OUTSIDE_DOMAIN, PAYMENT_DOMAIN])
        self.authority = certificates.authority
        tls = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        tls.load_cert_chain(certificates.certificate, certificates.key)
        self._servers = [_Server(self, handler, tls), _Server(self, PlainSiteHandler, None)]
        self._proxy = LoopbackProxy(self.recorder, self.behaviour,
                                    tls_port=self._servers[0].server_address[1],
                                    plain_port=self._servers[1].server_address[1])
        self._threads = [threading.Thread(target=server.serve_forever, daemon=True) for server in self._servers]

    @property
    def proxy_url(self) -> str:
        return f"http://127.0.0.1:{self._proxy.port}"

    def start(self) -> "StandInSite":
        for thread in self._threads:
            thread.start()
        self._proxy.start()
        return self

    def stop(self) -> None:
        for path in list(self.behaviour.held_ends):
            self.release_end(path)
        self.behaviour.release_all()
        self._proxy.stop()
        for server in self._servers:
            server.shutdown()
            server.server_close()
        for thread in self._threads:
            thread.join(timeout=5)

    def __enter__(self) -> "StandInSite":
        return self.start()

    def __exit__(self, *exception) -> None:
        self.stop()

    def log(self, line: str) -> None:
        if self._log is not None:
            self._log(line)

    # Addresses of the web application.
    def url(self, path: str, host: str | None = None) -> str:
        return f"https://{host or self.domain}{path}"

    @property
    def api_host(self) -> str:
        return f"api.{self.domain}"

    # Settings for this run.
    def respond(self, path: str, status: int) -> None:
        """Answers every request for path with status, on every host."""
        with self.behaviour.lock:
            self.behaviour.statuses[path] = status

    def hold_end(self, path: str) -> None:
        """Sends only the start of the page at path, on every host, until release_end(path) (or two minutes)."""
        with self.behaviour.lock:
            self.behaviour.held_ends.setdefault(path, threading.Event())

    def release_end(self, path: str) -> None:
        """Lets the end of the page at path go, to the requests waiting and to those that follow."""
        with self.behaviour.lock:
            held = self.behaviour.held_ends.pop(path, None)
        if held is not None:
            held.set()

    def set_silent(self, path: str, silent: bool = True) -> None:
        """Leaves requests for path unanswered, as /__silent does, on every host."""
        with self.behaviour.lock:
            if silent:
                self.behaviour.silent.add(path)
            else:
                self.behaviour.silent.discard(path)

    def set_unreachable(self, unreachable: bool) -> None:
        self.behaviour.unreachable = unreachable

    def set_home_link(self, target: str) -> None:
        self.behaviour.home_link = target

    def set_games_link(self, target: str | None) -> None:
        self.behaviour.games_link = target

    def set_sign_in_forwards(self, forwards: bool) -> None:
        self.behaviour.sign_in_forwards = forwards

    def hold(self, path: str) -> None:
        """Requests for path, on every host, get no answer until release(path) (a minute at the most)."""
        self.behaviour.hold(path)

    def release(self, path: str) -> None:
        self.behaviour.release(path)

    def set_basic_credentials(self, user: str, password: str) -> None:
        """The only credentials that the Basic-protected pages (/__basic) accept."""
        self.basic_credentials.set(user, password)

    # What was seen.
    def mark(self) -> int:
        return self.recorder.mark()

    def requests(self, path: str | None = None, host: str | None = None, after: int = 0,
                 reports: bool = False) -> list[Request]:
        """Requests in arrival order; the pages' own report posts only when reports is true."""
        return [request for request in self.recorder.entries(Request, after)
                if (path is None or request.path == path) and (host is None or request.host == host)
                and (reports or request.path != "/__report")]

    def reports(self, path: str | None = None, phase: str | None = None, after: int = 0) -> list[Report]:
        return [report for report in self.recorder.entries(Report, after)
                if (path is None or report.path == path) and (phase is None or report.phase == phase)]

    def connections(self, host: str | None = None, after: int = 0) -> list[Connection]:
        return [connection for connection in self.recorder.entries(Connection, after)
                if host is None or connection.host == host]

    def sign_in_starts(self, after: int = 0) -> list[SignInStart]:
        return self.recorder.entries(SignInStart, after)

    def sign_in_finishes(self, after: int = 0) -> list[SignInFinish]:
        return self.recorder.entries(SignInFinish, after)
