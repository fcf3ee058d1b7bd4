/*
 * Keeps one list of windows through guarded pointers: a destroyed window leaves a null entry,
 * which stays in the list and is skipped on reading.
 */
#include "analyser/shell/ui/fensterliste.h"

void Fensterliste::aufnehmen(QWidget* fenster) {
    if (!fenster) return;
    for (const auto& f : m_fenster) {
        if (f == fenster) return;
    }
    m_fenster.append(fenster);
}

QList<QWidget*> Fensterliste::fenster() const {
    QList<QWidget*> liste;
    for (const auto& f : m_fenster) {
        if (f) liste.append(f.data());
    }
    return liste;
}

Fensterliste& Fensterliste::anwendung() {
    static Fensterliste liste;
    return liste;
}
