#pragma once

#include <QString>

namespace Suite {

class Transfer;
class UpdateOptions;
struct PackageObject;

// Brings an object's package from the update site into a file and checks it there against the
// length and digest of the package list and, when the settings name a public key, against its
// signature (fetched beside it). A package that fails is removed: nothing of it is installed.
//
// The package list decides what is installed (each object's version, type, actions, length and
// digest): with a key set it is taken only when its signature file (InfoAU.txt.sig, kept beside the
// saved list; Older::SignedList) verifies for the channel "suite", unexpired and not issued before
// the newest list taken, so the packages' digests, and through them the packages, are covered by one
// signature with the versions they are installed as, and an old list cannot be played back.
class PackageFetch {
public:
    // The most bytes a package list may have: at most 100 objects of a few lines.
    static constexpr qint64 kListLimit = 1048576;
    // base + InfoAU.txt into listPath (saved by UpdateModule::SaveList) and, with a key set, its
    // signature beside it; with a key set a list whose signature does not verify is refused and
    // nothing is saved. False with the reason naming the list.
    static bool FetchList(Transfer& transfer, const QString& base, const UpdateOptions& options, const QString& listPath,
        QString& error);
    // A saved list (the redistributable folder's) checked again against the signature beside it.
    static bool CheckList(const QString& listPath, const UpdateOptions& options, QString& error);
    // base + ZipFile into file; false with the reason naming the package.
    static bool Fetch(Transfer& transfer, const QString& base, const PackageObject& object, const UpdateOptions& options,
        const QString& file, QString& error);
    // A package already in place (from the folder of redistributable files), its signature beside it.
    static bool Check(const QString& file, const PackageObject& object, const UpdateOptions& options, QString& error);
};

} // namespace Suite
