#pragma once

#include <QString>

namespace Suite {

class Transfer;
class UpdateOptions;
struct PackageObject;

// Brings an object's package from the update site into a file and checks it there against the
// length and digest of the package list and, when the settings name a public key, against its
// signature (fetched beside it). A package that fails is removed: nothing of it is installed.
class PackageFetch {
public:
    // The most bytes a detached signature may have.
    static constexpr qint64 kSignatureLimit = 16384;
    // base + ZipFile into file; false with the reason naming the package.
    static bool Fetch(Transfer& transfer, const QString& base, const PackageObject& object, const UpdateOptions& options,
        const QString& file, QString& error);
    // A package already in place (from the folder of redistributable files), its signature beside it.
    static bool Check(const QString& file, const PackageObject& object, const UpdateOptions& options, QString& error);
};

} // namespace Suite
