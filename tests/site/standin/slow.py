"""Pages that arrive slowly or never.

/__slow?seconds=N sends the start of its document at once and the rest N seconds later (at most
30), so the browser shows a page that is still loading. /__silent?seconds=N takes the request and
answers nothing for N seconds (default and at most 120), then closes the connection.
/__down?until=T closes the connection without an answer until the time T (milliseconds since the
epoch), as a server that is down would; from then on it answers with a page."""

import time

from . import pages

PATH = "/__slow"
LONGEST = 30.0
SILENT_PATH = "/__silent"
DOWN_PATH = "/__down"
LONGEST_SILENCE = 120.0


def parts(seconds: str | None) -> tuple[float, bytes, bytes]:
    """How long to wait, the document's first part and its rest."""
    try:
        wait = min(max(float(seconds or "3"), 0.0), LONGEST)
    except ValueError:
        wait = 3.0
    # Coloured to its top edge, so what covers that edge stands out against it.
    body = ("<div style=\"position:fixed;left:0;top:0;right:0;bottom:0;background:#ffe8b0\">"
            "<h1>Slow</h1><p>Still loading.</p></div>")
    document = pages.document("Slow", body).encode("utf-8")
    split = document.rindex(b"</body>")
    return wait, document[:split], document[split:]


def serve(handler, seconds: str | None) -> None:
    """Answers the request on handler (a SiteHandler) in two parts."""
    wait, first, rest = parts(seconds)
    handler.send_response(200)
    handler.send_header("Content-Type", "text/html; charset=utf-8")
    handler.send_header("Content-Length", str(len(first) + len(rest)))
    handler.send_header("Cache-Control", "no-store")
    handler.end_headers()
    handler.wfile.write(first)
    handler.wfile.flush()
    time.sleep(wait)
    handler.wfile.write(rest)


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
