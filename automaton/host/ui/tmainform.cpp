/*
 * Builds the main window (script editor, web view with the data view over it, element lists,
 * bottom bar) and ties it to the core in m_kern. Control runs both ways: widgets and page signals
 * call the core, and the core acts on the page, the editor and the status fields through the
 * interface methods in the second half, since the window passes itself to it as its views. The
 * constructor therefore needs its order: page, widgets, core, recorder, then the connections.
 * m_laedt and m_ankerZiel are shared between navigate() and the page's signals and decide when a
 * page counts as ready.
 */
#include "automaton/host/ui/tmainform.h"

#include "automaton/fernbrowser/texternerbrowser.h"
#include "automaton/host/tbildschirmschoner.h"
#include "automaton/host/tbrowserereignisse.h"
#include "automaton/host/tmakroautomat.h"
#include "automaton/host/teditorvorlagen.h"
#include "automaton/host/trekorder.h"
#include "automaton/host/telementinspektor.h"
#include "automaton/host/tpagorexkern.h"
#include "automaton/host/seitenskript.h"
#include "automaton/host/ui/fenstermaus.h"
#include "automaton/host/ui/framepacedrepaint.h"
#include "automaton/host/ui/tauswahlfenster.h"
#include "automaton/host/ui/tbrowserseite.h"
#include "automaton/host/ui/tmakrofenster.h"
#include "automaton/host/ui/tmsgbox.h"
#include "automaton/host/ui/tuntereleiste.h"
#include "automaton/host/ui/twebdokument.h"
#include "automaton/script/skriptschlange.h"
#include "automaton/script/tscriptinterpreter.h"
#include "automaton/script/teingabe.h"
#include "automaton/script/virtualkeys.h"
#include "common/dialogservice.h"
#include "common/textfile.h"
#include "common/programdirectory.h"
#include "common/screenlimits.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QInputDialog>
#include <QMessageBox>
#include <QKeyEvent>
#include <QTextDocument>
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
#include <QTextBlock>
#include <QTextCursor>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWebEngineCookieStore>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineSettings>
#include <QWebEngineView>

namespace {

QLabel* ueberschrift(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignCenter);
    QFont fett = label->font();
    fett.setBold(true);
    label->setFont(fett);
    return label;
}

// A side panel of fixed width, its widgets in one column.
QVBoxLayout* seitenPanel(QWidget* panel, const QString& name, int breite) {
    panel->setObjectName(name);
    panel->setFixedWidth(breite);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);
    return layout;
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
        // Only the key press is taken; the release and every other event pass on to the widget.
        if (event->type() != QEvent::KeyPress) return false;
        const int taste = static_cast<QKeyEvent*>(event)->key();
        if (taste != Qt::Key_Return && taste != Qt::Key_Enter) return false;
        m_go();
        return true;
    }

private:
    std::function<void()> m_go;
};

}  // namespace

// The editor is created without a parent because m_editorText is built on it right here;
// baueSkriptPanel() gives it its place and parent later.
TMainForm::TMainForm(TEingabe& eingabe, Clock& clock, const QStringList& argumente, QWebEngineProfile* profile,
                     QWidget* parent)
    : QMainWindow(parent),
      m_eingabe(eingabe),
      m_editor(new QPlainTextEdit),
      m_editorText(*m_editor),
      m_schlange(m_editorText) {
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QStringLiteral("Pagorex"));
    resize(1024, 700);  // the size to come back to from maximised

    // Without a profile the page shares the default one. The page has to exist before baueMitte(),
    // which puts it into the view.
    m_seite = new TBrowserSeite(profile ? profile : QWebEngineProfile::defaultProfile(), this);

    auto* zentral = new QWidget;
    zentral->setObjectName(QStringLiteral("Zentral"));
    auto* spalten = new QHBoxLayout;
    spalten->setContentsMargins(0, 0, 0, 0);
    spalten->setSpacing(0);
    spalten->addWidget(baueSkriptPanel());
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
    for (QLabel* panel : {m_statusLeiste1, m_statusLeiste2}) {
        panel->setFrameShape(QFrame::StyledPanel);
        // Page markup shows as the text it is, on one line of fixed height:
        // the bar must not grow and move the page under recorded positions.
        panel->setTextFormat(Qt::PlainText);
        // With a font height of 16 and a frame width of 1 this gives 16 + 2 + 2 = 20 pixels,
        // whatever text is set later.
        panel->setFixedHeight(panel->fontMetrics().height() + 2 * panel->frameWidth() + 2);
    }
    // Ignored lets the bar give the panel whatever width is left, so a long text is cut off
    // instead of forcing the window wider.
    m_statusLeiste2->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    statusBar()->addWidget(m_statusLeiste1);
    statusBar()->addWidget(m_statusLeiste2, 1);

    m_msgBox = new TMsgBox(this);
    m_bildschirmschoner = new TBildschirmschoner(this);
    // The window five times, once for each view interface the core talks to.
    const TBrowserAnsicht ports{*this, *this, *this, *this, *this};
    m_kern = std::make_unique<TPagorexKern>(ports, eingabe, clock, programDirectory("PAGOREX_HOME"), argumente);
    // A negative position changes the maximum alone. Otherwise the value shown depends on m_laedt:
    // a report of 100 of 100 that arrives after loadFinished sets the bar to 0.
    m_kern->ereignisse().fortschrittAnzeigen = [this](int maximum, int position) {
        m_leiste->fortschritt->setMaximum(maximum);
        // A late report of a finished load must not fill the idle bar again.
        if (position >= 0) m_leiste->fortschritt->setValue(m_laedt ? position : 0);
    };
    m_makroFenster = new TMakroFenster(m_kern->automat(), this);
    m_fern = std::make_unique<TExternerBrowser>(m_kern->zustand(), m_kern->ereignisse(), *this, m_kern->einstellungen());
    // The three callbacks read the widgets at the moment of the call, so the external browser gets
    // the present screen rectangle of the view and the text now in the address field.
    m_fern->browserFlaeche = [this] { return QRect(m_browser->mapToGlobal(QPoint(0, 0)), m_browser->size()); };
    m_fern->adressfeld = [this] { return m_leiste->adresse->currentText(); };
    m_fern->eingebettetLaden = [this](const QString& adresse) { m_seite->load(QUrl::fromUserInput(adresse)); };

    m_fensterMaus = new FensterMaus(this);
    // m_maus points at the mouse in use, by default the window's own; setMausZustand() can swap
    // it.
    m_maus = m_fensterMaus;
    m_rekorder = std::make_unique<TRekorder>(*this, m_schlange, *m_maus, clock);
    m_rekorder->aufnahmeGeaendert = [this](bool an) { m_kern->setAufnahme(an); };
    // The filter sits on the application and sees the events of every window. eventFilter() uses
    // m_rekorder, m_maus and m_kern without a check, so it may be installed only after all three
    // are set.
    QCoreApplication::instance()->installEventFilter(this);

    baueKontextmenue();
    verbindeBrowser();
    verbindeLeiste();
    verbindeKern();
    verbindeInspektor();
    userAgentAnwenden();
    schalterZeigen();

    m_kern->startseiteOeffnen();
    // The field's text is set after the items, because the first item added to an empty combo box
    // becomes current and fills the field by itself.
    m_leiste->adresse->addItems(m_kern->adressliste().adressen());
    m_leiste->adresse->setEditText(m_kern->kommandozeile().startseite ? m_kern->einstellungen().startseite
                                                                      : QString());
}

TMainForm::~TMainForm() {
    // The filter goes first: an event delivered during the teardown would otherwise reach
    // eventFilter(), which uses the recorder and the core that are about to go.
    QCoreApplication::instance()->removeEventFilter(this);
    m_rekorder.reset();
    // The external browser reports to the core, and the interpreter reaches
    // the window while it lives: they go first, in this order.
    m_fern.reset();
    m_kern.reset();
}

TScriptZustand& TMainForm::zustand() { return m_kern->zustand(); }
TScriptInterpreter& TMainForm::interpreter() { return m_kern->interpreter(); }
const TWevrinEinstellungen& TMainForm::einstellungen() const { return m_kern->einstellungen(); }
TWevrinEinstellungen& TMainForm::einstellungen() { return m_kern->einstellungen(); }
QString TMainForm::userAgent() const { return m_kern->einstellungen().userAgent; }

// Runs before the core exists. The button handlers therefore capture the window and look at m_kern
// only when clicked; code that runs here directly must not use it.
QWidget* TMainForm::baueSkriptPanel() {
    m_skriptPanel = new QWidget;
    auto* layout = seitenPanel(m_skriptPanel, QStringLiteral("PanelScript"), kSkriptPanelBreite);
    layout->addWidget(ueberschrift(QStringLiteral("Script"), m_skriptPanel));

    m_editor->setParent(m_skriptPanel);
    m_editor->setObjectName(QStringLiteral("Memo1"));
    m_editor->setAccessibleName(QStringLiteral("Script"));
    m_editor->setLineWrapMode(QPlainTextEdit::NoWrap);
    // A script line never needs a tab; Tab has to take a keyboard user on.
    m_editor->setTabChangesFocus(true);
    // Only a run whose ticks come faster than the screen changes is paced;
    // at the usual tempo every change paints as it comes.
    auto* takt = new FramePacedRepaint(*m_editor);
    // The editor can change while there is no core yet, or none any more, hence the test of
    // m_kern. With a frameMs() of 16 a run ticking every 10 ms is paced and one ticking every 100
    // ms is not.
    connect(m_editor->document(), &QTextDocument::contentsChange, takt, [this, takt] {
        if (m_kern && m_kern->interpreter().laeuft() && m_kern->interpreter().timerIntervall() < takt->frameMs()) {
            takt->changed();
        }
    });
    layout->addWidget(m_editor, 1);

    auto* vorlagen = new QWidget(m_skriptPanel);
    vorlagen->setObjectName(QStringLiteral("EditorKnoepfe"));
    auto* vorlagenLayout = new QGridLayout(vorlagen);
    vorlagenLayout->setContentsMargins(0, 0, 0, 0);
    vorlagenLayout->setSpacing(1);
    // Counts half-row cells: the row is stelle / 2, the column stelle % 2. A short, a wide and a
    // short caption land in cell 0 (row 0), in cells 2 and 3 (row 1, after cell 1 is skipped) and
    // in cell 4 (row 2).
    int stelle = 0;
    for (const TEditorVorlage& vorlage : editorVorlagen()) {
        auto* knopf = new QPushButton(vorlage.knopf, vorlagen);
        knopf->setObjectName(QStringLiteral("Vorlage ") + vorlage.knopf);
        knopf->setAccessibleName(vorlage.knopf);
        knopf->setToolTip(vorlage.hinweis);
        // Two buttons a row; a caption too long for half the panel takes the whole row.
        const bool breit = knopf->fontMetrics().horizontalAdvance(vorlage.knopf) + 12 > kSkriptPanelBreite / 2;
        if (breit && stelle % 2 == 1) ++stelle;
        vorlagenLayout->addWidget(knopf, stelle / 2, stelle % 2, 1, breit ? 2 : 1);
        stelle += breit ? 2 : 1;
        // The template is captured by value, so the handler does not depend on the list it came
        // from. It either goes to the end of the script or above the line with the caret.
        connect(knopf, &QPushButton::clicked, this, [this, vorlage] {
            if (vorlage.anhaengen) {
                m_schlange.setLines(m_schlange.lines() + vorlage.zeilen);
            } else {
                zeilenAmCursorEinfuegen(vorlage.zeilen);
            }
        });
    }
    layout->addWidget(vorlagen);

    auto* zeile = new QHBoxLayout;
    zeile->setSpacing(2);
    auto* laden = new QPushButton(QStringLiteral("Laden"), m_skriptPanel);
    laden->setObjectName(QStringLiteral("LadenButton"));
    laden->setAccessibleName(QStringLiteral("Laden"));
    m_testKnopf = new QPushButton(QStringLiteral("TEST"), m_skriptPanel);
    m_testKnopf->setObjectName(QStringLiteral("TestButton"));
    // No fixed accessible name: a screen reader reads the caption, TEST or STOPP.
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
    connect(m_testKnopf, &QPushButton::clicked, this, [this] { m_kern->testKnopf(); });
    return m_skriptPanel;
}

QWidget* TMainForm::baueElementPanel() {
    m_elementPanel = new QWidget;
    auto* layout = seitenPanel(m_elementPanel, QStringLiteral("PanelElemente"), kElementPanelBreite);
    m_rahmenListe = elementListe(QStringLiteral("FrameListe"), QStringLiteral("Frame"), m_elementPanel);
    m_formularListe = elementListe(QStringLiteral("FormularListe"), QStringLiteral("Formulare"), m_elementPanel);
    m_felderListe = elementListe(QStringLiteral("FelderListe"), QStringLiteral("Felder"), m_elementPanel);
    m_linkListe = elementListe(QStringLiteral("LinkListe"), QStringLiteral("Links"), m_elementPanel);
    // One table gives each list its heading and the order in the panel from top to bottom.
    const std::pair<const char*, QListWidget*> listen[] = {
        {"Frame", m_rahmenListe}, {"Formulare", m_formularListe}, {"Felder", m_felderListe}, {"Links", m_linkListe}};
    for (const auto& [titel, liste] : listen) {
        layout->addWidget(ueberschrift(QString::fromUtf8(titel), m_elementPanel));
        // Fields and links have stretch 2, the other two 1: of 600 pixels for the four lists they
        // get roughly 200 each, frames and forms 100 each.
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
    // The view does not take ownership: the page keeps the window as its parent and is reached
    // through m_seite throughout.
    m_browser->setPage(m_seite);
    QWebEngineSettings* einstellung = m_seite->settings();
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
    // Both widgets share one grid cell, so they get the same area instead of dividing it. Which
    // one is on top depends on the stacking order, which is why setDataViewVisible() raises the
    // data view.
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
    element->setObjectName(QStringLiteral("ElementAnMaus"));
    connect(alle, &QAction::triggered, this, &TMainForm::alleElemente);
    connect(quelltext, &QAction::triggered, this, &TMainForm::quelltextZeigen);
    connect(browser, &QAction::triggered, this, &TMainForm::browserZeigen);
    connect(element, &QAction::triggered, this, [this] { m_kern->interpreter().elementAnMausAnfordern(); });
    for (QWidget* w : {static_cast<QWidget*>(m_leiste->statusPanel), static_cast<QWidget*>(m_leiste->elementPanel),
                       static_cast<QWidget*>(m_leiste->fortschritt)}) {
        // With this policy the widget emits a signal instead of showing a menu of its own. The
        // position comes in the widget's coordinates, while popup() expects screen coordinates.
        w->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(w, &QWidget::customContextMenuRequested, this,
                [this, w](const QPoint& stelle) { m_kontextmenue->popup(w->mapToGlobal(stelle)); });
    }
}

// Translates the page's signals into the core's events. A load that succeeds runs from loadStarted
// over progress reports to loadFinished, then waits for the first frame, and only
// erstesBildGezeigt reports seiteBereit(). A failed load ends with navigationsFehler() and starts
// no such wait.
void TMainForm::verbindeBrowser() {
    // These two are callbacks and not signals because the engine waits for the answer: the
    // returned bool decides at once whether the navigation or the new window goes ahead.
    m_seite->vorNavigation = [this](const QUrl& url) { return m_kern->ereignisse().vorNavigation(url.toString()); };
    m_seite->neuesFensterErlaubt = [this] { return m_kern->ereignisse().neuesFenster(); };
    connect(m_seite, &TBrowserSeite::popupAdresse, this, [this](const QUrl& url) {
        // Popups, also those of the remote-control start page, load into the
        // one embedded browser.
        m_seite->load(url);
    });
    connect(m_seite, &TBrowserSeite::popupUeberGrenze, this,
            [this] { setStatusPanel(QStringLiteral("Popup wurde geblockt")); });
    connect(m_seite, &QWebEnginePage::loadStarted, this, [this] {
        // Set before the core hears of the load, since the progress display shows a position only
        // while m_laedt is true. The wait for the page before is cancelled too, so its late frame
        // cannot pass for the new page's.
        m_laedt = true;
        m_seite->bildWartenAbbrechen();
        m_kern->ereignisse().ladenBegonnen();
    });
    connect(m_seite, &QWebEnginePage::loadProgress, this, [this](int fortschritt) {
        m_kern->ereignisse().fortschritt(fortschritt, 100);
        // 100 percent can be reported before loadFinished. The question whether the load is over
        // is therefore put off to a later turn of the event loop and answered from m_laedt as it
        // is then.
        if (fortschritt == 100) {
            // Everything is in when the page has also finished loading.
            QTimer::singleShot(0, this, [this] { m_kern->ereignisse().downloadFertig(!m_laedt); });
        }
    });
    connect(m_seite, &QWebEnginePage::loadFinished, this, [this](bool ok) {
        // Cleared before the core is told, so whatever it does in response already finds the
        // window idle.
        m_laedt = false;
        // Nothing loads any more: the bar is empty.
        m_leiste->fortschritt->setValue(0);
        // The core learns first that the navigation and the document are complete. That the page
        // takes input follows separately: aufErstesBildWarten() returns at once and its signal
        // comes later.
        if (ok) {
            m_kern->ereignisse().navigationFertig();
            m_kern->ereignisse().dokumentFertig();
            m_seite->aufErstesBildWarten();
        } else {
            m_kern->ereignisse().navigationsFehler();
        }
    });
    connect(m_seite, &TBrowserSeite::erstesBildGezeigt, this, [this] { m_kern->ereignisse().seiteBereit(); });
    // Tells the core early, so one navigation can report ladenBegonnen() twice, here and at
    // loadStarted. m_laedt stays as it is because the load may never come; then the page's own
    // timer emits erstesBildGezeigt after 1500 ms and ends the wait.
    connect(m_seite, &TBrowserSeite::seiteGehtGleich, this, [this] { m_kern->ereignisse().ladenBegonnen(); });
    connect(m_seite, &TBrowserSeite::skriptFehler, this, [this](const QString& text, int zeile, const QString&) {
        setStatusBarError(QStringLiteral("Scriptfehler Zeile %1: %2").arg(zeile).arg(text));
        m_kern->ereignisse().skriptFehler();
    });
    connect(m_seite, &QWebEnginePage::urlChanged, this, [this](const QUrl& url) {
        // urlChanged also comes for a jump within the page, which has no load; this is where such
        // a jump is recognised as done.
        ankerErreicht(url);
        // While the field has the focus its text is left alone, so a page that changes its address
        // does not overwrite what is being typed.
        if (!m_leiste->adresse->hasFocus() && !url.isEmpty()) m_leiste->adresse->setEditText(url.toString());
    });
}

void TMainForm::verbindeLeiste() {
    TUntereLeiste* l = m_leiste;
    connect(l->go, &QPushButton::clicked, this, &TMainForm::go);
    connect(l->stop, &QPushButton::clicked, this, &TMainForm::stop);
    connect(l->favorit, &QPushButton::clicked, this, &TMainForm::favoritSpeichern);
    connect(l->execute, &QPushButton::clicked, this, &TMainForm::ausfuehren);
    // activated comes only when the user picks an entry. Items or text set by the program do not
    // emit it, so filling the list starts no navigation.
    connect(l->adresse, &QComboBox::activated, this, [this](int index) {
        navigate(m_leiste->adresse->itemText(index));
    });
    // A real key reaches the combo box, which is its line edit's focus proxy
    // and hands keys on without the line edit's filters seeing them.
    auto* enterIstGo = new EnterIstGo(this, [this] { go(); });
    l->adresse->installEventFilter(enterIstGo);
    l->adresse->lineEdit()->installEventFilter(enterIstGo);
    l->adresse->lineEdit()->setAccessibleName(l->adresse->accessibleName());
    connect(l->mausabbruch, &QToolButton::toggled, this, [this](bool an) {
        m_kern->setMausabbruch(an);
        mausabbruchHinweis();
    });
    connect(l->popupsperre, &QToolButton::toggled, this, [this](bool an) { m_kern->setPopupsperre(an); });
    connect(l->rechteTaste, &QToolButton::toggled, this, [this](bool an) { m_kern->setRechteTaste(an); });
    connect(l->record, &QPushButton::clicked, this, [this] { m_rekorder->aufnahme(); });
    connect(l->remote, &QPushButton::clicked, this, [this] { m_kern->fernsteuerungStarten(); });
    connect(l->automat, &QPushButton::clicked, m_makroFenster, &TMakroFenster::zeigen);
    connect(l, &TUntereLeiste::elementPanelGeklickt, this,
            [this] { m_kern->interpreter().elementAnMausAnfordern(); });

    // F4 in the editor and in the browser: TEST or STOPP.
    auto* f4 = new QShortcut(QKeySequence(Qt::Key_F4), this);
    // The shortcut works from whichever widget of this window has the focus, but not while another
    // window or a modal dialog is active.
    f4->setContext(Qt::WindowShortcut);
    connect(f4, &QShortcut::activated, this, [this] { m_kern->testKnopf(); });
    browserTastenVerbinden();
}

// The keys every browser has: to the address field, reload, back and forward.
void TMainForm::browserTastenVerbinden() {
    // Makes one window-wide shortcut per call; the window owns it, so it lives as long as the
    // lambdas that use its members.
    const auto taste = [this](const QKeySequence& folge, auto wirkung) {
        auto* kurz = new QShortcut(folge, this);
        kurz->setContext(Qt::WindowShortcut);
        connect(kurz, &QShortcut::activated, this, wirkung);
    };
    for (const QKeySequence& folge : {QKeySequence(Qt::CTRL | Qt::Key_L), QKeySequence(Qt::ALT | Qt::Key_D),
                                      QKeySequence(Qt::Key_F6)}) {
        taste(folge, [this] {
            m_leiste->adresse->setFocus(Qt::ShortcutFocusReason);
            m_leiste->adresse->lineEdit()->selectAll();
        });
    }
    // Reload, back and forward go straight to the embedded view and not through navigate(). The
    // core hears of them from the page's load signals.
    taste(QKeySequence(Qt::Key_F5), [this] { m_browser->reload(); });
    taste(QKeySequence(Qt::ALT | Qt::Key_Left), [this] { m_browser->back(); });
    taste(QKeySequence(Qt::ALT | Qt::Key_Right), [this] { m_browser->forward(); });
}

void TMainForm::verbindeKern() {
    connect(m_kern.get(), &TPagorexKern::schalterGeaendert, this, &TMainForm::schalterZeigen);
    connect(m_kern.get(), &TPagorexKern::aufnahmeGeaendert, this, [this](bool an) {
        m_leiste->record->setText(an ? QStringLiteral("Stop Rec") : QStringLiteral("Record"));
    });
    // Adding an entry alone would not show it in the field, so its text is set as well.
    connect(m_kern.get(), &TPagorexKern::adresseHinzugefuegt, this, [this](const QString& adresse) {
        m_leiste->adresse->addItem(adresse);
        m_leiste->adresse->setEditText(adresse);
    });
    // Input events rebuild the whole line in statusZeigen(), but a macro can start or end without
    // one, so the flag is changed here too. Removing it first keeps it from appearing twice.
    // Switched on after "T1 R" it stands at the end, "T1 R T2", until the next rebuild puts it
    // back between the two.
    connect(&m_kern->automat(), &TMakroautomat::laufGeaendert, this, [this](bool an) {
        QString flaggen = m_statusLeiste1->text();
        flaggen.remove(QStringLiteral(" T2"));
        m_statusLeiste1->setText(an ? flaggen + QStringLiteral(" T2") : flaggen);
    });
}

void TMainForm::verbindeInspektor() {
    TElementInspektor& inspektor = m_kern->inspektor();
    inspektor.listenGeaendert = [this] { listenZeigen(); };
    inspektor.zeilenEinfuegen = [this](const QStringList& zeilen) { zeilenAmCursorEinfuegen(zeilen); };
    // The choice runs modally: the inspector gets its answer as the return value, nullopt when the
    // dialog was closed without a pick.
    inspektor.auswaehlen = [this](const QStringList& zeilen) { return TAuswahlfenster::waehlen(zeilen, this); };
    for (const auto& [widget, liste] : inspektorListen()) {
        // Copies, since a lambda cannot capture the bindings under every compiler.
        QListWidget* w = widget;
        const TElementInspektor::Liste l = liste;
        // The inspector is told the row and not the text, so equal entries stay distinct. This
        // relies on the widget holding the entries in the order of texte(), as listenZeigen()
        // fills it.
        connect(w, &QListWidget::itemClicked, this,
                [this, w, l](QListWidgetItem* eintrag) { m_kern->inspektor().geklickt(l, w->row(eintrag)); });
        connect(w, &QListWidget::itemDoubleClicked, this,
                [this, w, l](QListWidgetItem* eintrag) { m_kern->inspektor().doppelgeklickt(l, w->row(eintrag)); });
    }
}

// The one place that pairs each widget with its list in the inspector. Clicks and refills both go
// through it, so a row is looked up in the same list it was filled from.
std::array<std::pair<QListWidget*, TElementInspektor::Liste>, 4> TMainForm::inspektorListen() const {
    using Liste = TElementInspektor::Liste;
    return {{{m_rahmenListe, Liste::Rahmen},
             {m_formularListe, Liste::Formulare},
             {m_felderListe, Liste::Felder},
             {m_linkListe, Liste::Links}}};
}

// Runs when the inspector reports changed lists, without being told which. Each is compared with
// what its widget shows, and only those that differ are filled again, row i with entry i.
void TMainForm::listenZeigen() {
    for (const auto& [widget, liste] : inspektorListen()) {
        const QStringList texte = m_kern->inspektor().texte(liste);
        QStringList bisher;
        for (int i = 0; i < widget->count(); ++i) bisher << widget->item(i)->text();
        // A list that stays as it is keeps its selection (the click that refilled it).
        if (bisher == texte) continue;
        widget->clear();
        widget->addItems(texte);
        // The panel is narrow; the whole entry shows when the mouse rests on it.
        for (int i = 0; i < widget->count(); ++i) widget->item(i)->setToolTip(texte.at(i));
    }
}

void TMainForm::zeilenAmCursorEinfuegen(const QStringList& zeilen) {
    QTextCursor cursor = m_editor->textCursor();
    cursor.movePosition(QTextCursor::StartOfBlock);
    // Above the caret line, which moves down with the caret.
    cursor.insertText(zeilen.join(QLatin1Char('\n')) + QLatin1Char('\n'));
}

void TMainForm::alleElemente() {
    // Emptied before the page is asked, so that without a document no old list stays behind.
    m_datenansicht->clear();
    // In remote control the elements come from the external browser's page, otherwise from the
    // embedded one. Either may have no document.
    auto dokument = m_kern->zustand().Fernsteuerung ? remoteBrowser().document() : document();
    if (!dokument) return;
    const QStringList zeilen = TElementInspektor::alleElemente(*dokument);
    m_datenansicht->setPlainText(zeilen.join(QLatin1Char('\n')));
    // The file goes to the current directory of the process, which need not be the program's own.
    // The list is already in the data view when writing fails.
    const IoResult geschrieben = TextFile::writeLines(QDir::current().filePath(QStringLiteral("Elemente.txt")), zeilen);
    if (!geschrieben) DialogService::current().showError(geschrieben.error);
}

// Null goes back to the window's own mouse. The object passed in is not owned and has to outlive
// its use here. The recorder receives its mouse when it is built, so a change needs a new
// recorder, and whatever the old one was doing ends with it.
void TMainForm::setMausZustand(TMausZustand* maus) {
    m_maus = maus ? maus : m_fensterMaus;
    // The clock is read from the old recorder while the new one is being built; only the
    // assignment afterwards destroys the old one. The new recorder knows nothing of the old
    // callback, so it is set again below.
    m_rekorder = std::make_unique<TRekorder>(*this, m_schlange, *m_maus, m_rekorder->clock());
    m_rekorder->aufnahmeGeaendert = [this](bool an) { m_kern->setAufnahme(an); };
}

// Watches the events of the whole application for the recorder and the status line. Every path
// returns false, so no event is held back from its receiver.
bool TMainForm::eventFilter(QObject* watched, QEvent* event) {
    // Each event reaches a window first and is then passed on to its
    // widgets; at the window it is seen once.
    if (!watched->isWindowType()) return false;
    const QEvent::Type art = event->type();
    // Presses and releases are both recorded. The type is tested before the cast, which is valid
    // for key events only.
    if ((art == QEvent::KeyPress || art == QEvent::KeyRelease) && m_rekorder->laeuft()) {
        const auto* taste = static_cast<QKeyEvent*>(event);
        // The key code is looked up first, with the keypad told apart by its modifier. Only when
        // that finds nothing is the typed character tried, and only if the event carries exactly
        // one; a key unknown to both is not recorded.
        std::optional<VirtualKeys::Key> key =
            VirtualKeys::fromQtKey(taste->key(), taste->modifiers().testFlag(Qt::KeypadModifier));
        std::optional<int> code = key ? std::optional<int>(key->virtualKey) : std::nullopt;
        if (!code && taste->text().size() == 1) code = VirtualKeys::virtualKeyForCharacter(taste->text().front());
        if (code) {
            m_rekorder->taste(art == QEvent::KeyPress ? TRekorder::kTasteRunter : TRekorder::kTasteHoch, *code,
                              m_maus->position());
        }
    }
    if (art == QEvent::MouseMove || art == QEvent::KeyPress || art == QEvent::MouseButtonPress ||
        art == QEvent::Enter) {
        statusZeigen();
    }
    return false;
}

void TMainForm::statusZeigen() {
    // The position is asked of m_eingabe and not taken from the event, since key and enter events
    // come through here too.
    const QPoint maus = m_eingabe.cursorPosition();
    QString text = QStringLiteral("Pos X: ") + QString::number(maus.x()) + QStringLiteral(" Y: ") +
                   QString::number(maus.y());
    const TScriptZustand& z = m_kern->zustand();
    // With the script timer active and remote control on, the line reads for example "Pos X: 10 Y:
    // 20 T1 R".
    if (m_kern->interpreter().timerAktiv()) text += QStringLiteral(" T1");
    if (m_kern->automat().laeuft()) text += QStringLiteral(" T2");
    if (z.Fernsteuerung) text += QStringLiteral(" R");
    if (z.Beschaeftigt) text += QStringLiteral(" A");
    m_statusLeiste1->setText(text);
    // The element needs the page's answer; it is asked for once the event is
    // handled, and not while a tick talks to the page.
    if (z.Entwurf && !m_statusAnfrage) {
        m_statusAnfrage = true;
        QTimer::singleShot(0, this, &TMainForm::elementUnterMausZeigen);
    }
}

void TMainForm::elementUnterMausZeigen() {
    // Cleared before any of the returns below; if it stayed set, statusZeigen() would never ask
    // again.
    m_statusAnfrage = false;
    // Tested again because the request was queued: since then a tick may have begun or Entwurf may
    // have been switched off.
    if (m_kern->zustand().Beschaeftigt || !m_kern->zustand().Entwurf) return;
    auto dokument = document();
    if (!dokument) return;
    const QString body = dokument->bodyHtml();
    // A body of "0" counts as no body, as it does in quelltextZeigen() and showElementAtMouse().
    if (body.isEmpty() || body == QLatin1String("0")) return;
    const std::optional<int> index = dokument->elementAt(m_browser->mapFromGlobal(m_eingabe.cursorPosition()));
    if (!index) return;
    // The markup goes into the same panel as script errors, so whichever comes last is the one
    // shown.
    if (const auto html = dokument->elementText(*index, TElementText::OuterHtml)) setStatusBarError(*html);
}

// Copies the core's switches to the buttons. A button that changes emits toggled, which hands the
// same value back to the core; the loop ends there, as setChecked() with an unchanged state emits
// nothing. For that reason the hint is also set here directly.
void TMainForm::schalterZeigen() {
    m_leiste->mausabbruch->setChecked(m_kern->mausabbruch());
    m_leiste->popupsperre->setChecked(m_kern->popupsperre());
    m_leiste->rechteTaste->setChecked(m_kern->rechteTaste());
    mausabbruchHinweis();
}

// --- commands ------------------------------------------------------------------

QStringList TMainForm::adressen() const { return m_kern->adressliste().adressen(); }

// 1 is the panel with position and flags; any other number gives the second panel.
QString TMainForm::statusBarText(int panel) const {
    return panel == 1 ? m_statusLeiste1->text() : m_statusLeiste2->text();
}

void TMainForm::ausfuehren() { m_kern->ausfuehren(); }
void TMainForm::go() { m_kern->go(m_leiste->adresse->currentText()); }
void TMainForm::stop() {
    if (m_kern->zustand().Fernsteuerung) m_fern->stoppen();
    else m_seite->triggerAction(QWebEnginePage::Stop);
}
void TMainForm::favoritSpeichern() { m_kern->favoritSpeichern(m_leiste->adresse->currentText()); }

void TMainForm::userAgentAendern() {
    if (m_kern->userAgentAendern()) userAgentAnwenden();
}

// Sets the user agent on the profile, so it holds for every page that shares it. An empty setting
// restores the engine's own.
void TMainForm::userAgentAnwenden() {
    // The engine's own user agent, as a profile that nobody changed has it.
    static const QString standard = [] {
        QWebEngineProfile frisch;
        return frisch.httpUserAgent();
    }();
    const QString& eigener = m_kern->einstellungen().userAgent;
    m_seite->profile()->setHttpUserAgent(eigener.isEmpty() ? standard : eigener);
}

void TMainForm::quelltextZeigen() {
    // The view is emptied even if there is nothing to show. Only a page with a body brings it to
    // the front.
    m_datenansicht->clear();
    auto dokument = document();
    const QString body = dokument ? dokument->bodyHtml() : QString();
    if (body.isEmpty() || body == QLatin1String("0")) return;
    m_datenansicht->setPlainText(body);
    setDataViewVisible(true);
}

void TMainForm::browserZeigen() { setDataViewVisible(false); }

void TMainForm::skriptLaden() { m_kern->skriptLaden(); }
void TMainForm::skriptSpeichern() { m_kern->skriptSpeichern(); }

void TMainForm::mausabbruchHinweis() {
    const QString hinweis =
        m_leiste->mausabbruch->isChecked()
            ? QStringLiteral("Abbruch beim Benutzen der Maus / Break on Mouse Button move")
            : QStringLiteral("kein Abbruch beim Benutzen der Maus / NO Break on Mouse Button move");
    m_leiste->mausabbruch->setToolTip(hinweis);
    m_leiste->mausabbruch->setAccessibleDescription(hinweis);
}

// --- start and close -------------------------------------------------------------

void TMainForm::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // A window gets a show event each time it is shown again, but the start-up work belongs to the
    // first. The flag is set before that work, so a show event raised during it does not start it
    // a second time.
    if (m_gezeigt) return;
    m_gezeigt = true;
    beimErstenZeigen();
}

void TMainForm::beimErstenZeigen() {
    // Without a window manager maximising does nothing; the screen's size is the same then.
    if (QScreen* bildschirm = screen()) setGeometry(bildschirm->availableGeometry());
    setWindowState(windowState() | Qt::WindowMaximized);
    // The bar is arranged after the window's size has been set, and the core takes over last.
    m_leiste->anordnen();
    m_kern->beimErstenZeigen();
}

void TMainForm::closeEvent(QCloseEvent* event) {
    // The core shuts down before the event is accepted; nothing here refuses the close. The
    // objects themselves live on until the destructor.
    m_kern->schliessen();
    event->accept();
}

void TMainForm::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // By the time this event arrives isActiveWindow() already gives the new state.
    if (event->type() == QEvent::ActivationChange) m_bildschirmschoner->setFensterAktiv(isActiveWindow());
}

// --- TSeitenAnsicht -----------------------------------------------------------------

void TMainForm::navigate(const QString& address) {
    // The field shows the address in remote control as well, though the external browser then
    // loads it.
    m_leiste->adresse->setEditText(address);
    if (m_kern->zustand().Fernsteuerung) {
        m_fern->navigieren(address);
        return;
    }
    // The engine reports the new load later; until then the page shown
    // before must not end the wait for it.
    m_seite->bildWartenAbbrechen();
    // A typed address may leave out the scheme ("www.example.org").
    const QUrl ziel = QUrl::fromUserInput(address.trimmed());
    // (The same address again is a reload, with its load.)
    const QUrl jetzt = m_seite->url();
    // With page.html#a shown, page.html#b is a jump within the document, while page.html#a once
    // more or other.html#b is a load.
    const bool imDokument = ziel.hasFragment() && !jetzt.isEmpty() && ziel != jetzt &&
                            ziel.adjusted(QUrl::RemoveFragment) == jetzt.adjusted(QUrl::RemoveFragment);
    // A jump to an anchor of the page shown loads nothing, so no load would
    // ever end the wait for it: the new address does (or, should the page
    // refuse the jump, the longest wait for a page).
    m_ankerZiel = imDokument ? ziel : QUrl();
    // The target is noted before load(), because the urlChanged that answers it is compared with
    // it. For an ordinary load it is empty, which also drops a jump still pending.
    m_seite->load(ziel);
    // The timer carries its own copy of the target. If another address has been asked for by the
    // time it fires, the comparison in ankerErreicht() fails and it does nothing.
    if (imDokument) QTimer::singleShot(TBrowserSeite::kLaengstesWartenMs, this, [this, ziel] { ankerErreicht(ziel); });
}

// Reached from urlChanged and from the timer in navigate(). The first to match clears the target,
// so the second finds it empty and the jump is reported once.
void TMainForm::ankerErreicht(const QUrl& url) {
    if (m_ankerZiel.isEmpty() || url != m_ankerZiel) return;
    m_ankerZiel = QUrl();
    // While a load is running its own end reports the page as ready, so the jump stays silent.
    if (!m_laedt) m_kern->ereignisse().seiteBereit();
}

bool TMainForm::hasDocument() { return !m_seite->url().isEmpty(); }

// Gives a new wrapper around the same page on each call, owned by the caller; null while the page
// has no address, which callers have to test.
std::unique_ptr<TDokument> TMainForm::document() {
    if (!hasDocument()) return nullptr;
    return std::make_unique<TWebDokument>(m_seite);
}

void TMainForm::pasteClipboard() { m_seite->triggerAction(QWebEnginePage::Paste); }
void TMainForm::cutSelection() { m_seite->triggerAction(QWebEnginePage::Cut); }
QSize TMainForm::viewSize() { return m_browser->size(); }
void TMainForm::focusView() { m_browser->setFocus(Qt::OtherFocusReason); }
// Runs a nested event loop for up to 500 ms, so timers and page signals can fire before it
// returns. With the page hidden it returns at once.
void TMainForm::settleInput() { m_seite->eingabeAbwarten(); }
void TMainForm::clearSession() {
    // Cookies go for the whole profile, while the script runs only in the page now loaded. Both
    // are merely started here and finish after the method has returned.
    QWebEngineProfile* profil = m_seite->profile();
    profil->cookieStore()->deleteAllCookies();
    if (hasDocument()) m_seite->runJavaScript(QString::fromLatin1(kSpeicherLeeren), QWebEngineScript::ApplicationWorld);
}

// --- TFernmodus ------------------------------------------------------------------

bool TMainForm::startRemoteMode() { return m_fern->startRemoteMode(); }
void TMainForm::endRemoteMode() { m_fern->endRemoteMode(); }
void TMainForm::minimizeRemoteWindow() { m_fern->minimizeRemoteWindow(); }
void TMainForm::placeRemoteWindow() { m_fern->placeRemoteWindow(); }
TSeitenAnsicht& TMainForm::remoteBrowser() { return m_fern->remoteBrowser(); }

// --- TEditorAnsicht ----------------------------------------------------------------

Skriptschlange& TMainForm::skriptschlange() { return m_schlange; }
void TMainForm::setScriptEditorVisible(bool visible) { m_editor->setVisible(visible); }
QString TMainForm::dataViewText() { return m_datenansicht->toPlainText(); }
void TMainForm::setDataViewText(const QString& text) { m_datenansicht->setPlainText(text); }
// isVisible() would be false for as long as the window itself is not shown; isHidden() tells
// whether the view was switched off.
bool TMainForm::isDataViewVisible() { return !m_datenansicht->isHidden(); }
void TMainForm::setDataViewVisible(bool visible) {
    m_datenansicht->setVisible(visible);
    if (visible) m_datenansicht->raise();
}
// Moves the focus to the browser only if the editor has it, so that keys do not end up in the
// script text. Focus on another widget stays there.
void TMainForm::keepKeysOffEditor() {
    if (m_editor->hasFocus()) focusView();
}
// --- TStatusAnsicht ----------------------------------------------------------------

int TMainForm::scriptPanelWidth() { return m_skriptPanel->width(); }
void TMainForm::setScriptPanelWidth(int pixels) {
    m_skriptPanel->setFixedWidth(ScreenLimits::boundedWidth(this, pixels));
}
int TMainForm::elementPanelWidth() { return m_elementPanel->width(); }
void TMainForm::setElementPanelWidth(int pixels) {
    m_elementPanel->setFixedWidth(ScreenLimits::boundedWidth(this, pixels));
}
bool TMainForm::isBottomBarCollapsed() { return m_leiste->eingeklappt(); }
void TMainForm::setBottomBarCollapsed(bool collapsed) { m_leiste->setEingeklappt(collapsed); }


void TMainForm::setStatusPanel(const QString& text) { m_leiste->statusPanel->setText(text); }
void TMainForm::setStatusLabel(const QString& text) { m_leiste->statusLabel->setText(text); }
// Line breaks and runs of spaces shrink to single spaces, as the panel has one line: "a", a break
// and "  b" become "a b".
void TMainForm::setStatusBarError(const QString& text) { m_statusLeiste2->setText(text.simplified()); }
QString TMainForm::statusPanel() { return m_leiste->statusPanel->text(); }
void TMainForm::setTestButtonCaption(const QString& caption) { m_testKnopf->setText(caption); }
void TMainForm::setExecuteEnabled(bool enabled) { m_leiste->execute->setEnabled(enabled); }
// --- TFensterAnsicht ---------------------------------------------------------------

void TMainForm::setWindowCaption(const QString& caption) { setWindowTitle(caption); }
void TMainForm::setApplicationTitle(const QString& title) { QGuiApplication::setApplicationDisplayName(title); }
void TMainForm::minimizeApplication() { showMinimized(); }
void TMainForm::restoreAndRaiseApplication() {
    // Only the minimised flag is removed, so a window that was maximised before comes back
    // maximised.
    if (isMinimized()) setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}
// Queued, so the caller returns first; a direct close would shut the core down while its own code
// may still be on the stack.
void TMainForm::closeProgram() { QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection); }
void TMainForm::closeRunBoxes() {
    // Ends the message and input boxes that are open, including the one from showMessageWindow().
    // Other dialogs, such as the selection list, stay open. reject() only ends a box's event loop;
    // the code waiting in its exec() goes on after this method has returned.
    for (QWidget* fenster : QApplication::topLevelWidgets()) {
        auto* dialog = qobject_cast<QDialog*>(fenster);
        if (!dialog || !dialog->isVisible()) continue;
        if (qobject_cast<QMessageBox*>(dialog) || qobject_cast<QInputDialog*>(dialog) ||
            qobject_cast<TMsgBox*>(dialog)) {
            dialog->reject();
        }
    }
}
void TMainForm::showMessageWindow(const QString& text) {
    // The same box serves every message. exec() blocks the caller until it is closed, while events
    // go on being processed.
    m_msgBox->setText(text);
    m_msgBox->exec();
}
// Describes the element under the mouse in a message box. Without a document, a body or an element
// at that point it returns without a word.
void TMainForm::showElementAtMouse() {
    auto dokument = document();
    if (!dokument) return;
    const QString body = dokument->bodyHtml();
    if (body.isEmpty() || body == QLatin1String("0")) return;
    const QPoint maus = m_eingabe.cursorPosition();
    const std::optional<int> index = dokument->elementAt(m_browser->mapFromGlobal(maus));
    if (!index) return;
    const std::optional<TElementInfo> info = dokument->element(*index);
    if (!info) return;
    // Each text is a separate question to the page; one that gets no answer appears as an empty
    // entry instead of stopping the whole box.
    auto text = [&](TElementText welcher) { return dokument->elementText(*index, welcher).value_or(QString()); };
    const QStringList zeilen{
        QStringLiteral("Position: x") + QString::number(maus.x()) + QStringLiteral("  y") + QString::number(maus.y()),
        QStringLiteral("Name: ") + info->tag,
        QStringLiteral("ID :  ") + info->id,
        QStringLiteral("innerHtml:") + text(TElementText::InnerHtml),
        QStringLiteral("innerText:") + text(TElementText::InnerText),
        QStringLiteral("Index:") + QString::number(info->index),
        QStringLiteral("outerText:") + text(TElementText::OuterText),
        QStringLiteral("outerHtml:") + text(TElementText::OuterHtml)};
    DialogService::current().showMessage(zeilen.join(QLatin1Char('\n')));
}
