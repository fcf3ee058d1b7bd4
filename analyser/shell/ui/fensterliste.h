#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

// The application's windows in creation order. Qt lists top-level widgets in
// no particular order, and the language files rely on the order in which
// windows are walked, so every window is registered when it is created.
class Fensterliste {
public:
    // A window registered twice keeps its first place.
    void aufnehmen(QWidget* fenster);
    // The windows still alive, in the order they were registered.
    QList<QWidget*> fenster() const;

    // The analyser's windows.
    static Fensterliste& anwendung();

private:
    QList<QPointer<QWidget>> m_fenster;
};
