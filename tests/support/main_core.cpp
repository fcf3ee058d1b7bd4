/*
 * Runs the test program under a plain QCoreApplication, without widgets or a clipboard.
 */
#include "tests/support/testmain.h"

#include <QCoreApplication>

int main(int argc, char** argv) { return TestMain::run<QCoreApplication>(argc, argv); }
