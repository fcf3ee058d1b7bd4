#pragma once

#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

// One loaded page document (the top document of a browser or one of its
// frames), as click scripts, the element inspector and the page search see
// it. Elements are addressed by their position in the document's collection
// of all elements in document order (the "source index" that index
// addressing and the inspector's lists use), so an implementation can live on
// the far side of a script bridge and needs no live object handles.
//
// Every call reads the document as it is at that moment. A call that cannot
// be carried out (no such element or form, the page script failed, the
// document went away) returns false, nullopt or an empty value; callers
// decide whether that is an error.

// Which text of an element to read.
enum class TElementText {
    InnerText,  // the rendered text of the element's content
    OuterText,  // the element's outer text (as read, the same as its inner text)
    InnerHtml,
    OuterHtml,
};

// What describes an element without reading its (possibly large) texts.
struct TElementInfo {
    int index = -1;   // position in the collection of all elements
    QString tag;      // tag name in upper case, e.g. "INPUT", "A"
    QString name;     // name attribute, empty when none
    QString id;       // id attribute, empty when none
    QString type;     // type property in lower case ("text", "file", "submit", ...), empty when none
    QString value;    // current value property of form controls, empty otherwise
    QString href;     // target of links, empty otherwise
    int form = -1;    // number of the form the element belongs to, -1 when none
    bool checked = false;  // a ticked check box or radio button
};

struct TFormularInfo {
    int nummer = -1;       // position among the document's forms, from 0
    QString name;
    QString id;
    QString action;
    QList<int> elemente;   // source indices of all descendants, in document order
};

struct TRahmenInfo {
    int nummer = -1;  // position among the document's frames, from 0, in document order
    QString name;
    QString src;
};

class TDokument {
public:
    virtual ~TDokument() = default;

    // Host part of the document's address ("www.example.com"); empty for
    // local or blank documents.
    virtual QString domain() = 0;
    // The HTML markup inside the body element; empty when there is no body.
    virtual QString bodyHtml() = 0;
    // The document's address.
    virtual QString url() = 0;

    // --- elements, by source index
    virtual int elementCount() = 0;
    virtual QList<TElementInfo> elements() = 0;
    virtual std::optional<TElementInfo> element(int index) = 0;
    virtual std::optional<QString> elementText(int index, TElementText which) = 0;
    // The chosen text of every element in document order, in one pass; an
    // element whose text cannot be read gives a null QString.
    virtual QStringList elementTexts(TElementText which) = 0;
    // The element at a point of the view (view coordinates, pixels).
    virtual std::optional<int> elementAt(QPoint viewPosition) = 0;

    // --- element actions; false when the element does not exist or the action failed
    virtual bool setValue(int index, const QString& value) = 0;
    virtual bool fireChange(int index) = 0;   // the element's change handler
    virtual bool setFocus(int index) = 0;
    virtual bool click(int index) = 0;
    // Calls the element's member of that name without arguments.
    virtual bool invokeMember(int index, const QString& member) = 0;
    // Sets the checked state of a check box or radio button (the property,
    // not a click, so no click handler runs and a ticked box stays ticked);
    // false for elements without a checked state. The caller fires the
    // change handler itself.
    virtual bool setChecked(int index, bool checked) = 0;

    // --- finding elements as web pages describe them
    // Source indices of the elements a CSS selector matches, in document
    // order; nullopt when the selector is not valid (or the page unreachable).
    virtual std::optional<QList<int>> selectorIndices(const QString& css) {
        Q_UNUSED(css);
        return std::nullopt;
    }
    // Source indices of the controls whose label (a LABEL element, or an
    // aria-label) reads the text, blanks at the ends aside.
    virtual QList<int> labelIndices(const QString& label) {
        Q_UNUSED(label);
        return {};
    }
    // Selects the option of a SELECT whose visible text is the text; false
    // when the element is no SELECT or has no such option. The caller fires
    // the change handler.
    virtual bool selectOptionByText(int index, const QString& text) {
        Q_UNUSED(index);
        Q_UNUSED(text);
        return false;
    }

    // --- forms
    virtual QList<TFormularInfo> forms() = 0;
    virtual bool submitForm(int formNumber) = 0;

    // --- frames
    virtual QList<TRahmenInfo> frames() = 0;
    // The document of a frame by its number; nullptr when there is none.
    virtual std::unique_ptr<TDokument> frameDocument(int frameNumber) = 0;

    // --- the user's selection
    // The user has selected text on the page.
    virtual bool hasTextSelection() { return false; }
    virtual void clearSelection() {}

    // --- the document's window
    virtual bool scrollBy(int dx, int dy) = 0;
    // Runs script text in the named script language ("JavaScript",
    // "javascript", ...); false when the language is not available or the
    // script raised an error.
    virtual bool execScript(const QString& code, const QString& language) = 0;
};
