#pragma once

#include "zelk/measurements/Analyse.h"

#include <array>
#include <cstdint>

namespace Zelk::History {
class HistorySet;
}

namespace Zelk::Measurements {

// The PAR index. Six segment items come from the contact-point displacements of the 22 contact
// measurements, measured parallel to the occlusal plane (the scene's x-y plane); five items come from
// the user's entries. An item that cannot be scored is -1: a segment with a contact not yet measured,
// an occlusal item not yet entered. The index is complete only when all eleven items are scored.
class PARIndexAnalyse : public Analyse {
public:
    using Entries = std::array<std::int8_t, 13>;
    static constexpr int kItemCount = 11;

    explicit PARIndexAnalyse(MeasurementScene* scene)
        : Analyse(scene)
    {
    }

    std::wstring GetName() const override;
    bool UsesToothMeasurement(unsigned id) const override;
    int GetStartToothMeasurement() const override { return 54; }

    // The user's 13 entries, stored with the study and the laboratory file; -1 is not entered.
    // Right buccal occlusion (antero-posterior, vertical, transverse), overjet (from a measurement,
    // cross-bite, overjet score), overbite (open-bite choice, overbite, open-bite score), centreline,
    // left buccal occlusion.
    Entries& GetScores() { return m_entries; }
    const Entries& GetScores() const { return m_entries; }

    // The editors' setters: when a value changes, an undo step of its own (or a command in the
    // caller's set), then the lists refresh.
    void SetRightBuccalOcclusion(int anteroPosterior, int vertical, int transverse, History::HistorySet* set = nullptr);
    void SetOverjet(int fromMeasurement, int crossBite, int overjet, History::HistorySet* set = nullptr);
    void SetOverbite(int openBiteChoice, int overbite, int openBite, History::HistorySet* set = nullptr);
    void SetCenterline(int value, History::HistorySet* set = nullptr);
    void SetLeftBuccalOcclusion(int anteroPosterior, int vertical, int transverse, History::HistorySet* set = nullptr);

    // Scores the contacts and the eleven items; reads only.
    void Calculate();
    // 0 up to 1 mm, 1 up to 2, 2 up to 4, 3 up to 8, 4 above; -1 for a contact not measured.
    int GetContactScore(unsigned id) const;
    // Items 1 to 11 (index 0 to 10); -1 when not available.
    int GetItem(int index) const { return index >= 0 && index < kItemCount ? m_items[index] : -1; }
    // Every item scored.
    bool IsComplete() const;
    // The sum of the items that are scored.
    int GetSum() const;
    // The sum, or the translated "incomplete".
    std::wstring GetSumText() const;

private:
    void SetEntries(int first, std::initializer_list<int> values, History::HistorySet* set);

    Entries m_entries { -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1 };
    std::array<int, kItemCount> m_items { -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1 };
};

} // namespace Zelk::Measurements
