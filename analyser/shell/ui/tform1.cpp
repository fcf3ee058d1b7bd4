#include "analyser/shell/ui/tform1.h"

#include "analyser/evaluation/bewertunguebernehmen.h"
#include "analyser/evaluation/ziehungszeile.h"
#include "analyser/shell/einstellungstabelle.h"
#include "analyser/shell/teinstellungen.h"
#include "analyser/shell/tsitzung.h"
#include "analyser/shell/ui/accessiblenames.h"
#include "analyser/shell/ui/berechnungseite.h"
#include "analyser/shell/ui/datenbankseite.h"
#include "analyser/shell/ui/diagrammseite.h"
#include "analyser/shell/ui/fensterliste.h"
#include "analyser/shell/ui/formbau.h"
#include "analyser/shell/ui/internetseite.h"
#include "analyser/shell/ui/lottotippseite.h"
#include "analyser/shell/ui/sitzungsbindung.h"
#include "analyser/texte/meldung.h"
#include "analyser/tips/zufallsgenerator.h"
#include "common/dialogservice.h"
#include "common/programdirectory.h"
#include "common/registrykey.h"
#include "common/screenlimits.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDateEdit>
#include <QDesktopServices>
#include <QLabel>
#include <QLayout>
#include <QLocale>
#include <QMenuBar>
#include <QSpinBox>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTabWidget>
#include <QUrl>

namespace {

const char* const kPartnerWort = "lottoshop";


}  // namespace

TForm1::TForm1(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("Form1"));
    Fensterliste::anwendung().aufnehmen(this);
    AccessibleNames::follow();
    setWindowTitle(titel());
    m_sitzung = new TSitzung(this);

    m_seiten = new QTabWidget(this);
    m_seiten->setObjectName(QStringLiteral("PageControl1"));
    m_lottotipp = new LottotippSeite(m_seiten);
    m_berechnung = new BerechnungSeite(m_seiten);
    m_diagramm = new DiagrammSeite(m_seiten);
    m_datenbank = new DatenbankSeite(m_seiten);
    m_internet = new InternetSeite(m_seiten);
    const std::pair<QWidget*, const char*> seiten[] = {
        {m_lottotipp, "Lottotipp"}, {m_berechnung, "Berechnung"}, {m_diagramm, "Diagramm"},
        {m_datenbank, "Datenbank"}, {m_internet, "Internet-Optionen"}};
    int nr = 1;
    for (const auto& [seite, caption] : seiten) {
        seite->setObjectName(QStringLiteral("TabSheet%1").arg(nr++));
        seite->setAccessibleName(QString::fromUtf8(caption));
        m_seiten->addTab(seite, QString::fromUtf8(caption));
    }
    setCentralWidget(m_seiten);
    bindeSitzung();

    baueMenue();
    baueStatusleiste();
    verbindeKopplungen();
    verbindeLinks();

    // The window's size follows the user, not the pages' minimum: scaling the
    // fonts with the height must not push the window to grow again.
    layout()->setSizeConstraint(QLayout::SetNoConstraint);
    // The design size, unless this system's fonts need a little more room.
    const QSize design(DesignBreite,
                       DesignHoehe + menuBar()->sizeHint().height() + statusBar()->sizeHint().height());
    resize(design.expandedTo(minimumSizeHint()));
    m_merkHoehe = height();
    m_startHoehe = height();
}

TForm1::~TForm1() = default;

const QString& TForm1::programmverzeichnis() const { return m_sitzung->programmverzeichnis; }

TZiehungsArchiv TForm1::archiv() const { return m_sitzung->archiv(); }

QString TForm1::Dokumentation(int sprache) {
    // German players read the German guide; everyone else the English one.
    return sprache == 0 ? QStringLiteral("Zahlorak.pdf") : QStringLiteral("Zahlorak_en.pdf");
}

QString TForm1::titel() {
    return QStringLiteral("Valdrups Zahlorak Tirelo 7/49") + QString(43, u' ') + QStringLiteral("Version 1.3");
}

void TForm1::baueMenue() {
    auto* aktualisieren = m_aktualisierenMenu = menuBar()->addAction(QStringLiteral("A&ktualisieren"));
    aktualisieren->setObjectName(QStringLiteral("AktualisierenMenu"));
    // A number field takes Ctrl+A for its own select-all; F5 works everywhere.
    aktualisieren->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_A), QKeySequence(Qt::Key_F5)});
    aktualisieren->setStatusTip(QStringLiteral("Holt neue Ziehungen vom Aktualisierungsserver (Strg+A oder F5)"));
    aktualisieren->setEnabled(false);
    auto* berechnen = m_berechnenMenu = menuBar()->addAction(QStringLiteral("B&erechnen"));
    berechnen->setObjectName(QStringLiteral("BerechnenMenu"));
    berechnen->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    berechnen->setEnabled(false);
    m_zurueckholenMenu = menuBar()->addAction(QStringLiteral("Tipps zurück&holen"));
    m_zurueckholenMenu->setObjectName(QStringLiteral("ZurueckholenMenu"));
    m_zurueckholenMenu->setShortcut(QKeySequence::Undo);
    m_zurueckholenMenu->setStatusTip(QStringLiteral("Holt die Tipps zurück, die vor dem letzten Berechnen, Löschen, "
                                                    "Laden oder Ändern in den Reihen standen (Strg+Z)"));
    m_zurueckholenMenu->setEnabled(false);

    auto* ziehungen = menuBar()->addMenu(QStringLiteral("&Ziehungen"));
    ziehungen->setObjectName(QStringLiteral("ZiehungenMenu"));
    ziehungen->menuAction()->setObjectName(QStringLiteral("ZiehungenMenuAction"));
    m_importierenMenu = ziehungen->addAction(QStringLiteral("Ziehungen &importieren..."));
    m_importierenMenu->setObjectName(QStringLiteral("ImportierenMenu"));
    m_exportierenMenu = ziehungen->addAction(QStringLiteral("Ziehungen e&xportieren..."));
    m_exportierenMenu->setObjectName(QStringLiteral("ExportierenMenu"));

    m_spracheMenu = menuBar()->addMenu(QStringLiteral("Sprache/Language/Langue"));
    m_spracheMenu->setObjectName(QStringLiteral("SpracheMenu"));
    m_spracheMenu->menuAction()->setObjectName(QStringLiteral("SpracheMenuAction"));

    auto* hilfe = menuBar()->addMenu(QStringLiteral("Hilfe"));
    hilfe->setObjectName(QStringLiteral("HilfeMenu"));
    hilfe->menuAction()->setObjectName(QStringLiteral("HilfeMenuAction"));
    auto* doku = hilfe->addAction(QStringLiteral("Dokumentation anzeigen"));
    doku->setObjectName(QStringLiteral("DokumentationMenu"));
    doku->setShortcut(QKeySequence::HelpContents);
    connect(doku, &QAction::triggered, this, [this] {
        // The result is not checked: without the file nothing happens.
        // The German guide stands in for a missing translation.
        for (const QString& name : {Dokumentation(m_sitzung->sprache()), Dokumentation(0)}) {
            const QString pdf = resourcePath("TIRELO7_HOME", name);
            if (!QFile::exists(pdf)) continue;
            QDesktopServices::openUrl(QUrl::fromLocalFile(pdf));
            break;
        }
    });

    auto* schliessen = menuBar()->addAction(QStringLiteral("S&chließen"));
    schliessen->setObjectName(QStringLiteral("SchliessenMenu"));
    schliessen->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    connect(schliessen, &QAction::triggered, this, &QWidget::close);
}

void TForm1::baueStatusleiste() {
    for (int i = 0; i < 2; ++i) {
        m_status[i] = new QLabel(statusBar());
        m_status[i]->setObjectName(QStringLiteral("StatusPanel%1").arg(i + 1));
    }
    m_status[0]->setFixedWidth(150);
    m_status[1]->setMinimumWidth(50);
    statusBar()->addWidget(m_status[0]);
    statusBar()->addWidget(m_status[1], 1);
    statusBar()->setSizeGripEnabled(true);
}

void TForm1::setStatusText(int panel, const QString& text) { m_status[panel]->setText(text); }

QString TForm1::statusText(int panel) const { return m_status[panel]->text(); }

void TForm1::bindeSitzung() {
    auto* bindung = new SitzungsBindung(*m_sitzung, this);
    bindung->fensterBinden(this);
    // The end date is no setting: today at start, then the draw shown.
    QDateEdit* ende = m_datenbank->endDatum();
    ende->setDate(m_sitzung->endDatum());
    connect(ende, &QDateEdit::dateChanged, m_sitzung, &TSitzung::setEndDatum);
    connect(m_sitzung, &TSitzung::endDatumGeaendert, ende, [this, ende] { ende->setDate(m_sitzung->endDatum()); });
}

void TForm1::zeigeDiagrammSeite() { m_seiten->setCurrentWidget(m_diagramm); }

QString TForm1::adresse(const QString& name) const { return TEinstellungen::lesen(name); }

void TForm1::ZiehungAnzeigen(const TZiehung& ziehung, int blankeNachDatum) {
    ZiehungstextZeigen(Ziehungszeile(ziehung, blankeNachDatum), Quersummentext(ziehung));
    if (ziehung.tag() >= TSitzung::ErstesEnddatum()) m_sitzung->setEndDatum(ziehung.tag());
}

void TForm1::ZiehungstextZeigen(const QString& zeile, const QString& quersumme) {
    m_datenbank->ziehungstext()->setText(zeile);
    m_lottotipp->ziehungsleiste()->setText(zeile);
    m_lottotipp->quersummenLabel()->setText(quersumme);
}

// Coupled limits of a few up-downs, applied when the mouse is pressed or
// released on them (not while settings are loaded).
void TForm1::verbindeKopplungen() {
    for (QSpinBox* spin : {m_berechnung->maxUebereinstimmungen(), m_berechnung->minUebereinstimmungen(),
                           m_berechnung->mindestGerade(), m_berechnung->mindestUngerade()}) {
        spin->installEventFilter(this);
    }
}

void TForm1::verbindeLinks() {
    const TWertSchluessel<QString>* adressen[] = {&Schluessel::Link1, &Schluessel::Link2, &Schluessel::Link3};
    int i = 0;
    for (QLabel* link : m_internet->links()) {
        link->setText(TEinstellungen::lesen(*adressen[i++]));
        link->setAccessibleName(link->text());
        link->installEventFilter(this);
    }
    for (QWidget* banner : m_lottotipp->banner()) banner->installEventFilter(this);
}

void TForm1::hinweiseVerbinden() {
    for (auto* w : findChildren<QWidget*>()) {
        if (!w->toolTip().isEmpty()) w->installEventFilter(this);
    }
}

bool TForm1::event(QEvent* event) {
    if (event->type() != QEvent::StatusTip) return QMainWindow::event(event);
    const QString tipp = static_cast<QStatusTipEvent*>(event)->tip();
    if (!tipp.isEmpty()) {
        m_statusTipp = tipp;
        setStatusText(1, tipp);
    } else if (!m_statusTipp.isEmpty() && statusText(1) == m_statusTipp) {
        setStatusText(1, QString());
    }
    return true;
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    auto* w = qobject_cast<QWidget*>(watched);
    if (!w) return QMainWindow::eventFilter(watched, event);

    // The hint shows while the pointer rests on its control, and only then.
    if (event->type() == QEvent::Enter && !w->toolTip().isEmpty()) {
        m_hinweisQuelle = w;
        setStatusText(1, w->toolTip());
    } else if (event->type() == QEvent::Leave && m_hinweisQuelle == w) {
        m_hinweisQuelle = nullptr;
        // A message written while the pointer rested stays.
        if (statusText(1) == w->toolTip()) setStatusText(1, QString());
    }

    const bool druck = event->type() == QEvent::MouseButtonPress;
    const bool los = event->type() == QEvent::MouseButtonRelease;
    const bool taste = Formbau::istAusloesetaste(event);
    if (druck || los || taste) {
        QSpinBox* u3 = m_berechnung->maxUebereinstimmungen();
        QSpinBox* u9 = m_berechnung->minUebereinstimmungen();
        QSpinBox* u15 = m_berechnung->mindestGerade();
        QSpinBox* u16 = m_berechnung->mindestUngerade();
        if (taste && !m_internet->links().contains(w) && !m_lottotipp->banner().contains(w)) {
            // Only links and banners act on keys here.
        } else if (w == u15 || w == u16) {
            u15->setMaximum(6 - u16->value());
            u16->setMaximum(6 - u15->value());
        } else if (w == u3 && druck) {
            u9->setMaximum(u3->value());
            u3->setMinimum(u9->value());
        } else if (w == u9 && los) {
            u3->setMinimum(u9->value());
        } else if (auto* link = qobject_cast<QLabel*>(w);
                   (los || taste) && link && m_internet->links().contains(link)) {
            const QString text = link->text();
            QDesktopServices::openUrl(QUrl(text.contains(QLatin1String(kPartnerWort), Qt::CaseInsensitive)
                                               ? TEinstellungen::lesen(Schluessel::Partnerseite)
                                               : text));
            // A key not taken would go on to the banner's frame and open the page twice.
            return taste;
        } else if ((los || taste) && m_lottotipp->banner().contains(w)) {
            QDesktopServices::openUrl(QUrl(TEinstellungen::lesen(Schluessel::Produktseite)));
            return taste;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void TForm1::hinweisNachziehen() { setStatusText(1, m_hinweisQuelle ? m_hinweisQuelle->toolTip() : QString()); }

void TForm1::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (m_gestartet) return;
    m_gestartet = true;
    // Queued, so the window is on screen before start-up may ask anything.
    QMetaObject::invokeMethod(this, &TForm1::startup, Qt::QueuedConnection);
}

void TForm1::closeEvent(QCloseEvent* event) {
    // Closed before start-up read the settings (a signal right at start):
    // writing the defaults now would wipe the stored ones.
    if (!m_einstellungenGelesen) {
        event->accept();
        return;
    }
    // A failure is reported; the window closes anyway.
    m_sitzung->set(Schluessel::Hoehe, height());
    m_sitzung->set(Schluessel::Breite, width());
    if (const IoResult gespeichert = TEinstellungen::EinstellungenSpeichern(*m_sitzung); !gespeichert) {
        DialogService::current().showError(gespeichert.error);
    }
    event->accept();
}

void TForm1::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    if (m_merkHoehe <= 0 || height() == m_merkHoehe) return;
    m_merkHoehe = height();
    skalieren(static_cast<double>(height()) / m_startHoehe);
}

namespace {
int skaliert(int mass, double faktor) { return mass >= QWIDGETSIZE_MAX ? mass : qRound(mass * faktor); }
}  // namespace

// Height changes scale the pages and the menu bar by the ratio of heights:
// fonts and the sizes the pages fixed alike, or a field that fits two digits
// at design size clips them when its font grows. Width changes do not scale;
// the window only widens as far as the scaled pages need and the screen has.
void TForm1::skalieren(double faktor) {
    QList<QWidget*> alle = m_seiten->findChildren<QWidget*>();
    alle << menuBar() << menuBar()->findChildren<QWidget*>();
    // Take every base before changing any: children inherit the fonts.
    for (auto* w : alle) {
        if (!m_grundmass.contains(w)) {
            m_grundmass.insert(w, {w->font().pointSizeF(), w->minimumSize(), w->maximumSize()});
        }
    }
    for (auto* w : alle) {
        const Grundmass g = m_grundmass.value(w);
        if (g.punkte > 0) {
            QFont f = w->font();
            f.setPointSizeF(std::max<qreal>(4.0, g.punkte * faktor));
            w->setFont(f);
        }
        // A minimum the page set stands for the design text, which at another
        // font may need more than the ratio gives.
        QSize minimum(skaliert(g.minimum.width(), faktor), skaliert(g.minimum.height(), faktor));
        if (g.minimum.width() > 0 && g.minimum.width() != g.maximum.width() && qobject_cast<QLabel*>(w)) {
            minimum.setWidth(std::max(minimum.width(), static_cast<QLabel*>(w)->sizeHint().width()));
        }
        w->setMinimumSize(minimum);
        w->setMaximumSize(skaliert(g.maximum.width(), faktor), skaliert(g.maximum.height(), faktor));
    }
    breiteEinpassen();
    // The layouts learn of some new sizes only through posted events, one
    // level at a time: once they are all in, the window is fitted again.
    QMetaObject::invokeMethod(this, &TForm1::breiteEinpassen, Qt::QueuedConnection);
}

// As wide as the scaled pages need, within the screen.
void TForm1::breiteEinpassen() {
    for (auto* w : m_seiten->findChildren<QWidget*>()) w->updateGeometry();
    m_seiten->updateGeometry();
    const int noetig = minimumSizeHint().width();
    if (noetig > width()) resize(std::min(noetig, ScreenLimits::availableSize(this).width()), height());
}

void TForm1::losnummerAnzeigen() {
    const QString losnummer = m_sitzung->losnummer();
    m_lottotipp->losnummerLabel()->setText(losnummer.isEmpty() ? Meldung(54)
                                                               : Meldung(12) + QStringLiteral(": ") + losnummer);
}

void TForm1::startup() {
    // 1. Number and date formats of the whole process.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // 2. The program directory.
    m_sitzung->programmverzeichnis = programDirectory("TIRELO7_HOME");
    // 3.
    m_sitzung->soundname = QStringLiteral("yippee.wav");
    m_sitzung->maxBerechnungslaeufe = 100000;
    m_sitzung->PruefungAktiv = false;
    // 4. The window takes the stored size; 0 keeps its design size.
    // A store that could not be read is not written over at close.
    const IoResult gelesen = TEinstellungen::EinstellungenLaden(*m_sitzung);
    m_einstellungenGelesen = gelesen.ok;
    if (!gelesen) DialogService::current().showError(gelesen.error);
    // No larger than the screen, whatever the store holds.
    const QSize platz = ScreenLimits::availableSize(this);
    const int hoehe = m_sitzung->get(Schluessel::Hoehe);
    if (hoehe > 0) resize(width(), qMin(hoehe, platz.height()));
    const int breite = m_sitzung->get(Schluessel::Breite);
    if (breite > 0) resize(qMin(breite, platz.width()), height());
    m_merkHoehe = height();
    // 5. The stored language.
    if (m_spracheAnwenden) m_spracheAnwenden(m_sitzung->sprache());
    // 6.
    losnummerAnzeigen();
    // 7.
    m_sitzung->PruefungAktiv = true;
    // 8. A start date within the last seven days falls back to the minimum.
    if (m_sitzung->startDatum() > m_sitzung->heute().addDays(-7)) {
        m_sitzung->setStartDatum(Einstellungstabelle::ErstesStartdatum);
    }
    // 9.
    m_sitzung->maxBerechnungslaeufe = m_sitzung->get(Schluessel::MaxBerechnungslaeufeTausend) * 1000;
    // 10.
    if (m_sitzung->get(Schluessel::ProxyHost).isEmpty()) {
        m_sitzung->set(Schluessel::ProxyPort, QStringLiteral("80"));
    }
    // 11.
    m_sitzung->historienname = QStringLiteral("ZahlenTir7.dat");
    m_sitzung->archiv().KopienAufraeumen();
    m_sitzung->zufallszustand = Zufallsgenerator::Uhrsaat(m_sitzung->uhr().now());
    // 12.
    m_sitzung->setEndDatum(m_sitzung->heute());
    hinweiseVerbinden();
    emit gestartet();
    // 13.
    BewertungZumDatum(m_sitzung->endDatum());
    // 14.
    emit startBeendet();
}

int TForm1::Komplettcheck() { return m_komplettcheck ? m_komplettcheck() : 0; }

void TForm1::BewertungZumDatum(const QDate& tag) {
    const auto b = BewertungUebernehmen(*m_sitzung, tag,
                                        {[](const QString& text) { DialogService::current().showError(text); },
                                         [](const QString& text) { DialogService::current().showMessage(text); }});
    if (!b) return;
    if (b->status == TBewertung::Status::Gefunden) {
        ZiehungAnzeigen(b->fund.ziehung, b->blankeNachDatum);
    } else {
        // An empty history keeps the current draw and its text, but the
        // draw bar still follows it, as after any evaluation.
        m_lottotipp->ziehungsleiste()->setText(m_datenbank->ziehungstext()->text());
    }
    Komplettcheck();
}
