#pragma once

#include "zelk/interview/Completeness.h"
#include "zelk/interview/ScheduleItem.h"

#include <QDate>
#include <QString>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace Zelk::Interview {

// The treatment schedule of a case.
struct TreatmentScheduleData {
    // Dated today, named "Doctor interview" (translated) like the clinical study.
    TreatmentScheduleData();

    // The topics in the editor's order.
    enum Topic { MainProblem = 1, PreTreatment, Diagnosis, Treatment, OtherInfo };
    Completeness GetTopicCompleteness(int topic) const;
    Completeness GetSummaryCompleteness() const;
    QColor GetTopicColor(int topic) const { return GetCompletenessColor(GetTopicCompleteness(topic)); }
    QColor GetSummaryColor() const { return GetCompletenessColor(GetSummaryCompleteness()); }

    // Each item's list text followed by "%%%", in list order.
    std::wstring GetWiresText() const { return JoinListTexts(wires); }
    std::wstring GetDevicesText() const { return JoinListTexts(devices); }
    std::wstring GetTreatmentsText() const { return JoinListTexts(treatments); }
    static std::wstring JoinListTexts(const std::vector<ScheduleItem>& items);
    // The chosen bracket line's name, or "brak wybranego aparatu stalego" when none is chosen.
    std::wstring GetBracketLineName() const;
    // The labels the schedule's editor gives its three bracket lines (1 to 3), all of the Roth
    // prescription: a metal, a self-ligating and an aesthetic one; empty for any other number.
    static QString GetBracketLineLabel(int line);

    std::wstring name;
    QDate date;
    std::wstring mainProblem;
    // 2 asks for the details below, 1 does not, 0 not answered.
    std::int32_t preTreatment = 0;
    std::wstring preTreatmentText;
    std::array<std::int32_t, 32> preTreatmentTeeth {};
    std::wstring diagnosis;
    std::wstring treatmentGoal;
    std::wstring treatmentDescription;
    // 1 to 3: one of the editor's bracket lines; 0 none.
    std::int32_t bracketLine = 0;
    std::wstring bracketsText;
    std::vector<ScheduleItem> wires;
    std::vector<ScheduleItem> devices;
    std::vector<ScheduleItem> treatments;
    std::wstring visitFrequency;
    std::wstring treatmentRecommendations;
    std::wstring retentionRecommendations;
    // 1 no details, 2 details in otherNotes, 0 not answered.
    std::int32_t otherInfo = 0;
    std::wstring otherNotes;
};

} // namespace Zelk::Interview
