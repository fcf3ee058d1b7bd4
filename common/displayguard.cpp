/*
 * Installs a Qt message handler while a guard lives and sorts messages into three paths. Display
 * messages are kept in a list, a fatal one ends the process with a single line, and the rest go to
 * the handler that was there before. The state sits in file-level variables because a Qt handler
 * is a plain function, so only one guard may exist at a time.
 */
#include "common/displayguard.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>

namespace {

struct Held {
    QtMsgType type;
    // Owns a copy, because the context's pointer need not outlive the handler call.
    QByteArray category;
    QString text;
};

const char* g_program = nullptr;
QtMessageHandler g_previous = nullptr;
QList<Held> g_held;

// Compares a prefix, so "qt.qpa.xcb" matches as well; a null category does not.
bool aboutTheDisplay(const char* category) { return category && qstrncmp(category, "qt.qpa", 6) == 0; }

void handler(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        // The toolkit names the cause in the message it held before the abort.
        QString cause = QStringLiteral("no window system could be reached");
        for (const Held& h : g_held) {
            // No break here: the last held message that mentions the display wins.
            if (h.text.contains(QLatin1String("display"), Qt::CaseInsensitive)) cause = h.text;
        }
        const QByteArray display = qgetenv("DISPLAY");
        const QByteArray where = display.isEmpty() ? QByteArray("DISPLAY is not set") : "DISPLAY=" + display;
        std::fprintf(stderr, "%s: cannot open a window: %s (%s)\n", g_program, qPrintable(cause.simplified()),
                     where.constData());
        std::fflush(stderr);
        // Skips destructors and exit handlers, and need not flush streams, hence the flush above.
        std::_Exit(1);
    }
    if (aboutTheDisplay(context.category)) {
        g_held.append({type, context.category, text});
        return;
    }
    if (g_previous) g_previous(type, context, text);
}

}  // namespace

DisplayGuard::DisplayGuard(const char* program) {
    g_program = program;
    g_previous = qInstallMessageHandler(handler);
}

DisplayGuard::~DisplayGuard() {
    // Must come before the replay: with our handler still in place, each message would be appended
    // to the list being walked.
    qInstallMessageHandler(g_previous);
    for (const Held& h : g_held) {
        const QMessageLogContext context(nullptr, 0, nullptr, h.category.constData());
        qt_message_output(h.type, context, h.text);
    }
    g_held.clear();
}
