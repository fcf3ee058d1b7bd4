#include "analyser/shell/teinstellungen.h"

#include "analyser/shell/ui/formbau.h"
#include "common/registrykey.h"
#include "common/tdatetime.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QSpinBox>

namespace {

using State = RegistryKey::State;

template <typename T>
T* kind(const QWidget* fenster, const QString& name) {
    return fenster->findChild<T*>(name);
}

QString checkBoxWert(int nr) { return QStringLiteral("Chekcbox%1").arg(nr); }

}  // namespace

bool TEinstellungen::checkBoxStandard(int nummer) {
    static const QList<int> an = {3, 4, 5, 9, 10, 14, 16, 17, 18, 23, 24, 27, 28, 34};
    return an.contains(nummer);
}

QList<int> TEinstellungen::checkBoxNummern() {
    QList<int> nummern;
    for (int i = 1; i <= 35; ++i) {
        if (i != 21) nummern << i;
    }
    return nummern;
}

QStringList TEinstellungen::editNamen() {
    QStringList namen;
    auto bereich = [&namen](int von, int bis) {
        for (int i = von; i <= bis; ++i) namen << QStringLiteral("Edit%1").arg(i);
    };
    bereich(1, 36);
    bereich(42, 55);
    bereich(57, 77);
    bereich(94, 107);
    return namen;
}

// Check boxes to "width": a value of the wrong type ends the group.
void TEinstellungen::ladeGruppe1(QWidget* fenster, TEinstellungenZustand& zustand,
                                 const RegistryKey& key) {
    for (int nr : checkBoxNummern()) {
        const auto v = key.readBool(checkBoxWert(nr));
        if (v.state == State::WrongType) return;
        if (v.ok()) {
            if (auto* box = kind<QCheckBox>(fenster, QStringLiteral("CheckBox%1").arg(nr))) box->setChecked(v.value);
        }
    }
    for (const auto& [name, ziel] : {std::pair{"Spiel77Ja", &zustand.spiel77Ja}, std::pair{"Super6Ja", &zustand.super6Ja}}) {
        const auto v = key.readInteger(QString::fromLatin1(name));
        if (v.state == State::WrongType) return;
        if (v.ok()) *ziel = v.value;
    }
    const auto hoehe = key.readInteger(QStringLiteral("height"));
    if (hoehe.state == State::WrongType) return;
    if (hoehe.ok() && hoehe.value > 0) fenster->resize(fenster->width(), hoehe.value);
    const auto breite = key.readInteger(QStringLiteral("width"));
    if (breite.ok() && breite.value > 0) fenster->resize(breite.value, fenster->height());
}

// "Sprache" to the "Edit" fields.
void TEinstellungen::ladeGruppe2(QWidget* fenster, TEinstellungenZustand& zustand,
                                 const RegistryKey& key) {
    const auto sprache = key.readInteger(QStringLiteral("Sprache"));
    if (sprache.state == State::WrongType) return;
    if (sprache.ok()) zustand.sprache = sprache.value;
    for (int nr = 1; nr <= 21; ++nr) {
        const QString name = QStringLiteral("UpDown%1").arg(nr);
        const auto v = key.readInteger(name);
        if (v.state == State::WrongType) return;
        if (v.ok()) {
            if (auto* spin = kind<QSpinBox>(fenster, name)) spin->setValue(v.value);
        }
    }
    for (const QString& name : editNamen()) {
        const auto v = key.readString(name);
        if (v.state == State::WrongType) return;
        if (v.ok()) {
            if (auto* edit = kind<QLineEdit>(fenster, name)) edit->setText(v.value);
        }
    }
}

void TEinstellungen::EinstellungenLaden(QWidget* fenster, TEinstellungenZustand& zustand) {
    const RegistryKey key(QString::fromLatin1(Organisation), QString::fromLatin1(Anwendung));

    ladeGruppe1(fenster, zustand, key);
    auto* samstag = kind<QCheckBox>(fenster, QStringLiteral("CheckBox16"));
    auto* mittwoch = kind<QCheckBox>(fenster, QStringLiteral("CheckBox17"));
    if (samstag && mittwoch && !samstag->isChecked() && !mittwoch->isChecked()) {
        // With neither box no draw would ever count.
        samstag->setChecked(true);
        mittwoch->setChecked(true);
    }

    for (const char* name : {"RadioGroup1", "RadioGroup2"}) {
        const auto v = key.readInteger(QString::fromLatin1(name));
        auto* gruppe = kind<QGroupBox>(fenster, QString::fromLatin1(name));
        if (v.ok() && gruppe) Formbau::setRadioIndex(gruppe, v.value);
    }

    ladeGruppe2(fenster, zustand, key);

    const auto los = key.readString(QStringLiteral("Losnummer"));
    if (los.ok()) zustand.losnummer = los.value;

    // The two proxy fields form a group: a bad host value leaves the port too.
    const auto host = key.readString(QStringLiteral("ProxyHostEdit"));
    if (host.state != State::WrongType) {
        if (auto* e = kind<QLineEdit>(fenster, QStringLiteral("ProxyHostEdit")); e && host.ok()) e->setText(host.value);
        const auto port = key.readString(QStringLiteral("ProxyPortEdit"));
        if (auto* e = kind<QLineEdit>(fenster, QStringLiteral("ProxyPortEdit")); e && port.ok()) e->setText(port.value);
    }

    const auto datum = key.readBinary(QStringLiteral("DateTimePicker2"));
    double tage = 0;
    if (datum.ok() && TDateTime::fromBytes(datum.value, &tage)) {
        if (auto* picker = kind<QDateEdit>(fenster, QStringLiteral("DateTimePicker2"))) {
            picker->setDate(TDateTime::toDate(tage));
        }
    }
}

bool TEinstellungen::EinstellungenSpeichern(const QWidget* fenster, const TEinstellungenZustand& zustand) {
    RegistryKey key(QString::fromLatin1(Organisation), QString::fromLatin1(Anwendung));
    for (int nr : checkBoxNummern()) {
        if (auto* box = kind<QCheckBox>(fenster, QStringLiteral("CheckBox%1").arg(nr))) {
            key.writeBool(checkBoxWert(nr), box->isChecked());
        }
    }
    key.writeInteger(QStringLiteral("Spiel77Ja"), zustand.spiel77Ja);
    key.writeInteger(QStringLiteral("Super6Ja"), zustand.super6Ja);
    key.writeInteger(QStringLiteral("height"), fenster->height());
    key.writeInteger(QStringLiteral("width"), fenster->width());
    for (const char* name : {"RadioGroup1", "RadioGroup2"}) {
        if (auto* gruppe = kind<QGroupBox>(fenster, QString::fromLatin1(name))) {
            key.writeInteger(QString::fromLatin1(name), Formbau::radioIndex(gruppe));
        }
    }
    key.writeInteger(QStringLiteral("Sprache"), zustand.sprache);
    for (int nr = 1; nr <= 21; ++nr) {
        const QString name = QStringLiteral("UpDown%1").arg(nr);
        if (auto* spin = kind<QSpinBox>(fenster, name)) key.writeInteger(name, spin->value());
    }
    for (const QString& name : editNamen()) {
        if (auto* edit = kind<QLineEdit>(fenster, name)) key.writeString(name, edit->text());
    }
    key.writeString(QStringLiteral("Losnummer"), zustand.losnummer);
    for (const char* name : {"ProxyHostEdit", "ProxyPortEdit"}) {
        if (auto* edit = kind<QLineEdit>(fenster, QString::fromLatin1(name))) {
            key.writeString(QString::fromLatin1(name), edit->text());
        }
    }
    if (auto* picker = kind<QDateEdit>(fenster, QStringLiteral("DateTimePicker2"))) {
        key.writeBinary(QStringLiteral("DateTimePicker2"), TDateTime::toBytes(TDateTime::fromDate(picker->date())));
    }
    return key.sync();
}
