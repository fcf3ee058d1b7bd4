/*
 * Plays the part of a browser document for the tests by answering queries and actions from a plain
 * FakePage. The window and its external browser each hand out a new short-lived document per
 * request, or none while their page counts as not loaded. Such a document keeps no state of its
 * own: it reads and changes the page it refers to, so an edit made through one document is visible
 * through the next. Actions leave a line in the page's log, which is where tests see what a script
 * did and in which order.
 */
#include "tests/automaton/script/fakeansicht.h"

namespace {

class FakeDokument : public TDokument {
public:
    explicit FakeDokument(FakePage& page) : m_page(page) {}
    QString domain() override { return m_page.domain; }
    QString bodyHtml() override { return m_page.body; }
    QString url() override { return QStringLiteral("http://") + m_page.domain + QLatin1Char('/'); }
    int elementCount() override { return static_cast<int>(m_page.elements.size()); }
    QList<TElementInfo> elements() override {
        QList<TElementInfo> result;
        // Dereferencing is fine here because element() is empty just for an index outside the
        // list, and the loop stays within elementCount().
        for (int i = 0; i < elementCount(); ++i) result.append(*element(i));
        return result;
    }
    std::optional<TElementInfo> element(int index) override {
        const FakeElement* e = find(index);
        if (!e) return std::nullopt;
        TElementInfo info;
        info.index = index;
        info.tag = e->tag;
        info.name = e->name;
        info.id = e->id;
        info.type = e->type;
        info.value = e->value;
        info.form = e->form;
        info.checked = e->checked;
        return info;
    }
    std::optional<QString> elementText(int index, TElementText) override {
        const FakeElement* e = find(index);
        if (!e || e->failing) return std::nullopt;
        return e->text;
    }
    QStringList elementTexts(TElementText) override {
        QStringList result;
        // A failing element contributes an empty string instead of being left out, so that
        // position i in the result still belongs to element i.
        for (const FakeElement& e : m_page.elements) result.append(e.failing ? QString() : e.text);
        return result;
    }
    std::optional<int> elementAt(QPoint) override { return std::nullopt; }
    bool setValue(int index, const QString& value) override {
        // The log entry is written before the value changes; setting element 3 to abc logs "set
        // 3=abc". A failing or unknown element gives neither entry nor change.
        FakeElement* e = act(index, QStringLiteral("set %1=%2").arg(index).arg(value));
        if (e) e->value = value;
        return e;
    }
    bool fireChange(int index) override { return act(index, QStringLiteral("change %1").arg(index)); }
    bool setFocus(int index) override { return act(index, QStringLiteral("focus %1").arg(index)); }
    bool click(int index) override { return act(index, QStringLiteral("click %1").arg(index)); }
    bool invokeMember(int index, const QString& member) override {
        return act(index, QStringLiteral("invoke %1 %2").arg(index).arg(member));
    }
    bool setChecked(int index, bool checked) override {
        FakeElement* e = find(index);
        // Stricter than act(): a text field refuses to be checked even when it works, and the
        // refusal leaves no log entry.
        if (!e || e->failing || (e->type != "checkbox" && e->type != "radio")) return false;
        e->checked = checked;
        m_page.log << QStringLiteral("check %1").arg(index);
        return true;
    }
    QList<TFormularInfo> forms() override {
        QList<TFormularInfo> result;
        for (int f = 0; f < m_page.forms.size(); ++f) {
            TFormularInfo info;
            info.nummer = f;
            info.name = m_page.forms.at(f).name;
            info.id = m_page.forms.at(f).id;
            for (int i = 0; i < elementCount(); ++i) {
                // Elements with the default form number -1 match no form, since f starts at 0.
                if (m_page.elements.at(i).form == f) info.elemente.append(i);
            }
            result.append(info);
        }
        return result;
    }
    bool submitForm(int number) override {
        if (number < 0 || number >= m_page.forms.size()) return false;
        m_page.log << QStringLiteral("submit %1").arg(number);
        return true;
    }
    QList<TRahmenInfo> frames() override {
        QList<TRahmenInfo> result;
        for (int f = 0; f < m_page.frames.size(); ++f) result.append({f, m_page.frames.at(f).name, QString()});
        return result;
    }
    std::unique_ptr<TDokument> frameDocument(int number) override {
        if (number < 0 || number >= m_page.frames.size()) return nullptr;
        // The frame must have a page set. Its actions go into that page's own log, not into the
        // log of the page around it.
        return std::make_unique<FakeDokument>(*m_page.frames.at(number).page);
    }
    bool scrollBy(int dx, int dy) override {
        m_page.log << QStringLiteral("scroll %1,%2").arg(dx).arg(dy);
        return true;
    }
    bool execScript(const QString& code, const QString& language) override {
        m_page.log << QStringLiteral("exec %1|%2").arg(code, language);
        // The call is logged even when scriptsFail makes it report failure.
        return !m_page.scriptsFail;
    }

private:
    FakeElement* find(int index) {
        if (index < 0 || index >= m_page.elements.size()) return nullptr;
        // Points into the page's list, so the pointer must not be kept across a change to that
        // list.
        return &m_page.elements[index];
    }
    // Logs an action on a working element; nullptr when it fails.
    FakeElement* act(int index, const QString& entry) {
        FakeElement* e = find(index);
        if (!e || e->failing) return nullptr;
        m_page.log << entry;
        return e;
    }

    FakePage& m_page;
};

}  // namespace

std::unique_ptr<TDokument> FakeAnsicht::document() {
    if (!documentLoaded) return nullptr;
    return std::make_unique<FakeDokument>(page);
}

std::unique_ptr<TDokument> FakeFernseite::document() {
    // m_loaded refers to the window's flag, so a test can flip it at any time after construction.
    if (!m_loaded) return nullptr;
    return std::make_unique<FakeDokument>(m_page);
}
