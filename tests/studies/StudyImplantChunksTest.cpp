/*
 * Covers the storage of implants: their placement and flags, the definition with its numbered
 * layers, embedded mesh bytes and the geometry built from the profiles on loading. A helper adds a
 * fully described implant to a model, and the tests save it, sometimes after spoiling its
 * definition, and load the result into a fresh study. An implant that cannot be built must be left
 * out while the study still opens, whereas a damaged record makes the load fail. Older layouts and
 * extreme counts are written by hand.
 */
#include "StudyChunkTestSupport.h"
#include "support/StudyFileBuilder.h"
#include "StudyTestSupport.h"

#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/geometry/GeometryParameters.h"
#include "zelk/implants/Implant.h"
#include "zelk/studies/Study.h"
#include "zelk/utils/ChunkOutput.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

using Zelk::Geometry::Geometry;
using Zelk::Implants::Implant;
using Zelk::Implants::ImplantLayer;
using Zelk::Studies::Study;
using Zelk::Utils::ChunkOutput;
using ZelkTest::ChunkBytes;
using ZelkTest::Load;
using ZelkTest::Save;

namespace {

// Gives null when the index is past the end or the item is not an Implant. Tests that dereference
// the result directly first assert how many implants there are.
const Implant* ImplantAt(Study& study, std::size_t index)
{
    const auto& implants = ItemsOf(*study.GetGeometry(0)).GetImplants();
    return index < implants.size() ? dynamic_cast<const Implant*>(implants[index]) : nullptr;
}

// A body turned from two steps, an abutment with a mesh file and a dual guiding.
Implant* AddImplant(Geometry& model, const std::wstring& name, bool visible)
{
    auto* implant = new Implant(&model);
    auto& p = implant->GetImplantParameters();
    p.name = name;
    p.visible = visible;
    // The alpha is a whole number of 255ths because colours are stored with eight bits per
    // channel; 128 / 255 comes back within the 1e-6 the round trip allows, where a value such as
    // 0.3 would be rounded further.
    p.color = Zelk::Geometry::Color(1.0f, 0.0f, 0.0f, 128.0f / 255.0f);
    Zelk::Math::Matrix placement;
    placement.Translate(1.0f, 2.0f, 3.0f);
    implant->SetMatrixUnrecorded(placement);
    // The pivot read back through GetPivot is the point at currentPoint, so that slot has to be
    // filled and not a fixed index.
    p.points[p.currentPoint] = Zelk::Math::Point(4.0f, 5.0f, 6.0f);
    p.leading = true;
    p.jaw = 1;
    p.movementLocked = true;
    p.tooth = 36;
    auto& d = *implant->GetDefinition();
    d.name = L"Bone level \u00D8 4.1";
    d.producer = L"Maker \U0001F9B7";
    d.line = L"Line";
    d.color = Zelk::Geometry::Color(0.0f, 1.0f, 0.0f, 64.0f / 255.0f);
    d.boneLevelOffset = 0.75;
    ImplantLayer& body = *d.GetLayer(0);
    // A profile needs one radius more than it has heights: two steps of 8 and 2 go with three
    // radii. The total height of 10 is what the face count in the round trip is worked out from,
    // so changing it changes that number as well.
    body.SetHeightVector({ 8.0, 2.0 });
    body.SetRadiusVector({ 2.0, 2.0, 2.05 });
    body.topSegmentAngle = 30.0;
    ImplantLayer& abutment = *d.GetLayer(1);
    abutment.fileName = L"abutment.stl";
    abutment.meshFile = std::string(3000, 'a') + "solid";
    // Setting the outer radius by this call is expected to mark it as overridden; the round trip
    // checks outerRadiusOverride for this layer.
    d.GetLayer(4)->SetOuterRadius(1.5);
    // The cast is to a reference, so it throws if layer 9 is not a GuidingLayer, instead of
    // leaving a null pointer to be used.
    auto& guiding = dynamic_cast<Zelk::Implants::GuidingLayer&>(*d.GetLayer(9));
    guiding.SetHeightVector({ 3.0 });
    guiding.SetRadiusVector({ 2.25, 2.25 });
    guiding.dual = true;
    guiding.sleeveSpacing = 15.0f;
    // The model takes the implant together with a deleter that turns the Moveable pointer back
    // into an Implant before deleting it. The pointer returned to the caller must not be deleted
    // and is valid only while the model keeps the implant.
    ItemsOf(model).AddImplant(implant, [](Zelk::Geometry::Moveable* item) { delete static_cast<Implant*>(item); });
    // Generate comes last because it builds the layers from the profiles set above. Tests that
    // need a broken implant spoil it after this call, or this check would fail for them.
    EXPECT_TRUE(implant->Generate());
    return implant;
}

} // namespace

TEST(StudyImplantChunksTest, ImplantRoundTripsWithAlphaMeshesAndDerivedLayers)
{
    Study original(true);
    Geometry& model = *original.GetGeometry(0);
    AddImplant(model, L"Implant \U0001F600", false);
    AddImplant(model, L"Second", true);
    const std::string first = Save(original);

    Study loaded(false);
    ASSERT_TRUE(Load(loaded, first));
    // Saving the loaded study again catches a lost or altered field that none of the single checks
    // below looks at.
    EXPECT_EQ(ZelkTest::WithoutSaveFields(Save(loaded)), ZelkTest::WithoutSaveFields(first));
    ASSERT_EQ(ItemsOf(*loaded.GetGeometry(0)).GetImplants().size(), 2u);
    // The first implant was saved hidden and the second visible; the second is expected to be the
    // selected one.
    EXPECT_EQ(ParametersOf(*loaded.GetGeometry(0)).GetParameters().selectedImplant, 1);
    const Implant& implant = *ImplantAt(loaded, 0);
    const auto& p = implant.GetImplantParameters();
    EXPECT_EQ(p.name, L"Implant \U0001F600");
    EXPECT_FALSE(p.visible);
    EXPECT_NEAR(p.color.a, 128.0f / 255.0f, 1e-6);
    EXPECT_EQ(p.GetPivot().z, 6.0f);
    EXPECT_EQ(p.jaw, 1);
    EXPECT_EQ(p.tooth, 36);
    EXPECT_TRUE(p.leading && p.movementLocked);
    const auto& d = *implant.GetDefinition();
    EXPECT_EQ(d.producer, L"Maker \U0001F9B7");
    EXPECT_NEAR(d.color.a, 64.0f / 255.0f, 1e-6);
    EXPECT_DOUBLE_EQ(d.boneLevelOffset, 0.75);
    EXPECT_EQ(d.GetLayer(1)->meshFile, std::string(3000, 'a') + "solid");
    EXPECT_TRUE(d.GetLayer(4)->outerRadiusOverride);
    // Eleven rings of 40 (one per millimetre and the first), 80 triangles between two and in each cap.
    EXPECT_EQ(d.GetLayer(0)->GetFaceCount(), 10u * 80 + 2 * 80);
    // The guiding is the definition's own, kept with its spacing.
    const auto* guiding = dynamic_cast<const Zelk::Implants::GuidingLayer*>(d.GetLayer(9));
    ASSERT_NE(guiding, nullptr);
    EXPECT_FALSE(guiding->derived);
    ASSERT_EQ(guiding->radiusVector.size(), 2u);
    EXPECT_DOUBLE_EQ(guiding->radiusVector[0], 2.25);
    EXPECT_DOUBLE_EQ(guiding->GetLength(), 3.0);
    EXPECT_TRUE(guiding->dual);
    EXPECT_FLOAT_EQ(guiding->sleeveSpacing, 15.0f);
    EXPECT_GT(guiding->GetFaceCount(), 0u);
}

TEST(StudyImplantChunksTest, ImplantThatCannotBeBuiltIsSkippedAndTheStudyOpens)
{
    Study original(true);
    Geometry& model = *original.GetGeometry(0);
    AddImplant(model, L"Broken", true);
    AddImplant(model, L"Good", true);
    // A count that disagrees with the heights cannot be turned into a body.
    dynamic_cast<Implant*>(ItemsOf(model).GetImplants()[0])->GetDefinition()->GetLayer(0)->numberOfSegments = 3;
    // The capture has to exist before the load starts, since the message searched for below is
    // written during it.
    ZelkTest::LogCapture log;
    Study loaded(false);
    ASSERT_TRUE(Load(loaded, Save(original)));
    // The broken implant is not kept as an empty entry: the list holds one item, and the good
    // implant moves up to index 0.
    ASSERT_EQ(ItemsOf(*loaded.GetGeometry(0)).GetImplants().size(), 1u);
    EXPECT_EQ(ImplantAt(loaded, 0)->GetImplantParameters().name, L"Good");
    EXPECT_NE(log.Read().find("Study::LoadChunkIMPLANT Generate() implant error"), std::string::npos);
}

// Profile values that would size memory beyond any implant leave that implant out.
TEST(StudyImplantChunksTest, ImplantWithOutOfRangeProfileIsSkipped)
{
    struct Case {
        const char* name;
        std::function<void(ImplantLayer&)> spoil;
    };
    // Each case spoils one value of layer 0 and leaves the rest valid, so the skip can be traced
    // to that value. The limits tested from outside are a radius of 51 and a count of 1001
    // segments; the other cases use a height of 1e9, an offset of -1e6 and a NaN, which fails
    // ordinary range comparisons and needs its own care.
    const Case cases[] = {
        { "long height", [](ImplantLayer& l) { l.heightVector = { 1e9, 2.0 }; } },
        { "radius not a number", [](ImplantLayer& l) { l.radiusVector[1] = std::nan(""); } },
        { "wide radius", [](ImplantLayer& l) { l.radiusVector[0] = 51.0; } },
        { "segments beyond 1000", [](ImplantLayer& l) { l.SetNumberOfSegments(1001); } },
        { "far offset", [](ImplantLayer& l) { l.offset = -1e6; } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Study original(true);
        Geometry& model = *original.GetGeometry(0);
        AddImplant(model, L"Spoilt", true);
        AddImplant(model, L"Good", true);
        c.spoil(*dynamic_cast<Implant*>(ItemsOf(model).GetImplants()[0])->GetDefinition()->GetLayer(0));
        ZelkTest::LogCapture log;
        Study loaded(false);
        ASSERT_TRUE(Load(loaded, Save(original)));
        ASSERT_EQ(ItemsOf(*loaded.GetGeometry(0)).GetImplants().size(), 1u);
        EXPECT_EQ(ImplantAt(loaded, 0)->GetImplantParameters().name, L"Good");
        // The message has to name the implant and the layer, which is always 0 here because the
        // value is spoilt in that layer.
        EXPECT_NE(log.Read().find("implant 'Spoilt' skipped: layer 0"), std::string::npos);
    }
}

TEST(StudyImplantChunksTest, OlderVersionsReadTheirLayout)
{
    // Version 5: leading and jaw, lock; no tooth, no bone-level offset; layers without angles,
    // override and sleeve fields.
    ChunkOutput out;
    out.WriteText(L"Old");
    out.WriteFlagByte(true);
    out.WriteU32(0xFF0000FFu);
    out.WriteMatrix(Zelk::Math::Matrix());
    out.WritePoint(Zelk::Math::Point(1.0f, 1.0f, 1.0f));
    out.WriteFlagByte(true);
    out.WriteU32(1);
    out.WriteFlagByte(true);
    out.WriteText(L"Producer");
    out.WriteText(L"Line");
    out.WriteText(L"Catalogue");
    out.WriteU32(0xFFFFFFFFu);
    // Two layers follow. The first has number 0, one segment, an offset of 0.5, two radii of 1.75
    // and one height of 9, then an empty file name and two zero sizes. The counts stand in front
    // of their values, so a changed list needs its count changed too.
    out.WriteU32(2);
    out.WriteU32(0);
    out.WriteU32(1);
    out.WriteDouble(0.5);
    out.WriteU32(2);
    out.WriteDouble(1.75);
    out.WriteDouble(1.75);
    out.WriteU32(1);
    out.WriteDouble(9.0);
    out.WriteText(L"");
    out.WriteU32(0);
    out.WriteU32(0);
    out.WriteU32(77); // no such layer: read past
    out.WriteU32(0);
    out.WriteDouble(0.0);
    out.WriteU32(0);
    out.WriteU32(0);
    out.WriteText(L"x");
    out.WriteU32(0);
    out.WriteU32(0);
    const std::string file = ZelkTest::WithModel(ChunkBytes(0xF05, out.GetPayload()));
    Study study(false);
    ZelkTest::LogCapture log;
    ASSERT_TRUE(Load(study, file));
    const Implant* implant = ImplantAt(study, 0);
    ASSERT_NE(implant, nullptr);
    // Version 5 stores no tooth, so the field must keep its default of -1.
    EXPECT_EQ(implant->GetImplantParameters().tooth, -1);
    EXPECT_TRUE(implant->GetImplantParameters().movementLocked);
    EXPECT_EQ(implant->GetDefinition()->name, L"Catalogue");
    EXPECT_DOUBLE_EQ(implant->GetDefinition()->GetLayer(0)->radiusVector[0], 1.75);
    EXPECT_EQ(implant->GetDefinition()->GetLayer(0)->GetFaceCount(), 9u * 80 + 2 * 80); // ten rings and two caps
    EXPECT_NE(log.Read().find("unknown layer 77"), std::string::npos);
}

TEST(StudyImplantChunksTest, CutAndHostilePayloads)
{
    Study original(true);
    AddImplant(*original.GetGeometry(0), L"Implant", true);
    const std::string file = Save(original);
    const auto [prefix, payload] = ZelkTest::SplitAtChunk(file, 0xF09);
    ASSERT_FALSE(payload.empty());
    ZelkTest::LogCapture log;
    // Version 9 reads what is there: a cut at a field boundary loads, inside a field it fails;
    // either way nothing is read past the payload.
    int loadedCount = 0;
    for (std::size_t cut = 0; cut < payload.size(); ++cut) {
        Study study(false);
        const std::string bytes = prefix + ChunkBytes(0xF09, payload.substr(0, cut));
        loadedCount += Load(study, bytes) ? 1 : 0;
    }
    // The loop makes one attempt per payload byte. A count above zero shows that some cuts load,
    // and a count below the payload size shows that at least one fails.
    EXPECT_GT(loadedCount, 0);
    EXPECT_LT(loadedCount, int(payload.size()));
    // The same record as version 8: every field is required.
    for (std::size_t cut = 0; cut < 200; ++cut) {
        Study study(false);
        const std::string bytes = prefix + ChunkBytes(0xF08, payload.substr(0, cut));
        EXPECT_FALSE(study.LoadStudyFromBuffer(bytes.data(), bytes.size(), false)) << "cut at " << cut;
    }
    // Counts far past the payload fail on the data, without allocating for them.
    const auto head = [](std::uint32_t layerCount) {
        // Writes a version 9 record up to and including the layer count, without any layer. Rows
        // append layer bytes by hand, so a field added to the head has to be added here too or
        // their offsets shift.
        ChunkOutput out;
        out.WriteText(L"h");
        out.WriteFlagByte(true);
        out.WriteU32(0);
        out.WriteMatrix(Zelk::Math::Matrix());
        out.WritePoint(Zelk::Math::Point());
        out.WriteFlagByte(false);
        out.WriteU32(0);
        out.WriteFlagByte(false);
        out.WriteI32(-1);
        for (int i = 0; i < 3; ++i)
            out.WriteText(L"");
        out.WriteU32(0);
        out.WriteDouble(0.0);
        out.WriteU32(layerCount);
        return out.GetPayload();
    };
    struct Row {
        const char* name;
        std::string payload;
        bool loads;
    };
    // The first row overwrites the four length bytes of the name with 0xFF. The second ends right
    // after the layer count, a field boundary, so it loads. The third announces 0xFFFFFFFF radii
    // with 16 bytes left, room for two. The last fills a layer correctly up to its two mesh sizes,
    // which point far past the end.
    const Row rows[] = {
        { "name length", std::string(4, '\xFF') + payload.substr(4), false },
        { "layer count with no layers", head(0xFFFFFFFFu), true },
        { "radius count", head(1) + ZelkTest::U32Bytes(0) + ZelkTest::U32Bytes(8) + std::string(8, '\0')
                + ZelkTest::U32Bytes(0xFFFFFFFFu) + std::string(16, '\0'),
            false },
        { "mesh sizes", head(1) + ZelkTest::U32Bytes(1) + ZelkTest::U32Bytes(0) + std::string(8, '\0')
                + std::string(8, '\0') + std::string(16, '\0') + std::string(1, '\0') + std::string(8, '\0')
                + ZelkTest::U32Bytes(0) + ZelkTest::U32Bytes(0xFFFFFFF0u) + ZelkTest::U32Bytes(0xFFFFFFF0u),
            false },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Study study(false);
        const std::string bytes = prefix + ChunkBytes(0xF09, row.payload);
        EXPECT_EQ(study.LoadStudyFromBuffer(bytes.data(), bytes.size(), false), row.loads);
    }
}
