#include "meshlib/LogCapture.h"
#include "meshlib/MeshFileFixtures.h"
#include "support/TempDir.h"

#include "zelk/meshlib/FileNumbers.h"
#include "zelk/meshlib/Mesh.h"
#include "zelk/meshlib/MeshFile.h"
#include "zelk/meshlib/ObjFile.h"
#include "zelk/meshlib/PLYFile.h"
#include "zelk/meshlib/PLYFormat.h"
#include "zelk/meshlib/StlFile.h"

#include <QProcess>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include <cstring>
#include <regex>

// Debian's assimp-testmodels files: third-party writers, ASCII and binary, with and without
// colours. These tests fail when the package is missing; scripts/install-deps.sh installs it.

using MeshLib::Mesh;
using MeshLibTest::AssimpModels;
using MeshLibTest::LogCapture;
using MeshLibTest::ReadBytes;
namespace fs = std::filesystem;

namespace {

// The file again with a big-endian body: same header but for the format line, each value's
// bytes reversed.
std::string ToBigEndian(const std::string& bytes)
{
    MeshLib::PLYData ply;
    std::size_t bodyOffset = 0;
    EXPECT_TRUE(MeshLib::ReadPLYHeader(ply, bytes.data(), bytes.size(), bodyOffset));
    EXPECT_EQ(ply.encoding, MeshLib::PLYEncoding::BinaryLittleEndian);
    std::string header = bytes.substr(0, bodyOffset);
    const std::string from = "binary_little_endian";
    header.replace(header.find(from), from.size(), "binary_big_endian");
    std::string body;
    std::size_t at = bodyOffset;
    auto swap = [&](MeshLib::PLYType type) {
        const std::size_t size = MeshLib::GetPLYTypeSize(type);
        std::string value = bytes.substr(at, size);
        at += size;
        body.append(value.rbegin(), value.rend());
        std::int64_t number = 0;
        if (size <= 4 && type != MeshLib::PLYType::Float)
            std::memcpy(&number, value.data(), size);
        return number;
    };
    for (const MeshLib::PLYElement& element : ply.elements) {
        for (std::int32_t row = 0; row < element.count; ++row) {
            for (const MeshLib::PLYProperty& property : element.properties) {
                if (!property.IsList()) {
                    swap(property.type);
                    continue;
                }
                const std::int64_t items = swap(property.countType);
                for (std::int64_t i = 0; i < items; ++i)
                    swap(property.type);
            }
        }
    }
    EXPECT_EQ(at, bytes.size());
    return header + body;
}

} // namespace

TEST(RealModelFilesTest, PlyFilesHoldTheRowsTheirHeadersDeclare)
{
    struct Row {
        const char* file;
        std::vector<std::int32_t> declared; // rows per element
        std::size_t polygons;               // polygons LoadPLY adds
        bool colored;
    };
    const Row rows[] = {
        // Faces that repeat a welded vertex or a directed edge are refused by the mesh.
        {"PLY/Wuson.ply", {11184, 3732}, 3672, false},
        {"PLY/cube.ply", {8, 6}, 6, false}, // its corner list is "vertex_index"
        {"PLY/cube_binary.ply", {8, 12}, 12, false},
        {"PLY/cube_uv.ply", {24, 6}, 6, false},
        {"PLY/float-color.ply", {3, 1}, 1, true},
        {"PLY/points.ply", {4}, 0, true},
    };
    const fs::path folder = AssimpModels();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.file);
        const std::string bytes = ReadBytes(folder / row.file);
        ASSERT_FALSE(bytes.empty());
        MeshLib::PLYData ply;
        std::string error;
        ASSERT_TRUE(MeshLib::ParsePLY(bytes.data(), bytes.size(), ply, &error)) << error;
        ASSERT_EQ(ply.elements.size(), row.declared.size());
        for (std::size_t e = 0; e < ply.elements.size(); ++e) {
            EXPECT_EQ(ply.elements[e].count, row.declared[e]);
            EXPECT_EQ(ply.elements[e].rowStarts.size(), std::size_t(row.declared[e]) + 1);
        }

        Mesh mesh;
        if (row.polygons == 0) {
            // Points alone are no surface: refused, and nothing added.
            LogCapture quiet(5);
            EXPECT_FALSE(MeshLib::LoadPLY(&mesh, folder / row.file));
            EXPECT_EQ(mesh.GetVertexCount(), 0u);
            continue;
        }
        ASSERT_TRUE(MeshLib::LoadPLY(&mesh, folder / row.file));
        EXPECT_GT(mesh.GetVertexCount(), 0u);
        EXPECT_LE(mesh.GetVertexCount(), std::size_t(row.declared[0]));
        EXPECT_EQ(mesh.GetPolygonCount(), row.polygons);
        bool anyColor = false;
        for (MeshLib::Vertex* vertex : mesh.GetVertexList())
            anyColor = anyColor || vertex->GetColor(1) != MeshLib::Color{};
        EXPECT_EQ(anyColor, row.colored);
    }
}

TEST(RealModelFilesTest, PlyFilesThatBreakTheirHeadersAreRefused)
{
    // issue623 declares a list in its vertex rows that the rows do not hold; pond.0 ends 69 bytes
    // before its last declared row.
    const fs::path folder = AssimpModels();
    for (const char* file : {"PLY/issue623.ply", "PLY/pond.0.ply"}) {
        SCOPED_TRACE(file);
        const std::string bytes = ReadBytes(folder / file);
        ASSERT_FALSE(bytes.empty());
        MeshLib::PLYData ply;
        EXPECT_FALSE(MeshLib::ParsePLY(bytes.data(), bytes.size(), ply));
        Mesh mesh;
        EXPECT_FALSE(MeshLib::LoadPLY(&mesh, folder / file));
        EXPECT_EQ(mesh.GetVertexCount(), 0u);
    }
}

TEST(RealModelFilesTest, OneModelInThreeFormatsGivesOneMesh)
{
    const fs::path folder = AssimpModels();
    const std::vector<std::vector<const char*>> models = {
        {"PLY/Wuson.ply", "STL/Wuson.stl", "OBJ/WusonOBJ.obj"},
        {"STL/Spider_ascii.stl", "STL/Spider_binary.stl", "OBJ/spider.obj"},
    };
    for (const std::vector<const char*>& files : models) {
        Mesh first;
        ASSERT_TRUE(MeshLib::LoadMesh(&first, folder / files[0]));
        ASSERT_GT(first.GetPolygonCount(), 1000u);
        for (std::size_t i = 1; i < files.size(); ++i) {
            SCOPED_TRACE(files[i]);
            Mesh other;
            ASSERT_TRUE(MeshLib::LoadMesh(&other, folder / files[i]));
            EXPECT_EQ(other.GetVertexCount(), first.GetVertexCount());
            EXPECT_EQ(other.GetPolygonCount(), first.GetPolygonCount());
        }
    }
}

TEST(RealModelFilesTest, BigEndianCopiesOfBinaryPlyFilesLoadTheSame)
{
    const fs::path folder = AssimpModels();
    ZelkTest::TempDir dir;
    for (const char* file : {"PLY/cube_binary.ply"}) {
        SCOPED_TRACE(file);
        const fs::path copy = fs::path(dir.FilePath(QStringLiteral("big.ply")).toStdString());
        MeshLibTest::WriteBytes(copy, ToBigEndian(ReadBytes(folder / file)));
        Mesh little;
        Mesh big;
        ASSERT_TRUE(MeshLib::LoadPLY(&little, folder / file));
        ASSERT_TRUE(MeshLib::LoadPLY(&big, copy));
        MeshLibTest::ExpectSameMesh(big, little);
    }
}

TEST(RealModelFilesTest, StlFilesHoldTheFacetsTheyDeclare)
{
    struct Row {
        const char* file;
        std::size_t facets;
    };
    // Binary files declare their count; for ASCII files it is the number of facets written.
    const Row rows[] = {
        {"STL/3DSMaxExport.STL", 2000}, {"STL/Spider_binary.stl", 1368}, {"STL/Wuson.stl", 3732},
        {"STL/Spider_ascii.stl", 1368}, {"STL/sphereWithHole.stl", 285}, {"STL/triangle.stl", 1},
        {"STL/triangle_with_empty_solid.stl", 1}, {"STL/triangle_with_two_solids.stl", 2},
    };
    const fs::path folder = AssimpModels();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.file);
        const std::string bytes = ReadBytes(folder / row.file);
        MeshLib::StlData stl;
        std::string error;
        ASSERT_TRUE(MeshLib::ParseStl(bytes.data(), bytes.size(), stl, &error)) << error;
        EXPECT_EQ(stl.GetFacetCount(), row.facets);
        Mesh mesh;
        ASSERT_TRUE(MeshLib::LoadMesh(&mesh, folder / row.file));
        EXPECT_GT(mesh.GetPolygonCount(), 0u);
        EXPECT_LE(mesh.GetPolygonCount(), row.facets);
    }
}

TEST(RealModelFilesTest, ObjFilesHoldTheirVerticesAndFaces)
{
    struct Row {
        const char* file;
        std::size_t vertices;
        std::size_t faces;
        bool colored;
        std::size_t polygons; // what the mesh accepts
    };
    const Row rows[] = {
        {"OBJ/WusonOBJ.obj", 2117, 3732, false, 3672},
        {"OBJ/box.obj", 8, 6, false, 6},
        // Its first face names its corners many times over.
        // Its first face runs round one quad many times and is split at the first return; that
        // quad faces the wrong way and takes directed edges that four sound faces need.
        {"OBJ/box_longline.obj", 8, 6, false, 2},
        {"OBJ/box_mat_with_spaces.obj", 8, 6, false, 6},
        {"OBJ/box_without_lineending.obj", 8, 6, false, 6},
        // Its one face repeats two corners at its end: split there into two polygons.
        {"OBJ/concave_polygon.obj", 64, 1, false, 2},
        {"OBJ/cube_usemtl.obj", 8, 12, false, 12},
        {"OBJ/cube_with_vertexcolors.obj", 8, 12, true, 12},
        {"OBJ/cube_with_vertexcolors_uni.obj", 8, 12, true, 12},
        {"OBJ/empty_mat.obj", 130, 256, false, 256},
        {"OBJ/multiple_spaces.obj", 4, 1, false, 1},
        {"OBJ/number_formats.obj", 15, 1, false, 1},
        {"OBJ/regr01.obj", 2108, 2710, false, 2612},
        {"OBJ/spider.obj", 762, 1368, false, 1306},
        {"OBJ/testmixed.obj", 8, 6, false, 6},
    };
    const fs::path folder = AssimpModels();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.file);
        const std::string bytes = ReadBytes(folder / row.file);
        MeshLib::ObjData obj;
        std::string error;
        ASSERT_TRUE(MeshLib::ParseObj(bytes.data(), bytes.size(), obj, &error)) << error;
        EXPECT_EQ(obj.GetVertexCount(), row.vertices);
        EXPECT_EQ(obj.GetFaceCount(), row.faces);
        EXPECT_EQ(obj.colors.size(), row.colored ? 3 * row.vertices : 0u);
        Mesh mesh;
        ASSERT_TRUE(MeshLib::LoadMesh(&mesh, folder / row.file));
        EXPECT_EQ(mesh.GetPolygonCount(), row.polygons);
    }
}

// Files of points or lines only hold no surface: each is refused, with a line naming the file and
// saying so, and adds nothing.
TEST(RealModelFilesTest, PointAndLineFilesAreRefusedAsHoldingNoSurface)
{
    const fs::path folder = AssimpModels();
    for (const char* file : {"OBJ/point_cloud.obj", "OBJ/testpoints.obj", "OBJ/testline.obj", "PLY/points.ply"}) {
        SCOPED_TRACE(file);
        LogCapture log;
        Mesh mesh;
        EXPECT_FALSE(MeshLib::LoadMesh(&mesh, folder / file));
        EXPECT_EQ(mesh.GetVertexCount(), 0u);
        EXPECT_EQ(mesh.GetPolygonCount(), 0u);
        ASSERT_FALSE(log.Lines().empty());
        const std::string& line = log.Lines().back();
        EXPECT_NE(line.find((folder / file).string()), std::string::npos) << line;
        EXPECT_NE(line.find(MeshLib::kNoSurfaceReason), std::string::npos) << line;
    }
}

TEST(RealModelFilesTest, InvalidSamplesAreRefusedOrKeepOnlyWhatIsSound)
{
    struct Row {
        const char* file;
        bool loaded;
        std::size_t polygons;
    };
    const Row rows[] = {
        {"invalid/empty.obj", false, 0},
        {"invalid/empty.ply", false, 0},
        {"invalid/malformed.obj", false, 0},
        // An empty face line, refused by the mesh, and five sound faces.
        {"invalid/malformed2.obj", true, 5},
    };
    const fs::path folder = AssimpModels();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.file);
        Mesh mesh;
        EXPECT_EQ(MeshLib::LoadMesh(&mesh, folder / row.file), row.loaded);
        EXPECT_EQ(mesh.GetPolygonCount(), row.polygons);
    }
}

namespace {

// Six times the signed volume enclosed by the mesh's polygons, each fanned from its first corner.
double SignedVolume6(const Mesh& mesh)
{
    double sum = 0.0;
    for (const MeshLib::Polygon* polygon : mesh.GetPolygonList()) {
        const glm::dvec3& a = polygon->GetVertex(0)->GetPosition();
        for (unsigned k = 1; k + 1 < polygon->GetVertexCount(); ++k) {
            const glm::dvec3& b = polygon->GetVertex(k)->GetPosition();
            const glm::dvec3& c = polygon->GetVertex(k + 1)->GetPosition();
            sum += glm::dot(a, glm::cross(b, c));
        }
    }
    return sum;
}

// Runs a Debian tool and gives its standard output; fails the calling test when it is missing.
std::string RunTool(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished(60000)) << program.toStdString() << " is missing: run scripts/install-deps.sh";
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    return process.readAllStandardOutput().toStdString();
}

double ReportNumber(const std::string& report, const char* label)
{
    std::smatch match;
    if (!std::regex_search(report, match, std::regex(std::string(label) + R"(\s*:\s*(-?[0-9.]+))")))
        return -1.0;
    return std::stod(match[1]);
}

} // namespace

TEST(RealModelFilesTest, OpenScadExamplesLoadInEveryFormatWithAdmeshsFacetsAndVolume)
{
    // Examples of Debian's openscad package, rendered to binary STL with $fn=8 to keep them small.
    ZelkTest::TempDir dir;
    for (const char* name : {"CSG", "CSG-modules"}) {
        SCOPED_TRACE(name);
        const QString stl = ZelkTest::DataFile(QStringLiteral("openscad/%1.stl").arg(QLatin1String(name)));
        const std::string report = RunTool(QStringLiteral("admesh"), {stl});
        const double facets = ReportNumber(report, "Number of facets");
        const double volume = ReportNumber(report, "Volume");
        ASSERT_GT(facets, 100.0) << report;
        ASSERT_GT(volume, 100.0) << report;
        // Other writers' PLY ("vertex_index", one vertex per corner) and OBJ.
        const QString ply = dir.FilePath(QStringLiteral("%1.ply").arg(QLatin1String(name)));
        const QString obj = dir.FilePath(QStringLiteral("%1.obj").arg(QLatin1String(name)));
        RunTool(QStringLiteral("assimp"), {QStringLiteral("export"), stl, ply});
        RunTool(QStringLiteral("assimp"), {QStringLiteral("export"), stl, obj});
        ASSERT_NE(ReadBytes(ply.toStdString()).find("property list uchar int vertex_index\n"), std::string::npos);
        // STL and PLY are read mirrored in X, which turns the sign of the volume; OBJ is not.
        const std::vector<std::pair<QString, double>> files = {{stl, -1.0}, {ply, -1.0}, {obj, 1.0}};
        for (const auto& [file, sign] : files) {
            SCOPED_TRACE(file.toStdString());
            Mesh mesh;
            ASSERT_TRUE(MeshLib::LoadMesh(&mesh, file.toStdString()));
            EXPECT_EQ(double(mesh.GetPolygonCount()), facets);
            EXPECT_NEAR(SignedVolume6(mesh) / 6.0, sign * volume, 1e-4 * volume);
        }
    }
}

TEST(RealModelFilesTest, TestModelsLoadWithAssimpsFaceCountsOrSayWhatWasDropped)
{
    struct Row {
        const char* file;
        std::size_t assimpFaces; // "assimp info FILE -r"
        std::size_t polygons;
        const char* warning; // why the counts differ; empty when they do not
    };
    const Row rows[] = {
        {"STL/Spider_ascii.stl", 1368, 1306, "62 of 1368 polygons dropped"},
        {"STL/Spider_binary.stl", 1368, 1306, "62 of 1368 polygons dropped"},
        {"STL/Wuson.stl", 3732, 3672, "60 of 3732 polygons dropped"},
        {"STL/sphereWithHole.stl", 285, 285, ""},
        {"STL/triangle.stl", 1, 1, ""},
        {"STL/triangle_with_empty_solid.stl", 1, 1, ""},
        {"STL/triangle_with_two_solids.stl", 2, 2, ""},
        {"PLY/Wuson.ply", 3732, 3672, "60 of 3732 polygons dropped"},
        {"PLY/cube.ply", 6, 6, ""},
        {"PLY/cube_binary.ply", 12, 12, ""},
        {"PLY/cube_uv.ply", 6, 6, ""},
        {"PLY/float-color.ply", 1, 1, ""},
        {"OBJ/WusonOBJ.obj", 3732, 3672, "60 of 3732 polygons dropped"},
        {"OBJ/box.obj", 6, 6, ""},
        {"OBJ/box_longline.obj", 6, 2, "4 of 6 polygons dropped"},
        {"OBJ/concave_polygon.obj", 1, 2, "1 polygons that visit a corner twice were split"},
        {"OBJ/cube_usemtl.obj", 12, 12, ""},
        {"OBJ/empty_mat.obj", 256, 256, ""},
        {"OBJ/regr01.obj", 2710, 2612, "98 of 2710 polygons dropped"},
        {"OBJ/spider.obj", 1368, 1306, "62 of 1368 polygons dropped"},
        // assimp counts point and line primitives as faces; the mesh keeps polygons only.
        {"OBJ/testmixed.obj", 48, 6, ""},
    };
    const fs::path folder = AssimpModels();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.file);
        LogCapture log(3);
        Mesh mesh;
        ASSERT_TRUE(MeshLib::LoadMesh(&mesh, folder / row.file));
        EXPECT_EQ(mesh.GetPolygonCount(), row.polygons);
        if (*row.warning) {
            EXPECT_TRUE(log.Contains(row.warning)) << (log.Lines().empty() ? "no log line" : log.Lines().back());
        } else {
            EXPECT_FALSE(log.Contains("dropped"));
        }
    }
}
