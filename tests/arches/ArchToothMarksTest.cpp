#include "zelk/arches/ArchCurve.h"
#include "zelk/arches/ArchMandible.h"
#include "zelk/arches/ArchMaxilla.h"
#include "zelk/arches/ArchScene.h"
#include "zelk/arches/ArchToothTable.h"
#include "zelk/math/Matrix.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <utility>
#include <vector>

using namespace Zelk::Arches;
using Zelk::Math::Matrix;
using Zelk::Math::Point;

namespace {

// Marks of bracketed teeth by id (type code = id + 1000 so that it differs from the id), widths of
// measured teeth and the values of measurements that are held but not measured.
class MarkScene : public ArchScene {
public:
    void NotifyComponentsChanged() override { }
    void NotifyRepaint() override { }
    bool GetToothMark(int toothId, Point& mark, int& typeCode) const override
    {
        asked.push_back(toothId);
        const auto found = marks.find(toothId);
        if (found == marks.end())
            return false;
        mark = found->second;
        typeCode = toothId + 1000;
        return true;
    }
    bool GetToothWidth(int toothId, float& width) const override
    {
        const auto found = widths.find(toothId);
        if (found == widths.end())
            return false;
        width = found->second;
        return true;
    }
    bool GetToothMeasurementValue(int toothId, float& value) const override
    {
        const auto found = held.find(toothId);
        if (found != held.end()) {
            value = found->second;
            return true;
        }
        return GetToothWidth(toothId, value);
    }
    std::map<int, Point> marks;
    std::map<int, float> widths;
    std::map<int, float> held;
    mutable std::vector<int> asked;
};

} // namespace

TEST(ArchToothMarksTest, MarksAreVisitedFirstSideThenSecond)
{
    const ArchToothTable upper(8, 0);
    std::vector<int> ids;
    upper.ForEachToothId([&ids](int id) {
        ids.push_back(id);
        return true;
    });
    const std::vector<int> expected = { 8, 9, 10, 11, 12, 13, 14, 15, 0, 1, 2, 3, 4, 5, 6, 7 };
    EXPECT_EQ(ids, expected);
    // Stopping early stops the walk.
    int visited = 0;
    ArchToothTable(16, 24).ForEachToothId([&visited](int id) {
        ++visited;
        return id != 18;
    });
    EXPECT_EQ(visited, 3);
}

TEST(ArchToothMarksTest, FindToothMarkAt)
{
    struct Row {
        const char* name;
        std::map<int, Point> marks;
        Point at;
        Matrix matrix;
        int expected;
    };
    Matrix shifted;
    shifted.Translate(1.0f, 0.0f, 0.0f);
    const Row rows[] = {
        { "no bracketed tooth", {}, Point(0, 0, 0), Matrix(), -1 },
        { "just under 0.02 away", { { 9, Point(0.0199f, 0, 5) } }, Point(0, 0, 0), Matrix(), 1009 },
        { "0.02 away is out of reach", { { 9, Point(0.02f, 0, 0) } }, Point(0, 0, 0), Matrix(), -1 },
        { "the depth does not count", { { 2, Point(0.01f, 0, -50) } }, Point(0, 0, 0), Matrix(), 1002 },
        { "the first side wins over a nearer second-side mark",
            { { 1, Point(0, 0, 0) }, { 12, Point(0.015f, 0, 0) } }, Point(0, 0, 0), Matrix(), 1012 },
        { "the mark goes through the matrix", { { 4, Point(-1, 0, 0) } }, Point(0, 0, 0), shifted, 1004 },
        { "an id of the other jaw is never asked", { { 20, Point(0, 0, 0) } }, Point(0, 0, 0), Matrix(), -1 },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MarkScene scene;
        scene.marks = row.marks;
        ArchCurve curve(&scene, 8, 0);
        EXPECT_EQ(curve.FindToothMarkAt(row.at.x, row.at.y, row.matrix), row.expected);
    }
    EXPECT_EQ(ArchToothTable(8, 0).FindToothMarkAt(nullptr, 0, 0, Matrix()), -1);
}

TEST(ArchToothMarksTest, WidthSumCountsEveryHeldMeasurement)
{
    // Skipped or incomplete measurements still count with their values; only the jaw's ids do.
    MarkScene scene;
    scene.widths = { { 3, 8.554f } };
    scene.held = { { 12, 8.555f }, { 5, 0.0f }, { 20, 7.0f } };
    ArchMaxilla upper(&scene);
    EXPECT_FLOAT_EQ(upper.GetTeethWidthSum(), 17.11f);
    ArchMandible lower(&scene);
    EXPECT_FLOAT_EQ(lower.GetTeethWidthSum(), 7.0f);
    ArchMaxilla alone(nullptr);
    EXPECT_EQ(alone.GetTeethWidthSum(), 0.0f);
}
