/*
 * Moves the analyser's settings between the registry and the session, driven by the entries of
 * Einstellungstabelle. gelesen and schreiben are a pair that maps each value type to its registry
 * form, so a change to one needs the matching change in the other. Loading and saving handle the
 * entries marked mitSitzung; lesen and sofortSchreiben go to the registry directly and leave the
 * session alone.
 */
#include "analyser/shell/teinstellungen.h"

#include "analyser/shell/einstellungstabelle.h"
#include "analyser/shell/tsitzung.h"
#include "common/registrykey.h"
#include "common/tdatetime.h"

namespace {

using State = RegistryKey::State;

RegistryKey schluessel(const QString& unterschluessel = QString()) {
    return RegistryKey(QString::fromLatin1(TEinstellungen::Organisation),
                       QString::fromLatin1(TEinstellungen::Anwendung), unterschluessel);
}

// The value as stored, its state telling an absent value from one of the
// wrong type.
RegistryKey::Value<QVariant> gelesen(const RegistryKey& key, const TEinstellung& e) {
    // Keeps the state of the typed read, so that the caller can still tell an absent value from
    // one of the wrong type.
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
        if (!e.mitSitzung) continue;
        // Runs once, at the first session entry outside FensterUndSchalter. The table must
        // therefore list both weekday boxes before that entry, or the check would see their
        // defaults instead of the stored values.
        if (!wochentageGeprueft && e.gruppe != TLesegruppe::FensterUndSchalter) {
            wochentageGeprueft = true;
            // With neither weekday box no draw would ever count.
            if (!sitzung.get(Schluessel::SamstagZiehungen) && !sitzung.get(Schluessel::MittwochZiehungen)) {
                sitzung.set(Schluessel::SamstagZiehungen, true);
                sitzung.set(Schluessel::MittwochZiehungen, true);
            }
        }
        // A value of the wrong type ends its group: if the third of five entries has it, the last
        // two are not read and keep what the session holds. Entries of group Keine are read
        // regardless. beendet remembers one group, so a group's entries have to stand together in
        // the table.
        if (e.gruppe != TLesegruppe::Keine && e.gruppe == beendet) continue;
        const auto v = gelesen(key, e);
        if (v.state == State::WrongType) beendet = e.gruppe;
        // An absent value is no error; the session keeps its default.
        if (v.ok()) sitzung.setWert(e.name, v.value);
    }
    return key.readError().isEmpty() ? IoResult::success() : IoResult::failure(key.readError());
}

IoResult TEinstellungen::EinstellungenSpeichern(const TSitzung& sitzung) {
    RegistryKey key = schluessel();
    for (const TEinstellung& e : Einstellungstabelle::alle()) {
        if (e.mitSitzung) schreiben(key, e, sitzung.wert(e.name));
    }
    return key.sync() ? IoResult::success() : IoResult::failure(key.writeError());
}

QString TEinstellungen::lesen(const QString& name) {
    const TEinstellung* e = Einstellungstabelle::finden(name);
    Q_ASSERT(e);
    if (!e) return {};
    // Opens the key afresh on each call, under the entry's own subkey, so a change in the registry
    // takes effect without a restart.
    const auto wert = schluessel(e->unterschluessel).readString(e->name);
    if (wert.ok() && !wert.value.isEmpty()) return wert.value;
    return e->standard.toString();
}

bool TEinstellungen::sofortSchreiben(const QList<QPair<QString, QVariant>>& werte) {
    RegistryKey key = schluessel();
    // The session does not learn of these values. An entry marked mitSitzung is written again from
    // the session by the next EinstellungenSpeichern.
    for (const auto& [name, wert] : werte) {
        const TEinstellung* e = Einstellungstabelle::finden(name);
        Q_ASSERT(e && e->unterschluessel.isEmpty());
        if (e) schreiben(key, *e, wert);
    }
    return key.sync();
}
