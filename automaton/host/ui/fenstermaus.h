#pragma once

#include "automaton/host/tmauszustand.h"

#include <QObject>

// The pointer as this program's own windows see it, where the windowing
// system offers no way to ask: the left button is down between a press and
// a release that reached one of our windows.
class FensterMaus : public QObject, public TMausZustand {
    Q_OBJECT

public:
    explicit FensterMaus(QObject* parent = nullptr);

    bool linkeTasteGedrueckt() override { return m_gedrueckt; }
    QPoint position() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool m_gedrueckt = false;
};
