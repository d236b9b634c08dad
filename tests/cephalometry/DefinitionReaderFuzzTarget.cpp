/*
 * Feeds arbitrary bytes to the analysis definition reader, then asks the result for its points,
 * lines and measures and reports whether the numbers that come back are finite. The evaluation
 * runs twice on the same analysis, first without a scene and then with a silent one, because some
 * lines are built only with a scene. A missing value is an acceptable answer; infinity or NaN is
 * not.
 */
#include "DefinitionReaderFuzzTarget.h"

#include "zelk/cephalometry/Cephalometry.h"
#include "zelk/cephalometry/CephalometryScene.h"

#include <QByteArray>

#include <cmath>

namespace ZelkTest {

namespace {

bool IsFinite(const Zelk::Math::Point& p)
{
    return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}

// Perpendicular and parallel lines are built only for an analysis shown in a scene.
class QuietScene : public Zelk::Cephalometry::CephalometryScene {
public:
    void NotifyComponentsChanged() override { }
    void NotifyRepaint() override { }
    void NotifyModified() override { }
    void NotifyCephalometryChanged(bool) override { }
};

bool Evaluate(const Zelk::Cephalometry::Cephalometry& analysis)
{
    const int points = static_cast<int>(analysis.GetPoints().size());
    for (int i = 0; i < points; ++i) {
        const std::optional<Zelk::Math::Point> position = analysis.FindPointPosition(analysis.GetPoints()[std::size_t(i)].id);
        if (position && !IsFinite(*position))
            return false;
    }
    for (int i = 0; i < static_cast<int>(analysis.GetLines().size()); ++i) {
        Zelk::Math::Point a, b;
        if (analysis.GetLineEnds(i, a, b) && (!IsFinite(a) || !IsFinite(b)))
            return false;
    }
    for (int i = 0; i < static_cast<int>(analysis.GetFunctions().size()); ++i) {
        const Zelk::Cephalometry::MeasureValue value = analysis.GetFunctionValueAt(i);
        if (value && !std::isfinite(*value))
            return false;
        // Every task over the record's arguments, so each measure meets every kind of reference.
        const int* arguments = analysis.GetFunctions()[std::size_t(i)].arguments;
        // Even tasks pass true as the last argument and odd ones false, so a given task meets just
        // one of the two settings.
        for (int task = 0; task <= 14; ++task) {
            const Zelk::Cephalometry::MeasureValue other
                = analysis.GetFunctionValue(task, arguments[0], arguments[1], arguments[2], arguments[3], task % 2 == 0);
            if (other && !std::isfinite(*other))
                return false;
        }
    }
    return true;
}

} // namespace

bool FuzzDefinitionReader(const std::uint8_t* data, std::size_t size)
{
    Zelk::Cephalometry::Cephalometry analysis;
    // The result of the read is ignored on purpose: even a rejected definition must leave an
    // analysis that can be evaluated.
    analysis.ReadDefinition(QByteArray(reinterpret_cast<const char*>(data), static_cast<int>(size)), L"fuzz.xml");
    if (!Evaluate(analysis))
        return false;
    QuietScene scene;
    analysis.SetScene(&scene);
    return Evaluate(analysis);
}

} // namespace ZelkTest
