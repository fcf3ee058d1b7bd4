/*
 * Keeps a bounded list of script run entries, masks secrets in them and renders a single entry as
 * compact JSON. hinzufuegen masks its own copy before storing and emitting it, so receivers of the
 * signal get the masked form. Masking uses the secrets set at that moment, so setGeheimnisse must
 * run before an entry that holds them is added.
 */
#include "automaton/script/tlaufprotokoll.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace {

QString ergebnisName(TLaufEintrag::Ergebnis e) {
    switch (e) {
    case TLaufEintrag::Ergebnis::Ok: return QStringLiteral("ok");
    case TLaufEintrag::Ergebnis::Fehler: return QStringLiteral("failed");
    case TLaufEintrag::Ergebnis::Unbekannt: return QStringLiteral("unknown");
    }
    return {};
}

}  // namespace

QString TLaufEintrag::ort() const {
    // Zero or less counts as an unknown line: file "a.txt" gives "a.txt:?" with zeile 0 and
    // "a.txt:12" with zeile 12.
    const QString nummer = zeile > 0 ? QString::number(zeile) : QStringLiteral("?");
    return datei.isEmpty() ? nummer : datei + QLatin1Char(':') + nummer;
}

QString TLaufEintrag::fehlertext() const { return ort() + QStringLiteral(": ") + grund; }

QByteArray TLaufEintrag::json() const {
    QJsonObject o;
    // The explicit offset makes the ISO text carry it, such as +02:00; a plain local time would be
    // written without one.
    o.insert(QStringLiteral("time"), zeit.toOffsetFromUtc(zeit.offsetFromUtc()).toString(Qt::ISODateWithMs));
    o.insert(QStringLiteral("run"), lauf);
    o.insert(QStringLiteral("file"), datei);
    o.insert(QStringLiteral("line"), zeile);
    o.insert(QStringLiteral("command"), befehl);
    o.insert(QStringLiteral("outcome"), ergebnisName(ergebnis));
    if (!grund.isEmpty()) o.insert(QStringLiteral("reason"), grund);
    if (!meldungen.isEmpty()) o.insert(QStringLiteral("messages"), QJsonArray::fromStringList(meldungen));
    QJsonObject werte;
    for (const auto& [name, wert] : geaendert) werte.insert(name, wert);
    o.insert(QStringLiteral("changed"), werte);
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

void TLaufprotokoll::setGeheimnisse(const QStringList& werte) {
    m_geheimnisse.clear();
    for (const QString& w : werte) {
        // An empty secret would match between all characters and scatter masks through the text.
        if (!w.isEmpty() && !m_geheimnisse.contains(w)) m_geheimnisse << w;
    }
    // A longer secret that holds a shorter one goes first, or its rest would show.
    std::sort(m_geheimnisse.begin(), m_geheimnisse.end(),
              [](const QString& a, const QString& b) { return a.size() > b.size(); });
}

QString TLaufprotokoll::maskiere(const QString& text) const {
    QString ergebnis = text;
    for (const QString& g : m_geheimnisse) ergebnis.replace(g, QLatin1String(kMaske));
    return ergebnis;
}

void TLaufprotokoll::hinzufuegen(TLaufEintrag eintrag) {
    eintrag.datei = maskiere(eintrag.datei);
    eintrag.befehl = maskiere(eintrag.befehl);
    eintrag.grund = maskiere(eintrag.grund);
    for (QString& m : eintrag.meldungen) m = maskiere(m);
    for (auto& [name, wert] : eintrag.geaendert) {
        // The value of TEXT2 is hidden whole, even when it is not among the secrets; other values
        // lose only the secrets found in them.
        wert = name == QLatin1String("TEXT2") ? QString::fromLatin1(kMaske) : maskiere(wert);
    }
    m_eintraege.push_back(std::move(eintrag));
    while (m_eintraege.size() > static_cast<size_t>(kBehalten)) m_eintraege.pop_front();
    emit eintragHinzugefuegt(m_eintraege.back());
}
