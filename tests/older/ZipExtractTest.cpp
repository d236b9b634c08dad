// Unpacking archives made by Info-ZIP, deflated and stored: files larger than the unpacking blocks,
// empty files and folders, the execute bits; a damaged entry, entries sharing packed data, or an
// archive unpacking beyond its limits leave the target as it was.
#include "programs/older/LanguageTable.h"
#include "programs/older/ZipArchive.h"
#include "support/ReadFile.h"
#include "support/SpecialFiles.h"
#include "support/TempDir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <gtest/gtest.h>

#include <random>

using Older::ZipArchive;
using Older::ZipLimits;

namespace {

// Runs the zip command inside the folder, so entry names are stored relative to it. The result is
// true only when the command ends by itself within 60 seconds and returns 0; a command that cannot
// be started gives false as well, since the wait then fails.
bool RunZip(const QString& folder, const QStringList& arguments)
{
    QProcess zip;
    zip.setWorkingDirectory(folder);
    zip.start(QStringLiteral("zip"), arguments);
    return zip.waitForFinished(60000) && zip.exitStatus() == QProcess::NormalExit && zip.exitCode() == 0;
}

// The fixture is built anew for each test: SetUp fills m_source with the tree, and the tests put
// their archives into m_archives. The two folders are apart, so writing an archive does not change
// the tree being packed.
class ZipExtractTest : public ::testing::Test {
protected:
    // The two contents steer zip to different work: about 4 MB of repeating words (i % 977 runs
    // from 0 to 976, then starts again) and 3 MiB of random bytes. The small files then cover
    // permissions and emptiness.
    void SetUp() override
    {
        // Text that packs well, five times the unpacking block, and noise that does not pack at all.
        for (int i = 0; i < 400000; ++i)
            m_text += QByteArray::number(i % 977) + " tooth ";
        // The fixed seed gives the same bytes in each run, so a failure can be repeated.
        std::mt19937 noise(7);
        for (int i = 0; i < 3 * 1024 * 1024; ++i)
            m_noise.append(static_cast<char>(noise() & 0xFF));
        m_source.WriteFile(QStringLiteral("text.txt"), m_text);
        m_source.WriteFile(QStringLiteral("bin/noise.bin"), m_noise);
        m_source.WriteFile(QStringLiteral("bin/tool"), "#!/bin/sh\n");
        // The execute bits are added to the permissions the file already has. The tool gets all
        // three, while "own" below gets the owner's alone; a reader that turned any execute bit
        // into all of them would pass on the first file and fail on the second.
        QFile::setPermissions(m_source.FilePath(QStringLiteral("bin/tool")), QFile::permissions(m_source.FilePath(QStringLiteral("bin/tool")))
                | QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther);
        m_source.WriteFile(QStringLiteral("bin/own"), "#!/bin/sh\n");
        QFile::setPermissions(m_source.FilePath(QStringLiteral("bin/own")), QFile::permissions(m_source.FilePath(QStringLiteral("bin/own"))) | QFileDevice::ExeOwner);
        m_source.WriteFile(QStringLiteral("empty.txt"), "");
        // An empty folder reaches the archive only through an entry of its own, since no file path
        // mentions it.
        QDir().mkpath(m_source.FilePath(QStringLiteral("cases/none")));
    }

    // Packs the whole tree with the extra options and returns the archive's path. The order of the
    // arguments matters: text.txt stands first, so its packed body is at the start of the archive,
    // where the damage test flips a byte.
    QString Make(const char* name, const QStringList& options) const
    {
        const QString archive = m_archives.FilePath(QString::fromLatin1(name));
        // An EXPECT, because gtest's ASSERT macros return without a value and cannot be used in a
        // function that returns a string. After a failed run the path is still returned.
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
    // With no option zip deflates what gains from it; -0 stores the bytes as they are. The same
    // checks run on both, so the two ways of reading a body must give equal files.
    const std::pair<const char*, QStringList> cases[] = {
        { "deflated.zip", {} },
        { "stored.zip", { QStringLiteral("-0") } },
    };
    for (const auto& [name, options] : cases) {
        SCOPED_TRACE(name);
        ZelkTest::TempDir target;
        // A file of the same name already stands in the target, so success must also replace it.
        target.WriteFile(QStringLiteral("text.txt"), "an older text");
        QStringList written;
        QString error;
        ASSERT_TRUE(ZipArchive::Extract(Make(name, options), target.Path(), written, error)) << error.toStdString();
        EXPECT_EQ(ZelkTest::ReadAll(target.FilePath(QStringLiteral("text.txt"))), m_text);
        EXPECT_EQ(ZelkTest::ReadAll(target.FilePath(QStringLiteral("bin/noise.bin"))), m_noise);
        // Masking with these three bits leaves the read and write bits out of the comparison, as
        // they depend on the user's settings. The tool must keep all three, "own" exactly one, and
        // the text none.
        const QFileDevice::Permissions everyone = QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther;
        EXPECT_EQ(QFile::permissions(target.FilePath(QStringLiteral("bin/tool"))) & everyone, everyone);
        EXPECT_EQ(QFile::permissions(target.FilePath(QStringLiteral("bin/own"))) & everyone, QFileDevice::ExeOwner);
        EXPECT_FALSE(QFile::permissions(target.FilePath(QStringLiteral("text.txt"))) & everyone);
        EXPECT_TRUE(QFile::exists(target.FilePath(QStringLiteral("empty.txt"))));
        EXPECT_TRUE(QDir(target.FilePath(QStringLiteral("cases/none"))).exists());
        // Sorted because the order of the report is not part of the check. The list holds files
        // alone: cases/none is created, yet it does not appear here.
        written.sort();
        EXPECT_EQ(written, (QStringList { QStringLiteral("bin/noise.bin"), QStringLiteral("bin/own"), QStringLiteral("bin/tool"), QStringLiteral("empty.txt"), QStringLiteral("text.txt") }));
        // Hidden names are asked for too, so a temporary file or folder whose name starts with a
        // dot would show up as a fifth entry.
        EXPECT_EQ(QDir(target.Path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name),
            (QStringList { QStringLiteral("bin"), QStringLiteral("cases"), QStringLiteral("empty.txt"), QStringLiteral("text.txt") }))
            << "nothing of the unpacking is left behind";
    }
}

// One wrong byte in one entry must stop the whole archive. The noise, the scripts and the folders
// are intact, yet none of them may appear in the target, and the older text must survive.
TEST_F(ZipExtractTest, ADamagedEntryWritesNothing)
{
    const QString archive = Make("damaged.zip", {});
    QFile file(archive);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // Inside the packed text, the archive's first entry.
    ASSERT_TRUE(file.seek(20000));
    // Peeking leaves the position at 20000, so the write below lands on the very byte that was
    // read. Inverting all its bits makes sure that it differs, whatever zip put there.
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
    // The older text is the sole entry left: no bin or cases folder, and no hidden remains of a
    // started unpacking.
    EXPECT_EQ(QDir(target.Path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList { QStringLiteral("text.txt") });
}

namespace {

// Writes the number lowest byte first, the order zip headers use: 1000 is 0x3E8 and becomes E8 03
// 00 00. It overwrites in place, so the four bytes from "at" on must already exist.
void Put32At(QByteArray& bytes, int at, quint32 value)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

// The reverse of Put32At, going from the highest byte down: 00 00 80 00 reads as 0x800000, which
// is 8 << 20.
quint32 Read32At(const QByteArray& bytes, int at)
{
    quint32 value = 0;
    // The cast to unsigned char matters where char is signed: a byte of 0x80 or more would
    // otherwise widen to a negative number and set all the higher bits.
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

// An archive of one file, made by Info-ZIP, whose directory then lists copies of that one entry under
// the names given (of the file's name length), all pointing at its one packed body.
QByteArray SharingArchive(const ZelkTest::TempDir& source, const QString& fileName, const QString& archive, const QStringList& names)
{
    EXPECT_TRUE(RunZip(source.Path(), { QStringLiteral("-q"), archive, fileName }));
    QByteArray bytes = ZelkTest::ReadAll(archive);
    // The signature of a directory entry, and below it the signature of the record that ends the
    // directory. With one file packed, everything between the two is exactly one entry.
    const int directory = bytes.indexOf(QByteArray::fromHex("504b0102"));
    const int end = bytes.indexOf(QByteArray::fromHex("504b0506"));
    const QByteArray entry = bytes.mid(directory, end - directory);
    QByteArray listed = entry;
    for (const QString& name : names) {
        QByteArray copy = entry;
        EXPECT_EQ(name.size(), fileName.size());
        // The name follows the 46 fixed bytes of a directory entry. A name of equal length keeps
        // the length field true and whatever follows the name in place; the position of the packed
        // body is copied unchanged, which is what makes the entries share it.
        copy.replace(46, fileName.size(), name.toLatin1());
        listed += copy;
    }
    QByteArray tail = bytes.mid(end);
    const int count = 1 + names.size();
    // The end record holds the entry count twice, in two bytes each. Only the low bytes are set,
    // so the count must stay below 256; the caller's 20 names give 21.
    tail[8] = tail[10] = static_cast<char>(count);
    // The directory has grown, so its size is written anew. Its start needs no change, because the
    // bytes before it keep their length.
    Put32At(tail, 12, static_cast<quint32>(listed.size()));
    return bytes.left(directory) + listed + tail;
}

// An archive that cannot be opened is refused with the reason in the program's language, naming it.
TEST_F(ZipExtractTest, AnArchiveThatCannotBeOpenedIsRefusedInTheProgramsLanguage)
{
    const QString missing = m_archives.FilePath(QStringLiteral("missing.zip"));
    // A path that is never created. Were the target folder made before the archive is opened, the
    // last check of this test would find it.
    const QString target = m_source.FilePath(QStringLiteral("target"));
    for (const auto& [language, reason] : {std::pair<const char*, const char*>{"IT", ": il file non si apre"},
             {"EN", ": the file cannot be opened"}}) {
        SCOPED_TRACE(language);
        // The language is state shared by the whole program, so it is set for each round and put
        // back to English at the end; other tests here look for English words in the errors.
        Older::LanguageTable::SetCode(QString::fromLatin1(language));
        QStringList written;
        QString error;
        EXPECT_FALSE(ZipArchive::Extract(missing, target, written, error));
        EXPECT_EQ(error, missing + QString::fromUtf8(reason));
        QStringList files;
        EXPECT_FALSE(ZipArchive::List(missing, files, error));
        EXPECT_EQ(error, missing + QString::fromUtf8(reason));
    }
    Older::LanguageTable::SetCode(QStringLiteral("EN"));
    EXPECT_FALSE(QFileInfo::exists(target));
}

// An archive named by a pipe, a socket or a device is refused before it is opened: opening a pipe
// would hold the program for good.
TEST_F(ZipExtractTest, AnArchiveThatIsNoFileIsRefusedBeforeItIsOpened)
{
    // Opening a pipe for reading waits until somebody opens it for writing, and nobody does here.
    // A reader that opens first and asks later would hang the test instead of failing it.
    const QString pipe = m_archives.FilePath(QStringLiteral("pipe.zip"));
    ASSERT_TRUE(ZelkTest::MakeFifo(pipe));
    const QString socket = m_archives.FilePath(QStringLiteral("socket.zip"));
    ASSERT_TRUE(ZelkTest::MakeSocket(socket));
    const QString target = m_source.FilePath(QStringLiteral("target"));
    // Three kinds of path times two languages, each tried with Extract and List, which must both
    // give the same message.
    for (const QString& archive : { pipe, socket, ZelkTest::DeviceFile() }) {
        for (const auto& [language, reason] : { std::pair<const char*, const char*> { "IT", ": non è un file" },
                 { "EN", ": it is not a file" } }) {
            SCOPED_TRACE(archive.toStdString() + " " + language);
            Older::LanguageTable::SetCode(QString::fromLatin1(language));
            QStringList written, files;
            QString error;
            EXPECT_FALSE(ZipArchive::Extract(archive, target, written, error));
            EXPECT_EQ(error, archive + QString::fromUtf8(reason));
            EXPECT_FALSE(ZipArchive::List(archive, files, error));
            EXPECT_EQ(error, archive + QString::fromUtf8(reason));
        }
    }
    Older::LanguageTable::SetCode(QStringLiteral("EN"));
    EXPECT_FALSE(QFileInfo::exists(target));
}

} // namespace

// Twenty-one names for one packed body would turn an archive with 1 MiB of content into 21 MiB on
// disk. The reader must notice the sharing and refuse before it touches the target.
TEST_F(ZipExtractTest, EntriesSharingOnePackedBodyAreRefused)
{
    ZelkTest::TempDir source;
    source.WriteFile(QStringLiteral("a00.txt"), QByteArray(1 << 20, 'z'));
    const QString archive = m_archives.FilePath(QStringLiteral("shared.zip"));
    QStringList names;
    // Two digits padded with zero give b00.txt to b19.txt, each seven characters long like
    // a00.txt, as SharingArchive requires.
    for (int i = 0; i < 20; ++i)
        names << QStringLiteral("b%1.txt").arg(i, 2, 10, QLatin1Char('0'));
    const QByteArray crafted = SharingArchive(source, QStringLiteral("a00.txt"), archive, names);
    QFile file(archive);
    // Opening for writing alone empties the file, so the crafted bytes take the place of the
    // archive zip made under this name.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(crafted);
    file.close();

    ZelkTest::TempDir target;
    // This is the name of the first copied entry, so a reader that unpacked some entries before
    // refusing would be seen to overwrite it.
    target.WriteFile(QStringLiteral("b00.txt"), "an older text");
    QStringList written;
    QString error;
    EXPECT_FALSE(ZipArchive::Extract(archive, target.Path(), written, error));
    EXPECT_TRUE(error.contains(QStringLiteral("shared.zip")) && error.contains(QStringLiteral("share"))) << error.toStdString();
    EXPECT_TRUE(written.isEmpty());
    EXPECT_EQ(QDir(target.Path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList { QStringLiteral("b00.txt") });
    EXPECT_EQ(ZelkTest::ReadAll(target.FilePath(QStringLiteral("b00.txt"))), QByteArray("an older text"));
}

TEST_F(ZipExtractTest, ArchivesUnpackingBeyondTheirLimitsWriteNothing)
{
    // 8 MiB of one byte packs to about 8 kB, close to deflate's best.
    ZelkTest::TempDir source;
    source.WriteFile(QStringLiteral("a.txt"), QByteArray(8 << 20, 'z'));
    const QString packed = m_archives.FilePath(QStringLiteral("zeros.zip"));
    ASSERT_TRUE(RunZip(source.Path(), { QStringLiteral("-q"), QStringLiteral("-9"), packed, QStringLiteral("a.txt") }));
    // The same archive with both headers saying the file is 1000 bytes long.
    QByteArray lying = ZelkTest::ReadAll(packed);
    // Byte 22 of the local header holds the unpacked size, and the first local header starts at
    // byte 0 of the archive.
    Put32At(lying, 22, 1000);
    const int directory = lying.indexOf(QByteArray::fromHex("504b0102"));
    // The directory entry keeps the same size at offset 24. Reading the true 8 MiB there first
    // proves that the offset is right before it is overwritten.
    ASSERT_EQ(Read32At(lying, directory + 24), quint32(8 << 20));
    Put32At(lying, directory + 24, 1000);
    const QString lyingPath = m_archives.WriteFile(QStringLiteral("lying.zip"), lying);

    // The archive packs at roughly 1000 to 1. A ratio of 2000 therefore lets it pass, and the
    // total of 4 MiB is what the 8 MiB run into.
    ZipLimits total;
    total.totalBytes = 4 << 20;
    total.ratio = 2000;
    // Here the total keeps its default and the ratio of 100 is what stops the archive.
    ZipLimits ratio;
    ratio.ratio = 100;
    struct Case {
        const char* what;
        QString archive;
        ZipLimits limits;
        const char* reason;
    };
    // The first three rows break a limit. In the last the stated 1000 bytes are within the limits,
    // so the lie can come out only when the data is compared with its header.
    const Case cases[] = {
        { "more than the total", packed, total, "more than the limit" },
        { "more than the default ratio", packed, ZipLimits(), "times its size" },
        { "more than the ratio", packed, ratio, "times its size" },
        { "more than its header says", lyingPath, ZipLimits(), "fails its check" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ZelkTest::TempDir target;
        target.WriteFile(QStringLiteral("a.txt"), "an older text");
        QStringList written;
        QString error;
        EXPECT_FALSE(ZipArchive::Extract(c.archive, target.Path(), written, error, {}, c.limits));
        EXPECT_TRUE(error.contains(QFileInfo(c.archive).fileName()) && error.contains(QLatin1String(c.reason))) << error.toStdString();
        EXPECT_TRUE(written.isEmpty());
        EXPECT_EQ(QDir(target.Path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList { QStringLiteral("a.txt") });
        EXPECT_EQ(ZelkTest::ReadAll(target.FilePath(QStringLiteral("a.txt"))), QByteArray("an older text"));
    }
    // The limits are what refused it.
    ZipLimits loose;
    // Only the ratio is raised, above the archive's own 1000 or so; the total stays at its
    // default. The same archive must now unpack to its full 8 MiB.
    loose.ratio = 2000;
    ZelkTest::TempDir target;
    QStringList written;
    QString error;
    ASSERT_TRUE(ZipArchive::Extract(packed, target.Path(), written, error, {}, loose)) << error.toStdString();
    EXPECT_EQ(QFileInfo(target.FilePath(QStringLiteral("a.txt"))).size(), 8 << 20);
}
