#pragma once

#include "automaton/host/tadressliste.h"
#include "automaton/host/tkommandozeile.h"
#include "automaton/host/twevrineinstellungen.h"
#include "automaton/script/skriptschlange.h"
#include "automaton/script/tbrowseransicht.h"
#include "automaton/script/tscriptzustand.h"

#include <QMainWindow>
#include <QStringList>

#include <memory>

class QLabel;
class QListWidget;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QWebEngineProfile;
class QWebEngineView;
class TBildschirmschoner;
class TBrowserEreignisse;
class TBrowserSeite;
class TEingabe;
class TMsgBox;
class TScriptInterpreter;
class TUntereLeiste;

// The main window of Pagorex: the embedded browser in the centre, the script
// editor on the left, the inspector's lists on the right, the bottom bar
// with the run commands and a status bar. It owns the interpreter's state,
// gives the interpreter its view of the window (TBrowserAnsicht), forwards
// the browser's events to the pause and resume rules and keeps the settings
// and the address list.
class TMainForm : public QMainWindow, public TBrowserAnsicht {
    Q_OBJECT

public:
    static constexpr int kSkriptPanelBreite = 185;
    static constexpr int kElementPanelBreite = 124;

    // `argumente` is the command line without the program's name, handled
    // when the window is first shown. `profile` is the browser profile
    // (cookies, cache); nullptr means the engine's default profile.
    TMainForm(TEingabe& eingabe, const QStringList& argumente = {}, QWebEngineProfile* profile = nullptr,
              QWidget* parent = nullptr);
    ~TMainForm() override;

    TScriptZustand& zustand() { return m_zustand; }
    TScriptInterpreter& interpreter() { return *m_interpreter; }
    const TWevrinEinstellungen& einstellungen() const { return m_einstellungen; }
    TWevrinEinstellungen& einstellungen() { return m_einstellungen; }
    QPlainTextEdit* skriptEditor() const { return m_editor; }
    QWebEngineView* browser() const { return m_browser; }
    TBrowserSeite* seite() const { return m_seite; }
    TUntereLeiste* untereLeiste() const { return m_leiste; }
    QPlainTextEdit* datenansicht() const { return m_datenansicht; }
    QListWidget* rahmenListe() const { return m_rahmenListe; }
    QListWidget* formularListe() const { return m_formularListe; }
    QListWidget* felderListe() const { return m_felderListe; }
    QListWidget* linkListe() const { return m_linkListe; }
    QMenu* kontextmenue() const { return m_kontextmenue; }
    QStringList adressen() const;
    QString userAgent() const { return m_einstellungen.userAgent; }
    QString statusBarText(int panel) const;

    // Commands of the window.
    void ausfuehren();          // "Execute"
    void go();                  // "Go"
    void stop();                // "Stop"
    void favoritSpeichern();    // "Favorit speichern"
    void userAgentAendern();    // "User Agent"
    void quelltextZeigen();     // "Quelltext HTML Body "
    void browserZeigen();       // "Browser"
    void skriptLaden();         // "Laden"
    void skriptSpeichern();     // "Speichern"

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
    bool mausabbruch() override;
    void setMausabbruch(bool on) override;
    bool popupsperre() override;
    void setPopupsperre(bool on) override;
    bool rechteTaste() override;
    void setRechteTaste(bool on) override;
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

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QWidget* baueSkriptPanel();
    QWidget* baueElementPanel();
    QWidget* baueMitte();
    void baueKontextmenue();
    void verbindeBrowser();
    void verbindeLeiste();
    void userAgentAnwenden();
    void mausabbruchHinweis();
    void kommandozeileAusfuehren();
    void beimErstenZeigen();

    TScriptZustand m_zustand;
    TWevrinEinstellungen m_einstellungen;
    TAdressliste m_adressliste;
    TKommandozeile m_kommandozeile;
    QString m_programmOrdner;
    QString m_letzteDatei;  // last file chosen in the script file dialog

    QPlainTextEdit* m_editor;
    Skriptschlange m_schlange;
    QWidget* m_skriptPanel = nullptr;
    QWidget* m_elementPanel = nullptr;
    QPushButton* m_testKnopf = nullptr;
    QListWidget* m_rahmenListe = nullptr;
    QListWidget* m_formularListe = nullptr;
    QListWidget* m_felderListe = nullptr;
    QListWidget* m_linkListe = nullptr;
    QWebEngineView* m_browser = nullptr;
    TBrowserSeite* m_seite = nullptr;
    QPlainTextEdit* m_datenansicht = nullptr;
    TUntereLeiste* m_leiste = nullptr;
    QLabel* m_statusLeiste1 = nullptr;
    QLabel* m_statusLeiste2 = nullptr;
    QMenu* m_kontextmenue = nullptr;
    TMsgBox* m_msgBox = nullptr;
    TBildschirmschoner* m_bildschirmschoner = nullptr;
    std::unique_ptr<TScriptInterpreter> m_interpreter;
    std::unique_ptr<TBrowserEreignisse> m_ereignisse;

    bool m_gezeigt = false;
    bool m_laedt = false;
    bool m_geschlossen = false;
};
