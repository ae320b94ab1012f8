"""The stand-in site as a client behind its proxy sees it: hosts, records, sign-in verdicts, settings."""

import base64
import json
import pathlib
import re
import ssl
import tempfile
import threading
import time
import unittest
import urllib.error
import urllib.parse
import urllib.request

from standin import StandInSite, s256

AGENT = "StandInTest/1.0"


class StandInSiteTest(unittest.TestCase):
    def setUp(self) -> None:
        directory = tempfile.TemporaryDirectory(prefix="standin-test-")
        self.addCleanup(directory.cleanup)
        self.site = StandInSite(pathlib.Path(directory.name), "viviworld.example").start()
        self.addCleanup(self.site.stop)
        proxies = {"http": self.site.proxy_url, "https": self.site.proxy_url}
        context = ssl.create_default_context(cafile=str(self.site.authority))
        self.opener = urllib.request.build_opener(urllib.request.ProxyHandler(proxies),
                                                  urllib.request.HTTPSHandler(context=context))

    def fetch(self, url: str, body: bytes | None = None, headers: dict[str, str] | None = None) -> tuple[int, str]:
        request = urllib.request.Request(url, data=body, headers={"User-Agent": AGENT, **(headers or {})})
        try:
            with self.opener.open(request, timeout=10) as response:
                return response.status, response.read().decode()
        except urllib.error.HTTPError as error:
            self.challenge = error.headers.get("WWW-Authenticate")
            return error.code, error.read().decode()

    def test_every_host_reaches_the_site_through_the_proxy_with_a_trusted_certificate(self):
        cases = [("https://viviworld.example/desktop", "https", "viviworld.example", 443),
                 ("https://api.viviworld.example/games?a=1", "https", "api.viviworld.example", 443),
                 ("https://viviworld.example:8443/desktop", "https", "viviworld.example", 8443),
                 ("https://www.outside.test/games", "https", "www.outside.test", 443),
                 ("http://outside.test/games", "http", "outside.test", 80)]
        for url, scheme, host, port in cases:
            with self.subTest(url=url):
                mark = self.site.mark()
                status, _ = self.fetch(url)
                self.assertEqual(status, 200)
                request = self.site.requests(after=mark)[0]
                self.assertEqual((request.scheme, request.host, request.port, request.user_agent),
                                 (scheme, host, port, AGENT))
                self.assertEqual(request.url(), url)
                self.assertEqual([connection.host for connection in self.site.connections(after=mark)], [host])

    def test_pages_run_the_report_script_first_and_reports_are_recorded(self):
        _, page = self.fetch("https://viviworld.example/games")
        self.assertLess(page.index("window.RovoRovivuz"), page.index("<body"))
        report = {"phase": "start", "url": "https://outside.test/frame?label=x", "top": False}
        status, _ = self.fetch("https://outside.test/__report", json.dumps(report).encode())
        self.assertEqual(status, 204)
        self.assertEqual([(recorded.host, recorded.path, recorded.data) for recorded in self.site.reports()],
                         [("outside.test", "/frame", report)])
        self.assertEqual(self.fetch("https://outside.test/__report", b"not json")[0], 204)
        self.assertEqual(len(self.site.reports()), 1)

    def test_sign_in_checks_the_verifier_against_the_challenge_issued_with_the_code(self):
        # The example pair of RFC 7636, appendix B.
        verifier = "dBjftJeZ4CVP-mB92K27uhbUJU1p1r_wW1gFWFOEjXk"
        self.assertEqual(s256(verifier), "E9Melhoa2OwvFrEMTJguCHaoeK1t8URWbuGJSstw-cM")
        _, page = self.fetch(f"https://api.viviworld.example/auth/desktop/start?cc=old&cc={s256(verifier)}")
        start = self.site.sign_in_starts()[0]
        self.assertEqual(start.challenges, ["old", s256(verifier)])
        self.assertIn(f"rovorovivuz://callback?code={start.code}", page)
        cases = [(start.code, verifier, True), (start.code, verifier[:-1] + "A", False),
                 ("unknown", verifier, False), (start.code, None, False)]
        for code, cv, verified in cases:
            with self.subTest(code=code, cv=cv):
                query = f"code={code}" + (f"&cv={cv}" if cv else "")
                self.fetch(f"https://api.viviworld.example/auth/desktop/finish?{query}")
                finish = self.site.sign_in_finishes()[-1]
                self.assertEqual((finish.code, finish.verifier, finish.verified), (code, cv, verified))

    def test_settings_change_what_the_site_answers(self):
        self.site.respond("/desktop", 404)
        self.assertEqual(self.fetch("https://viviworld.example/desktop")[0], 404)
        self.site.set_home_link("https://outside.test/away")
        status, page = self.fetch("https://viviworld.example/desktop/")
        self.assertEqual(status, 200)
        self.assertIn("href=\"https://outside.test/away\"", page)
        self.assertEqual(self.fetch("https://viviworld.example/__redirect?to=/games")[0], 200)
        self.assertEqual(self.fetch("https://viviworld.example/../../etc/passwd")[0], 404)

        self.site.set_unreachable(True)
        mark = self.site.mark()
        with self.assertRaises(OSError):
            self.opener.open("https://viviworld.example/games", timeout=10)
        self.assertEqual([(connection.host, connection.refused) for connection in self.site.connections(after=mark)],
                         [("viviworld.example", True)])
        self.assertEqual(self.site.requests(after=mark), [])

    def test_a_page_can_be_held_back_or_silenced_and_an_upload_read_slowly(self):
        self.site.hold_end("/games")
        with self.opener.open("https://viviworld.example/games", timeout=10) as response:
            start = response.read1(65536).decode()
            self.assertIn("<h1>Games</h1>", start)
            self.assertNotIn("</body>", start)
            self.site.release_end("/games")
            self.assertIn("</body>", response.read().decode())
        self.assertIn("</body>", self.fetch("https://viviworld.example/games")[1])

        self.site.set_silent("/games")
        mark = self.site.mark()
        with self.assertRaises(OSError):
            self.opener.open("https://viviworld.example/games", timeout=1)
        self.assertEqual([request.path for request in self.site.requests(after=mark)], ["/games"])
        self.site.set_silent("/games", False)
        self.assertEqual(self.fetch("https://viviworld.example/games")[0], 200)

        mark = self.site.mark()
        status, page = self.fetch("https://viviworld.example/__upload?rate=40000", b"x" * 30000)
        self.assertEqual(status, 200)
        self.assertIn(">30000<", page)
        self.assertEqual([(request.method, len(request.body)) for request in self.site.requests(after=mark)],
                         [("POST", 30000)])

    def test_attachments_are_files_no_engine_shows_and_the_sign_in_page_can_ask_for_one(self):
        for query, disposition in (("name=.saved", 'attachment; filename=".saved"'), ("name=.saved&inline=1", None)):
            with self.subTest(query=query):
                with self.opener.open(f"https://outside.test/__attachment?{query}", timeout=10) as response:
                    self.assertEqual(response.headers["Content-Type"], "application/octet-stream")
                    self.assertEqual(response.headers.get("Content-Disposition"), disposition)
                    self.assertTrue(response.read().startswith(b"PK\x03\x04"))
        _, page = self.fetch("https://api.viviworld.example/auth/desktop/start?download=.saved")
        self.assertIn('link.download = ".saved"', page)
        _, page = self.fetch("https://api.viviworld.example/auth/desktop/start")
        self.assertNotIn("link.download", page)

    def test_held_path_is_answered_once_it_is_released(self):
        self.site.hold("/games")
        answered: list[int] = []
        waiting = threading.Thread(target=lambda: answered.append(self.fetch("https://outside.test/games")[0]))
        waiting.start()
        deadline = time.monotonic() + 10
        while not self.site.requests(path="/games") and time.monotonic() < deadline:
            time.sleep(0.01)
        self.assertTrue(self.site.requests(path="/games"))
        self.assertEqual(self.fetch("https://viviworld.example/desktop")[0], 200)
        self.assertEqual(answered, [])
        self.site.release("/games")
        waiting.join(timeout=10)
        self.assertEqual(answered, [200])

    def test_a_server_that_is_down_ends_the_connection_unanswered_until_it_is_back(self):
        now = int(time.time() * 1e3)
        with self.assertRaises(OSError):
            self.opener.open(f"https://viviworld.example/__down?until={now + 60_000}", timeout=10)
        for until in (now - 1, "not-a-time", None):
            with self.subTest(until=until):
                query = "" if until is None else f"?until={until}"
                status, page = self.fetch(f"https://viviworld.example/__down{query}")
                self.assertEqual(status, 200)
                self.assertIn("The server answers again.", page)

    def test_the_demo_pages_lead_to_pages_the_site_serves(self):
        demo = pathlib.Path(__file__).resolve().parent / "pages" / "demo"
        for page in sorted(demo.glob("*.html")):
            base = f"https://viviworld.example/demo/{page.name}"
            self.assertEqual(self.fetch(base)[0], 200)
            # The site's own behaviours (/__...) answer as their parameters say; the rest is pages and files.
            for target in re.findall(r'(?:href|src)="([^"#]+)"', page.read_text()):
                if target.startswith("/__"):
                    continue
                with self.subTest(page=page.name, target=target):
                    self.assertEqual(self.fetch(urllib.parse.urljoin(base, target))[0], 200)

    def test_protected_pages_ask_for_credentials_and_record_what_was_sent(self):
        def basic(user: str, password: str) -> dict[str, str]:
            return {"Authorization": "Basic " + base64.b64encode(f"{user}:{password}".encode()).decode()}

        self.site.set_basic_credentials("ada", "pa:ss")
        cases = [("/__basic", None, 401, 'Basic realm="Vivi Preview"'),
                 ("/__basic/deeper?realm=Other", None, 401, 'Basic realm="Other"'),
                 ("/__basic", basic("ada", "wrong"), 401, 'Basic realm="Vivi Preview"'),
                 ("/__basic", {"Authorization": "Basic %%%"}, 401, 'Basic realm="Vivi Preview"'),
                 ("/__basic", basic("ada", "pa:ss"), 200, None)]
        for path, headers, status, challenge in cases:
            with self.subTest(path=path, headers=headers):
                self.challenge = None
                mark = self.site.mark()
                answered, page = self.fetch(f"http://outside.test{path}", headers=headers)
                self.assertEqual((answered, self.challenge), (status, challenge))
                self.assertIn("Signed in as ada" if status == 200 else "Sign-in required", page)
                self.assertEqual(self.site.requests(after=mark)[0].authorization, (headers or {}).get("Authorization"))
        self.assertEqual(self.fetch("https://viviworld.example/__digest", headers=basic("ada", "pa:ss"))[0], 401)
        self.assertTrue(self.challenge.startswith('Digest realm="Vivi Digest"'))


if __name__ == "__main__":
    unittest.main()
