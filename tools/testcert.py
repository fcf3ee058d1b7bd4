"""The self-signed certificate of "localhost" / 127.0.0.1 that the loopback
test servers (smtp_sink.py, script_server.py) present."""
import os
import subprocess


def make_certificate(folder):
    cert = os.path.join(folder, "localhost.pem")
    key = os.path.join(folder, "localhost.key")
    subprocess.run(
        ["openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2",
         "-keyout", key, "-out", cert, "-subj", "/CN=localhost",
         "-addext", "subjectAltName=DNS:localhost,IP:127.0.0.1"],
        check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return cert, key
