// Turns the user guide (HTML) into the PDF the analyser opens from its help
// menu. Runs at build time, without a display.
#include <QFile>
#include <QGuiApplication>
#include <QPageSize>
#include <QPdfWriter>
#include <QAbstractTextDocumentLayout>
#include <QTextDocument>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 3) return 2;
    QFile html(QString::fromLocal8Bit(argv[1]));
    if (!html.open(QIODevice::ReadOnly)) return 1;
    QPdfWriter pdf(QString::fromLocal8Bit(argv[2]));
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
    pdf.setTitle(QStringLiteral("Valdrups Zahlorak Tirelo 7/49"));
    QTextDocument doc;
    // Lay the text out at the PDF's resolution so point sizes stay points.
    doc.documentLayout()->setPaintDevice(&pdf);
    doc.setHtml(QString::fromUtf8(html.readAll()));
    doc.print(&pdf);
    return 0;
}
