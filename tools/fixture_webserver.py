#!/usr/bin/env python3
"""Loopback web server for the browser tests.

Serves the files of one folder on 127.0.0.1 at a free port and prints
"PORT <n>" as its first line, then "GET <path>" for every request as it
arrives, so tests can check what reached the server. A query
"verzoegerung=<ms>" holds the answer back for that many milliseconds, so
tests can load slow pages.

    fixture_webserver.py <folder>
"""
import functools
import http.server
import sys
import time
import urllib.parse
from loopback import announce, http_server, serve



class Handler(http.server.SimpleHTTPRequestHandler):
    def do_GET(self):
        announce("GET " + self.path)
        query = urllib.parse.parse_qs(urllib.parse.urlsplit(self.path).query)
        delay = query.get("verzoegerung")
        if delay:
            time.sleep(int(delay[0]) / 1000.0)
        super().do_GET()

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
