/*
 * Fills a menu with one checkable entry per language and sends both clicks and direct calls
 * through waehlen, which moves the check mark, applies the language and then reports the choice.
 * Each action carries its language number as data, by which entries are found again.
 */
#include "analyser/shell/ui/sprachmenue.h"

#include "analyser/shell/ui/qttexte.h"
#include "analyser/shell/ui/spracheladen.h"
#include "analyser/texte/sprachen.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

Sprachmenue::Sprachmenue(QMenu* menu, Anwenden anwenden)
    : QObject(menu), m_gruppe(new QActionGroup(this)), m_anwenden(std::move(anwenden)) {
    if (!m_anwenden) {
        m_anwenden = [](const QString& basisdatei, const QString& code) {
            SpracheLaden(basisdatei, code);
        };
    }
    // Allow no entry to be checked, for a stored number that names no language.
    m_gruppe->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    for (const TSprache& sprache : Sprachen::inMenueReihenfolge()) {
        auto* a = menu->addAction(sprache.menueEintrag);
        a->setObjectName(sprache.objektName);
        a->setCheckable(true);
        a->setData(sprache.nummer);
        m_gruppe->addAction(a);
        m_eintraege.append(a);
        const int nummer = sprache.nummer;
        connect(a, &QAction::triggered, this, [this, nummer] { waehlen(nummer); });
    }
}

void Sprachmenue::waehlen(int nummer) {
    m_nummer = nummer;
    // Clicking the entry already checked makes the optional group uncheck it; this puts the mark
    // back. setChecked does not emit triggered, so the loop cannot call waehlen again.
    for (QAction* a : m_eintraege) a->setChecked(a->data().toInt() == nummer);
    if (const TSprache* sprache = Sprachen::nachNummer(nummer)) {
        m_anwenden(Basisdatei(), sprache->code);
        QtTexte::laden(sprache->code);
    }
    // Emitted for an unknown number too, and only after the texts have changed.
    emit gewaehlt(nummer);
}

QAction* Sprachmenue::eintrag(int nummer) const {
    for (QAction* a : m_eintraege) {
        if (a->data().toInt() == nummer) return a;
    }
    return nullptr;
}
