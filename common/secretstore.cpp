/*
 * Encrypts and decrypts short strings with one symmetric key kept in a file. Both protect and
 * reveal check that libsodium has started, then get the key by way of readKey; only protect may
 * have it created, since a fresh key could not open a value stored earlier. Failures come back as
 * an IoValue with a German message. The only state kept between calls is the outcome of
 * sodium_init; the key is read from disk each time.
 */
#include "common/secretstore.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <sodium.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString kMarker = QStringLiteral("sodium-secretbox:");

QString systemError(const QString& what, const QString& path, int error) {
    return QStringLiteral("%1 \"%2\": %3").arg(what, path, QString::fromLocal8Bit(std::strerror(error)));
}

IoValue<QByteArray> readKey(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return IoValue<QByteArray>::failure(
        QStringLiteral("Der Schlüssel \"%1\" kann nicht gelesen werden: %2").arg(path, file.errorString()));
    // Asks for one byte more than a key has: a file that is too long then yields 33 bytes instead
    // of 32 and is refused just like a short one.
    const QByteArray key = file.read(crypto_secretbox_KEYBYTES + 1);
    if (key.size() != crypto_secretbox_KEYBYTES)
        return IoValue<QByteArray>::failure(QStringLiteral("Der Schlüssel \"%1\" ist beschädigt").arg(path));
    return IoValue<QByteArray>::success(key);
}

// A key is made once and never replaced, since every secret stored with it
// would be lost: it is written to a private temporary file and linked into
// place only when no key is there yet. When another process won the race,
// its key is the one to use.
IoValue<QByteArray> createKey(const QString& path) {
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder)) return IoValue<QByteArray>::failure(
        QStringLiteral("Der Ordner \"%1\" kann nicht angelegt werden").arg(folder));
    QByteArray key(crypto_secretbox_KEYBYTES, '\0');
    randombytes_buf(key.data(), static_cast<size_t>(key.size()));

    const QByteArray copy = QFile::encodeName(path + QStringLiteral(".%1.tmp").arg(::getpid()));
    // O_EXCL refuses a file already there under this name, and the mode limits access to the owner
    // from the moment the file exists.
    const int fd = ::open(copy.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd < 0) return IoValue<QByteArray>::failure(systemError(QStringLiteral("Der Schlüssel kann nicht angelegt werden"), path, errno));
    // The fsync comes before the link, so the final name does not appear ahead of the key's bytes.
    const bool written = ::write(fd, key.constData(), static_cast<size_t>(key.size())) == key.size() && ::fsync(fd) == 0;
    // Saved at once, because close and unlink may overwrite errno.
    const int writeError = errno;
    ::close(fd);
    if (!written) {
        ::unlink(copy.constData());
        return IoValue<QByteArray>::failure(systemError(QStringLiteral("Der Schlüssel kann nicht geschrieben werden"), path, writeError));
    }
    // Unlike a rename, link fails with EEXIST when the target exists, so an earlier key survives.
    const int linked = ::link(copy.constData(), QFile::encodeName(path).constData());
    const int linkError = errno;
    ::unlink(copy.constData());
    sodium_memzero(key.data(), static_cast<size_t>(key.size()));
    if (linked != 0 && linkError != EEXIST)
        return IoValue<QByteArray>::failure(systemError(QStringLiteral("Der Schlüssel kann nicht angelegt werden"), path, linkError));
    // Reads the file back instead of returning the local bytes, which are wiped by now and may
    // have lost to another process's key.
    return readKey(path);
}

bool sodiumReady() {
    // sodium_init gives 0 the first time, 1 when already initialised and -1 on failure. The static
    // keeps the first outcome, a failure too.
    static const bool ready = sodium_init() >= 0;
    return ready;
}

}  // namespace

namespace SecretStore {

QString keyPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Valdrup/secret.key");
}

bool isProtected(const QString& stored) { return stored.startsWith(kMarker); }

IoValue<QString> protect(const QString& plain) {
    if (plain.isEmpty()) return IoValue<QString>::success(QString());
    if (!sodiumReady()) return IoValue<QString>::failure(QStringLiteral("libsodium lässt sich nicht starten"));
    const QString path = keyPath();
    // An existing key file that is unreadable or of the wrong length ends in an error, not in a
    // new key.
    IoValue<QByteArray> key = QFile::exists(path) ? readKey(path) : createKey(path);
    if (!key) return IoValue<QString>::failure(key.error);

    const QByteArray message = plain.toUtf8();
    // Nonce (24 bytes), authentication tag (16), then cipher text as long as the message: a 5-byte
    // secret makes 45 bytes, or 60 base64 characters after the marker.
    QByteArray box(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + message.size(), '\0');
    auto* nonce = reinterpret_cast<unsigned char*>(box.data());
    // A nonce must not repeat under the same key. Drawing it anew also makes the same secret look
    // different each time it is stored.
    randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(nonce + crypto_secretbox_NONCEBYTES,
                          reinterpret_cast<const unsigned char*>(message.constData()),
                          static_cast<unsigned long long>(message.size()), nonce,
                          reinterpret_cast<const unsigned char*>(key.value.constData()));
    sodium_memzero(key.value.data(), static_cast<size_t>(key.value.size()));
    return IoValue<QString>::success(kMarker + QString::fromLatin1(box.toBase64()));
}

IoValue<QString> reveal(const QString& stored) {
    if (!isProtected(stored)) return IoValue<QString>::success(stored);
    if (!sodiumReady()) return IoValue<QString>::failure(QStringLiteral("libsodium lässt sich nicht starten"));
    const QByteArray box = QByteArray::fromBase64(stored.mid(kMarker.size()).toLatin1());
    const QString broken = QStringLiteral("Ein geschützter Wert lässt sich mit dem Schlüssel \"%1\" nicht öffnen").arg(keyPath());
    // Anything under 40 bytes would make the message size below negative.
    if (box.size() < static_cast<qsizetype>(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES))
        return IoValue<QString>::failure(broken);
    IoValue<QByteArray> key = readKey(keyPath());
    if (!key) return IoValue<QString>::failure(key.error);

    const auto* nonce = reinterpret_cast<const unsigned char*>(box.constData());
    const qsizetype cipherSize = box.size() - crypto_secretbox_NONCEBYTES;
    QByteArray message(cipherSize - crypto_secretbox_MACBYTES, '\0');
    const int opened = crypto_secretbox_open_easy(
        reinterpret_cast<unsigned char*>(message.data()), nonce + crypto_secretbox_NONCEBYTES,
        static_cast<unsigned long long>(cipherSize), nonce,
        reinterpret_cast<const unsigned char*>(key.value.constData()));
    // Wiped before the result is checked, so the failure path is covered as well.
    sodium_memzero(key.value.data(), static_cast<size_t>(key.value.size()));
    if (opened != 0) return IoValue<QString>::failure(broken);
    return IoValue<QString>::success(QString::fromUtf8(message));
}

}  // namespace SecretStore
