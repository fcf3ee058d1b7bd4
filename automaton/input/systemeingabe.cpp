/*
 * Chooses the input device for the caller, using Qt events when the XTest connection cannot be
 * opened.
 */
#include "automaton/input/systemeingabe.h"

#include "automaton/input/qteventeingabe.h"
#include "automaton/input/x11eingabe.h"

#include <QGuiApplication>

std::unique_ptr<TEingabe> createSystemEingabe() {
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        if (auto x11 = X11Eingabe::open()) return x11;
    }
    return std::make_unique<QtEventEingabe>();
}
