#pragma once

#include "store/DataFiles.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <optional>
#include <string>

namespace halden {

// Argon2id. Empty when the memory for it cannot be had.
QByteArray hashPassword(const std::string& password);
bool passwordMatches(const std::string& password, const QByteArray& hash);

// Encrypts the secrets that must be read again, with a key in an owner-only file that is made on first use.
class SecretBox {
public:
    // A damaged key file is set aside, and a new key made: what was sealed with the old one stays sealed.
    explicit SecretBox(const QString& keyPath);
    ~SecretBox();

    bool isUsable() const { return m_usable; }

    QByteArray seal(const std::string& secret) const;
    // Nothing when it was sealed with another key, or is damaged.
    std::optional<std::string> open(const QByteArray& sealed) const;

private:
    std::optional<FileTrouble> loadKey(const QString& path);
    std::optional<FileTrouble> createKey(const QString& path);

    std::array<unsigned char, 32> m_key{};
    bool m_usable = false;
};

} // namespace halden
