#include "analyser/shell/teinstellungen.h"

#include "analyser/shell/einstellungstabelle.h"
#include "analyser/shell/tsitzung.h"
#include "common/registrykey.h"
#include "common/tdatetime.h"

namespace {

using State = RegistryKey::State;

RegistryKey schluessel() {
    return RegistryKey(QString::fromLatin1(TEinstellungen::Organisation),
                       QString::fromLatin1(TEinstellungen::Anwendung));
}

// The value as stored, its state telling an absent value from one of the
// wrong type.
RegistryKey::Value<QVariant> lesen(const RegistryKey& key, const TEinstellung& e) {
    const auto als = [](const auto& v) { return RegistryKey::Value<QVariant>{v.state, QVariant(v.value)}; };
    switch (e.typ) {
        case TWertTyp::Schalter: return als(key.readBool(e.name));
        case TWertTyp::Zahl:
        case TWertTyp::Auswahl: return als(key.readInteger(e.name));
        case TWertTyp::Text: return als(key.readString(e.name));
        case TWertTyp::Datum: {
            const auto v = key.readBinary(e.name);
            double tage = 0;
            if (!v.ok() || !TDateTime::fromBytes(v.value, &tage)) return {v.state, {}};
            return {State::Ok, TDateTime::toDate(tage)};
        }
    }
    return {};
}

void schreiben(RegistryKey& key, const TEinstellung& e, const QVariant& wert) {
    switch (e.typ) {
        case TWertTyp::Schalter: key.writeBool(e.name, wert.toBool()); break;
        case TWertTyp::Zahl:
        case TWertTyp::Auswahl: key.writeInteger(e.name, wert.toInt()); break;
        case TWertTyp::Text: key.writeString(e.name, wert.toString()); break;
        case TWertTyp::Datum:
            key.writeBinary(e.name, TDateTime::toBytes(TDateTime::fromDate(wert.toDate())));
            break;
    }
}

}  // namespace

IoResult TEinstellungen::EinstellungenLaden(TSitzung& sitzung) {
    const RegistryKey key = schluessel();
    TLesegruppe beendet = TLesegruppe::Keine;
    bool wochentageGeprueft = false;
    for (const TEinstellung& e : Einstellungstabelle::alle()) {
        if (!wochentageGeprueft && e.gruppe != TLesegruppe::FensterUndSchalter) {
            wochentageGeprueft = true;
            // With neither weekday box no draw would ever count.
            if (!sitzung.schalter(16) && !sitzung.schalter(17)) {
                sitzung.setSchalter(16, true);
                sitzung.setSchalter(17, true);
            }
        }
        if (e.gruppe != TLesegruppe::Keine && e.gruppe == beendet) continue;
        const auto v = lesen(key, e);
        if (v.state == State::WrongType) beendet = e.gruppe;
        if (v.ok()) sitzung.setWert(e.name, v.value);
    }
    return key.readError().isEmpty() ? IoResult::success() : IoResult::failure(key.readError());
}

IoResult TEinstellungen::EinstellungenSpeichern(const TSitzung& sitzung) {
    RegistryKey key = schluessel();
    for (const TEinstellung& e : Einstellungstabelle::alle()) schreiben(key, e, sitzung.wert(e.name));
    return key.sync() ? IoResult::success() : IoResult::failure(key.writeError());
}
