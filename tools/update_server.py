#!/usr/bin/env python3
"""Update server for Tirelo7 on this machine.

Answers the analyser's update requests
"GET /zahlen/lotto_neu.asp?Programm=Tirelo7&Datum=yyyymmdd" from a file of
draws: a history file ("ZahlenTir7.dat", 32-byte records) or a text file of
one draw per line (a date dd.mm.yyyy, dd.mm.yy or yyyy-mm-dd, then seven
numbers, separated by commas, semicolons, tabs or blanks). A day with a draw
gets status 200 and the line "dd.mm.yyyy,n1,n2,n3,n4,n5,n6,n7;"; a day
without one status 500. The file is read again when it changes.

With --antworten DIR, a file DIR/yyyymmdd.txt overrides the answer for that
day: header lines "Status: 404 Not Found", "Verzoegerung: <ms>",
"Location: <address>", then an empty line, then the body as it is sent.
Two headers make a hostile server: "Endlos: 1" sends the body again and
again without a length until the client hangs up; "Tropfen: <ms>" sends
it one byte every <ms> milliseconds.

Requests in absolute form (as a client sends them to a proxy) are answered
too, so the server can stand in for a proxy in front of itself.

It prints "PORT <n>" first, then one line per request:
"GET <target>\\t<Accept>\\t<User-Agent>\\t<client port>".

    update_server.py [--port N] [--antworten DIR] DRAWS
"""
import argparse
import datetime
import http.server
import os
import re
import struct
import sys
import threading
import time
import urllib.parse
from loopback import announce, http_server, serve

_EPOCH = datetime.date(1899, 12, 30)


def parse_date(text):
    for pattern in ("%d.%m.%Y", "%Y-%m-%d", "%d.%m.%y"):
        try:
            return datetime.datetime.strptime(text, pattern).date()
        except ValueError:
            pass
    return None


def read_draws(path):
    """{date: [seven numbers, superzahl]} from a history or text file."""
    with open(path, "rb") as f:
        data = f.read()
    draws = {}
    if path.lower().endswith(".dat"):
        for off in range(0, len(data) - len(data) % 32, 32):
            (days,) = struct.unpack_from("<d", data, off)
            day = _EPOCH + datetime.timedelta(days=int(days))
            draws[day] = list(data[off + 8:off + 16])
        return draws
    for line in data.decode("utf-8", "replace").splitlines():
        fields = [f for f in re.split(r"[,;\t ]+", line.strip()) if f]
        if len(fields) < 8:
            continue
        day = parse_date(fields[0])
        if day is None or not all(f.isdigit() for f in fields[1:8]):
            continue
        extra = [int(fields[8])] if len(fields) > 8 and fields[8].isdigit() else [0]
        draws[day] = [int(f) for f in fields[1:8]] + extra
    return draws


class Draws:
    def __init__(self, path):
        self.path = path
        self.stamp = None
        self.draws = {}
        self.lock = threading.Lock()

    def get(self, day):
        with self.lock:
            stamp = os.stat(self.path).st_mtime_ns if os.path.exists(self.path) else None
            if stamp != self.stamp:
                self.draws = read_draws(self.path) if stamp is not None else {}
                self.stamp = stamp
            return self.draws.get(day)


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"
    # Headers and body go out in two writes; with Nagle the second waits for
    # the client's delayed acknowledgement.
    disable_nagle_algorithm = True
    draws = None
    answers = None

    def do_GET(self):
        announce("GET %s\t%s\t%s\t%d" % (self.path, self.headers.get("Accept", ""),
                                         self.headers.get("User-Agent", ""), self.client_address[1]))
        parts = urllib.parse.urlsplit(self.path)
        query = urllib.parse.parse_qs(parts.query)
        day = None
        if parts.path == "/zahlen/lotto_neu.asp" and "Datum" in query:
            try:
                day = datetime.datetime.strptime(query["Datum"][0], "%Y%m%d").date()
            except ValueError:
                day = None
        if day is None:
            self.answer(404, "Not Found", b"")
            return
        if self.answers:
            override = os.path.join(self.answers, day.strftime("%Y%m%d") + ".txt")
            if os.path.exists(override):
                self.override(override)
                return
        draw = self.draws.get(day)
        if draw is None:
            self.answer(500, "Internal Server Error", b"")
            return
        line = "%s,%s;%d;" % (day.strftime("%d.%m.%Y"), ",".join(str(n) for n in draw[:7]), draw[7])
        self.answer(200, "OK", (line + "\r\n").encode("ascii"))

    def override(self, path):
        with open(path, "rb") as f:
            head, _, body = f.read().partition(b"\n\n")
        status, reason, headers = 200, "OK", []
        endless, drip = False, 0
        for line in head.decode("utf-8").splitlines():
            name, _, value = line.partition(":")
            name, value = name.strip().lower(), value.strip()
            if name == "status":
                code, _, reason = value.partition(" ")
                status = int(code)
            elif name == "verzoegerung":
                time.sleep(int(value) / 1000.0)
            elif name == "endlos":
                endless = True
            elif name == "tropfen":
                drip = int(value)
            elif name:
                headers.append((line.partition(":")[0].strip(), value))
        if endless or drip:
            self.hostile(status, reason, body, endless, drip)
        else:
            self.answer(status, reason, body, headers)

    def hostile(self, status, reason, body, endless, drip):
        self.send_response(status, reason)
        self.send_header("Content-Type", "text/html; charset=utf-8")
        if not endless:
            self.send_header("Content-Length", str(len(body)))
        self.send_header("Connection", "close")
        self.end_headers()
        self.close_connection = True
        try:
            while True:
                if drip:
                    for i in range(len(body)):
                        self.wfile.write(body[i:i + 1])
                        self.wfile.flush()
                        time.sleep(drip / 1000.0)
                else:
                    self.wfile.write(body)
                if not endless:
                    return
        except (BrokenPipeError, ConnectionResetError):
            pass

    def answer(self, status, reason, body, headers=()):
        self.send_response(status, reason)
        self.send_header("Content-Type", "text/html; charset=utf-8")
        self.send_header("Content-Length", str(len(body)))
        for name, value in headers:
            self.send_header(name, value)
        self.end_headers()
        try:
            self.wfile.write(body)
        except (BrokenPipeError, ConnectionResetError):
            pass

    def log_message(self, format, *args):
        pass


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--port", type=int, default=0)
    parser.add_argument("--antworten")
    parser.add_argument("draws")
    args = parser.parse_args()
    Handler.draws = Draws(args.draws)
    Handler.answers = args.antworten
    serve(http_server(Handler, args.port))
    return 0


if __name__ == "__main__":
    sys.exit(main())
