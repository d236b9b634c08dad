#pragma once

#include <QByteArray>

#include <cstddef>
#include <cstdint>

namespace ZelkTest {

// The update package check on outside input: the first byte picks the public key the settings name
// (none, Ed25519 or EC P-256), the next two lines are the length and SHA-256 texts of an update list,
// the rest is the package's detached signature. The package itself is kFuzzPackage. False when the
// check broke a promise: a digest read from malformed text, or a package let through whose length or
// digest differs from the list's.
bool FuzzPackageCheck(const std::uint8_t* data, std::size_t size);

extern const QByteArray kFuzzPackage;
// The test key pairs the seeds are signed with (index 1 and 2 of the first byte).
QByteArray FuzzPrivateKey(int index);
QByteArray FuzzPublicKey(int index);

} // namespace ZelkTest
