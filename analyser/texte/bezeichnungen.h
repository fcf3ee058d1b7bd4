#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The base file "bezeich.txt": five lines per translatable component
// (window name, component name, caption, hint, character set number), in the
// order in which the components are walked.
class TBezeichnungen {
public:
    static constexpr int ZeilenProEintrag = 5;

    TBezeichnungen() = default;
    explicit TBezeichnungen(QStringList zeilen) : m_zeilen(std::move(zeilen)) {}

    // Complete entries only; a cut-off last entry does not count.
    int anzahl() const { return static_cast<int>(m_zeilen.size() / ZeilenProEintrag); }

    // The two names are compared without their surrounding blanks.
    QString fenster(int k) const { return zeile(k, 0).trimmed(); }
    QString komponente(int k) const { return zeile(k, 1).trimmed(); }
    QString caption(int k) const { return zeile(k, 2); }
    QString hint(int k) const { return zeile(k, 3); }
    QString zeichensatz(int k) const { return zeile(k, 4); }

    // The character set line as a number, or nothing when it is not one.
    std::optional<int> zeichensatzNummer(int k) const;

    const QStringList& zeilen() const { return m_zeilen; }

private:
    QString zeile(int k, int offset) const { return m_zeilen.value(k * ZeilenProEintrag + offset); }

    QStringList m_zeilen;
};

// Finds the entries of the base file for components in walk order. Each
// search looks at the 11 entries starting at the last match, so the base file
// must follow the walk; an entry further away is not found and its component
// keeps its texts.
class TEintragssuche {
public:
    static constexpr int Fenster = 11;

    explicit TEintragssuche(const TBezeichnungen& basis, int start = 0) : m_basis(basis), m_start(start) {}

    // The first entry of a window, where the walk of a window created later
    // than the others starts; 0 when the window has none.
    static int ersterEintrag(const TBezeichnungen& basis, const QString& fenster);

    std::optional<int> finde(const QString& fenster, const QString& komponente);
    int start() const { return m_start; }

private:
    const TBezeichnungen& m_basis;
    int m_start = 0;
};

// A translation file: two lines (caption, hint) per base entry, same order.
class TUebersetzung {
public:
    TUebersetzung() = default;
    explicit TUebersetzung(QStringList zeilen) : m_zeilen(std::move(zeilen)) {}

    std::optional<QString> caption(int k) const { return zeile(2 * k); }
    std::optional<QString> hint(int k) const { return zeile(2 * k + 1); }
    int zeilenAnzahl() const { return static_cast<int>(m_zeilen.size()); }

private:
    std::optional<QString> zeile(int i) const {
        if (i < 0 || i >= m_zeilen.size()) return std::nullopt;
        return m_zeilen.at(i);
    }

    QStringList m_zeilen;
};
