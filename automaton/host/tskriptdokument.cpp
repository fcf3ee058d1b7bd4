/*
 * Reads and operates a web page's document by composing JavaScript, running it through a
 * SeitenSkript and turning the answer into Qt types. Requests pass through abfrage(), which gives
 * a snippet the names d (the document) and alle (its elements in document order) and turns
 * exceptions into "no answer". Elements are addressed by their index in alle, which is looked up
 * anew in each query, so an index holds only until the page adds or removes elements. A frame is
 * the same class with a longer path expression to its document.
 */
#include "automaton/host/tskriptdokument.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

// Describes one element as TElementInfo wants it; `formen` is the document's
// form collection.
const char* const kInfoFunktion = R"(
function info(e, i, formen) {
  const steuer = ['INPUT', 'SELECT', 'TEXTAREA', 'BUTTON', 'OPTION'];
  const tag = String(e.tagName || '').toUpperCase();
  let f = steuer.includes(tag) ? e.form : null;
  if (!f && e.parentElement) f = e.parentElement.closest('form');
  return {
    index: i, tag: tag,
    name: e.getAttribute('name') || '',
    id: e.getAttribute('id') || '',
    type: typeof e.type === 'string' ? e.type.toLowerCase() : '',
    value: steuer.includes(tag) && e.value != null ? String(e.value) : '',
    href: typeof e.href === 'string' ? e.href : '',
    checked: e.checked === true,
    form: f ? Array.prototype.indexOf.call(formen, f) : -1
  };
}
)";

// Returns an expression over a variable `e`, which the surrounding snippet must define. The
// fallback to textContent serves elements without innerText or outerText, such as those of an SVG
// image.
QString textAusdruck(TElementText which) {
    switch (which) {
    case TElementText::InnerText:
        return QStringLiteral("(e.innerText !== undefined ? e.innerText : e.textContent)");
    case TElementText::OuterText:
        return QStringLiteral("(e.outerText !== undefined ? e.outerText : e.textContent)");
    case TElementText::InnerHtml: return QStringLiteral("e.innerHTML");
    case TElementText::OuterHtml: return QStringLiteral("e.outerHTML");
    }
    // Reached only by a value outside the enumeration; it yields an empty JavaScript string.
    return QStringLiteral("''");
}

// The keys must match those that kInfoFunktion returns. A misspelt key raises no error but reads
// as empty, 0 or false, and for "form" a 0 would mean the first form, not "none", which is -1.
TElementInfo zuInfo(const QVariantMap& m) {
    TElementInfo info;
    info.index = m.value(QStringLiteral("index")).toInt();
    info.tag = m.value(QStringLiteral("tag")).toString();
    info.name = m.value(QStringLiteral("name")).toString();
    info.id = m.value(QStringLiteral("id")).toString();
    info.type = m.value(QStringLiteral("type")).toString();
    info.value = m.value(QStringLiteral("value")).toString();
    info.href = m.value(QStringLiteral("href")).toString();
    info.form = m.value(QStringLiteral("form")).toInt();
    info.checked = m.value(QStringLiteral("checked")).toBool();
    return info;
}

// An empty language counts as JavaScript. Case and outer blanks do not matter: " JScript " is
// accepted, "vbscript" is not.
bool istJavaScript(const QString& sprache) {
    const QString s = sprache.trimmed().toLower();
    return s.isEmpty() || s == QLatin1String("javascript") || s == QLatin1String("jscript") ||
           s == QLatin1String("ecmascript") || s == QLatin1String("js");
}

}  // namespace

// `weg` is a JavaScript expression that yields the document. It is evaluated again in each query
// and not held as an object.
TSkriptDokument::TSkriptDokument(std::shared_ptr<SeitenSkript> skript, QString weg)
    : m_skript(std::move(skript)), m_weg(std::move(weg)) {}

// Lets JSON do the quoting, so quotes, backslashes and line breaks in the text cannot end the
// literal early. For a"b the array is ["a\"b"], 8 bytes; without the first and last byte the
// literal "a\"b" remains.
QString TSkriptDokument::jsText(const QString& text) {
    const QByteArray json = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    // "[...]" without its brackets is the string literal.
    return QString::fromUtf8(json.mid(1, json.size() - 2));
}

// `rumpf` is the body of a function and has to return its result. No value means that there is no
// script access, no document with a root element, or that the body threw. A body that returns
// nothing still counts as answered, with null.
std::optional<QVariant> TSkriptDokument::abfrage(const QString& rumpf) {
    // Both texts go in with a single arg() call, which does not search inserted text for
    // placeholders. In two calls, a "%1" or "%2" inside the body, for example in a value to type,
    // could be replaced as well.
    const QString code = QStringLiteral(
                             "(function() { try {\n"
                             "  const d = %1;\n"
                             "  if (!d || !d.documentElement) return {ok: false};\n"
                             "  const alle = d.getElementsByTagName('*');\n"
                             "  const wert = (function() { %2 })();\n"
                             "  return {ok: true, v: wert === undefined ? null : wert};\n"
                             "} catch (fehler) { return {ok: false, fehler: String(fehler)}; } })()")
                             .arg(m_weg, rumpf);
    const auto antwort = m_skript ? m_skript->ausfuehren(code) : std::nullopt;
    if (!antwort) return std::nullopt;
    const QVariantMap m = antwort->toMap();
    if (!m.value(QStringLiteral("ok")).toBool()) return std::nullopt;
    return m.value(QStringLiteral("v"));
}

// An index past the end finds no element and throws, which abfrage() reports as no answer. The
// body is inserted last, so percent signs in it stay as they are.
std::optional<QVariant> TSkriptDokument::elementAbfrage(int index, const QString& rumpf) {
    return abfrage(QStringLiteral("const e = alle[%1]; if (!e) throw 'kein Element'; %2")
                       .arg(index)
                       .arg(rumpf));
}

// True means that the statement ran without an exception, not that the page took any notice of it.
bool TSkriptDokument::elementAktion(int index, const QString& rumpf) {
    if (index < 0) return false;
    const auto wert = elementAbfrage(index, rumpf + QStringLiteral("; return true;"));
    return wert && wert->toBool();
}

QString TSkriptDokument::domain() {
    // Here and in the next two methods an unreachable document gives an empty string, the same as
    // an empty value.
    return abfrage(QStringLiteral("return d.domain || '';")).value_or(QVariant()).toString();
}

QString TSkriptDokument::bodyHtml() {
    return abfrage(QStringLiteral("return d.body ? d.body.innerHTML : '';")).value_or(QVariant()).toString();
}

QString TSkriptDokument::url() {
    return abfrage(QStringLiteral("return d.URL;")).value_or(QVariant()).toString();
}

// 0 also stands for a document that cannot be reached.
int TSkriptDokument::elementCount() {
    return abfrage(QStringLiteral("return alle.length;")).value_or(0).toInt();
}

QList<TElementInfo> TSkriptDokument::elements() {
    // One query describes all elements, so the page cannot change between two entries and the
    // position in the list equals the index. If describing one element throws, the whole list
    // comes back empty.
    const auto wert = abfrage(QString::fromLatin1(kInfoFunktion) +
                              QStringLiteral("return Array.from(alle, (e, i) => info(e, i, d.forms));"));
    QList<TElementInfo> liste;
    if (!wert) return liste;
    for (const QVariant& v : wert->toList()) liste.append(zuInfo(v.toMap()));
    return liste;
}

std::optional<TElementInfo> TSkriptDokument::element(int index) {
    if (index < 0) return std::nullopt;
    const auto wert = elementAbfrage(
        index, QString::fromLatin1(kInfoFunktion) + QStringLiteral("return info(e, %1, d.forms);").arg(index));
    if (!wert) return std::nullopt;
    return zuInfo(wert->toMap());
}

std::optional<QString> TSkriptDokument::elementText(int index, TElementText which) {
    if (index < 0) return std::nullopt;
    // No value means the element is missing; an element without text gives an empty string.
    const auto wert = elementAbfrage(index, QStringLiteral("return String(%1);").arg(textAusdruck(which)));
    if (!wert) return std::nullopt;
    return wert->toString();
}

QStringList TSkriptDokument::elementTexts(TElementText which) {
    // Each element has its own try, so one that throws becomes a null string and the positions
    // still match the indices.
    const auto wert = abfrage(QStringLiteral("return Array.from(alle, e => { try { return String(%1); }"
                                             " catch (f) { return null; } });")
                                  .arg(textAusdruck(which)));
    QStringList texte;
    if (!wert) return texte;
    for (const QVariant& v : wert->toList()) texte.append(v.isNull() ? QString() : v.toString());
    return texte;
}

std::optional<int> TSkriptDokument::elementAt(QPoint viewPosition) {
    // View pixels are page pixels divided by the zoom.
    const double zoom = m_skript ? m_skript->zoomFactor() : 1.0;
    // elementFromPoint() counts from the corner of the visible area, so scrolling needs no
    // correction. At a zoom of 1.5 the view position (300, 150) asks for (200, 100). A point
    // outside the area finds nothing and gives -1.
    const auto wert = abfrage(QStringLiteral("const e = d.elementFromPoint(%1, %2);"
                                             " return e ? Array.prototype.indexOf.call(alle, e) : -1;")
                                  .arg(viewPosition.x() / zoom)
                                  .arg(viewPosition.y() / zoom));
    if (!wert || wert->toInt() < 0) return std::nullopt;
    return wert->toInt();
}

// Assigning a value from script triggers no change event; a page that listens for one needs
// fireChange() afterwards.
bool TSkriptDokument::setValue(int index, const QString& value) {
    return elementAktion(index, QStringLiteral("e.value = %1").arg(jsText(value)));
}

bool TSkriptDokument::fireChange(int index) {
    // The event bubbles, so handlers on the form or on other ancestors see it as well.
    return elementAktion(index, QStringLiteral("e.dispatchEvent(new Event('change', {bubbles: true}))"));
}

bool TSkriptDokument::setFocus(int index) { return elementAktion(index, QStringLiteral("e.focus()")); }

bool TSkriptDokument::click(int index) { return elementAktion(index, QStringLiteral("e.click()")); }

bool TSkriptDokument::invokeMember(int index, const QString& member) {
    if (index < 0) return false;
    // The member is called without arguments and with the element as `this`, which DOM methods
    // need. A name that is missing or is no function gives false.
    const auto wert = elementAbfrage(
        index, QStringLiteral("const f = e[%1]; if (typeof f !== 'function') return false;"
                              " f.call(e); return true;")
                   .arg(jsText(member)));
    return wert && wert->toBool();
}

bool TSkriptDokument::setChecked(int index, bool checked) {
    // The type test in the snippet keeps elements without a checked state out: on a DIV the
    // assignment would merely create a new property and look like a success.
    if (index < 0) return false;
    const auto wert = elementAbfrage(
        index, QStringLiteral("if (typeof e.checked !== 'boolean') return false; e.checked = %1; return true;")
                   .arg(checked ? QStringLiteral("true") : QStringLiteral("false")));
    return wert && wert->toBool();
}

namespace {

// Keeps the order and length of the list; an entry that is no number becomes 0.
QList<int> zahlen(const QVariant& wert) {
    QList<int> liste;
    for (const QVariant& v : wert.toList()) liste.append(v.toInt());
    return liste;
}

}  // namespace

// An empty list means that the selector matched nothing, no value that it could not be evaluated.
// `alle` is copied into an array first because an HTML collection has no indexOf().
std::optional<QList<int>> TSkriptDokument::selectorIndices(const QString& css) {
    // An invalid selector throws, which the query reports as no answer.
    const auto wert = abfrage(QStringLiteral("const stelle = Array.from(alle);"
                                             " return Array.from(d.querySelectorAll(%1), e => stelle.indexOf(e));")
                                  .arg(jsText(css)));
    if (!wert) return std::nullopt;
    return zahlen(*wert);
}

// Finds controls whose label element or aria-label equals the text exactly, apart from outer
// blanks. The set keeps a control named in both ways from appearing twice. The controls are
// removed from a clone, so the page itself is not altered. The sort needs its comparison because
// the default one orders as text and would put 10 before 9.
QList<int> TSkriptDokument::labelIndices(const QString& label) {
    const auto wert = abfrage(QStringLiteral(
        "const text = %1.trim(); const stelle = Array.from(alle); const treffer = new Set();"
        "for (const l of d.getElementsByTagName('label')) {"
        // A label around its control reads without the control's own text.
        "  const k = l.cloneNode(true);"
        "  k.querySelectorAll('input, select, textarea, button').forEach(x => x.remove());"
        "  if ((k.textContent || '').trim() !== text) continue;"
        "  const e = l.control || (l.htmlFor ? d.getElementById(l.htmlFor) : null);"
        "  if (e) treffer.add(e);"
        "}"
        "for (const e of d.querySelectorAll('[aria-label]')) {"
        "  if (e.getAttribute('aria-label').trim() === text) treffer.add(e);"
        "}"
        "return Array.from(treffer, e => stelle.indexOf(e)).filter(i => i >= 0).sort((a, b) => a - b);")
                                  .arg(jsText(label)));
    // A failed query looks the same as no match here, unlike in selectorIndices().
    return wert ? zahlen(*wert) : QList<int>();
}

bool TSkriptDokument::selectOptionByText(int index, const QString& text) {
    if (index < 0) return false;
    const auto wert = elementAbfrage(
        index, QStringLiteral("if (!e.options) return false; const text = %1.trim();"
                              " const o = Array.from(e.options).find(o => (o.text || '').trim() === text);"
                              " if (!o) return false; e.value = o.value; o.selected = true; return true;")
                   .arg(jsText(text)));
    return wert && wert->toBool();
}

// The element numbers are indices into alle and can be passed to element(). They cover what lies
// inside the form tag; a control tied to the form only by its form attribute is missing here,
// though element() names that form for it. The map spares a search through all elements for each
// entry.
QList<TFormularInfo> TSkriptDokument::forms() {
    const auto wert = abfrage(QStringLiteral(
        "const stelle = new Map(); Array.from(alle).forEach((e, i) => stelle.set(e, i));"
        "return Array.from(d.forms, (f, n) => ({"
        "  nummer: n, name: f.getAttribute('name') || '', id: f.getAttribute('id') || '',"
        "  action: f.getAttribute('action') || '',"
        "  elemente: Array.from(f.getElementsByTagName('*'), e => stelle.get(e)) }));"));
    QList<TFormularInfo> liste;
    if (!wert) return liste;
    for (const QVariant& v : wert->toList()) {
        const QVariantMap m = v.toMap();
        TFormularInfo form;
        form.nummer = m.value(QStringLiteral("nummer")).toInt();
        form.name = m.value(QStringLiteral("name")).toString();
        form.id = m.value(QStringLiteral("id")).toString();
        form.action = m.value(QStringLiteral("action")).toString();
        for (const QVariant& e : m.value(QStringLiteral("elemente")).toList()) form.elemente.append(e.toInt());
        liste.append(form);
    }
    return liste;
}

bool TSkriptDokument::submitForm(int formNumber) {
    if (formNumber < 0) return false;
    // Through the prototype: a field named "submit" hides the form's own member.
    const auto wert = abfrage(QStringLiteral("const f = d.forms[%1]; if (!f) return false;"
                                             " HTMLFormElement.prototype.submit.call(f); return true;")
                                  .arg(formNumber));
    return wert && wert->toBool();
}

// The numbers follow the order of the selector 'frame, iframe'. frameDocument() uses the same
// selector, and the two must stay alike for a number from here to reach the right frame.
QList<TRahmenInfo> TSkriptDokument::frames() {
    const auto wert = abfrage(QStringLiteral(
        "return Array.from(d.querySelectorAll('frame, iframe'), (f, n) => ({"
        "  nummer: n, name: f.getAttribute('name') || '', src: f.getAttribute('src') || '' }));"));
    QList<TRahmenInfo> liste;
    if (!wert) return liste;
    for (const QVariant& v : wert->toList()) {
        const QVariantMap m = v.toMap();
        liste.append({m.value(QStringLiteral("nummer")).toInt(), m.value(QStringLiteral("name")).toString(),
                      m.value(QStringLiteral("src")).toString()});
    }
    return liste;
}

std::unique_ptr<TDokument> TSkriptDokument::frameDocument(int frameNumber) {
    if (frameNumber < 0) return nullptr;
    // The new path wraps the present one, so frames can be nested to any depth, and it follows a
    // frame that loads another page. The present path goes in before the number and must therefore
    // contain no "%2" of its own.
    const QString weg = QStringLiteral("(function() { const r = (%1).querySelectorAll('frame, iframe')[%2];"
                                       " return r ? r.contentDocument : null; })()")
                            .arg(m_weg)
                            .arg(frameNumber);
    auto rahmen = std::make_unique<TSkriptDokument>(m_skript, weg);
    // Only a frame whose document we can reach counts.
    if (!rahmen->abfrage(QStringLiteral("return true;"))) return nullptr;
    return rahmen;
}

// A mere caret is not of type 'Range', and a range over an image alone has no text; both give
// false.
bool TSkriptDokument::hasTextSelection() {
    const auto wert = abfrage(QStringLiteral(
        "const s = d.defaultView.getSelection(); return !!s && s.type === 'Range' && String(s).length > 0;"));
    return wert && wert->toBool();
}

void TSkriptDokument::clearSelection() {
    // The answer is dropped: without a reachable document there is no selection to clear.
    abfrage(QStringLiteral("const s = d.defaultView.getSelection(); if (s) s.removeAllRanges(); return true;"));
}

// Positive values scroll right and down. True says that the call ran; at the edge of the page
// nothing need have moved.
bool TSkriptDokument::scrollBy(int dx, int dy) {
    const auto wert = abfrage(QStringLiteral("d.defaultView.scrollBy(%1, %2); return true;").arg(dx).arg(dy));
    return wert && wert->toBool();
}

bool TSkriptDokument::execScript(const QString& code, const QString& language) {
    if (!istJavaScript(language)) return false;
    // Indirect eval in the document's window: the code runs as page script there.
    const auto wert = abfrage(QStringLiteral("d.defaultView.eval(%1); return true;").arg(jsText(code)));
    return wert && wert->toBool();
}
