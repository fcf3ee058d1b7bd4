// Pagorex's pace and start next to what Qt and the browser engine cost at
// least, on the real window (offscreen or, closer to use, under Xvfb):
// - pace: a script of comment lines at TIMERTEMPO:0 next to a window with
//   an editor and a web view whose 1 ms timer takes the editor's first line
//   away at each tick, both the size of the screen and drawn the way the
//   program chooses for this machine;
// - start: processor time of a fresh process from its start to the first
//   frame of its page, the program's window as main() starts it next to a
//   bare web view as the engine starts it. Each start runs as a child
//   process of this program, so that nothing of the engine is warm.
#include "automaton/host/ui/enginesandbox.h"
#include "automaton/host/ui/softwarerendering.h"
#include "automaton/host/ui/tbrowserseite.h"
#include "automaton/host/ui/tmainform.h"
#include "automaton/script/tscriptinterpreter.h"
#include "automaton/host/tpagorexkern.h"
#include "bench/floorreporter.h"
#include "tests/automaton/script/fakeansicht.h"
#include "tests/support/scripteddialogs.h"
#include "tests/support/tempenvironment.h"

#include <QApplication>
#include <QDir>
#include <QPlainTextEdit>
#include <QProcess>
#include <QScreen>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTimer>
#include <QVBoxLayout>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineView>

#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

namespace {

constexpr int kWartenMs = 120000;
const char* const kKindArgument = "--pagorex-bench-child=";

QStringList kommentarzeilen(int anzahl) {
    QStringList zeilen;
    for (int i = 0; i < anzahl; ++i) zeilen << QStringLiteral("// Zeile %1").arg(i);
    return zeilen;
}

void warten(const std::function<bool()>& bedingung) {
    if (!QTest::qWaitFor(bedingung, kWartenMs)) qFatal("the benchmark waited in vain");
}

// Announces the first frame after a load: the second animation frame
// callback runs once the first frame has been drawn.
class BildSeite : public QWebEnginePage {
public:
    using QWebEnginePage::QWebEnginePage;
    bool gezeichnet = false;

    void nachDemLaden() {
        runJavaScript(QStringLiteral("requestAnimationFrame(() => requestAnimationFrame(() => console.info('bild')))"));
    }

protected:
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString& text, int, const QString&) override {
        if (text == QLatin1String("bild")) gezeichnet = true;
    }
};

// --- pace ----------------------------------------------------------------------

void EditorUndWebansicht(benchmark::State& state) {
    const int anzahl = static_cast<int>(state.range(0));
    QWidget fenster;
    auto* layout = new QHBoxLayout(&fenster);
    auto* editor = new QPlainTextEdit;
    editor->setLineWrapMode(QPlainTextEdit::NoWrap);
    editor->setFixedWidth(TMainForm::kSkriptPanelBreite);
    auto* ansicht = new QWebEngineView;
    layout->addWidget(editor);
    layout->addWidget(ansicht, 1);
    if (QScreen* bildschirm = fenster.screen()) fenster.setGeometry(bildschirm->availableGeometry());
    fenster.show();
    bool geladen = false;
    QObject::connect(ansicht, &QWebEngineView::loadFinished, &fenster, [&] { geladen = true; });
    ansicht->setUrl(QUrl(QStringLiteral("about:blank")));
    warten([&] { return geladen; });
    const QString text = kommentarzeilen(anzahl).join(QLatin1Char('\n'));
    for (auto _ : state) {
        editor->setPlainText(text);
        QTimer takt;
        takt.setInterval(1);
        QObject::connect(&takt, &QTimer::timeout, &fenster, [&] {
            QTextDocument* dokument = editor->document();
            const QTextBlock kopf = dokument->firstBlock();
            QTextCursor cursor(dokument);
            cursor.setPosition(kopf.position());
            if (kopf.next().isValid()) cursor.setPosition(kopf.next().position(), QTextCursor::KeepAnchor);
            else cursor.setPosition(kopf.position() + kopf.length() - 1, QTextCursor::KeepAnchor);
            cursor.removeSelectedText();
            if (dokument->isEmpty()) takt.stop();
        });
        takt.start();
        warten([&] { return !takt.isActive(); });
    }
    state.SetItemsProcessed(state.iterations() * anzahl);
}

void Tempo0(benchmark::State& state) {
    const int anzahl = static_cast<int>(state.range(0));
    TempEnvironment umgebung;
    ScriptedDialogs dialoge;
    const QString alterOrdner = QDir::currentPath();
    QDir::setCurrent(umgebung.programDir());
    FakeEingabe eingabe;
    FakeClock uhr;
    {
        TMainForm form(eingabe, uhr);
        form.show();
        bool geladen = false;
        QObject::connect(form.seite(), &QWebEnginePage::loadFinished, &form, [&] { geladen = true; });
        form.navigate(QStringLiteral("about:blank"));
        warten([&] { return geladen; });
        const QStringList skript = QStringList{QStringLiteral("TIMERTEMPO:0")} + kommentarzeilen(anzahl);
        for (auto _ : state) {
            form.skriptschlange().setLines(skript);
            form.kern().starteTest();
            warten([&] { return !form.interpreter().laeuft(); });
        }
    }
    QDir::setCurrent(alterOrdner);
    state.SetItemsProcessed(state.iterations() * anzahl);
}

// --- start ---------------------------------------------------------------------

// In the child: the window as main() builds it, or a bare web view, shown
// until its page drew its first frame.
int kindStarten(const QString& art, int argc, char** argv) {
    QApplication app(argc, argv);
    if (art == QLatin1String("bare")) {
        QWebEngineView ansicht;
        auto* seite = new BildSeite(&ansicht);
        ansicht.setPage(seite);
        QObject::connect(seite, &QWebEnginePage::loadFinished, seite, &BildSeite::nachDemLaden);
        if (QScreen* bildschirm = ansicht.screen()) ansicht.setGeometry(bildschirm->availableGeometry());
        ansicht.show();
        ansicht.setUrl(QUrl(QStringLiteral("about:blank")));
        warten([&] { return seite->gezeichnet; });
        return 0;
    }
    SoftwareRendering::chooseForThisMachine();
    TempEnvironment umgebung;
    ScriptedDialogs dialoge;
    FakeEingabe eingabe;
    FakeClock uhr;
    // Cookies and cache on disk, as the program keeps them.
    QWebEngineProfile profil(QStringLiteral("Pagorex"));
    TMainForm form(eingabe, uhr, {}, &profil);
    bool gezeigt = false;
    QObject::connect(form.seite(), &TBrowserSeite::erstesBildGezeigt, &form, [&] { gezeigt = true; });
    form.show();
    warten([&] { return gezeigt; });
    return 0;
}

// Processor time of the child and everything it waited for.
double kindZeit(const char* art) {
    const QString programm = QCoreApplication::applicationFilePath();
    const pid_t pid = ::fork();
    if (pid == 0) {
        const QByteArray pfad = programm.toLocal8Bit();
        const QByteArray argument = QByteArray(kKindArgument) + art;
        ::execl(pfad.constData(), pfad.constData(), argument.constData(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    int status = 0;
    rusage verbrauch{};
    if (pid < 0 || ::wait4(pid, &status, 0, &verbrauch) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        qFatal("the started child failed");
    }
    auto sekunden = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return sekunden(verbrauch.ru_utime) + sekunden(verbrauch.ru_stime);
}

void starten(benchmark::State& state, const char* art) {
    for (auto _ : state) state.SetIterationTime(kindZeit(art));
    state.SetLabel("processor time");
}

void BloesseWebansicht(benchmark::State& state) { starten(state, "bare"); }
void PagorexFenster(benchmark::State& state) { starten(state, "window"); }

}  // namespace

BENCHMARK(EditorUndWebansicht)->Name("floor:pace")->Arg(300)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(Tempo0)->Name("pace:TMainForm")->Arg(300)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BloesseWebansicht)->Name("floor:start")->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(PagorexFenster)->Name("start:TMainForm")->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    EngineSandbox::prepare(::geteuid() == 0);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], kKindArgument, std::strlen(kKindArgument)) == 0) {
            return kindStarten(QString::fromLocal8Bit(argv[i] + std::strlen(kKindArgument)), 1, argv);
        }
    }
    QApplication app(argc, argv);
    SoftwareRendering::chooseForThisMachine();
    return FloorReporter::runAll(&argc, argv);
}
