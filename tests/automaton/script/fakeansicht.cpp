#include "tests/automaton/script/fakeansicht.h"

namespace {

class FakeDokument : public TDokument {
public:
    explicit FakeDokument(FakePage& page) : m_page(page) {}
    QString domain() override { return m_page.domain; }
    QString bodyHtml() override { return m_page.body; }
    QString url() override { return QStringLiteral("http://") + m_page.domain + QLatin1Char('/'); }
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
        m_page.log << QStringLiteral("scroll %1,%2").arg(dx).arg(dy);
        return true;
    }
    bool execScript(const QString& code, const QString& language) override {
        m_page.log << QStringLiteral("exec %1|%2").arg(code, language);
        return !m_page.scriptsFail;
    }

private:
    FakePage& m_page;
};

}  // namespace

std::unique_ptr<TDokument> FakeAnsicht::document() {
    if (!documentLoaded) return nullptr;
    return std::make_unique<FakeDokument>(page);
}
