#pragma once

#include <QPoint>
#include <QString>
#include <QStringList>

#include <optional>

class TDokument;

// The recorder's element mode: a click on the page becomes a "FORM:" or
// "INDEX:" line for the element under it, as the inspector writes them, so
// that a replay does not depend on where the window stands. A text field or
// a choice list clicked into is written once the user is done with it, with
// the value it then holds, instead of the keys typed into it.
class TElementAufnahme {
public:
    // A press at a point of the view. The lines to write for it (possibly
    // none, for a field whose value comes later), or nullopt when nothing
    // addressable is there and the press stays a position click.
    std::optional<QStringList> klick(TDokument& dokument, QPoint ansichtPunkt);
    // The user left the field: the line that sets its value; empty when no
    // field is open or the page has changed under it.
    QStringList feldAbschliessen(TDokument* dokument);
    // Enter or Tab in the open field: its value and a line that focuses it,
    // so the key recorded next reaches it on replay.
    QStringList feldVerlassenMitTaste(TDokument* dokument);
    // Keys typed into an open field are covered by its value line.
    bool feldOffen() const { return m_feld.has_value(); }

private:
    struct Feld {
        int index = -1;
        QString tag;
        QString befehl;  // "FORM:form,field," or "INDEX:INDEX,n,"
    };

    // "FORM:" + form + "," + field + "," or "INDEX:INDEX," + index + ",".
    static QString adresse(TDokument& dokument, int index);

    std::optional<Feld> m_feld;
};
