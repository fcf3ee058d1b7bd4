#pragma once

#include <QString>

// The status texts, the side panels, the bottom bar and the run controls.
class TStatusAnsicht {
public:
    virtual ~TStatusAnsicht() = default;

    // --- panels and bottom bar
    virtual int scriptPanelWidth() = 0;
    virtual void setScriptPanelWidth(int pixels) = 0;
    virtual int elementPanelWidth() = 0;
    virtual void setElementPanelWidth(int pixels) = 0;
    virtual bool isBottomBarCollapsed() = 0;
    // Collapsed means 5 pixels high; expanded is the bar's normal height.
    virtual void setBottomBarCollapsed(bool collapsed) = 0;

    // --- status texts
    virtual void setStatusPanel(const QString& text) = 0;     // the status panel of the bottom bar
    virtual void setStatusLabel(const QString& text) = 0;     // the status label of the bottom bar
    virtual void setStatusBarError(const QString& text) = 0;  // the status bar's second panel
    virtual QString statusPanel() = 0;

    // --- run controls
    virtual void setTestButtonCaption(const QString& caption) = 0;  // "TEST" / "STOPP"
    virtual void setExecuteEnabled(bool enabled) = 0;
};
