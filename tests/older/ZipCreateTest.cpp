// Packing files into a zip: Info-ZIP reads what is written, the names keep their folders, the
// archive unpacks back byte for byte, and names that leave the folder or unreadable files are refused
// without touching an archive already there.
#include "programs/older/ZipArchive.h"
#include "support/TempDir.h"

#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

using Older::ZipArchive;

namespace {

QByteArray RunInfoZip(const QString& program, const QStringList& arguments, int* exitCode = nullptr)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(30000);
    if (exitCode)
        *exitCode = process.exitCode();
    return process.readAllStandardOutput();
}

} // namespace

TEST(ZipCreateTest, InfoZipReadsThePackedFilesWithTheirFolders)
{
    ZelkTest::TempDir source, target;
    QByteArray big;
    for (int i = 0; i < 200000; ++i)
        big.append(static_cast<char>((i * 31) % 251));
    source.WriteFile(QStringLiteral("Byx"), big);
    source.WriteFile(QStringLiteral("Byx_EN/index.htm"), "<p>help</p>");
    source.WriteFile(QStringLiteral("empty.txt"), "");
    const QString archive = target.FilePath(QStringLiteral("set.zip"));
    QString error;
    ASSERT_TRUE(ZipArchive::Create(archive, source.Path(), { QStringLiteral("Byx"), QStringLiteral("Byx_EN/index.htm"), QStringLiteral("empty.txt") }, error))
        << error.toStdString();

    int code = -1;
    const QString listing = QString::fromLocal8Bit(RunInfoZip(QStringLiteral("unzip"), { QStringLiteral("-l"), archive }, &code));
    EXPECT_EQ(code, 0) << listing.toStdString();
    EXPECT_TRUE(listing.contains(QStringLiteral("Byx_EN/index.htm"))) << listing.toStdString();
    RunInfoZip(QStringLiteral("unzip"), { QStringLiteral("-tq"), archive }, &code);
    EXPECT_EQ(code, 0) << "unzip -t finds a fault";
    EXPECT_EQ(RunInfoZip(QStringLiteral("unzip"), { QStringLiteral("-p"), archive, QStringLiteral("Byx") }), big);

    QStringList written;
    ASSERT_TRUE(ZipArchive::Extract(archive, target.FilePath(QStringLiteral("out")), written, error)) << error.toStdString();
    QFile back(target.FilePath(QStringLiteral("out/Byx")));
    ASSERT_TRUE(back.open(QIODevice::ReadOnly));
    EXPECT_EQ(back.readAll(), big);
    EXPECT_EQ(written.size(), 3);
}

TEST(ZipCreateTest, RefusalsLeaveTheOldArchive)
{
    ZelkTest::TempDir source, target;
    source.WriteFile(QStringLiteral("a.txt"), "a");
    const QString archive = target.WriteFile(QStringLiteral("set.zip"), "the old archive");
    const QStringList cases[] = {
        { QStringLiteral("../a.txt") },
        { QStringLiteral("/etc/hostname") },
        { QStringLiteral("a.txt"), QStringLiteral("missing.txt") },
    };
    for (const QStringList& files : cases) {
        QString error;
        EXPECT_FALSE(ZipArchive::Create(archive, source.Path(), files, error)) << files.join(QLatin1Char(',')).toStdString();
        EXPECT_TRUE(error.contains(QStringLiteral("set.zip"))) << error.toStdString();
        QFile old(archive);
        ASSERT_TRUE(old.open(QIODevice::ReadOnly));
        EXPECT_EQ(old.readAll(), QByteArray("the old archive"));
    }
}
