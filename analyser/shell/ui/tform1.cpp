#include "analyser/shell/ui/tform1.h"

#include "analyser/evaluation/ziehungszeile.h"
#include "analyser/shell/ui/berechnungseite.h"
#include "analyser/shell/ui/datenbankseite.h"
#include "analyser/shell/ui/diagrammseite.h"
#include "analyser/shell/ui/fensterliste.h"
#include "analyser/shell/ui/internetseite.h"
#include "analyser/shell/ui/lottotippseite.h"
#include "analyser/texte/meldung.h"
#include "common/dialogservice.h"
#include "common/programdirectory.h"
#include "common/registrykey.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDateEdit>
#include <QDesktopServices>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QLocale>
#include <QMenuBar>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabWidget>
#include <QUrl>

namespace {

const char* const kPartnerWort = "lottoshop";

struct Adresse {
    const char* name;
    const char* standard;
};
// The addresses behind the banners and link labels; each is a setting.
constexpr Adresse kAdressen[] = {
    {"Produktseite", "https://www.valdrup.de/zahlorak"},
    {"Link1", "https://www.lotto.de/lotto-6aus49/lottozahlen"},
    {"Link2", "https://www.valdrup.de/produkte"},
    {"Link3", "https://www.lottoshop.de"},
    {"Partnerseite", "https://www.lottoshop.de/?partner=valdrup"},
};

template <typename T>
T* kind(const QObject* o, const char* name) {
    return o->findChild<T*>(QString::fromLatin1(name));
}

}  // namespace

TForm1::TForm1(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("Form1"));
    Fensterliste::anwendung().aufnehmen(this);
    setWindowTitle(titel());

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

QString TForm1::titel() {
    return QStringLiteral("Valdrups Zahlorak Tirelo 7/49") + QString(43, u' ') + QStringLiteral("Version 1.3");
}

void TForm1::baueMenue() {
    auto* aktualisieren = menuBar()->addAction(QStringLiteral("&Aktualisieren"));
    aktualisieren->setObjectName(QStringLiteral("AktualisierenMenu"));
    aktualisieren->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
    aktualisieren->setEnabled(false);
    auto* berechnen = menuBar()->addAction(QStringLiteral("&Berechnen"));
    berechnen->setObjectName(QStringLiteral("BerechnenMenu"));
    berechnen->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    berechnen->setEnabled(false);

    m_spracheMenu = menuBar()->addMenu(QStringLiteral("Sprache/Language/Langue"));
    m_spracheMenu->setObjectName(QStringLiteral("SpracheMenu"));
    m_spracheMenu->menuAction()->setObjectName(QStringLiteral("SpracheMenuAction"));

    auto* hilfe = menuBar()->addMenu(QStringLiteral("Hilfe"));
    hilfe->setObjectName(QStringLiteral("HilfeMenu"));
    hilfe->menuAction()->setObjectName(QStringLiteral("HilfeMenuAction"));
    auto* doku = hilfe->addAction(QStringLiteral("Dokumentation anzeigen"));
    doku->setObjectName(QStringLiteral("DokumentationMenu"));
    connect(doku, &QAction::triggered, this, [this] {
        // The result is not checked: without the file nothing happens.
        const QString pdf = m_programmverzeichnis + QStringLiteral("Zahlorak.pdf");
        if (QFile::exists(pdf)) QDesktopServices::openUrl(QUrl::fromLocalFile(pdf));
    });

    auto* schliessen = menuBar()->addAction(QStringLiteral("S&chließen"));
    schliessen->setObjectName(QStringLiteral("SchliessenMenu"));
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

QDate TForm1::startDatum() const { return m_diagramm->startDatum()->date(); }

QDate TForm1::endDatum() const { return m_datenbank->endDatum()->date(); }

Wochentagsfilter TForm1::wochentagsfilter() const {
    return {kind<QCheckBox>(this, "CheckBox16")->isChecked(), kind<QCheckBox>(this, "CheckBox17")->isChecked()};
}

void TForm1::zeigeDiagrammSeite() { m_seiten->setCurrentWidget(m_diagramm); }

QString TForm1::adresse(const QString& name) const {
    const RegistryKey key(QString::fromLatin1(TEinstellungen::Organisation),
                          QString::fromLatin1(TEinstellungen::Anwendung), QStringLiteral("Adressen"));
    const auto wert = key.readString(name);
    if (wert.ok() && !wert.value.isEmpty()) return wert.value;
    for (const auto& a : kAdressen) {
        if (name == QLatin1String(a.name)) return QString::fromLatin1(a.standard);
    }
    return {};
}

void TForm1::ZiehungAnzeigen(const TZiehung& ziehung, int blankeNachDatum) {
    const QString zeile = Ziehungszeile(ziehung, blankeNachDatum);
    m_datenbank->ziehungstext()->setText(zeile);
    kind<QLabel>(this, "ZiehungsleisteLabel")->setText(zeile);
    kind<QLabel>(this, "QSLabel")->setText(Quersummentext(ziehung));
    QDateEdit* ende = m_datenbank->endDatum();
    if (ziehung.tag() >= ende->minimumDate()) ende->setDate(ziehung.tag());
}

// Coupled limits of a few up-downs, applied when the mouse is pressed or
// released on them (not while settings are loaded).
void TForm1::verbindeKopplungen() {
    for (const char* name : {"UpDown3", "UpDown9", "UpDown15", "UpDown16"}) {
        kind<QSpinBox>(this, name)->installEventFilter(this);
    }
}

void TForm1::verbindeLinks() {
    for (int i = 1; i <= 3; ++i) {
        auto* link = kind<QLabel>(this, QStringLiteral("LinkLabel%1").arg(i).toLatin1().constData());
        link->setText(adresse(QStringLiteral("Link%1").arg(i)));
        link->setAccessibleName(link->text());
        link->installEventFilter(this);
    }
    for (const char* name : {"BannerPanel1", "BannerPanel2", "BannerLabel1", "BannerLabel2"}) {
        kind<QWidget>(this, name)->installEventFilter(this);
    }
}

void TForm1::hinweiseVerbinden() {
    for (auto* w : findChildren<QWidget*>()) {
        if (!w->toolTip().isEmpty()) w->installEventFilter(this);
    }
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    auto* w = qobject_cast<QWidget*>(watched);
    if (!w) return QMainWindow::eventFilter(watched, event);

    if (event->type() == QEvent::Enter && !w->toolTip().isEmpty()) setStatusText(1, w->toolTip());

    const bool druck = event->type() == QEvent::MouseButtonPress;
    const bool los = event->type() == QEvent::MouseButtonRelease;
    if (druck || los) {
        const QString name = w->objectName();
        auto* u3 = kind<QSpinBox>(this, "UpDown3");
        auto* u9 = kind<QSpinBox>(this, "UpDown9");
        auto* u15 = kind<QSpinBox>(this, "UpDown15");
        auto* u16 = kind<QSpinBox>(this, "UpDown16");
        if (name == QLatin1String("UpDown15") || name == QLatin1String("UpDown16")) {
            u15->setMaximum(6 - u16->value());
            u16->setMaximum(6 - u15->value());
        } else if (name == QLatin1String("UpDown3") && druck) {
            u9->setMaximum(u3->value());
            u3->setMinimum(u9->value());
        } else if (name == QLatin1String("UpDown9") && los) {
            u3->setMinimum(u9->value());
        } else if (los && name.startsWith(QLatin1String("LinkLabel"))) {
            const QString text = static_cast<QLabel*>(w)->text();
            QDesktopServices::openUrl(QUrl(text.contains(QLatin1String(kPartnerWort), Qt::CaseInsensitive)
                                               ? adresse(QStringLiteral("Partnerseite"))
                                               : text));
        } else if (los && name.startsWith(QLatin1String("Banner"))) {
            QDesktopServices::openUrl(QUrl(adresse(QStringLiteral("Produktseite"))));
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void TForm1::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (m_gestartet) return;
    m_gestartet = true;
    // Queued, so the window is on screen before start-up may ask anything.
    QMetaObject::invokeMethod(this, &TForm1::startup, Qt::QueuedConnection);
}

void TForm1::closeEvent(QCloseEvent* event) {
    // A failure while writing is silent; the window closes anyway.
    TEinstellungen::EinstellungenSpeichern(this, m_zustand);
    event->accept();
}

void TForm1::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    if (m_merkHoehe <= 0 || height() == m_merkHoehe) return;
    m_merkHoehe = height();
    skaliereSchrift(static_cast<double>(height()) / m_startHoehe);
}

// Height changes scale the pages' fonts by the ratio of heights (the layouts
// follow); width changes do not scale.
void TForm1::skaliereSchrift(double faktor) {
    const auto alle = m_seiten->findChildren<QWidget*>();
    // Take every base size before changing any: children inherit the fonts.
    for (auto* w : alle) {
        if (!m_grundSchrift.contains(w)) m_grundSchrift.insert(w, w->font().pointSizeF());
    }
    for (auto* w : alle) {
        const qreal grund = m_grundSchrift.value(w);
        if (grund <= 0) continue;
        QFont f = w->font();
        f.setPointSizeF(std::max<qreal>(4.0, grund * faktor));
        w->setFont(f);
    }
}

void TForm1::losnummerAnzeigen() {
    auto* label = kind<QLabel>(this, "LosnummerLabel");
    label->setText(m_zustand.losnummer.isEmpty() ? Meldung(54)
                                                 : Meldung(12) + QStringLiteral(": ") + m_zustand.losnummer);
}

void TForm1::startup() {
    // 1. Number and date formats of the whole process.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // 2. The program directory.
    m_programmverzeichnis = programDirectory("TIRELO7_HOME");
    // 3.
    m_soundname = QStringLiteral("yippee.wav");
    m_maxLaeufe = 100000;
    PruefungAktiv = false;
    // 4.
    TEinstellungen::EinstellungenLaden(this, m_zustand);
    m_merkHoehe = height();
    // 5. The stored language.
    if (m_spracheAnwenden) m_spracheAnwenden(m_zustand.sprache);
    // 6.
    losnummerAnzeigen();
    // 7.
    PruefungAktiv = true;
    // 8. A start date within the last seven days falls back to the minimum.
    QDateEdit* start = m_diagramm->startDatum();
    if (start->date() > QDate::currentDate().addDays(-7)) start->setDate(start->minimumDate());
    // 9.
    m_maxLaeufe = kind<QSpinBox>(this, "UpDown7")->value() * 1000;
    // 10.
    if (m_internet->proxyHost()->text().isEmpty()) m_internet->proxyPort()->setText(QStringLiteral("80"));
    // 11. The history file name is fixed; the generator is seeded by its owner.
    m_historienname = QStringLiteral("ZahlenTir7.dat");
    // 12.
    m_datenbank->endDatum()->setDate(QDate::currentDate());
    hinweiseVerbinden();
    emit gestartet();
    // 13.
    BewertungZumDatum(endDatum());
    // 14.
    emit startBeendet();
}

int TForm1::Komplettcheck() { return m_komplettcheck ? m_komplettcheck() : 0; }

void TForm1::BewertungZumDatum(const QDate& tag) {
    if (m_bewertung) m_bewertung(tag);
    else zeigeZiehungZumDatum(tag);
}

// Shows the first draw on or after the day (at start the latest draw); a
// missing history file is created empty.
void TForm1::zeigeZiehungZumDatum(const QDate& tag) {
    TZiehungsArchiv historie = archiv();
    if (!historie.Vorhanden()) {
        DialogService::current().showMessage(QStringLiteral("Lesen Sie zuerst die Daten der Ziehungen ein"));
        const IoResult angelegt = historie.Anlegen();
        if (!angelegt) DialogService::current().showMessage(angelegt.error);
        return;
    }
    const auto fund = historie.ErsteZiehungAb(tag);
    if (!fund) {
        DialogService::current().showMessage(fund.error);
        return;
    }
    if (!fund.value.gefunden) return;
    m_aktuell = {fund.value.ziehung, fund.value.position};
    ZiehungAnzeigen(fund.value.ziehung);
}
