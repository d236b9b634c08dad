/*
 * Checks that cephalometric analyses survive the trip through a study file and that bad or older
 * data is handled as expected. Some tests build a study with pictures and full analyses, save it,
 * pull its chunks apart and load them again; others write the chunk payloads by hand. The
 * hand-made chunks are placed after a model and two pictures, since an analysis is attached to a
 * picture. A head chunk (0x1100 or 0x1101) names the picture and opens the analysis, and the list
 * chunks behind it add to that analysis, so the head has to come first.
 */
#include "StudyChunkTestSupport.h"
#include "support/StudyFileBuilder.h"
#include "StudyTestSupport.h"

#include "support/SceneParameters.h"
#include "zelk/cephalometry/Cephalometry.h"
#include "zelk/geometry/Geometry.h"
#include "zelk/images/InternalImage.h"
#include "zelk/studies/Study.h"
#include "zelk/utils/ChunkOutput.h"

#include <QBuffer>
#include <QImage>

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

using Zelk::Cephalometry::Cephalometry;
using Zelk::Geometry::Geometry;
using Zelk::Images::InternalImage;
using Zelk::Studies::Study;
using Zelk::Utils::ChunkOutput;
using ZelkTest::StudyFileBuilder;
using ZelkTest::ChunkBytes;
using ZelkTest::Chunks;
using ZelkTest::Load;
using ZelkTest::Save;

namespace {

// A model with two pictures (the second calibrated), then the chunks.
std::string WithPictures(const std::string& chunks)
{
    // The two picture payloads differ in their name, their number and their last byte; they are
    // collected here so that they can follow the model chunk in one piece.
    std::string pictures;
    for (int i = 0; i < 2; ++i) {
        ChunkOutput picture;
        picture.WriteText(L"p" + std::to_wstring(i));
        picture.WriteText(L"");
        picture.WriteI32(i);
        // The picture data is a single byte, with its length of 1 written in front of it.
        picture.WriteU32(1);
        picture.WriteBytes("x", 1);
        // The picture at index 1 alone gets a last byte of 1, so a test can tell the first picture
        // from the first calibrated one.
        picture.WriteU8(i == 1 ? 1 : 0);
        pictures += ChunkBytes(0x602, picture.GetPayload());
    }
    // Order matters: the model is opened first, the pictures go into it, and the caller's chunks
    // come last so that picture positions 0 and 1 already exist when they are read.
    return StudyFileBuilder()
        .Bytes(ChunkBytes(0x1872, ZelkTest::NextGeometryPayload(L"m", L"", 0)) + pictures + chunks)
        .Build();
}

// Encodes a 4 by 3 image in memory so that the analysis carries a help picture that really
// decodes. Bytes that do not decode are loaded as an empty string, and the round trip would then
// not match.
std::string Png()
{
    QImage image(4, 3, QImage::Format_ARGB32);
    image.fill(qRgba(10, 200, 30, 255));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    // The conversion goes by the array's length, so zero bytes inside the PNG data are kept.
    return bytes.toStdString();
}

// Builds an analysis in which all six lists have at least one entry and many fields hold distinct
// values, so that a field which is dropped or swapped on the way shows up in ExpectSameAnalysis.
// The name also goes into the diagnosis, which lets two analyses in one file be told apart.
std::unique_ptr<Cephalometry> FullAnalysis(const std::wstring& name)
{
    auto analysis = std::make_unique<Cephalometry>();
    analysis->SetName(name);
    analysis->SetCurrentPointIndex(2);
    analysis->SetUseR(true);
    analysis->SetDiagnosis(L"Class II, " + name);
    Zelk::Cephalometry::CephalometryPoint point;
    point.id = 4;
    point.name = L"Sella";
    point.sign = L"S";
    point.helpPictureId = 1;
    point.pictureX = 120;
    // A negative coordinate shows that the sign is kept.
    point.pictureY = -8;
    point.position = Zelk::Math::Point(1.5f, 2.5f, 0.0f);
    point.placed = true;
    point.arguments[0] = 3;
    point.arguments[1] = 9;
    point.function = 2;
    point.description = L"Centre of the sella turcica";
    point.colour[0] = 255;
    point.argument3 = 0.5f;
    point.toothPoint = true;
    // A default point follows the filled one, so values of the first entry that leaked into the
    // next would be noticed.
    analysis->GetPoints() = { point, Zelk::Cephalometry::CephalometryPoint() };
    Zelk::Cephalometry::CephalometryLine line;
    line.id = 1;
    line.name = L"SN";
    // The first id matches the point above with id 4; the ids are compared after a reload as plain
    // numbers.
    line.firstPointId = 4;
    line.secondPointId = 5;
    line.colour[1] = 128;
    line.parallel = 1;
    line.endSecond = true;
    analysis->GetLines() = { line };
    Zelk::Cephalometry::CephalometryFunction function;
    function.id = 7;
    function.name = L"SNA";
    function.task = 2;
    function.expected = 82.0f;
    function.deviation = 3.5f;
    // The first and the last of the four arguments are set, which covers the last one that the
    // older 0x1400 form does not carry.
    function.arguments[0] = 1;
    function.arguments[3] = 6;
    function.angle = true;
    analysis->GetFunctions() = { function };
    analysis->GetHelpPictures() = { Png() };
    Zelk::Cephalometry::CephalometryContour contour;
    contour.points = { Zelk::Math::GeometryObjectPoint(1.0f, 2.0f, 3.0f),
        Zelk::Math::GeometryObjectPoint(4.0f, 5.0f, 6.0f) };
    contour.point = Zelk::Math::Point(0.5f, 0.5f, 0.5f);
    contour.matrix.Translate(3.0f, 2.0f, 1.0f);
    // The second contour has no points, so a point count of zero is covered in the same list.
    analysis->GetContours() = { contour, Zelk::Cephalometry::CephalometryContour() };
    Zelk::Cephalometry::CephalometryHelpLine help;
    // One end is marked as set while both ends get a position; flags and positions are compared
    // separately, so a position has to survive even where its flag was not set here.
    help.endSet[0] = true;
    help.ends[0] = Zelk::Math::Point(1.0f, 1.0f, 0.0f);
    help.ends[1] = Zelk::Math::Point(2.0f, 0.0f, 0.0f);
    help.name = L"Helper";
    analysis->GetHelpLines() = { help };
    return analysis;
}

// The scene that gets it owns it.
InternalImage* Picture(const std::wstring& name)
{
    auto* picture = new InternalImage(-1);
    // The size of 3 has to agree with the three bytes stored next; change both together.
    picture->Allocate(3, name, L"");
    picture->GetData() = "abc";
    return picture;
}

// Compares the two analyses list by list. Sizes are checked with ASSERT before the entries are
// indexed, because a shorter list in b would otherwise be read past its end. A failed ASSERT
// leaves this function only, and the calling test goes on.
void ExpectSameAnalysis(const Cephalometry& a, const Cephalometry& b)
{
    EXPECT_EQ(a.GetName(), b.GetName());
    EXPECT_EQ(a.GetCurrentPointIndex(), b.GetCurrentPointIndex());
    EXPECT_EQ(a.GetUseR(), b.GetUseR());
    EXPECT_EQ(a.GetDiagnosis(), b.GetDiagnosis());
    ASSERT_EQ(a.GetPoints().size(), b.GetPoints().size());
    for (std::size_t i = 0; i < a.GetPoints().size(); ++i) {
        const auto& x = a.GetPoints()[i];
        const auto& y = b.GetPoints()[i];
        // Whole numbers and switches are gathered into one vector, so a single failure message
        // shows the entry's values side by side; the bools become 0 or 1.
        EXPECT_EQ(
            std::vector<int>({ x.id, x.helpPictureId, x.pictureX, x.pictureY, x.arguments[0], x.arguments[1],
                x.function, x.colour[0], x.colour[1], x.colour[2], x.placed, x.toothPoint }),
            std::vector<int>({ y.id, y.helpPictureId, y.pictureX, y.pictureY, y.arguments[0], y.arguments[1],
                y.function, y.colour[0], y.colour[1], y.colour[2], y.placed, y.toothPoint }));
        EXPECT_EQ(x.name + x.sign + x.description, y.name + y.sign + y.description);
        EXPECT_TRUE(x.position == y.position);
        // Exact equality is meant here: the number is stored and read back, not recalculated.
        EXPECT_EQ(x.argument3, y.argument3);
    }
    ASSERT_EQ(a.GetLines().size(), b.GetLines().size());
    for (std::size_t i = 0; i < a.GetLines().size(); ++i) {
        const auto& x = a.GetLines()[i];
        const auto& y = b.GetLines()[i];
        EXPECT_EQ(std::vector<int>({ x.id, x.firstPointId, x.secondPointId, x.colour[0], x.colour[1],
                      x.colour[2], x.parallel, x.endFirst, x.endSecond }),
            std::vector<int>({ y.id, y.firstPointId, y.secondPointId, y.colour[0], y.colour[1], y.colour[2],
                y.parallel, y.endFirst, y.endSecond }));
        EXPECT_EQ(x.name + x.sign, y.name + y.sign);
    }
    ASSERT_EQ(a.GetFunctions().size(), b.GetFunctions().size());
    for (std::size_t i = 0; i < a.GetFunctions().size(); ++i) {
        const auto& x = a.GetFunctions()[i];
        const auto& y = b.GetFunctions()[i];
        EXPECT_EQ(std::vector<int>({ x.id, x.task, x.arguments[0], x.arguments[1], x.arguments[2],
                      x.arguments[3], x.angle }),
            std::vector<int>(
                { y.id, y.task, y.arguments[0], y.arguments[1], y.arguments[2], y.arguments[3], y.angle }));
        EXPECT_EQ(
            std::vector<float>({ x.expected, x.deviation }), std::vector<float>({ y.expected, y.deviation }));
    }
    EXPECT_EQ(a.GetHelpPictures(), b.GetHelpPictures());
    ASSERT_EQ(a.GetContours().size(), b.GetContours().size());
    for (std::size_t i = 0; i < a.GetContours().size(); ++i) {
        const auto& x = a.GetContours()[i];
        const auto& y = b.GetContours()[i];
        ASSERT_EQ(x.points.size(), y.points.size());
        for (std::size_t p = 0; p < x.points.size(); ++p)
            EXPECT_TRUE(x.points[p].position == y.points[p].position);
        EXPECT_TRUE(x.point == y.point);
        EXPECT_TRUE(x.matrix == y.matrix);
    }
    ASSERT_EQ(a.GetHelpLines().size(), b.GetHelpLines().size());
    for (std::size_t i = 0; i < a.GetHelpLines().size(); ++i) {
        const auto& x = a.GetHelpLines()[i];
        const auto& y = b.GetHelpLines()[i];
        EXPECT_EQ(x.endSet[0], y.endSet[0]);
        EXPECT_EQ(x.endSet[1], y.endSet[1]);
        EXPECT_TRUE(x.ends[0] == y.ends[0] && x.ends[1] == y.ends[1]);
        EXPECT_EQ(x.name, y.name);
    }
}

} // namespace

// The analysis on the second model's first picture is named by its position among all pictures.
TEST(StudyCephalometryChunksTest, AnalysesRoundTripOntoTheirPictures)
{
    Study original(true);
    // A study made with true already has a model at index 0, so the added one gets index 1.
    original.AddGeometry(std::make_shared<Geometry>());
    for (const wchar_t* name : { L"a", L"b" })
        original.GetGeometry(0)->InsertInternalImage(Picture(name), -1);
    original.GetGeometry(1)->InsertInternalImage(Picture(L"c"), -1);
    const auto& first = original.GetGeometry(0)->GetInternalImages();
    const auto& second = original.GetGeometry(1)->GetInternalImages();
    first[1]->SetCephalometry(FullAnalysis(L"Steiner"));
    second[0]->SetCephalometry(FullAnalysis(L"Ricketts"));
    // One analysis has an empty diagnosis and the other a filled one, so both cases pass through
    // the same file.
    second[0]->GetCephalometry()->SetDiagnosis(L"");
    // Reading an analysis makes its picture the model's X-ray picture.
    SceneTest::EditParameters(*original.GetGeometry(0), [&](auto& p) { p.xrayIndex = 1; });
    // Counted over both models the pictures are a 0, b 1 and c 2, so c gets 2 although it is the
    // first in its own model. Without these two edits the bytes saved after the load would differ
    // from the first file.
    SceneTest::EditParameters(*original.GetGeometry(1), [&](auto& p) { p.xrayIndex = 2; });
    const std::string file = Save(original);

    std::vector<std::int32_t> positions;
    for (const auto& chunk : Chunks(file))
        if (chunk.first == 0x1101) {
            // The payload starts with the picture position; copying the four bytes works whatever
            // the alignment of the string data.
            std::int32_t position = 0;
            std::memcpy(&position, chunk.second.data(), 4);
            positions.push_back(position);
        }
    // This also proves that two head chunks were written and no more: picture a has no analysis
    // and adds none.
    EXPECT_EQ(positions, std::vector<std::int32_t>({ 1, 2 }));

    Study loaded(false);
    ASSERT_TRUE(Load(loaded, file));
    const std::vector<InternalImage*> pictures = loaded.GetStudyPictures();
    ASSERT_EQ(pictures.size(), 3u);
    EXPECT_EQ(pictures[0]->GetCephalometry(), nullptr);
    // The pointers are asserted because both are dereferenced below.
    ASSERT_NE(pictures[1]->GetCephalometry(), nullptr);
    ASSERT_NE(pictures[2]->GetCephalometry(), nullptr);
    ExpectSameAnalysis(*first[1]->GetCephalometry(), *pictures[1]->GetCephalometry());
    ExpectSameAnalysis(*second[0]->GetCephalometry(), *pictures[2]->GetCephalometry());
    // Saving the loaded study must give the same bytes again, once the fields that change from
    // save to save are taken out.
    EXPECT_TRUE(ZelkTest::WithoutSaveFields(Save(loaded)) == ZelkTest::WithoutSaveFields(file));
}

TEST(StudyCephalometryChunksTest, OlderVersionsReadWithTheirDefaults)
{
    // The 0x1100 head stops after the second number, while 0x1101 has one more byte; GetUseR is
    // expected to be false without it.
    ChunkOutput head;
    head.WriteI32(0);
    head.WriteText(L"Old");
    head.WriteI32(1);
    // The 0x1200 point ends after the placed byte and two numbers, so function, colour, third
    // argument and tooth mark have to come from defaults.
    ChunkOutput point;
    point.WriteI32(3);
    point.WriteText(L"N");
    point.WriteText(L"");
    for (int i = 0; i < 3; ++i)
        point.WriteI32(i);
    point.WritePoint(Zelk::Math::Point());
    // The value 2 is expected to read as placed, so this byte need not be exactly 1.
    point.WriteU8(2);
    point.WriteI32(0);
    point.WriteI32(0);
    // The 0x1300 line stops after its two point ids and has no colour.
    ChunkOutput line;
    line.WriteI32(1);
    line.WriteText(L"");
    line.WriteText(L"");
    line.WriteI32(3);
    line.WriteI32(4);
    ChunkOutput function;
    function.WriteI32(1);
    function.WriteText(L"");
    function.WriteText(L"");
    function.WriteI32(0);
    function.WriteFloat(1.0f);
    function.WriteFloat(2.0f);
    // Twelve bytes are three arguments of four bytes; the fourth is expected to read as 0.
    function.WriteZeros(12);
    function.WriteU8(1);
    ChunkOutput contour;
    contour.WriteU32(1);
    contour.WriteI32(55); // face, not kept
    contour.WriteI32(0x1100); // object, not kept
    contour.WritePoint(Zelk::Math::Point(1.0f, 2.0f, 3.0f));
    Study study(false);
    // The head goes first so that the lists have an analysis to join. The help picture at the end
    // has a correct size of 3, but its bytes are not an image.
    ASSERT_TRUE(Load(study,
        WithPictures(ChunkBytes(0x1100, head.GetPayload()) + ChunkBytes(0x1200, point.GetPayload())
            + ChunkBytes(0x1300, line.GetPayload()) + ChunkBytes(0x1400, function.GetPayload())
            + ChunkBytes(0x1550, contour.GetPayload()) + ChunkBytes(0x1500, ZelkTest::U32Bytes(3) + "bad"))));
    const Cephalometry* analysis = study.GetStudyPictures()[0]->GetCephalometry();
    ASSERT_NE(analysis, nullptr);
    EXPECT_FALSE(analysis->GetUseR());
    ASSERT_EQ(analysis->GetPoints().size(), 1u);
    const auto& p = analysis->GetPoints()[0];
    // In the order of the vector: function 0, colour 0, 255, 0, no tooth mark, and placed. A line
    // without a stored colour gets 0, 0, 255 instead.
    EXPECT_EQ(std::vector<int>({ p.function, p.colour[0], p.colour[1], p.colour[2], p.toothPoint, p.placed }),
        std::vector<int>({ 0, 0, 255, 0, 0, 1 }));
    EXPECT_EQ(p.argument3, 0.0f);
    ASSERT_EQ(analysis->GetLines().size(), 1u);
    EXPECT_EQ(std::vector<int>(analysis->GetLines()[0].colour, analysis->GetLines()[0].colour + 3),
        std::vector<int>({ 0, 0, 255 }));
    ASSERT_EQ(analysis->GetFunctions().size(), 1u);
    EXPECT_EQ(analysis->GetFunctions()[0].arguments[3], 0);
    ASSERT_EQ(analysis->GetContours().size(), 1u);
    // The 0x1100 and the 55 written above are read past, so both fields stay 0.
    EXPECT_EQ(analysis->GetContours()[0].points[0].objectType, 0);
    EXPECT_EQ(analysis->GetContours()[0].points[0].elementIndex, 0);
    // A help picture that does not decode keeps its place, empty.
    EXPECT_EQ(analysis->GetHelpPictures(), std::vector<std::string>({ "" }));
}

TEST(StudyCephalometryChunksTest, StoredMinusOneGoesToTheFirstCalibratedPicture)
{
    ChunkOutput head;
    // Position -1 names no picture, so the reader has to choose one; WithPictures calibrates index
    // 1, which makes the choice visible.
    head.WriteI32(-1);
    head.WriteText(L"Auto");
    head.WriteI32(0);
    head.WriteU8(0);
    Study study(false);
    ASSERT_TRUE(Load(study, WithPictures(ChunkBytes(0x1101, head.GetPayload()))));
    EXPECT_EQ(study.GetStudyPictures()[0]->GetCephalometry(), nullptr);
    EXPECT_NE(study.GetStudyPictures()[1]->GetCephalometry(), nullptr);
    // The model keeps the stored -1 and not the index 1 of the picture that was chosen.
    EXPECT_EQ(study.GetGeometry(0)->GetParameters().xrayIndex, -1);
}

// List chunks with no analysis to go to are passed over, so the rest of the file still loads.
TEST(StudyCephalometryChunksTest, ListChunksWithoutAnAnalysisAreSkipped)
{
    Study source(true);
    source.GetGeometry(0)->InsertInternalImage(Picture(L"a"), -1);
    source.GetGeometry(0)->GetInternalImages()[0]->SetCephalometry(FullAnalysis(L"S"));
    // Real list chunks are taken from a saved study, but its 0x1101 head is left out, so on
    // loading they find no analysis.
    std::string lists;
    for (const auto& chunk : Chunks(Save(source)))
        if (chunk.first >= 0x1200 && chunk.first <= 0x1560)
            lists += ChunkBytes(chunk.first, chunk.second);
    // The payload is a count followed by a picture position and a text for each entry; both
    // entries here lead nowhere.
    ChunkOutput diagnosis;
    diagnosis.WriteU32(2);
    diagnosis.WriteI32(0); // picture without analysis
    diagnosis.WriteText(L"dropped");
    diagnosis.WriteI32(7); // no such picture
    diagnosis.WriteText(L"dropped too");
    // The capture has to exist before the load, or the message about the skipped chunk would be
    // missed.
    ZelkTest::LogCapture log;
    Study study(false);
    ASSERT_TRUE(Load(study, WithPictures(lists + ChunkBytes(0x2504, diagnosis.GetPayload()))));
    EXPECT_EQ(study.GetStudyPictures()[0]->GetCephalometry(), nullptr);
    EXPECT_NE(log.Read().find("Study::LoadChunkCEFALOMETRYPOINT no analysis to add to, chunk skipped"),
        std::string::npos);
}

TEST(StudyCephalometryChunksTest, CutPayloadsOfEveryKindFail)
{
    Study source(true);
    source.GetGeometry(0)->InsertInternalImage(Picture(L"a"), -1);
    source.GetGeometry(0)->InsertInternalImage(Picture(L"b"), -1);
    source.GetGeometry(0)->GetInternalImages()[0]->SetCephalometry(FullAnalysis(L"S"));
    const auto chunks = Chunks(Save(source));
    // The complete head chunk is kept aside to be placed in front of the list chunks that are cut
    // below.
    std::string head;
    for (const auto& chunk : chunks)
        if (chunk.first == 0x1101)
            head = ChunkBytes(chunk.first, chunk.second);
    ZelkTest::LogCapture log;
    std::vector<std::uint32_t> seen;
    // Takes the first chunk of each id in the analysis range, plus the diagnosis 0x2504; later
    // chunks of the same id would repeat the same cuts.
    for (const auto& chunk : chunks) {
        if (chunk.first < 0x1101 || (chunk.first > 0x1560 && chunk.first != 0x2504)
            || std::find(seen.begin(), seen.end(), chunk.first) != seen.end())
            continue;
        seen.push_back(chunk.first);
        SCOPED_TRACE(chunk.first);
        // The head is tested alone. The other kinds need a whole head in front: without an
        // analysis a list chunk is skipped and the load succeeds, which would hide the cut.
        const std::string before = chunk.first == 0x1101 ? std::string() : head;
        // The cut stops one byte short of the full payload. ChunkBytes writes the shortened size
        // into the header, so it is the reader of the payload that has to notice, not the walk
        // over the chunks.
        for (std::size_t cut = 0; cut < chunk.second.size(); ++cut) {
            Study study(false);
            // An empty diagnosis chunk is a diagnosis of nothing.
            const bool loads = chunk.first == 0x2504 && cut == 0;
            EXPECT_EQ(
                Load(study, WithPictures(before + ChunkBytes(chunk.first, chunk.second.substr(0, cut)))),
                loads)
                << "cut at " << cut;
        }
    }
    // One head, six lists and the diagnosis make eight; a lower count would mean that a kind was
    // never tested.
    EXPECT_EQ(seen.size(), 8u);

    // A help picture whose size runs past the chunk is refused before it is allocated.
    Study study(false);
    // The size field claims 4294967280 bytes while three follow.
    EXPECT_FALSE(
        Load(study, WithPictures(head + ChunkBytes(0x1500, ZelkTest::U32Bytes(0xFFFFFFF0u) + "abc"))));
}

TEST(StudyCephalometryChunksTest, ModelWithoutAnalysesWritesAnEmptyDiagnosis)
{
    Study source(true);
    source.GetGeometry(0)->InsertInternalImage(Picture(L"a"), -1);
    std::vector<std::pair<std::uint32_t, std::string>> ceph;
    // The range begins at 0x1100, so neither the older nor the newer head may appear.
    for (const auto& chunk : Chunks(Save(source)))
        if ((chunk.first >= 0x1100 && chunk.first <= 0x1560) || chunk.first == 0x2504)
            ceph.push_back(chunk);
    ASSERT_EQ(ceph.size(), 1u);
    EXPECT_EQ(ceph[0].first, 0x2504u);
    // The payload is just the count of 0, four bytes long.
    EXPECT_EQ(ceph[0].second, ZelkTest::U32Bytes(0));
}
