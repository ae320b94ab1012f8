"""The sign-in service: issues a code for each challenge and checks the verifier that comes back."""

import base64
import hashlib
import secrets
import threading

from .recording import Recorder, SignInFinish, SignInStart

CALLBACK_SCHEME = "rovorovivuz"


def s256(verifier: str) -> str:
    """base64url without padding of the SHA-256 digest of the verifier's ASCII text (RFC 7636)."""
    digest = hashlib.sha256(verifier.encode("ascii", errors="replace")).digest()
    return base64.urlsafe_b64encode(digest).decode("ascii").rstrip("=")


class SignInService:
    def __init__(self, recorder: Recorder) -> None:
        self._recorder = recorder
        self._lock = threading.Lock()
        self._challenges: dict[str, str | None] = {}

    def start(self, challenges: list[str]) -> SignInStart:
        """Issues a fresh code bound to the last challenge given (the one the shell appends)."""
        code = secrets.token_urlsafe(16)
        with self._lock:
            self._challenges[code] = challenges[-1] if challenges else None
        return self._recorder.add(lambda number: SignInStart(number, list(challenges), code))

    def finish(self, code: str | None, verifier: str | None) -> SignInFinish:
        with self._lock:
            challenge = self._challenges.get(code) if code else None
        verified = bool(challenge and verifier and s256(verifier) == challenge)
        return self._recorder.add(lambda number: SignInFinish(number, code, verifier, challenge, verified))

    @staticmethod
    def callback(code: str) -> str:
        return f"{CALLBACK_SCHEME}://callback?code={code}"
