#pragma once

#include <QString>

// The folder every file of a program lives in: the folder of the running
// executable, unless the environment variable names another one (portable
// set-ups and tests). Always ends in '/'.
QString programDirectory(const char* overrideVariable);
