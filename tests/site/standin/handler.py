"""The HTTP request handler shared by the site's HTTPS and plain HTTP servers.

It records every request, then answers it from the routes below. Requests may arrive in the
absolute form a proxy forwards ("GET http://host/path HTTP/1.1"); the host then comes from the
address, otherwise from the Host header.
"""

import http.server
import json
import mimetypes
import pathlib
import ssl
import urllib.parse

from . import pages, protected, slow
from .recording import Report, Request
from .report_script import REPORT_SCRIPT, report_tag

STATIC_ROOT = pathlib.Path(__file__).resolve().parent.parent / "pages"
NO_STORE = {"Cache-Control": "no-store"}
# A file no engine shows: a zip archive's opening bytes.
ATTACHMENT_BODY = b"PK\x03\x04\x14\x00\x00\x00\x08\x00" + bytes(range(256))


class SiteHandler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"
    server_version = "StandIn/1.0"
    scheme = "https"
    # What the end of the answer's body waits for after its start (see slow.write_late_end); None sends it whole.
    _late_end = None

    def log_message(self, format: str, *args) -> None:
        headers = getattr(self, "headers", None)
        host = headers.get("Host", "") if headers is not None else ""
        self.server.site.log(f"{self.scheme}://{host} {format % args}")

    def do_GET(self) -> None:
        self._serve(b"")

    def do_HEAD(self) -> None:
        self._serve(b"")

    def do_POST(self) -> None:
        length = int(self.headers.get("Content-Length") or 0)
        address = urllib.parse.urlsplit(self.path)
        if address.path == slow.UPLOAD_PATH:
            rate = urllib.parse.parse_qs(address.query).get("rate", [None])[0]
            self._serve(slow.read_body(self, length, rate))
            return
        self._serve(self.rfile.read(length) if length > 0 else b"")

    def _serve(self, body: bytes) -> None:
        site = self.server.site
        request = site.recorder.add(lambda number: self._describe(number, body))
        if site.behaviour.unreachable:
            self.close_connection = True
            return
        site.behaviour.wait_while_held(request.path)
        self._route(request)

    def _describe(self, number: int, body: bytes) -> Request:
        parts = urllib.parse.urlsplit(self.path)
        if parts.scheme and parts.netloc:
            authority = parts.netloc
            path, query = parts.path or "/", parts.query
        else:
            authority = self.headers.get("Host", "")
            path, _, query = self.path.partition("?")
        default_port = 443 if self.scheme == "https" else 80
        host, _, port = authority.rpartition(":") if authority.rpartition(":")[2].isdigit() else (authority, "", "")
        headers: dict[str, str] = {}
        for name, value in self.headers.items():
            key = name.lower()
            headers[key] = f"{headers[key]}, {value}" if key in headers else value
        return Request(number=number, scheme=self.scheme, host=host.lower(),
                       port=int(port) if port else default_port, method=self.command, path=path,
                       query=urllib.parse.parse_qs(query, keep_blank_values=True), headers=headers, body=body)

    def _route(self, request: Request) -> None:
        site = self.server.site
        path = request.path
        held = site.behaviour.held_end(path)
        self._late_end = slow.hold(held) if held is not None else None
        if site.behaviour.is_silent(path):
            slow.keep_silent(self, None)
            return
        if path == "/__report" and request.method == "POST":
            self._report(request)
            return
        if path == "/__report.js":
            self._send(200, REPORT_SCRIPT.encode(), "text/javascript")
            return
        if path == "/__redirect":
            target = _first(request, "to") or "/"
            self._send(int(_first(request, "status") or 302), b"", "text/plain", {"Location": target})
            return
        if protected.is_basic(path) or path == protected.DIGEST_PATH:
            status, page, extra = (protected.digest() if path == protected.DIGEST_PATH else
                                   protected.basic(site.basic_credentials, request.authorization, _first(request, "realm")))
            self._send(status, page.encode("utf-8"), "text/html; charset=utf-8", extra)
            return
        if path == slow.PATH:
            self._late_end = slow.delay(_first(request, "seconds"))
            self._send(200, slow.document(), "text/html; charset=utf-8")
            return
        if path == slow.SILENT_PATH:
            slow.keep_silent(self, _first(request, "seconds"))
            return
        if path == slow.UPLOAD_PATH:
            self._page(200, pages.uploaded(len(request.body)))
            return
        if path == "/__attachment":
            self._attachment(_first(request, "name") or "download", _first(request, "inline") is not None)
            return
        if path == slow.DOWN_PATH:
            if slow.is_down(_first(request, "until")):
                self.close_connection = True
            else:
                self._page(200, slow.back_page())
            return
        if path == "/__status":
            code = int(_first(request, "code") or 200)
            self._page(code, pages.status(code))
            return
        status = site.behaviour.status_for(path)
        if status is not None:
            self._page(status, pages.status(status))
            return
        page = self._page_for(request)
        if page is not None:
            self._page(200, page)
            return
        static = _static_file(path)
        if static is not None:
            self._static(static)
            return
        self._page(404, pages.status(404))

    def _page_for(self, request: Request) -> str | None:
        site = self.server.site
        path = request.path
        if path in ("/desktop", "/desktop/"):
            return pages.home(site.behaviour.home_link)
        if path == "/games":
            return pages.games(site.behaviour.games_link)
        if path in ("/exit", "/exit/"):
            return pages.exit_page()
        if path == "/frames":
            return pages.frames(site.domain)
        if path == "/frame":
            return pages.frame(_first(request, "label") or "", _first(request, "nest"))
        if path == "/link":
            return pages.link(_first(request, "to") or "/desktop")
        if path == "/auth/desktop/start":
            start = site.sign_in.start(request.query.get("cc", []))
            return pages.sign_in_start(site.sign_in.callback(start.code), site.behaviour.sign_in_forwards,
                                       _first(request, "download"))
        if path == "/auth/desktop/finish":
            finish = site.sign_in.finish(_first(request, "code"), _first(request, "cv"))
            return pages.sign_in_finish(finish.verified)
        return None

    def _report(self, request: Request) -> None:
        try:
            data = json.loads(request.body.decode("utf-8"))
        except (UnicodeDecodeError, json.JSONDecodeError):
            data = None
        if isinstance(data, dict):
            self.server.site.recorder.add(lambda number: Report(number, request.host, data))
        self._send(204, b"", "text/plain")

    def _attachment(self, name: str, inline: bool) -> None:
        """A file the engine cannot show, offered for saving under name unless inline. A client that
        refuses it may hang up before it has all of it."""
        extra = {} if inline else {"Content-Disposition": f"attachment; filename=\"{name}\""}
        try:
            self._send(200, ATTACHMENT_BODY, "application/octet-stream", extra)
        except (ConnectionError, ssl.SSLError):
            self.close_connection = True

    def _static(self, file: pathlib.Path) -> None:
        content_type = mimetypes.guess_type(file.name)[0] or "application/octet-stream"
        body = file.read_bytes()
        if content_type == "text/html":
            body = _with_report(body.decode("utf-8")).encode("utf-8")
        self._send(200, body, content_type)

    def _page(self, status: int, text: str) -> None:
        self._send(status, text.encode("utf-8"), "text/html; charset=utf-8")

    def _send(self, status: int, body: bytes, content_type: str, extra: dict[str, str] | None = None) -> None:
        self.send_response(status)
        self.send_header("Content-Type", content_type)
        self.send_header("Content-Length", str(len(body)))
        for name, value in {**NO_STORE, **(extra or {})}.items():
            self.send_header(name, value)
        self.end_headers()
        if self.command == "HEAD":
            return
        if self._late_end is None:
            self.wfile.write(body)
        else:
            slow.write_late_end(self, body, self._late_end)


class PlainSiteHandler(SiteHandler):
    scheme = "http"


def _first(request: Request, name: str) -> str | None:
    values = request.query.get(name)
    return values[0] if values else None


def _static_file(path: str) -> pathlib.Path | None:
    """A file under tests/site/pages for the request path, never one outside that folder."""
    candidate = (STATIC_ROOT / urllib.parse.unquote(path).lstrip("/")).resolve()
    if STATIC_ROOT in candidate.parents and candidate.is_file():
        return candidate
    return None


def _with_report(text: str) -> str:
    """Puts the report script first in the head, so it is the document's first script."""
    lowered = text.lower()
    head = lowered.find("<head>")
    if head >= 0:
        at = head + len("<head>")
    elif lowered.lstrip().startswith("<!doctype"):
        at = lowered.find(">") + 1
    else:
        at = 0
    return text[:at] + report_tag() + text[at:]
