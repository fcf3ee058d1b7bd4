#pragma once

#include "automaton/script/plaintexteditor.h"
#include "automaton/script/skriptschlange.h"
#include "automaton/script/tbrowseransicht.h"
#include "automaton/script/teingabe.h"
#include "tests/support/fakeclock.h"

#include <QPoint>
#include <QStringList>

#include <functional>
#include <memory>

// Records the synthetic input instead of sending it; the mouse position is
// whatever the test or the last move put there.
class FakeEingabe : public TEingabe {
public:
    QPoint cursorPosition() override { return position; }
    void moveCursor(QPoint p) override {
        position = p;
        log << QStringLiteral("move %1,%2").arg(p.x()).arg(p.y());
    }
    void mouseButton(bool right, bool pressed) override {
        log << QStringLiteral("%1 %2").arg(right ? "right" : "left", pressed ? "down" : "up");
    }
    void key(int vk, bool released) override {
        log << QStringLiteral("key %1 %2").arg(vk).arg(released ? "up" : "down");
    }

    QPoint position{300, 300};
    QStringList log;
};

// One element of a FakePage; its position in FakePage::elements is its
// source index.
struct FakeElement {
    QString tag = QStringLiteral("INPUT");
    QString name;
    QString id;
    QString type = QStringLiteral("text");
    QString value;
    QString text;          // inner and outer text
    int form = -1;         // number of the form it belongs to
    bool checked = false;
    bool failing = false;  // every action on it fails, its text cannot be read
};

struct FakeForm {
    QString name;
    QString id;
};

// The page of FakeAnsicht: markup, elements, forms and frames, with a log of
// what scripts did to it.
struct FakePage {
    struct Frame {
        QString name;
        std::shared_ptr<FakePage> page;
    };

    QString domain = QStringLiteral("www.example.com");
    QString body = QStringLiteral("<p>Hallo</p>");
    QStringList log;        // "scroll 0,100", "exec code|language", "set 3=abc", "change 3", ...
    bool scriptsFail = false;
    QList<FakeElement> elements;
    QList<FakeForm> forms;
    QList<Frame> frames;
};

// The external browser's page of FakeAnsicht: what it is asked to do goes
// into the window's log as "remote ...".
class FakeFernseite : public TSeitenAnsicht {
public:
    FakeFernseite(FakePage& page, bool& loaded, QStringList& log) : m_page(page), m_loaded(loaded), m_log(log) {}
    void navigate(const QString& address) override { m_log << QStringLiteral("remote navigate ") + address; }
    bool hasDocument() override { return m_loaded; }
    std::unique_ptr<TDokument> document() override;
    void pasteClipboard() override { m_log << QStringLiteral("remote paste"); }
    void cutSelection() override { m_log << QStringLiteral("remote cut"); }
    QSize viewSize() override { return {800, 600}; }

private:
    FakePage& m_page;
    bool& m_loaded;
    QStringList& m_log;
};

// A window without a window: every port call is kept in plain fields or
// logged, so tests can look at what the interpreter did.
class FakeAnsicht : public TSeitenAnsicht,
                    public TFernmodus,
                    public TEditorAnsicht,
                    public TStatusAnsicht,
                    public TFensterAnsicht {
public:
    FakeAnsicht() : m_fernseite(remotePage, remoteLoaded, log), m_schlange(editor) {}
    FakeAnsicht(const FakeAnsicht&) = delete;
    FakeAnsicht& operator=(const FakeAnsicht&) = delete;

    operator TBrowserAnsicht() { return {*this, *this, *this, *this, *this}; }

    void setScript(const QStringList& lines) { m_schlange.setLines(lines); }
    QStringList script() const { return m_schlange.lines(); }

    void navigate(const QString& address) override { navigations << address; }
    bool hasDocument() override { return documentLoaded; }
    std::unique_ptr<TDokument> document() override;
    void pasteClipboard() override { log << QStringLiteral("paste"); }
    void cutSelection() override { log << QStringLiteral("cut"); }
    void clearSession() override { log << QStringLiteral("clear session"); }
    QSize viewSize() override { return {800, 600}; }
    bool startRemoteMode() override { log << QStringLiteral("remote on"); return false; }
    void endRemoteMode() override { log << QStringLiteral("remote off"); }
    void minimizeRemoteWindow() override { log << QStringLiteral("remote minimize"); }
    void placeRemoteWindow() override { log << QStringLiteral("remote place"); }
    TSeitenAnsicht& remoteBrowser() override { return m_fernseite; }
    Skriptschlange& skriptschlange() override { return m_schlange; }
    void setScriptEditorVisible(bool v) override { editorVisible = v; }
    QString dataViewText() override { return dataView; }
    void setDataViewText(const QString& t) override { dataView = t; }
    bool isDataViewVisible() override { return dataViewVisible; }
    void setDataViewVisible(bool v) override {
        dataViewVisible = v;
        dataViewVisibility << v;
    }
    int scriptPanelWidth() override { return scriptWidth; }
    void setScriptPanelWidth(int p) override { scriptWidth = p; }
    int elementPanelWidth() override { return elementWidth; }
    void setElementPanelWidth(int p) override { elementWidth = p; }
    bool isBottomBarCollapsed() override { return bottomCollapsed; }
    void setBottomBarCollapsed(bool c) override { bottomCollapsed = c; }
    void setStatusPanel(const QString& t) override { statusPanelText = t; statusPanelHistory << t; }
    void setStatusLabel(const QString& t) override { statusLabel = t; }
    void setStatusBarError(const QString& t) override { statusBarError = t; }
    QString statusPanel() override { return statusPanelText; }
    void setTestButtonCaption(const QString& c) override { testButton = c; }
    void setExecuteEnabled(bool e) override { executeEnabled = e; }
    void setWindowCaption(const QString& c) override { caption = c; }
    void setApplicationTitle(const QString& t) override { applicationTitle = t; }
    void minimizeApplication() override { log << QStringLiteral("minimize"); }
    void restoreAndRaiseApplication() override { log << QStringLiteral("raise"); }
    void closeProgram() override { log << QStringLiteral("close"); }
    void closeRunBoxes() override { log << QStringLiteral("close boxes"); }
    void showMessageWindow(const QString& text) override {
        messageWindows << text;
        if (whileMessageWindowOpen) whileMessageWindowOpen();
    }
    void showElementAtMouse() override { log << QStringLiteral("element at mouse"); }

    PlainTextBuffer editor;
    FakePage page;
    FakePage remotePage;         // the external browser's page
    bool remoteLoaded = false;   // the remote browser's document is remotePage
    bool documentLoaded = true;
    QStringList navigations;
    QStringList log;
    QStringList messageWindows;
    std::function<void()> whileMessageWindowOpen;
    bool editorVisible = true;
    QString dataView;
    bool dataViewVisible = false;
    QList<bool> dataViewVisibility;  // every change, in order
    int scriptWidth = 185;
    int elementWidth = 124;
    bool bottomCollapsed = false;
    QString statusPanelText, statusLabel, statusBarError, testButton, caption, applicationTitle;
    QStringList statusPanelHistory;
    bool executeEnabled = true;

private:
    FakeFernseite m_fernseite;
    Skriptschlange m_schlange;
};
