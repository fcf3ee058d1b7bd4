// Pagorex's pace and start next to what Qt and the browser engine cost at
// least, on the real window (offscreen or, closer to use, under Xvfb):
// - pace: a script of comment lines at TIMERTEMPO:0 next to a window with
//   an editor and a web view whose timer of the same interval takes the
//   editor's first line away at each tick and repaints the editor once per
//   screen frame, both the size of the screen and drawn the way the program
//   chooses for this machine; both run in a plain event loop (a test's wait
//   would sleep between its passes and set the pace itself);
// - start: processor time of a fresh process from its start to the first
//   frame of its page, the program's window as main() starts it next to a
//   bare web view drawn the same way, each with every process of the engine
//   counted (the helper processes are reaped here, see kindZeit). Each start
//   runs as a child process of this program, so that nothing of the engine
//   is warm.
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
#include <QEventLoop>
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

#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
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

// Runs the event loop until the condition holds, looking every few
// milliseconds: unlike a test's wait it never sleeps while events wait.
void laufenBis(const std::function<bool()>& bedingung) {
    if (bedingung()) return;
    QEventLoop schleife;
    QTimer blick;
    blick.setInterval(2);
    QObject::connect(&blick, &QTimer::timeout, &schleife, [&] {
        if (bedingung()) schleife.quit();
    });
    QTimer frist;
    frist.setSingleShot(true);
    QObject::connect(&frist, &QTimer::timeout, &schleife, [] { qFatal("the benchmark waited in vain"); });
    blick.start();
    frist.start(kWartenMs);
    schleife.exec();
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
    const QScreen* bildschirm = fenster.screen();
    const int bildMs = bildschirm && bildschirm->refreshRate() >= 1 ? int(1000 / bildschirm->refreshRate()) : 16;
    for (auto _ : state) {
        editor->setPlainText(text);
        // The editor is drawn at screen rate and not between.
        editor->setUpdatesEnabled(false);
        QTimer bild;
        bild.setInterval(bildMs);
        QObject::connect(&bild, &QTimer::timeout, &fenster, [&] {
            editor->setUpdatesEnabled(true);
            editor->repaint();
            editor->setUpdatesEnabled(false);
        });
        QTimer takt;
        takt.setInterval(0);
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
        bild.start();
        takt.start();
        laufenBis([&] { return !takt.isActive(); });
        editor->setUpdatesEnabled(true);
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
            laufenBis([&] { return !form.interpreter().laeuft(); });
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
    // Both draw the way the program chooses for this machine; the choice
    // asks the application about the screen.
    SoftwareRendering::chooseForThisMachine();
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

// Processor time of the child and of every process it started: this
// program is their subreaper (see main), so the engine's helpers that
// outlive the child are reaped and counted here too; their own children's
// time comes with theirs.
double kindZeit(const char* art) {
    const QString programm = QCoreApplication::applicationFilePath();
    const pid_t pid = ::fork();
    if (pid == 0) {
        // A process group of its own, which the engine's helpers inherit:
        // this program runs an engine of its own, whose helpers are not
        // waited for here.
        ::setpgid(0, 0);
        const QByteArray pfad = programm.toLocal8Bit();
        const QByteArray argument = QByteArray(kKindArgument) + art;
        ::execl(pfad.constData(), pfad.constData(), argument.constData(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    if (pid > 0) ::setpgid(pid, pid);
    auto sekunden = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    double summe = 0;
    bool kindGut = false;
    for (;;) {
        int status = 0;
        rusage verbrauch{};
        const pid_t fertig = pid > 0 ? ::wait4(-pid, &status, 0, &verbrauch) : -1;
        if (fertig < 0) break;  // nothing left to wait for
        summe += sekunden(verbrauch.ru_utime) + sekunden(verbrauch.ru_stime);
        if (fertig == pid) {
            kindGut = WIFEXITED(status) && WEXITSTATUS(status) == 0;
            // A helper that outlives its browser would be waited for
            // forever; ended, it is reaped with the time it took.
            ::kill(-pid, SIGKILL);
        }
    }
    if (pid < 0 || !kindGut) qFatal("the started child failed");
    return summe;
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
    ::prctl(PR_SET_CHILD_SUBREAPER, 1);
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
