#!/usr/bin/env python3
"""A real web application for the browser tests: Django's admin site over a
small model of lottery tips, on 127.0.0.1.

    start.py <data folder>

Creates the database in the data folder, a superuser from the environment
(WEBANWENDUNG_BENUTZER, WEBANWENDUNG_KENNWORT) and serves on a free port,
which it prints as "PORT <n>" before it serves. The secret key comes from
WEBANWENDUNG_SCHLUESSEL (the test makes a new one each time)."""
import os
import socket
import sys


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def main():
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    os.environ["WEBANWENDUNG_DATEN"] = sys.argv[1]
    os.environ.setdefault("DJANGO_SETTINGS_MODULE", "lottoseite.settings")
    sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
    import django
    from django.core.management import call_command

    django.setup()
    call_command("migrate", verbosity=0, interactive=False)
    from django.contrib.auth import get_user_model

    get_user_model().objects.create_superuser(
        os.environ["WEBANWENDUNG_BENUTZER"], "", os.environ["WEBANWENDUNG_KENNWORT"])
    port = free_port()
    print("PORT %d" % port, flush=True)
    call_command("runserver", "127.0.0.1:%d" % port, use_reloader=False, use_threading=True, verbosity=0)
    return 0


if __name__ == "__main__":
    sys.exit(main())
