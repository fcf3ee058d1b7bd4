#pragma once

#include <QString>

#include <functional>

// Message i of the main window's message table, in the current language.
using Meldungsquelle = std::function<QString(int)>;
