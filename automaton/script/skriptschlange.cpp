#include "automaton/script/skriptschlange.h"

#include "automaton/script/plaintexteditor.h"

namespace {

// A line of the editor's text: where it starts and how long it is without
// its line break.
struct Stelle {
    qsizetype anfang = 0;
    qsizetype laenge = 0;
    bool letzte = true;
};

Stelle finde(const QString& text, int index) {
    qsizetype anfang = 0;
    for (int i = 0; i < index; ++i) anfang = text.indexOf(QLatin1Char('\n'), anfang) + 1;
    const qsizetype ende = text.indexOf(QLatin1Char('\n'), anfang);
    if (ende < 0) return {anfang, text.size() - anfang, true};
    return {anfang, ende - anfang, false};
}

}  // namespace

Skriptschlange::Skriptschlange(PlainTextEditor& editor) : m_editor(editor) {}

int Skriptschlange::count() const {
    // Every line break starts another line; an empty last line is only the
    // place after a final line break.
    const QString text = m_editor.text();
    int lines = static_cast<int>(text.count(QLatin1Char('\n'))) + 1;
    if (text.isEmpty() || text.endsWith(QLatin1Char('\n'))) --lines;
    return lines;
}

QString Skriptschlange::line(int index) const {
    if (index < 0 || index >= count()) return QString();
    const QString text = m_editor.text();
    const Stelle stelle = finde(text, index);
    return text.mid(stelle.anfang, stelle.laenge);
}

QStringList Skriptschlange::lines() const {
    QStringList result = m_editor.text().split(QLatin1Char('\n'));
    result.resize(count());
    return result;
}

void Skriptschlange::removeLine(int index) {
    if (index < 0 || index >= count()) return;
    const Stelle stelle = finde(m_editor.text(), index);
    if (!stelle.letzte) {
        // The line and its line break.
        m_editor.replace(stelle.anfang, stelle.laenge + 1, QString());
    } else if (stelle.anfang > 0) {
        // The last line has no break of its own: take the one before it.
        m_editor.replace(stelle.anfang - 1, stelle.laenge + 1, QString());
    } else {
        m_editor.replace(stelle.anfang, stelle.laenge, QString());
    }
}

void Skriptschlange::replaceLine(int index, const QString& text) {
    if (index < 0 || index >= count()) return;
    const Stelle stelle = finde(m_editor.text(), index);
    m_editor.replace(stelle.anfang, stelle.laenge, text);
}

void Skriptschlange::clear() { m_editor.setText(QString()); }

void Skriptschlange::setLines(const QStringList& lines) {
    QString text = lines.join(QLatin1Char('\n'));
    // An empty last line only marks the place after a final line break, so
    // a blank last line needs a break of its own to stay a line.
    if (!lines.isEmpty() && lines.last().isEmpty()) text += QLatin1Char('\n');
    m_editor.setText(text);
}
