#pragma once

#include "tests/support/qtwarnings.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

namespace TestMain {

// Tells the warning collector which test case runs.
class CurrentTestListener : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo& info) override {
        QtWarnings::setCurrentTest(QString::fromLatin1(info.test_suite_name()) + QLatin1Char('.') +
                                   QString::fromLatin1(info.name()));
    }
    void OnTestEnd(const ::testing::TestInfo&) override { QtWarnings::setCurrentTest(QStringLiteral("(after the test)")); }
};

// Where the sources and the built program data are, unless the caller says
// otherwise; compiled in so that a test case runs the same from CTest, a
// shell or a debugger.
inline void setDefaultEnvironment(bool realDisplay) {
    if (!qEnvironmentVariableIsSet("ZAHLORAK_SOURCE_DIR")) qputenv("ZAHLORAK_SOURCE_DIR", ZAHLORAK_SOURCE_DIR_DEFAULT);
    if (!qEnvironmentVariableIsSet("ZAHLORAK_BIN_DIR")) qputenv("ZAHLORAK_BIN_DIR", ZAHLORAK_BIN_DIR_DEFAULT);
    // Windows are drawn off screen unless the test drives a real X display.
    if (!realDisplay) qputenv("QT_QPA_PLATFORM", "offscreen");
}

inline bool onlyListing(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--gtest_list_tests") == 0) return true;
    }
    return false;
}

// Runs the tests under an application object of type App. Listing the tests
// (CTest does that to register each case) needs no application, so no
// display or engine starts for it. A Qt warning anywhere in the run fails it.
template <typename App>
int run(int argc, char** argv, bool realDisplay = false) {
    const bool listing = onlyListing(argc, argv);  // before gtest takes its flags out
    ::testing::InitGoogleTest(&argc, argv);
    if (listing) return RUN_ALL_TESTS();
    setDefaultEnvironment(realDisplay);

    QtWarnings::install();
    int result = 0;
    {
        App app(argc, argv);
        ::testing::UnitTest::GetInstance()->listeners().Append(new CurrentTestListener);
        result = RUN_ALL_TESTS();
    }
    const QStringList warnings = QtWarnings::collected();
    for (const QString& w : warnings) std::fprintf(stderr, "Qt warned: %s\n", qPrintable(w));
    if (!warnings.isEmpty() && result == 0) {
        std::fprintf(stderr, "FAILED: %lld Qt warning(s) during the run\n", static_cast<long long>(warnings.size()));
        result = 1;
    }
    return result;
}

}  // namespace TestMain
