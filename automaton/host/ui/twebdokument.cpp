#include "automaton/host/ui/twebdokument.h"

#include "automaton/host/ui/seitenbruecke.h"

#include <QPointer>
#include <QWebEnginePage>

namespace {

class WebSeitenSkript : public SeitenSkript {
public:
    explicit WebSeitenSkript(QWebEnginePage* page) : m_page(page) {}

    std::optional<QVariant> ausfuehren(const QString& code) override {
        return SeitenBruecke::ausfuehren(m_page.data(), code);
    }
    double zoomFactor() override { return m_page ? m_page->zoomFactor() : 1.0; }

private:
    // The page may go while a document of it is still held.
    QPointer<QWebEnginePage> m_page;
};

}  // namespace

TWebDokument::TWebDokument(QWebEnginePage* page) : TSkriptDokument(std::make_shared<WebSeitenSkript>(page)) {}
