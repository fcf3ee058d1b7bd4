#!/usr/bin/env python3
"""Loopback web server for the browser tests.

Serves the files of one folder on 127.0.0.1 at a free port and prints
"PORT <n>" as its first line, then "GET <path>" for every request as it
arrives, so tests can check what reached the server. A query
"verzoegerung=<ms>" holds the answer back for that many milliseconds, so
tests can load slow pages.

A POST is announced as "POST <path>" and answered the way web
applications answer a form: "303 See Other" to the address its query
"weiter=<path>" names (default "/"), after the same delay. A posted
field "anmelden" sets the session cookie "sitzung"; the page
"/sitzung" then says "Angemeldet als <value>", else "Nicht angemeldet".

    fixture_webserver.py <folder>
"""
import functools
import http.server
import sys
import html
import http.cookies
import time
import urllib.parse
from loopback import announce, http_server, serve



class Handler(http.server.SimpleHTTPRequestHandler):
    def _query(self):
        query = urllib.parse.parse_qs(urllib.parse.urlsplit(self.path).query)
        delay = query.get("verzoegerung")
        if delay:
            time.sleep(int(delay[0]) / 1000.0)
        return query

    def _session(self):
        cookies = http.cookies.SimpleCookie(self.headers.get("Cookie", ""))
        return cookies["sitzung"].value if "sitzung" in cookies else None

    def do_GET(self):
        announce("GET " + self.path)
        self._query()
        if urllib.parse.urlsplit(self.path).path == "/sitzung":
            user = self._session()
            text = "Angemeldet als " + html.escape(user) if user else "Nicht angemeldet"
            body = ("<html><body><p id='sitzung'>%s</p></body></html>" % text).encode("utf-8")
            self.send_response(200)
            self.send_header("Content-Type", "text/html; charset=utf-8")
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            self.wfile.write(body)
            return
        super().do_GET()

    def do_POST(self):
        announce("POST " + self.path)
        query = self._query()
        length = int(self.headers.get("Content-Length", "0") or 0)
        fields = urllib.parse.parse_qs(self.rfile.read(length).decode("utf-8"))
        self.send_response(303)
        self.send_header("Location", query.get("weiter", ["/"])[0])
        user = fields.get("anmelden")
        if user:
            self.send_header("Set-Cookie", "sitzung=%s; Path=/; HttpOnly" % urllib.parse.quote(user[0]))
        self.send_header("Content-Length", "0")
        self.end_headers()

    def end_headers(self):
        self.send_header("Cache-Control", "no-store")
        super().end_headers()

    def log_message(self, format, *args):
        pass


def main():
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    handler = functools.partial(Handler, directory=sys.argv[1])
    serve(http_server(handler))
    return 0


if __name__ == "__main__":
    sys.exit(main())
