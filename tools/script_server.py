#!/usr/bin/env python3
"""Loopback HTTPS server of click-script templates for the tests.

Serves the files of one folder over HTTPS on 127.0.0.1 at a free port, with
their last change as Last-Modified, under a certificate of "localhost" /
127.0.0.1 made for this run. It prints "PORT <n>" and "CERT <path>" first,
then "GET <path>" for every request as it arrives.

    script_server.py <folder>
"""
import functools
import http.server
import ssl
import sys
import tempfile

from testcert import make_certificate
from loopback import announce, http_server, serve


class Handler(http.server.SimpleHTTPRequestHandler):
    def do_GET(self):
        announce("GET " + self.path)
        super().do_GET()

    def log_message(self, format, *args):
        pass


def main():
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    with tempfile.TemporaryDirectory() as folder:
        cert, key = make_certificate(folder)
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        context.load_cert_chain(cert, key)
        handler = functools.partial(Handler, directory=sys.argv[1])
        server = http_server(handler)
        server.socket = context.wrap_socket(server.socket, server_side=True)
        serve(server, "CERT %s" % cert)
    return 0


if __name__ == "__main__":
    sys.exit(main())
