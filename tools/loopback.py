"""What the loopback test servers share: one line at a time on standard
output (the tests read the port and the request log from it), and a
threading HTTP server on 127.0.0.1 that runs until interrupted."""

import ctypes
import ctypes.util
import http.server
import os
import signal
import threading

_print_lock = threading.Lock()


def announce(line):
    with _print_lock:
        print(line, flush=True)


def http_server(handler, port=0):
    server = http.server.ThreadingHTTPServer(("127.0.0.1", port), handler)
    server.daemon_threads = True
    return server


def end_with_parent():
    """Ends this server when the test that started it ends, however it ends:
    a test that aborts must not leave its server running."""
    parent = os.getppid()
    libc = ctypes.CDLL(ctypes.util.find_library("c"), use_errno=True)
    PR_SET_PDEATHSIG = 1
    libc.prctl(PR_SET_PDEATHSIG, signal.SIGTERM)
    if os.getppid() != parent:  # the parent went before the call
        os._exit(0)


def serve(server, *extra_lines):
    """Announces the port (and any further lines), then serves."""
    end_with_parent()
    announce("PORT %d" % server.server_address[1])
    for line in extra_lines:
        announce(line)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
