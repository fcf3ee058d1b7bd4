/*
 * Turns clicks into script lines that address the element, and holds at most one open field in
 * m_feld, whose line waits for its final value. klick closes the previous field first, so that
 * field's line stands before the one for the new click. The value is read from the page at the
 * moment of closing, not when the field was clicked.
 */
#include "automaton/host/telementaufnahme.h"

#include "automaton/script/tdokument.h"

namespace {

// Inputs that act when clicked; every other input takes typed text.
bool istKnopf(const QString& typ) {
    // The comparison is exact, so the type has to arrive in lower case. Checkboxes and radio
    // buttons count here too and are recorded as CLICK.
    static const QStringList knoepfe{QStringLiteral("submit"), QStringLiteral("button"), QStringLiteral("checkbox"),
                                     QStringLiteral("radio"),  QStringLiteral("image"),  QStringLiteral("reset")};
    return knoepfe.contains(typ);
}

}  // namespace

// Prefers the form with the field's name, or else its id, and falls back to the element's index.
// Commas separate the parts of a line, so a field name containing one also leads to the index.
// Field "q" in the unnamed form 0 gives "FORM:0,q,"; element 12 outside a form gives
// "INDEX:INDEX,12,".
QString TElementAufnahme::adresse(TDokument& dokument, int index) {
    const std::optional<TElementInfo> info = dokument.element(index);
    const QString feld = info && !info->name.isEmpty() ? info->name : (info ? info->id : QString());
    if (info && info->form >= 0 && !feld.isEmpty() && !feld.contains(QLatin1Char(','))) {
        QString form = QString::number(info->form);
        for (const TFormularInfo& f : dokument.forms()) {
            // A name that is a number would be read as the form's position.
            bool zahl = false;
            f.name.toInt(&zahl);
            if (f.nummer == info->form && !f.name.isEmpty() && !zahl && !f.name.contains(QLatin1Char(','))) {
                form = f.name;
            }
        }
        return QStringLiteral("FORM:") + form + QLatin1Char(',') + feld + QLatin1Char(',');
    }
    return QStringLiteral("INDEX:INDEX,") + QString::number(index) + QLatin1Char(',');
}

std::optional<QStringList> TElementAufnahme::klick(TDokument& dokument, QPoint ansichtPunkt) {
    QStringList zeilen = feldAbschliessen(&dokument);
    const std::optional<int> index = dokument.elementAt(ansichtPunkt);
    const std::optional<TElementInfo> info = index ? dokument.element(*index) : std::nullopt;
    // The page itself (no element, or the root) and file choosers, which a
    // script cannot fill, stay position clicks.
    if (!info || info->tag == QLatin1String("HTML") || info->tag == QLatin1String("BODY") ||
        info->type == QLatin1String("file")) {
        if (zeilen.isEmpty()) return std::nullopt;
        return zeilen;
    }
    const QString befehl = adresse(dokument, *index);
    const bool eingabe = info->tag == QLatin1String("INPUT") && !istKnopf(info->type);
    if (eingabe || info->tag == QLatin1String("TEXTAREA") || info->tag == QLatin1String("SELECT")) {
        m_feld = Feld{*index, info->tag, befehl};
    } else {
        zeilen << befehl + QStringLiteral("CLICK");
    }
    return zeilen;
}

QStringList TElementAufnahme::feldAbschliessen(TDokument* dokument) {
    // Emptied on every path, even without a document, so a field is written at most once.
    const std::optional<Feld> feld = std::exchange(m_feld, std::nullopt);
    if (!feld || !dokument) return {};
    const std::optional<TElementInfo> info = dokument->element(feld->index);
    // Another page, or the element moved: what it held is gone.
    if (!info || info->tag != feld->tag) return {};
    return {feld->befehl + info->value};
}

QStringList TElementAufnahme::feldVerlassenMitTaste(TDokument* dokument) {
    // Copied first because feldAbschliessen empties m_feld. A non-empty result means a field was
    // open, so the copy can be dereferenced below.
    const std::optional<Feld> feld = m_feld;
    QStringList zeilen = feldAbschliessen(dokument);
    if (!zeilen.isEmpty()) zeilen << feld->befehl + QStringLiteral("SETFOCUS");
    return zeilen;
}
