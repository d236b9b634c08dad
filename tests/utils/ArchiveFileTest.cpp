/*
 * Checks the archive container and its compression helpers by writing archives into a temporary
 * folder and reading them back, through ArchiveFile itself, through a separate Python script and
 * as raw bytes. Most tests build an archive from a list of Items with WriteArchive, damage or edit
 * it, and compare entries through Content. Edits are held in memory until Close or SaveCopyAs, so
 * many checks look at the file on disk before and after those calls. Opening checks only the
 * structure of the chunks; damaged content shows up when an entry is read. The raw-byte tests
 * depend on the exact chunk layout and must change along with the format.
 */
#include "ArchiveReaderFuzzTarget.h"

#include "zelk/utils/ArchiveFile.h"
#include "zelk/utils/Compression.h"
#include "zelk/utils/Log.h"

#include "support/TempDir.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstring>
#include <functional>
#include <random>
#include <vector>

using Zelk::Utils::ArchiveFile;

namespace {

// 32 hex digits, so 16 bytes. The fuzz target's key has to be equal to it, which a test below
// checks.
const QByteArray kKey = QByteArray::fromHex("5A17C38E219B64F03DA2770CE945B816");

// One entry as handed to AddFile. The order in a vector of Items is also the order in which the
// names are expected back.
struct Item {
    std::wstring name;
    QByteArray data;
    bool compress;
};

QByteArray Incompressible(int size, unsigned seed = 9)
{
    // The generator is seeded explicitly, so the same size and seed give the same bytes on each
    // run and a failure can be repeated. Size 0 gives an empty array.
    std::mt19937 rng(seed);
    QByteArray bytes(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        bytes[i] = char(rng() & 0xFF);
    return bytes;
}

std::wstring W(const QString& s) { return s.toStdWString(); }

// The entry's content, or a null QByteArray when the archive has none.
QByteArray Content(ArchiveFile& archive, const std::wstring& name)
{
    // The buffer belongs to the caller, so it is copied and then released with FreeBuffer. A null
    // result also stands for an entry that exists but cannot be unpacked, which the damage tests
    // rely on.
    unsigned length = 0;
    unsigned char* buffer = archive.GetFileBuffer(name, length);
    if (!buffer)
        return QByteArray();
    QByteArray result(reinterpret_cast<const char*>(buffer), int(length));
    ArchiveFile::FreeBuffer(buffer);
    // An entry of length 0 must not come back null, since null means there is no content.
    return result.isNull() ? QByteArray("") : result;
}

bool WriteArchive(const QString& path, const std::vector<Item>& items)
{
    ArchiveFile archive(kKey);
    if (!archive.OpenForWrite(W(path)))
        return false;
    for (const Item& item : items) {
        if (!archive.AddFile(item.name, item.data.constData(), unsigned(item.data.size()), item.compress))
            return false;
    }
    // The result of Close counts as much as those of the adds, because the file appears under its
    // name only then.
    return archive.Close();
}

QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

ino_t Inode(const QString& path)
{
    struct stat info {};
    // A file replaced by a newly made one gets another inode even when the bytes are equal, so
    // comparing inodes reveals a rewrite that comparing content cannot. 0 stands for a failed
    // stat.
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_ino : 0;
}

// Runs the independent script; empty result when python3 is missing or the script fails.
QByteArray RunTool(const QStringList& arguments, const QByteArray& input = QByteArray())
{
    const QString python = QStandardPaths::findExecutable("python3");
    if (python.isEmpty())
        return QByteArray();
    QProcess process;
    process.start(python, QStringList{ZelkTest::DataFile("archive_tool.py")} + arguments);
    process.write(input);
    // Closing the channel gives the script end-of-file on its input; without it a script that
    // reads to the end would wait until the timeout.
    process.closeWriteChannel();
    // A script that fails or runs longer than a minute fails the test, while an absent python3
    // only gives the empty result, which lets a caller skip.
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        ADD_FAILURE() << process.readAllStandardError().toStdString();
        return QByteArray();
    }
    return process.readAllStandardOutput();
}

std::vector<Item> SampleItems()
{
    QByteArray text = "<catalogue><implant name=\"A\"/></catalogue>\n";
    // Covers the cases that differ in the code: stored and compressed, empty in both forms, a name
    // with a character beyond 16 bits, and two names that differ only in case. The binary entry
    // gives its length of 4 because it starts with a zero byte, which would otherwise end it at
    // once. Index 1 is used by a later test, so keep the order.
    return {
        {L"Catalogue.xml", text, false},
        {L"meshes/implant A.stl", text.repeated(50), true},
        {L"empty stored", QByteArray(""), false},
        {L"empty compressed", QByteArray(""), true},
        {L"z\u0119by \U0001F9B7.stl", QByteArray("\x00\x01\x02\xFF", 4), false},
        {L"catalogue.xml", QByteArray("lower case is another entry"), false},
    };
}

} // namespace

TEST(ArchiveFileTest, WrittenArchiveReadsBackEntryByEntry)
{
    ZelkTest::TempDir dir;
    const QString path = dir.FilePath("Implants.il");
    std::vector<Item> items = SampleItems();
    // Random data grows under deflate: a fixed slack of 200 bytes is too small for this one.
    items.push_back({L"noise.bin", Incompressible(1 << 20), true});
    ASSERT_TRUE(WriteArchive(path, items));

    EXPECT_TRUE(ArchiveFile::IsArchiveFile(W(path)));
    ArchiveFile archive(kKey);
    ASSERT_TRUE(archive.OpenForRead(W(path)));
    std::vector<std::wstring> names;
    for (const Item& item : items)
        names.push_back(item.name);
    // Names come back in the order they were added, not sorted.
    EXPECT_EQ(archive.GetFileNames(), names);
    for (const Item& item : items) {
        SCOPED_TRACE(QString::fromStdWString(item.name).toStdString());
        const QByteArray content = Content(archive, item.name);
        // Needed beside the comparison: Qt treats a null and an empty QByteArray as equal, so for
        // the empty entries the next check alone would also accept an entry that was not found.
        EXPECT_FALSE(content.isNull());
        EXPECT_EQ(content, item.data);
    }
    EXPECT_TRUE(Content(archive, L"missing").isNull());
}

TEST(ArchiveFileTest, InteroperatesWithAnIndependentWriterAndReader)
{
    ZelkTest::TempDir dir;
    const QString theirs = dir.FilePath("theirs.il");
    QJsonArray spec;
    // The data travels as hex because a JSON string cannot carry arbitrary bytes.
    auto file = [&](const QString& name, const QByteArray& data, bool compress) {
        spec.append(QJsonObject{{"name", name}, {"data", QString(data.toHex())}, {"compress", compress}});
    };
    file("Catalogue.xml", "<catalogue/>", false);
    file("mesh.stl", QByteArray(5000, 'x'), true);
    spec.append(QJsonObject{{"type", 3}, {"payload", "0102030405"}}); // unknown chunks are skipped
    file(QString::fromStdWString(L"z\u0119by \U0001F9B7"), "teeth", true);
    file("Catalogue.xml", "second of the same name", false);
    file("empty", "", true);
    // Writing may succeed without printing anything, and that output is null too. Only when the
    // file was not made either is python3 taken to be absent.
    if (RunTool({"write", theirs}, QJsonDocument(spec).toJson()).isNull() && !QFile::exists(theirs))
        GTEST_SKIP() << "python3 not available";

    ArchiveFile archive(kKey);
    ASSERT_TRUE(archive.OpenForRead(W(theirs)));
    const std::vector<std::wstring> expectedNames = {L"Catalogue.xml", L"mesh.stl", L"z\u0119by \U0001F9B7",
                                                     L"Catalogue.xml", L"empty"};
    EXPECT_EQ(archive.GetFileNames(), expectedNames);
    // With two entries of one name, a lookup returns the first.
    EXPECT_EQ(Content(archive, L"Catalogue.xml"), QByteArray("<catalogue/>"));
    EXPECT_EQ(Content(archive, L"mesh.stl"), QByteArray(5000, 'x'));
    EXPECT_EQ(Content(archive, L"z\u0119by \U0001F9B7"), QByteArray("teeth"));
    EXPECT_EQ(Content(archive, L"empty"), QByteArray(""));

    // A copy drops the unknown chunk and keeps both entries of the repeated name with their own content.
    const QString ours = dir.FilePath("ours.il");
    ASSERT_TRUE(archive.SaveCopyAs(W(ours)));
    const QJsonArray read = QJsonDocument::fromJson(RunTool({"read", ours})).array();
    // Six records went in and the one of type 3 is dropped. If the script's output is no JSON the
    // array is empty, and stopping here keeps the indexes below in range.
    ASSERT_EQ(read.size(), 5);
    EXPECT_EQ(read[0].toObject()["name"].toString(), "Catalogue.xml");
    EXPECT_EQ(QByteArray::fromHex(read[0].toObject()["data"].toString().toLatin1()), QByteArray("<catalogue/>"));
    // The second entry of the repeated name cannot be reached by name through ArchiveFile, so the
    // script's list is the way to see that it kept its own data.
    EXPECT_EQ(QByteArray::fromHex(read[3].toObject()["data"].toString().toLatin1()),
              QByteArray("second of the same name"));
    EXPECT_EQ(read[2].toObject()["name"].toString(), QString::fromStdWString(L"z\u0119by \U0001F9B7"));
    EXPECT_TRUE(read[1].toObject()["compressed"].toBool());
    EXPECT_EQ(QByteArray::fromHex(read[1].toObject()["data"].toString().toLatin1()), QByteArray(5000, 'x'));

    // Stored chunks are laid out identically by both writers.
    const QString ourStored = dir.FilePath("stored.il");
    // Only stored entries are compared byte for byte: two deflate encoders or levels may pack the
    // same data differently and both be right.
    ASSERT_TRUE(WriteArchive(ourStored, {{L"a.xml", "<a/>", false}, {L"b", "", false}}));
    const QString theirStored = dir.FilePath("stored-theirs.il");
    QJsonArray storedSpec;
    storedSpec.append(QJsonObject{{"name", "a.xml"}, {"data", QString(QByteArray("<a/>").toHex())}, {"compress", false}});
    storedSpec.append(QJsonObject{{"name", "b"}, {"data", ""}, {"compress", false}});
    RunTool({"write", theirStored}, QJsonDocument(storedSpec).toJson());
    EXPECT_EQ(ReadFile(ourStored), ReadFile(theirStored));
}

TEST(ArchiveFileTest, ChangesAreWrittenAtCloseAndOnlyWhenSomethingChanged)
{
    ZelkTest::TempDir dir;
    const QString path = dir.FilePath("Library.il");
    ASSERT_TRUE(WriteArchive(path, SampleItems()));
    const QByteArray before = ReadFile(path);
    // Taken together with the bytes, this tells an untouched file from one rewritten with the same
    // content.
    const ino_t inode = Inode(path);

    {
        // Same content again and failed edits change nothing: no rewrite.
        ArchiveFile archive(kKey);
        ASSERT_TRUE(archive.OpenForRead(W(path)));
        const QByteArray same = Content(archive, L"Catalogue.xml");
        // The entry is stored and this call asks for compression. Equal content still counts as no
        // change, whatever the flag says.
        EXPECT_TRUE(archive.AddFile(L"Catalogue.xml", same.constData(), unsigned(same.size()), true));
        EXPECT_TRUE(archive.OverwriteFile(L"Catalogue.xml", same.constData(), unsigned(same.size()), false));
        EXPECT_FALSE(archive.RemoveFile(L"not there"));
        EXPECT_TRUE(archive.Close());
    }
    EXPECT_EQ(ReadFile(path), before);
    EXPECT_EQ(Inode(path), inode);

    {
        ArchiveFile archive(kKey);
        ASSERT_TRUE(archive.OpenForRead(W(path)));
        const QByteArray replaced("<catalogue version=\"2\"/>");
        const QByteArray added = Incompressible(300000);
        EXPECT_TRUE(archive.OverwriteFile(L"Catalogue.xml", replaced.constData(), unsigned(replaced.size()), true));
        EXPECT_TRUE(archive.AddFile(L"new.bin", added.constData(), unsigned(added.size()), true));
        EXPECT_TRUE(archive.RemoveFile(L"empty stored"));
        EXPECT_TRUE(archive.Close());
        // After Close the object is back in read mode and can be opened again, as the next step
        // does.
        EXPECT_EQ(archive.GetMode(), ArchiveFile::ModeRead);

        ASSERT_TRUE(archive.OpenForRead(W(path)));
        // An overwritten entry keeps its place, a removed one leaves no gap, and a new one goes to
        // the end.
        const std::vector<std::wstring> names = {L"Catalogue.xml", L"meshes/implant A.stl", L"empty compressed",
                                                 L"z\u0119by \U0001F9B7.stl", L"catalogue.xml", L"new.bin"};
        EXPECT_EQ(archive.GetFileNames(), names);
        EXPECT_EQ(Content(archive, L"Catalogue.xml"), replaced);
        EXPECT_EQ(Content(archive, L"new.bin"), added);
        EXPECT_EQ(Content(archive, L"meshes/implant A.stl"), SampleItems()[1].data);
        EXPECT_EQ(Content(archive, L"empty compressed"), QByteArray(""));
    }
    // No temporary file of the rewrite may be left next to the archive.
    EXPECT_EQ(QDir(dir.Path()).entryList(QDir::Files), QStringList{"Library.il"});
}

TEST(ArchiveFileTest, FailedRewriteLeavesTheArchiveAsItWas)
{
    ZelkTest::TempDir dir;
    const QString path = dir.FilePath("Damaged.il");
    // The packed entry is last, so the last byte of the file is also the last byte of its zlib
    // stream.
    ASSERT_TRUE(WriteArchive(path, {{L"good", "fine", false}, {L"packed", QByteArray(4000, 'p'), true}}));
    // Damage the checksum that ends the packed entry's zlib stream: its head still reads, its content
    // does not.
    QByteArray bytes = ReadFile(path);
    // XOR with a value other than zero changes the byte whatever it was, so the checksum is sure
    // to be wrong.
    bytes[bytes.size() - 1] = char(bytes[bytes.size() - 1] ^ 0x55);
    dir.WriteFile("Damaged.il", bytes);

    ArchiveFile archive(kKey);
    ASSERT_TRUE(archive.OpenForRead(W(path)));
    EXPECT_TRUE(Content(archive, L"packed").isNull());
    // Removing the intact entry is what makes Close rewrite the archive. The rewrite then has to
    // carry over the packed entry, whose content cannot be read, and so Close fails.
    EXPECT_TRUE(archive.RemoveFile(L"good"));
    EXPECT_FALSE(archive.Close());
    // The removal is lost as well: a failed rewrite is all or nothing, and the damaged bytes stay
    // just as they were.
    EXPECT_EQ(ReadFile(path), bytes);
    EXPECT_EQ(QDir(dir.Path()).entryList(QDir::Files), QStringList{"Damaged.il"});
}

TEST(ArchiveFileTest, SaveCopyAs)
{
    ZelkTest::TempDir dir;
    const QString path = dir.FilePath("Implants.il");
    ASSERT_TRUE(WriteArchive(path, SampleItems()));
    const QByteArray before = ReadFile(path);
    ArchiveFile archive(kKey);
    EXPECT_FALSE(archive.SaveCopyAs(W(dir.FilePath("never opened.il"))));
    ASSERT_TRUE(archive.OpenForRead(W(path)));

    // The open archive's own path is refused however it is spelt.
    QDir(dir.Path()).mkdir("sub");
    // Three spellings of one file, so comparing the path strings would catch only the first. The
    // folder \"sub\" has to exist for the system to resolve the second. Writing a copy over the
    // archive would destroy the source it is read from.
    for (const QString& own : {path, dir.Path() + "/sub/../Implants.il", dir.Path() + "/./Implants.il"}) {
        SCOPED_TRACE(own.toStdString());
        EXPECT_FALSE(archive.SaveCopyAs(W(own)));
        EXPECT_EQ(ReadFile(path), before);
    }

    const QString copyPath = dir.FilePath("copy.il");
    const QByteArray extra("added in memory");
    // This entry is pending in memory and the archive is never closed before the copy, so the copy
    // must take in unsaved edits as well as what is on disk.
    ASSERT_TRUE(archive.AddFile(L"extra", extra.constData(), unsigned(extra.size()), false));
    ASSERT_TRUE(archive.SaveCopyAs(W(copyPath)));
    EXPECT_FALSE(archive.SaveCopyAs(W(dir.FilePath("missing folder/copy.il"))));
    ArchiveFile copy(kKey);
    ASSERT_TRUE(copy.OpenForRead(W(copyPath)));
    for (const Item& item : SampleItems())
        EXPECT_EQ(Content(copy, item.name), item.data);
    EXPECT_EQ(Content(copy, L"extra"), extra);
}

TEST(ArchiveFileTest, ModesNamesAndKeys)
{
    ZelkTest::TempDir dir;
    const QString path = dir.FilePath("a.il");
    const QByteArray data("data");
    {
        ArchiveFile never(kKey);
        // Without an open archive there is nothing to overwrite or remove, so both calls fail,
        // while AddFile below is accepted.
        EXPECT_FALSE(never.OverwriteFile(L"x", data.constData(), 4, false));
        EXPECT_FALSE(never.RemoveFile(L"x"));
        // Held in memory and dropped: nothing is written anywhere.
        EXPECT_TRUE(never.AddFile(L"x", data.constData(), 4, false));
        // Accepted by AddFile but not readable, as no archive stands behind it.
        EXPECT_TRUE(Content(never, L"x").isNull());
        EXPECT_TRUE(never.Close());
    }
    EXPECT_TRUE(QDir(dir.Path()).entryList(QDir::Files).isEmpty());

    {
        ArchiveFile writer(kKey);
        ASSERT_TRUE(writer.OpenForWrite(W(path)));
        // Four refusals: an empty name, null data with a length of 4, a source file that does not
        // exist, and overwriting before any \"x\" was added. The valid add that follows shows that
        // a refused call does not spoil the writer.
        EXPECT_FALSE(writer.AddFile(L"", data.constData(), 4, false));
        EXPECT_FALSE(writer.AddFile(L"x", nullptr, 4, false));
        EXPECT_FALSE(writer.AddFile(W(dir.FilePath("no such file")), L"x", false));
        EXPECT_FALSE(writer.OverwriteFile(L"x", data.constData(), 4, false));
        EXPECT_TRUE(writer.AddFile(L"x", data.constData(), 4, false));
        // The archive appears only when it is complete.
        EXPECT_FALSE(QFile::exists(path));
        EXPECT_TRUE(writer.Close());
    }
    EXPECT_TRUE(QFile::exists(path));

    {
        ArchiveFile reader(kKey);
        ASSERT_TRUE(reader.OpenForRead(W(path)));
        EXPECT_FALSE(reader.OverwriteFile(L"", data.constData(), 4, false));
        EXPECT_FALSE(reader.AddFile(L"", data.constData(), 4, false));
        // The refused edits left nothing pending, so Close has nothing to write.
        EXPECT_TRUE(reader.Close());
    }

    // Another key turns the names into other text: nothing is found under the real name.
    QByteArray otherKey = kKey;
    // Flips one bit: byte 3 goes from 0x8E to 0x8F. The copy detaches on this write, so kKey
    // itself is unchanged.
    otherKey[3] = char(otherKey[3] ^ 1);
    ArchiveFile other(otherKey);
    // Opening succeeds with the wrong key, because the chunk structure can be read without it. A
    // caller learns of a wrong key only by not finding the names it expects.
    ASSERT_TRUE(other.OpenForRead(W(path)));
    EXPECT_TRUE(Content(other, L"x").isNull());
    // Five bytes are no valid key, and such an object refuses both reading and writing.
    ArchiveFile badKey(QByteArray("short"));
    EXPECT_FALSE(badKey.OpenForRead(W(path)));
    EXPECT_FALSE(badKey.OpenForWrite(W(dir.FilePath("b.il"))));
}

TEST(ArchiveFileTest, AddFileFromDisk)
{
    ZelkTest::TempDir dir;
    const QByteArray xml("<catalogue><scanbody/></catalogue>");
    const QString source = dir.WriteFile("ScanBodies.xml", xml);
    const QString emptySource = dir.WriteFile("empty.xml", QByteArray());
    const QString path = dir.FilePath("ScanBodies.sb");
    {
        ArchiveFile archive(kKey);
        ASSERT_TRUE(archive.OpenForWrite(W(path)));
        // This overload takes the path on disk first and then the name inside the archive; the two
        // need not match.
        EXPECT_TRUE(archive.AddFile(W(source), L"ScanBodies.xml", false));
        // An empty source file is a valid entry, even when compression is asked for.
        EXPECT_TRUE(archive.AddFile(W(emptySource), L"empty.xml", true));
        EXPECT_TRUE(archive.Close());
    }
    ArchiveFile archive(kKey);
    ASSERT_TRUE(archive.OpenForRead(W(path)));
    EXPECT_EQ(Content(archive, L"ScanBodies.xml"), xml);
    EXPECT_EQ(Content(archive, L"empty.xml"), QByteArray(""));
}

TEST(ArchiveFileTest, TruncatedArchivesAreRefusedOrEndAtAChunk)
{
    ZelkTest::TempDir dir;
    const QString goodPath = dir.FilePath("good.il");
    const std::vector<Item> items = {{L"one", "first file", false}, {L"two", QByteArray(300, 't'), true},
                                     {L"three", "x", false}};
    ASSERT_TRUE(WriteArchive(goodPath, items));
    const QByteArray good = ReadFile(goodPath);

    // Chunk ends, from the chunk lengths in the file.
    std::vector<int> ends;
    // Starts after the 4-byte signature. A chunk is one type byte, a 4-byte length and that many
    // bytes, so the next one begins at pos + 5 + length. For \"one\" the length is 4 for the name
    // count, 12 for three code points and 10 for the data: 26, so the first end is 4 + 5 + 26 =
    // 35.
    for (int pos = 4; pos < good.size();) {
        quint32 length;
        // Copied rather than read through a pointer, since the length sits at an odd offset that
        // may not be aligned for a 32-bit read.
        std::memcpy(&length, good.constData() + pos + 1, 4);
        pos += 5 + int(length);
        ends.push_back(pos);
    }
    ASSERT_EQ(ends.size(), items.size());
    // Makes sure the walk landed exactly on the end of the file before its results are used to
    // judge the cuts.
    ASSERT_EQ(ends.back(), good.size());

    for (int cut = 0; cut < good.size(); ++cut) {
        SCOPED_TRACE(cut);
        const QString path = dir.WriteFile("cut.il", good.left(cut));
        ArchiveFile archive(kKey);
        const bool opened = archive.OpenForRead(W(path));
        size_t complete = 0;
        // Counts the chunks that lie wholly inside the cut file.
        while (complete < ends.size() && ends[complete] <= cut)
            ++complete;
        // An archive cut between chunks cannot be told from a shorter complete one, so it opens.
        // Cut at 4 it is valid and has no entries, at 35 it opens with \"one\" alone, and at 36 it
        // is refused because a second chunk has begun. The test for complete > 0 keeps the index
        // from wrapping below zero.
        const bool atBoundary = cut == 4 || (complete > 0 && ends[complete - 1] == cut);
        ASSERT_EQ(opened, atBoundary);
        if (!opened)
            continue;
        ASSERT_EQ(archive.GetFileNames().size(), complete);
        for (size_t i = 0; i < complete; ++i)
            EXPECT_EQ(Content(archive, items[i].name), items[i].data);
    }
}

TEST(ArchiveFileTest, FuzzSeedsKeepTheCopyPromise)
{
    // The archives the fuzzer starts from; with ZELK_FUZZ_SEEDS set they go to its "archive" subfolder.
    ASSERT_EQ(ZelkTest::ArchiveFuzzKey(), kKey);
    ZelkTest::TempDir dir;
    // The last seed has no entries, which leaves an archive of nothing but its signature.
    const std::vector<std::vector<Item>> seeds = {
        SampleItems(),
        {{L"one", "first file", false}, {L"two", QByteArray(300, 't'), true}},
        {},
    };
    const QString folder = qEnvironmentVariable("ZELK_FUZZ_SEEDS");
    if (!folder.isEmpty()) {
        // mkpath also succeeds when the folder is already there.
        ASSERT_TRUE(QDir().mkpath(folder + "/archive"));
    }
    for (std::size_t i = 0; i < seeds.size(); ++i) {
        SCOPED_TRACE(i);
        const QString path = dir.FilePath(QString("seed-%1.il").arg(i));
        ASSERT_TRUE(WriteArchive(path, seeds[i]));
        const QByteArray bytes = ReadFile(path);
        EXPECT_TRUE(ZelkTest::FuzzArchiveReader(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
            std::size_t(bytes.size())));
        if (!folder.isEmpty()) {
            // QFile::copy does not overwrite, so the folder must not hold seeds of the same name
            // from an earlier run.
            EXPECT_TRUE(QFile::copy(path, folder + QString("/archive/seed-%1.il").arg(i)));
        }
    }
}

TEST(ArchiveFileTest, HostileLengthsAreRefusedWithoutCrashing)
{
    ZelkTest::TempDir dir;
    const QString goodPath = dir.FilePath("good.il");
    // Offsets in the tables below follow from these names and sizes; changing either entry moves
    // them.
    ASSERT_TRUE(WriteArchive(goodPath, {{L"ab", "stored content", false}, {L"c", QByteArray(100, 'c'), true}}));
    const QByteArray good = ReadFile(goodPath);
    // Layout: signature 0-3; chunk 1 type 4, length 5-8, name count 9-12, name 13-20, data 21-34;
    // chunk 2 type 35, length 36-39, name count 40-43, name 44-47, size 48-51, zlib stream 52-.
    auto put = [](QByteArray& bytes, int offset, quint32 value) { std::memcpy(bytes.data() + offset, &value, 4); };
    struct Row {
        const char* name;
        // Edits a fresh copy of the good archive in place, so no row sees the damage of another.
        std::function<void(QByteArray&)> damage;
        bool opens;
    };
    // The limits follow from the layout. Chunk 1 has a length of 26: 4 for the count, 8 for two
    // code points, 14 of data. A count of 6 needs 4 + 24 = 28 and does not fit, and a count of
    // 0x40000000 times 4 is 2 to the power 32, which wraps to 0 in 32 bits. Chunk 2 needs 4 + 4 +
    // 4 = 12 bytes before its stream, so 7 is too short. An unknown type is skipped, but its
    // length must still stay inside the file.
    const Row rows[] = {
        {"intact", [](QByteArray&) {}, true},
        {"empty file", [](QByteArray& b) { b.clear(); }, false},
        {"signature only", [](QByteArray& b) { b.truncate(4); }, true},
        {"wrong signature", [](QByteArray& b) { b[0] = 'X'; }, false},
        {"chunk length past the end", [&](QByteArray& b) { put(b, 5, 0xFFFFFFFFu); }, false},
        {"chunk length one too many", [&](QByteArray& b) { put(b, 36, quint32(b.size() - 40 + 1)); }, false},
        {"chunk length below its name", [&](QByteArray& b) { put(b, 5, 4); }, false},
        {"chunk length zero", [&](QByteArray& b) { put(b, 5, 0); }, false},
        {"name count huge", [&](QByteArray& b) { put(b, 9, 0x40000000u); }, false},
        {"name count larger than the chunk", [&](QByteArray& b) { put(b, 9, 6); }, false},
        {"name count zero", [&](QByteArray& b) { put(b, 9, 0); }, false},
        {"compressed chunk too short for its size", [&](QByteArray& b) { put(b, 36, 7); }, false},
        {"uncompressed size absurd", [&](QByteArray& b) { put(b, 48, 0xFFFFFFFFu); }, false},
        {"unknown chunk type", [](QByteArray& b) { b[4] = 7; }, true},
        {"unknown chunk length past the end", [&](QByteArray& b) { b[4] = 7; put(b, 5, 0x7FFFFFFFu); }, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QByteArray bytes = good;
        row.damage(bytes);
        const QString path = dir.WriteFile("hostile.il", bytes);
        ArchiveFile archive(kKey);
        ASSERT_EQ(archive.OpenForRead(W(path)), row.opens);
        // IsArchiveFile looks at the signature alone, so it says yes to many files that
        // OpenForRead refuses. The length of 4 is given because the signature ends in a zero byte.
        EXPECT_EQ(ArchiveFile::IsArchiveFile(W(path)), bytes.startsWith(QByteArray("EIL\0", 4)));
    }

    // Heads that read but content that does not: a wrong uncompressed size or a damaged stream.
    struct ContentRow {
        const char* name;
        int offset;
        quint32 value;
    };
    // The packed entry really has 100 bytes, so 10 and 5000 miss it on either side. The last row
    // overwrites the two header bytes of the zlib stream and the two after them.
    const ContentRow contentRows[] = {
        {"uncompressed size too small", 48, 10},
        {"uncompressed size too large", 48, 5000},
        {"damaged zlib header", 52, 0x12345678},
    };
    for (const ContentRow& row : contentRows) {
        SCOPED_TRACE(row.name);
        QByteArray bytes = good;
        put(bytes, row.offset, row.value);
        const QString path = dir.WriteFile("content.il", bytes);
        ArchiveFile archive(kKey);
        ASSERT_TRUE(archive.OpenForRead(W(path)));
        // Damage to one entry must not reach its neighbour.
        EXPECT_EQ(Content(archive, L"ab"), QByteArray("stored content"));
        const QByteArray c = Content(archive, L"c");
        // Either answer is accepted, no content or the right content; what may not come back is
        // wrong or partial data.
        EXPECT_TRUE(c.isNull() || c == QByteArray(100, 'c'));
    }
}

TEST(ArchiveFileTest, FailuresLogTheirStepAndTellTheReason)
{
    ZelkTest::TempDir dir;
    const QString goodPath = dir.FilePath("good.il");
    ASSERT_TRUE(WriteArchive(goodPath, {{L"ab", "stored", false}}));
    const QByteArray good = ReadFile(goodPath);
    QByteArray noName = good;
    // Bytes 9 to 12 hold the name count of the first chunk, which becomes 0.
    std::memset(noName.data() + 9, 0, 4);
    QByteArray wrongHeader = good;
    wrongHeader[1] = 'X';
    struct Row {
        const char* name;
        QByteArray bytes;
        std::vector<const char*> lines; // the last lines logged, in order
        const char* reason;             // what the user is told
    };
    // Each row stops one step further on: 3 bytes are fewer than the signature, and 7 bytes are
    // the signature, the type and only two of the four length bytes. The last row logs two lines,
    // since the chunk reader reports first and then its caller.
    const Row rows[] = {
        {"short file", good.left(3), {"ArchiveFile::OpenForRead read header error"},
         "the file is too short to be an archive"},
        {"wrong header", wrongHeader, {"ArchiveFile::OpenForRead unknown header error"},
         "the file is not an archive of this program"},
        {"cut in a chunk length", good.left(7), {"ArchiveFile::OpenForRead read chunk length error"},
         "the archive is cut short"},
        {"name of no code points", noName,
         {"ArchiveFile::ReadFileChunk read file name error", "ArchiveFile::OpenForRead read file chunk error"},
         "the archive is damaged"},
    };
    // Sends the log into the temporary folder. The prefix applies to the whole process, so the
    // log's name is asked for after setting it, and it is reset at the end for the tests that
    // follow.
    Zelk::Utils::SetLogFilePrefix(dir.FilePath("archive").toStdWString());
    const QString logPath = QString::fromStdWString(Zelk::Utils::GetLogFileName());
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const QString path = dir.WriteFile("logged.il", row.bytes);
        ArchiveFile archive(kKey);
        EXPECT_FALSE(archive.OpenForRead(W(path)));
        EXPECT_EQ(archive.GetLastError().toStdString(), row.reason);
        // The log grows from row to row, so only its tail belongs to the current one. Without
        // trimming, the final newline would give an empty last line and shift the comparison by
        // one.
        const QList<QByteArray> lines = ReadFile(logPath).trimmed().split('\n');
        ASSERT_GE(lines.size(), int(row.lines.size()));
        for (size_t i = 0; i < row.lines.size(); ++i) {
            // Lines up the expected list with the end of the log: with 10 lines logged and 2
            // expected, it reads indexes 8 and 9.
            const QByteArray& line = lines[lines.size() - int(row.lines.size()) + int(i)];
            // Compares only the end of the line, which leaves room for whatever the log puts
            // before the message.
            EXPECT_TRUE(line.endsWith(row.lines[i])) << line.toStdString();
        }
    }
    Zelk::Utils::SetLogFilePrefix(std::wstring());
}

// Archives of the default key need no keyring and no setting: one written here opens with a new
// archive object as it would in another installation, and it is not readable with another key.
TEST(ArchiveFileTest, TheBuiltInKeyOpensArchivesOfEveryInstallation)
{
    ZelkTest::TempDir dir;
    const QString path = dir.FilePath("exchanged.il");
    {
        // With no argument the archive uses the built-in key.
        ArchiveFile writer;
        ASSERT_TRUE(writer.OpenForWrite(W(path)));
        // The lengths 11 and 7 count the text without its terminating zero, which would otherwise
        // become part of the entry.
        ASSERT_TRUE(writer.AddFile(L"VexaplanImplants.xml", "<Implants/>", 11, false));
        ASSERT_TRUE(writer.AddFile(L"mesh.stl", "solid s", 7, true));
        ASSERT_TRUE(writer.Close());
    }
    EXPECT_EQ(ArchiveFile::GetBuiltInKey().size(), 16);
    ArchiveFile reader;
    ASSERT_TRUE(reader.OpenForRead(W(path))) << reader.GetLastError().toStdString();
    EXPECT_TRUE(reader.GetLastError().isEmpty());
    EXPECT_EQ(Content(reader, L"VexaplanImplants.xml"), QByteArray("<Implants/>"));
    EXPECT_EQ(Content(reader, L"mesh.stl"), QByteArray("solid s"));
    // Passing the built-in key by hand must give the same result as passing none.
    ArchiveFile explicitKey(ArchiveFile::GetBuiltInKey());
    ASSERT_TRUE(explicitKey.OpenForRead(W(path)));
    EXPECT_EQ(Content(explicitKey, L"mesh.stl"), QByteArray("solid s"));
    ArchiveFile other(kKey);
    ASSERT_TRUE(other.OpenForRead(W(path)));
    EXPECT_TRUE(Content(other, L"mesh.stl").isNull());
}

// A file that is not there, or a place no file can be made (under a plain file): the reason is the
// system's.
TEST(ArchiveFileTest, FilesThatCannotBeOpenedOrWrittenTellWhy)
{
    ZelkTest::TempDir dir;
    ArchiveFile missing;
    EXPECT_FALSE(missing.OpenForRead(W(dir.FilePath("none.il"))));
    EXPECT_FALSE(missing.GetLastError().isEmpty());
    const QString plain = dir.WriteFile("plain", "not a folder");
    ArchiveFile unwritable;
    // A path below a plain file fails for every user, root included, which a folder without write
    // permission would not. The error comes at opening, although the archive itself appears only
    // at Close.
    EXPECT_FALSE(unwritable.OpenForWrite(W(plain + "/a.il")));
    EXPECT_FALSE(unwritable.GetLastError().isEmpty());
}

TEST(CompressionTest, BufferSizedByTheBoundFitsIncompressibleData)
{
    // 0 and 1 test the fixed overhead of the format, where the packed form is larger than the
    // data; the large size tests the part of the bound that grows with the input.
    for (int size : {0, 1, 1000, 1 << 20}) {
        SCOPED_TRACE(size);
        const QByteArray data = Incompressible(size, unsigned(size));
        QByteArray packed(int(Zelk::Utils::GetCompressBound(unsigned(size))), Qt::Uninitialized);
        // Goes in as the capacity of the buffer and comes out as the number of bytes used.
        unsigned packedLength = unsigned(packed.size());
        ASSERT_TRUE(Zelk::Utils::Compress(packed.data(), &packedLength, data.constData(), size));
        // The spare byte gives the buffer room even for size 0. The capacity passed below is still
        // exactly size, so an exact fit has to be enough.
        QByteArray unpacked(size + 1, Qt::Uninitialized);
        unsigned unpackedLength = unsigned(size);
        ASSERT_TRUE(Zelk::Utils::Uncompress(unpacked.data(), &unpackedLength, packed.constData(), int(packedLength)));
        EXPECT_EQ(unpackedLength, unsigned(size));
        EXPECT_EQ(unpacked.left(size), data);

        // Random bytes cannot be packed into half their size, so 1000 bytes offered 500 must be
        // refused rather than cut short. The two smallest sizes are left out, since half of either
        // is 0.
        unsigned tooSmall = unsigned(size) / 2;
        if (size > 100) {
            unsigned tooSmallLength = tooSmall;
            EXPECT_FALSE(Zelk::Utils::Compress(packed.data(), &tooSmallLength, data.constData(), size));
        }
    }
}
