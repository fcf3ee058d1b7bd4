#pragma once

#include "automaton/script/skriptschlange.h"
#include "automaton/script/tbrowseransicht.h"
#include "automaton/script/tscriptzustand.h"

#include <QMainWindow>
#include <QUrl>

#include <memory>

class QComboBox;
class QLabel;
class QNetworkAccessManager;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;
class QTextBrowser;
class QWidget;
class TEingabe;
class TMsgBox;
class TScriptInterpreter;

// The program's main window, for now a stand-in: the script editor with its
// TEST button, a simple page view (static pages over HTTP, no page
// scripts), "Execute" and the status texts, enough to run click scripts. It
// owns the interpreter's state and gives the interpreter its view of the
// window through TBrowserAnsicht.
class TMainForm : public QMainWindow, public TBrowserAnsicht {
    Q_OBJECT

public:
    explicit TMainForm(TEingabe& eingabe, QWidget* parent = nullptr);
    ~TMainForm() override;

    TScriptZustand& zustand() { return m_zustand; }
    TScriptInterpreter& interpreter() { return *m_interpreter; }
    QPlainTextEdit* skriptEditor() const { return m_editor; }

    // "Execute": choose a script file and run it.
    void ausfuehren();

    // TBrowserAnsicht
    void navigate(const QString& address) override;
    bool hasDocument() override;
    std::unique_ptr<TDokument> document() override;
    void pasteClipboard() override;
    void cutSelection() override;
    QSize viewSize() override;
    bool startRemoteMode() override;
    void endRemoteMode() override;
    std::unique_ptr<TDokument> remoteDocument() override;
    void minimizeRemoteWindow() override;
    void placeRemoteWindow() override;
    void pasteIntoRemoteWindow() override;
    Skriptschlange& skriptschlange() override;
    void setScriptEditorVisible(bool visible) override;
    QString dataViewText() override;
    void setDataViewText(const QString& text) override;
    bool isDataViewVisible() override;
    void setDataViewVisible(bool visible) override;
    int scriptPanelWidth() override;
    void setScriptPanelWidth(int pixels) override;
    int elementPanelWidth() override;
    void setElementPanelWidth(int pixels) override;
    bool isBottomBarCollapsed() override;
    void setBottomBarCollapsed(bool collapsed) override;
    bool mausabbruch() override { return m_mausabbruch; }
    void setMausabbruch(bool on) override { m_mausabbruch = on; }
    bool popupsperre() override { return m_popupsperre; }
    void setPopupsperre(bool on) override { m_popupsperre = on; }
    bool rechteTaste() override { return m_rechteTaste; }
    void setRechteTaste(bool on) override { m_rechteTaste = on; }
    void setStatusPanel(const QString& text) override;
    void setStatusLabel(const QString& text) override;
    void setStatusBarError(const QString& text) override;
    QString statusPanel() override;
    void setTestButtonCaption(const QString& caption) override;
    void setExecuteEnabled(bool enabled) override;
    void setWindowCaption(const QString& caption) override;
    void setApplicationTitle(const QString& title) override;
    void minimizeApplication() override;
    void restoreAndRaiseApplication() override;
    void closeProgram() override;
    void showMessageWindow(const QString& text) override;
    void showElementAtMouse() override;

private:
    class Seite;
    void seiteGeladen(const QUrl& url, const QString& html);

    TScriptZustand m_zustand;
    QPlainTextEdit* m_editor;
    Skriptschlange m_schlange;
    QWidget* m_skriptPanel;
    QWidget* m_elementPanel;
    QWidget* m_untereLeiste;
    QStackedWidget* m_mitte;
    QTextBrowser* m_browser;
    QPlainTextEdit* m_datenansicht;
    QComboBox* m_adresse;
    QPushButton* m_testKnopf;
    QPushButton* m_ausfuehrenKnopf;
    QLabel* m_statusPanel;
    QLabel* m_statusLabel;
    QLabel* m_statusLeiste1;
    QLabel* m_statusLeiste2;
    QNetworkAccessManager* m_netz;
    TMsgBox* m_msgBox;
    std::unique_ptr<TScriptInterpreter> m_interpreter;

    QUrl m_url;
    QString m_html;
    bool m_mausabbruch = true;
    bool m_popupsperre = false;
    bool m_rechteTaste = false;
    bool m_leisteEingeklappt = false;
};
