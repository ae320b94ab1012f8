"""A page that arrives slowly: /__slow?seconds=N sends the start of its document at once and the
rest N seconds later (at most 30), so the browser shows a page that is still loading."""

import time

from . import pages

PATH = "/__slow"
LONGEST = 30.0


def parts(seconds: str | None) -> tuple[float, bytes, bytes]:
    """How long to wait, the document's first part and its rest."""
    try:
        wait = min(max(float(seconds or "3"), 0.0), LONGEST)
    except ValueError:
        wait = 3.0
    document = pages.document("Slow", "<h1>Slow</h1><p>Still loading.</p>").encode("utf-8")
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
