/*
 * Runs the implant library on archives in temporary folders: adding, importing, exporting,
 * removing, saving and stepping between sizes, then reading back what was stored. The library is
 * one process-wide instance, so a test first points it at an archive of its own and finally turns
 * it to an idle one. Small helpers build definitions, wrap XML into a catalogue and list the names
 * in library order, which many checks compare whole. PeekDefinition gives an entry as listed,
 * while GetDefinition also fetches its meshes, so which of the two a check uses matters. The last
 * tests take a bare definition's offsets and the seed catalogues of the fuzzer.
 */
#include "ImplantCatalogueFuzzTarget.h"
#include "support/LockedFolder.h"
#include "support/ReadFile.h"
#include "support/TempDir.h"

#include "zelk/implants/ImplantDefinition.h"
#include "zelk/implants/ImplantsLibrary.h"
#include "zelk/utils/ArchiveFile.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <filesystem>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

using Zelk::Implants::ImplantDefinition;
using Zelk::Implants::ImplantsLibrary;

namespace {

// Builds a definition whose body is one segment: one height and two equal radii. The mesh name may
// be empty but not null, since its first character is read.
ImplantDefinition Make(const wchar_t* name, const wchar_t* producer = L"P", const wchar_t* line = L"L",
    double length = 10.0, double radius = 2.0, const wchar_t* mesh = L"")
{
    ImplantDefinition d;
    d.name = name;
    d.producer = producer;
    d.line = line;
    Zelk::Implants::ImplantLayer& body = *d.GetLayer(0);
    body.numberOfSegments = 1;
    body.radiusVector = { radius, radius };
    body.heightVector = { length };
    body.offset = 0.5;
    body.fileName = mesh;
    // The mesh content is made from its name, "solid a.stl" for a.stl, so a check can tell which
    // mesh was read back. Each wide character is cut to a char, which suits the plain ASCII names
    // used here.
    if (*mesh)
        body.meshFile = "solid " + std::string(mesh, mesh + std::wcslen(mesh));
    return d;
}

// Peeks, so that listing the names does not fetch meshes as a side effect.
std::vector<std::wstring> Names(const ImplantsLibrary& library)
{
    std::vector<std::wstring> out;
    for (std::size_t i = 0; i < library.GetDefinitionCount(); ++i)
        out.push_back(library.PeekDefinition(i)->name);
    return out;
}

// Puts the text between the root tags unchecked, so a test can hand the reader values it must
// refuse.
QByteArray Catalogue(const char* implants)
{
    return QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE Implants>\n<Implants>") + implants
        + "</Implants>\n";
}

// Each test points the process-wide library at an archive of its own.
class Library : public ::testing::Test {
protected:
    void SetUp() override
    {
        path = dir.FilePath(QStringLiteral("VexaplanImplants.il")).toStdWString();
        // No file is there yet, so opening creates an empty archive, the state from which the
        // tests count.
        library().OpenLibrary(path);
    }
    // The library outlives the fixture and would otherwise stay on an archive in a folder whose
    // owner is about to end.
    void TearDown() override { library().OpenLibrary(other.FilePath(QStringLiteral("Idle.il")).toStdWString()); }
    ImplantsLibrary& library() { return *ImplantsLibrary::Instance(); }

    ZelkTest::TempDir dir;
    // Kept apart from dir, so that files written here do not turn up when a test lists dir for
    // backups.
    ZelkTest::TempDir other;
    std::wstring path;
};

} // namespace

TEST_F(Library, EmptyLibraryIsCreatedWithNoEntries)
{
    EXPECT_TRUE(QFile::exists(QString::fromStdWString(path)));
    EXPECT_EQ(library().GetDefinitionCount(), 0u);
    // Zero is also the index of a first entry, so the result alone does not tell a hit from a
    // miss; Contains does.
    EXPECT_EQ(library().FindDefinition(L"P", L"L", L"A"), 0u);
    EXPECT_FALSE(library().Contains(L"P", L"L", L"A"));
    // An index past the end gives null, here already index 0.
    EXPECT_EQ(library().GetDefinition(0), nullptr);
}

TEST_F(Library, AddSortsSavesAndReadsBackWithLazyMeshes)
{
    ImplantDefinition gamma = Make(L"Gamma", L"P", L"L", 10.0, 2.0, L"gamma.stl");
    gamma.color = Zelk::Geometry::Color(1.0f, 0.0f, 0.0f, 0.3f);
    ASSERT_TRUE(library().AddDefinition(gamma));
    ASSERT_TRUE(library().AddDefinition(Make(L"Alpha")));
    ASSERT_TRUE(library().AddDefinition(Make(L"Beta")));
    // Added as Gamma, Alpha, Beta: adding keeps the list sorted by name, unlike an import, which
    // appends.
    EXPECT_EQ(Names(library()), (std::vector<std::wstring> { L"Alpha", L"Beta", L"Gamma" }));

    // Turning to another archive and back makes the library read the file again, so the checks
    // below see what was saved and not what was still in memory.
    library().OpenLibrary(other.FilePath(QStringLiteral("Idle.il")).toStdWString());
    library().OpenLibrary(path);
    ASSERT_EQ(Names(library()), (std::vector<std::wstring> { L"Alpha", L"Beta", L"Gamma" }));
    // Opening counts too: the three entries just read from the catalogue are reported as added.
    EXPECT_EQ(library().GetAddedCount(), 3u);
    // The peek must come before GetDefinition(2), which fetches the mesh of that same entry.
    const ImplantDefinition* peeked = library().PeekDefinition(2);
    EXPECT_TRUE(peeked->GetLayer(0)->meshFile.empty()) << "listing reads no meshes";
    const ImplantDefinition* read = library().GetDefinition(2);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->GetLayer(0)->meshFile, "solid gamma.stl");
    EXPECT_EQ(read->GetLayer(0)->fileName, L"gamma.stl");
    EXPECT_EQ(read->GetLayer(0)->radiusVector, (std::vector<double> { 2.0, 2.0 }));
    EXPECT_EQ(read->GetLayer(0)->heightVector, (std::vector<double> { 10.0 }));
    EXPECT_DOUBLE_EQ(read->GetLayer(0)->offset, 0.5);
    EXPECT_FLOAT_EQ(read->color.r, 1.0f);
    EXPECT_FLOAT_EQ(read->color.a, 1.0f) << "alpha is not stored";
    // The index follows the sorted order: Beta was added last but stands second.
    EXPECT_EQ(library().FindDefinition(L"P", L"L", L"Beta"), 1u);
}

// What the reader takes from a hand-made catalogue.
TEST_F(Library, CatalogueReadingRules)
{
    const QString xml = dir.WriteFile(QStringLiteral("hand.xml"), Catalogue(R"(
        <Implant Name="A" Producer="P" Line="L" Color="16777215">
          <Layer Type="0" NumberOfSegments="3" Offset="1.5">
            <RadiusVector><RadiusVectorItem Value="1"/><RadiusVectorItem Value="2"/><RadiusVectorItem Value="3"/>
              <RadiusVectorItem Value="4"/><RadiusVectorItem Value="5"/></RadiusVector>
            <HeightVector><HeightVectorItem Value="7"/><HeightVectorItem/><HeightVectorItem Value="8"/></HeightVector>
          </Layer>
          <Layer Type="9" NumberOfSegments="1"><HeightVector><HeightVectorItem Value="4"/></HeightVector></Layer>
          <Layer Type="42" NumberOfSegments="1"/>
        </Implant>
        <Implant Name="B" Producer="P" Line="L"><Layer Type="0" NumberOfSegments="x"/></Implant>
        <Implant Name="C" Producer="P" Line="L"><Layer Type="0" NumberOfSegments="4000000000"/></Implant>)"));
    ASSERT_TRUE(library().Import(xml.toStdWString(), ImplantsLibrary::AppendSkipExisting, false));
    ASSERT_EQ(library().GetDefinitionCount(), 3u);
    const ImplantDefinition& a = *library().PeekDefinition(0);
    // Three segments have four radii, one at each end and one at each joint, so the fifth item is
    // dropped.
    EXPECT_EQ(a.GetLayer(0)->radiusVector, (std::vector<double> { 1, 2, 3, 4 }));
    // The list must have one height per segment: 7 and 8 move up into the first two places, and
    // the third is filled with 1.0.
    EXPECT_EQ(a.GetLayer(0)->heightVector, (std::vector<double> { 7, 8, 1.0 })) << "an item without a value is skipped";
    EXPECT_DOUBLE_EQ(a.GetLayer(0)->offset, 1.5);
    EXPECT_EQ(a.GetLayer(9)->heightVector, (std::vector<double> { 4 }));
    // 16777215 is 0xFFFFFF, so the blue byte is 255 and reads as 1.0. The layer of type 42 in the
    // same implant does not make the import fail.
    EXPECT_FLOAT_EQ(a.color.b, 1.0f);
    // A count that does not convert, also one beyond 32 bits, reads as 0.
    EXPECT_TRUE(library().PeekDefinition(1)->GetLayer(0)->radiusVector.empty());
    // 4000000000 lies above 2147483647, the largest signed 32-bit number. As it does not convert,
    // the implant is kept with no segments, whereas 1001 converts and gets its whole catalogue
    // refused.
    EXPECT_TRUE(library().PeekDefinition(2)->GetLayer(0)->heightVector.empty());

    // Three ways to fail: another root element, XML that breaks off, and no file at all. All three
    // must be noticed before the library's entries are touched.
    EXPECT_FALSE(library().Import(dir.WriteFile(QStringLiteral("bad.xml"), "<Other/>").toStdWString(), 0, false));
    EXPECT_FALSE(library().Import(dir.WriteFile(QStringLiteral("broken.xml"), "<Implants><Implant").toStdWString(), 0, false));
    EXPECT_FALSE(library().Import(dir.FilePath(QStringLiteral("missing.il")).toStdWString(), 0, false));
    EXPECT_EQ(library().GetDefinitionCount(), 3u) << "a refused file changes nothing, not even in overwrite mode";
}

TEST_F(Library, ImportModesAndSelectedExport)
{
    ASSERT_TRUE(library().AddDefinition(Make(L"A", L"P", L"L", 10.0, 2.0, L"a.stl")));
    ASSERT_TRUE(library().AddDefinition(Make(L"B", L"P", L"L", 12.0, 2.0, L"b.stl")));
    const std::wstring exported = dir.FilePath(QStringLiteral("one.il")).toStdWString();
    // The flags go by index: A is exported, B is not.
    ASSERT_TRUE(library().ExportSelected(exported, { true, false }));
    EXPECT_TRUE(Zelk::Utils::ArchiveFile::IsArchiveFile(exported));

    // The exported A has the same producer, line and name as the one in the library, so it is
    // skipped and nothing is added. The last argument asks for a backup first.
    ASSERT_TRUE(library().Import(exported, ImplantsLibrary::AppendSkipExisting, true));
    EXPECT_EQ(library().GetSkippedCount(), 1u);
    EXPECT_EQ(library().GetAddedCount(), 0u);
    EXPECT_EQ(Names(library()), (std::vector<std::wstring> { L"A", L"B" }));
    // The pattern wants a 2 right after the name, which leaves out the library's own file and the
    // exported one.
    const QStringList backups = QDir(dir.Path()).entryList({ QStringLiteral("VexaplanImplants2*.il") }, QDir::Files);
    EXPECT_EQ(backups.size(), 1) << "the library is copied before the import";

    ASSERT_TRUE(library().Import(exported, ImplantsLibrary::AppendOverwriteExisting, false));
    // A replaced entry is counted twice, as overwritten and as added, because the old one is taken
    // out and the new one appended.
    EXPECT_EQ(library().GetOverwrittenCount(), 1u);
    EXPECT_EQ(library().GetAddedCount(), 1u);
    EXPECT_EQ(Names(library()), (std::vector<std::wstring> { L"B", L"A" })) << "the replaced implant moves to the end";
    // A now has index 1, and its mesh must still be readable after the replacement.
    EXPECT_EQ(library().GetDefinition(1)->GetLayer(0)->meshFile, "solid a.stl");
}

TEST_F(Library, RemovingKeepsSharedMeshes)
{
    ASSERT_TRUE(library().AddDefinition(Make(L"A", L"P", L"L", 10.0, 2.0, L"shared.stl")));
    ASSERT_TRUE(library().AddDefinition(Make(L"B", L"P", L"L", 12.0, 2.0, L"shared.stl")));
    // B still names shared.stl, so removing A must leave the mesh in the archive.
    library().RemoveDefinition(0);
    // No entry has index 7; the call must change nothing, as the list of names below confirms.
    library().RemoveDefinition(7);
    ASSERT_EQ(Names(library()), (std::vector<std::wstring> { L"B" }));
    // GetDefinition has to fetch the mesh, so this shows that the data is there and not just its
    // name.
    EXPECT_EQ(library().GetDefinition(0)->GetLayer(0)->meshFile, "solid shared.stl");
    library().RemoveDefinition(0);
    Zelk::Utils::ArchiveFile archive;
    // The library is turned away first; the check then reads the file through an archive object of
    // its own.
    library().OpenLibrary(other.FilePath(QStringLiteral("Idle.il")).toStdWString());
    ASSERT_TRUE(archive.OpenForRead(path));
    const std::vector<std::wstring> entries = archive.GetFileNames();
    EXPECT_EQ(std::count(entries.begin(), entries.end(), L"shared.stl"), 0) << "the last user takes the mesh along";
}

// Only a stand-alone catalogue: it becomes the new archive's catalogue and is set aside.
TEST(LibraryMigration, StandAloneCatalogueMovesIntoTheArchive)
{
    ZelkTest::TempDir dir;
    // The catalogue must be in place before OpenLibrary runs. That is why this test does without
    // the fixture, whose SetUp would have created the archive already.
    dir.WriteFile(QStringLiteral("VexaplanImplants.xml"), Catalogue(R"(<Implant Name="Old" Producer="P" Line="L"/>)"));
    ImplantsLibrary& library = *ImplantsLibrary::Instance();
    library.OpenLibrary(dir.FilePath(QStringLiteral("VexaplanImplants.il")).toStdWString());
    EXPECT_EQ(Names(library), (std::vector<std::wstring> { L"Old" }));
    EXPECT_FALSE(QFile::exists(dir.FilePath(QStringLiteral("VexaplanImplants.xml"))));
    // Set aside means renamed, not deleted: the old name is gone and one file is left whose name
    // goes on with a 2.
    EXPECT_EQ(QDir(dir.Path()).entryList({ QStringLiteral("VexaplanImplants2*.xml") }, QDir::Files).size(), 1);
    // With no TearDown to do it, the test itself takes the shared library off its folder.
    ZelkTest::TempDir idle;
    library.OpenLibrary(idle.FilePath(QStringLiteral("Idle.il")).toStdWString());
}


// Values that would size memory beyond any implant refuse the whole catalogue, even in overwrite
// mode: the library keeps what it had.
TEST_F(Library, HostileCataloguesAreRefusedWhole)
{
    // The entry that has to survive, since the imports below use the mode that would replace the
    // whole library.
    ASSERT_TRUE(library().AddDefinition(Make(L"Kept")));
    struct Case {
        const char* name;
        const char* layer;
    };
    // Each case breaks one bound, and most have a partner in the edge catalogue below: 1001
    // segments against 1000, a radius of 50.5 against 50, an angle of 90 against 89. Not-a-number
    // needs its own case because comparisons with it are false, so a plain test for "too large"
    // would let it pass.
    const Case cases[] = {
        { "negative count", R"(<Layer Type="0" NumberOfSegments="-5"/>)" },
        { "count beyond 1000", R"(<Layer Type="0" NumberOfSegments="1001"/>)" },
        { "long height", R"(<Layer Type="0" NumberOfSegments="1"><HeightVector><HeightVectorItem Value="1e9"/></HeightVector></Layer>)" },
        { "height not a number", R"(<Layer Type="0" NumberOfSegments="1"><HeightVector><HeightVectorItem Value="nan"/></HeightVector></Layer>)" },
        { "negative height", R"(<Layer Type="1" NumberOfSegments="1"><HeightVector><HeightVectorItem Value="-1"/></HeightVector></Layer>)" },
        { "wide radius", R"(<Layer Type="2" NumberOfSegments="1"><RadiusVector><RadiusVectorItem Value="50.5"/></RadiusVector></Layer>)" },
        { "infinite radius", R"(<Layer Type="0" NumberOfSegments="1"><RadiusVector><RadiusVectorItem Value="inf"/></RadiusVector></Layer>)" },
        { "far offset", R"(<Layer Type="0" NumberOfSegments="1" Offset="1e9"/>)" },
        { "right angle", R"(<Layer Type="1" NumberOfSegments="1" TopSegmentAngle="90"/>)" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A valid implant stands before the bad one: a reader that took entries in as it went
        // would leave Good behind.
        const std::string implants = std::string(R"(<Implant Name="Good" Producer="P" Line="L"/><Implant Name="Bad" Producer="P" Line="L">)")
            + c.layer + "</Implant>";
        const QString xml = dir.WriteFile(QStringLiteral("hostile.xml"), Catalogue(implants.c_str()));
        EXPECT_FALSE(library().Import(xml.toStdWString(), ImplantsLibrary::OverwriteLibrary, false));
        EXPECT_EQ(Names(library()), (std::vector<std::wstring> { L"Kept" }));
    }
    // The bounds themselves are accepted.
    const QString edge = dir.WriteFile(QStringLiteral("edge.xml"), Catalogue(R"(<Implant Name="Edge" Producer="P" Line="L">
        <Layer Type="0" NumberOfSegments="1000" Offset="-100" TopSegmentAngle="89">
          <RadiusVector><RadiusVectorItem Value="50"/><RadiusVectorItem Value="0"/></RadiusVector>
          <HeightVector><HeightVectorItem Value="100"/><HeightVectorItem Value="0"/></HeightVector></Layer></Implant>)"));
    // The edge layer gives two radii and two heights for 1000 segments, so a list that is too
    // short is no reason to refuse.
    ASSERT_TRUE(library().Import(edge.toStdWString(), ImplantsLibrary::AppendSkipExisting, false));
    // Edge comes after Kept although it sorts before it, because an import appends.
    EXPECT_EQ(Names(library()), (std::vector<std::wstring> { L"Kept", L"Edge" }));
}

// The next size of the same producer and line, the other measure exactly equal.
TEST_F(Library, SizeSteppingFindsTheNeighbouringSizes)
{
    // Never added itself: stepping starts from the measures of any definition, whether or not the
    // library holds it.
    const ImplantDefinition reference = Make(L"Ten", L"P", L"L", 10.0, 2.0);
    EXPECT_EQ(library().GetNextLonger(reference), nullptr) << "an empty library";
    EXPECT_EQ(library().GetNextNarrower(reference), nullptr);
    // Several entries are there to be passed over. Other line is 11.0 long, closer to 10 than Long
    // with 11.5, but belongs to line M; Other maker would be the wider one at length 10, but its
    // producer is Q.
    for (const ImplantDefinition& d : { Make(L"Eight", L"P", L"L", 8.0, 2.0), Make(L"Long", L"P", L"L", 11.5, 2.0),
             Make(L"Longest", L"P", L"L", 13.0, 2.0), Make(L"Wide", L"P", L"L", 11.5, 2.5),
             Make(L"Other line", L"P", L"M", 11.0, 2.0), Make(L"Other maker", L"Q", L"L", 10.0, 2.5),
             Make(L"Ten", L"P", L"L", 10.0, 2.0) })
        ASSERT_TRUE(library().AddDefinition(d));
    struct Case {
        const char* step;
        // A pointer to a member function lets one table run all four directions.
        const ImplantDefinition* (ImplantsLibrary::*next)(const ImplantDefinition&) const;
        double length;
        double radius;
        const wchar_t* expected; // null: none
    };
    // From length 10 and radius 2.0 both 11.5 and 13.0 are longer, and the nearer wins. Wide is
    // also 11.5 long, but its radius of 2.5 rules it out as a longer step; it is found only when
    // stepping wider from 11.5.
    const Case cases[] = {
        { "longer", &ImplantsLibrary::GetNextLonger, 10.0, 2.0, L"Long" },
        { "shorter", &ImplantsLibrary::GetNextShorter, 10.0, 2.0, L"Eight" },
        { "wider", &ImplantsLibrary::GetNextWider, 10.0, 2.0, nullptr },
        { "narrower", &ImplantsLibrary::GetNextNarrower, 10.0, 2.0, nullptr },
        { "wider at 11.5", &ImplantsLibrary::GetNextWider, 11.5, 2.0, L"Wide" },
        { "narrower at 11.5", &ImplantsLibrary::GetNextNarrower, 11.5, 2.5, L"Long" },
        { "longer than the longest", &ImplantsLibrary::GetNextLonger, 13.0, 2.0, nullptr },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        // The name Ref is in no entry, so the result rests on producer, line and size alone. The
        // brackets around the member access are needed, as a call binds tighter than the .*
        // operator.
        const ImplantDefinition* found = (library().*c.next)(Make(L"Ref", L"P", L"L", c.length, c.radius));
        if (!c.expected)
            EXPECT_EQ(found, nullptr);
        else
            EXPECT_EQ(found ? found->name : L"(none)", c.expected);
    }
    ImplantDefinition bodiless = reference;
    // Without layer 0 there is no length or radius to step from, and the answer is null even
    // though the library is filled.
    bodiless.layers.erase(0u);
    EXPECT_EQ(library().GetNextLonger(bodiless), nullptr);
}

// Saving an unchanged catalogue rewrites no file.
TEST_F(Library, UnchangedSaveLeavesTheFileAlone)
{
    ASSERT_TRUE(library().AddDefinition(Make(L"A", L"P", L"L", 10.0, 2.0, L"a.stl")));
    const std::filesystem::path file(path);
    // Read after AddDefinition, which has saved the library already, so the two Save calls below
    // find nothing new.
    const auto written = std::filesystem::last_write_time(file);
    const QByteArray bytes = ZelkTest::ReadAll(QString::fromStdWString(path));
    EXPECT_TRUE(library().Save());
    EXPECT_TRUE(library().Save());
    // Equal bytes alone would not reveal a file rewritten with the same content; the write time
    // does.
    EXPECT_EQ(std::filesystem::last_write_time(file), written);
    EXPECT_EQ(ZelkTest::ReadAll(QString::fromStdWString(path)), bytes);
}

// An import that asks for a backup it cannot get imports nothing: the library file stays byte-equal.
TEST_F(Library, FailedBackupStopsTheImport)
{
    ASSERT_TRUE(library().AddDefinition(Make(L"A", L"P", L"L", 10.0, 2.0, L"a.stl")));
    // Lies outside the folder to be locked, so the import can fail only over the backup and not
    // over its source.
    const QString xml = other.WriteFile(QStringLiteral("new.xml"), Catalogue(R"(<Implant Name="New" Producer="P" Line="L"/>)"));
    const QByteArray before = ZelkTest::ReadAll(QString::fromStdWString(path));
    {
        // Holds the lock for this block only; it must be gone before the second import. Where
        // locking does not work, the skip leaves the whole test, as the refusal could not be
        // provoked.
        ZelkTest::LockedFolder locked(dir.Path());
        if (!locked.IsLocked())
            GTEST_SKIP() << "the folder cannot be locked here";
        EXPECT_FALSE(library().Import(xml.toStdWString(), ImplantsLibrary::OverwriteLibrary, true));
        EXPECT_EQ(Names(library()), (std::vector<std::wstring> { L"A" }));
    }
    EXPECT_EQ(ZelkTest::ReadAll(QString::fromStdWString(path)), before);
    // No partial backup may be left behind either.
    EXPECT_TRUE(QDir(dir.Path()).entryList({ QStringLiteral("VexaplanImplants2*.il") }, QDir::Files).isEmpty());
    // Without the lock the same import goes through.
    EXPECT_TRUE(library().Import(xml.toStdWString(), ImplantsLibrary::OverwriteLibrary, true));
    // The same file and mode now replace A, which shows that the refusal came from the lock and
    // not from the catalogue.
    EXPECT_EQ(Names(library()), (std::vector<std::wstring> { L"New" }));
}

TEST(ImplantDefinitionOffsets, BodyAndLowestOffset)
{
    ImplantDefinition d;
    EXPECT_DOUBLE_EQ(d.GetBodyOffset(), 0.0);
    d.GetLayer(0)->offset = 1.5;
    d.GetLayer(1)->offset = -0.5;
    // The smallest offset of the three, but the mark set next takes it out, so the lowest is -0.5
    // from layer 1.
    d.GetLayer(7)->offset = -10.0;
    d.GetLayer(7)->MarkGenerated();
    EXPECT_DOUBLE_EQ(d.GetBodyOffset(), 1.5);
    EXPECT_DOUBLE_EQ(d.GetLowestOffset(), -0.5) << "derived layers do not count";
    // With no layers left, both fall back to 0, the same value a new definition gives for its
    // body.
    d.layers.clear();
    EXPECT_DOUBLE_EQ(d.GetBodyOffset(), 0.0);
    EXPECT_DOUBLE_EQ(d.GetLowestOffset(), 0.0);
}

// The catalogues the fuzzer starts from, each read and built within its promise; with
// ZELK_FUZZ_SEEDS set they are also written to that folder's "catalogue" subfolder.
TEST(ImplantCatalogueFuzzSeeds, ReadAndBuildWithinTheBounds)
{
    // The first seed mixes several layer types with a count that does not convert, and the second
    // sits on the bounds. The third is refused for its height of 1e9, and the last is XML that
    // breaks off.
    const QByteArray seeds[] = {
        Catalogue(R"(<Implant Name="A" Producer="P" Line="L" Color="16777215">
          <Layer Type="0" NumberOfSegments="3" Offset="1.5">
            <RadiusVector><RadiusVectorItem Value="1"/><RadiusVectorItem Value="2"/><RadiusVectorItem Value="3"/>
              <RadiusVectorItem Value="4"/></RadiusVector>
            <HeightVector><HeightVectorItem Value="7"/><HeightVectorItem Value="1"/><HeightVectorItem Value="8"/></HeightVector>
          </Layer>
          <Layer Type="1" NumberOfSegments="1" TopSegmentAngle="15" Offset="-2">
            <RadiusVector><RadiusVectorItem Value="1"/><RadiusVectorItem Value="0.8"/></RadiusVector>
            <HeightVector><HeightVectorItem Value="2"/></HeightVector></Layer>
          <Layer Type="2" NumberOfSegments="1">
            <RadiusVector><RadiusVectorItem Value="1.1"/><RadiusVectorItem Value="1.1"/></RadiusVector>
            <HeightVector><HeightVectorItem Value="5"/></HeightVector></Layer>
          <Layer Type="9" NumberOfSegments="1"><HeightVector><HeightVectorItem Value="4"/></HeightVector></Layer>
        </Implant>
        <Implant Name="B" Producer="P" Line="L"><Layer Type="0" NumberOfSegments="x"/></Implant>)"),
        Catalogue(R"(<Implant Name="Edge" Producer="P" Line="L">
          <Layer Type="0" NumberOfSegments="2" Offset="-100" TopSegmentAngle="89">
            <RadiusVector><RadiusVectorItem Value="50"/><RadiusVectorItem Value="0"/><RadiusVectorItem Value="3"/></RadiusVector>
            <HeightVector><HeightVectorItem Value="100"/><HeightVectorItem Value="0"/></HeightVector></Layer></Implant>)"),
        Catalogue(R"(<Implant Name="Bad" Producer="P" Line="L"><Layer Type="0" NumberOfSegments="1">
          <HeightVector><HeightVectorItem Value="1e9"/></HeightVector></Layer></Implant>)"),
        QByteArray("<Implants><Implant"),
    };
    // An unset variable reads as an empty string, and then no seed is written.
    const QString folder = qEnvironmentVariable("ZELK_FUZZ_SEEDS");
    if (!folder.isEmpty()) {
        ASSERT_TRUE(QDir().mkpath(folder + "/catalogue"));
    }
    for (std::size_t i = 0; i < std::size(seeds); ++i) {
        SCOPED_TRACE(i);
        // True is expected for the refused seeds as well, so the result says that the promise
        // held, not that the catalogue was accepted. The size passed is that of the text, without
        // a terminating zero.
        EXPECT_TRUE(ZelkTest::FuzzImplantCatalogue(reinterpret_cast<const std::uint8_t*>(seeds[i].constData()),
            std::size_t(seeds[i].size())));
        if (!folder.isEmpty()) {
            // Numbered by position, so another run writes over the same files; changing the order
            // of the seeds changes which file holds which.
            QFile out(folder + QString("/catalogue/seed-%1.xml").arg(i));
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            out.write(seeds[i]);
        }
    }
    // The edge seed is the last one taken in; the refused ones after it left it alone.
    ASSERT_EQ(ImplantsLibrary::Instance()->GetDefinitionCount(), 1u);
    // The first seed held A and B, yet a single entry remains: an accepted catalogue replaces what
    // the one before it left.
    EXPECT_EQ(ImplantsLibrary::Instance()->PeekDefinition(0)->name, L"Edge");
    // The fuzz target leaves its entries in the shared library, so the library is moved on to an
    // empty archive for whatever runs next.
    ZelkTest::TempDir idle;
    ImplantsLibrary::Instance()->OpenLibrary(idle.FilePath(QStringLiteral("Idle.il")).toStdWString());
}
