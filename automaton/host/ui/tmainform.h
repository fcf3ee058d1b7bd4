#pragma once

#include "automaton/host/telementinspektor.h"
#include "automaton/host/twevrineinstellungen.h"
#include "automaton/host/ui/qtplaintexteditor.h"
#include "automaton/script/skriptschlange.h"
#include "automaton/script/tbrowseransicht.h"
#include "automaton/script/tscriptzustand.h"

#include <QMainWindow>
#include <QStringList>
#include <QUrl>

#include <array>
#include <memory>
#include <utility>

class Clock;
class QLabel;
class QListWidget;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QWebEngineProfile;
class QWebEngineView;
class TBildschirmschoner;
class TBrowserSeite;
class TEingabe;
class TExternerBrowser;
class TMakroFenster;
class TMausZustand;
class TMsgBox;
class TRekorder;
class FensterMaus;
class TPagorexKern;
class TScriptInterpreter;
class TUntereLeiste;

// The main window of Pagorex: the embedded browser in the centre, the script
// editor on the left, the inspector's lists on the right, the bottom bar
// with the run commands and a status bar. It creates the program's core
// (TPagorexKern), implements the core's ports on its widgets, forwards its
// commands and the browser's events to the core and shows the core's
// switches on its toggle buttons.
class TMainForm : public QMainWindow,
                  public TSeitenAnsicht,
                  public TFernmodus,
                  public TEditorAnsicht,
                  public TStatusAnsicht,
                  public TFensterAnsicht {
    Q_OBJECT

public:
    static constexpr int kSkriptPanelBreite = 185;
    static constexpr int kElementPanelBreite = 124;

    // `clock` times the click lines. `argumente` is the command line without
    // the program's name, handled when the window is first shown. `profile`
    // is the browser profile (cookies, cache); nullptr means the engine's
    // default profile.
    TMainForm(TEingabe& eingabe, Clock& clock, const QStringList& argumente = {},
              QWebEngineProfile* profile = nullptr, QWidget* parent = nullptr);
    ~TMainForm() override;

    TPagorexKern& kern() { return *m_kern; }
    TRekorder& rekorder() { return *m_rekorder; }
    // Where the recorder reads the mouse; nullptr: from this program's own
    // window events.
    void setMausZustand(TMausZustand* maus);
    TScriptZustand& zustand();
    TScriptInterpreter& interpreter();
    const TWevrinEinstellungen& einstellungen() const;
    TWevrinEinstellungen& einstellungen();
    QPlainTextEdit* skriptEditor() const { return m_editor; }
    QWebEngineView* browser() const { return m_browser; }
    TBrowserSeite* seite() const { return m_seite; }
    TExternerBrowser& fernbrowser() { return *m_fern; }
    TUntereLeiste* untereLeiste() const { return m_leiste; }
    TMakroFenster* makroFenster() const { return m_makroFenster; }
    QPlainTextEdit* datenansicht() const { return m_datenansicht; }
    QListWidget* rahmenListe() const { return m_rahmenListe; }
    QListWidget* formularListe() const { return m_formularListe; }
    QListWidget* felderListe() const { return m_felderListe; }
    QListWidget* linkListe() const { return m_linkListe; }
    QMenu* kontextmenue() const { return m_kontextmenue; }
    QStringList adressen() const;
    QString userAgent() const;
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
    void alleElemente();        // "Alle Emlement nach Elemente.txt"

    // TSeitenAnsicht
    void navigate(const QString& address) override;
    bool hasDocument() override;
    std::unique_ptr<TDokument> document() override;
    void pasteClipboard() override;
    void cutSelection() override;
    QSize viewSize() override;
    void focusView() override;
    void settleInput() override;
    void clearSession() override;
    // TFernmodus
    bool startRemoteMode() override;
    void endRemoteMode() override;
    void minimizeRemoteWindow() override;
    void placeRemoteWindow() override;
    TSeitenAnsicht& remoteBrowser() override;
    // TEditorAnsicht
    Skriptschlange& skriptschlange() override;
    void setScriptEditorVisible(bool visible) override;
    QString dataViewText() override;
    void setDataViewText(const QString& text) override;
    bool isDataViewVisible() override;
    void setDataViewVisible(bool visible) override;
    void keepKeysOffEditor() override;
    // TStatusAnsicht
    int scriptPanelWidth() override;
    void setScriptPanelWidth(int pixels) override;
    int elementPanelWidth() override;
    void setElementPanelWidth(int pixels) override;
    bool isBottomBarCollapsed() override;
    void setBottomBarCollapsed(bool collapsed) override;
    void setStatusPanel(const QString& text) override;
    void setStatusLabel(const QString& text) override;
    void setStatusBarError(const QString& text) override;
    QString statusPanel() override;
    void setTestButtonCaption(const QString& caption) override;
    void setExecuteEnabled(bool enabled) override;
    // TFensterAnsicht
    void setWindowCaption(const QString& caption) override;
    void setApplicationTitle(const QString& title) override;
    void minimizeApplication() override;
    void restoreAndRaiseApplication() override;
    void closeProgram() override;
    void closeRunBoxes() override;
    void showMessageWindow(const QString& text) override;
    void showElementAtMouse() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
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
    void browserTastenVerbinden();
    void verbindeKern();
    void schalterZeigen();
    void userAgentAnwenden();
    void mausabbruchHinweis();
    void beimErstenZeigen();
    void verbindeInspektor();
    void listenZeigen();
    // The inspector's four lists with the list each shows.
    std::array<std::pair<QListWidget*, TElementInspektor::Liste>, 4> inspektorListen() const;
    void statusZeigen();
    void elementUnterMausZeigen();
    void zeilenAmCursorEinfuegen(const QStringList& zeilen);
    // The page shows the anchor a navigation line jumped to.
    void ankerErreicht(const QUrl& url);

    TEingabe& m_eingabe;
    QPlainTextEdit* m_editor;
    QtPlainTextEditor m_editorText;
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
    TMakroFenster* m_makroFenster = nullptr;
    TBildschirmschoner* m_bildschirmschoner = nullptr;
    std::unique_ptr<TPagorexKern> m_kern;
    std::unique_ptr<TExternerBrowser> m_fern;
    FensterMaus* m_fensterMaus = nullptr;
    TMausZustand* m_maus = nullptr;
    std::unique_ptr<TRekorder> m_rekorder;
    bool m_statusAnfrage = false;

    bool m_gezeigt = false;
    bool m_laedt = false;
    QUrl m_ankerZiel;  // the anchor of the page a run waits for, empty when none
};
