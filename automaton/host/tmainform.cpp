/*
 * Builds the main window and carries out what the script interpreter asks of the browser, the
 * editor and the panels. Page events run from m_seite through m_ereignisse, which holds the
 * interpreter; the interpreter in turn calls back into the window through the TBrowserAnsicht
 * methods further down. The constructor creates the widgets first, then the interpreter and the
 * event handler, and connects them last. The command line is parsed there too, but its variables
 * and script wait for the first show. Settings and addresses are written once, at the first close.
 */
#include "automaton/host/tmainform.h"

#include "automaton/host/tbildschirmschoner.h"
#include "automaton/host/tbrowserereignisse.h"
#include "automaton/host/tbrowserseite.h"
#include "automaton/host/tmsgbox.h"
#include "automaton/host/tuntereleiste.h"
#include "automaton/host/twebdokument.h"
#include "automaton/script/tscriptinterpreter.h"
#include "common/clock.h"
#include "common/dialogservice.h"
#include "common/programdirectory.h"
#include "common/textfile.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineView>

namespace {

// Label and pattern are separated by '|'. The dialogs for loading, saving and executing a script
// share this filter.
const QString kSkriptFilter = QStringLiteral("Valdrups Klick Script|*.vks");

QLabel* ueberschrift(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignCenter);
    QFont fett = label->font();
    fett.setBold(true);
    label->setFont(fett);
    return label;
}

QListWidget* elementListe(const QString& name, const QString& zugang, QWidget* parent) {
    auto* liste = new QListWidget(parent);
    liste->setObjectName(name);
    liste->setAccessibleName(zugang);
    return liste;
}

// Enter in the address field is "Go"; the combo box must not see the key,
// or it would pick an entry of its list on its own.
class EnterIstGo : public QObject {
public:
    EnterIstGo(QObject* parent, std::function<void()> go) : QObject(parent), m_go(std::move(go)) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const int taste = static_cast<QKeyEvent*>(event)->key();
        // Return is the main key and Enter the one on the keypad. Everything else, key releases
        // included, goes on to the line edit.
        if (taste != Qt::Key_Return && taste != Qt::Key_Enter) return false;
        m_go();
        return true;
    }

private:
    std::function<void()> m_go;
};

}  // namespace

// The editor is created in the initialiser list because m_schlange works on its document. Members
// are initialised in the order the class declares them, so m_editor has to stay declared before
// m_schlange.
TMainForm::TMainForm(TEingabe& eingabe, const QStringList& argumente, QWebEngineProfile* profile,
                     QWidget* parent)
    : QMainWindow(parent),
      m_programmOrdner(programDirectory("PAGOREX_HOME")),
      m_editor(new QPlainTextEdit),
      m_schlange(m_editor->document()) {
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QStringLiteral("Pagorex"));
    resize(1024, 700);  // the size to come back to from maximised

    // Start-up state: no .NET runtime on this platform, so the probe finds none.
    m_zustand.NetVersion = 5;
    m_zustand.Tempo = 100;
    m_zustand.Bereit = true;
    m_zustand.Vordergrund = true;
    m_zustand.Entwurf = false;
    m_zustand.AmEndeBeenden = false;
    m_zustand.Beschaeftigt = false;
    // Has to precede the rest of the constructor, which reads the blocking entry, the user agent,
    // the right-button setting and the start page from here.
    m_einstellungen.laden(m_programmOrdner);

    // baueMitte() hands this page to the view and changes its settings, so it must exist before
    // the columns are built. Without a profile from the caller the default one is used.
    m_seite = new TBrowserSeite(profile ? profile : QWebEngineProfile::defaultProfile(), this);

    auto* zentral = new QWidget;
    zentral->setObjectName(QStringLiteral("Zentral"));
    auto* spalten = new QHBoxLayout;
    spalten->setContentsMargins(0, 0, 0, 0);
    spalten->setSpacing(0);
    spalten->addWidget(baueSkriptPanel());
    // The stretch of 1 gives the browser the width the two fixed side panels leave, so narrowing a
    // panel widens the browser.
    spalten->addWidget(baueMitte(), 1);
    spalten->addWidget(baueElementPanel());
    m_leiste = new TUntereLeiste;
    auto* layout = new QVBoxLayout(zentral);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(spalten, 1);
    layout->addWidget(m_leiste);
    setCentralWidget(zentral);

    m_statusLeiste1 = new QLabel;
    m_statusLeiste1->setObjectName(QStringLiteral("StatusBarPanel1"));
    m_statusLeiste1->setFixedWidth(200);
    m_statusLeiste2 = new QLabel;
    m_statusLeiste2->setObjectName(QStringLiteral("StatusBarPanel2"));
    m_statusLeiste2->setMaximumWidth(1000);
    for (QLabel* panel : {m_statusLeiste1, m_statusLeiste2}) panel->setFrameShape(QFrame::StyledPanel);
    statusBar()->addWidget(m_statusLeiste1);
    statusBar()->addWidget(m_statusLeiste2, 1);

    m_msgBox = new TMsgBox(this);
    m_bildschirmschoner = new TBildschirmschoner(this);
    // Comes after the widgets, since the interpreter receives this window to work on. The event
    // handler takes a reference to the interpreter and therefore has to follow it.
    m_interpreter = std::make_unique<TScriptInterpreter>(m_zustand, *this, eingabe, Clock::system());
    m_ereignisse = std::make_unique<TBrowserEreignisse>(m_zustand, *m_interpreter, *this);
    m_ereignisse->setSperrEintrag(m_einstellungen.sperrEintrag);
    // A negative position changes the maximum alone and leaves the bar where it stands.
    m_ereignisse->fortschrittAnzeigen = [this](int maximum, int position) {
        m_leiste->fortschritt->setMaximum(maximum);
        if (position >= 0) m_leiste->fortschritt->setValue(position);
    };

    // These calls use the lower bar, the page, the interpreter and the event handler, so they
    // cannot move further up. The user agent is applied before the start page is loaded below, so
    // that the first request already carries it.
    baueKontextmenue();
    verbindeBrowser();
    verbindeLeiste();
    userAgentAnwenden();
    // The switch shows the opposite of the stored value. With right = true it is set to off, and
    // setRechteTaste() writes !off, which is true again, so the setting survives the call.
    setRechteTaste(!m_einstellungen.right);
    setMausabbruch(true);
    setPopupsperre(false);

    m_kommandozeile = TKommandozeile::auswerten(argumente, m_programmOrdner);
    if (m_kommandozeile.startseite) navigate(m_einstellungen.startseite);
    m_adressliste.laden(m_programmOrdner + QStringLiteral("Adressen.txt"));
    m_leiste->adresse->addItems(m_adressliste.adressen());
    // navigate() has already put the address into the field, but filling a combo box can select an
    // entry and replace the text. It is therefore set once more, or emptied when no start page is
    // opened.
    m_leiste->adresse->setEditText(m_kommandozeile.startseite ? m_einstellungen.startseite : QString());
}

TMainForm::~TMainForm() {
    // The interpreter reaches the window while it lives; it goes first.
    m_interpreter.reset();
}

QWidget* TMainForm::baueSkriptPanel() {
    m_skriptPanel = new QWidget;
    m_skriptPanel->setObjectName(QStringLiteral("PanelScript"));
    m_skriptPanel->setFixedWidth(kSkriptPanelBreite);
    auto* layout = new QVBoxLayout(m_skriptPanel);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);
    layout->addWidget(ueberschrift(QStringLiteral("Script"), m_skriptPanel));

    // The editor has had no parent since the initialiser list; from here on the panel owns it.
    m_editor->setParent(m_skriptPanel);
    m_editor->setObjectName(QStringLiteral("Memo1"));
    m_editor->setAccessibleName(QStringLiteral("Script"));
    m_editor->setLineWrapMode(QPlainTextEdit::NoWrap);
    layout->addWidget(m_editor, 1);

    // The inspector's template buttons go here.
    auto* vorlagen = new QWidget(m_skriptPanel);
    vorlagen->setObjectName(QStringLiteral("EditorKnoepfe"));
    auto* vorlagenLayout = new QVBoxLayout(vorlagen);
    vorlagenLayout->setContentsMargins(0, 0, 0, 0);
    vorlagenLayout->setSpacing(1);
    layout->addWidget(vorlagen);

    auto* zeile = new QHBoxLayout;
    zeile->setSpacing(2);
    auto* laden = new QPushButton(QStringLiteral("Laden"), m_skriptPanel);
    laden->setObjectName(QStringLiteral("LadenButton"));
    laden->setAccessibleName(QStringLiteral("Laden"));
    m_testKnopf = new QPushButton(QStringLiteral("TEST"), m_skriptPanel);
    m_testKnopf->setObjectName(QStringLiteral("TestButton"));
    m_testKnopf->setAccessibleName(QStringLiteral("TEST"));
    m_testKnopf->setToolTip(QStringLiteral("mit F4 dann startet oder gestoppt werden "));
    auto* speichern = new QPushButton(QStringLiteral("Speichern"), m_skriptPanel);
    speichern->setObjectName(QStringLiteral("SpeichernButton"));
    speichern->setAccessibleName(QStringLiteral("Speichern"));
    zeile->addWidget(laden);
    zeile->addWidget(speichern);
    layout->addLayout(zeile);
    layout->addWidget(m_testKnopf);

    connect(laden, &QPushButton::clicked, this, &TMainForm::skriptLaden);
    connect(speichern, &QPushButton::clicked, this, &TMainForm::skriptSpeichern);
    // The lambda looks up m_interpreter when the button is clicked. While this panel is being
    // built the interpreter does not exist yet, so its pointer could not be passed along here.
    connect(m_testKnopf, &QPushButton::clicked, this, [this] { m_interpreter->testKnopf(); });
    return m_skriptPanel;
}

QWidget* TMainForm::baueElementPanel() {
    m_elementPanel = new QWidget;
    m_elementPanel->setObjectName(QStringLiteral("PanelElemente"));
    m_elementPanel->setFixedWidth(kElementPanelBreite);
    auto* layout = new QVBoxLayout(m_elementPanel);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);
    m_rahmenListe = elementListe(QStringLiteral("FrameListe"), QStringLiteral("Frame"), m_elementPanel);
    m_formularListe = elementListe(QStringLiteral("FormularListe"), QStringLiteral("Formulare"), m_elementPanel);
    m_felderListe = elementListe(QStringLiteral("FelderListe"), QStringLiteral("Felder"), m_elementPanel);
    m_linkListe = elementListe(QStringLiteral("LinkListe"), QStringLiteral("Links"), m_elementPanel);
    const std::pair<const char*, QListWidget*> listen[] = {
        {"Frame", m_rahmenListe}, {"Formulare", m_formularListe}, {"Felder", m_felderListe}, {"Links", m_linkListe}};
    for (const auto& [titel, liste] : listen) {
        layout->addWidget(ueberschrift(QString::fromUtf8(titel), m_elementPanel));
        // The field and link lists get stretch 2, the other two 1, six shares in all: of 600
        // pixels left for the lists, fields and links get 200 each, frames and forms 100 each.
        layout->addWidget(liste, liste == m_felderListe || liste == m_linkListe ? 2 : 1);
    }
    auto* userAgent = new QPushButton(QStringLiteral("User Agent"), m_elementPanel);
    userAgent->setObjectName(QStringLiteral("UserAgentButton"));
    userAgent->setAccessibleName(QStringLiteral("User Agent"));
    layout->addWidget(userAgent);
    connect(userAgent, &QPushButton::clicked, this, &TMainForm::userAgentAendern);
    return m_elementPanel;
}

QWidget* TMainForm::baueMitte() {
    auto* mitte = new QWidget;
    mitte->setObjectName(QStringLiteral("PanelBrowser"));
    auto* raster = new QGridLayout(mitte);
    raster->setContentsMargins(0, 0, 0, 0);

    m_browser = new QWebEngineView(mitte);
    m_browser->setObjectName(QStringLiteral("WebBrowser1"));
    m_browser->setAccessibleName(QStringLiteral("Browser"));
    m_browser->setPage(m_seite);
    QWebEngineSettings* einstellung = m_seite->settings();
    // Without this the engine itself would hold back windows that a script opens without a user
    // action, before the neuesFensterErlaubt hook could be asked.
    einstellung->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, true);
    einstellung->setAttribute(QWebEngineSettings::ErrorPageEnabled, true);

    // The data view lies over the browser and fills its area while shown.
    m_datenansicht = new QPlainTextEdit(mitte);
    m_datenansicht->setObjectName(QStringLiteral("Memo2"));
    m_datenansicht->setAccessibleName(QStringLiteral("Daten"));
    m_datenansicht->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_datenansicht->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_datenansicht->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_datenansicht->hide();
    // Both widgets share one grid cell and therefore overlap. Which one is seen depends on the
    // data view being shown and raised in setDataViewVisible().
    raster->addWidget(m_browser, 0, 0);
    raster->addWidget(m_datenansicht, 0, 0);
    return mitte;
}

void TMainForm::baueKontextmenue() {
    m_kontextmenue = new QMenu(this);
    m_kontextmenue->setObjectName(QStringLiteral("PopupMenu1"));
    QAction* quelltext = m_kontextmenue->addAction(QStringLiteral("Quelltext HTML Body "));
    QAction* browser = m_kontextmenue->addAction(QStringLiteral("Browser"));
    QAction* element = m_kontextmenue->addAction(QStringLiteral("Element an der Mouse-Position"));
    QAction* alle = m_kontextmenue->addAction(QStringLiteral("Alle Emlement nach Elemente.txt"));
    alle->setObjectName(QStringLiteral("AlleElemente"));
    connect(quelltext, &QAction::triggered, this, &TMainForm::quelltextZeigen);
    connect(browser, &QAction::triggered, this, &TMainForm::browserZeigen);
    connect(element, &QAction::triggered, this, [this] { m_interpreter->elementAnMausAnfordern(); });
    for (QWidget* w : {static_cast<QWidget*>(m_leiste->statusPanel), static_cast<QWidget*>(m_leiste->elementPanel),
                       static_cast<QWidget*>(m_leiste->fortschritt)}) {
        w->setContextMenuPolicy(Qt::CustomContextMenu);
        // The position arrives in the coordinates of the clicked widget, while popup() expects a
        // screen position, hence the mapping.
        connect(w, &QWidget::customContextMenuRequested, this,
                [this, w](const QPoint& stelle) { m_kontextmenue->popup(w->mapToGlobal(stelle)); });
    }
}

void TMainForm::verbindeBrowser() {
    // This and the next are function hooks and not signals because the page needs their answer
    // before it goes on.
    m_seite->vorNavigation = [this](const QUrl& url) { return m_ereignisse->vorNavigation(url.toString()); };
    m_seite->neuesFensterErlaubt = [this] { return m_ereignisse->neuesFenster(); };
    connect(m_seite, &TBrowserSeite::popupAdresse, this, [this](const QUrl& url) {
        // Popups, also those of the remote-control start page, load into the
        // one embedded browser.
        m_seite->load(url);
    });
    // m_laedt is true from the start of a load until loadFinished, and tells the progress handler
    // below whether the page is still on its way.
    connect(m_seite, &QWebEnginePage::loadStarted, this, [this] { m_laedt = true; });
    connect(m_seite, &QWebEnginePage::loadProgress, this, [this](int fortschritt) {
        m_ereignisse->fortschritt(fortschritt, 100);
        // The zero timer lets events that are already waiting run first. If loadFinished is among
        // them, m_laedt is false by then and downloadFertig() is told true; otherwise it is told
        // false.
        if (fortschritt == 100) {
            // Everything is in when the page has also finished loading.
            QTimer::singleShot(0, this, [this] { m_ereignisse->downloadFertig(!m_laedt); });
        }
    });
    connect(m_seite, &QWebEnginePage::loadFinished, this, [this](bool ok) {
        // Cleared before the handlers run, so that a load which one of them begins can set it
        // again.
        m_laedt = false;
        if (ok) {
            m_ereignisse->navigationFertig();
            m_ereignisse->dokumentFertig();
        } else {
            m_ereignisse->navigationsFehler();
        }
    });
    connect(m_seite, &TBrowserSeite::skriptFehler, this, [this](const QString& text, int zeile, const QString&) {
        setStatusBarError(QStringLiteral("Scriptfehler Zeile %1: %2").arg(zeile).arg(text));
        m_ereignisse->skriptFehler();
    });
    connect(m_seite, &QWebEnginePage::urlChanged, this, [this](const QUrl& url) {
        // While the user is typing in the field, a redirect or a followed link must not overwrite
        // the text.
        if (!m_leiste->adresse->hasFocus() && !url.isEmpty()) m_leiste->adresse->setEditText(url.toString());
    });
}

void TMainForm::verbindeLeiste() {
    TUntereLeiste* l = m_leiste;
    connect(l->go, &QPushButton::clicked, this, &TMainForm::go);
    connect(l->stop, &QPushButton::clicked, this, &TMainForm::stop);
    connect(l->favorit, &QPushButton::clicked, this, &TMainForm::favoritSpeichern);
    connect(l->execute, &QPushButton::clicked, this, &TMainForm::ausfuehren);
    // activated is emitted for a choice by the user, not when code changes the text or adds
    // entries, so navigate() can set the field without triggering itself.
    connect(l->adresse, &QComboBox::activated, this, [this](int index) {
        navigate(m_leiste->adresse->itemText(index));
    });
    // The filter sits on the line edit and not on the combo box, because the line edit receives
    // the key first.
    l->adresse->lineEdit()->installEventFilter(new EnterIstGo(this, [this] { go(); }));
    connect(l->mausabbruch, &QToolButton::toggled, this, [this] { mausabbruchHinweis(); });
    connect(l->rechteTaste, &QToolButton::toggled, this, [this](bool an) { m_einstellungen.right = !an; });
    connect(l->remote, &QPushButton::clicked, this, [this] {
        // If Bereit is false, the interpreter is halted before the mode changes. fortsetzen()
        // follows in either case, with Fernsteuerung already holding the result; as
        // startRemoteMode() returns false, it ends up false.
        if (!m_zustand.Bereit) m_interpreter->anhalten();
        m_zustand.Fernsteuerung = startRemoteMode();
        m_interpreter->fortsetzen();
    });
    connect(l, &TUntereLeiste::elementPanelGeklickt, this, [this] { m_interpreter->elementAnMausAnfordern(); });

    // F4 in the editor and in the browser: TEST or STOPP.
    auto* f4 = new QShortcut(QKeySequence(Qt::Key_F4), this);
    // Window scope lets the key work wherever the focus is inside this window, so editor and
    // browser need no handlers of their own.
    f4->setContext(Qt::WindowShortcut);
    connect(f4, &QShortcut::activated, this, [this] { m_interpreter->testKnopf(); });
}

// --- commands ------------------------------------------------------------------

QStringList TMainForm::adressen() const { return m_adressliste.adressen(); }

// Panel 1 is the left label. Every other number reads the second one, where setStatusBarError()
// writes.
QString TMainForm::statusBarText(int panel) const {
    return panel == 1 ? m_statusLeiste1->text() : m_statusLeiste2->text();
}

void TMainForm::ausfuehren() {
    const QString datei = DialogService::current().openFileName(kSkriptFilter, m_programmOrdner);
    if (datei.isEmpty()) return;
    // Remembered so that skriptSpeichern() can suggest this file. The editor's text is not touched
    // here.
    m_letzteDatei = datei;
    m_interpreter->starteDatei(datei, TScriptInterpreter::StartArt::Ausfuehren);
}

void TMainForm::go() {
    const QString adresse = m_leiste->adresse->currentText();
    // While recording, the click on Go just recorded becomes a navigation line.
    if (m_leiste->record->text() == QLatin1String("Stop Rec") && !m_schlange.isEmpty()) {
        m_schlange.replaceLine(m_schlange.count() - 1, adresse);
    }
    navigate(adresse);
}

void TMainForm::stop() { m_seite->triggerAction(QWebEnginePage::Stop); }

void TMainForm::favoritSpeichern() {
    const QString adresse = m_leiste->adresse->currentText();
    // The entry joins the combo box only when the address list accepted it, which keeps the two in
    // step.
    if (m_adressliste.favoritHinzufuegen(adresse)) {
        m_leiste->adresse->addItem(adresse);
        m_leiste->adresse->setEditText(adresse);
    }
}

void TMainForm::userAgentAendern() {
    const auto antwort = DialogService::current().inputBox(QStringLiteral("Browser User Agent:"),
                                                           QStringLiteral("User Agent:"), m_einstellungen.userAgent);
    // Cancel leaves everything as it is. An empty answer is a valid one and brings back the
    // engine's own user agent.
    if (!antwort) return;
    m_einstellungen.userAgent = *antwort;
    userAgentAnwenden();
}

void TMainForm::userAgentAnwenden() {
    // The engine's own user agent, as a profile that nobody changed has it.
    static const QString standard = [] {
        // A fresh profile is asked because the page's profile may already carry a changed value.
        // The lambda runs once, and the static keeps its result for later calls.
        QWebEngineProfile frisch;
        return frisch.httpUserAgent();
    }();
    m_seite->profile()->setHttpUserAgent(m_einstellungen.userAgent.isEmpty() ? standard
                                                                             : m_einstellungen.userAgent);
}

void TMainForm::quelltextZeigen() {
    m_datenansicht->clear();
    auto dokument = document();
    const QString body = dokument ? dokument->bodyHtml() : QString();
    // An empty body and the text "0" both count as nothing to show. The data view has been cleared
    // by then, but is neither opened nor closed.
    if (body.isEmpty() || body == QLatin1String("0")) return;
    m_datenansicht->setPlainText(body);
    setDataViewVisible(true);
}

void TMainForm::browserZeigen() { setDataViewVisible(false); }

void TMainForm::skriptLaden() {
    const QString datei = DialogService::current().openFileName(kSkriptFilter, m_programmOrdner);
    if (datei.isEmpty()) return;
    const auto zeilen = TextFile::readLines(datei);
    if (!zeilen) {
        DialogService::current().showMessage(zeilen.error);
        return;
    }
    // Reached only after a successful read, so a file that cannot be read leaves the script in the
    // editor and the remembered file name alone.
    m_schlange.setLines(zeilen.value);
    m_letzteDatei = datei;
    // The caption that "SETTEXT1=" sets names the script chosen last.
    m_interpreter->setSkriptdatei(datei);
}

void TMainForm::skriptSpeichern() {
    // Before any script was chosen, or when the last one has since been deleted, the dialog starts
    // in the program folder.
    const QString vorschlag = QFileInfo(m_letzteDatei).isFile() ? m_letzteDatei : m_programmOrdner;
    const QString datei = DialogService::current().saveFileName(kSkriptFilter, QStringLiteral("vks"), vorschlag);
    if (datei.isEmpty()) return;
    const IoResult geschrieben = TextFile::writeLines(datei, m_schlange.lines());
    if (!geschrieben) DialogService::current().showMessage(geschrieben.error);
}

void TMainForm::mausabbruchHinweis() {
    const QString hinweis =
        m_leiste->mausabbruch->isChecked()
            ? QStringLiteral("Abbruch beim Benutzen der Maus / Break on Mouse Button move")
            : QStringLiteral("kein Abbruch beim Benutzen der Maus / NO Break on Mouse Button move");
    m_leiste->mausabbruch->setToolTip(hinweis);
    m_leiste->mausabbruch->setAccessibleName(hinweis);
}

// --- start and close -------------------------------------------------------------

void TMainForm::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Qt sends a show event each time a hidden window is shown again. Without this flag a script
    // from the command line would start anew every time.
    if (m_gezeigt) return;
    m_gezeigt = true;
    beimErstenZeigen();
}

void TMainForm::beimErstenZeigen() {
    setPopupsperre(false);
    setMausabbruch(true);
    // Without a window manager maximising does nothing; the screen's size is the same then.
    if (QScreen* bildschirm = screen()) setGeometry(bildschirm->availableGeometry());
    // The flag is added to the present state, so other state bits are kept.
    setWindowState(windowState() | Qt::WindowMaximized);
    m_leiste->anordnen();
    // Comes last, so that a script from the command line starts after the geometry has been
    // requested and the lower bar arranged.
    kommandozeileAusfuehren();
}

void TMainForm::kommandozeileAusfuehren() {
    const TKommandozeile& k = m_kommandozeile;
    // The variables are set before any script starts, so it finds them from its first line on. A
    // value that was not given leaves its variable alone.
    if (k.text1) m_zustand.TEXT1 = *k.text1;
    if (k.text2) m_zustand.TEXT2 = *k.text2;
    if (k.zahl1) m_zustand.ZAHL1 = *k.zahl1;
    if (k.zahl2) m_zustand.ZAHL2 = *k.zahl2;
    switch (k.art) {
    case TKommandozeile::Art::Skript:
        m_interpreter->starteDatei(k.skript, TScriptInterpreter::StartArt::Kommandozeile);
        break;
    case TKommandozeile::Art::Merovant:
        // The program is marked for closing at the end only when the demo did start; after a
        // failed start the window stays open.
        if (m_interpreter->starteDatei(k.skript, TScriptInterpreter::StartArt::DateiLaufen)) {
            m_zustand.AmEndeBeenden = true;
        }
        break;
    case TKommandozeile::Art::Automat:
        // The macro automaton is not part of this window yet.
        setStatusBarError(QStringLiteral("Automat nicht verfügbar"));
        break;
    case TKommandozeile::Art::Keine:
        break;
    }
}

void TMainForm::closeEvent(QCloseEvent* event) {
    // A window can be closed more than once; halting and saving happen the first time only.
    if (!m_geschlossen) {
        m_geschlossen = true;
        // The interpreter stops before remote mode ends and the files are written, so that no
        // script step works on the window meanwhile.
        m_interpreter->anhalten();
        if (m_zustand.Fernsteuerung) endRemoteMode();
        m_zustand.Fernsteuerung = false;
        QStringList fehler;
        // Both saves are tried even if the first fails, and their errors share one message. A
        // failure does not keep the window open, since the event is accepted in any case.
        if (!m_einstellungen.speichern()) fehler << QStringLiteral("Die Einstellungen konnten nicht gespeichert werden.");
        const IoResult adressen = m_adressliste.speichern(m_programmOrdner + QStringLiteral("Adressen.txt"));
        if (!adressen) fehler << adressen.error;
        if (!fehler.isEmpty()) DialogService::current().showMessage(fehler.join(QLatin1Char('\n')));
    }
    event->accept();
}

void TMainForm::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange) m_bildschirmschoner->setFensterAktiv(isActiveWindow());
}

// --- TBrowserAnsicht: browser ----------------------------------------------------

void TMainForm::navigate(const QString& address) {
    // The field shows the address as it was given; spaces around it are removed only for loading.
    m_leiste->adresse->setEditText(address);
    // A typed address may leave out the scheme ("www.example.org").
    m_seite->load(QUrl::fromUserInput(address.trimmed()));
}

// An empty URL means that nothing has been loaded yet. document() then returns nullptr, which
// callers have to check, as quelltextZeigen() does.
bool TMainForm::hasDocument() { return !m_seite->url().isEmpty(); }

std::unique_ptr<TDokument> TMainForm::document() {
    if (!hasDocument()) return nullptr;
    // Each call creates a new wrapper around the same page, and the caller owns it.
    return std::make_unique<TWebDokument>(m_seite);
}

void TMainForm::pasteClipboard() { m_seite->triggerAction(QWebEnginePage::Paste); }
void TMainForm::cutSelection() { m_seite->triggerAction(QWebEnginePage::Cut); }
QSize TMainForm::viewSize() { return m_browser->size(); }

// Remote mode drives an external browser; this window does not offer it yet.
bool TMainForm::startRemoteMode() { return false; }
// closeEvent() calls this only while Fernsteuerung is set.
void TMainForm::endRemoteMode() {}
std::unique_ptr<TDokument> TMainForm::remoteDocument() { return nullptr; }
void TMainForm::minimizeRemoteWindow() {}
void TMainForm::placeRemoteWindow() {}
void TMainForm::pasteIntoRemoteWindow() {}

// --- TBrowserAnsicht: editor, data view, panels -------------------------------------

Skriptschlange& TMainForm::skriptschlange() { return m_schlange; }
void TMainForm::setScriptEditorVisible(bool visible) { m_editor->setVisible(visible); }
QString TMainForm::dataViewText() { return m_datenansicht->toPlainText(); }
void TMainForm::setDataViewText(const QString& text) { m_datenansicht->setPlainText(text); }
// isHidden() reports whether the view itself was hidden. isVisible() would also be false while the
// main window is not shown yet.
bool TMainForm::isDataViewVisible() { return !m_datenansicht->isHidden(); }
void TMainForm::setDataViewVisible(bool visible) {
    m_datenansicht->setVisible(visible);
    // The browser lies in the same cell, so the data view has to be brought to the front to cover
    // it.
    if (visible) m_datenansicht->raise();
}
int TMainForm::scriptPanelWidth() { return m_skriptPanel->width(); }
// Negative widths count as 0, so -20 makes the panel vanish without hiding it; the width can be
// read back and set again later.
void TMainForm::setScriptPanelWidth(int pixels) { m_skriptPanel->setFixedWidth(qMax(0, pixels)); }
int TMainForm::elementPanelWidth() { return m_elementPanel->width(); }
void TMainForm::setElementPanelWidth(int pixels) { m_elementPanel->setFixedWidth(qMax(0, pixels)); }
bool TMainForm::isBottomBarCollapsed() { return m_leiste->eingeklappt(); }
void TMainForm::setBottomBarCollapsed(bool collapsed) { m_leiste->setEingeklappt(collapsed); }

// --- TBrowserAnsicht: switches ------------------------------------------------------

bool TMainForm::mausabbruch() { return m_leiste->mausabbruch->isChecked(); }
void TMainForm::setMausabbruch(bool on) {
    m_leiste->mausabbruch->setChecked(on);
    // Called directly because toggled is not emitted when the switch already had this state, and
    // the hint would then stay unset.
    mausabbruchHinweis();
}
bool TMainForm::popupsperre() { return m_leiste->popupsperre->isChecked(); }
void TMainForm::setPopupsperre(bool on) { m_leiste->popupsperre->setChecked(on); }
bool TMainForm::rechteTaste() { return m_leiste->rechteTaste->isChecked(); }
void TMainForm::setRechteTaste(bool on) {
    m_leiste->rechteTaste->setChecked(on);
    // Written here as well for the same reason: if the switch does not change, its toggled handler
    // does not run.
    m_einstellungen.right = !on;
}

// --- TBrowserAnsicht: status and window ----------------------------------------------

void TMainForm::setStatusPanel(const QString& text) { m_leiste->statusPanel->setText(text); }
void TMainForm::setStatusLabel(const QString& text) { m_leiste->statusLabel->setText(text); }
void TMainForm::setStatusBarError(const QString& text) { m_statusLeiste2->setText(text); }
QString TMainForm::statusPanel() { return m_leiste->statusPanel->text(); }
void TMainForm::setTestButtonCaption(const QString& caption) { m_testKnopf->setText(caption); }
void TMainForm::setExecuteEnabled(bool enabled) { m_leiste->execute->setEnabled(enabled); }
void TMainForm::setWindowCaption(const QString& caption) { setWindowTitle(caption); }
void TMainForm::setApplicationTitle(const QString& title) { QGuiApplication::setApplicationDisplayName(title); }
void TMainForm::minimizeApplication() { showMinimized(); }
void TMainForm::restoreAndRaiseApplication() {
    // Only the minimised bit is removed, so a window that was maximised before comes back
    // maximised.
    if (isMinimized()) setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}
// Queued, so the caller returns before closeEvent() halts the interpreter. A script step that asks
// for the end is therefore not cut off inside its own call.
void TMainForm::closeProgram() { QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection); }
void TMainForm::showMessageWindow(const QString& text) {
    m_msgBox->setText(text);
    // Blocks the caller until the box is closed, while the event loop keeps running. The same box
    // is reused, so its text is set each time.
    m_msgBox->exec();
}
// The inspector shows the element under the mouse; it is not part of this window yet.
void TMainForm::showElementAtMouse() {}
