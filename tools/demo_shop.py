#!/usr/bin/env python3
"""Demo lottery shop on this machine, to try Tirelo7's "Tipp abgeben".

A login page, a ticket page with twelve rows of seven number fields and the
play options, a page that shows the received ticket for confirmation and a
thank-you page. Served on 127.0.0.1 only. The sample click script
"Script/Demoshop.vks" drives it through Pagorex.

    demo_shop.py [--port N] [--benutzer NAME] [--passwort WORT]

Port 8077 by default (0 picks a free one); the login is "spieler" with the
password "geheim" unless given. It prints "PORT <n>" first, then a line per
login ("ANMELDUNG <name> ok|falsch") and per confirmed ticket ("SCHEIN
<name>"). http://127.0.0.1:<port>/bestellungen.json lists the logins and the
confirmed tickets (never a password): {"anmeldungen": [{"benutzer": ...,
"erfolgreich": true}], "scheine": [{"benutzer": ..., "tipps": [[7 texts] x
12], "optionen": {"samstag": "JA", ...}}]}.
"""
import argparse
import hmac
import html
import http.server
import json
import secrets
import sys
import threading
import urllib.parse
from loopback import announce, http_server, serve

ZEILEN = 12
POSITIONEN = 7
OPTIONEN = [("samstag", "Samstag"), ("mittwoch", "Mittwoch"), ("spiel77", "Spiel 77"),
            ("super6", "Super 6"), ("gluecksspirale", "Glücksspirale")]

_lock = threading.Lock()


def seite(titel, rumpf):
    return ("<!DOCTYPE html><html lang=\"de\"><head><meta charset=\"utf-8\"><title>%s</title>"
            "<style>body{font-family:sans-serif;margin:2em} td{padding:2px}"
            " input.zahl{width:3em}</style></head><body><h1>%s</h1>%s</body></html>"
            % (html.escape(titel), html.escape(titel), rumpf)).encode("utf-8")


def feldname(zeile, position):
    return "tipp%d_%d" % (zeile, position)


class Shop:
    def __init__(self, benutzer, passwort):
        self.benutzer = benutzer
        self.passwort = passwort
        self.sitzungen = {}
        self.anmeldungen = []
        self.scheine = []


class Handler(http.server.BaseHTTPRequestHandler):
    shop = None

    def log_message(self, format, *args):
        pass

    def antworten(self, status, koerper, typ="text/html; charset=utf-8", kopf=()):
        self.send_response(status)
        self.send_header("Content-Type", typ)
        self.send_header("Content-Length", str(len(koerper)))
        self.send_header("Cache-Control", "no-store")
        for name, wert in kopf:
            self.send_header(name, wert)
        self.end_headers()
        self.wfile.write(koerper)

    def weiter(self, ziel, kopf=()):
        self.send_response(303)
        self.send_header("Location", ziel)
        self.send_header("Content-Length", "0")
        for name, wert in kopf:
            self.send_header(name, wert)
        self.end_headers()

    def formular(self):
        laenge = int(self.headers.get("Content-Length") or 0)
        daten = self.rfile.read(laenge).decode("utf-8", "replace")
        return {k: v[0] for k, v in urllib.parse.parse_qs(daten, keep_blank_values=True).items()}

    def angemeldet(self):
        for teil in (self.headers.get("Cookie") or "").split(";"):
            name, _, wert = teil.strip().partition("=")
            if name == "sitzung":
                with _lock:
                    return self.shop.sitzungen.get(wert)
        return None

    def anmeldeseite(self, hinweis=""):
        return seite("Demo-Lottoshop", hinweis +
                     "<form name=\"anmeldung\" method=\"post\" action=\"/anmelden\">"
                     "<p><label>Benutzer <input name=\"benutzer\" autocomplete=\"username\"></label></p>"
                     "<p><label>Passwort <input type=\"password\" name=\"passwort\""
                     " autocomplete=\"current-password\"></label></p>"
                     "<p><input type=\"submit\" value=\"Anmelden\"></p></form>")

    def do_GET(self):
        pfad = urllib.parse.urlsplit(self.path).path
        if pfad == "/":
            self.antworten(200, self.anmeldeseite())
        elif pfad == "/schein":
            if not self.angemeldet():
                self.weiter("/")
                return
            self.antworten(200, self.scheinseite())
        elif pfad == "/bestellungen.json":
            with _lock:
                daten = {"anmeldungen": list(self.shop.anmeldungen), "scheine": list(self.shop.scheine)}
            self.antworten(200, json.dumps(daten, ensure_ascii=False).encode("utf-8"),
                           "application/json; charset=utf-8")
        else:
            self.antworten(404, seite("Nicht gefunden", ""))

    def do_POST(self):
        pfad = urllib.parse.urlsplit(self.path).path
        felder = self.formular()
        if pfad == "/anmelden":
            self.anmelden(felder)
            return
        benutzer = self.angemeldet()
        if not benutzer:
            self.weiter("/")
        elif pfad == "/pruefen":
            self.antworten(200, self.pruefseite(felder))
        elif pfad == "/kaufen":
            schein = self.schein_aus(felder)
            schein["benutzer"] = benutzer
            with _lock:
                self.shop.scheine.append(schein)
            announce("SCHEIN %s" % benutzer)
            self.antworten(200, seite("Vielen Dank!", "<p>Ihr Schein wurde angenommen.</p>" +
                                      self.tabelle(schein)))
        else:
            self.antworten(404, seite("Nicht gefunden", ""))

    def anmelden(self, felder):
        benutzer = felder.get("benutzer", "")
        # Both compared in constant time, so the answer's timing tells nothing.
        ok = hmac.compare_digest(benutzer.encode(), self.shop.benutzer.encode()) & \
            hmac.compare_digest(felder.get("passwort", "").encode(), self.shop.passwort.encode())
        with _lock:
            self.shop.anmeldungen.append({"benutzer": benutzer, "erfolgreich": bool(ok)})
        announce("ANMELDUNG %s %s" % (benutzer, "ok" if ok else "falsch"))
        if not ok:
            self.antworten(200, self.anmeldeseite("<p><strong>Anmeldung fehlgeschlagen.</strong></p>"))
            return
        sitzung = secrets.token_urlsafe(16)
        with _lock:
            self.shop.sitzungen[sitzung] = benutzer
        self.weiter("/schein", [("Set-Cookie", "sitzung=%s; Path=/; HttpOnly; SameSite=Lax" % sitzung)])

    def scheinseite(self):
        zeilen = []
        for r in range(1, ZEILEN + 1):
            zellen = "".join("<td><input class=\"zahl\" name=\"%s\" aria-label=\"Tipp %d Zahl %d\"></td>"
                             % (feldname(r, p), r, p) for p in range(1, POSITIONEN + 1))
            zeilen.append("<tr><th>Tipp %d</th>%s</tr>" % (r, zellen))
        optionen = "".join("<p><label>%s <select name=\"%s\"><option>NEIN</option><option>JA</option>"
                           "</select></label></p>" % (html.escape(text), name) for name, text in OPTIONEN)
        return seite("Lottoschein 7 aus 49",
                     "<form name=\"schein\" method=\"post\" action=\"/pruefen\"><table>%s</table>%s"
                     "<p><input type=\"submit\" value=\"Weiter\"></p></form>" % ("".join(zeilen), optionen))

    def schein_aus(self, felder):
        return {"tipps": [[felder.get(feldname(r, p), "").strip() for p in range(1, POSITIONEN + 1)]
                          for r in range(1, ZEILEN + 1)],
                "optionen": {name: felder.get(name, "NEIN") for name, _ in OPTIONEN}}

    def tabelle(self, schein):
        zeilen = "".join("<tr><th>Tipp %d</th>%s</tr>" % (r + 1, "".join("<td>%s</td>" % html.escape(z)
                                                                         for z in tipp))
                         for r, tipp in enumerate(schein["tipps"]) if any(tipp))
        optionen = ", ".join("%s: %s" % (text, html.escape(schein["optionen"][name])) for name, text in OPTIONEN)
        return "<table>%s</table><p>%s</p>" % (zeilen, optionen)

    def pruefseite(self, felder):
        schein = self.schein_aus(felder)
        versteckt = "".join("<input type=\"hidden\" name=\"%s\" value=\"%s\">"
                            % (name, html.escape(wert, quote=True)) for name, wert in felder.items())
        return seite("Bitte prüfen Sie Ihren Schein", self.tabelle(schein) +
                     "<form name=\"bestaetigung\" method=\"post\" action=\"/kaufen\">%s"
                     "<p><input type=\"submit\" value=\"Verbindlich abgeben\"></p></form>" % versteckt)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--port", type=int, default=8077)
    parser.add_argument("--benutzer", default="spieler")
    parser.add_argument("--passwort", default="geheim")
    args = parser.parse_args()
    Handler.shop = Shop(args.benutzer, args.passwort)
    serve(http_server(Handler, args.port))
    return 0


if __name__ == "__main__":
    sys.exit(main())
