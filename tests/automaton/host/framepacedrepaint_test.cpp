// The script editor at full pace: painted at most once per screen frame,
// and always showing the latest text once the changes stop.
#include "automaton/host/ui/framepacedrepaint.h"

#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace {

// Counts the paint events the editor's viewport receives.
class Malzaehler : public QObject {
public:
    int anzahl = 0;

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override {
        if (ereignis->type() == QEvent::Paint) ++anzahl;
        return QObject::eventFilter(objekt, ereignis);
    }
};

class FramePacedRepaintTest : public ::testing::Test {
protected:
    FramePacedRepaintTest() : takt(new FramePacedRepaint(editor)) {
        QObject::connect(editor.document(), &QTextDocument::contentsChange, takt, &FramePacedRepaint::changed);
        editor.viewport()->installEventFilter(&zaehler);
        editor.resize(300, 400);
        editor.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&editor));
    }
    void ersteZeileWeg() {
        QTextCursor cursor(editor.document());
        cursor.setPosition(0);
        cursor.movePosition(QTextCursor::NextBlock, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
    }

    QPlainTextEdit editor;
    FramePacedRepaint* takt;
    Malzaehler zaehler;
};

TEST_F(FramePacedRepaintTest, ChangesFasterThanTheScreenPaintOncePerFrame) {
    QStringList zeilen;
    for (int i = 0; i < 400; ++i) zeilen << QStringLiteral("// Zeile %1").arg(i);
    editor.setPlainText(zeilen.join(QLatin1Char('\n')));
    QTest::qWait(50);
    zaehler.anzahl = 0;
    QElapsedTimer uhr;
    uhr.start();
    // One line per pass of the event loop, as a script at TIMERTEMPO:0 runs.
    for (int i = 0; i < 399; ++i) {
        ersteZeileWeg();
        QCoreApplication::processEvents();
    }
    const qint64 dauer = uhr.elapsed();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !takt->waiting(); }, 2000));
    EXPECT_LE(zaehler.anzahl, dauer / 16 + 3) << "over " << dauer << " ms";
    EXPECT_TRUE(editor.updatesEnabled());
    EXPECT_EQ(editor.document()->firstBlock().text(), QStringLiteral("// Zeile 399"));
}

TEST_F(FramePacedRepaintTest, AChangeAfterAQuietFramePaintsAtOnce) {
    editor.setPlainText(QStringLiteral("a\nb"));
    QTest::qWait(50);
    zaehler.anzahl = 0;
    ersteZeileWeg();
    EXPECT_FALSE(takt->waiting());
    EXPECT_TRUE(editor.updatesEnabled());
    EXPECT_TRUE(QTest::qWaitFor([&] { return zaehler.anzahl > 0; }, 2000));
}

}  // namespace
