/*
 * Keeps settings in an INI file but lets QSettings touch only a scratch copy of it. Opening copies
 * the file into a private temporary folder, reads and writes go to that copy, and sync() checks
 * the copy's bytes before they replace the real file. A read error recorded while opening turns
 * off all writing for the life of the object. Changes set a flag that sync() clears on success,
 * and the destructor makes a last attempt if it is still set.
 */
#include "common/registrykey.h"

#include "common/atomicfile.h"
#include "common/leftovers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <algorithm>

namespace {

// QSettings takes the slash as its group separator: group "A" and name "B" give "A/B", and an
// empty group leaves the name at the top level.
QString keyOf(const QString& group, const QString& name) {
    return group.isEmpty() ? name : group + QLatin1Char('/') + name;
}

// The scratch folders of one application's keys, for a crash to be cleaned up after.
QString scratchPattern(const QString& organisation, const QString& application) {
    return organisation + QLatin1Char('-') + application + QStringLiteral("-key-");
}

// Why the file at `path` could not be copied whole to `copy`; empty when it was.
QString copyFailure(const QString& path, const QString& copy) {
    QFile original(path);
    if (!original.open(QIODevice::ReadOnly)) return original.errorString();
    const QByteArray bytes = original.readAll();
    if (original.error() != QFileDevice::NoError) return original.errorString();
    QFile target(copy);
    // The flush belongs to the check: writes are buffered, so a full disk may show up only there.
    if (!target.open(QIODevice::WriteOnly | QIODevice::Truncate, QFileDevice::ReadOwner | QFileDevice::WriteOwner) ||
        target.write(bytes) != bytes.size() || !target.flush()) {
        return target.errorString();
    }
    return {};
}

// Values as a file gives them back: numbers come back as text.
bool sameValue(const QVariant& written, const QVariant& read) {
    const bool binary = written.typeId() == QMetaType::QByteArray;
    if (binary != (read.typeId() == QMetaType::QByteArray)) return false;
    if (written.typeId() == QMetaType::QStringList || read.typeId() == QMetaType::QStringList) {
        return written.toStringList() == read.toStringList();
    }
    return written.toByteArray() == read.toByteArray();
}

}  // namespace

RegistryKey::RegistryKey(const QString& organisation, const QString& application,
                         const QString& subKey)
    : m_fileName(configHome() + QLatin1Char('/') + organisation + QLatin1Char('/') + application +
                 QStringLiteral(".ini")),
      m_scratch(QDir::tempPath() + QLatin1Char('/') + scratchPattern(organisation, application) +
                QStringLiteral("XXXXXX")),
      m_group(subKey) {
    // Needs the file name and the scratch folder, both set by the initialisers above.
    open();
}

void RegistryKey::removeLeftovers(const QString& organisation, const QString& application) {
    Leftovers::remove(configHome() + QLatin1Char('/') + organisation,
                      {QStringLiteral(".") + application + QStringLiteral(".ini.??????")});
    // The six wildcards stand for the XXXXXX that QTemporaryDir replaces in the constructor's
    // template.
    Leftovers::remove(QDir::tempPath(), {scratchPattern(organisation, application) + QStringLiteral("??????")});
}

void RegistryKey::open() {
    const QString copy = m_scratch.path() + QStringLiteral("/key.ini");
    QString failure;
    if (!m_scratch.isValid()) {
        // A settings file that does not exist yet is no failure: nothing is copied and the key
        // starts empty.
        failure = m_scratch.errorString();
    } else if (QFileInfo::exists(m_fileName)) {
        failure = copyFailure(m_fileName, copy);
    }
    if (failure.isEmpty()) {
        m_settings = std::make_unique<QSettings>(copy, QSettings::IniFormat);
        // The constructor has already parsed the copy, so a format error shows here. In that case
        // m_settings stays on the copy with whatever could be parsed.
        if (m_settings->status() == QSettings::NoError) return;
        failure = QStringLiteral("der Inhalt ist kein lesbarer Einstellungsspeicher");
    } else {
        // Read the file itself as far as it can be read. Nothing is ever
        // set on these settings, so they never write to it.
        m_settings = std::make_unique<QSettings>(m_fileName, QSettings::IniFormat);
    }
    // From here on a non-empty m_readError is what setRaw(), remove() and sync() test to leave the
    // store alone.
    m_readError = QStringLiteral("Die Einstellungen in „%1“ konnten nicht gelesen werden (%2). "
                                 "Sie werden in dieser Sitzung nicht gespeichert, damit sie erhalten bleiben.")
                      .arg(m_fileName, failure);
}

RegistryKey::~RegistryKey() {
    // The result is dropped here, so callers who want to report a failure must call sync()
    // themselves first. The scratch folder still exists at this point, as members are destroyed
    // after this body.
    if (m_changed) sync();
}

QString RegistryKey::configHome() {
    const QString xdg = qEnvironmentVariable("XDG_CONFIG_HOME");
    // A variable that is set but empty counts as not set.
    if (!xdg.isEmpty()) return xdg;
    return QDir::homePath() + QStringLiteral("/.config");
}

QString RegistryKey::fileName() const { return m_fileName; }

// An absent name gives an invalid QVariant, which the readers turn into State::Absent.
QVariant RegistryKey::raw(const QString& name) const { return m_settings->value(keyOf(m_group, name)); }

void RegistryKey::setRaw(const QString& name, const QVariant& value) {
    if (m_readError.isEmpty()) m_settings->setValue(keyOf(m_group, name), value);
    // Set even when the value was not stored, so that sync() reports the failure instead of
    // returning true for a lost change.
    m_changed = true;
}

bool RegistryKey::contains(const QString& name) const { return raw(name).isValid(); }

RegistryKey::Value<int> RegistryKey::readInteger(const QString& name) const {
    const QVariant v = raw(name);
    if (!v.isValid()) return {};
    // Checked before the text conversion, otherwise the binary value "12" would pass as the number
    // 12.
    if (v.typeId() == QMetaType::QByteArray) return {State::WrongType, 0};
    bool ok = false;
    // Numbers read from the file arrive as text. " 12 " gives 12, while "12a" and "3000000000",
    // too large for an int, give WrongType.
    const int n = v.toString().trimmed().toInt(&ok);
    if (!ok) return {State::WrongType, 0};
    return {State::Ok, n};
}

RegistryKey::Value<bool> RegistryKey::readBool(const QString& name) const {
    const auto n = readInteger(name);
    // Takes over the state of the integer, so absent and wrong type stay distinct, both with the
    // value false. Any number other than 0 is true.
    return {n.state, n.value != 0};
}

RegistryKey::Value<QString> RegistryKey::readString(const QString& name) const {
    const QVariant v = raw(name);
    if (!v.isValid()) return {};
    if (v.typeId() == QMetaType::QByteArray) return {State::WrongType, {}};
    // QSettings reads an unquoted a,b in an INI file as a list of two; joining gives the text
    // "a,b" back.
    if (v.typeId() == QMetaType::QStringList) return {State::Ok, v.toStringList().join(u',')};
    return {State::Ok, v.toString()};
}

RegistryKey::Value<QByteArray> RegistryKey::readBinary(const QString& name) const {
    const QVariant v = raw(name);
    if (!v.isValid()) return {};
    if (v.typeId() != QMetaType::QByteArray) return {State::WrongType, {}};
    return {State::Ok, v.toByteArray()};
}

void RegistryKey::writeInteger(const QString& name, int value) { setRaw(name, value); }

void RegistryKey::writeBool(const QString& name, bool value) { writeInteger(name, value ? 1 : 0); }

void RegistryKey::writeString(const QString& name, const QString& value) { setRaw(name, value); }

void RegistryKey::writeBinary(const QString& name, const QByteArray& value) { setRaw(name, value); }

void RegistryKey::remove(const QString& name) {
    if (m_readError.isEmpty()) m_settings->remove(keyOf(m_group, name));
    m_changed = true;
}

// Whether `bytes`, read back as settings, hold every value of this key: the
// settings library reports some failed writes as success.
bool RegistryKey::writtenCompletely(const QByteArray& bytes) const {
    const QString check = m_scratch.path() + QStringLiteral("/check.ini");
    {
        // The inner block closes the file before it is read back. Unbuffered, so a failed write
        // shows in the count and not only on closing.
        QFile file(check);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered) ||
            file.write(bytes) != bytes.size()) {
            return false;
        }
    }
    const QSettings reread(check, QSettings::IniFormat);
    // Covers every group in the file, not just m_group, because sync() replaces the file as a
    // whole.
    const QStringList keys = m_settings->allKeys();
    if (reread.allKeys() != keys) return false;
    return std::all_of(keys.cbegin(), keys.cend(),
                       [&](const QString& key) { return sameValue(m_settings->value(key), reread.value(key)); });
}

bool RegistryKey::failSync(const QString& cause) {
    m_writeError = QStringLiteral("Die Einstellungen konnten nicht in „%1“ gespeichert werden: %2").arg(m_fileName, cause);
    // Returns false so that sync() can record the cause and leave in one statement. m_changed
    // stays set, so a later sync() or the destructor tries again.
    return false;
}

bool RegistryKey::sync() {
    if (!m_changed) return true;
    // Written over a store that was not read, the defaults would replace the
    // values the user has.
    if (!m_readError.isEmpty()) return failSync(QStringLiteral("sie konnten vorher nicht gelesen werden"));
    m_settings->sync();
    // This is the scratch copy: the real file is opened directly only along with a read error, and
    // that case has returned above.
    QFile scratch(m_settings->fileName());
    if (m_settings->status() != QSettings::NoError || !scratch.open(QIODevice::ReadOnly)) {
        return failSync(QStringLiteral("die Arbeitskopie in „%1“ ist nicht schreibbar").arg(m_scratch.path()));
    }
    // The same bytes are checked and then written, so what reaches the real file is what was
    // compared.
    const QByteArray bytes = scratch.readAll();
    if (!writtenCompletely(bytes)) {
        return failSync(QStringLiteral("die Arbeitskopie in „%1“ ist unvollständig (Datenträger voll?)").arg(m_scratch.path()));
    }
    // On the first save the organisation's folder may not exist yet.
    QDir().mkpath(QFileInfo(m_fileName).absolutePath());
    if (const IoResult written = AtomicFile::write(m_fileName, bytes); !written) return failSync(written.error);
    m_changed = false;
    m_writeError.clear();
    return true;
}
