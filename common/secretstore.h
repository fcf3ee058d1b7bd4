#pragma once

#include "common/ioresult.h"

#include <QString>

// Secrets the user types in (passwords, hand-off values) are kept in the
// settings encrypted for the current user: libsodium's secretbox with a
// random key that is made on first use and lives in the user's config
// folder, readable by the user alone. The stored form is a marker followed
// by the base64 of nonce and cipher text; a value without the marker is a
// plain secret written earlier and is taken as it stands.
namespace SecretStore {

// "<config folder>/Valdrup/secret.key"; the config folder follows
// XDG_CONFIG_HOME.
QString keyPath();

bool isProtected(const QString& stored);

// The stored form of a secret. An empty secret stays empty: there is
// nothing to hide, and no key needs to be made for it.
IoValue<QString> protect(const QString& plain);

// The secret behind a stored value; a plain value comes back unchanged.
// A protected value that does not open with this user's key is an error.
IoValue<QString> reveal(const QString& stored);

}  // namespace SecretStore
