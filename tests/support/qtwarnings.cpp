#include "tests/support/qtwarnings.h"

#include <QMutex>

namespace {

QMutex g_mutex;
QStringList g_collected;
QStringList g_expected;
QString g_currentTest;
QtMessageHandler g_previous = nullptr;

// Messages the engine and the platform print on their own whatever the test does.
bool isNoise(const QMessageLogContext& context, const QString& text) {
    const QString category = QString::fromLatin1(context.category ? context.category : "");
    return category.startsWith(QLatin1String("qt.webengine")) || category == QLatin1String("js") ||
           text.contains(QLatin1String("XDG_RUNTIME_DIR")) || text.contains(QLatin1String("QtWebEngine")) ||
           text.contains(QLatin1String("Sandboxing disabled")) ||
           // the offscreen platform has no window system to pass size hints or raising on to
           text.startsWith(QLatin1String("This plugin does not support")) ||
           // the engine without a GPU renders in software
           text.contains(QLatin1String("No suitable graphics backend found")) ||
           // a machine without sound: the hit sound is silent, as it should be
           text.startsWith(QLatin1String("PulseAudioService:")) ||
           text == QLatin1String("No audio device detected");
}

void collect(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if ((type == QtWarningMsg || type == QtCriticalMsg) && !isNoise(context, text)) {
        QMutexLocker lock(&g_mutex);
        const bool expected = std::any_of(g_expected.cbegin(), g_expected.cend(),
                                          [&text](const QString& e) { return text.contains(e); });
        if (!expected) g_collected << g_currentTest + QStringLiteral(": ") + text;
    }
    if (g_previous) g_previous(type, context, text);
}

}  // namespace

namespace QtWarnings {

void install() { g_previous = qInstallMessageHandler(collect); }

void setCurrentTest(const QString& name) {
    QMutexLocker lock(&g_mutex);
    g_currentTest = name;
}

QStringList collected() {
    QMutexLocker lock(&g_mutex);
    return g_collected;
}

}  // namespace QtWarnings

ExpectedQtWarning::ExpectedQtWarning(const QString& text) : m_text(text) {
    QMutexLocker lock(&g_mutex);
    g_expected << m_text;
}

ExpectedQtWarning::~ExpectedQtWarning() {
    QMutexLocker lock(&g_mutex);
    g_expected.removeOne(m_text);
}
