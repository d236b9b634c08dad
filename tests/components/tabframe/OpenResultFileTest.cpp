#include "support/FakeUserDialogs.h"
#include "support/TempDir.h"
#include "support/UrlRecorder.h"

#include "zelk/components/tabframe/OpenResultFile.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

// Puts a stand-in xdg-mime first on the search path, answering every query with the answer.
class DesktopAnswer {
public:
    DesktopAnswer(const ZelkTest::TempDir& dir, const QByteArray& answer) : m_path(qgetenv("PATH"))
    {
        const QString script = dir.WriteFile(QStringLiteral("bin/xdg-mime"), "#!/bin/sh\necho '" + answer + "'\n");
        QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("PATH", QFile::encodeName(dir.FilePath(QStringLiteral("bin"))) + ':' + m_path);
    }
    ~DesktopAnswer() { qputenv("PATH", m_path); }

private:
    QByteArray m_path;
};

} // namespace

// A written report goes to the desktop's viewer when the desktop has one for its type; without one
// the user reads where the file lies. A folder road opens the file's folder and names the file and
// the folder.
TEST(OpenResultFile, TheUserLearnsWhereTheFileIsWhenNoViewerTakesIt)
{
    struct Row {
        const char* name;
        QByteArray desktopAnswer;
        bool showFolder;
        bool opened;
    };
    const Row rows[] = {
        { "a viewer for the type", "org.example.Viewer.desktop", false, true },
        { "no viewer for the type", "", false, false },
        { "the folder, no file manager", "", true, false },
        { "the folder in the file manager", "org.example.Files.desktop", true, true },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ZelkTest::TempDir dir;
        const QString report = dir.WriteFile(QStringLiteral("out/report.pdf"), "%PDF-1.4\n");
        const DesktopAnswer desktop(dir, row.desktopAnswer);
        FakeUserDialogs dialogs;
        UrlRecorder viewer(QStringLiteral("file"));
        EXPECT_EQ(Zelk::Components::OpenResultFile(nullptr, QStringLiteral("Report"), report, row.showFolder), row.opened);
        ASSERT_EQ(viewer.opened.size(), 1);
        EXPECT_EQ(QDir::cleanPath(viewer.opened.front().toLocalFile()),
            row.showFolder ? QDir::cleanPath(dir.FilePath(QStringLiteral("out"))) : QDir::cleanPath(report));
        if (row.opened) {
            EXPECT_TRUE(dialogs.informations.isEmpty()) << dialogs.informations.join('\n').toStdString();
        } else {
            ASSERT_EQ(dialogs.informations.size(), 1);
            EXPECT_TRUE(dialogs.informations.front().startsWith(QStringLiteral("Report / ")));
            EXPECT_TRUE(dialogs.informations.front().contains(QDir::toNativeSeparators(report)))
                << dialogs.informations.front().toStdString();
            // The folder road names the folder, not a file type the user never chose.
            if (row.showFolder) {
                EXPECT_TRUE(dialogs.informations.front().endsWith(
                    QLatin1Char('\n') + QDir::toNativeSeparators(QDir::cleanPath(dir.FilePath(QStringLiteral("out"))))))
                    << dialogs.informations.front().toStdString();
                EXPECT_FALSE(dialogs.informations.front().contains(QStringLiteral("inode/directory")));
            }
        }
        EXPECT_TRUE(QFile::exists(report));
    }
}
