#pragma once

#include <QString>

namespace Older {

// A password kept as a slow salted digest: PBKDF2 with HMAC-SHA-256, "pbkdf2-sha256$rounds$salt$key"
// with salt and key in hex.
class PasswordHash {
public:
    static constexpr int kRounds = 600000;

    // A fresh random salt each time.
    static QString Make(const QString& password);
    static bool IsHash(const QString& stored);
    // Compares in constant time; false for a text that is no such digest.
    static bool Matches(const QString& stored, const QString& typed);
};

} // namespace Older
