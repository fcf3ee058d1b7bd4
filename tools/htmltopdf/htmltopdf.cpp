// Turns the user guide (HTML) into the PDF the analyser opens from its help
// menu. Runs at build time, without a display.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QGuiApplication>
#include <QPageSize>
#include <QPdfWriter>
#include <QAbstractTextDocumentLayout>
#include <QTextDocument>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // An optional third argument is the folder of the guide's pictures.
    if (argc != 3 && argc != 4) return 2;
    QFile html(QString::fromLocal8Bit(argv[1]));
    if (!html.open(QIODevice::ReadOnly)) return 1;
    QPdfWriter pdf(QFileInfo(QString::fromLocal8Bit(argv[2])).absoluteFilePath());
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
    pdf.setTitle(QStringLiteral("Valdrups Zahlorak"));
    QTextDocument doc;
    // Lay the text out at the PDF's resolution so point sizes stay points.
    doc.documentLayout()->setPaintDevice(&pdf);
    QString text = QString::fromUtf8(html.readAll());
    // Pictures are looked up in their folder; a picture that was not taken
    // (no developer tools built) is left out rather than laid out empty.
    if (argc == 4) QDir::setCurrent(QString::fromLocal8Bit(argv[3]));
    static const QRegularExpression bild(QStringLiteral("<img[^>]*src=\"([^\"]+)\"[^>]*>"));
    for (auto treffer = bild.globalMatch(text); treffer.hasNext();) {
        const auto t = treffer.next();
        if (argc != 4 || !QFileInfo::exists(t.captured(1))) text.replace(t.captured(0), QString());
    }
    doc.setHtml(text);
    doc.print(&pdf);
    return 0;
}
