#pragma once

#include "automaton/script/tdokument.h"

#include "automaton/host/seitenskript.h"

#include <QVariant>

#include <memory>

// A document of a browser page: the top document of a page or the document
// of one of its frames. It holds no object of the page, only the way to
// reach the document from the page's script context; every call runs a
// small script there and waits for its answer. The embedded browser and an
// external one run the same page code; only `skript` differs.
//
// Frames of another origin cannot be reached from the page; their
// documents are absent (frameDocument() gives nullptr).
class TSkriptDokument : public TDokument {
public:
    // `weg` is a script expression that yields the document.
    explicit TSkriptDokument(std::shared_ptr<SeitenSkript> skript, QString weg = QStringLiteral("document"));

    // A JavaScript string literal holding the text.
    static QString jsText(const QString& text);

    QString domain() override;
    QString bodyHtml() override;
    QString url() override;

    int elementCount() override;
    QList<TElementInfo> elements() override;
    std::optional<TElementInfo> element(int index) override;
    std::optional<QString> elementText(int index, TElementText which) override;
    QStringList elementTexts(TElementText which) override;
    std::optional<int> elementAt(QPoint viewPosition) override;

    bool setValue(int index, const QString& value) override;
    bool fireChange(int index) override;
    bool setFocus(int index) override;
    bool click(int index) override;
    bool invokeMember(int index, const QString& member) override;
    bool setChecked(int index, bool checked) override;

    std::optional<QList<int>> selectorIndices(const QString& css) override;
    QList<int> labelIndices(const QString& label) override;
    bool selectOptionByText(int index, const QString& text) override;

    QList<TFormularInfo> forms() override;
    bool submitForm(int formNumber) override;

    QList<TRahmenInfo> frames() override;
    std::unique_ptr<TDokument> frameDocument(int frameNumber) override;

    bool hasTextSelection() override;
    void clearSelection() override;

    bool scrollBy(int dx, int dy) override;
    bool execScript(const QString& code, const QString& language) override;

private:
    // Runs `rumpf` (a function body that may use `d`, the document, and
    // `alle`, its elements in document order) and gives its return value;
    // nullopt when the document is not reachable or the body threw.
    std::optional<QVariant> abfrage(const QString& rumpf);
    // The same for one element `e` at the index.
    std::optional<QVariant> elementAbfrage(int index, const QString& rumpf);
    bool elementAktion(int index, const QString& rumpf);

    std::shared_ptr<SeitenSkript> m_skript;
    QString m_weg;
};
