"""HTML of the stand-in site's pages. Every page runs the report script as its first script."""

import html
import json

from .report_script import report_tag

OUTSIDE_DOMAIN = "outside.test"
# A host outside the product domain that the shell still shows in its window (the payment provider).
PAYMENT_DOMAIN = "stripe.com"


def document(title: str, body: str) -> str:
    return ("<!doctype html><html><head><meta charset=\"utf-8\">"
            f"<title>{html.escape(title)}</title>{report_tag()}</head>"
            f"<body style=\"margin:0;font:16px sans-serif\">{body}</body></html>")


def full_window_link(href: str, text: str) -> str:
    """A link that covers the whole viewport, so a click anywhere in the window follows it."""
    return (f"<a id=\"link\" href=\"{html.escape(href)}\" style=\"position:fixed;left:0;top:0;right:0;"
            "bottom:0;display:block;background:#dde6ff\">"
            f"{html.escape(text)}</a>")


def home(link: str) -> str:
    return document("Desktop home", full_window_link(link, f"Desktop home: follow {link}"))


def games(link: str | None = None) -> str:
    if link is not None:
        return document("Games", full_window_link(link, f"Games: follow {link}"))
    return document("Games", "<h1>Games</h1>")


def uploaded(length: int) -> str:
    return document("Uploaded", f"<h1>Uploaded</h1><p id=\"length\">{length}</p>")


def exit_page() -> str:
    return document("Exit", "<h1>Exit</h1>")


def link(target: str) -> str:
    return document("Link", full_window_link(target, f"Follow {target}"))


def frames(domain: str) -> str:
    """A page with a same-site, a subdomain and an outside iframe; the outside one nests another."""
    sources = [
        f"https://{domain}/frame?label=same-site",
        f"https://www.{domain}/frame?label=subdomain",
        f"https://{OUTSIDE_DOMAIN}/frame?label=outside&nest=https://www.{OUTSIDE_DOMAIN}/frame?label=nested",
    ]
    tags = "".join(f"<iframe src=\"{html.escape(source)}\" width=\"400\" height=\"300\"></iframe>"
                   for source in sources)
    return document("Frames", f"<h1>Frames</h1>{tags}")


def frame(label: str, nested: str | None) -> str:
    inner = f"<iframe src=\"{html.escape(nested)}\" width=\"300\" height=\"200\"></iframe>" if nested else ""
    return document(f"Frame {label}", f"<p>Frame {html.escape(label)}</p>{inner}")


def sign_in_start(callback: str, forward: bool, download: str | None = None) -> str:
    """The sign-in page: a click anywhere goes on to the callback address; when forward is true the
    page also goes there by itself shortly after it has loaded. With a download name, the page also
    follows a download link to /__attachment by itself once it has loaded."""
    script = (f"<script>setTimeout(function () {{ location.href = {callback!r}; }}, 300);</script>"
              if forward else "")
    if download is not None:
        script += ("<script>window.addEventListener('load', function () {"
                   "var link = document.createElement('a');"
                   f"link.href = '/__attachment?name=' + encodeURIComponent({json.dumps(download)});"
                   f"link.download = {json.dumps(download)};"
                   "document.body.appendChild(link); link.click(); });</script>")
    return document("Sign in", full_window_link(callback, "Sign in: continue") + script)


def sign_in_finish(verified: bool) -> str:
    return document("Signed in", f"<h1>{'Signed in' if verified else 'Sign-in refused'}</h1>")


def status(code: int) -> str:
    return document(f"Status {code}", f"<h1>Status {code}</h1>")
