/*
 * Opens real message boxes through QtDialogService and examines them while they are open. The
 * service's call blocks in the box's own event loop, so a zero timer is queued beforehand. Its
 * callback finds the active box, notes what it shows and closes it, and only then does the call
 * return.
 */
#include "common/qtdialogservice.h"

#include <QApplication>
#include <QAbstractButton>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Holds copies of what the box showed, because the box is read while open and compared after it
// has closed.
struct Gezeigt {
    QMessageBox::Icon symbol = QMessageBox::NoIcon;
    QString titel;
    QString text;
    Qt::TextFormat format = Qt::AutoText;
};

// Shows the box as the program does and reads it while it is open.
Gezeigt zeigen(const std::function<void(QtDialogService&)>& aufruf) {
    Gezeigt gezeigt;
    // Has to be queued before the call below, which does not return until the box is closed.
    // Capturing the local by reference works because the callback runs inside that call.
    QTimer::singleShot(0, [&gezeigt] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // Without a box the defaults remain, and the comparisons in the test fail.
        if (!box) return;
        gezeigt = {box->icon(), box->windowTitle(), box->text(), box->textFormat()};
        // A question is answered with No, a box without that button is simply accepted.
        box->button(QMessageBox::No) ? box->button(QMessageBox::No)->click() : box->accept();
    });
    QtDialogService dialoge;
    aufruf(dialoge);
    return gezeigt;
}

}  // namespace

TEST(QtDialogService, AFailureReadsAsAnErrorAndANoticeAsANotice) {
    QApplication::setApplicationDisplayName(QStringLiteral("Tirelo"));
    const Gezeigt fehler = zeigen([](QtDialogService& d) { d.showError(QStringLiteral("Datei fehlt")); });
    EXPECT_EQ(fehler.symbol, QMessageBox::Critical);
    EXPECT_EQ(fehler.titel, QStringLiteral("Tirelo – Fehler"));
    EXPECT_EQ(fehler.text, QStringLiteral("Datei fehlt"));

    const Gezeigt hinweis = zeigen([](QtDialogService& d) { d.showMessage(QStringLiteral("3 Ziehungen importiert.")); });
    EXPECT_EQ(hinweis.symbol, QMessageBox::Information);
    EXPECT_EQ(hinweis.titel, QStringLiteral("Tirelo"));
}

TEST(QtDialogService, AQuestionThatLosesDataDefaultsToNoAndAnEnterKeepsEverything) {
    // The harmless question defaults to Yes and returns true, the losing one defaults to No and
    // returns false.
    for (const bool verlierend : {false, true}) {
        SCOPED_TRACE(verlierend);
        QMessageBox::StandardButton vorgabe = QMessageBox::NoButton;
        QTimer::singleShot(0, [&vorgabe] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            // What Enter presses: the default button the box shows.
            QPushButton* standard = nullptr;
            for (QPushButton* knopf : box->findChildren<QPushButton*>()) {
                if (knopf->isDefault()) standard = knopf;
            }
            if (!standard) {
                // Closes the box even without a default button, as the blocked call would
                // otherwise never return. The noted button stays NoButton, so the test still
                // fails.
                box->reject();
                return;
            }
            vorgabe = box->standardButton(standard);
            standard->click();
        });
        QtDialogService dialoge;
        const bool ja = verlierend ? dialoge.askBeforeLosing(QStringLiteral("Alle Tipps löschen?"), QString())
                                   : dialoge.askYesNo(QStringLiteral("Weiter?"), QString());
        EXPECT_EQ(vorgabe, verlierend ? QMessageBox::No : QMessageBox::Yes);
        EXPECT_EQ(ja, !verlierend);
    }
}

TEST(QtDialogService, MarkupInATextIsShownAsItStands) {
    // A server's reply or a page's text must not draw a dialog of its own.
    const QString markup = QStringLiteral("<h1>Update</h1><a href=\"http://x\">Jetzt installieren</a>");
    const std::function<void(QtDialogService&)> aufrufe[] = {
        [&](QtDialogService& d) { d.showMessage(markup); },
        [&](QtDialogService& d) { d.showError(markup); },
        [&](QtDialogService& d) { EXPECT_FALSE(d.askYesNo(markup, QStringLiteral("Frage"))); },
    };
    for (const auto& aufruf : aufrufe) {
        const Gezeigt gezeigt = zeigen(aufruf);
        EXPECT_EQ(gezeigt.text, markup);
        // The text comes back unchanged in either format, so this is the check that matters: with
        // AutoText, Qt would recognise the tags and render them.
        EXPECT_EQ(gezeigt.format, Qt::PlainText);
    }
}
