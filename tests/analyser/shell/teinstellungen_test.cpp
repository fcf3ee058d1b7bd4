// The settings store through the main window: the controls show what was
// read and are written back as they stand.
#include "analyser/shell/teinstellungen.h"
#include "analyser/shell/tsitzung.h"
#include "analyser/shell/ui/formbau.h"
#include "analyser/shell/ui/tform1.h"
#include "common/registrykey.h"
#include "common/tdatetime.h"
#include "tests/support/tempenvironment.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QSpinBox>

#include <gtest/gtest.h>

namespace {

// The key that saving and loading use, opened directly so a test can prepare values or inspect
// them without going through the session.
RegistryKey schluessel() { return RegistryKey(QStringLiteral("Valdrup"), QStringLiteral("Tirelo7")); }

// Searches all levels below w for a child with this object name and type. The callers use the
// result at once, so the name must belong to an existing control of type T.
template <typename T>
T* kind(const QWidget& w, const char* name) {
    return w.findChild<T*>(QString::fromLatin1(name));
}

}  // namespace

TEST(TEinstellungen, RoundTripKeepsEveryFamily) {
    TempEnvironment env;
    {
        // This window is gone before the second one is built, so what the second shows can only
        // come from the store.
        TForm1 form;
        kind<QCheckBox>(form, "CheckBox1")->setChecked(true);
        kind<QCheckBox>(form, "CheckBox3")->setChecked(false);
        kind<QSpinBox>(form, "UpDown7")->setValue(1234);
        kind<QLineEdit>(form, "Edit101")->setText(QStringLiteral("17"));
        kind<QLineEdit>(form, "ProxyHostEdit")->setText(QStringLiteral("proxy.lan"));
        kind<QLineEdit>(form, "ProxyPortEdit")->setText(QStringLiteral("3128"));
        kind<QDateEdit>(form, "DateTimePicker2")->setDate(QDate(2015, 3, 7));
        TSitzung& sitzung = form.sitzung();
        // No language has the number 9, yet it must come back unchanged instead of being replaced
        // by a valid one.
        sitzung.setSprache(9);
        sitzung.setLosnummer(QStringLiteral("1234567"));
        sitzung.setWert(QStringLiteral("Spiel77Ja"), 1);
        sitzung.setWert(QStringLiteral("Super6Ja"), 0);
        // The controls were set without any explicit transfer; the session already holds their
        // values when it is saved.
        ASSERT_TRUE(TEinstellungen::EinstellungenSpeichern(sitzung));
    }
    const auto key = schluessel();
    EXPECT_EQ(key.readInteger(QStringLiteral("Sprache")).value, 9);
    // The stored name is spelled "Chekcbox" while the control is called CheckBox1. Correcting the
    // spelling on one side would lose stored values.
    EXPECT_EQ(key.readInteger(QStringLiteral("Chekcbox1")).value, 1);
    EXPECT_EQ(key.readInteger(QStringLiteral("Chekcbox3")).value, 0);
    // The numbering of the boxes leaves out 21, so no value may be written for it.
    EXPECT_FALSE(key.contains(QStringLiteral("Chekcbox21")));
    // Dates are stored as the bytes of a TDateTime, not as text.
    EXPECT_EQ(key.readBinary(QStringLiteral("DateTimePicker2")).value,
              TDateTime::toBytes(TDateTime::fromDate(QDate(2015, 3, 7))));

    TForm1 form;
    TEinstellungen::EinstellungenLaden(form.sitzung());
    EXPECT_EQ(form.sitzung().sprache(), 9);
    EXPECT_EQ(form.sitzung().losnummer(), QStringLiteral("1234567"));
    EXPECT_EQ(form.sitzung().spiel77Ja(), 1);
    EXPECT_TRUE(kind<QCheckBox>(form, "CheckBox1")->isChecked());
    // CheckBox3 is on by default, so finding it off proves that the stored 0 was read.
    EXPECT_FALSE(kind<QCheckBox>(form, "CheckBox3")->isChecked());
    EXPECT_EQ(kind<QSpinBox>(form, "UpDown7")->value(), 1234);
    EXPECT_EQ(kind<QLineEdit>(form, "Edit101")->text(), QStringLiteral("17"));
    EXPECT_EQ(kind<QLineEdit>(form, "ProxyPortEdit")->text(), QStringLiteral("3128"));
    EXPECT_EQ(kind<QDateEdit>(form, "DateTimePicker2")->date(), QDate(2015, 3, 7));
}

TEST(TEinstellungen, AWrongTypeEndsItsGroupOnly) {
    TempEnvironment env;
    {
        // A group is read in order and stops at the first value of the wrong type: values before
        // it are applied, those after it keep their defaults. Chekcbox1 therefore counts,
        // Chekcbox2 stops the group and Chekcbox6 is not reached, while RadioGroup2 is read
        // regardless.
        auto key = schluessel();
        key.writeInteger(QStringLiteral("Chekcbox1"), 1);
        key.writeString(QStringLiteral("Chekcbox2"), QStringLiteral("ja"));  // ends group 1
        key.writeInteger(QStringLiteral("Chekcbox6"), 1);
        key.writeInteger(QStringLiteral("RadioGroup2"), 1);  // outside any group
        key.writeInteger(QStringLiteral("UpDown1"), 60);
        key.writeString(QStringLiteral("UpDown2"), QStringLiteral("viel"));  // ends group 2
        key.writeInteger(QStringLiteral("UpDown3"), 4);
        key.writeString(QStringLiteral("Edit1"), QStringLiteral("9"));
        key.writeBinary(QStringLiteral("ProxyHostEdit"), QByteArray("x"));  // ends the proxy pair
        key.writeString(QStringLiteral("ProxyPortEdit"), QStringLiteral("8080"));
        key.writeString(QStringLiteral("DateTimePicker2"), QStringLiteral("heute"));
        key.writeString(QStringLiteral("Losnummer"), QStringLiteral("42"));
        // The values must be written out before the window loads them through a key of its own.
        key.sync();
    }
    TForm1 form;
    TEinstellungen::EinstellungenLaden(form.sitzung());
    EXPECT_TRUE(kind<QCheckBox>(form, "CheckBox1")->isChecked());
    EXPECT_FALSE(kind<QCheckBox>(form, "CheckBox6")->isChecked());
    EXPECT_EQ(Formbau::radioIndex(kind<QGroupBox>(form, "RadioGroup2")), 1);
    EXPECT_EQ(kind<QSpinBox>(form, "UpDown1")->value(), 60);
    // The stored 4 comes after the faulty UpDown2, so the default 2 stays.
    EXPECT_EQ(kind<QSpinBox>(form, "UpDown3")->value(), 2);
    // Edit1 holds a proper string but belongs to the group that UpDown2 ended, so it stays empty.
    EXPECT_EQ(kind<QLineEdit>(form, "Edit1")->text(), QString());
    // The port has the right type too, but it is read after the host and so keeps its default 80.
    EXPECT_EQ(kind<QLineEdit>(form, "ProxyPortEdit")->text(), QStringLiteral("80"));
    EXPECT_EQ(kind<QDateEdit>(form, "DateTimePicker2")->date(), QDate(2011, 5, 22));
    // The ticket number is still loaded, although several values before it could not be used.
    EXPECT_EQ(form.sitzung().losnummer(), QStringLiteral("42"));
}

TEST(TEinstellungen, BothWeekdayBoxesClearedMeansBothChecked) {
    TempEnvironment env;
    {
        auto key = schluessel();
        key.writeBool(QStringLiteral("Chekcbox16"), false);
        key.writeBool(QStringLiteral("Chekcbox17"), false);
        key.sync();
    }
    TForm1 form;
    TEinstellungen::EinstellungenLaden(form.sitzung());
    // The session and the boxes are both checked, because the correction has to reach both sides;
    // a filter with both days on next to two empty boxes would mislead the user.
    EXPECT_TRUE(form.sitzung().wochentagsfilter().samstag);
    EXPECT_TRUE(form.sitzung().wochentagsfilter().mittwoch);
    EXPECT_TRUE(kind<QCheckBox>(form, "CheckBox16")->isChecked());
    EXPECT_TRUE(kind<QCheckBox>(form, "CheckBox17")->isChecked());
}

// Values a control cannot hold come back as the control shows them.
TEST(TEinstellungen, ControlsAndSessionAgreeOnValuesOutOfRange) {
    TempEnvironment env;
    {
        auto key = schluessel();
        key.writeInteger(QStringLiteral("UpDown7"), 0);       // below 1
        key.writeInteger(QStringLiteral("UpDown18"), 501);    // above 500
        // Three items have the indices 0 to 2, so 3 selects none of them.
        key.writeInteger(QStringLiteral("RadioGroup1"), 3);   // three items
        key.writeBinary(QStringLiteral("DateTimePicker2"), TDateTime::toBytes(TDateTime::fromDate(QDate(2001, 1, 1))));
        key.sync();
    }
    TForm1 form;
    TEinstellungen::EinstellungenLaden(form.sitzung());
    EXPECT_EQ(kind<QSpinBox>(form, "UpDown7")->value(), 1);
    // The session takes over the corrected value; if it kept the stored 0, it would work with
    // another number than the one on screen.
    EXPECT_EQ(form.sitzung().upDown(7), 1);
    EXPECT_EQ(kind<QSpinBox>(form, "UpDown18")->value(), 500);
    EXPECT_EQ(form.sitzung().upDown(18), 500);
    EXPECT_EQ(Formbau::radioIndex(kind<QGroupBox>(form, "RadioGroup1")), -1);
    // A choice out of range is not moved to the nearest item, as a spin box value is, but becomes
    // -1 for no selection.
    EXPECT_EQ(form.sitzung().wert(QStringLiteral("RadioGroup1")).toInt(), -1);
    // A date before the earliest allowed day, here 01.01.2001, is raised to 22.05.2011.
    EXPECT_EQ(kind<QDateEdit>(form, "DateTimePicker2")->date(), QDate(2011, 5, 22));
    EXPECT_EQ(form.sitzung().startDatum(), QDate(2011, 5, 22));
}

// A change on either side shows on the other.
TEST(TEinstellungen, ControlsFollowTheSessionAndTheSessionTheControls) {
    TempEnvironment env;
    TForm1 form;
    TSitzung& sitzung = form.sitzung();
    kind<QCheckBox>(form, "CheckBox16")->setChecked(false);
    EXPECT_FALSE(sitzung.wochentagsfilter().samstag);
    sitzung.setSchalter(16, true);
    EXPECT_TRUE(kind<QCheckBox>(form, "CheckBox16")->isChecked());

    kind<QSpinBox>(form, "UpDown1")->setValue(77);
    EXPECT_EQ(sitzung.upDown(1), 77);
    sitzung.setUpDown(2, 201);
    EXPECT_EQ(kind<QSpinBox>(form, "UpDown2")->value(), 201);

    kind<QLineEdit>(form, "Edit9")->setText(QStringLiteral("12"));
    EXPECT_EQ(sitzung.tippSatz().zeile(2).felder[1], QStringLiteral("12"));
    sitzung.setTippFeld(12, 7, QStringLiteral("49"));
    EXPECT_EQ(kind<QLineEdit>(form, "Edit107")->text(), QStringLiteral("49"));

    Formbau::setRadioIndex(kind<QGroupBox>(form, "RadioGroup2"), 4);
    EXPECT_EQ(sitzung.wert(QStringLiteral("RadioGroup2")).toInt(), 4);
    sitzung.setWert(QStringLiteral("RadioGroup1"), 2);
    EXPECT_EQ(Formbau::radioIndex(kind<QGroupBox>(form, "RadioGroup1")), 2);

    // The numbers run against the order of the dates: DateTimePicker1 holds the end date and
    // DateTimePicker2 the start date.
    kind<QDateEdit>(form, "DateTimePicker1")->setDate(QDate(2020, 2, 2));
    EXPECT_EQ(sitzung.endDatum(), QDate(2020, 2, 2));
    sitzung.setEndDatum(QDate(2021, 3, 3));
    EXPECT_EQ(kind<QDateEdit>(form, "DateTimePicker1")->date(), QDate(2021, 3, 3));
    sitzung.setStartDatum(QDate(2016, 4, 4));
    EXPECT_EQ(kind<QDateEdit>(form, "DateTimePicker2")->date(), QDate(2016, 4, 4));
}
