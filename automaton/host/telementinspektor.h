#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class TDokument;
class TElementAdressierung;
class TSeitenAnsicht;
struct TScriptZustand;

// The inspector beside the browser: the frames, forms, fields and links of
// the page as lines of text, and what clicking and double-clicking them
// does. Numbers in the entries are source indices (or, after a form click,
// positions among the form's elements), as the user reads them back in
// "INDEX:" lines. The window shows the lists and asks the user to pick an
// option; the lines it writes go in at the editor's caret.
class TElementInspektor {
public:
    enum class Liste { Rahmen, Formulare, Felder, Links };

    struct Eintrag {
        QString text;
        QString art;         // "IFRAME", "FRAME", "FORM", "INPUT", "SELECT", "TEXTAREA", "BUTTON", "LINK"
        QString name;
        QString id;
        int nummer = -1;     // the number the entry shows
        int quellIndex = -1; // source index in the document it was read from
        QString wert;        // the value a field line gets, when not the entry's own
        bool versteckt = false;  // a hidden input
    };

    TElementInspektor(TScriptZustand& zustand, TSeitenAnsicht& seite, TElementAdressierung& adressierung);

    // The lists changed.
    std::function<void()> listenGeaendert;
    // Inserts lines at the editor's caret line, in the order given.
    std::function<void(const QStringList&)> zeilenEinfuegen;
    // Lets the user pick one of the lines; nullopt when none was picked.
    std::function<std::optional<QString>(const QStringList&)> auswaehlen;

    const QList<Eintrag>& eintraege(Liste liste) const;
    QStringList texte(Liste liste) const;
    // The selected form: its name or list position; empty when none.
    const QString& formular() const { return m_formular; }

    // After a page load: clears the frame and form selection and lists the top document.
    void seiteGeladen();
    void geklickt(Liste liste, int zeile);
    void doppelgeklickt(Liste liste, int zeile);

    // "Alle Emlement nach Elemente.txt": one line per element of the document.
    static QStringList alleElemente(TDokument& dokument);
    // The entries of a SELECT's option markup: text, tab, value.
    static QStringList optionen(const QString& markup);

private:
    // Lists the document's elements; the frame list only with `mitRahmen`.
    void fuellen(TDokument& dokument, bool mitRahmen);
    void fokus(const QString& form, const QString& feld);
    void obenNeu();
    void rahmenGeklickt(int zeile);
    void formularGeklickt(int zeile);
    // The document the selected frame names, else the top document.
    std::unique_ptr<TDokument> auswahlDokument();
    // Form and field as form or index addressing reads them.
    std::pair<QString, QString> feldAdresse(const Eintrag& feld) const;
    void melden();

    TScriptZustand& m_zustand;
    TSeitenAnsicht& m_seite;
    TElementAdressierung& m_adressierung;
    QList<Eintrag> m_listen[4];
    QString m_formular;
};
