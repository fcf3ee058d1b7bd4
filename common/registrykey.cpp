#include "common/registrykey.h"

#include "common/atomicfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <algorithm>

namespace {

QString keyOf(const QString& group, const QString& name) {
    return group.isEmpty() ? name : group + QLatin1Char('/') + name;
}

// A private copy of the file at `path` in `folder`; empty when there is none.
QString copyOf(const QString& path, const QString& folder, const QString& name) {
    const QString copy = folder + QLatin1Char('/') + name;
    QFile::copy(path, copy);
    QFile(copy).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return copy;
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
      m_settings(std::make_unique<QSettings>(copyOf(m_fileName, m_scratch.path(), QStringLiteral("key.ini")),
                                             QSettings::IniFormat)),
      m_group(subKey) {}

RegistryKey::~RegistryKey() {
    if (m_changed) sync();
}

QString RegistryKey::configHome() {
    const QString xdg = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (!xdg.isEmpty()) return xdg;
    return QDir::homePath() + QStringLiteral("/.config");
}

QString RegistryKey::fileName() const { return m_fileName; }

QVariant RegistryKey::raw(const QString& name) const { return m_settings->value(keyOf(m_group, name)); }

void RegistryKey::setRaw(const QString& name, const QVariant& value) {
    m_settings->setValue(keyOf(m_group, name), value);
    m_changed = true;
}

bool RegistryKey::contains(const QString& name) const { return raw(name).isValid(); }

RegistryKey::Value<int> RegistryKey::readInteger(const QString& name) const {
    const QVariant v = raw(name);
    if (!v.isValid()) return {};
    if (v.typeId() == QMetaType::QByteArray) return {State::WrongType, 0};
    bool ok = false;
    const int n = v.toString().trimmed().toInt(&ok);
    if (!ok) return {State::WrongType, 0};
    return {State::Ok, n};
}

RegistryKey::Value<bool> RegistryKey::readBool(const QString& name) const {
    const auto n = readInteger(name);
    return {n.state, n.value != 0};
}

RegistryKey::Value<QString> RegistryKey::readString(const QString& name) const {
    const QVariant v = raw(name);
    if (!v.isValid()) return {};
    if (v.typeId() == QMetaType::QByteArray) return {State::WrongType, {}};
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
    m_settings->remove(keyOf(m_group, name));
    m_changed = true;
}

// Whether `bytes`, read back as settings, hold every value of this key: the
// settings library reports some failed writes as success.
bool RegistryKey::writtenCompletely(const QByteArray& bytes) const {
    const QString check = m_scratch.path() + QStringLiteral("/check.ini");
    {
        QFile file(check);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered) ||
            file.write(bytes) != bytes.size()) {
            return false;
        }
    }
    const QSettings reread(check, QSettings::IniFormat);
    const QStringList keys = m_settings->allKeys();
    if (reread.allKeys() != keys) return false;
    return std::all_of(keys.cbegin(), keys.cend(),
                       [&](const QString& key) { return sameValue(m_settings->value(key), reread.value(key)); });
}

bool RegistryKey::sync() {
    if (!m_changed) return true;
    m_settings->sync();
    if (m_settings->status() != QSettings::NoError) return false;
    QFile scratch(m_settings->fileName());
    if (!scratch.open(QIODevice::ReadOnly)) return false;
    const QByteArray bytes = scratch.readAll();
    if (!writtenCompletely(bytes)) return false;
    QDir().mkpath(QFileInfo(m_fileName).absolutePath());
    if (!AtomicFile::write(m_fileName, bytes)) return false;
    m_changed = false;
    return true;
}
