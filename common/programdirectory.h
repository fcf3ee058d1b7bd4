#pragma once

#include <QString>
#include <QStringList>

// Where a program finds its files.
//
// The files it writes (history, tips, scripts, the address list, the mail
// settings) live in its data folder: the folder the override variable names
// (portable set-ups, tests); else the folder of the executable when it is a
// build or a portable copy the user can write; else, for an installed copy,
// the user's data folder "$XDG_DATA_HOME/Valdrup/<program>/", made on first
// use. Always ends in '/'.
QString programDirectory(const char* overrideVariable);

// A file the program only reads (language files, the sound, the guide):
// taken from the data folder when it is there, else from the folder the
// program was delivered in (a build's bin folder or the installed share
// folder). When neither holds it, the path in the data folder.
QString resourcePath(const char* overrideVariable, const QString& relative);

// The same two rules on given folders, so that every layout can be tried
// without installing anything.
class ProgramFolders {
public:
    struct Places {
        QString overrideFolder;   // empty when the variable is not set
        QString executableFolder;
        QString installedShare;   // the share folder an installation put beside bin/
        QString userData;         // "$XDG_DATA_HOME/Valdrup/<program>"
    };

    explicit ProgramFolders(Places places);
    // The places of the running program that `overrideVariable` belongs to.
    static ProgramFolders current(const char* overrideVariable);

    // Made when missing; a delivered sample folder it lacks is copied in.
    QString dataFolder() const;
    QString resource(const QString& relative) const;
    // Where delivered files come from: the executable's folder for a build or
    // a portable copy, else the installed share folder.
    QString deliveredFolder() const;

private:
    bool installed() const;

    Places m_places;
};
