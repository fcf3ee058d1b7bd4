// The host's widgets on their own: the engine's start switch, the message
// window and the bottom bar's layout.
#include "automaton/host/ui/enginesandbox.h"
#include "automaton/host/ui/softwarerendering.h"
#include "automaton/host/ui/tmsgbox.h"
#include "automaton/host/ui/tuntereleiste.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// --- browser engine start ----------------------------------------------------------

// An environment variable as it was before the test, put back afterwards.
class Umgebungswert {
public:
    // Whether the variable was set is kept apart from its value, because qgetenv gives an empty
    // array both for an unset variable and for one set to nothing. The name is held as a pointer,
    // so it has to outlive the object; string literals do.
    explicit Umgebungswert(const char* name)
        : m_name(name), m_da(qEnvironmentVariableIsSet(name)), m_wert(qgetenv(name)) {}
    ~Umgebungswert() {
        // A variable that was missing before is removed again instead of being left behind as an
        // empty one, which qEnvironmentVariableIsSet would report as set.
        if (m_da) qputenv(m_name, m_wert);
        else qunsetenv(m_name);
    }
    // A copy would put the old value back a second time when it went out of scope.
    Umgebungswert(const Umgebungswert&) = delete;
    Umgebungswert& operator=(const Umgebungswert&) = delete;

private:
    const char* m_name;
    bool m_da;
    QByteArray m_wert;
};

TEST(EngineSandbox, OffForTheSuperuserOnlyWhateverOtherFlagsAreSet) {
    // Both guards stand before the first change to the environment, so the old values come back at
    // the end of the test even when an expectation fails.
    const Umgebungswert flags("QTWEBENGINE_CHROMIUM_FLAGS");
    const Umgebungswert sandbox("QTWEBENGINE_DISABLE_SANDBOX");
    const struct {
        bool root;
        const char* flags;  // nullptr: not set
        bool sandboxAus;
    } faelle[] = {
        {false, nullptr, false},
        {false, "--disable-gpu", false},
        {true, nullptr, true},
        {true, "--disable-gpu", true},
    };
    for (const auto& fall : faelle) {
        // The switch is cleared for each row. Otherwise the last row would pass on the value left
        // by the root row before it, even if prepare() did nothing.
        qunsetenv("QTWEBENGINE_DISABLE_SANDBOX");
        if (fall.flags) qputenv("QTWEBENGINE_CHROMIUM_FLAGS", QByteArray(fall.flags));
        else qunsetenv("QTWEBENGINE_CHROMIUM_FLAGS");
        EngineSandbox::prepare(fall.root);
        const std::string name = std::string(fall.root ? "root " : "user ") + (fall.flags ? fall.flags : "-");
        EXPECT_EQ(qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"), fall.sandboxAus) << name;
        // For the rows with nullptr this compares a null QByteArray with what qgetenv gives for an
        // unset variable. Qt treats null and empty arrays as equal, so the check holds without a
        // special case.
        EXPECT_EQ(qgetenv("QTWEBENGINE_CHROMIUM_FLAGS"), QByteArray(fall.flags)) << name << ": other flags stay";
    }
}

// --- message window --------------------------------------------------------------

TEST(MsgBox, TextIsCentredInItsArea) {
    TMsgBox box;
    box.setText(QStringLiteral("Hallo\nzweite Zeile"));
    box.show();
    auto* feld = box.findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
    ASSERT_NE(feld, nullptr);
    // The viewport width and the line layouts are read after the window is on screen, because both
    // depend on its final size.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    const int breite = feld->viewport()->width();
    for (QTextBlock block = feld->document()->firstBlock(); block.isValid(); block = block.next()) {
        ASSERT_GT(block.layout()->lineCount(), 0);
        // The natural rectangle covers just the text. The line's full rectangle spans the
        // available width and would look centred under any alignment. In a viewport 200 wide, text
        // from 70 to 130 leaves 70 on the left and 200 - 130 = 70 on the right.
        const QRectF zeile = block.layout()->lineAt(0).naturalTextRect();
        // Equal room on both sides, give or take the document margin.
        EXPECT_NEAR(zeile.left(), breite - zeile.right(), 2 * feld->document()->documentMargin() + 2)
            << block.text().toStdString();
    }
    // Centring must not show in the text handed back: same line break, no padding.
    EXPECT_EQ(box.text(), QStringLiteral("Hallo\nzweite Zeile"));
}

// --- bottom bar ------------------------------------------------------------------------

TEST(UntereLeiste, LayoutFollowsTheWidth) {
    for (int breite : {700, 1000, 1600}) {
        TUntereLeiste leiste;
        leiste.resize(breite, TUntereLeiste::kHoehe);
        // Qt holds back the resize event of a widget that is not shown yet, so the layout is asked
        // for directly.
        leiste.anordnen();
        const QRect go = leiste.go->geometry();
        const QRect stop = leiste.stop->geometry();
        // The 10 is made up of the gap of 5 between the two buttons, checked next, and 5 left free
        // at the right edge.
        EXPECT_EQ(go.x(), breite - go.width() - stop.width() - 10) << breite;
        EXPECT_EQ(stop.x(), go.x() + go.width() + 5) << breite;
        EXPECT_EQ(leiste.adresse->geometry().x() + leiste.adresse->width(), go.x() - 20) << breite;
        EXPECT_EQ(leiste.klappe->width(), breite - 2 * TUntereLeiste::kRand) << breite;
        const QRect klein = leiste.elementPanel->geometry();
        const QRect status = leiste.statusPanel->geometry();
        EXPECT_EQ(status.x(), klein.x() + klein.width() + 10) << breite;
        // The division comes first and drops the remainder: with 500 pixels left, 500 / 3 * 2
        // gives 332, while 500 * 2 / 3 would give 333.
        EXPECT_EQ(status.width(), (breite - status.x()) / 3 * 2) << breite;
        const QRect fortschritt = leiste.fortschritt->geometry();
        EXPECT_EQ(fortschritt.x(), status.x() + status.width() + 10) << breite;
        // x plus width is used because QRect::right() lies one pixel further left.
        EXPECT_EQ(fortschritt.x() + fortschritt.width(), breite - 10) << breite;
        const QRect label = leiste.statusLabel->geometry();
        EXPECT_GE(label.height(), leiste.statusLabel->fontMetrics().height()) << breite;
        EXPECT_EQ(label.x(), fortschritt.x()) << breite;
        // bottom() is the label's last own pixel row, so the two may touch but not share a row.
        EXPECT_LT(label.bottom(), fortschritt.top()) << "the label must not overlap the bar";
        // Rows count from 0, so kHoehe - 1 is the last one inside the bar.
        EXPECT_LE(fortschritt.bottom(), TUntereLeiste::kHoehe - 1) << breite;
        EXPECT_GE(fortschritt.height(), 6) << breite;
    }
}

TEST(UntereLeiste, TogglesLookLikeButtonsWhetherOnOrOff) {
    // A toggle that is off must not pass for a plain label beside its on neighbour.
    TUntereLeiste leiste;
    for (QToolButton* knopf : {leiste.mausabbruch, leiste.popupsperre, leiste.rechteTaste}) {
        EXPECT_TRUE(knopf->isCheckable()) << knopf->objectName().toStdString();
        // An auto-raise button draws its frame only while the mouse is over it, so it would look
        // flat at rest.
        EXPECT_FALSE(knopf->autoRaise()) << knopf->objectName().toStdString();
    }
}

TEST(UntereLeiste, TopBarCollapsesAndExpands) {
    TUntereLeiste leiste;
    // The first click has to collapse the bar, which also fixes that a new one starts expanded.
    // State and height are checked together since the one handler has to change both.
    leiste.klappe->click();
    EXPECT_TRUE(leiste.eingeklappt());
    EXPECT_EQ(leiste.height(), TUntereLeiste::kEingeklappt);
    leiste.klappe->click();
    EXPECT_FALSE(leiste.eingeklappt());
    EXPECT_EQ(leiste.height(), TUntereLeiste::kHoehe);
}

}  // namespace

TEST(SoftwareRendering, KnowsTheSoftwareRasterisersByName) {
    // The false rows guard against matching too much: the AMD name contains "LLVM" and the Intel
    // one "Mesa", yet both are graphics hardware. An empty name, where nothing is known, counts as
    // hardware too.
    const struct {
        const char* renderer;
        bool software;
    } cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Software Rasterizer", true},
        {"Mesa DRI swrast", true},
        {"Microsoft Basic Render Driver", true},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"NVIDIA GeForce GTX 1060/PCIe/SSE2", false},
        {"AMD Radeon RX 580 Series (polaris10, LLVM 15.0.6, DRM 3.49, 6.1.0)", false},
        {"", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SoftwareRendering::isSoftwareRenderer(QString::fromLatin1(c.renderer)), c.software) << c.renderer;
    }
}
