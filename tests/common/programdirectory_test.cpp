/*
 * Lays out program folders under a temporary root and asks ProgramFolders where files are written
 * and where delivered files are found. Each row states what exists and which place has to win. The
 * order matters: delivered files and folders are made first, then the program's folder is sealed
 * if the row wants it, and ProgramFolders is constructed last, on the finished layout.
 */
#include "common/programdirectory.h"
#include "tests/support/fixtures.h"
#include "tests/support/readonlyfolder.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

namespace {

enum class Ort { Programm, Installiert, Benutzer, Eigener };

struct Fall {
    const char* name;
    bool installiert;      // a share folder beside bin/, as an installation leaves it
    bool schreibbar;       // the executable's folder
    bool eigenerOrdner;    // the override variable names a folder
    bool eigeneSprachen;   // that folder has its own language files
    Ort daten;             // where written files go
    Ort sprachen;          // where the language files come from
};
void PrintTo(const Fall& f, std::ostream* os) { *os << f.name; }

// The parent folders are made first, so a caller may name a path whose folder does not exist yet.
void schreibe(const QString& pfad, const QByteArray& inhalt) {
    QDir().mkpath(QFileInfo(pfad).absolutePath());
    Fixtures::writeBytes(pfad, inhalt);
}

// A share folder sends written files to the user's folder even if the program's own folder is
// writable, as the Installed row shows. A named folder wins for written files in each row that has
// one, but supplies the languages only if it holds them: HomeWithoutLanguages still reads the
// installed ones.
constexpr Fall kFaelle[] = {
    {"Build", false, true, false, false, Ort::Programm, Ort::Programm},
    {"PortableCopyReadOnly", false, false, false, false, Ort::Benutzer, Ort::Programm},
    {"Installed", true, true, false, false, Ort::Benutzer, Ort::Installiert},
    {"InstalledReadOnly", true, false, false, false, Ort::Benutzer, Ort::Installiert},
    {"HomeWithoutLanguages", true, false, true, false, Ort::Eigener, Ort::Installiert},
    {"HomeWithLanguages", true, false, true, true, Ort::Eigener, Ort::Eigener},
    {"HomeBesideABuild", false, true, true, false, Ort::Eigener, Ort::Programm},
};

class ProgramFoldersTest : public ::testing::TestWithParam<Fall> {
protected:
    // Paths end in a slash, so callers append file names directly.
    QString ordner(Ort ort) const {
        switch (ort) {
        case Ort::Programm: return root.path() + QStringLiteral("/prefix/bin/");
        case Ort::Installiert: return root.path() + QStringLiteral("/prefix/share/tirelo7/");
        case Ort::Benutzer: return root.path() + QStringLiteral("/data/Valdrup/Tirelo7/");
        case Ort::Eigener: return root.path() + QStringLiteral("/home/");
        }
        return {};
    }
    void liefern(Ort ort) const {
        schreibe(ordner(ort) + QStringLiteral("land/bezeich.txt"), "Form1.Caption=x\r\n");
        schreibe(ordner(ort) + QStringLiteral("Script/Muster.vks"), "// Muster\r\n");
    }

    // Removes the tree when the test object goes. The seal in the test body is a local and is
    // destroyed before that.
    QTemporaryDir root;
};

}  // namespace

TEST_P(ProgramFoldersTest, WrittenFilesAndDeliveredFilesFindTheirFolder) {
    const Fall& f = GetParam();
    QDir().mkpath(ordner(Ort::Programm));
    // The files are delivered to one place only, so a wrong search order cannot find a second copy
    // there by chance.
    liefern(f.installiert ? Ort::Installiert : Ort::Programm);
    if (f.eigenerOrdner) QDir().mkpath(ordner(Ort::Eigener));
    // The browser engine makes its part of the data folder before the program asks for it.
    QDir().mkpath(ordner(Ort::Benutzer) + QStringLiteral("QtWebEngine"));
    if (f.eigeneSprachen) liefern(Ort::Eigener);
    // Stays empty in rows with a writable folder and otherwise lasts to the end of the test.
    // Sealing comes after the delivery, which has to write into the same folder.
    std::optional<ReadOnlyFolder> schutz;
    if (!f.schreibbar) {
        schutz.emplace(ordner(Ort::Programm));
        if (!schutz->sealed()) GTEST_SKIP() << qPrintable(schutz->reason());
    }
    // The user's folder is passed without a closing slash, yet dataFolder() has to return it with
    // one.
    const ProgramFolders folders({f.eigenerOrdner ? ordner(Ort::Eigener) : QString(), ordner(Ort::Programm),
                                  ordner(Ort::Installiert), root.path() + QStringLiteral("/data/Valdrup/Tirelo7")});

    EXPECT_EQ(folders.dataFolder(), ordner(f.daten));
    EXPECT_TRUE(QFileInfo(ordner(f.daten)).isDir()) << "the data folder is made on first use";
    EXPECT_EQ(folders.resource(QStringLiteral("land/bezeich.txt")), ordner(f.sprachen) + "land/bezeich.txt");
    // Nothing holds it: the place where the program would write it.
    EXPECT_EQ(folders.resource(QStringLiteral("fehlt.wav")), ordner(f.daten) + "fehlt.wav");
    if (f.daten == Ort::Benutzer) {
        // The folder already exists because of the QtWebEngine part made above, so its mere
        // existence must not be taken as a sign that the samples were copied.
        EXPECT_TRUE(QFileInfo::exists(ordner(Ort::Benutzer) + "Script/Muster.vks"))
            << "the data folder gets the delivered sample scripts";
        EXPECT_TRUE(QFileInfo(ordner(Ort::Benutzer) + "Script/Muster.vks").isWritable());
    }
}

INSTANTIATE_TEST_SUITE_P(Layouts, ProgramFoldersTest, ::testing::ValuesIn(kFaelle),
                         [](const auto& info) { return std::string(info.param.name); });
