/*
 * Stands in for a scene in tests that need tooth widths. The setters write point positions and
 * flags into the table, and a width is worked out from them at each query, so a change to a point
 * shows at once. The three notification calls add to one counter, so a test sees how many came but
 * not which kind.
 */
#pragma once

#include "zelk/history/HistoryUpdateCounter.h"
#include "zelk/math/Point.h"
#include "zelk/measurements/MeasurementScene.h"
#include "zelk/measurements/PointToPointMeasurement.h"

#include <initializer_list>
#include <map>
#include <memory>

namespace ZelkTest {

// A scene that holds only a tooth-measurement table; a point-to-point width is the distance of its
// two points, as on objects that do not move.
class TableScene : public Zelk::Measurements::MeasurementScene {
public:
    Zelk::Measurements::MeasurementScene::MeasurementList& GetMeasurements() override { return m_list; }
    Zelk::History::HistoryUpdateCounter& GetHistoryUpdateCounter() override { return m_counter; }
    void NotifyModified() override { ++notifications; }
    void NotifyComponentsChanged() override { ++notifications; }
    void NotifyRepaint() override { ++notifications; }
    Zelk::Measurements::Measurement* GetToothMeasurement(unsigned id) override
    {
        // A new id gets a null pointer from operator[], filled at once, so asking for a
        // measurement also adds it to the table.
        auto& entry = table[id];
        if (!entry)
            entry = std::make_shared<Zelk::Measurements::PointToPointMeasurement>();
        return entry.get();
    }
    const Zelk::Measurements::Measurement* FindToothMeasurement(unsigned id) const override
    {
        // Unlike GetToothMeasurement, this adds nothing: an id without an entry gives null.
        const auto found = table.find(id);
        return found == table.end() ? nullptr : found->second.get();
    }
    float GetMeasurementValue(const Zelk::Measurements::Measurement& m) const override
    {
        Zelk::Math::Point a;
        Zelk::Math::Point b;
        // One undefined point is enough to give 0, so 0 can mean an incomplete measurement as well
        // as two points in one place.
        return GetMeasurementPointPosition(m, 0, a) && GetMeasurementPointPosition(m, 1, b) ? a.Distance(b) : 0.0f;
    }
    bool GetMeasurementPointPosition(const Zelk::Measurements::Measurement& m, int index, Zelk::Math::Point& out) const override
    {
        // On false, out keeps what the caller had in it.
        if (index < 0 || index >= m.GetNumberOfPoints() || !m.GetPoints()[static_cast<std::size_t>(index)].defined)
            return false;
        out = m.GetPoints()[static_cast<std::size_t>(index)].point.position;
        return true;
    }

    // A width of 8.5 puts the points at x = 0 and x = 8.5, and GetMeasurementValue then gives 8.5.
    void SetWidth(unsigned id, float width)
    {
        Zelk::Measurements::Measurement& m = *GetToothMeasurement(id);
        m.GetPoints()[0].point.position = Zelk::Math::Point(0, 0, 0);
        m.GetPoints()[1].point.position = Zelk::Math::Point(width, 0, 0);
        m.GetPoints()[0].defined = m.GetPoints()[1].defined = true;
    }
    void SetWidths(std::initializer_list<unsigned> ids, float width)
    {
        for (unsigned id : ids)
            SetWidth(id, width);
    }
    // The entry stays in the table, marked as skipped; with its points undefined its value reads
    // 0, whatever width was set before.
    void SetAbsent(unsigned id)
    {
        Zelk::Measurements::Measurement& m = *GetToothMeasurement(id);
        m.SetSkipped(true);
        m.GetPoints()[0].defined = m.GetPoints()[1].defined = false;
    }

    std::map<unsigned, std::shared_ptr<Zelk::Measurements::Measurement>> table;
    int notifications = 0;

private:
    struct Counter : Zelk::History::HistoryUpdateCounter {
    } m_counter;
    Zelk::Measurements::MeasurementScene::MeasurementList m_list;
};

} // namespace ZelkTest
