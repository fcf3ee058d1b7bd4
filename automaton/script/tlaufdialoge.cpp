#include "automaton/script/tlaufdialoge.h"

#include "automaton/script/tfensteransicht.h"
#include "common/dialogservice.h"

void TLaufdialoge::meldung(const QString& text) {
    m_meldungen << text;
    if (!m_unbeaufsichtigt && DialogService::current().showRunMessage(text)) stoppe();
}

void TLaufdialoge::meldungsfenster(const QString& text) {
    m_meldungen << text;
    if (!m_unbeaufsichtigt && m_fenster.showMessageWindow(text)) stoppe();
}

std::optional<QString> TLaufdialoge::eingabe(const QString& titel, const QString& frage, const QString& vorgabe) {
    if (m_unbeaufsichtigt) {
        m_meldungen << titel + QStringLiteral(": ") + frage + QStringLiteral(" => ") + vorgabe;
        return std::nullopt;
    }
    bool stopp = false;
    std::optional<QString> antwort = DialogService::current().runInputBox(titel, frage, vorgabe, stopp);
    if (!stopp) return antwort;
    stoppe();
    return std::nullopt;
}

void TLaufdialoge::stoppe() {
    if (stoppen) stoppen();
}

QStringList TLaufdialoge::nimmMeldungen() {
    QStringList meldungen;
    meldungen.swap(m_meldungen);
    return meldungen;
}
