/*
 * Hashes login passwords one way and seals secrets that must be read back with a key from a file.
 * The constructor loads or creates that key and holds it in memory until destruction. Both seal
 * and open use it, so they depend on isUsable() being true.
 */
#include "store/Secrets.h"

#include <QDebug>
#include <QFile>
#include <QSaveFile>

#include <sodium.h>

namespace halden {

namespace {

constexpr QFile::Permissions kOwnerOnly = QFile::ReadOwner | QFile::WriteOwner;
// 24 bytes of nonce and 16 of authentication tag, so a 3-byte secret seals to 43 bytes.
constexpr int kSealOverhead = crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES;

} // namespace

// The result is text that carries its own random salt and costs, so hashing one password twice
// gives different strings; compare through passwordMatches, not by equality.
QByteArray hashPassword(const std::string& password)
{
    char hash[crypto_pwhash_argon2id_STRBYTES];
    // No cost protects the first guess that anybody makes, so an empty password need not slow every login down.
    const auto [passes, memory] =
        password.empty()
            ? std::pair(crypto_pwhash_argon2id_OPSLIMIT_MIN, crypto_pwhash_argon2id_MEMLIMIT_MIN)
            : std::pair(crypto_pwhash_argon2id_OPSLIMIT_INTERACTIVE, crypto_pwhash_argon2id_MEMLIMIT_INTERACTIVE);
    const int failed = crypto_pwhash_argon2id_str(hash, password.data(), password.size(), passes, memory);
    return failed ? QByteArray() : QByteArray(hash);
}

bool passwordMatches(const std::string& password, const QByteArray& hash)
{
    return crypto_pwhash_argon2id_str_verify(hash.constData(), password.data(), password.size()) == 0;
}

SecretBox::SecretBox(const QString& keyPath)
{
    // The header spells the key's size as a plain number; this ties it to libsodium's.
    static_assert(sizeof m_key == crypto_secretbox_KEYBYTES);
    // A key that is there but cannot be read is left alone, as replacing it would lose every stored password for good.
    m_usable = openDataFile(keyPath, [&]() -> std::optional<FileTrouble> {
        if (sodium_init() < 0)
            return FileTrouble{"libsodium does not start", {}};
        return QFile::exists(keyPath) ? loadKey(keyPath) : createKey(keyPath);
    });
}

SecretBox::~SecretBox()
{
    // Unlike a plain memset, this is not optimised away although the key is not read again.
    sodium_memzero(m_key.data(), m_key.size());
}

std::optional<FileTrouble> SecretBox::loadKey(const QString& path)
{
    QFile file(path);
    file.setPermissions(kOwnerOnly);
    if (!file.open(QFile::ReadOnly | QFile::Unbuffered))
        return FileTrouble{file.errorString(), {}};
    const qint64 size = file.read(reinterpret_cast<char*>(m_key.data()), sizeof m_key);
    if (size < 0)
        return FileTrouble{file.errorString(), {}};
    // Only a short read is reported as "damaged", such as 20 bytes of 32; a failed open or read is
    // not, as the key may still be intact.
    if (size != sizeof m_key)
        return FileTrouble{QString("it holds %1 bytes of a key's %2").arg(size).arg(sizeof m_key), "damaged"};
    return std::nullopt;
}

std::optional<FileTrouble> SecretBox::createKey(const QString& path)
{
    crypto_secretbox_keygen(m_key.data());
    QSaveFile file(path);
    // Permissions are narrowed before the key's bytes go in, and the file takes its final name
    // only at commit, so a failed write leaves no partial key there.
    const bool written = file.open(QFile::WriteOnly) && file.setPermissions(kOwnerOnly)
                         && file.write(reinterpret_cast<const char*>(m_key.data()), sizeof m_key) == sizeof m_key
                         && file.flush() && file.commit();
    return written ? std::nullopt : std::optional(FileTrouble{file.errorString(), {}});
}

QByteArray SecretBox::seal(const std::string& secret) const
{
    QByteArray sealed(kSealOverhead + static_cast<int>(secret.size()), '\0');
    auto* const nonce = reinterpret_cast<unsigned char*>(sealed.data());
    // A nonce must not repeat under one key, so each call draws a new one and stores it in front
    // for open().
    randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(nonce + crypto_secretbox_NONCEBYTES, reinterpret_cast<const unsigned char*>(secret.data()),
                          secret.size(), nonce, m_key.data());
    return sealed;
}

std::optional<std::string> SecretBox::open(const QByteArray& sealed) const
{
    // Anything shorter would make the length below negative; exactly 40 bytes is a sealed empty
    // secret.
    if (sealed.size() < kSealOverhead)
        return std::nullopt;
    std::string secret(sealed.size() - kSealOverhead, '\0');
    const auto* const nonce = reinterpret_cast<const unsigned char*>(sealed.constData());
    if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(secret.data()), nonce + crypto_secretbox_NONCEBYTES,
                                   sealed.size() - crypto_secretbox_NONCEBYTES, nonce, m_key.data())
        != 0)
        return std::nullopt;
    return secret;
}

} // namespace halden
