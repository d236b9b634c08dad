/*
 * Checks how a study stores its layer container: slices, patient and scan texts, filter windows
 * and view parameters with a panoramic curve per jaw. FillVolume sets up the data, Save and Load
 * carry it through a file, and ExpectSameVolume compares both sides. Further tests build single
 * chunks by hand, with BitmapPayload for slices and ChunkOutput for older layouts, and wrap them
 * with File. They settle which sizes, cuts and control points are refused, what text is logged,
 * and which values remain when a chunk ends early.
 */
#include "StudyChunkTestSupport.h"
#include "support/StudyFileBuilder.h"
#include "StudyTestSupport.h"

#include "zelk/layers/Layer.h"
#include "zelk/layers/LayerContainer.h"
#include "zelk/studies/Study.h"
#include "zelk/utils/ChunkOutput.h"
#include "zelk/utils/Compression.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <limits>
#include <vector>

using Zelk::Layers::LayerContainer;
using Zelk::Layers::LayerContainerViewState;
using Zelk::Layers::PanoramicCurves;
using Zelk::Math::Point;
using Zelk::Math::Vector;
using Zelk::Studies::Study;
using Zelk::Utils::ChunkOutput;
using ZelkTest::StudyFileBuilder;
using ZelkTest::ChunkBytes;
using ZelkTest::CutBetweenFields;
using ZelkTest::Load;
using ZelkTest::PayloadOf;
using ZelkTest::Save;

namespace {

std::string File(const std::string& chunks)
{
    return StudyFileBuilder().Bytes(chunks).Build();
}

// Derives the fields from x. With x = 3 the position is (3, 6, -3), the direction (0, 1, 1.5), the
// half width 3.25 and the distance -3.
PanoramicCurves::ToothPositionOnCurve ToothAt(float x, int fdi, bool selected)
{
    PanoramicCurves::ToothPositionOnCurve position;
    position.position = Point(x, 2.0f * x, -x);
    position.direction = Vector(0.0f, 1.0f, 0.5f * x);
    position.toothNumber = fdi;
    position.halfWidth = x + 0.25f;
    position.distance = -x;
    position.selected = selected;
    return position;
}

// The counts and values set here are repeated elsewhere: the cut test lists the byte layout for 3
// and 4 control points and 2 teeth per jaw, and other tests expect the windows, voxel size and
// grid mode. Change them together.
void FillVolume(LayerContainer& volume)
{
    // Two slices of different width, height and bit depth, so these must be stored per slice.
    const std::uint32_t sizes[2][3] = { { 5, 3, 12 }, { 4, 4, 16 } };
    for (const auto& size : sizes) {
        Zelk::Layers::Layer* layer = volume.AddLayer();
        ASSERT_TRUE(layer->Allocate(size[0], size[1], size[2]));
        // Sample 1 of the 12-bit slice is 4099 + 12 = 4111, above the 12-bit maximum of 4095.
        // Samples must therefore come back as full 16-bit values, not masked to the slice's depth.
        // The largest, 15 * 4099 + 16 = 61501, still fits.
        for (std::size_t i = 0; i < layer->GetSamples().size(); ++i)
            layer->GetSamples()[i] = static_cast<std::uint16_t>(i * 4099u + size[2]);
        // Has to follow the writes, since minimum and maximum are compared after loading.
        layer->UpdateRange();
    }
    volume.SetVoxelSize(0.2f, 0.25f, 0.3f);
    volume.viewState.imageRange[0] = 10;
    volume.viewState.imageRange[1] = 4000;
    volume.viewState.volumeRange[0] = 100;
    volume.viewState.volumeRange[1] = 3000;
    volume.SetFirstName("Jana");
    volume.SetLastName("Novakova");
    volume.SetBirthDate("1980.02.29");
    volume.scanTexts[0] = "2024.05.17";
    volume.scanTexts[1] = "09:41:07";
    volume.scanTexts[2] = "123.5";
    volume.AddFileName(L"/scans/IM0001.dcm");
    // This name holds a character outside ASCII, which the round trip must keep.
    volume.AddFileName(L"/scans/IM\u00e90002.dcm");

    LayerContainerViewState& parameters = volume.GetViewState();
    // f is 1, 2 and 3, so a section read into the wrong place has other values.
    for (int s = 0; s < 3; ++s) {
        const float f = float(s + 1);
        parameters.sections[s].thickness = Vector(f, 0.0f, 1.0f);
        parameters.sections[s].center = Point(10.0f * f, -f, 3.0f);
        parameters.sections[s].rotation = Vector(15.0f * f, 0.0f, -5.0f);
        parameters.sections[s].SetViewRotation(Vector(0.0f, 90.0f, f));
    }
    parameters.slicesDistance = 2.5f;
    parameters.panoramicThickness = 12.0f;
    parameters.slicesThickness = 0.75f;
    parameters.slicesPaneSize = 40.0f;
    parameters.currentCrossSection = 7;
    parameters.slicesRotation = -15;
    parameters.slicesColumns = 4;
    parameters.slicesRows = 3;
    parameters.slicesPosition = 2;
    parameters.slicesGridMode = 1;
    // Jaw 0 gets teeth 11 and 21, jaw 1 gets 41 and 31 (11 + 30 and 21 + 10). The first tooth of
    // each jaw is selected.
    for (int jaw = 0; jaw < 2; ++jaw) {
        PanoramicCurves::Curve& curve = parameters.panoramicCurves.GetCurve(jaw);
        curve.planeVectorA = Vector(1.0f, float(jaw), 0.0f);
        curve.planeVectorB = Vector(0.0f, 0.0f, 1.0f + float(jaw));
        // Jaw 0 has three points and jaw 1 has four, so the loader must use each curve's own
        // count.
        for (int i = 0; i < 3 + jaw; ++i)
            curve.controlPoints.push_back(Point(float(i), float(jaw), 1.5f * float(i)));
        curve.toothPositions
            = { ToothAt(1.0f + float(jaw), 11 + 30 * jaw, true), ToothAt(3.0f, 21 + 10 * jaw, false) };
    }
    // Leaves jaw 1 current, so tests can tell a kept jaw from the 0 that older or short chunks
    // give.
    parameters.panoramicCurves.SwitchJaw(1);
}

void ExpectSameVector(const Vector& a, const Vector& b)
{
    EXPECT_TRUE(a == b) << a.x << "," << a.y << "," << a.z;
}

// Everything the chunks store, compared field by field; slices sample by sample.
void ExpectSameVolume(const LayerContainer& a, const LayerContainer& b)
{
    ASSERT_EQ(a.GetLayerCount(), b.GetLayerCount());
    for (std::size_t i = 0; i < a.GetLayerCount(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(a.GetLayer(i)->GetWidth(), b.GetLayer(i)->GetWidth());
        EXPECT_EQ(a.GetLayer(i)->GetHeight(), b.GetLayer(i)->GetHeight());
        EXPECT_EQ(a.GetLayer(i)->GetBits(), b.GetLayer(i)->GetBits());
        EXPECT_EQ(a.GetLayer(i)->GetSamples(), b.GetLayer(i)->GetSamples());
        EXPECT_EQ(a.GetLayer(i)->GetMaximum(), b.GetLayer(i)->GetMaximum());
        EXPECT_EQ(a.GetLayer(i)->GetMinimum(), b.GetLayer(i)->GetMinimum());
    }
    float ax, ay, az, bx, by, bz;
    a.GetVoxelSize(0, ax, ay, az);
    b.GetVoxelSize(0, bx, by, bz);
    EXPECT_EQ(std::vector<float>({ ax, ay, az }), std::vector<float>({ bx, by, bz }));
    EXPECT_EQ(a.GetFirstName(), b.GetFirstName());
    EXPECT_EQ(a.GetLastName(), b.GetLastName());
    EXPECT_EQ(a.GetBirthDate(), b.GetBirthDate());
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(a.scanTexts[i], b.scanTexts[i]);
    EXPECT_EQ(a.GetFileNames(), b.GetFileNames());
    const LayerContainerViewState& pa = a.GetViewState();
    const LayerContainerViewState& pb = b.GetViewState();
    for (int s = 0; s < 3; ++s) {
        SCOPED_TRACE(s);
        ExpectSameVector(pa.sections[s].thickness, pb.sections[s].thickness);
        EXPECT_TRUE(pa.sections[s].center == pb.sections[s].center);
        ExpectSameVector(pa.sections[s].rotation, pb.sections[s].rotation);
        ExpectSameVector(pa.sections[s].GetViewRotation(), pb.sections[s].GetViewRotation());
    }
    EXPECT_EQ(pa.slicesDistance, pb.slicesDistance);
    EXPECT_EQ(pa.panoramicThickness, pb.panoramicThickness);
    EXPECT_EQ(pa.slicesThickness, pb.slicesThickness);
    EXPECT_EQ(pa.slicesPaneSize, pb.slicesPaneSize);
    EXPECT_EQ(pa.currentCrossSection, pb.currentCrossSection);
    EXPECT_EQ(pa.slicesRotation, pb.slicesRotation);
    EXPECT_EQ(pa.slicesColumns, pb.slicesColumns);
    EXPECT_EQ(pa.slicesRows, pb.slicesRows);
    EXPECT_EQ(pa.slicesPosition, pb.slicesPosition);
    EXPECT_EQ(pa.slicesGridMode, pb.slicesGridMode);
    for (int jaw = 0; jaw < 2; ++jaw) {
        SCOPED_TRACE(jaw);
        const PanoramicCurves::Curve& ca = pa.panoramicCurves.GetCurve(jaw);
        const PanoramicCurves::Curve& cb = pb.panoramicCurves.GetCurve(jaw);
        ExpectSameVector(ca.planeVectorA, cb.planeVectorA);
        ExpectSameVector(ca.planeVectorB, cb.planeVectorB);
        EXPECT_TRUE(ca.controlPoints == cb.controlPoints);
        ASSERT_EQ(ca.toothPositions.size(), cb.toothPositions.size());
        // The selected flag is not compared, because saving clears it; a separate test covers
        // that.
        for (std::size_t i = 0; i < ca.toothPositions.size(); ++i) {
            EXPECT_TRUE(ca.toothPositions[i].position == cb.toothPositions[i].position);
            ExpectSameVector(ca.toothPositions[i].direction, cb.toothPositions[i].direction);
            EXPECT_EQ(ca.toothPositions[i].toothNumber, cb.toothPositions[i].toothNumber);
            EXPECT_EQ(ca.toothPositions[i].halfWidth, cb.toothPositions[i].halfWidth);
            EXPECT_EQ(ca.toothPositions[i].distance, cb.toothPositions[i].distance);
        }
    }
}

std::string PackedSamples(const std::vector<std::uint16_t>& samples)
{
    // The buffer is sized for the worst case. length goes in as its capacity and comes back as the
    // packed size, so only that many bytes are returned. Sizes are in bytes, two per sample.
    std::vector<char> packed(Zelk::Utils::GetCompressBound(unsigned(samples.size() * 2)));
    unsigned length = unsigned(packed.size());
    EXPECT_TRUE(Zelk::Utils::Compress(packed.data(), &length, samples.data(), int(samples.size() * 2)));
    return std::string(packed.data(), length);
}

// Builds a slice chunk: three 4-byte numbers, then the packed bytes up to the chunk's end with no
// length of their own. The parts are not checked against each other, so a row can combine a size
// with samples that do not match it.
std::string BitmapPayload(
    std::uint32_t width, std::uint32_t height, std::uint32_t bits, const std::string& packed)
{
    ChunkOutput payload;
    payload.WriteU32(width);
    payload.WriteU32(height);
    payload.WriteU32(bits);
    payload.WriteBytes(packed.data(), packed.size());
    return payload.GetPayload();
}

} // namespace

TEST(StudyVolumeChunksTest, VolumeRoundTripsBitForBit)
{
    Study original(true);
    FillVolume(original.GetLayerContainer());
    const std::string file = Save(original);

    Study loaded(false);
    ASSERT_TRUE(Load(loaded, file));
    ExpectSameVolume(original.GetLayerContainer(), loaded.GetLayerContainer());

    // The volume is shown through the windows it was saved with.
    const std::uint16_t* ranges = loaded.GetFilterRanges();
    EXPECT_EQ(
        std::vector<std::uint16_t>(ranges, ranges + 4), std::vector<std::uint16_t>({ 10, 4000, 100, 3000 }));
    const LayerContainer& volume = loaded.GetLayerContainer();
    EXPECT_EQ(std::vector<std::uint16_t>({ volume.viewState.imageRange[0], volume.viewState.imageRange[1],
                  volume.viewState.volumeRange[0], volume.viewState.volumeRange[1] }),
        std::vector<std::uint16_t>({ 10, 4000, 100, 3000 }));
    EXPECT_TRUE(ZelkTest::WithoutSaveFields(Save(loaded)) == ZelkTest::WithoutSaveFields(file));
}

TEST(StudyVolumeChunksTest, SaveClearsSelectedToothPositionsAndKeepsTheCurrentJaw)
{
    Study study(true);
    FillVolume(study.GetLayerContainer());
    // The returned bytes are not needed: saving changes the study itself, and that effect is
    // checked.
    Save(study);
    const PanoramicCurves& curves = study.GetLayerContainer().GetViewState().panoramicCurves;
    EXPECT_EQ(curves.GetCurrentJaw(), 1);
    for (int jaw = 0; jaw < 2; ++jaw)
        for (const auto& position : curves.GetCurve(jaw).toothPositions)
            EXPECT_FALSE(position.selected) << "jaw " << jaw;
}

TEST(StudyVolumeChunksTest, EmptyVolumeWritesItsOtherChunks)
{
    Study original(true);
    const std::string file = Save(original);
    const std::vector<std::uint32_t> ids = ZelkTest::ChunkIds(file);
    // Slice chunks have id 0x100 and are absent here. These eight are written even without slices,
    // and in this order at the start of the file.
    const std::vector<std::uint32_t> volumeIds { 0x200, 0x210, 0x1D00, 0x203, 0x204, 0x205, 0x209, 0x1C10 };
    ASSERT_GE(ids.size(), volumeIds.size());
    EXPECT_EQ(std::vector<std::uint32_t>(ids.begin(), ids.begin() + 8), volumeIds);

    Study loaded(true);
    ASSERT_TRUE(Load(loaded, file));
    EXPECT_EQ(loaded.GetLayerContainer().GetLayerCount(), 0u);
    EXPECT_EQ(loaded.GetLayerContainer().GetFirstName(), "");
}

TEST(StudyVolumeChunksTest, ComparisonStudyGetsNoSlicesButTheRest)
{
    Study original(true);
    FillVolume(original.GetLayerContainer());
    const std::string file = Save(original);
    Study comparison(true);
    // Set before Load, which then passes over the slices but still reads voxel size and view
    // parameters.
    comparison.SetSkipVolumeBitmaps();
    ASSERT_TRUE(Load(comparison, file));
    EXPECT_EQ(comparison.GetLayerContainer().GetLayerCount(), 0u);
    float x, y, z;
    comparison.GetLayerContainer().GetVoxelSize(0, x, y, z);
    EXPECT_EQ(y, 0.25f);
    EXPECT_EQ(comparison.GetLayerContainer().GetViewState().slicesGridMode, 1);
}

TEST(StudyVolumeChunksTest, HostileSlicesAreRefused)
{
    // Six samples are 12 bytes, which is right for 3 by 2. Full rows of that size thus fail only
    // for their bits or packed bytes, while 4 by 2 expects 16 bytes and 2 by 2 only 8.
    const std::vector<std::uint16_t> samples { 1, 2, 3, 4, 5, 6 };
    struct Row {
        const char* name;
        std::string payload;
        const char* logged;
    };
    // The head is 12 bytes long: width in 0 to 3, height in 4 to 7, bits in 8 to 11. Cutting at 10
    // therefore breaks the third read and three bytes alone break the first, as the numbers in the
    // logged text say.
    const Row rows[] = {
        // 65536 x 65536 x 2 is 0 in 32 bits: the size must not wrap into a small buffer.
        { "width times height overflows 32 bits", BitmapPayload(0x10000, 0x10000, 16, PackedSamples(samples)),
            "Study::LoadChunkDICOMBITMAP Memory error (2)" },
        { "sizes far beyond the packed bytes", BitmapPayload(60000, 60000, 16, PackedSamples(samples)),
            "Study::LoadChunkDICOMBITMAP Memory error (2)" },
        { "bits 7", BitmapPayload(3, 2, 7, PackedSamples(samples)),
            "Study::LoadChunkDICOMBITMAP Unknown bits format (7)" },
        { "bits 17", BitmapPayload(3, 2, 17, PackedSamples(samples)),
            "Study::LoadChunkDICOMBITMAP Unknown bits format (17)" },
        { "unpacks to fewer samples", BitmapPayload(4, 2, 16, PackedSamples(samples)),
            "Study::LoadChunkDICOMBITMAP Uncompress error. Expected size = 16 but get 12" },
        { "unpacks to more samples", BitmapPayload(2, 2, 16, PackedSamples(samples)),
            "Study::LoadChunkDICOMBITMAP Uncompress error" },
        { "packed bytes are no packed block", BitmapPayload(3, 2, 16, std::string(20, 'x')),
            "Study::LoadChunkDICOMBITMAP Uncompress error" },
        { "head cut in bits", BitmapPayload(3, 2, 16, "").substr(0, 10),
            "Study::LoadChunkDICOMBITMAP read error(3)" },
        { "head cut in width", std::string(3, '\0'), "Study::LoadChunkDICOMBITMAP read error(1)" },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ZelkTest::LogCapture log;
        Study study(true);
        EXPECT_FALSE(Load(study, File(ChunkBytes(0x100, row.payload))));
        EXPECT_NE(log.Read().find(row.logged), std::string::npos) << log.Read();
    }

    // The same samples with the right size and a bit depth of 12 load, so the rows above fail for
    // the reason each one names.
    Study study(true);
    ASSERT_TRUE(Load(study, File(ChunkBytes(0x100, BitmapPayload(3, 2, 12, PackedSamples(samples))))));
    ASSERT_EQ(study.GetLayerContainer().GetLayerCount(), 1u);
    EXPECT_EQ(study.GetLayerContainer().GetLayer(0)->GetBits(), 12u);
    EXPECT_EQ(study.GetLayerContainer().GetLayer(0)->GetSamples(), samples);
}

// Every chunk kind cut at every length: the fixed layouts fail, the layouts read field by field
// while bytes remain accept a cut between fields and fail inside one.
TEST(StudyVolumeChunksTest, CutPayloadsOfEveryKind)
{
    Study source(true);
    FillVolume(source.GetLayerContainer());
    const std::string file = Save(source);
    const auto payloadOf = [&file](std::uint32_t id) { return PayloadOf(file, id); };
    // The old layout in bytes: 48 for four vectors, a count, two points, two plane vectors, then
    // ten 4-byte values written here as 36 + 4. Together that is 140 bytes, which oldView below
    // must match field by field.
    ChunkOutput old;
    old.WriteZeros(48);
    old.WriteU32(2);
    old.WritePoint(Point(1.0f, 2.0f, 3.0f));
    old.WritePoint(Point(4.0f, 5.0f, 6.0f));
    old.WriteZeros(24 + 36 + 4);
    ChunkOutput mandible;
    // One control point, two plane vectors and one tooth of 36 bytes make 80 bytes with the two
    // counts, as listed in mandibleFields.
    mandible.WriteU32(1);
    mandible.WritePoint(Point(1.0f, 2.0f, 3.0f));
    mandible.WriteZeros(24);
    mandible.WriteU32(1);
    mandible.WriteZeros(36);

    const auto never = [](std::size_t) { return false; };
    const auto always = [](std::size_t) { return true; };
    // Appends the field lengths of one curve: two plane vectors, a point count, the points, a
    // tooth count and five fields per tooth. With three points and two teeth that is 24 + 4 + 36 +
    // 4 + 72 = 140 bytes.
    const auto curve = [](std::vector<std::size_t>& fields, std::size_t points, std::size_t teeth) {
        fields.insert(fields.end(), { 12, 12, 4 });
        fields.insert(fields.end(), points, 12);
        fields.push_back(4);
        for (std::size_t i = 0; i < teeth; ++i)
            fields.insert(fields.end(), { 12, 12, 4, 4, 4 });
    };
    // Fields in file order: four vectors, ten 4-byte values, both curves and eight more vectors,
    // so 48 + 40 + 140 + 152 + 96 = 476 bytes. A wrong length here shifts the boundaries after it.
    std::vector<std::size_t> view(4, 12);
    view.insert(view.end(), 10, 4);
    curve(view, 3, 2);
    curve(view, 4, 2);
    view.insert(view.end(), 8, 12);
    std::vector<std::size_t> oldView { 12, 12, 12, 12, 4, 12, 12, 12, 12 };
    oldView.insert(oldView.end(), 10, 4);
    const std::vector<std::size_t> mandibleFields { 4, 12, 12, 12, 4, 12, 12, 4, 4, 4 };
    struct Row {
        const char* name;
        std::uint32_t id;
        std::string payload;
        std::function<bool(std::size_t)> cutLoads;
    };
    // Each text is a 4-byte length and one byte per character. The date has ten characters and
    // ends at 14, the time has eight and ends at 14 + 12 = 26. Those cuts load, and so does an
    // empty chunk.
    const std::string scan = payloadOf(0x209);
    // cutLoads tells which shortened lengths must still load. The filter range literal is given
    // its length because it contains zero bytes.
    const Row rows[] = {
        { "slice", 0x100, payloadOf(0x100), never },
        { "voxel size", 0x200, payloadOf(0x200), never },
        { "filter range", 0x201, std::string("\x01\x00\x02\x00", 4), never },
        { "filter ranges", 0x210, payloadOf(0x210), never },
        { "first name", 0x203, payloadOf(0x203), always },
        { "scan data", 0x209, scan, [](std::size_t cut) { return cut == 0 || cut == 14 || cut == 26; } },
        { "file names", 0x1C10, payloadOf(0x1C10), never },
        { "view parameters", 0x1D00, payloadOf(0x1D00), CutBetweenFields(view) },
        { "old view parameters", 0x1C00, old.GetPayload(), CutBetweenFields(oldView) },
        { "old mandible curve", 0x1D10, mandible.GetPayload(), CutBetweenFields(mandibleFields) },
    };
    ZelkTest::LogCapture log;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_FALSE(row.payload.empty());
        Study whole(true);
        // The full payload has to load, otherwise a failing cut would prove nothing.
        EXPECT_TRUE(Load(whole, File(ChunkBytes(row.id, row.payload))));
        for (std::size_t cut = 0; cut < row.payload.size(); ++cut) {
            Study study(true);
            EXPECT_EQ(Load(study, File(ChunkBytes(row.id, row.payload.substr(0, cut)))), row.cutLoads(cut))
                << "cut at " << cut;
        }
    }
}

TEST(StudyVolumeChunksTest, OldViewParametersShareOneCurveUntilTheMandibleHasItsOwn)
{
    ChunkOutput old;
    // The values count from 0 to 11, so the last one must arrive as the z of section 2's view
    // rotation, checked as 11.
    for (int i = 0; i < 12; ++i)
        old.WriteFloat(float(i));
    old.WriteU32(2);
    old.WritePoint(Point(1.0f, 2.0f, 3.0f));
    old.WritePoint(Point(4.0f, 5.0f, 6.0f));
    old.WritePoint(Point(0.0f, 1.0f, 0.0f));
    old.WritePoint(Point(0.0f, 0.0f, 1.0f));
    // Gives 0.5, 1, 1.5 and 2; the fourth is the pane size expected below.
    for (int i = 0; i < 4; ++i)
        old.WriteFloat(0.5f * float(i + 1));
    // Gives 1 to 5; the fifth is the slices position.
    for (int i = 0; i < 5; ++i)
        old.WriteI32(i + 1);
    // The grid mode is left out: it reads as 0.
    ChunkOutput mandible;
    // A curve for jaw 1 alone: one point, plane vectors A and B, then one tooth with number 36.
    mandible.WriteU32(1);
    mandible.WritePoint(Point(7.0f, 8.0f, 9.0f));
    mandible.WritePoint(Point(1.0f, 0.0f, 0.0f));
    mandible.WritePoint(Point(0.0f, -1.0f, 0.0f));
    mandible.WriteU32(1);
    mandible.WritePoint(Point(7.0f, 8.0f, 9.0f));
    mandible.WritePoint(Point(0.0f, 0.0f, 1.0f));
    mandible.WriteI32(36);
    mandible.WriteFloat(1.0f);
    mandible.WriteFloat(2.0f);

    const std::vector<Point> common { Point(1.0f, 2.0f, 3.0f), Point(4.0f, 5.0f, 6.0f) };
    {
        Study study(true);
        ASSERT_TRUE(Load(study, File(ChunkBytes(0x1C00, old.GetPayload()))));
        const LayerContainerViewState& parameters = study.GetLayerContainer().GetViewState();
        for (int jaw = 0; jaw < 2; ++jaw) {
            EXPECT_TRUE(parameters.panoramicCurves.GetCurve(jaw).controlPoints == common);
            ExpectSameVector(parameters.panoramicCurves.GetCurve(jaw).planeVectorB, Vector(0.0f, 0.0f, 1.0f));
        }
        EXPECT_EQ(parameters.sections[2].GetViewRotation().z, 11.0f);
        EXPECT_EQ(parameters.slicesPaneSize, 2.0f);
        EXPECT_EQ(parameters.slicesPosition, 5);
        EXPECT_EQ(parameters.slicesGridMode, 0);
        EXPECT_EQ(parameters.panoramicCurves.GetCurrentJaw(), 0);
    }
    Study study(true);
    // 0x1C00 fills both jaws, so 0x1D10 comes second and replaces only jaw 1. Jaw 0 must still
    // have the shared curve.
    ASSERT_TRUE(
        Load(study, File(ChunkBytes(0x1C00, old.GetPayload()) + ChunkBytes(0x1D10, mandible.GetPayload()))));
    const PanoramicCurves& curves = study.GetLayerContainer().GetViewState().panoramicCurves;
    EXPECT_TRUE(curves.GetCurve(0).controlPoints == common);
    EXPECT_TRUE(curves.GetCurve(1).controlPoints == std::vector<Point>({ Point(7.0f, 8.0f, 9.0f) }));
    ExpectSameVector(curves.GetCurve(1).planeVectorB, Vector(0.0f, -1.0f, 0.0f));
    ExpectSameVector(curves.GetCurve(0).planeVectorB, Vector(0.0f, 0.0f, 1.0f));
    ASSERT_EQ(curves.GetCurve(1).toothPositions.size(), 1u);
    EXPECT_EQ(curves.GetCurve(1).toothPositions[0].toothNumber, 36);
    EXPECT_EQ(curves.GetCurrentJaw(), 0);
}

// Each view-parameter chunk with a panoramic curve of two points, the second one given.
std::string OldParametersWith(const Point& second)
{
    // The payload ends after the plane vectors, at a field boundary where this layout may stop. A
    // refusal can then only come from the control point.
    ChunkOutput old;
    for (int i = 0; i < 12; ++i)
        old.WriteFloat(float(i));
    old.WriteU32(2);
    old.WritePoint(Point(1.0f, 2.0f, 3.0f));
    old.WritePoint(second);
    old.WritePoint(Point(0.0f, 1.0f, 0.0f));
    old.WritePoint(Point(0.0f, 0.0f, 1.0f));
    return File(ChunkBytes(0x1C00, old.GetPayload()));
}

std::string OldMandibleParametersWith(const Point& second)
{
    ChunkOutput mandible;
    mandible.WriteU32(2);
    mandible.WritePoint(Point(7.0f, 8.0f, 9.0f));
    mandible.WritePoint(second);
    mandible.WritePoint(Point(1.0f, 0.0f, 0.0f));
    mandible.WritePoint(Point(0.0f, -1.0f, 0.0f));
    mandible.WriteU32(0);
    return File(ChunkBytes(0x1D10, mandible.GetPayload()));
}

std::string ParametersWith(const Point& second)
{
    // This layout is long, so a real payload is saved with a marker point, and the marker's 12
    // bytes are then replaced by the wanted ones. The length stays the same.
    Study study(true);
    // The search below takes the first match, so these numbers must not occur earlier in the
    // payload.
    const Point marker(123.25f, -45.5f, 67.75f);
    study.GetLayerContainer().GetViewState().panoramicCurves.GetCurve(1).controlPoints = { Point(1.0f, 2.0f, 3.0f), marker };
    const std::string payload = PayloadOf(Save(study), 0x1D00);
    ChunkOutput from;
    from.WritePoint(marker);
    ChunkOutput to;
    to.WritePoint(second);
    std::string patched = payload;
    const std::size_t at = patched.find(from.GetPayload());
    // ASSERT cannot be used in a function that returns a string, so the failure is recorded and
    // the if keeps replace from throwing on npos.
    EXPECT_NE(at, std::string::npos);
    if (at != std::string::npos)
        patched.replace(at, to.GetPayload().size(), to.GetPayload());
    return File(ChunkBytes(0x1D00, patched));
}

// A curve through points no scan holds is refused at its chunk before it is walked: points 1e38
// apart made the sample count overflow, and 5e9 apart kept the load busy for minutes.
TEST(StudyVolumeChunksTest, FarPanoramicControlPointsAreRefusedWithTheirChunk)
{
    const float inf = std::numeric_limits<float>::infinity();
    // An ordered comparison with NaN is false, so a check of the form "greater than the limit"
    // would let this one through.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Kind {
        const char* chunk;
        std::string (*file)(const Point&);
    };
    const Kind kinds[] = {
        { "Study::LoadChunkLAYER_CONTAINER_PARAMETERS_OLD", OldParametersWith },
        { "Study::LoadChunkLAYER_CONTAINER_PARAMETERS_MANDIBLE_OLD", OldMandibleParametersWith },
        { "Study::LoadChunkLAYER_CONTAINER_PARAMETERS", ParametersWith },
    };
    struct Row {
        const char* name;
        Point second;
        bool loads;
    };
    // The limit applies to each coordinate: the accepted point lies about 15588 from the origin,
    // yet none of its coordinates exceeds 9000 in size, while a single -10001 is refused.
    const Row rows[] = {
        { "1e38 away", Point(1e38f, 0.0f, 0.0f), false },
        { "5e9 away", Point(0.0f, 5e9f, 0.0f), false },
        { "just beyond any scan", Point(0.0f, 0.0f, -10001.0f), false },
        { "infinite", Point(inf, 0.0f, 0.0f), false },
        { "not a number", Point(0.0f, nan, 0.0f), false },
        { "at the far side of a scan", Point(-9000.0f, 9000.0f, 9000.0f), true },
    };
    for (const Kind& kind : kinds) {
        for (const Row& row : rows) {
            SCOPED_TRACE(std::string(kind.chunk) + ": " + row.name);
            ZelkTest::LogCapture log;
            Study study(true);
            EXPECT_EQ(Load(study, kind.file(row.second)), row.loads);
            // Index 1 is the second point, the one each builder takes from the row. The text after
            // the name matters, since the third name is also the start of the other two.
            const std::string logged = std::string(kind.chunk) + " panoramic control point 1 (";
            EXPECT_EQ(log.Read().find(logged) != std::string::npos, !row.loads) << log.Read();
        }
    }
}

TEST(StudyVolumeChunksTest, ViewParametersEndingAfterTheGridModeDropOnlyToothPositions)
{
    Study source(true);
    FillVolume(source.GetLayerContainer());
    ChunkOutput cut;
    // 48 bytes for four vectors and ten 4-byte values make 88 bytes, so the chunk ends just before
    // the first curve.
    cut.WriteZeros(48);
    for (int i = 0; i < 10; ++i)
        cut.WriteI32(0);

    Study study(true);
    // Filled like the source, so the source can show how the curves looked before the load.
    FillVolume(study.GetLayerContainer());
    ASSERT_TRUE(Load(study, File(ChunkBytes(0x1D00, cut.GetPayload()))));
    const PanoramicCurves& curves = study.GetLayerContainer().GetViewState().panoramicCurves;
    for (int jaw = 0; jaw < 2; ++jaw) {
        SCOPED_TRACE(jaw);
        const PanoramicCurves::Curve& before
            = source.GetLayerContainer().GetViewState().panoramicCurves.GetCurve(jaw);
        EXPECT_TRUE(curves.GetCurve(jaw).controlPoints == before.controlPoints);
        ExpectSameVector(curves.GetCurve(jaw).planeVectorA, before.planeVectorA);
        EXPECT_TRUE(curves.GetCurve(jaw).toothPositions.empty());
    }
    // Jaw 1 was current before the load; a chunk that ends this early still sets it back to 0.
    EXPECT_EQ(curves.GetCurrentJaw(), 0);
}

TEST(StudyVolumeChunksTest, OldSingleFilterRangeServesBothRanges)
{
    Study study(true);
    // Two little-endian 16-bit values: 05 00 is 5 and 09 01 is 0x0109 = 265. The length 4 is
    // needed because the literal contains a zero byte.
    ASSERT_TRUE(Load(study, File(ChunkBytes(0x201, std::string("\x05\x00\x09\x01", 4)))));
    const std::uint16_t* ranges = study.GetFilterRanges();
    EXPECT_EQ(std::vector<std::uint16_t>(ranges, ranges + 4), std::vector<std::uint16_t>({ 5, 265, 5, 265 }));
}
