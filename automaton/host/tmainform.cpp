#include "automaton/host/tmainform.h"

#include "automaton/host/tmsgbox.h"
#include "automaton/script/tscriptinterpreter.h"
#include "common/clock.h"
#include "common/dialogservice.h"
#include "common/programdirectory.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {
constexpr int kSkriptPanelBreite = 185;
constexpr int kElementPanelBreite = 124;
constexpr int kLeisteHoehe = 60;
constexpr int kLeisteEingeklappt = 5;

QString bodyOf(const QString& html) {
    const qsizetype start = html.indexOf(QLatin1String("<body"), 0, Qt::CaseInsensitive);
    if (start < 0) return html;
    const qsizetype open = html.indexOf(QLatin1Char('>'), start);
    const qsizetype end = html.lastIndexOf(QLatin1String("</body"), -1, Qt::CaseInsensitive);
    if (open < 0) return QString();
    return html.mid(open + 1, (end < 0 ? html.size() : end) - open - 1);
}
}  // namespace

// The stand-in page: the markup as loaded, shown as rich text. It has no
// element tree and runs no page scripts.
class TMainForm::Seite : public TDokument {
public:
    explicit Seite(TMainForm& form) : m_form(form) {}
    QString domain() override { return m_form.m_url.host(); }
    QString bodyHtml() override { return bodyOf(m_form.m_html); }
    QString url() override { return m_form.m_url.toString(); }
    int elementCount() override { return 0; }
    QList<TElementInfo> elements() override { return {}; }
    std::optional<TElementInfo> element(int) override { return std::nullopt; }
    std::optional<QString> elementText(int, TElementText) override { return std::nullopt; }
    QStringList elementTexts(TElementText) override { return {}; }
    std::optional<int> elementAt(QPoint) override { return std::nullopt; }
    bool setValue(int, const QString&) override { return false; }
    bool fireChange(int) override { return false; }
    bool setFocus(int) override { return false; }
    bool click(int) override { return false; }
    bool invokeMember(int, const QString&) override { return false; }
    bool setChecked(int, bool) override { return false; }
    QList<TFormularInfo> forms() override { return {}; }
    bool submitForm(int) override { return false; }
    QList<TRahmenInfo> frames() override { return {}; }
    std::unique_ptr<TDokument> frameDocument(int) override { return nullptr; }
    bool scrollBy(int dx, int dy) override {
        QTextBrowser* b = m_form.m_browser;
        b->horizontalScrollBar()->setValue(b->horizontalScrollBar()->value() + dx);
        b->verticalScrollBar()->setValue(b->verticalScrollBar()->value() + dy);
        return true;
    }
    bool execScript(const QString&, const QString&) override { return false; }

private:
    TMainForm& m_form;
};

TMainForm::TMainForm(TEingabe& eingabe, QWidget* parent)
    : QMainWindow(parent),
      m_editor(new QPlainTextEdit),
      m_schlange(m_editor->document()),
      m_skriptPanel(new QWidget),
      m_elementPanel(new QWidget),
      m_untereLeiste(new QWidget),
      m_mitte(new QStackedWidget),
      m_browser(new QTextBrowser),
      m_datenansicht(new QPlainTextEdit),
      m_adresse(new QComboBox),
      m_testKnopf(new QPushButton(QStringLiteral("TEST"))),
      m_ausfuehrenKnopf(new QPushButton(QStringLiteral("Execute"))),
      m_statusPanel(new QLabel),
      m_statusLabel(new QLabel),
      m_statusLeiste1(new QLabel),
      m_statusLeiste2(new QLabel),
      m_netz(new QNetworkAccessManager(this)),
      m_msgBox(new TMsgBox(this)),
      m_url(QStringLiteral("about:blank")) {
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QStringLiteral("Pagorex"));
    resize(1024, 700);  // the size to come back to from maximised

    m_editor->setObjectName(QStringLiteral("Memo1"));
    m_editor->setAccessibleName(QStringLiteral("Script"));
    m_editor->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_testKnopf->setObjectName(QStringLiteral("TestButton"));
    m_testKnopf->setAccessibleName(QStringLiteral("TEST"));
    m_testKnopf->setToolTip(QStringLiteral("mit F4 dann startet oder gestoppt werden "));
    auto* skriptLayout = new QVBoxLayout(m_skriptPanel);
    skriptLayout->setContentsMargins(0, 0, 0, 0);
    skriptLayout->addWidget(new QLabel(QStringLiteral("Script")));
    skriptLayout->addWidget(m_editor, 1);
    skriptLayout->addWidget(m_testKnopf);
    m_skriptPanel->setFixedWidth(kSkriptPanelBreite);
    m_elementPanel->setFixedWidth(kElementPanelBreite);

    m_browser->setObjectName(QStringLiteral("WebBrowser1"));
    m_browser->setAccessibleName(QStringLiteral("Browser"));
    m_browser->setOpenLinks(false);
    m_datenansicht->setObjectName(QStringLiteral("Memo2"));
    m_datenansicht->setAccessibleName(QStringLiteral("Daten"));
    m_datenansicht->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_mitte->addWidget(m_browser);
    m_mitte->addWidget(m_datenansicht);

    m_adresse->setObjectName(QStringLiteral("ComboBox1"));
    m_adresse->setAccessibleName(QStringLiteral("Adresse"));
    m_adresse->setEditable(true);
    auto* go = new QPushButton(QStringLiteral("Go"));
    go->setObjectName(QStringLiteral("GoButton"));
    go->setAccessibleName(QStringLiteral("Go"));
    m_ausfuehrenKnopf->setObjectName(QStringLiteral("ExecuteButton"));
    m_ausfuehrenKnopf->setAccessibleName(QStringLiteral("Execute"));
    m_ausfuehrenKnopf->setToolTip(QStringLiteral("ausführen einer Script-Dateien  / exceute one script"));
    m_statusPanel->setObjectName(QStringLiteral("StatusPanel"));
    m_statusLabel->setObjectName(QStringLiteral("StatusLabel"));
    auto* leiste = new QHBoxLayout(m_untereLeiste);
    leiste->addWidget(m_ausfuehrenKnopf);
    leiste->addWidget(m_statusPanel, 2);
    leiste->addWidget(m_statusLabel, 1);
    leiste->addWidget(m_adresse, 2);
    leiste->addWidget(go);
    m_untereLeiste->setFixedHeight(kLeisteHoehe);

    auto* oben = new QHBoxLayout;
    oben->setContentsMargins(0, 0, 0, 0);
    oben->addWidget(m_skriptPanel);
    oben->addWidget(m_mitte, 1);
    oben->addWidget(m_elementPanel);
    auto* zentral = new QWidget;
    auto* layout = new QVBoxLayout(zentral);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(oben, 1);
    layout->addWidget(m_untereLeiste);
    setCentralWidget(zentral);
    m_statusLeiste1->setMinimumWidth(200);
    statusBar()->addWidget(m_statusLeiste1);
    statusBar()->addWidget(m_statusLeiste2, 1);
    m_statusLeiste2->setObjectName(QStringLiteral("StatusBarPanel2"));

    m_interpreter = std::make_unique<TScriptInterpreter>(m_zustand, *this, eingabe, Clock::system());

    connect(m_testKnopf, &QPushButton::clicked, this, [this] { m_interpreter->testKnopf(); });
    connect(m_ausfuehrenKnopf, &QPushButton::clicked, this, &TMainForm::ausfuehren);
    connect(go, &QPushButton::clicked, this, [this] { navigate(m_adresse->currentText()); });
    auto* f4 = new QShortcut(QKeySequence(Qt::Key_F4), this);
    connect(f4, &QShortcut::activated, this, [this] { m_interpreter->testKnopf(); });
}

TMainForm::~TMainForm() = default;

void TMainForm::ausfuehren() {
    const QString datei = DialogService::current().openFileName(
        QStringLiteral("Valdrups Klick Script|*.vks"), programDirectory("PAGOREX_HOME"));
    if (!datei.isEmpty()) m_interpreter->starteDatei(datei, TScriptInterpreter::StartArt::Ausfuehren);
}

void TMainForm::navigate(const QString& address) {
    m_adresse->setEditText(address);
    QUrl url = QUrl::fromUserInput(address);
    QNetworkReply* reply = m_netz->get(QNetworkRequest(url));
    connect(reply, &QNetworkReply::finished, this, [this, reply, url] {
        reply->deleteLater();
        const QString html = reply->error() == QNetworkReply::NoError
                                 ? QString::fromUtf8(reply->readAll())
                                 : QString();
        if (reply->error() != QNetworkReply::NoError) setStatusBarError(reply->errorString());
        seiteGeladen(url, html);
    });
}

void TMainForm::seiteGeladen(const QUrl& url, const QString& html) {
    m_url = url;
    m_html = html;
    m_browser->setHtml(html);
    if (m_zustand.Entwurf) {
        m_zustand.Rahmen.clear();
        m_zustand.Domain = url.host();
    }
    m_interpreter->fortsetzen();
}

bool TMainForm::hasDocument() { return true; }
std::unique_ptr<TDokument> TMainForm::document() { return std::make_unique<Seite>(*this); }
void TMainForm::pasteClipboard() {
    if (QWidget* fokus = QApplication::focusWidget()) {
        if (auto* edit = qobject_cast<QPlainTextEdit*>(fokus)) edit->paste();
    }
}
void TMainForm::cutSelection() {}
QSize TMainForm::viewSize() { return m_mitte->size(); }

// Remote mode needs the external browser of the full host window.
bool TMainForm::startRemoteMode() { return false; }
void TMainForm::endRemoteMode() {}
std::unique_ptr<TDokument> TMainForm::remoteDocument() { return nullptr; }
void TMainForm::minimizeRemoteWindow() {}
void TMainForm::placeRemoteWindow() {}
void TMainForm::pasteIntoRemoteWindow() {}

Skriptschlange& TMainForm::skriptschlange() { return m_schlange; }
void TMainForm::setScriptEditorVisible(bool visible) { m_editor->setVisible(visible); }
QString TMainForm::dataViewText() { return m_datenansicht->toPlainText(); }
void TMainForm::setDataViewText(const QString& text) { m_datenansicht->setPlainText(text); }
bool TMainForm::isDataViewVisible() { return m_mitte->currentWidget() == m_datenansicht; }
void TMainForm::setDataViewVisible(bool visible) {
    m_mitte->setCurrentWidget(visible ? static_cast<QWidget*>(m_datenansicht) : m_browser);
}
int TMainForm::scriptPanelWidth() { return m_skriptPanel->width(); }
void TMainForm::setScriptPanelWidth(int pixels) { m_skriptPanel->setFixedWidth(qMax(0, pixels)); }
int TMainForm::elementPanelWidth() { return m_elementPanel->width(); }
void TMainForm::setElementPanelWidth(int pixels) { m_elementPanel->setFixedWidth(qMax(0, pixels)); }
bool TMainForm::isBottomBarCollapsed() { return m_leisteEingeklappt; }
void TMainForm::setBottomBarCollapsed(bool collapsed) {
    m_leisteEingeklappt = collapsed;
    m_untereLeiste->setFixedHeight(collapsed ? kLeisteEingeklappt : kLeisteHoehe);
}

void TMainForm::setStatusPanel(const QString& text) { m_statusPanel->setText(text); }
void TMainForm::setStatusLabel(const QString& text) { m_statusLabel->setText(text); }
void TMainForm::setStatusBarError(const QString& text) { m_statusLeiste2->setText(text); }
QString TMainForm::statusPanel() { return m_statusPanel->text(); }
void TMainForm::setTestButtonCaption(const QString& caption) { m_testKnopf->setText(caption); }
void TMainForm::setExecuteEnabled(bool enabled) { m_ausfuehrenKnopf->setEnabled(enabled); }
void TMainForm::setWindowCaption(const QString& caption) { setWindowTitle(caption); }
void TMainForm::setApplicationTitle(const QString& title) { QGuiApplication::setApplicationDisplayName(title); }
void TMainForm::minimizeApplication() { showMinimized(); }
void TMainForm::restoreAndRaiseApplication() {
    if (isMinimized()) showNormal();
    raise();
    activateWindow();
}
void TMainForm::closeProgram() { QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection); }
void TMainForm::showMessageWindow(const QString& text) {
    m_msgBox->setText(text);
    m_msgBox->exec();
}
void TMainForm::showElementAtMouse() {}
