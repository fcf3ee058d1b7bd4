/*
 * Turns termination signals into a callback on the Qt event loop by way of a socket pair. The
 * handler writes the signal number as one byte to g_pipe[1]; the notifier watching g_pipe[0] then
 * runs received, which calls the stored callback. The pair is global because a signal handler gets
 * no object pointer.
 */
#include "common/terminationsignals.h"

#include <QSocketNotifier>

#include <csignal>

#include <sys/socket.h>
#include <unistd.h>

namespace {

int g_pipe[2] = {-1, -1};
constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};

void handler(int signal) {
    const char byte = static_cast<char>(signal);
    // Nothing else is safe in a signal handler; a full pipe already holds a wake-up.
    [[maybe_unused]] const ssize_t n = ::write(g_pipe[1], &byte, 1);
}

}  // namespace

TerminationSignals::TerminationSignals(std::function<void()> close, QObject* parent)
    : QObject(parent), m_close(std::move(close)) {
    // Non-blocking at both ends: the handler must not hang on a full buffer, and the read loop in
    // received ends once the socket is empty.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, g_pipe) != 0) return;
    m_notifier = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &TerminationSignals::received);
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int s : kSignals) ::sigaction(s, &action, nullptr);
}

TerminationSignals::~TerminationSignals() {
    // Default handling returns before the descriptors are closed, so later signals no longer reach
    // the handler.
    struct sigaction standard {};
    standard.sa_handler = SIG_DFL;
    for (const int s : kSignals) ::sigaction(s, &standard, nullptr);
    if (g_pipe[0] >= 0) {
        ::close(g_pipe[0]);
        ::close(g_pipe[1]);
        g_pipe[0] = g_pipe[1] = -1;
    }
}

void TerminationSignals::received() {
    char buffer[16];
    while (::read(g_pipe[0], buffer, sizeof buffer) > 0) {
    }
    if (m_close) m_close();
}
