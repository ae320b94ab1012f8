"""Pages that arrive slowly or never, and request bodies read slowly.

/__slow?seconds=N sends the start of its document at once and the rest N seconds later (at most
30), so the browser shows a page that is still loading; any page's end can be held back until a test
lets it go (StandInSite.hold_end). /__silent?seconds=N takes the request and answers nothing for N seconds
(default and at most 120), then closes the connection. A POST to /__upload?rate=N has its body read
at N bytes a second (at least 1024), as over a slow uplink, and is answered with a page that tells
how many bytes arrived. /__down?until=T closes the connection without an answer until the time T
(milliseconds since the epoch), as a server that is down would; from then on it answers with a page."""

import threading
import time

from . import pages

PATH = "/__slow"
LONGEST = 30.0
SILENT_PATH = "/__silent"
DOWN_PATH = "/__down"
LONGEST_SILENCE = 120.0
UPLOAD_PATH = "/__upload"
SLOWEST_RATE = 1024
LONGEST_HOLD = 120.0


def delay(seconds: str | None):
    """A wait of the given seconds (at most 30), for write_late_end."""
    try:
        wait = min(max(float(seconds or "3"), 0.0), LONGEST)
    except ValueError:
        wait = 3.0
    return lambda: time.sleep(wait)


def hold(released: threading.Event):
    """A wait until released is set (at most two minutes), for write_late_end."""
    return lambda: released.wait(LONGEST_HOLD)


def document() -> bytes:
    # Coloured to its top edge, so what covers that edge stands out against it.
    body = ("<div style=\"position:fixed;left:0;top:0;right:0;bottom:0;background:#ffe8b0\">"
            "<h1>Slow</h1><p>Still loading.</p></div>")
    return pages.document("Slow", body).encode("utf-8")


def write_late_end(handler, body: bytes, wait) -> None:
    """Writes body on handler (a SiteHandler whose headers are sent): all but its end at once, its
    end (from </body>, or its second half) once wait() returns."""
    split = body.rfind(b"</body>")
    if split < 0:
        split = len(body) // 2
    handler.wfile.write(body[:split])
    handler.wfile.flush()
    wait()
    handler.wfile.write(body[split:])


def read_body(handler, length: int, rate: str | None) -> bytes:
    """Reads length bytes of a request body from handler at rate bytes a second on average, so that a busy
    machine's late wake-ups do not slow it down further."""
    try:
        per_second = max(int(rate or SLOWEST_RATE), SLOWEST_RATE)
    except ValueError:
        per_second = SLOWEST_RATE
    started = time.monotonic()
    body = bytearray()
    while len(body) < length:
        # What may have arrived by now, a tenth of a second ahead.
        allowed = min(length, int((time.monotonic() - started + 0.1) * per_second))
        if allowed <= len(body):
            time.sleep((len(body) - allowed) / per_second + 0.01)
            continue
        chunk = handler.rfile.read(allowed - len(body))
        if not chunk:
            break
        body += chunk
    return bytes(body)


def keep_silent(handler, seconds: str | None) -> None:
    """Answers nothing for a while, then ends the connection."""
    try:
        wait = min(max(float(seconds or LONGEST_SILENCE), 0.0), LONGEST_SILENCE)
    except ValueError:
        wait = LONGEST_SILENCE
    time.sleep(wait)
    handler.close_connection = True



def is_down(until: str | None) -> bool:
    """Whether a server down until the given time (milliseconds since the epoch) is down now."""
    try:
        return time.time() < float(until or "0") / 1e3
    except ValueError:
        return False


def back_page() -> str:
    return pages.document("Back", "<h1>Back</h1><p>The server answers again.</p>")
