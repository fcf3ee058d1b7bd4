#include "common/registrykey.h"

#include <QDir>
#include <QSettings>

RegistryKey::RegistryKey(const QString& organisation, const QString& application,
                         const QString& subKey)
    : m_settings(std::make_unique<QSettings>(
          configHome() + QLatin1Char('/') + organisation + QLatin1Char('/') + application +
              QStringLiteral(".ini"),
          QSettings::IniFormat)),
      m_group(subKey) {}

RegistryKey::~RegistryKey() = default;

QString RegistryKey::configHome() {
    const QString xdg = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (!xdg.isEmpty()) return xdg;
    return QDir::homePath() + QStringLiteral("/.config");
}

QString RegistryKey::fileName() const { return m_settings->fileName(); }

QVariant RegistryKey::raw(const QString& name) const {
    const QString key = m_group.isEmpty() ? name : m_group + QLatin1Char('/') + name;
    return m_settings->value(key);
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

namespace {
QString keyOf(const QString& group, const QString& name) {
    return group.isEmpty() ? name : group + QLatin1Char('/') + name;
}
}  // namespace

void RegistryKey::writeInteger(const QString& name, int value) {
    m_settings->setValue(keyOf(m_group, name), value);
}

void RegistryKey::writeBool(const QString& name, bool value) { writeInteger(name, value ? 1 : 0); }

void RegistryKey::writeString(const QString& name, const QString& value) {
    m_settings->setValue(keyOf(m_group, name), value);
}

void RegistryKey::writeBinary(const QString& name, const QByteArray& value) {
    m_settings->setValue(keyOf(m_group, name), value);
}

void RegistryKey::remove(const QString& name) { m_settings->remove(keyOf(m_group, name)); }

bool RegistryKey::sync() {
    m_settings->sync();
    return m_settings->status() == QSettings::NoError;
}
