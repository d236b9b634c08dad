/*
 * Copies small built plug-ins under chosen names into a temporary folder, points a PluginHub at it
 * and checks which ones are filed, in what order, and which are unloaded again. Each HubCase row
 * describes one such folder and runs through the same parameterised test. The hub lives in an
 * inner scope there, so that its release of the libraries can be checked once it is gone. Further
 * tests cover a missing folder, the choice by kind, and the path and listing helpers.
 */
#include "related_projects/hubframe/HubKinds.h"
#include "related_projects/hubframe/HubPaths.h"
#include "related_projects/hubframe/PluginHub.h"
#include "zelk/utils/ListDirectory.h"

#include "support/TempDir.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <string>
#include <vector>

namespace {

using Zelk::Hubs::PluginHub;
namespace BracketName = Zelk::Hubs::BracketName;

// A built test plug-in copied into the case's folder under another name.
struct Placed {
    // A bare plug-in name that PluginPath completes, while name is the full file name in the
    // case's folder, suffix included.
    const char* plugin;
    const char* name;
};

// Rows are filled by position, so the order of the fields must match the initialisers below.
struct HubCase {
    const char* title;
    std::vector<Placed> files;
    // A subdirectory whose name matches the pattern, holding a plug-in; empty for none.
    const char* directory;
    std::vector<int> numbers; // the enumeration, ascending
    const char* tagOf108; // the plug-in answering for 108, or null when 108 is not filed
    std::vector<const char*> released; // files that must not stay loaded after the scan
};

// The plug-in name is appended directly, so the directory macro has to end with a separator.
QString PluginPath(const char* plugin) { return QStringLiteral(ZELK_HUB_CASES_DIR) + plugin + ".so"; }

bool IsLoaded(const QString& path)
{
    // RTLD_NOLOAD returns a handle only when the library is already in the process, so asking does
    // not load it.
    void* handle = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_NOLOAD);
    if (!handle)
        return false;
    // A successful dlopen adds a reference even with RTLD_NOLOAD. Without this close the check
    // itself would keep the library loaded.
    dlclose(handle);
    return true;
}

class PluginHubCaseTest : public ::testing::TestWithParam<HubCase> {};

TEST_P(PluginHubCaseTest, FilesTheCompleteBracketPluginsOnce)
{
    const HubCase& c = GetParam();
    ZelkTest::TempDir dir;
    ASSERT_TRUE(dir.IsValid());
    for (const Placed& file : c.files)
        ASSERT_TRUE(QFile::copy(PluginPath(file.plugin), dir.FilePath(file.name))) << file.name;
    // Tests the first character, so a row without a subdirectory must give "" and not a null
    // pointer.
    if (*c.directory) {
        ASSERT_TRUE(QDir(dir.Path()).mkdir(c.directory));
        // A complete plug-in lies inside, so a scan that went into subdirectories would file 103
        // and break the expected empty list.
        ASSERT_TRUE(QFile::copy(PluginPath("hubcase_103"), dir.FilePath(QString(c.directory) + "/inner.so")));
    }

    std::vector<int> numbers;
    {
        PluginHub hub(Zelk::Hubs::GetBracketKind(), (dir.Path() + "/").toStdWString());
        ASSERT_EQ(hub.GetCount(), static_cast<int>(c.numbers.size()));
        for (int i = 0; i < hub.GetCount(); ++i)
            numbers.push_back(hub.GetIdAt(i));
        EXPECT_EQ(numbers, c.numbers);
        EXPECT_EQ(hub.GetIdAt(-1), 0);
        EXPECT_EQ(hub.GetIdAt(hub.GetCount()), 0);

        const Zelk::Hubs::DllLib* lib = hub.Find(108);
        if (c.tagOf108) {
            ASSERT_NE(lib, nullptr);
            // Get turns the symbol into the given function type, so that type must match the
            // plug-in's. The returned text tells which of two plug-ins with number 108 was filed.
            EXPECT_STREQ(lib->Get<const char* (*)(int)>(BracketName::GetLibraryName)(108), c.tagOf108);
        } else {
            EXPECT_EQ(lib, nullptr);
        }
        // Checked while the hub is still alive: a rejected plug-in has to be closed by the scan,
        // not just when the hub goes.
        for (const char* name : c.released)
            EXPECT_FALSE(IsLoaded(dir.FilePath(name))) << name << " stayed loaded";
        for (int number : c.numbers)
            EXPECT_NE(hub.Find(number), nullptr);
        EXPECT_EQ(hub.Find(-1), nullptr);
    }
    // The hub releases what it filed when it goes.
    for (const Placed& file : c.files)
        EXPECT_FALSE(IsLoaded(dir.FilePath(file.name))) << file.name;
}

// In "NumberFunctionThrows" the exception from a.so must not keep b.so from being filed. The
// closing lambda turns each title into part of a test name, so titles must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Cases, PluginHubCaseTest,
    ::testing::Values(HubCase { "EmptyFolder", {}, "", {}, nullptr, {} },
        // ASCII order would put "B.so" first; the lower-case order puts "a.so" first.
        HubCase { "SameNumberFirstInLowerCaseOrderWins", { { "hubcase_108a", "a.so" }, { "hubcase_108b", "B.so" } }, "",
            { 108 }, "first", { "B.so" } },
        HubCase { "NegativeNumber", { { "hubcase_minus1", "minus.so" } }, "", {}, nullptr, { "minus.so" } },
        HubCase { "LacksLastName", { { "hubcase_nolast", "nolast.so" } }, "", {}, nullptr, { "nolast.so" } },
        HubCase { "AnotherKind", { { "hubcase_wire", "wires.so" } }, "", {}, nullptr, { "wires.so" } },
        HubCase { "UpperCaseSuffix", { { "hubcase_103", "pack103.SO" } }, "", { 103 }, nullptr, {} },
        HubCase { "HiddenFile", { { "hubcase_103", ".pack103.so" } }, "", {}, nullptr, {} },
        HubCase { "MatchingSubdirectory", {}, "folder.so", {}, nullptr, {} },
        HubCase { "NumberFunctionThrows", { { "hubcase_throws", "a.so" }, { "hubcase_103", "b.so" } }, "", { 103 },
            nullptr, { "a.so" } },
        HubCase { "AscendingWhateverTheFileOrder",
            { { "hubcase_121", "a.so" }, { "hubcase_103", "b.so" }, { "hubcase_108a", "c.so" } }, "", { 103, 108, 121 },
            "first", {} },
        HubCase { "OtherFilesAreIgnored", { { "hubcase_103", "pack103.dll" }, { "hubcase_103", "notes.so.txt" } }, "",
            {}, nullptr, {} }),
    [](const ::testing::TestParamInfo<HubCase>& info) { return std::string(info.param.title); });

TEST(PluginHubTest, MissingFolderFilesNothing)
{
    PluginHub hub(Zelk::Hubs::GetBracketKind(), L"/nonexistent/folder/");
    EXPECT_EQ(hub.GetCount(), 0);
    EXPECT_EQ(hub.GetIdAt(0), 0);
    // Zero is also what GetIdAt answers for no entry, so looking it up must not find anything.
    EXPECT_EQ(hub.Find(0), nullptr);
}

// Both plug-ins lie in one folder, and the kind passed to the hub decides that just the wire one
// counts.
TEST(PluginHubTest, WireKindFilesTheWirePluginAndNotTheBracketOnes)
{
    ZelkTest::TempDir dir;
    ASSERT_TRUE(QFile::copy(PluginPath("hubcase_wire"), dir.FilePath("wires.so")));
    ASSERT_TRUE(QFile::copy(PluginPath("hubcase_103"), dir.FilePath("brackets.so")));
    PluginHub hub(Zelk::Hubs::GetWireKind(), (dir.Path() + "/").toStdWString());
    ASSERT_EQ(hub.GetCount(), 1);
    EXPECT_EQ(hub.GetIdAt(0), 7);
}

TEST(HubPathsTest, DirectoryPartKeepsTheLastSeparator)
{
    struct Case {
        const wchar_t* path;
        const wchar_t* directory;
    };
    // A backslash anywhere takes precedence: "C:\vexa/bin/vexaplan" is cut after its one
    // backslash, and the later slashes count as part of the name. Slashes separate only in a path
    // without backslashes.
    const Case cases[] = {
        { L"/opt/vexa/bin/vexaplan", L"/opt/vexa/bin/" },
        { L"C:\\vexa\\bin/x\\vexaplan.exe", L"C:\\vexa\\bin/x\\" },
        { L"C:\\vexa/bin/vexaplan", L"C:\\" },
        { L"vexaplan", L"" },
        { L"", L"" },
        { L"/", L"/" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(Zelk::Hubs::GetPathDirectory(c.path), std::wstring(c.directory)) << std::wstring(c.path).size();
}

TEST(HubPathsTest, ListingIsCaseBlindSortedByLowerCaseAndSkipsHiddenAndFolders)
{
    ZelkTest::TempDir dir;
    for (const char* name : { "b.so", "A.SO", "c.So", ".hidden.so", "d.txt", "B2.so" })
        dir.WriteFile(name, "x");
    ASSERT_TRUE(QDir(dir.Path()).mkdir("e.so"));
    // The old entry must vanish, which shows that the listing replaces the contents and does not
    // append.
    std::vector<std::wstring> list { L"stale" };
    Zelk::Utils::ListDirectory(list, (dir.Path() + "/").toStdWString(), L"*.so", true, false);
    // Compared in lower case, "b.so" precedes "b2.so" because '.' sorts before '2'.
    EXPECT_EQ(list, (std::vector<std::wstring> { L"A.SO", L"b.so", L"B2.so", L"c.So" }));
    // With the two flags swapped folders are listed instead of files, so d.txt is left out
    // although it matches. The pattern may hold several parts separated by commas.
    Zelk::Utils::ListDirectory(list, (dir.Path() + "/").toStdWString(), L"*.txt,*.so", false, true);
    EXPECT_EQ(list, (std::vector<std::wstring> { L"e.so" }));
}

TEST(HubPathsTest, ProgramFolderIsTheTestExecutablesFolder)
{
    const std::wstring folder = Zelk::Hubs::GetProgramDirectory();
    // Calling back() on an empty string is undefined, so the test must stop here if the folder is
    // empty.
    ASSERT_FALSE(folder.empty());
    EXPECT_EQ(folder.back(), L'/');
    EXPECT_TRUE(QFile::exists(QString::fromStdWString(folder) + "zelk_hubs_tests"));
}

} // namespace
