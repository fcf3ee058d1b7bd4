/*
 * Lets the player pick a template and four values, and delays closing until the template has been
 * checked against the server. Folder, server and values are set before showing, because showEvent
 * fills the list from the folder while keeping the remembered template. OK only starts the check;
 * the signal `fertig` accepts the dialog. Accepting and cancelling both pass through done(), which
 * completes empty numbers, so werte() is meant to be read after that.
 */
#include "analyser/output/ui/tvksform.h"

#include "analyser/output/vorlagenaktualisierung.h"
#include "analyser/shell/ui/formbau.h"
#include "common/dialogservice.h"

#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TVKSForm::TVKSForm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("VKSForm"));
    setWindowTitle(QStringLiteral("Script für Zahlenübergabe auswählen!"));
    m_aktualisierung = new TVorlagenAktualisierung(this);

    auto* v = new QVBoxLayout(this);
    auto* dateiLabel = Formbau::label(this, QStringLiteral("ScriptDateiLabel"), QStringLiteral("Valdrups Click-Script File"));
    v->addWidget(dateiLabel);
    auto* dateiZeile = new QHBoxLayout;
    m_skript = new QComboBox(this);
    m_skript->setObjectName(QStringLiteral("ScriptComboBox"));
    m_skript->setEditable(true);
    // A template outside the folder can be typed in, and pressing Enter does not add it to the
    // list.
    m_skript->setInsertPolicy(QComboBox::NoInsert);
    m_skript->setMinimumContentsLength(40);
    m_skript->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_skript->setAccessibleName(QStringLiteral("Valdrups Click-Script File"));
    dateiLabel->setBuddy(m_skript);
    auto* durchsuchenKnopf = Formbau::button(this, QStringLiteral("DurchsuchenButton"), QStringLiteral("..."),
                                             QStringLiteral("Click-Script-Datei auswählen"));
    // Keeps Enter for the OK button instead of opening the file dialog.
    durchsuchenKnopf->setAutoDefault(false);
    // The width follows the font: six dots plus 16 pixels.
    durchsuchenKnopf->setMaximumWidth(durchsuchenKnopf->fontMetrics().horizontalAdvance(QStringLiteral("......")) + 16);
    dateiZeile->addWidget(m_skript, 1);
    dateiZeile->addWidget(durchsuchenKnopf);
    v->addLayout(dateiZeile);

    v->addWidget(Formbau::label(this, QStringLiteral("ParameterLabel"), QStringLiteral("Parameter ")));
    auto* felder = new QGridLayout;
    // The name is at once the placeholder and the key by which feld() finds the field.
    const auto feldBauen = [this](const char* name, const char* hint) {
        QLineEdit* e = Formbau::edit(this, QString::fromLatin1(name), QString::fromUtf8(hint));
        e->setPlaceholderText(QString::fromLatin1(name));
        return e;
    };
    m_zahl1 = feldBauen("ZAHL1", "Erste Zahl für das Script (ZAHL1)");
    m_zahl2 = feldBauen("ZAHL2", "Zweite Zahl für das Script (ZAHL2)");
    m_text1 = feldBauen("TEXT1", "Erster Text für das Script (TEXT1), zum Beispiel die Anmeldung im Shop");
    m_text2 = feldBauen("TEXT2", "Zweiter Text für das Script (TEXT2), zum Beispiel das Passwort im Shop");
    // Hides the characters on the screen only; werte() returns the plain text.
    m_text2->setEchoMode(QLineEdit::Password);
    felder->addWidget(m_zahl1, 0, 0);
    felder->addWidget(m_zahl2, 0, 1);
    felder->addWidget(m_text1, 1, 0);
    felder->addWidget(m_text2, 1, 1);
    v->addLayout(felder);

    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch(1);
    m_abbrechen = Formbau::button(this, QStringLiteral("AbbrechenButton"), QStringLiteral("Abbrechen"));
    m_ok = Formbau::button(this, QStringLiteral("OKButton"), QStringLiteral("OK"));
    m_ok->setDefault(true);
    m_abbrechen->setAutoDefault(false);
    knoepfe->addWidget(m_abbrechen);
    knoepfe->addWidget(m_ok);
    v->addLayout(knoepfe);

    connect(durchsuchenKnopf, &QPushButton::clicked, this, &TVKSForm::durchsuchen);
    connect(m_abbrechen, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_ok, &QPushButton::clicked, this, &TVKSForm::okGedrueckt);
    connect(m_aktualisierung, &TVorlagenAktualisierung::fertig, this, [this] {
        // The player may cancel while the check is still running. A late answer then finds the
        // window hidden and must not turn the cancellation into an acceptance.
        if (isVisible()) accept();
    });
}

// The comparison is case-sensitive, and an unknown name gives a null pointer.
QLineEdit* TVKSForm::feld(const QString& name) const {
    for (QLineEdit* e : {m_zahl1, m_zahl2, m_text1, m_text2}) {
        if (e->objectName() == name) return e;
    }
    return nullptr;
}

void TVKSForm::setWerte(const TUebergabeWerte& werte) {
    m_skript->setEditText(werte.skriptvorlage);
    m_zahl1->setText(werte.zahl1);
    m_text1->setText(werte.text1);
    m_zahl2->setText(werte.zahl2);
    m_text2->setText(werte.text2);
}

TUebergabeWerte TVKSForm::werte() const {
    TUebergabeWerte w;
    w.skriptvorlage = m_skript->currentText();
    w.zahl1 = m_zahl1->text();
    w.text1 = m_text1->text();
    w.zahl2 = m_zahl2->text();
    w.text2 = m_text2->text();
    return w;
}

void TVKSForm::vorlagenAuflisten() {
    // Saved first, because clear() also empties the edit text.
    const QString gemerkt = m_skript->currentText();
    m_skript->clear();
    const QDir ordner(m_scriptOrdner);
    const QStringList dateien = ordner.entryList({QStringLiteral("*.vks")}, QDir::Files, QDir::Name);
    for (const QString& datei : dateien) m_skript->addItem(ordner.absoluteFilePath(datei));
    // Adding entries can change the shown text, so it is set in every case. With "A.vks" and
    // "B.vks" in the folder and nothing remembered, "B.vks" is shown, the last by name; a
    // remembered path stays even if it is not in the list.
    m_skript->setEditText(gemerkt.isEmpty() && !dateien.isEmpty() ? ordner.absoluteFilePath(dateien.last()) : gemerkt);
}

void TVKSForm::durchsuchen() {
    const QString pfad = DialogService::current().openFileName(QString::fromLatin1(Filter), m_scriptOrdner);
    if (!pfad.isEmpty()) m_skript->setEditText(pfad);
}

void TVKSForm::showEvent(QShowEvent* event) {
    // Done at each showing, so templates added to the folder since the last time appear.
    vorlagenAuflisten();
    QDialog::showEvent(event);
}

void TVKSForm::okGedrueckt() {
    if (m_aktualisierung->laeuft()) return;
    // The window stays usable while the server answers; only a second OK waits.
    m_ok->setEnabled(false);
    // The dialog does not close here; acceptance depends on `fertig` being emitted.
    m_aktualisierung->pruefen(m_skript->currentText(), m_skriptServer);
}

// Runs for OK and for cancelling alike. An empty ZAHL1 beside a ZAHL2 of "5" leaves as "0" and
// "5", so neither number reaches the caller empty.
void TVKSForm::done(int ergebnis) {
    for (QLineEdit* zahl : {m_zahl1, m_zahl2}) {
        if (zahl->text().isEmpty()) zahl->setText(QStringLiteral("0"));
    }
    // Cancelling during a check would otherwise leave OK disabled at the next showing.
    m_ok->setEnabled(true);
    QDialog::done(ergebnis);
}
