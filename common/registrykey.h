#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <QVariant>

#include <memory>

class QSettings;

// One key of the Windows registry branch of the current user, kept as an INI
// file in the user's config folder ($XDG_CONFIG_HOME, else ~/.config):
// "<config>/<organisation>/<application>.ini", a sub-key being a group.
//
// The key works on a private copy of the file; sync() checks the complete
// new content and only then replaces the file in one step, so a full disk
// or a crash keeps the settings written before. A file that could not be
// read or copied is read as far as it can be and never written over.
//
// Values keep their registry types: integers (and booleans as 0/1) as
// integers, strings as strings, binary values as byte arrays. Reading tells
// an absent value apart from one that does not convert to the wanted type,
// because several readers treat the two differently.
class RegistryKey {
public:
    enum class State { Absent, Ok, WrongType };

    template <typename T>
    struct Value {
        State state = State::Absent;
        T value{};
        bool ok() const { return state == State::Ok; }
    };

    RegistryKey(const QString& organisation, const QString& application,
                const QString& subKey = QString());
    ~RegistryKey();
    RegistryKey(const RegistryKey&) = delete;
    RegistryKey& operator=(const RegistryKey&) = delete;

    static QString configHome();
    QString fileName() const;
    // Removes what a crash left of this user's keys of `application`: the
    // temporary copies beside the file and the scratch folders.
    static void removeLeftovers(const QString& organisation, const QString& application);

    // Why the stored values could not all be read (the file is unreadable or
    // could not be copied); empty when they could. Such a key never writes.
    QString readError() const { return m_readError; }
    // Why the last sync() failed, naming the file and the cause.
    QString writeError() const { return m_writeError; }

    bool contains(const QString& name) const;
    Value<int> readInteger(const QString& name) const;
    Value<bool> readBool(const QString& name) const;
    Value<QString> readString(const QString& name) const;
    Value<QByteArray> readBinary(const QString& name) const;

    void writeInteger(const QString& name, int value);
    void writeBool(const QString& name, bool value);
    void writeString(const QString& name, const QString& value);
    void writeBinary(const QString& name, const QByteArray& value);
    void remove(const QString& name);

    // Writes the changes to disk; false when the file could not be written,
    // which leaves it as it was. Unsynced changes are written when the key
    // goes out of scope.
    bool sync();

private:
    QVariant raw(const QString& name) const;
    void setRaw(const QString& name, const QVariant& value);
    bool writtenCompletely(const QByteArray& bytes) const;
    void open();
    bool failSync(const QString& cause);

    QString m_fileName;
    QTemporaryDir m_scratch;
    std::unique_ptr<QSettings> m_settings;
    QString m_group;
    bool m_changed = false;
    QString m_readError;
    QString m_writeError;
};
