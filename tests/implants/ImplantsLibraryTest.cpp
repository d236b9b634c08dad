#include "support/TempDir.h"

#include "zelk/implants/ImplantDefinition.h"
#include "zelk/implants/ImplantsLibrary.h"
#include "zelk/utils/ArchiveFile.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <cmath>
#include <cwchar>

#include <gtest/gtest.h>

using Zelk::Implants::ImplantDefinition;
using Zelk::Implants::ImplantsLibrary;

namespace {

// The library archive is scrambled with the workstation's key; tests bring their own.
void UseArchiveKey() { qputenv("ZELK_ARCHIVE_KEY", "00112233445566778899aabbccddeeff"); }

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
    if (*mesh)
        body.meshFile = "solid " + std::string(mesh, mesh + std::wcslen(mesh));
    return d;
}

std::vector<std::wstring> Names(const ImplantsLibrary& library)
{
    std::vector<std::wstring> out;
    for (std::size_t i = 0; i < library.GetDefinitionCount(); ++i)
        out.push_back(library.PeekDefinition(i)->name);
    return out;
}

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
        UseArchiveKey();
        path = dir.FilePath(QStringLiteral("VexaplanImplants.il")).toStdWString();
        library().OpenLibrary(path);
    }
    void TearDown() override { library().OpenLibrary(other.FilePath(QStringLiteral("Idle.il")).toStdWString()); }
    ImplantsLibrary& library() { return *ImplantsLibrary::Instance(); }

    ZelkTest::TempDir dir;
    ZelkTest::TempDir other;
    std::wstring path;
};

} // namespace

TEST_F(Library, EmptyLibraryIsCreatedWithNoEntries)
{
    EXPECT_TRUE(QFile::exists(QString::fromStdWString(path)));
    EXPECT_EQ(library().GetDefinitionCount(), 0u);
    EXPECT_EQ(library().FindDefinition(L"P", L"L", L"A"), 0u);
    EXPECT_FALSE(library().Contains(L"P", L"L", L"A"));
    EXPECT_EQ(library().GetDefinition(0), nullptr);
}

TEST_F(Library, AddSortsSavesAndReadsBackWithLazyMeshes)
{
    ImplantDefinition gamma = Make(L"Gamma", L"P", L"L", 10.0, 2.0, L"gamma.stl");
    gamma.color = Zelk::Geometry::Color(1.0f, 0.0f, 0.0f, 0.3f);
    ASSERT_TRUE(library().AddDefinition(gamma));
    ASSERT_TRUE(library().AddDefinition(Make(L"Alpha")));
    ASSERT_TRUE(library().AddDefinition(Make(L"Beta")));
    EXPECT_EQ(Names(library()), (std::vector<std::wstring> { L"Alpha", L"Beta", L"Gamma" }));

    library().OpenLibrary(other.FilePath(QStringLiteral("Idle.il")).toStdWString());
    library().OpenLibrary(path);
    ASSERT_EQ(Names(library()), (std::vector<std::wstring> { L"Alpha", L"Beta", L"Gamma" }));
    EXPECT_EQ(library().GetAddedCount(), 3u);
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
    EXPECT_EQ(library().FindDefinition(L"P", L"L", L"Beta"), 1u);
}

// What the reader takes from a hand-made catalogue, including hostile segment counts.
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
        <Implant Name="B" Producer="P" Line="L"><Layer Type="0" NumberOfSegments="-5"/></Implant>
        <Implant Name="C" Producer="P" Line="L"><Layer Type="0" NumberOfSegments="4000000000"/></Implant>)"));
    ASSERT_TRUE(library().Import(xml.toStdWString(), ImplantsLibrary::AppendSkipExisting, false));
    ASSERT_EQ(library().GetDefinitionCount(), 3u);
    const ImplantDefinition& a = *library().PeekDefinition(0);
    EXPECT_EQ(a.GetLayer(0)->radiusVector, (std::vector<double> { 1, 2, 3, 4 }));
    EXPECT_EQ(a.GetLayer(0)->heightVector, (std::vector<double> { 7, 8, 1.0 })) << "an item without a value is skipped";
    EXPECT_DOUBLE_EQ(a.GetLayer(0)->offset, 1.5);
    EXPECT_EQ(a.GetLayer(9)->heightVector, (std::vector<double> { 4 }));
    EXPECT_FLOAT_EQ(a.color.b, 1.0f);
    EXPECT_TRUE(library().PeekDefinition(1)->GetLayer(0)->radiusVector.size() <= 1u) << "a negative count sizes nothing";
    EXPECT_LE(library().PeekDefinition(2)->GetLayer(0)->heightVector.size(), 10000u) << "a huge count is capped";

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
    ASSERT_TRUE(library().ExportSelected(exported, { true, false }));
    EXPECT_TRUE(Zelk::Utils::ArchiveFile::IsArchiveFile(exported));

    ASSERT_TRUE(library().Import(exported, ImplantsLibrary::AppendSkipExisting, true));
    EXPECT_EQ(library().GetSkippedCount(), 1u);
    EXPECT_EQ(library().GetAddedCount(), 0u);
    EXPECT_EQ(Names(library()), (std::vector<std::wstring> { L"A", L"B" }));
    const QStringList backups = QDir(dir.Path()).entryList({ QStringLiteral("VexaplanImplants2*.il") }, QDir::Files);
    EXPECT_EQ(backups.size(), 1) << "the library is copied before the import";

    ASSERT_TRUE(library().Import(exported, ImplantsLibrary::AppendOverwriteExisting, false));
    EXPECT_EQ(library().GetOverwrittenCount(), 1u);
    EXPECT_EQ(library().GetAddedCount(), 1u);
    EXPECT_EQ(Names(library()), (std::vector<std::wstring> { L"B", L"A" })) << "the replaced implant moves to the end";
    EXPECT_EQ(library().GetDefinition(1)->GetLayer(0)->meshFile, "solid a.stl");
}

TEST_F(Library, RemovingKeepsSharedMeshes)
{
    ASSERT_TRUE(library().AddDefinition(Make(L"A", L"P", L"L", 10.0, 2.0, L"shared.stl")));
    ASSERT_TRUE(library().AddDefinition(Make(L"B", L"P", L"L", 12.0, 2.0, L"shared.stl")));
    library().RemoveDefinition(0);
    library().RemoveDefinition(7);
    ASSERT_EQ(Names(library()), (std::vector<std::wstring> { L"B" }));
    EXPECT_EQ(library().GetDefinition(0)->GetLayer(0)->meshFile, "solid shared.stl");
    library().RemoveDefinition(0);
    Zelk::Utils::ArchiveFile archive;
    library().OpenLibrary(other.FilePath(QStringLiteral("Idle.il")).toStdWString());
    ASSERT_TRUE(archive.OpenForRead(path));
    const std::vector<std::wstring> entries = archive.GetFileNames();
    EXPECT_EQ(std::count(entries.begin(), entries.end(), L"shared.stl"), 0) << "the last user takes the mesh along";
}

// Only a stand-alone catalogue: it becomes the new archive's catalogue and is set aside.
TEST(LibraryMigration, StandAloneCatalogueMovesIntoTheArchive)
{
    UseArchiveKey();
    ZelkTest::TempDir dir;
    dir.WriteFile(QStringLiteral("VexaplanImplants.xml"), Catalogue(R"(<Implant Name="Old" Producer="P" Line="L"/>)"));
    ImplantsLibrary& library = *ImplantsLibrary::Instance();
    library.OpenLibrary(dir.FilePath(QStringLiteral("VexaplanImplants.il")).toStdWString());
    EXPECT_EQ(Names(library), (std::vector<std::wstring> { L"Old" }));
    EXPECT_FALSE(QFile::exists(dir.FilePath(QStringLiteral("VexaplanImplants.xml"))));
    EXPECT_EQ(QDir(dir.Path()).entryList({ QStringLiteral("VexaplanImplants2*.xml") }, QDir::Files).size(), 1);
    ZelkTest::TempDir idle;
    library.OpenLibrary(idle.FilePath(QStringLiteral("Idle.il")).toStdWString());
}

