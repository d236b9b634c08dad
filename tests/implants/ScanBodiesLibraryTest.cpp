// The scan-body library: its catalogue rules, imports by mode with their counts, the meshes an
// archive brings, and the import safety it shares with the implants library.
#include "ScanBodyCatalogueFuzzTarget.h"
#include "support/LockedFolder.h"
#include "support/ReadFile.h"
#include "support/TempDir.h"

#include "zelk/implants/ScanBodiesLibrary.h"
#include "zelk/utils/ArchiveFile.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

using Zelk::Implants::ScanBodiesLibrary;
using Zelk::Implants::ScanBody;

namespace {

QByteArray ScanBodyCatalogue(const char* records, const char* root = "ScanBodies")
{
    return QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<") + root + ">" + records + "</" + root + ">\n";
}

std::vector<std::wstring> RecordNames(const ScanBodiesLibrary& library)
{
    std::vector<std::wstring> out;
    for (const ScanBody& record : library.GetScanBodies())
        out.push_back(record.Name + L"/" + record.FileName);
    return out;
}

// Each test points the process-wide library at an archive of its own.
class ScanBodies : public ::testing::Test {
protected:
    void SetUp() override
    {
        path = dir.FilePath(QStringLiteral("VexaplanScanBodies.sb")).toStdWString();
        library().OpenLibrary(path);
    }
    void TearDown() override { library().OpenLibrary(idle.FilePath(QStringLiteral("Idle.sb")).toStdWString()); }
    static ScanBodiesLibrary& library() { return *ScanBodiesLibrary::Instance(); }
    bool ImportXml(const char* records, int mode, const char* root = "ScanBodies")
    {
        const QString xml = other.WriteFile(QStringLiteral("in.xml"), ScanBodyCatalogue(records, root));
        return library().Import(xml.toStdWString(), mode, false);
    }

    ZelkTest::TempDir dir;
    ZelkTest::TempDir other;
    ZelkTest::TempDir idle;
    std::wstring path;
};

} // namespace

// Records are equal by supplier, type, name and description, whatever their mesh entry: skipped
// in mode 1, replaced at the end in mode 2; mode 0 starts over.
TEST_F(ScanBodies, ImportModesGoByTheRecordsIdentity)
{
    ASSERT_TRUE(ImportXml(R"(<ScanBody Supplier="S" Type="T" Name="A" Description="d" FileName="a.stl"/>
        <ScanBody Supplier="S" Type="T" Name="B" Description="d" FileName="b.stl"/>)", ScanBodiesLibrary::OverwriteLibrary));
    EXPECT_EQ(library().GetAddedCount(), 2u);

    struct Row {
        int mode;
        std::vector<std::wstring> names;
        unsigned added, skipped, overwritten;
    };
    const char* again = R"(<ScanBody Supplier="S" Type="T" Name="A" Description="d" FileName="other.stl"/>)";
    for (const Row& row : {
             Row { ScanBodiesLibrary::AppendSkipExisting, { L"A/a.stl", L"B/b.stl" }, 0, 1, 0 },
             Row { ScanBodiesLibrary::AppendOverwriteExisting, { L"B/b.stl", L"A/other.stl" }, 1, 0, 1 },
             Row { ScanBodiesLibrary::OverwriteLibrary, { L"A/other.stl" }, 1, 0, 0 },
         }) {
        SCOPED_TRACE(row.mode);
        ASSERT_TRUE(ImportXml(again, row.mode));
        EXPECT_EQ(RecordNames(library()), row.names);
        EXPECT_EQ(library().GetAddedCount(), row.added);
        EXPECT_EQ(library().GetSkippedCount(), row.skipped);
        EXPECT_EQ(library().GetOverwrittenCount(), row.overwritten);
    }
    // What was imported is saved: the library reads it back.
    library().OpenLibrary(path);
    EXPECT_EQ(RecordNames(library()), (std::vector<std::wstring> { L"A/other.stl" }));
}

TEST_F(ScanBodies, CatalogueReadingRules)
{
    // Absent attributes read empty, comments are no records, an element of another name is one.
    ASSERT_TRUE(ImportXml(R"(<Other/><ScanBody Name="N"/><!-- note --> <Thing Supplier="S"/>)",
        ScanBodiesLibrary::OverwriteLibrary));
    ASSERT_EQ(library().GetScanBodies().size(), 2u) << "reading starts at the first ScanBody";
    EXPECT_EQ(library().GetScanBodies()[0], (ScanBody { L"", L"", L"N", L"", L"" }));
    EXPECT_EQ(library().GetScanBodies()[1].Supplier, L"S");

    // A root without records is an empty catalogue; mode 0 empties the library.
    ASSERT_TRUE(ImportXml("", ScanBodiesLibrary::OverwriteLibrary));
    EXPECT_TRUE(library().GetScanBodies().empty());

    // An implants catalogue is refused in every mode and changes nothing.
    ASSERT_TRUE(ImportXml(R"(<ScanBody Name="Kept"/>)", ScanBodiesLibrary::OverwriteLibrary));
    for (int mode : { 0, 1, 2 })
        EXPECT_FALSE(ImportXml(R"(<ScanBody Name="X"/>)", mode, "Implants")) << mode;
    EXPECT_EQ(RecordNames(library()), (std::vector<std::wstring> { L"Kept/" }));
    // So is what is no XML.
    const QString broken = other.WriteFile(QStringLiteral("broken.xml"), QByteArray("<ScanBodies><ScanBody"));
    EXPECT_FALSE(library().Import(broken.toStdWString(), ScanBodiesLibrary::OverwriteLibrary, false));
    EXPECT_EQ(RecordNames(library()), (std::vector<std::wstring> { L"Kept/" }));
}

// An archive brings its meshes; a record without a mesh name is added and brings none.
TEST_F(ScanBodies, ArchiveImportBringsTheMeshes)
{
    const QByteArray catalogue = ScanBodyCatalogue(R"(<ScanBody Name="A" FileName="a.stl"/><ScanBody Name="Bare" FileName=""/>)");
    const std::wstring sbl = other.FilePath(QStringLiteral("waiting.sbl")).toStdWString();
    {
        Zelk::Utils::ArchiveFile archive;
        ASSERT_TRUE(archive.OpenForWrite(sbl));
        ASSERT_TRUE(archive.AddFile(library().GetCatalogueEntryName(), catalogue.constData(), unsigned(catalogue.size()), false));
        const std::string mesh = "solid a";
        ASSERT_TRUE(archive.AddFile(L"a.stl", mesh.data(), unsigned(mesh.size()), true));
        ASSERT_TRUE(archive.Close());
    }
    ASSERT_TRUE(library().Import(sbl, ScanBodiesLibrary::AppendSkipExisting, true));
    EXPECT_EQ(RecordNames(library()), (std::vector<std::wstring> { L"A/a.stl", L"Bare/" }));
    std::string bytes;
    ASSERT_TRUE(library().GetFileBuffer(L"a.stl", bytes));
    EXPECT_EQ(bytes, "solid a");
    EXPECT_FALSE(library().GetFileBuffer(L"missing.stl", bytes));
    EXPECT_FALSE(library().GetFileBuffer(L"", bytes));
    EXPECT_EQ(QDir(dir.Path()).entryList({ QStringLiteral("VexaplanScanBodies2*.sb") }, QDir::Files).size(), 1)
        << "the backup asked for";

    // An archive without this library's catalogue imports nothing.
    const std::wstring foreign = other.FilePath(QStringLiteral("foreign.sbl")).toStdWString();
    {
        Zelk::Utils::ArchiveFile archive;
        ASSERT_TRUE(archive.OpenForWrite(foreign));
        ASSERT_TRUE(archive.AddFile(L"VexaplanImplants.xml", catalogue.constData(), unsigned(catalogue.size()), false));
        ASSERT_TRUE(archive.Close());
    }
    EXPECT_FALSE(library().Import(foreign, ScanBodiesLibrary::OverwriteLibrary, false));
    EXPECT_EQ(library().GetScanBodies().size(), 2u);
}

// An import that asks for a backup it cannot get imports nothing: the library file stays byte-equal.
TEST_F(ScanBodies, FailedBackupStopsTheImport)
{
    ASSERT_TRUE(ImportXml(R"(<ScanBody Name="A"/>)", ScanBodiesLibrary::OverwriteLibrary));
    const QString xml = other.WriteFile(QStringLiteral("new.xml"), ScanBodyCatalogue(R"(<ScanBody Name="New"/>)"));
    const QByteArray before = ZelkTest::ReadAll(QString::fromStdWString(path));
    {
        ZelkTest::LockedFolder locked(dir.Path());
        if (!locked.IsLocked())
            GTEST_SKIP() << "the folder cannot be locked here";
        EXPECT_FALSE(library().Import(xml.toStdWString(), ScanBodiesLibrary::OverwriteLibrary, true));
        EXPECT_EQ(RecordNames(library()), (std::vector<std::wstring> { L"A/" }));
    }
    EXPECT_EQ(ZelkTest::ReadAll(QString::fromStdWString(path)), before);
    EXPECT_TRUE(library().Import(xml.toStdWString(), ScanBodiesLibrary::OverwriteLibrary, true));
    EXPECT_EQ(RecordNames(library()), (std::vector<std::wstring> { L"New/" }));
}

// The catalogues the fuzzer starts from, each within its promise; with ZELK_FUZZ_SEEDS set they
// are also written to that folder's "scanbodies" subfolder.
TEST(ScanBodyCatalogueFuzzSeeds, ReadWithinThePromise)
{
    const QByteArray seeds[] = {
        ScanBodyCatalogue(R"(<ScanBody Supplier="S" Type="T" Name="A" Description="d" FileName="a.stl"/>
            <ScanBody Supplier="S" Type="T" Name="A" Description="d" FileName="b.stl"/><!-- c --><X/>)"),
        ScanBodyCatalogue(""),
        ScanBodyCatalogue(R"(<ScanBody Name="I"/>)", "Implants"),
        QByteArray("<ScanBodies><ScanBody"),
    };
    const QString folder = qEnvironmentVariable("ZELK_FUZZ_SEEDS");
    if (!folder.isEmpty()) {
        ASSERT_TRUE(QDir().mkpath(folder + "/scanbodies"));
    }
    for (std::size_t i = 0; i < std::size(seeds); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(ZelkTest::FuzzScanBodyCatalogue(
            reinterpret_cast<const std::uint8_t*>(seeds[i].constData()), std::size_t(seeds[i].size())));
        if (!folder.isEmpty()) {
            QFile out(folder + QString("/scanbodies/seed-%1.xml").arg(i));
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            out.write(seeds[i]);
        }
    }
    ZelkTest::TempDir idle;
    ScanBodiesLibrary::Instance()->OpenLibrary(idle.FilePath(QStringLiteral("Idle.sb")).toStdWString());
}
