#pragma once

#include "zelk/interview/Completeness.h"

#include <QDate>

#include <array>
#include <cstdint>
#include <string>

namespace Zelk::Interview {

// The fourteen-topic clinical study. Answer codes: 0 not answered, 1 the first answer, 2 the second.
struct DoctorInterviewData {
    // Dated today, named "Doctor interview" (translated); the second date is today plus five days.
    DoctorInterviewData();

    // One flag per tooth index 0 to 31 (FDI 11-18, 21-28, 31-38, 41-48).
    using ToothSet = std::array<std::int32_t, 32>;

    // The topics in the editor's order; the last one has no editor.
    enum Topic {
        Speech = 1,
        FaceProportion,
        GingivalSmile,
        DuringSmile,
        BlackCorridors,
        MandibleMotion,
        TeethProportion,
        GingivaConstruction,
        OralHygiene,
        ProfessionalHygiene,
        NecessaryTreatment,
        Inflammations,
        OtherNotes,
        Rtg,
        Reserved
    };
    Completeness GetTopicCompleteness(int topic) const;
    // Over every topic but the X-rays.
    Completeness GetSummaryCompleteness() const;
    // Over the fourteen topics the clinical-study editor asks, the X-rays included and the field
    // without an editor not: what the editor's root item shows.
    Completeness GetEditorSummaryCompleteness() const;
    QColor GetEditorSummaryColor() const { return GetCompletenessColor(GetEditorSummaryCompleteness()); }
    QColor GetTopicColor(int topic) const { return GetCompletenessColor(GetTopicCompleteness(topic)); }
    QColor GetSummaryColor() const { return GetCompletenessColor(GetSummaryCompleteness()); }

    QDate date;
    std::wstring name;
    // Kept and copied; nothing edits it.
    QDate secondDate;

    std::int32_t speech = 0;
    std::wstring speechText;
    std::int32_t faceProportion = 0;
    std::wstring faceProportionText;
    std::int32_t gingivalSmile = 0;
    std::wstring gingivalSmileText;
    std::int32_t duringSmile = 0;
    std::int32_t blackCorridors = 0;
    std::int32_t mandibleMotion = 0;
    std::wstring mandibleMotionText;
    std::int32_t teethProportion = 0;
    std::wstring teethProportionText;
    std::int32_t gingivaConstruction = 0;
    std::wstring gingivaConstructionText;
    // 1 ("1 - bad") to 5 ("5 - good").
    std::int32_t oralHygiene = 0;
    std::int32_t professionalHygiene = 0;
    std::wstring professionalHygieneText;
    std::int32_t necessaryTreatment = 0;
    std::wstring necessaryTreatmentText;
    ToothSet necessaryTreatmentTeeth {};
    std::int32_t gingivitis = 0;
    std::wstring gingivitisText;
    ToothSet gingivitisTeeth {};
    std::int32_t periodontitis = 0;
    std::wstring periodontitisText;
    ToothSet periodontitisTeeth {};
    std::int32_t otherNotes = 0;
    std::wstring otherNotesText;
    bool pantomogram = false;
    bool cephalogram = false;
    bool jointsClosed = false;
    bool jointsOpen = false;
    bool cbctMaxilla = false;
    bool cbctMandible = false;
    ToothSet rtgTeeth {};
    std::wstring rtgOtherText;
    // No editor sets these; they pass from file to file.
    std::int32_t reservedAnswer = 0;
    std::wstring reservedText;
};

} // namespace Zelk::Interview
