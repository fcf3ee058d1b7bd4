#pragma once

#include <QString>

// Where OpenGL itself is drawn by the processor (a virtual display, a
// machine without a graphics card), every frame of a window holding the web
// view goes through that rasteriser as a whole, which costs the window most
// of its processor time at start and at every tick of a fast script. The
// engine's own software compositing draws only what changed.
namespace SoftwareRendering {

// Whether an OpenGL renderer name names one of the software rasterisers.
bool isSoftwareRenderer(const QString& renderer);

// The renderer of this machine's default OpenGL context; empty without one.
QString openGlRenderer();

// Call once the application object exists and before the first browser
// profile or view: with a software OpenGL renderer the views draw without
// OpenGL. A backend chosen in QT_QUICK_BACKEND stays.
void chooseForThisMachine();

// The same without asking the machine: for a run without a display.
void choose();

}  // namespace SoftwareRendering
