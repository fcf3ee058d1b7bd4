/*
 * Lays out a bar of fixed height whose controls sit in two rows at computed pixel positions
 * instead of in a Qt layout. The constructor creates the controls without a parent, hands them to
 * the bar in one loop, sets them up and then calls anordnen(), which runs again on each resize.
 * Positions depend on the width and on constants but not on the current height, so collapsing
 * merely cuts the bar off below its top edge. The public control pointers are for the owner to
 * connect; the bar itself handles just the collapse button and clicks on the small panel.
 */
#include "automaton/host/ui/tuntereleiste.h"

#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>

namespace {
constexpr int kZeile1 = 9;    // top of the first row
constexpr int kZeile2 = 34;   // top of the second row
constexpr int kZeilenHoehe = 23;
constexpr int kKnopfBreite = 66;
constexpr int kSchalterBreite = 50;

template <typename W>
W* benannt(W* w, const QString& name, const QString& zugang) {
    // Handing back the same pointer with its own type lets a control be created, named and stored
    // within one member initialiser.
    w->setObjectName(name);
    w->setAccessibleName(zugang);
    return w;
}

// A toggle is read by what it switches; its long hint is its description.
QToolButton* schalter(const QString& name, const QString& text, const QString& zugang, const QString& hinweis) {
    // Has no parent yet; the constructor's loop gives it to the bar, which then owns and deletes
    // it.
    auto* knopf = benannt(new QToolButton, name, zugang);
    knopf->setText(text);
    knopf->setToolTip(hinweis);
    knopf->setAccessibleDescription(hinweis);
    knopf->setCheckable(true);
    // Raised while off, pressed in while on: a flat button that is off would
    // read as a plain label beside its pressed-in neighbour.
    knopf->setAutoRaise(false);
    return knopf;
}
}  // namespace

TUntereLeiste::TUntereLeiste(QWidget* parent)
    : QWidget(parent),
      favorit(benannt(new QPushButton(tr("Favorit speichern")), QStringLiteral("FavoritButton"),
                      tr("Favorit speichern"))),
      adresse(benannt(new QComboBox, QStringLiteral("ComboBox1"), tr("Adresse"))),
      go(benannt(new QPushButton(QStringLiteral("Go")), QStringLiteral("GoButton"), QStringLiteral("Go"))),
      stop(benannt(new QPushButton(QStringLiteral("Stop")), QStringLiteral("StopButton"), QStringLiteral("Stop"))),
      record(benannt(new QPushButton(tr("Record")), QStringLiteral("RecordButton"),
                     tr("Record"))),
      elementAufnahme(schalter(QStringLiteral("ElementAufnahme"), tr("Elem."),
                               tr("Elemente aufzeichnen"),
                               QStringLiteral("Aufzeichnen: Klicks auf Formularfelder und Links als FORM:- und "
                                              "INDEX:-Zeilen statt Bildschirmpositionen / record elements"))),
      execute(benannt(new QPushButton(tr("Execute")), QStringLiteral("ExecuteButton"),
                      tr("Execute"))),
      automat(benannt(new QPushButton(tr("Automat")), QStringLiteral("AutomatButton"),
                      tr("Automat"))),
      mausabbruch(schalter(QStringLiteral("Mausabbruch"), tr("Maus"),
                           tr("Abbruch durch Mausbewegung"), QString())),
      popupsperre(schalter(tr("Popupsperre"), tr("Popup"), tr("Popupsperre"),
                           tr("Popup ins aktuelle Fenster laden oder blockeren / allow Popup"))),
      rechteTaste(schalter(QStringLiteral("RechteTaste"), tr("Linksh."),
                           tr("Linkshändermaus"), tr("Linkshänder-Mouse"))),
      elementPanel(benannt(new QFrame, QStringLiteral("ElementPanel"),
                           tr("Element an der Mouse-Position"))),
      statusPanel(new QLabel),
      statusLabel(new QLabel),
      fortschritt(benannt(new QProgressBar, QStringLiteral("ProgressBar1"), tr("Fortschritt"))),
      remote(benannt(new QPushButton(QStringLiteral("REMOTE")), QStringLiteral("RemoteButton"),
                     QStringLiteral("REMOTE"))),
      klappe(benannt(new QPushButton, QStringLiteral("KlappLeiste"), tr("Leiste ein- und ausklappen"))) {
    setObjectName(QStringLiteral("PanelUnten"));
    // A screen reader reads what the status texts say: their accessible
    // names are their texts; what they are for is their description.
    statusPanel->setObjectName(QStringLiteral("StatusPanel"));
    statusPanel->setAccessibleDescription(tr("Status"));
    statusLabel->setObjectName(QStringLiteral("StatusLabel"));
    statusLabel->setAccessibleDescription(tr("Statuszeile"));
    setFixedHeight(kHoehe);
    // A control missing from this list would stay a parentless window of its own and never be
    // deleted by the bar. The order also sets the stacking: later siblings lie above earlier ones,
    // so remote, being last, covers elementPanel where the two overlap.
    for (QWidget* w : {static_cast<QWidget*>(klappe), static_cast<QWidget*>(favorit),
                       static_cast<QWidget*>(adresse), static_cast<QWidget*>(go), static_cast<QWidget*>(stop),
                       static_cast<QWidget*>(record), static_cast<QWidget*>(elementAufnahme),
                       static_cast<QWidget*>(execute),
                       static_cast<QWidget*>(automat), static_cast<QWidget*>(mausabbruch),
                       static_cast<QWidget*>(popupsperre), static_cast<QWidget*>(rechteTaste),
                       static_cast<QWidget*>(elementPanel), static_cast<QWidget*>(statusPanel),
                       static_cast<QWidget*>(statusLabel), static_cast<QWidget*>(fortschritt),
                       static_cast<QWidget*>(remote)}) {
        w->setParent(this);
    }

    favorit->setToolTip(tr("Adresse in die Favoritenliste übernehmen"));
    adresse->setEditable(true);
    // Return in the edit field would otherwise append the typed text to the list; entries come
    // only from code that adds them.
    adresse->setInsertPolicy(QComboBox::NoInsert);
    go->setDefault(true);
    record->setToolTip(tr("Aufzeichnen einer Scriptdatei  / record script "));
    execute->setToolTip(tr("ausführen einer Script-Dateien  / exceute one script"));
    automat->setToolTip(
        tr("Einstellung und starten verschiedener Script-Dateien / start script from automat"));
    elementPanel->setFrameShape(QFrame::Panel);
    elementPanel->setFrameShadow(QFrame::Raised);
    elementPanel->setToolTip(tr("Element an der Mouse-Position"));
    // A QFrame has no clicked signal, so the bar watches the panel's events and emits
    // elementPanelGeklickt() from eventFilter().
    elementPanel->installEventFilter(this);
    statusPanel->setFrameShape(QFrame::Panel);
    statusPanel->setFrameShadow(QFrame::Sunken);
    statusPanel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    statusLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont klein = statusLabel->font();
    klein.setPointSizeF(klein.pointSizeF() * 0.85);
    statusLabel->setFont(klein);
    fortschritt->setTextVisible(false);
    fortschritt->setRange(0, 100);
    fortschritt->setValue(0);
    // An explicit hide() keeps the button hidden when the bar itself is shown; it needs its own
    // show() to appear.
    remote->hide();
    klappe->setFlat(true);
    klappe->setCursor(Qt::SizeVerCursor);
    // Clicking the collapse bar must not take the keyboard focus from the field in use.
    klappe->setFocusPolicy(Qt::NoFocus);
    klappe->setToolTip(tr("Leiste ein- und ausklappen"));
    klappe->setStyleSheet(QStringLiteral("QPushButton { background: palette(mid); border: none; }"));
    connect(klappe, &QPushButton::clicked, this, [this] { setEingeklappt(!m_eingeklappt); });
    anordnen();
}

void TUntereLeiste::setEingeklappt(bool eingeklappt) {
    // Stored apart from the height so that the click handler can toggle it. The controls are
    // neither hidden nor moved: the first row starts at 9, below the 5 pixels that remain, while
    // the 4 pixel collapse button stays within reach to expand the bar again.
    m_eingeklappt = eingeklappt;
    setFixedHeight(eingeklappt ? kEingeklappt : kHoehe);
}

void TUntereLeiste::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    anordnen();
}

bool TUntereLeiste::eventFilter(QObject* watched, QEvent* event) {
    // Reacts to the release of any mouse button. The event is passed on and not swallowed, so the
    // panel still gets it.
    if (watched == elementPanel && event->type() == QEvent::MouseButtonRelease) emit elementPanelGeklickt();
    return QWidget::eventFilter(watched, event);
}

void TUntereLeiste::anordnen() {
    const int breite = width();
    klappe->setGeometry(kRand, 0, breite - 2 * kRand, 4);

    // First row: favourite, address, Go and Stop at the right end.
    const int goBreite = 44;
    const int stopBreite = 44;
    // Worked out from the right edge. At a width of 1000, Go starts at 1000 - 44 - 44 - 10 = 902
    // and Stop at 902 + 44 + 5 = 951, which ends at 995 and leaves 5 pixels free.
    const int goLinks = breite - goBreite - stopBreite - 10;
    go->setGeometry(goLinks, kZeile1, goBreite, kZeilenHoehe);
    stop->setGeometry(goLinks + goBreite + 5, kZeile1, stopBreite, kZeilenHoehe);
    favorit->setGeometry(kRand, kZeile1, 120, kZeilenHoehe);
    // QRect::right() is the last pixel inside, left + width - 1, hence the extra 1: 8 + 120 - 1 =
    // 127, so the address starts at 134.
    const int adresseLinks = favorit->geometry().right() + 1 + 6;
    // The address field takes what is left between its neighbours, 902 - 20 - 134 = 748 pixels at
    // a width of 1000. On a narrow bar the width stops at 0 instead of turning negative.
    adresse->setGeometry(adresseLinks, kZeile1, qMax(0, goLinks - 20 - adresseLinks), kZeilenHoehe);

    // Second row: commands, toggles, the small panel, status and progress.
    int x = kRand;
    record->setGeometry(x, kZeile2, kKnopfBreite, kZeilenHoehe);
    x += kKnopfBreite + 1;
    elementAufnahme->setGeometry(x, kZeile2, kSchalterBreite, kZeilenHoehe);
    x += kSchalterBreite + 4;
    for (QPushButton* knopf : {execute, automat}) {
        knopf->setGeometry(x, kZeile2, kKnopfBreite, kZeilenHoehe);
        x += kKnopfBreite + 4;
    }
    for (QToolButton* knopf : {mausabbruch, popupsperre, rechteTaste}) {
        knopf->setGeometry(x, kZeile2, kSchalterBreite, kZeilenHoehe);
        x += kSchalterBreite + 2;
    }
    elementPanel->setGeometry(x + 2, kZeile2 + 2, 19, 19);
    // Shares its place with elementPanel, so while it is visible it covers the panel and the
    // status text needn't move.
    remote->setGeometry(x + 2, kZeile2, 19, kZeilenHoehe);
    const int statusLinks = elementPanel->x() + elementPanel->width() + 10;
    // Status gets two thirds of the rest, in whole pixels: at a width of 1000 and a start of 456,
    // 544 / 3 * 2 = 362. The progress column then starts at 828 and is 162 wide.
    const int statusBreite = (breite - statusLinks) / 3 * 2;
    statusPanel->setGeometry(statusLinks, kZeile2, statusBreite, kZeilenHoehe);
    const int fortschrittLinks = statusLinks + statusBreite + 10;
    const int fortschrittBreite = qMax(0, breite - fortschrittLinks - 10);
    // The label as high as its font (and the underscores some fonts draw
    // below their descent), the bar in what is left below it.
    const int labelOben = kZeile1 + kZeilenHoehe;
    // Measured from the label's current font, so a larger font takes its room from the progress
    // bar below. With a font 13 pixels high the label takes 15, the bar starts at 32 + 15 + 1 = 48
    // and gets 60 - 2 - 48 = 10; it is never made lower than 6.
    const int labelHoehe = statusLabel->fontMetrics().height() + 2;
    statusLabel->setGeometry(fortschrittLinks, labelOben, fortschrittBreite, labelHoehe);
    const int fortschrittOben = labelOben + labelHoehe + 1;
    fortschritt->setGeometry(fortschrittLinks, fortschrittOben, fortschrittBreite,
                             qMax(6, kHoehe - 2 - fortschrittOben));
}
