#!/usr/bin/env python3
"""Loopback SMTP server for the mail tests.

Listens on 127.0.0.1 at two free ports and prints them first:

    PORT tls <n>     STARTTLS offered, AUTH (PLAIN, LOGIN) after STARTTLS only
    PORT plain <m>   neither STARTTLS nor AUTH
    CERT <path>      the self-signed certificate of "localhost" / 127.0.0.1

The certificate is made for this run in <folder>. Every message received is
written to <folder>/<k>.json (envelope, login, whether TLS was on, headers,
text parts and attachments, parsed by the email package) and <folder>/<k>.eml
(the raw bytes), then announced as "MAIL <k>". A recipient whose local part
is "unbekannt" is refused with 550.

    smtp_sink.py <folder> [<user> <password>]
"""
import asyncio
import base64
import email
import email.policy
import json
import logging
import os
import ssl
import sys

from aiosmtpd.smtp import SMTP, AuthResult, LoginPassword

from loopback import end_with_parent
from testcert import make_certificate

REFUSED = "550 5.1.1 Recipient address rejected: User unknown"


def announce(line):
    print(line, flush=True)


def describe(raw):
    message = email.message_from_bytes(raw, policy=email.policy.default)
    headers = {}
    for name, value in message.items():
        headers.setdefault(name.lower(), []).append(str(value))
    texts, attachments = [], []
    for part in message.walk():
        if part.is_multipart():
            continue
        if part.get_content_disposition() == "attachment":
            attachments.append({
                "filename": part.get_filename(),
                "content_type": part.get_content_type(),
                "disposition": part.get("Content-Disposition"),
                "data": base64.b64encode(part.get_payload(decode=True) or b"").decode(),
            })
        elif part.get_content_type() == "text/plain":
            texts.append(part.get_content())
    return {"headers": headers, "texts": texts, "attachments": attachments}


class Handler:
    def __init__(self, folder):
        self.folder = folder
        self.count = 0

    async def handle_RCPT(self, server, session, envelope, address, rcpt_options):
        if address.split("@")[0].lower() == "unbekannt":
            return REFUSED
        envelope.rcpt_tos.append(address)
        return "250 OK"

    async def handle_DATA(self, server, session, envelope):
        self.count += 1
        raw = envelope.original_content or envelope.content
        summary = describe(raw)
        data = session.auth_data if session.authenticated else None
        login = data.login if isinstance(data, LoginPassword) else None
        summary.update({
            "mail_from": envelope.mail_from,
            "rcpt_tos": envelope.rcpt_tos,
            "login": login.decode() if isinstance(login, bytes) else login,
            "tls": server.transport.get_extra_info("sslcontext") is not None,
        })
        base = os.path.join(self.folder, str(self.count))
        with open(base + ".eml", "wb") as f:
            f.write(raw)
        with open(base + ".json", "w", encoding="utf-8") as f:
            json.dump(summary, f)
        announce("MAIL %d" % self.count)
        return "250 Message accepted"


def authenticator(user, password):
    def check(server, session, envelope, mechanism, auth_data):
        ok = (isinstance(auth_data, LoginPassword)
              and auth_data.login.decode() == user and auth_data.password.decode() == password)
        return AuthResult(success=ok, handled=False, auth_data=auth_data if ok else None)
    return check


async def serve(folder, user, password):
    cert, key = make_certificate(folder)
    context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
    context.load_cert_chain(cert, key)
    handler = Handler(folder)
    loop = asyncio.get_running_loop()
    tls = await loop.create_server(
        lambda: SMTP(handler, hostname="localhost", tls_context=context, require_starttls=False,
                     authenticator=authenticator(user, password), auth_require_tls=True,
                     decode_data=False),
        "127.0.0.1", 0)
    plain = await loop.create_server(
        lambda: SMTP(handler, hostname="localhost", decode_data=False), "127.0.0.1", 0)
    announce("PORT tls %d" % tls.sockets[0].getsockname()[1])
    announce("PORT plain %d" % plain.sockets[0].getsockname()[1])
    announce("CERT %s" % cert)
    await asyncio.gather(tls.serve_forever(), plain.serve_forever())


def main():
    end_with_parent()
    # aiosmtpd's own deprecation notes about its session fields are not ours.
    logging.getLogger("mail.log").setLevel(logging.ERROR)
    if len(sys.argv) not in (2, 4):
        print(__doc__, file=sys.stderr)
        return 2
    user, password = (sys.argv[2], sys.argv[3]) if len(sys.argv) == 4 else ("spieler", "geheim")
    try:
        asyncio.run(serve(sys.argv[1], user, password))
    except KeyboardInterrupt:
        pass
    return 0


if __name__ == "__main__":
    sys.exit(main())
