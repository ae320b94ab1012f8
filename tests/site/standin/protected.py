"""Pages behind HTTP authentication: Basic with credentials set per run, and a Digest page that never accepts."""

import base64
import binascii
import dataclasses
import html
import secrets
import threading

from . import pages

BASIC_PATH = "/__basic"
DIGEST_PATH = "/__digest"
DEFAULT_REALM = "Vivi Preview"


@dataclasses.dataclass
class BasicCredentials:
    user: str = "maker"
    password: str = "let-me-in"
    lock: threading.Lock = dataclasses.field(default_factory=threading.Lock, repr=False)

    def set(self, user: str, password: str) -> None:
        with self.lock:
            self.user, self.password = user, password

    def accepts(self, authorization: str | None) -> str | None:
        """The user name when the Authorization header carries the accepted Basic credentials."""
        scheme, _, encoded = (authorization or "").partition(" ")
        if scheme.lower() != "basic":
            return None
        try:
            user, separator, password = base64.b64decode(encoded.strip(), validate=True).decode("utf-8").partition(":")
        except (binascii.Error, UnicodeDecodeError):
            return None
        with self.lock:
            return user if separator and (user, password) == (self.user, self.password) else None


def is_basic(path: str) -> bool:
    return path == BASIC_PATH or path.startswith(BASIC_PATH + "/")


def basic(credentials: BasicCredentials, authorization: str | None, realm: str | None) -> tuple[int, str, dict[str, str]]:
    """Status, page and extra headers for a request of a Basic-protected page."""
    user = credentials.accepts(authorization)
    if user is not None:
        return 200, pages.document("Signed in", f"<h1>Signed in as {html.escape(user)}</h1>"), {}
    quoted = (realm or DEFAULT_REALM).replace("\\", "\\\\").replace('"', '\\"')
    return 401, pages.document("Sign-in required", "<h1>Sign-in required</h1>"), \
        {"WWW-Authenticate": f'Basic realm="{quoted}"'}


def digest() -> tuple[int, str, dict[str, str]]:
    challenge = f'Digest realm="Vivi Digest", qop="auth", nonce="{secrets.token_hex(16)}", algorithm=MD5'
    return 401, pages.document("Sign-in required", "<h1>Sign-in required</h1>"), {"WWW-Authenticate": challenge}
