/*
 * Switches Qt Quick to its software backend when OpenGL here would be rasterised by the CPU
 * anyway. chooseForThisMachine() gets the renderer's name through a short-lived offscreen context
 * and calls choose() on a match. A failed probe gives an empty name, which matches nothing and
 * leaves the default. Qt wants the choice made before the first Qt Quick window.
 */
#include "automaton/host/ui/softwarerendering.h"

#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQuickWindow>

namespace SoftwareRendering {

bool isSoftwareRenderer(const QString& renderer) {
    static const char* const kRasteriser[] = {"llvmpipe", "softpipe", "software rasterizer", "swrast",
                                              "basic render driver"};
    for (const char* name : kRasteriser) {
        if (renderer.contains(QLatin1String(name), Qt::CaseInsensitive)) return true;
    }
    return false;
}

QString openGlRenderer() {
    // The offscreen platform has no OpenGL to ask, and says so with a warning.
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) return {};
    QOpenGLContext kontext;
    if (!kontext.create()) return {};
    QOffscreenSurface flaeche;
    flaeche.setFormat(kontext.format());
    flaeche.create();
    if (!flaeche.isValid() || !kontext.makeCurrent(&flaeche)) return {};
    const auto* name = reinterpret_cast<const char*>(kontext.functions()->glGetString(GL_RENDERER));
    // Copied while the context is still current, because the driver owns the returned characters.
    const QString renderer = name ? QString::fromLatin1(name) : QString();
    kontext.doneCurrent();
    return renderer;
}

void chooseForThisMachine() {
    // A backend named in the environment wins, without a probe.
    if (qEnvironmentVariableIsSet("QT_QUICK_BACKEND")) return;
    if (isSoftwareRenderer(openGlRenderer())) choose();
}

void choose() { QQuickWindow::setGraphicsApi(QSGRendererInterface::Software); }

}  // namespace SoftwareRendering
