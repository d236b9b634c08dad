/*
 * Runs FileUtils against path texts and against real files in temporary folders. Many functions
 * come in a wide form and an 8-bit form taking UTF-8, and the tests call both, since they differ
 * in places, such as filter lists and the removal of a missing folder. Each test that touches the
 * disk makes its own folder, so they do not depend on each other. The last test also changes the
 * working directory of the whole process and has to put it back.
 */
#include "zelk/utils/FileUtils.h"

#include "zelk/Version.h"

#include "support/ReadFile.h"
#include "support/TempDir.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using Zelk::Utils::FileUtils;

namespace {

std::string Utf8(const std::wstring& s) { return QString::fromStdWString(s).toUtf8().toStdString(); }
std::wstring W(const QString& s) { return s.toStdWString(); }
std::string U(const QString& s) { return s.toUtf8().toStdString(); }

// Directory listings come in no promised order, so they are sorted before comparing. The order is
// by character code: ".hidden.dll", then "D.DLL", then "a.dll", and the expected lists must be
// written that way.
template <typename S>
std::vector<S> Sorted(std::vector<S> v)
{
    std::sort(v.begin(), v.end());
    return v;
}

} // namespace

// Each row goes through the wide form and the 8-bit form, and both must give the same text.
TEST(FileUtilsTest, PathTextOperations)
{
    enum Op { FileName, Directory, Extension, ChangeExt, AddSeparator, SafeName };
    struct Row {
        const char* name;
        Op op;
        std::wstring input;
        std::wstring expected;
    };
    // A backslash anywhere makes it the only separator: "D:\\dir/file.txt" splits after "D:\\" and
    // the name keeps its slash. An extension starts at the last dot behind the last separator, so
    // "/cases.old/a" has none and ChangeExtension appends instead of cutting at the folder's dot.
    // In safe names each UTF-16 unit that is not an ASCII letter or digit gives one underscore, so
    // a character beyond U+FFFF gives two even where wchar_t holds it in one.
    const Row rows[] = {
        {"backslash wins over slash (name)", FileName, L"D:\\dir/file.txt", L"dir/file.txt"},
        {"backslash wins over slash (directory)", Directory, L"D:\\dir/file.txt", L"D:\\"},
        {"slash path name", FileName, L"/home/user/scan.stl", L"scan.stl"},
        {"slash path directory", Directory, L"/home/user/scan.stl", L"/home/user/"},
        {"bare name", FileName, L"scan.stl", L"scan.stl"},
        {"bare name has no directory", Directory, L"scan.stl", L""},
        {"trailing separator", FileName, L"/home/user/", L""},
        {"last dot only", Extension, L"archive.tar.gz", L".gz"},
        {"dot in a folder name is no extension", Extension, L"D:\\my.dir\\file", L""},
        {"dot in a slash folder name is no extension", Extension, L"/cases.old/a", L""},
        {"no dot", Extension, L"/home/user/file", L""},
        {"folder's dot stays", ChangeExt, L"D:\\my.dir\\file", L"D:\\my.dir\\file.tmpiil"},
        {"study saved beside a dotted folder stays in it", ChangeExt, L"/cases.old/a", L"/cases.old/a.tmpiil"},
        {"file's own dot after a dotted folder", ChangeExt, L"/cases.old/a.vexa", L"/cases.old/a.tmpiil"},
        {"temporary name without a dot", ChangeExt, L"/home/user/Implants", L"/home/user/Implants.tmpiil"},
        {"temporary name of a library", ChangeExt, L"/home/user/Implants.il", L"/home/user/Implants.tmpiil"},
        {"empty stays empty", AddSeparator, L"", L""},
        {"slash kept", AddSeparator, L"/home/user/", L"/home/user/"},
        {"backslash kept", AddSeparator, L"D:\\dir\\", L"D:\\dir\\"},
        {"separator added", AddSeparator, L"/home/user", L"/home/user/"},
        {"safe name", SafeName, L"a b-2 \u0105", L"a_b_2__"},
        {"safe name counts UTF-16 units", SafeName, L"x\U0001F9B7y", L"x__y"},
        {"safe name keeps letters and digits", SafeName, L"Smith09John", L"Smith09John"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::wstring wide;
        std::string narrow;
        const std::string in = Utf8(row.input);
        switch (row.op) {
        case FileName:
            wide = FileUtils::GetFileName(row.input);
            narrow = FileUtils::GetFileName(in);
            break;
        case Directory:
            wide = FileUtils::GetDirectory(row.input);
            narrow = FileUtils::GetDirectory(in);
            break;
        case Extension:
            wide = FileUtils::GetExtension(row.input);
            narrow = FileUtils::GetExtension(in);
            break;
        case ChangeExt:
            // The new extension is the same for all rows, so the expected texts end in it.
            wide = FileUtils::ChangeExtension(row.input, L".tmpiil");
            narrow = FileUtils::ChangeExtension(in, std::string(".tmpiil"));
            break;
        case AddSeparator:
            wide = FileUtils::AddPathSeparator(row.input);
            narrow = FileUtils::AddPathSeparator(in);
            break;
        case SafeName:
            wide = FileUtils::MakeSafeFileName(row.input);
            // Only the wide form is called here; its result is converted so that the common
            // comparison below holds for this case too.
            narrow = Utf8(wide);
            break;
        }
        EXPECT_EQ(wide, row.expected);
        EXPECT_EQ(narrow, Utf8(row.expected));
    }
    EXPECT_EQ(FileUtils::ToBackslashes("C:/models/a b/scan.stl"), "C:\\models\\a b\\scan.stl");
}

TEST(FileUtilsTest, CopyRenameDeleteAndSizes)
{
    ZelkTest::TempDir dir;
    const QString a = dir.WriteFile("a.txt", "alpha");
    const QString b = dir.WriteFile("b.txt", "beta!");
    const QString c = dir.FilePath("c.txt");

    EXPECT_TRUE(FileUtils::FileExists(W(a)));
    EXPECT_FALSE(FileUtils::FileExists(U(c)));
    // A folder is not a file, although the path exists.
    EXPECT_FALSE(FileUtils::FileExists(W(dir.Path())));
    EXPECT_EQ(FileUtils::GetFileSize(W(b)), 5u);
    // A missing file has size 0, the same as an empty one, so the size alone cannot tell whether a
    // file is there.
    EXPECT_EQ(FileUtils::GetFileSize(U(c)), 0u);

    // Neither copying nor renaming overwrites an existing target.
    EXPECT_FALSE(FileUtils::CopyFileTo(W(a), W(b)));
    EXPECT_FALSE(FileUtils::RenameFile(U(a), U(b)));
    QFile bFile(b);
    ASSERT_TRUE(bFile.open(QIODevice::ReadOnly));
    // The refused copy and rename must also leave the target's content alone, not just return
    // false.
    EXPECT_EQ(bFile.readAll(), QByteArray("beta!"));

    EXPECT_TRUE(FileUtils::CopyFileTo(U(a), U(c)));
    EXPECT_EQ(FileUtils::GetFileHash(W(c), QCryptographicHash::Md5),
              QCryptographicHash::hash("alpha", QCryptographicHash::Md5));
    // An empty result marks a file that could not be read; the hash of an empty file would still
    // have its full length.
    EXPECT_TRUE(FileUtils::GetFileHash(U(dir.FilePath("none")), QCryptographicHash::Sha1).isEmpty());
    // The copy has to go first, as the rename on the next line refuses an existing target.
    EXPECT_TRUE(FileUtils::DeleteFile(W(c)));
    EXPECT_TRUE(FileUtils::RenameFile(W(a), W(c)));
    EXPECT_FALSE(FileUtils::FileExists(W(a)));
    EXPECT_TRUE(FileUtils::DeleteFile(U(c)));
    EXPECT_FALSE(FileUtils::DeleteFile(U(c)));
}

TEST(FileUtilsTest, SizeIsCutTo32Bits)
{
    ZelkTest::TempDir dir;
    QFile big(dir.FilePath("big.bin"));
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    // A sparse file; skipped where the file system cannot hold one.
    if (!big.resize(5LL * 1024 * 1024 * 1024 + 3))
        GTEST_SKIP() << "no sparse 5 GiB file here";
    big.close();
    // 5 GiB + 3 less the 4 GiB that 32 bits hold leaves 1 GiB + 3 = 1073741827. Callers cannot
    // rely on this size for files of 4 GiB and more.
    EXPECT_EQ(FileUtils::GetFileSize(W(big.fileName())), 1024u * 1024 * 1024 + 3);
}

TEST(FileUtilsTest, Directories)
{
    ZelkTest::TempDir dir;
    const QString sub = dir.FilePath("sub");
    // Only the last level is created: "x" does not exist, so "x/y" fails, and the check below
    // shows that "x" was not made on the way.
    EXPECT_FALSE(FileUtils::MakeDirectory(W(dir.FilePath("x/y"))));
    EXPECT_TRUE(FileUtils::MakeDirectory(W(sub)));
    EXPECT_TRUE(FileUtils::DirectoryExists(U(sub)));
    EXPECT_FALSE(FileUtils::DirectoryExists(W(dir.FilePath("x"))));

    // A missing directory counts as removed in the wide form only.
    EXPECT_TRUE(FileUtils::RemoveEmptyDirectory(W(dir.FilePath("missing"))));
    EXPECT_FALSE(FileUtils::RemoveEmptyDirectory(U(dir.FilePath("missing"))));
    dir.WriteFile("sub/file", "x");
    EXPECT_FALSE(FileUtils::RemoveEmptyDirectory(W(sub)));
    // With its only file gone the folder is empty, and the same call that was refused now
    // succeeds.
    QFile::remove(sub + "/file");
    EXPECT_TRUE(FileUtils::RemoveEmptyDirectory(U(sub)));
    EXPECT_FALSE(FileUtils::DirectoryExists(W(sub)));
}

TEST(FileUtilsTest, RemoveDirectoryTree)
{
    ZelkTest::TempDir dir;
    QDir root(dir.Path());
    ASSERT_TRUE(root.mkpath("tree/a/b"));
    ASSERT_TRUE(root.mkpath("tree/.hidden dir"));
    ASSERT_TRUE(root.mkpath("outside"));
    dir.WriteFile("tree/top.txt", "1");
    dir.WriteFile("tree/a/.hidden", "2");
    dir.WriteFile("tree/a/b/deep.stl", "3");
    dir.WriteFile("tree/.hidden dir/x", "4");
    const QString kept = dir.WriteFile("outside/keep.txt", "keep");
    // Links are removed as links; what they point to stays.
    ASSERT_TRUE(QFile::link(dir.FilePath("outside"), dir.FilePath("tree/a/link to outside")));
    ASSERT_TRUE(QFile::link(kept, dir.FilePath("tree/file link")));

    EXPECT_TRUE(FileUtils::RemoveDirectoryTree(W(dir.FilePath("tree"))));
    EXPECT_FALSE(root.exists("tree"));
    EXPECT_TRUE(QFile::exists(kept));

    // The tree is already gone: a missing tree counts as removed in both forms, unlike
    // RemoveEmptyDirectory, whose 8-bit form reports false.
    EXPECT_TRUE(FileUtils::RemoveDirectoryTree(U(dir.FilePath("tree"))));
    EXPECT_TRUE(FileUtils::RemoveDirectoryTree(W(dir.FilePath("never there"))));
}

TEST(FileUtilsTest, FileLists)
{
    ZelkTest::TempDir dir;
    for (const char* name : {"a.dll", "b.chm", "c.txt", ".hidden.dll", "D.DLL"})
        dir.WriteFile(name, "x");
    // A folder whose name fits "*.dll" shows that the kind of entry is tested besides the name.
    QDir(dir.Path()).mkdir("plugins.dll");
    const std::wstring wideDir = W(dir.Path());
    const std::string narrowDir = U(dir.Path());

    struct Row {
        const char* name;
        std::wstring filters;
        unsigned kinds;
        bool withDirectories;
        std::vector<std::wstring> expected;
    };
    // Patterns ignore case, so "*.dll" also finds "D.DLL". Bit 0 of the kinds asks for ordinary
    // files and 128 adds hidden ones; folders depend on the flag alone, so kinds 0 with the flag
    // set lists folders only, with "." and ".." where the pattern fits them.
    const Row rows[] = {
        {"two patterns", L"*.dll,*.chm", 1, false, {L"D.DLL", L"a.dll", L"b.chm"}},
        {"trailing comma adds nothing", L"*.dll,", 1, false, {L"D.DLL", L"a.dll"}},
        {"empty pattern matches nothing", L"", 1, false, {}},
        {"hidden only with bit 7", L"*.dll", 1 | 128, false, {L".hidden.dll", L"D.DLL", L"a.dll"}},
        {"high bits ignored", L"*.txt", 1 | 0x10000, false, {L"c.txt"}},
        {"directories too", L"*.dll", 1, true, {L"D.DLL", L"a.dll", L"plugins.dll"}},
        {"directories with dot entries", L"*", 0, true, {L".", L"..", L"plugins.dll"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The old entry must be gone afterwards: GetFileList replaces the content of the list.
        std::vector<std::wstring> out = {L"left over"};
        FileUtils::GetFileList(out, wideDir, row.filters, row.kinds, row.withDirectories);
        EXPECT_EQ(Sorted(out), row.expected);
    }

    // The 8-bit form takes the text as one pattern.
    std::vector<std::string> narrow = {"left over"};
    FileUtils::GetFileList(narrow, narrowDir, "*.dll,*.chm", 1, false);
    // No file name fits "*.dll,*.chm" as a single pattern, so the list is emptied and stays empty.
    EXPECT_TRUE(narrow.empty());
    FileUtils::GetFileList(narrow, narrowDir, "*.chm", 1, false);
    EXPECT_EQ(narrow, std::vector<std::string>{"b.chm"});

    // Unlike GetFileList this one appends, so "kept" survives. It is given a file's path and lists
    // the folder holding that file, without hidden files or subfolders.
    std::vector<std::wstring> names = {L"kept"};
    Zelk::Utils::GetFolderFileNames(names, W(dir.FilePath("c.txt")));
    EXPECT_EQ(Sorted(names), (std::vector<std::wstring>{L"D.DLL", L"a.dll", L"b.chm", L"c.txt", L"kept"}));
}

TEST(FileUtilsTest, ProgramAndDocumentsFolders)
{
    const std::wstring program = FileUtils::GetExecutablePath();
    EXPECT_EQ(QString::fromStdWString(program), QCoreApplication::applicationFilePath());
    EXPECT_TRUE(FileUtils::FileExists(program));
    EXPECT_EQ(FileUtils::GetExecutablePathLocal8Bit(), QCoreApplication::applicationFilePath().toLocal8Bit().toStdString());

    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Trailing slashes are cut because the expected folder has none, but a lone "/" is kept.
    while (documents.endsWith('/') && documents.size() > 1)
        documents.chop(1);
    EXPECT_EQ(FileUtils::GetDocumentsDirectory(), W(documents));

    // Starting from -1 makes a number that was not written show up, as no part of a version is
    // negative.
    int major = -1, minor = -1, build = -1, revision = -1;
    EXPECT_TRUE(FileUtils::GetFileVersion(program, major, minor, build, revision));
    EXPECT_EQ(major, ZELK_VERSION_MAJOR);
    EXPECT_EQ(minor, ZELK_VERSION_MINOR);
    EXPECT_EQ(build, ZELK_VERSION_PATCH);
    EXPECT_EQ(revision, ZELK_VERSION_BUILD);
    EXPECT_EQ(FileUtils::GetFileVersionText(QString::fromStdWString(program)),
        QStringLiteral("%1.%2.%3.%4").arg(ZELK_VERSION_MAJOR).arg(ZELK_VERSION_MINOR).arg(ZELK_VERSION_PATCH).arg(ZELK_VERSION_BUILD));

    ZelkTest::TempDir dir;
    const QString other = dir.WriteFile("other.dll", "x");
    EXPECT_FALSE(FileUtils::GetFileVersion(U(other), major, minor, build, revision));
    // A failed read sets the numbers to zero instead of leaving those of the program read before.
    EXPECT_EQ(major + minor + build + revision, 0);

    // A version text beside a file comes first, wherever the file is; a broken one counts as none.
    struct VersionCase {
        const char* text;
        bool found;
        int major, minor, build, revision;
        const char* whole;
    };
    // With three fields the last goes to the revision and the build is 0, so "2.01.05" reads as 2,
    // 1, 0, 5, while missing trailing fields are 0. Five fields do not fit the four numbers, so
    // GetFileVersion fails although the text is still returned. A sign or a letter spoils both.
    const VersionCase versionCases[] = {
        { "2.01.05", true, 2, 1, 0, 5, "2.01.05" },
        { "1.2.3.4\n", true, 1, 2, 3, 4, "1.2.3.4" },
        { "1.2", true, 1, 2, 0, 0, "1.2" },
        // Whole for the update checks, beyond the four numbers of the file's version.
        { "3.10.2026.0.7", false, 0, 0, 0, 0, "3.10.2026.0.7" },
        { "1.-2.3", false, 0, 0, 0, 0, "" },
        { "1.x.3", false, 0, 0, 0, 0, "" },
    };
    for (const VersionCase& c : versionCases) {
        dir.WriteFile("other.dll.version", c.text);
        EXPECT_EQ(FileUtils::GetFileVersion(U(other), major, minor, build, revision), c.found) << c.text;
        EXPECT_EQ(std::vector<int>({ major, minor, build, revision }), std::vector<int>({ c.major, c.minor, c.build, c.revision })) << c.text;
        EXPECT_EQ(FileUtils::GetFileVersionText(other), QString::fromLatin1(c.whole)) << c.text;
    }
    // A text that is no version is refused.
    EXPECT_FALSE(FileUtils::WriteVersionText(other, QStringLiteral("soon")));
    // Whatever its number of fields, what was installed is written.
    for (const char* version : { "3.02.01", "3.11", "4" }) {
        ASSERT_TRUE(FileUtils::WriteVersionText(other, QString::fromLatin1(version))) << version;
        // The file gets a line end that GetFileVersionText drops again, while leading zeros as in
        // "3.02.01" are kept.
        EXPECT_EQ(ZelkTest::ReadAll(FileUtils::VersionTextPath(other)), QByteArray(version) + "\n");
        EXPECT_EQ(FileUtils::GetFileVersionText(other), QString::fromLatin1(version));
    }
    EXPECT_FALSE(FileUtils::GetFileVersion(U(dir.FilePath("other.dll.version.none")), major, minor, build, revision));

    const std::string before = FileUtils::GetWorkingDirectory();
    ASSERT_TRUE(FileUtils::SetWorkingDirectory(W(dir.Path())));
    // The system reports the folder with links resolved, and the temporary folder may lie behind
    // one, so the canonical path is compared.
    EXPECT_EQ(FileUtils::GetWorkingDirectory(), U(QDir(dir.Path()).canonicalPath()));
    EXPECT_FALSE(FileUtils::SetWorkingDirectory(U(dir.FilePath("missing"))));
    // The working directory belongs to the process: left as it is, later tests would run in a
    // folder that dir is about to remove.
    ASSERT_TRUE(FileUtils::SetWorkingDirectory(before));
}
