// Unpacking archives made by Info-ZIP, deflated and stored: files larger than the unpacking blocks,
// empty files and folders, the executable bit; a damaged entry leaves the target as it was.
#include "programs/older/ZipArchive.h"
#include "support/ReadFile.h"
#include "support/TempDir.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

#include <random>

using Older::ZipArchive;

namespace {

bool RunZip(const QString& folder, const QStringList& arguments)
{
    QProcess zip;
    zip.setWorkingDirectory(folder);
    zip.start(QStringLiteral("zip"), arguments);
    return zip.waitForFinished(60000) && zip.exitStatus() == QProcess::NormalExit && zip.exitCode() == 0;
}

class ZipExtractTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Text that packs well, five times the unpacking block, and noise that does not pack at all.
        for (int i = 0; i < 400000; ++i)
            m_text += QByteArray::number(i % 977) + " tooth ";
        std::mt19937 noise(7);
        for (int i = 0; i < 3 * 1024 * 1024; ++i)
            m_noise.append(static_cast<char>(noise() & 0xFF));
        m_source.WriteFile(QStringLiteral("text.txt"), m_text);
        m_source.WriteFile(QStringLiteral("bin/noise.bin"), m_noise);
        m_source.WriteFile(QStringLiteral("bin/tool"), "#!/bin/sh\n");
        QFile::setPermissions(m_source.FilePath(QStringLiteral("bin/tool")), QFile::permissions(m_source.FilePath(QStringLiteral("bin/tool"))) | QFileDevice::ExeOwner);
        m_source.WriteFile(QStringLiteral("empty.txt"), "");
        QDir().mkpath(m_source.FilePath(QStringLiteral("cases/none")));
    }

    QString Make(const char* name, const QStringList& options) const
    {
        const QString archive = m_archives.FilePath(QString::fromLatin1(name));
        EXPECT_TRUE(RunZip(m_source.Path(), QStringList { QStringLiteral("-q"), QStringLiteral("-r") } + options
                + QStringList { archive, QStringLiteral("text.txt"), QStringLiteral("bin"), QStringLiteral("empty.txt"), QStringLiteral("cases") }));
        return archive;
    }

    QByteArray m_text, m_noise;
    ZelkTest::TempDir m_source, m_archives;
};

} // namespace

TEST_F(ZipExtractTest, DeflatedAndStoredArchivesUnpackWhole)
{
    const std::pair<const char*, QStringList> cases[] = {
        { "deflated.zip", {} },
        { "stored.zip", { QStringLiteral("-0") } },
    };
    for (const auto& [name, options] : cases) {
        SCOPED_TRACE(name);
        ZelkTest::TempDir target;
        target.WriteFile(QStringLiteral("text.txt"), "an older text");
        QStringList written;
        QString error;
        ASSERT_TRUE(ZipArchive::Extract(Make(name, options), target.Path(), written, error)) << error.toStdString();
        EXPECT_EQ(ZelkTest::ReadAll(target.FilePath(QStringLiteral("text.txt"))), m_text);
        EXPECT_EQ(ZelkTest::ReadAll(target.FilePath(QStringLiteral("bin/noise.bin"))), m_noise);
        EXPECT_TRUE(QFile::permissions(target.FilePath(QStringLiteral("bin/tool"))) & QFileDevice::ExeOwner);
        EXPECT_TRUE(QFile::exists(target.FilePath(QStringLiteral("empty.txt"))));
        EXPECT_TRUE(QDir(target.FilePath(QStringLiteral("cases/none"))).exists());
        written.sort();
        EXPECT_EQ(written, (QStringList { QStringLiteral("bin/noise.bin"), QStringLiteral("bin/tool"), QStringLiteral("empty.txt"), QStringLiteral("text.txt") }));
        EXPECT_EQ(QDir(target.Path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name),
            (QStringList { QStringLiteral("bin"), QStringLiteral("cases"), QStringLiteral("empty.txt"), QStringLiteral("text.txt") }))
            << "nothing of the unpacking is left behind";
    }
}

TEST_F(ZipExtractTest, ADamagedEntryWritesNothing)
{
    const QString archive = Make("damaged.zip", {});
    QFile file(archive);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // Inside the packed text, the archive's first entry.
    ASSERT_TRUE(file.seek(20000));
    const char flipped = static_cast<char>(~file.peek(1).at(0));
    file.write(&flipped, 1);
    file.close();
    ZelkTest::TempDir target;
    target.WriteFile(QStringLiteral("text.txt"), "an older text");
    QStringList written;
    QString error;
    EXPECT_FALSE(ZipArchive::Extract(archive, target.Path(), written, error));
    EXPECT_TRUE(error.contains(QStringLiteral("damaged.zip"))) << error.toStdString();
    EXPECT_TRUE(written.isEmpty());
    EXPECT_EQ(ZelkTest::ReadAll(target.FilePath(QStringLiteral("text.txt"))), QByteArray("an older text"));
    EXPECT_EQ(QDir(target.Path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList { QStringLiteral("text.txt") });
}
