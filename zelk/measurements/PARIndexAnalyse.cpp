/*
 * Scores the PAR index from two sources: contact measurements looked up in the scene and entries
 * typed by the user. Calculate turns both into the eleven items, and IsComplete, GetSum and
 * GetSumText read only those stored items. The setters all pass through SetEntries, which records
 * an undo command and notifies the scene but leaves the items as they were. Calculate therefore
 * has to run again after an entry or a contact changes.
 */
#include "zelk/measurements/PARIndexAnalyse.h"

#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"
#include "zelk/math/Point.h"
#include "zelk/measurements/HistoryCommandPARIndexAnalyse.h"
#include "zelk/measurements/Measurement.h"
#include "zelk/measurements/MeasurementScene.h"

#include <QCoreApplication>

#include <cmath>

namespace Zelk::Measurements {

namespace {

// Contact ids of the six segment items: upper right, anterior, left; lower right, anterior, left.
const std::initializer_list<unsigned> kSegments[6] = {
    { 54, 55, 56 },
    { 57, 58, 59, 60, 61 },
    { 62, 63, 64 },
    { 73, 74, 75 },
    { 68, 69, 70, 71, 72 },
    { 65, 66, 67 },
};

// The sum of the entries, or -1 when one is not entered.
int SumOrNone(const PARIndexAnalyse::Entries& e, std::initializer_list<int> indices)
{
    // A single -1 must end the sum, as adding it would turn 2, -1, 1 into a plausible 2.
    int sum = 0;
    for (int i : indices) {
        if (e[static_cast<std::size_t>(i)] < 0)
            return -1;
        sum += e[static_cast<std::size_t>(i)];
    }
    return sum;
}

} // namespace

std::wstring PARIndexAnalyse::GetName() const
{
    return QCoreApplication::translate("QLabel", "PAR Index").toStdWString();
}

bool PARIndexAnalyse::UsesToothMeasurement(unsigned id) const
{
    return id >= 54 && id <= 75;
}

int PARIndexAnalyse::GetContactScore(unsigned id) const
{
    if (!IsToothMeasured(id))
        return -1;
    // Displacement parallel to the occlusal plane; an absent tooth has no points and scores 0.
    double d = 0.0;
    MeasurementScene* scene = GetScene();
    const Measurement* m = scene ? scene->FindToothMeasurement(id) : nullptr;
    Math::Point a;
    Math::Point b;
    // The scene is dereferenced only after m, which is null whenever the scene is. If the type
    // differs or a position is missing, d stays 0 and the contact scores 0.
    if (m && m->GetMeasurementType() == Measurement::Type::PointToPoint && scene->GetMeasurementPointPosition(*m, 0, a)
        && scene->GetMeasurementPointPosition(*m, 1, b))
        d = std::hypot(static_cast<double>(a.x) - b.x, static_cast<double>(a.y) - b.y);
    // Each upper limit belongs to the lower score: exactly 2.0 gives 1. Points 3 apart in x and 4
    // in y give d = 5 and score 3, whatever their heights.
    if (d <= 1.0)
        return 0;
    if (d <= 2.0)
        return 1;
    if (d <= 4.0)
        return 2;
    return d <= 8.0 ? 3 : 4;
}

void PARIndexAnalyse::Calculate()
{
    for (int s = 0; s < 6; ++s) {
        int sum = 0;
        for (unsigned id : kSegments[s]) {
            const int score = GetContactScore(id);
            // One unmeasured contact voids its whole segment: scores 1, 2, 0 give 3, but 1, -1, 0
            // give -1.
            if (score < 0) {
                sum = -1;
                break;
            }
            sum += score;
        }
        m_items[static_cast<std::size_t>(s)] = sum;
    }
    const Entries& e = m_entries;
    m_items[6] = SumOrNone(e, { 0, 1, 2 });
    // Entry 3 must be present but adds nothing: entries 2, 1, 3 score 4, and -1, 1, 3 score -1.
    m_items[7] = SumOrNone(e, { 3, 4, 5 }) < 0 ? -1 : e[4] + e[5];
    // The open-bite choice selects the entry that counts: 0 scores 0 without another entry, and 1
    // takes the open-bite score.
    if (e[6] == 0)
        m_items[8] = 0;
    else if (e[6] == 1)
        m_items[8] = e[8] < 0 ? -1 : e[8];
    else
        m_items[8] = e[7] < 0 ? -1 : e[7];
    m_items[9] = e[9] < 0 ? -1 : e[9];
    m_items[10] = SumOrNone(e, { 10, 11, 12 });
}

bool PARIndexAnalyse::IsComplete() const
{
    for (int item : m_items)
        if (item < 0)
            return false;
    return true;
}

// Unscored items are skipped, so this is a partial total until IsComplete holds; GetSumText checks
// that first.
int PARIndexAnalyse::GetSum() const
{
    int sum = 0;
    for (int item : m_items)
        if (item >= 0)
            sum += item;
    return sum;
}

std::wstring PARIndexAnalyse::GetSumText() const
{
    if (!IsComplete())
        return QCoreApplication::translate("QLabel", "incomplete").toStdWString();
    return std::to_wstring(GetSum());
}

// Writes consecutive entries starting at first. Values are compared as the stored 8-bit type, and
// a call that changes nothing leaves no undo step.
void PARIndexAnalyse::SetEntries(int first, std::initializer_list<int> values, History::HistorySet* set)
{
    bool changed = false;
    int i = first;
    for (int v : values)
        changed = changed || m_entries[static_cast<std::size_t>(i++)] != static_cast<std::int8_t>(v);
    if (!changed)
        return;
    // The command is created while m_entries still holds the old values; after the write below it
    // could read only the new ones.
    auto* command = new HistoryCommandPARIndexAnalyse(set, this);
    if (set)
        set->AddCommand(command);
    else
        History::HistoryManager::Instance().AddCommand(command);
    i = first;
    for (int v : values)
        m_entries[static_cast<std::size_t>(i++)] = static_cast<std::int8_t>(v);
    if (GetScene())
        GetScene()->NotifyComponentsChanged();
}

void PARIndexAnalyse::SetRightBuccalOcclusion(int anteroPosterior, int vertical, int transverse, History::HistorySet* set)
{
    SetEntries(0, { anteroPosterior, vertical, transverse }, set);
}

void PARIndexAnalyse::SetOverjet(int fromMeasurement, int crossBite, int overjet, History::HistorySet* set)
{
    SetEntries(3, { fromMeasurement, crossBite, overjet }, set);
}

void PARIndexAnalyse::SetOverbite(int openBiteChoice, int overbite, int openBite, History::HistorySet* set)
{
    SetEntries(6, { openBiteChoice, overbite, openBite }, set);
}

void PARIndexAnalyse::SetCenterline(int value, History::HistorySet* set)
{
    SetEntries(9, { value }, set);
}

void PARIndexAnalyse::SetLeftBuccalOcclusion(int anteroPosterior, int vertical, int transverse, History::HistorySet* set)
{
    SetEntries(10, { anteroPosterior, vertical, transverse }, set);
}

} // namespace Zelk::Measurements
