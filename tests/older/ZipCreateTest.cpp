// Packing files into a zip: Info-ZIP reads what is written, the names keep their folders, the
// archive unpacks back byte for byte, and names that leave the folder or unreadable files are refused
// without touching an archive already there.
#include "programs/older/ZipArchive.h"
#include "support/TempDir.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

using Older::ZipArchive;

namespace {

// Runs the program directly, without a shell, and returns its standard output only; error output
// is not part of the result. The wait ends after 30 seconds at the latest, and a caller that cares
// about success passes exitCode.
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
    // The pattern repeats every 251 bytes and takes values from 0 to 250, for example 28 at i = 9
    // (279 % 251), so the data compresses well yet holds zero bytes and bytes above 127.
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
    // With -t unzip unpacks each entry in memory and checks its CRC, which the listing alone does
    // not do.
    RunInfoZip(QStringLiteral("unzip"), { QStringLiteral("-tq"), archive }, &code);
    EXPECT_EQ(code, 0) << "unzip -t finds a fault";
    // With -p the bare file content goes to standard output, so it can be compared with the source
    // byte for byte.
    EXPECT_EQ(RunInfoZip(QStringLiteral("unzip"), { QStringLiteral("-p"), archive, QStringLiteral("Byx") }), big);

    QStringList written;
    ASSERT_TRUE(ZipArchive::Extract(archive, target.FilePath(QStringLiteral("out")), written, error)) << error.toStdString();
    QFile back(target.FilePath(QStringLiteral("out/Byx")));
    ASSERT_TRUE(back.open(QIODevice::ReadOnly));
    EXPECT_EQ(back.readAll(), big);
    // The empty file counts as written too.
    EXPECT_EQ(written.size(), 3);
}

TEST(ZipCreateTest, RefusalsLeaveTheOldArchive)
{
    ZelkTest::TempDir source, target;
    source.WriteFile(QStringLiteral("a.txt"), "a");
    const QString archive = target.WriteFile(QStringLiteral("set.zip"), "the old archive");
    // A climb out of the folder, an absolute path, a failure after a good file, and a failure at
    // the very first file with more work queued behind it.
    const QStringList cases[] = {
        { QStringLiteral("../a.txt") },
        { QStringLiteral("/etc/hostname") },
        { QStringLiteral("a.txt"), QStringLiteral("missing.txt") },
        { QStringLiteral("missing.txt"), QStringLiteral("a.txt"), QStringLiteral("a.txt"), QStringLiteral("a.txt") },
    };
    // One thread, and several that pack ahead of the failing file.
    for (int threads : { 1, 3 }) {
        for (const QStringList& files : cases) {
            QString error;
            ZipArchive::PackOptions options;
            options.threads = threads;
            EXPECT_FALSE(ZipArchive::Create(archive, source.Path(), files, error, options)) << files.join(QLatin1Char(',')).toStdString();
            // The message has to name the archive being made, whichever input file was at fault.
            EXPECT_TRUE(error.contains(QStringLiteral("set.zip"))) << error.toStdString();
            // The old archive is written once before the loops, so harm done by any round would
            // show here.
            QFile old(archive);
            ASSERT_TRUE(old.open(QIODevice::ReadOnly));
            EXPECT_EQ(old.readAll(), QByteArray("the old archive"));
        }
    }
}

// A patient folder packed whole: the comment, level 9, folders without entries of their own, links
// left out, the progress counted per file; the same bytes whether one or several threads pack.
class ZipFolderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // About 890 kB of repetitive text, large enough to dominate the byte counts and to
        // compress strongly.
        for (int i = 0; i < 60000; ++i)
            m_text += QByteArray::number(i % 613) + " upper arch ";
        m_source.WriteFile(QStringLiteral("data/Radio.ini"), "[Radio00001]\nData=03/04/2020\n");
        m_source.WriteFile(QStringLiteral("data/Radio00001/model.stl"), m_text);
        m_source.WriteFile(QStringLiteral("data/Radio00001/Brylan00001/Casi.ini"), "");
        m_source.WriteFile(QStringLiteral("outside.txt"), "not packed");
        // The link sits inside the packed folder but points outside it; a packer that followed it
        // would add a fourth file.
        QFile::link(m_source.FilePath(QStringLiteral("outside.txt")), m_source.FilePath(QStringLiteral("data/link.txt")));
    }

    // Archives go to a folder of their own, so they never become part of the tree being packed.
    ZelkTest::TempDir m_source, m_target;
    QByteArray m_text;
};

TEST_F(ZipFolderTest, InfoZipReadsTheCommentAndTheFilesOnly)
{
    const QString comment = QStringLiteral("tipo.paziente/|\\Rossi/|\\Anna/|\\F/|\\03/04/1990");
    const QString archive = m_target.FilePath(QStringLiteral("ABCDE"));
    ZipArchive::PackOptions options;
    options.comment = comment;
    options.level = 9;
    std::vector<ZipArchive::Progress> steps;
    options.progress = [&](const ZipArchive::Progress& p) { steps.push_back(p); };
    QString error;
    ASSERT_TRUE(ZipArchive::CreateFromFolder(archive, m_source.Path(), QStringLiteral("data"), error, options))
        << error.toStdString();

    int code = -1;
    // unzip -z prints a line about the archive before the comment, so only the last line is
    // compared. This works because the comment is a single line.
    EXPECT_EQ(QString::fromUtf8(RunInfoZip(QStringLiteral("unzip"), { QStringLiteral("-z"), archive }, &code)).trimmed().split(QLatin1Char('\n')).last(), comment);
    EXPECT_EQ(code, 0);
    RunInfoZip(QStringLiteral("unzip"), { QStringLiteral("-tq"), archive }, &code);
    EXPECT_EQ(code, 0);
    const QStringList names = QString::fromUtf8(RunInfoZip(QStringLiteral("zipinfo"), { QStringLiteral("-1"), archive })).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // The exact list rules out folder entries and the link, and fixes the order by character code:
    // '.' comes before '0', so Radio.ini precedes Radio00001, and 'B' comes before 'm'.
    EXPECT_EQ(names, (QStringList { QStringLiteral("data/Radio.ini"), QStringLiteral("data/Radio00001/Brylan00001/Casi.ini"), QStringLiteral("data/Radio00001/model.stl") }));
    EXPECT_EQ(RunInfoZip(QStringLiteral("unzip"), { QStringLiteral("-p"), archive, QStringLiteral("data/Radio00001/model.stl") }), m_text);

    QString read;
    ASSERT_TRUE(ZipArchive::ReadComment(archive, read, error)) << error.toStdString();
    EXPECT_EQ(read, comment);

    // Must stop the test on failure, since front() and back() below need a filled vector.
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_EQ(steps.back().doneFiles, 3);
    EXPECT_EQ(steps.back().totalFiles, 3);
    EXPECT_EQ(steps.back().doneBytes, steps.back().totalBytes);
    EXPECT_GT(steps.front().doneBytes, 0);
    // The bytes have to grow from step to step overall, not stand at the total from the start.
    EXPECT_LT(steps.front().doneBytes, steps.back().doneBytes);

    std::vector<ZipArchive::Progress> unpacked;
    QStringList written;
    ASSERT_TRUE(ZipArchive::Extract(archive, m_target.FilePath(QStringLiteral("out")), written, error,
        [&](const ZipArchive::Progress& p) { unpacked.push_back(p); })) << error.toStdString();
    ASSERT_EQ(unpacked.size(), 3u);
    // Packing and unpacking must count bytes in the same measure.
    EXPECT_EQ(unpacked.back().doneBytes, steps.back().totalBytes);
}

TEST_F(ZipFolderTest, LevelNinePacksAsSmallAsInfoZipWithAnyNumberOfThreads)
{
    QByteArray noise;
    // A fixed seed gives the same noise on every run. The 32-bit state wraps by design, and the
    // top byte is taken because the low bits of such a generator repeat after short periods.
    std::uint32_t state = 11;
    for (int i = 0; i < 300000; ++i) {
        state = state * 1664525u + 1013904223u;
        noise.append(static_cast<char>(state >> 24));
    }
    m_source.WriteFile(QStringLiteral("data/Radio00001/photo.jpg"), noise);
    QString error;
    QByteArray packed[2];
    for (int threads : { 1, 3 }) {
        ZipArchive::PackOptions options;
        options.level = 9;
        options.threads = threads;
        const QString archive = m_target.FilePath(QStringLiteral("t%1.zip").arg(threads));
        ASSERT_TRUE(ZipArchive::CreateFromFolder(archive, m_source.Path(), QStringLiteral("data"), error, options))
            << error.toStdString();
        QFile file(archive);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        packed[threads == 1 ? 0 : 1] = file.readAll();
    }
    // Equal bytes mean that the order in which threads finish does not reach the archive.
    EXPECT_EQ(packed[0], packed[1]);

    QProcess zip;
    zip.setWorkingDirectory(m_source.Path());
    // -r descends into the folder and -D leaves out folder entries, to match what is packed here.
    // Without -y zip follows the link and packs its small target, a difference the tolerance below
    // absorbs.
    zip.start(QStringLiteral("zip"), { QStringLiteral("-q"), QStringLiteral("-9"), QStringLiteral("-r"), QStringLiteral("-D"), m_target.FilePath(QStringLiteral("info.zip")), QStringLiteral("data") });
    ASSERT_TRUE(zip.waitForFinished(60000));
    // A missing info.zip gives size 0, and the comparison below then fails.
    const qint64 theirs = QFileInfo(m_target.FilePath(QStringLiteral("info.zip"))).size();
    // The noise is stored, not grown by deflating; the text packs like Info-ZIP's level 9.
    EXPECT_LT(packed[0].size(), noise.size() + m_text.size() / 10);
    // The sizes may differ by 2 percent either way: with 300000 bytes of noise in the archive that
    // is at least about 6000 bytes. Both sizes are signed, so a smaller archive gives a negative
    // difference, not a huge one.
    EXPECT_LE(std::abs(double(packed[0].size() - theirs)), 0.02 * double(theirs)) << packed[0].size() << " against " << theirs;
}

TEST(ZipCommentTest, NoArchiveNoComment)
{
    ZelkTest::TempDir dir;
    const QString path = dir.WriteFile(QStringLiteral("plain.txt"), "no zip here");
    // Filled beforehand so that the check for empty proves a failed read clears it.
    QString comment = QStringLiteral("stale");
    QString error;
    EXPECT_FALSE(ZipArchive::ReadComment(path, comment, error));
    EXPECT_TRUE(comment.isEmpty());
    EXPECT_TRUE(error.contains(QStringLiteral("plain.txt"))) << error.toStdString();
    EXPECT_FALSE(ZipArchive::ReadComment(dir.FilePath(QStringLiteral("missing")), comment, error));
}
