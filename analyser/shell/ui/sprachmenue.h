#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include <functional>

class QAction;
class QActionGroup;
class QMenu;

// The menu "Sprache/Language/Langue": nine entries in menu order, a check
// mark at the chosen one only, and the number of the chosen language, which
// the settings store keeps as "Sprache".
class Sprachmenue : public QObject {
    Q_OBJECT
public:
    // Applies the language with this base file and code.
    using Anwenden = std::function<void(const QString& basisdatei, const QString& code)>;

    // Fills the menu; by default a choice applies the language to the
    // analyser's windows from "land/bezeich.txt" of the program directory.
    explicit Sprachmenue(QMenu* menu, Anwenden anwenden = {});

    // As the entry of that language number was chosen. A number that names
    // no language changes no text and clears the check mark, and is kept so
    // that it is written back as it was read.
    void waehlen(int nummer);
    int nummer() const { return m_nummer; }

    QAction* eintrag(int nummer) const;
    const QList<QAction*>& eintraege() const { return m_eintraege; }

signals:
    void gewaehlt(int nummer);

private:
    QList<QAction*> m_eintraege;  // menu order
    QActionGroup* m_gruppe;
    Anwenden m_anwenden;
    int m_nummer = 0;
};
