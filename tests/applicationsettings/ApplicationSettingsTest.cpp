/*
 * Checks where the settings object places its working folders and what it puts into them. The
 * documents folder is the root of these paths, so the tests redirect it through
 * `DocumentsOverride`, then ask the getters or let `CreateWorkingDirectories` work on a temporary
 * folder. The settings object is shared by the whole process, hence the redirect is tied to a
 * scope and undone even when a fatal check leaves the test early.
 */
#include "zelk/applicationsettings/ApplicationSettings.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

using Zelk::ApplicationSettings::ApplicationSettings;

namespace {

// Redirects the documents folder for one test and restores it afterwards.
class DocumentsOverride {
public:
    explicit DocumentsOverride(const std::wstring& path) { ApplicationSettings::Instance().SetDocumentsDirectory(path); }
    // An empty path lifts the override; the lookup then goes back to the environment variable, as
    // the precedence test shows.
    ~DocumentsOverride() { ApplicationSettings::Instance().SetDocumentsDirectory(std::wstring()); }
};

} // namespace

TEST(ApplicationSettingsTest, WorkingFoldersAddOneSeparator)
{
    struct Row {
        const char* name;
        std::wstring documents;
        std::wstring dataFolder;
        std::wstring images;
    };
    // A separator is added where none ends the path. A trailing backslash counts as one, so the
    // third row gets no slash after `docs\`, though the parts appended later end in forward
    // slashes.
    const Row rows[] = {
        { "no trailing separator", L"/home/u/Documents", L"/home/u/Documents/Vexaplan/",
            L"/home/u/Documents/Vexaplan/images/" },
        { "trailing slash kept", L"/home/u/Documents/", L"/home/u/Documents/Vexaplan/",
            L"/home/u/Documents/Vexaplan/images/" },
        { "trailing backslash kept", L"D:\\docs\\", L"D:\\docs\\Vexaplan/", L"D:\\docs\\Vexaplan/images/" },
    };
    auto& settings = ApplicationSettings::Instance();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Lives for one row; its destructor runs before the next row sets its own folder.
        DocumentsOverride documents(row.documents);
        EXPECT_EQ(settings.GetApplicationDataDirectory(), row.dataFolder);
        EXPECT_EQ(settings.GetImagesDirectory(), row.images);
        EXPECT_EQ(settings.GetTemporaryDirectory(), row.dataFolder + L"temporary/");
        EXPECT_EQ(settings.GetLogsDirectory(), row.dataFolder + L"logs/");
    }
}

TEST(ApplicationSettingsTest, CreateWorkingDirectoriesMakesOnlyTheStandardFolders)
{
    ZelkTest::TempDir dir;
    ASSERT_TRUE(dir.IsValid());
    DocumentsOverride documents(dir.Path().toStdWString());
    auto& settings = ApplicationSettings::Instance();
    settings.CreateWorkingDirectories();
    // The second call meets folders that already exist and must leave the same result.
    settings.CreateWorkingDirectories();

    const QDir data(QString::fromStdWString(settings.GetApplicationDataDirectory()));
    ASSERT_TRUE(data.exists());
    QStringList made = data.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    // Compared whole and in name order, so an extra folder fails the test just as a missing one
    // does.
    EXPECT_EQ(made,
        QStringList({ "autosave", "cephalometry", "dbmodels", "images", "interview", "logs", "macro", "models",
            "temporary" }));
    EXPECT_TRUE(QFileInfo(QString::fromStdWString(settings.GetTemporaryDirectory())).isDir());
}

// The files shipped beside the program reach a folder made now, and only that once: a definition
// the user deleted or changed stays as the user left it.
TEST(ApplicationSettingsTest, AFreshFolderGetsTheShippedFiles)
{
    ZelkTest::TempDir dir;
    ASSERT_TRUE(dir.IsValid());
    const QString shipped = dir.FilePath(QStringLiteral("program"));
    ASSERT_TRUE(QDir().mkpath(shipped + QStringLiteral("/cephalometry")));
    {
        // The inner block closes the file, which writes out its buffer, before anything is copied
        // from it.
        QFile definition(shipped + QStringLiteral("/cephalometry/Steiner.xml"));
        ASSERT_TRUE(definition.open(QIODevice::WriteOnly));
        definition.write("<Cephalometry Name=\"Steiner\"/>");
    }
    // The test does not create this folder, so the call has to make the whole path. Declared after
    // `dir`, the override is also undone before `dir` is destroyed.
    DocumentsOverride documents(dir.FilePath(QStringLiteral("documents")).toStdWString());
    auto& settings = ApplicationSettings::Instance();
    settings.CreateWorkingDirectories(shipped.toStdWString());
    const QString installed = QString::fromStdWString(settings.GetCephalometryDirectory()) + QStringLiteral("Steiner.xml");
    ASSERT_TRUE(QFileInfo::exists(installed));
    QFile copy(installed);
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), QByteArray("<Cephalometry Name=\"Steiner\"/>"));
    // Closed before the removal below, which Windows refuses while the file is open.
    copy.close();
    // The shipped folder has no macro part, and that simply leaves no files there.
    EXPECT_EQ(QDir(QString::fromStdWString(settings.GetMacroDirectory())).entryList(QDir::Files), QStringList());

    ASSERT_TRUE(QFile::remove(installed));
    // The definition folder exists this time, so it no longer counts as new and nothing is copied
    // into it.
    settings.CreateWorkingDirectories(shipped.toStdWString());
    EXPECT_FALSE(QFileInfo::exists(installed)) << "a removed definition does not come back";
}

TEST(ApplicationSettingsTest, DocumentsFolderPrecedence)
{
    auto& settings = ApplicationSettings::Instance();
    const QByteArray saved = qgetenv("ZELK_DOCUMENTS_DIR");
    qputenv("ZELK_DOCUMENTS_DIR", "/from/environment");
    EXPECT_EQ(settings.GetDocumentsDirectory(), L"/from/environment");
    {
        DocumentsOverride documents(L"/from/setter");
        EXPECT_EQ(settings.GetDocumentsDirectory(), L"/from/setter");
    }
    EXPECT_EQ(settings.GetDocumentsDirectory(), L"/from/environment");
    // A variable that was not set reads as a null array. Writing that back could leave it defined
    // but empty, so it is unset instead.
    if (saved.isNull())
        qunsetenv("ZELK_DOCUMENTS_DIR");
    else
        qputenv("ZELK_DOCUMENTS_DIR", saved);
}
