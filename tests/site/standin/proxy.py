"""A loopback HTTP proxy that sends every host to the stand-in site.

CONNECT tunnels go to the site's HTTPS server, whatever host and port they name; plain HTTP
requests (absolute form) go to its HTTP server, which reads the host from the address. The engine
never resolves a name or leaves the loopback interface. Each connection asked for is recorded, and
while the site is set unreachable the proxy answers 502 to all of them.
"""

import selectors
import socket
import socketserver
import threading
import urllib.parse

from .recording import Connection

HEAD_LIMIT = 64 * 1024
REFUSAL = b"HTTP/1.1 502 Bad Gateway\r\nContent-Length: 0\r\nConnection: close\r\n\r\n"


class _ProxyHandler(socketserver.BaseRequestHandler):
    def handle(self) -> None:
        head = _read_head(self.request)
        if head is None:
            return
        first_line = head.split(b"\r\n", 1)[0].decode("latin-1")
        parts = first_line.split(" ")
        if len(parts) != 3:
            return
        method, target, _ = parts
        proxy = self.server.proxy
        if method == "CONNECT":
            host, _, port = target.rpartition(":")
            upstream_port, default_port, forward = proxy.tls_port, 443, b""
        else:
            address = urllib.parse.urlsplit(target)
            host, port = address.hostname or "", str(address.port or "")
            upstream_port, default_port, forward = proxy.plain_port, 80, head
        refused = proxy.behaviour.unreachable
        proxy.recorder.add(lambda number: Connection(number, host.strip("[]").lower(),
                                                     int(port) if port.isdigit() else default_port, refused))
        if refused:
            self.request.sendall(REFUSAL)
            return
        try:
            upstream = socket.create_connection(("127.0.0.1", upstream_port), timeout=10)
        except OSError:
            self.request.sendall(REFUSAL)
            return
        with upstream:
            if method == "CONNECT":
                self.request.sendall(b"HTTP/1.1 200 Connection Established\r\n\r\n")
            else:
                upstream.sendall(forward)
            _pump(self.request, upstream, self.server.stopping)


def _read_head(connection: socket.socket) -> bytes | None:
    """Reads up to and including the blank line that ends the request head, and nothing after it."""
    data = b""
    connection.settimeout(10)
    try:
        while not data.endswith(b"\r\n\r\n"):
            byte = connection.recv(1)
            if not byte or len(data) >= HEAD_LIMIT:
                return None
            data += byte
    except OSError:
        return None
    return data


def _pump(client: socket.socket, upstream: socket.socket, stopping: threading.Event) -> None:
    client.settimeout(None)
    upstream.settimeout(None)
    peers = {client: upstream, upstream: client}
    with selectors.DefaultSelector() as selector:
        for side in peers:
            selector.register(side, selectors.EVENT_READ)
        while not stopping.is_set():
            for key, _ in selector.select(timeout=0.2):
                try:
                    data = key.fileobj.recv(65536)
                    if not data:
                        return
                    peers[key.fileobj].sendall(data)
                except OSError:
                    return


class _ProxyServer(socketserver.ThreadingTCPServer):
    daemon_threads = True
    allow_reuse_address = True
    block_on_close = False

    def __init__(self, proxy) -> None:
        super().__init__(("127.0.0.1", 0), _ProxyHandler)
        self.proxy = proxy
        self.stopping = threading.Event()


class LoopbackProxy:
    def __init__(self, recorder, behaviour, tls_port: int, plain_port: int) -> None:
        self.recorder = recorder
        self.behaviour = behaviour
        self.tls_port = tls_port
        self.plain_port = plain_port
        self._server = _ProxyServer(self)
        self._thread = threading.Thread(target=self._server.serve_forever, name="stand-in proxy", daemon=True)

    @property
    def port(self) -> int:
        return self._server.server_address[1]

    def start(self) -> None:
        self._thread.start()

    def stop(self) -> None:
        self._server.stopping.set()
        self._server.shutdown()
        self._server.server_close()
        self._thread.join(timeout=5)
