/*
 * Builds studies of box-shaped dental arches in memory and returns them as saved bytes for tests
 * to load. Bytes drives the work: it names one model per entry, adds two jaw blocks and then one
 * box per tooth, and saves the study. ToothPlace turns a tooth number into a centre and a turn,
 * which reach AddBox as a placement matrix. Slots from kLowerSlots up belong to the lower jaw, and
 * AddBox derives both the object's type and its jaw flag from the slot.
 */
#include "studies/ArchModelStudy.h"

#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/studies/Study.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace ZelkTest {

namespace {

constexpr int kLowerSlots = 256;

// An axis-aligned box from low to high, outward faces counter-clockwise.
void AddBox(Zelk::Geometry::Geometry& model, int slot, const float low[3], const float high[3],
    const Zelk::Math::Matrix& placement)
{
    // The raw pointer is handed to the model's items on the next line and is only borrowed from
    // then on, so it must not be deleted here.
    auto* object = new Zelk::Geometry::GeometryObject(&model, false, NamedMatricesOf(&model));
    ItemsOf(model).AdoptObject(object);
    // Upper tooth 11 gives 11 * 256 = 2816; lower tooth 36 has slot 256 + 36 = 292 and gives
    // 74752.
    object->SetType(static_cast<unsigned>(slot * 256));
    object->SetNameValue(L"box");
    object->GetObjectParameters().lowerJaw = slot >= kLowerSlots;
    object->CreateVertices(8);
    object->CreateFaces(12);
    // Bits 0, 1 and 2 of i choose low or high for x, y and z, so corner 5 is (high, low, high).
    // The face table below depends on this numbering for its winding.
    for (int i = 0; i < 8; ++i) {
        auto& v = object->GetVertices()[i];
        v.position = Zelk::Math::Point((i & 1) ? high[0] : low[0], (i & 2) ? high[1] : low[1],
            (i & 4) ? high[2] : low[2]);
        v.sourceColor = Zelk::Geometry::Color(1, 1, 1, 1);
    }
    const unsigned faces[12][3] = { { 0, 2, 1 }, { 1, 2, 3 }, { 4, 5, 6 }, { 5, 7, 6 }, { 0, 1, 4 }, { 1, 5, 4 },
        { 2, 6, 3 }, { 3, 6, 7 }, { 0, 4, 2 }, { 2, 4, 6 }, { 1, 3, 5 }, { 3, 7, 5 } };
    for (int i = 0; i < 12; ++i) {
        auto& f = object->GetFaces()[i];
        for (int k = 0; k < 3; ++k)
            f.indices[k] = faces[i][k];
        f.flags = 0;
    }
    object->SetMatrix(placement);
    object->CalculateNormals();
    object->CalculateBoundBoxLimits();
}

} // namespace

std::vector<int> ArchModelStudy::AllTeeth()
{
    std::vector<int> teeth;
    for (int quadrant = 1; quadrant <= 4; ++quadrant)
        for (int place = 1; place <= 7; ++place)
            teeth.push_back(quadrant * 10 + place);
    return teeth;
}

void ArchModelStudy::ToothPlace(int tooth, float& x, float& y, float& degrees)
{
    const int quadrant = tooth / 10;
    const bool right = quadrant == 1 || quadrant == 4;
    // Angle from +y, the right side negative.
    const double theta = (tooth % 10 - 0.5) * kToothStep * (right ? -1 : 1) * M_PI / 180.0;
    // Tooth 11 lies half a step from the middle: theta is -6.5 degrees, so x is about -2.83, y
    // about 24.84 and the turn +6.5.
    x = float(kArchRadius * std::sin(theta));
    y = float(kArchRadius * std::cos(theta));
    // The tangent of the circle at theta.
    degrees = float(-theta * 180.0 / M_PI);
}

std::string ArchModelStudy::Bytes(const std::vector<std::wstring>& names, const std::vector<int>& teeth)
{
    // Further models are added from k = 1 on, as the new study is expected to hold model 0
    // already.
    Zelk::Studies::Study study(true);
    for (std::size_t k = 1; k < names.size(); ++k)
        study.AddGeometry(Zelk::Geometry::MakeSharedScene());
    for (std::size_t k = 0; k < names.size(); ++k) {
        Zelk::Geometry::Geometry& model = *study.GetGeometry(static_cast<unsigned>(k));
        RecordsOf(model).SetName(names[k]);
        const Zelk::Math::Matrix none;
        const float upperLow[3] = { -kJaw, -kJaw, 4 };
        const float upperHigh[3] = { kJaw, kJaw, 10 };
        const float lowerLow[3] = { -kJaw, -kJaw, -10 };
        const float lowerHigh[3] = { kJaw, kJaw, -4 };
        AddBox(model, 0, upperLow, upperHigh, none);
        AddBox(model, kLowerSlots, lowerLow, lowerHigh, none);
        for (int tooth : teeth) {
            float x = 0;
            float y = 0;
            float degrees = 0;
            ToothPlace(tooth, x, y, degrees);
            Zelk::Math::Matrix placement;
            placement.Translate(x, y, 0);
            placement.RotateZ(degrees);
            // Tooth boxes are centred on their own origin, so their place in the arch comes from
            // the placement matrix alone.
            const float low[3] = { -kToothLength / 2, -kToothDepth / 2, -4 };
            const float high[3] = { kToothLength / 2, kToothDepth / 2, 4 };
            AddBox(model, tooth < 30 ? tooth : kLowerSlots + tooth, low, high, placement);
        }
    }
    std::string bytes;
    // EXPECT rather than ASSERT, because a fatal gtest assertion cannot be used in a function that
    // returns a value.
    EXPECT_TRUE(study.SaveStudyToBuffer(bytes));
    return bytes;
}

} // namespace ZelkTest
