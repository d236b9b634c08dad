#pragma once

#include <QByteArray>
#include <QCryptographicHash>
#include <QString>

#include <string>
#include <vector>

namespace Zelk::Utils {

// Stateless file-system and path operations. Paths come as wide strings or as 8-bit (UTF-8) strings;
// both forms behave alike unless noted. The splitting functions accept the backslash and the slash as
// separators (a backslash anywhere wins), so paths stored by the Windows program still split. None of
// them logs; failures show in the result only.
class FileUtils {
public:
    // Appends the native separator ("/") unless the path is empty or already ends in "/" or "\".
    static std::wstring AddPathSeparator(const std::wstring& path);
    static std::string AddPathSeparator(const std::string& path);
    // From the last "." of the whole path (not only its last part) to the end; empty without a dot.
    static std::wstring GetExtension(const std::wstring& path);
    static std::string GetExtension(const std::string& path);
    // After the last backslash, else after the last slash, else the whole path.
    static std::wstring GetFileName(const std::wstring& path);
    static std::string GetFileName(const std::string& path);
    // Up to and including the last backslash, else the last slash, else empty.
    static std::wstring GetDirectory(const std::wstring& path);
    static std::string GetDirectory(const std::string& path);
    // The path cut before its last "." (when it has one), then newExtension (given with its dot).
    static std::wstring ChangeExtension(const std::wstring& path, const std::wstring& newExtension);
    static std::string ChangeExtension(const std::string& path, const std::string& newExtension);
    // Every UTF-16 code unit other than an ASCII letter or digit becomes "_".
    static std::wstring MakeSafeFileName(const std::wstring& text);
    static std::string ToBackslashes(const std::string& path);

    static bool FileExists(const std::wstring& path);
    static bool FileExists(const std::string& path);
    static bool DeleteFile(const std::wstring& path);
    static bool DeleteFile(const std::string& path);
    // Both fail when the target exists.
    static bool CopyFileTo(const std::wstring& source, const std::wstring& target);
    static bool CopyFileTo(const std::string& source, const std::string& target);
    static bool RenameFile(const std::wstring& source, const std::wstring& target);
    static bool RenameFile(const std::string& source, const std::string& target);
    // Size cut to 32 bits; 0 for a missing file.
    static quint32 GetFileSize(const std::wstring& path);
    static quint32 GetFileSize(const std::string& path);
    // One level: the parent must exist.
    static bool MakeDirectory(const std::wstring& path);
    static bool MakeDirectory(const std::string& path);
    static bool DirectoryExists(const std::wstring& path);
    static bool DirectoryExists(const std::string& path);
    // Removes an empty directory. A missing one gives true in the wide form and false in the 8-bit one.
    static bool RemoveEmptyDirectory(const std::wstring& path);
    static bool RemoveEmptyDirectory(const std::string& path);
    // Removes the directory with everything in it; a missing directory gives true. Symbolic links are
    // removed themselves, never followed. Stops at the first failure; what was removed stays removed.
    static bool RemoveDirectoryTree(const std::wstring& path);
    static bool RemoveDirectoryTree(const std::string& path);

    // Replaces out with the entry names (no paths, unsorted) of directory matching nameFilters.
    // kinds: bit 0 files, 1 drives, 2 no symbolic links, 3 readable, 4 writable, 5 executable,
    // 6 modified, 7 hidden; higher bits are ignored. withDirectories adds directories, "." and ".."
    // among them. The wide form splits nameFilters at every "," (empty parts match nothing); the 8-bit
    // form takes it as one pattern.
    static void GetFileList(std::vector<std::wstring>& out, const std::wstring& directory,
                            const std::wstring& nameFilters, unsigned kinds, bool withDirectories);
    static void GetFileList(std::vector<std::string>& out, const std::string& directory,
                            const std::string& nameFilters, unsigned kinds, bool withDirectories);

    static std::string GetWorkingDirectory();
    static bool SetWorkingDirectory(const std::wstring& path);
    static bool SetWorkingDirectory(const std::string& path);

    // Full path of the running program file.
    static std::wstring GetExecutablePath();
    // The same in the local 8-bit encoding.
    static std::string GetExecutablePathLocal8Bit();
    // The user's documents folder without a final separator; empty when the system has none.
    static std::wstring GetDocumentsDirectory();

    // A file's version: first its version text (VersionTextPath), which an updater writes beside each
    // file it installs; without one, the running program and every file in its folder carry the
    // version the build was configured with (major, minor, patch as build, tweak as revision). Other
    // files, and a version text of more than four numbers, give outputs 0, false.
    static bool GetFileVersion(const std::wstring& path, int& major, int& minor, int& build, int& revision);
    static bool GetFileVersion(const std::string& path, int& major, int& minor, int& build, int& revision);
    // The same version whole, as update checks compare it: the version text as written, or the
    // build's four numbers "major.minor.patch.tweak"; empty for a file without a version.
    static QString GetFileVersionText(const QString& path);
    // The version text of a file: path + ".version", one line of a version of any number of fields
    // (Zelk::Utils::VersionNumber). A line that is no version counts as none, for every reader.
    static QString VersionTextPath(const QString& path);
    // Writes the version text whole or not at all, whatever its number of fields; false when the text
    // is not a version or the file cannot be written.
    static bool WriteVersionText(const QString& path, const QString& version);

    // Digest of the file's content; empty when the file cannot be opened or read.
    static QByteArray GetFileHash(const std::wstring& path, QCryptographicHash::Algorithm algorithm);
    static QByteArray GetFileHash(const std::string& path, QCryptographicHash::Algorithm algorithm);
};

// Appends (without clearing out) the names of the plain files in the directory of filePath.
void GetFolderFileNames(std::vector<std::wstring>& out, const std::wstring& filePath);

} // namespace Zelk::Utils
