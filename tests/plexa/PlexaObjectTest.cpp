/*
 * Checks the scene object without any drawing: first the state a new one starts with, then the
 * small calculations on it. The tests set slots, matrices and boxes by hand and call the functions
 * directly, so no model file or OpenGL context is needed. Slots from 256 up are the lower jaw's,
 * mirroring those below.
 */
#include "programs/plexa/PlexaObject.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Plexa;

TEST(PlexaObjectTest, ANewSceneIsEmptyWithItsColourRampAndQuadrants)
{
    const auto object = std::make_unique<CMyObject>();
    EXPECT_TRUE(object->vertices.empty());
    EXPECT_TRUE(object->loadedFaces.empty());
    EXPECT_TRUE(object->upperArchCurve.empty());
    EXPECT_TRUE(object->jawTransforms.empty());
    EXPECT_EQ(object->nextMeasureId, 0);
    EXPECT_TRUE(object->buffersStale);

    // Blue fades from 1 at entry 0 to 0 at entry 36, so entry 18 is halfway at 0.5. From 252 to
    // the end the ramp is white.
    const struct {
        int entry;
        float r, g, b;
    } ramp[] = {
        { 0, 0, 0, 1 },
        { 18, 0, 0, 0.5f },
        { 36, 0, 0, 0 },
        { 72, 233 / 255.0f, 68 / 255.0f, 9 / 255.0f },
        { 252, 1, 1, 1 },
        { 255, 1, 1, 1 },
    };
    for (const auto& row : ramp) {
        SCOPED_TRACE(row.entry);
        EXPECT_FLOAT_EQ(object->colorMap[0][row.entry], row.r);
        EXPECT_FLOAT_EQ(object->colorMap[1][row.entry], row.g);
        EXPECT_FLOAT_EQ(object->colorMap[2][row.entry], row.b);
    }

    // Less 256, slots 290 and 300 are 34 and 44, so the tens digit leads to quadrants 2 and 3 as
    // 15 and 25 lead to 0 and 1.
    const struct {
        int slot;
        int quadrant;
    } quadrants[] = { { 15, 0 }, { 25, 1 }, { 290, 2 }, { 300, 3 }, { 10, 0 } };
    for (const auto& row : quadrants)
        EXPECT_EQ(object->subObjects[row.slot].manipulator.quadrant, row.quadrant) << row.slot;

    for (const int gum : { 7, 263 }) {
        const CMyColor3& c = object->subObjects[gum].color;
        EXPECT_FLOAT_EQ(c.r, 233 / 255.0f) << gum;
        EXPECT_FLOAT_EQ(c.g, 188 / 255.0f) << gum;
        EXPECT_FLOAT_EQ(c.b, 182 / 255.0f) << gum;
    }
    EXPECT_FLOAT_EQ(object->subObjects[8].color.g, 1.0f);
    EXPECT_EQ(object->subObjects[3].groupIndex, -1);
    EXPECT_EQ(object->subObjects[3].manipulator.axisDirection, CMyVector(0, 0, 30));
}

TEST(PlexaObjectTest, MeasureIdsTransparencyAndTheLowerJawFrame)
{
    const auto object = std::make_unique<CMyObject>();
    // The highest id decides, not the last or the count: 4 gives 5. With no measures left the
    // numbering starts again at 0.
    for (const int id : { 4, -1, 2 }) {
        object->measures.push_back(std::make_unique<CMyPointToPointMeasure>());
        object->measures.back()->id = id;
    }
    object->UpdateNextMeasureId();
    EXPECT_EQ(object->nextMeasureId, 5);
    object->measures.clear();
    object->UpdateNextMeasureId();
    EXPECT_EQ(object->nextMeasureId, 0);

    object->SetTransparency(0.25f);
    EXPECT_FLOAT_EQ(object->subObjects[0].alpha, 0.25f);
    EXPECT_FLOAT_EQ(object->subObjects[511].alpha, 0.25f);

    // Without lower-jaw faces the frame is slot 263's, even when that slot is empty too.
    EXPECT_EQ(GetJawBaseMatrix(*object), CMyMatrix());
    // Different shifts tell the two slots apart. Slot 256 has no faces yet, so its matrix is
    // passed over; a face count of 1 is enough to make it the frame.
    object->subObjects[263].matrix.Translate(1, 2, 3);
    object->subObjects[256].matrix.Translate(7, 0, 0);
    EXPECT_EQ(GetJawBaseMatrix(*object), object->subObjects[263].matrix);
    object->subObjects[256].faceCount = 1;
    EXPECT_EQ(GetJawBaseMatrix(*object), object->subObjects[256].matrix);

    CMySubObject& tooth = object->subObjects[11];
    tooth.boundBox.min = CMyPoint(-1, -1, -1);
    tooth.boundBox.max = CMyPoint(1, 1, 2);
    CMyMatrix lift;
    lift.Translate(0, 0, 10);
    // The box's top at z = 2, lifted by 10, gives 12.
    EXPECT_FLOAT_EQ(GetMaxViewZ(tooth, lift), 12.0f);

    tooth.faces.resize(2);
    tooth.ownVertices.resize(3);
    ResetSubObject(tooth);
    // The faces stay in the list and are shown again, while the object's own vertices are dropped.
    EXPECT_TRUE(tooth.faces[1].flags & CMyFace::Shown);
    EXPECT_TRUE(tooth.ownVertices.empty());
}
