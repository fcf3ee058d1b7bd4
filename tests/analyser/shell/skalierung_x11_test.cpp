// The main window made taller on a real screen: every field keeps its text
// whole, no field of a tip row runs into the next, the menu bar grows with
// the pages, and the window stays on the screen.
#include "analyser/app/verdrahtung.h"
#include "analyser/shell/ui/lottotippseite.h"
#include "analyser/shell/ui/tform1.h"
#include "tests/support/scripteddialogs.h"
#include "tests/support/tempenvironment.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QScreen>
#include <QStyle>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// A field's text fits between its frame and margins.
bool ganzSichtbar(const QLineEdit* e) {
    const int rahmen = e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, e);
    return e->fontMetrics().horizontalAdvance(e->text()) <= e->width() - 2 * rahmen - 4;
}

// The row's fields from left to right: numbers, hits, cross sum.
QList<QLineEdit*> reihe(LottotippSeite* seite, int r) {
    QList<QLineEdit*> felder;
    for (int p = 1; p <= 7; ++p) felder << seite->feld(r, p);
    return felder << seite->trefferFeld(r) << seite->quersummenFeld(r);
}

}  // namespace

TEST(Skalierung, TallerWindowsShowEveryNumberWholeAndStayOnTheScreen) {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "needs an X11 display";
    TempEnvironment env;
    ScriptedDialogs dialoge;
    TForm1 form;
    verdrahten(form);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    LottotippSeite* seite = form.lottotippSeite();
    for (int r = 1; r <= LottotippSeite::Reihen; ++r) {
        for (int p = 1; p <= 7; ++p) seite->feld(r, p)->setText(QStringLiteral("48"));
        seite->trefferFeld(r)->setText(QStringLiteral("6 + B"));
        seite->quersummenFeld(r)->setText(QStringLiteral("322"));
    }
    const int start = form.height();
    const int breite = seite->feld(1, 1)->width();
    const qreal menuePunkte = form.menuBar()->font().pointSizeF();
    const QRect schirm = form.screen()->availableGeometry();

    for (const double faktor : {1.0, 1.5, 1.94, 1.0}) {
        form.resize(form.width(), qRound(start * faktor));
        EXPECT_TRUE(QTest::qWaitFor([&] { return form.height() == qRound(start * faktor); })) << faktor;
        QApplication::processEvents();
        EXPECT_NEAR(seite->feld(1, 1)->width(), breite * faktor, 2) << faktor;
        EXPECT_NEAR(form.menuBar()->font().pointSizeF(), menuePunkte * faktor, 0.2) << faktor;
        EXPECT_LE(form.width(), schirm.width()) << faktor;
        for (int r = 1; r <= LottotippSeite::Reihen; ++r) {
            const QList<QLineEdit*> felder = reihe(seite, r);
            for (int i = 0; i < felder.size(); ++i) {
                QLineEdit* e = felder[i];
                EXPECT_TRUE(ganzSichtbar(e)) << faktor << " " << e->objectName().toStdString() << " " << e->width();
                if (i + 1 < felder.size()) {
                    EXPECT_LT(e->geometry().right(), felder[i + 1]->geometry().left())
                        << faktor << " " << e->objectName().toStdString() << " runs into the next field";
                }
            }
            // The row's label keeps its caption whole too.
            QLabel* label = seite->reihenLabel(r);
            EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width()) << faktor << " row " << r;
            EXPECT_LT(label->geometry().right(), seite->feld(r, 1)->geometry().left()) << faktor << " row " << r;
        }
        EXPECT_LE(seite->quersummenFeld(1)->mapTo(&form, QPoint(seite->quersummenFeld(1)->width(), 0)).x(),
                  form.width())
            << faktor;
    }
}
