#pragma once

#include "automaton/script/teingabe.h"

#include <memory>

// The input device of this session: XTest on an X11 display, Qt events
// to our own widgets everywhere else.
std::unique_ptr<TEingabe> createSystemEingabe();
