/*
 * Shows a run's boxes through the DialogService or the window, or in an unattended run only
 * records their texts until nimmMeldungen collects them.
 */
#include "automaton/script/tlaufdialoge.h"

#include "automaton/script/tfensteransicht.h"
#include "common/dialogservice.h"

void TLaufdialoge::meldung(const QString& text) {
    m_meldungen << text;
    if (!m_unbeaufsichtigt) DialogService::current().showMessage(text);
}

void TLaufdialoge::meldungsfenster(const QString& text) {
    m_meldungen << text;
    if (!m_unbeaufsichtigt) m_fenster.showMessageWindow(text);
}

std::optional<QString> TLaufdialoge::eingabe(const QString& titel, const QString& frage, const QString& vorgabe) {
    if (m_unbeaufsichtigt) {
        // The default is only recorded here; the caller gets nullopt, not the default.
        m_meldungen << titel + QStringLiteral(": ") + frage + QStringLiteral(" => ") + vorgabe;
        return std::nullopt;
    }
    return DialogService::current().inputBox(titel, frage, vorgabe);
}

QStringList TLaufdialoge::nimmMeldungen() {
    QStringList meldungen;
    // The swap empties the member, so each text is handed out once.
    meldungen.swap(m_meldungen);
    return meldungen;
}
