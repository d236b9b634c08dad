/*
 * Rates how far the interview and treatment schedule are answered, and what treatment the
 * diagnostic answers call for. A topic number is mapped to Complete, Empty or Partial by looking
 * at the fields behind it, and the summaries count the complete topics and rate the count the same
 * way. Nothing is cached: a call reads the data as it stands.
 */
#include "zelk/interview/Completeness.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/interview/DiagnosticData.h"
#include "zelk/interview/DoctorInterviewData.h"
#include "zelk/interview/TreatmentScheduleData.h"

#include <algorithm>

namespace Zelk::Interview {

namespace {

Completeness AnsweredOrEmpty(bool answered)
{
    return answered ? Completeness::Complete : Completeness::Empty;
}

// For questions with two answers coded 1 and 2; 0 or another number counts as unanswered.
bool OneOfTwo(std::int32_t answer)
{
    return answer == 1 || answer == 2;
}

bool AnyMarked(const std::array<std::int32_t, 32>& teeth)
{
    return std::any_of(teeth.begin(), teeth.end(), [](std::int32_t t) { return t != 0; });
}

// Zero is tested first. Of two topics, 0 complete gives Empty, 1 gives Partial and 2 gives
// Complete. Callers that count complete topics leave partial ones out, so a study with nothing but
// partial topics reads Empty.
Completeness Summary(int complete, int topics)
{
    return complete == 0 ? Completeness::Empty : complete == topics ? Completeness::Complete : Completeness::Partial;
}

} // namespace

QColor GetCompletenessColor(Completeness completeness)
{
    // The enum's number is the index of the colour, so renumbering Completeness would swap
    // colours.
    return ApplicationSettings::ApplicationSettings::Instance().GetStatusColor(static_cast<int>(completeness));
}

Completeness DoctorInterviewData::GetTopicCompleteness(int topic) const
{
    switch (topic) {
    case Speech:
        return AnsweredOrEmpty(speech != 0);
    case FaceProportion:
        return AnsweredOrEmpty(OneOfTwo(faceProportion));
    case GingivalSmile:
        return AnsweredOrEmpty(gingivalSmile != 0);
    case DuringSmile:
        return AnsweredOrEmpty(duringSmile != 0);
    case BlackCorridors:
        return AnsweredOrEmpty(blackCorridors != 0);
    case MandibleMotion:
        return AnsweredOrEmpty(OneOfTwo(mandibleMotion));
    case TeethProportion:
        return AnsweredOrEmpty(OneOfTwo(teethProportion));
    case GingivaConstruction:
        return AnsweredOrEmpty(OneOfTwo(gingivaConstruction));
    case OralHygiene:
        return AnsweredOrEmpty(oralHygiene != 0);
    case ProfessionalHygiene:
        return AnsweredOrEmpty(OneOfTwo(professionalHygiene));
    case NecessaryTreatment:
        if (necessaryTreatment == 2)
            return Completeness::Complete;
        // Answer 1 needs the teeth marked as well: without one it stays Partial. Answer 2 needs no
        // more detail.
        if (necessaryTreatment == 1)
            return AnyMarked(necessaryTreatmentTeeth) ? Completeness::Complete : Completeness::Partial;
        return Completeness::Empty;
    case Inflammations: {
        // Two questions share this topic; one answered makes it Partial.
        const int answered = int(OneOfTwo(gingivitis)) + int(OneOfTwo(periodontitis));
        return Summary(answered, 2);
    }
    case OtherNotes:
        return AnsweredOrEmpty(OneOfTwo(otherNotes));
    case Rtg:
        return AnsweredOrEmpty(pantomogram || cephalogram || jointsClosed || jointsOpen || cbctMaxilla
            || cbctMandible || !rtgOtherText.empty());
    case Reserved:
        return AnsweredOrEmpty(OneOfTwo(reservedAnswer));
    default:
        return Completeness::Empty;
    }
}

Completeness DoctorInterviewData::GetSummaryCompleteness() const
{
    // Every topic but the X-rays, the one without an editor included: a study never reads complete.
    int complete = 0;
    int topics = 0;
    for (int topic = Speech; topic <= Reserved; ++topic) {
        if (topic == Rtg)
            continue;
        // Counted in the loop, so the total follows when the range or the skipped topic changes.
        ++topics;
        complete += GetTopicCompleteness(topic) == Completeness::Complete ? 1 : 0;
    }
    return Summary(complete, topics);
}

Completeness DoctorInterviewData::GetEditorSummaryCompleteness() const
{
    int complete = 0;
    for (int topic = Speech; topic <= Rtg; ++topic)
        complete += GetTopicCompleteness(topic) == Completeness::Complete ? 1 : 0;
    // Rtg serves both as the last topic and as the number of topics, which holds only while
    // numbering starts at 1 without gaps. Reserved lies outside this range.
    return Summary(complete, Rtg);
}

Completeness TreatmentScheduleData::GetTopicCompleteness(int topic) const
{
    switch (topic) {
    case MainProblem:
        return AnsweredOrEmpty(!mainProblem.empty());
    case PreTreatment:
        // The coding is the reverse of NecessaryTreatment: here 1 is complete by itself, and 2
        // needs a marked tooth or some text.
        if (preTreatment == 1)
            return Completeness::Complete;
        if (preTreatment == 2)
            return AnyMarked(preTreatmentTeeth) || !preTreatmentText.empty() ? Completeness::Complete
                                                                             : Completeness::Partial;
        return Completeness::Empty;
    case Diagnosis:
        return AnsweredOrEmpty(!diagnosis.empty());
    case Treatment:
        // Goal and description count equally, so either one alone gives Partial.
        return Summary(int(!treatmentGoal.empty()) + int(!treatmentDescription.empty()), 2);
    case OtherInfo:
        if (otherInfo == 1)
            return Completeness::Complete;
        if (otherInfo == 2)
            return otherNotes.empty() ? Completeness::Partial : Completeness::Complete;
        return Completeness::Empty;
    default:
        return Completeness::Empty;
    }
}

Completeness TreatmentScheduleData::GetSummaryCompleteness() const
{
    int complete = 0;
    for (int topic = MainProblem; topic <= OtherInfo; ++topic)
        complete += GetTopicCompleteness(topic) == Completeness::Complete ? 1 : 0;
    // OtherInfo is used as the topic count too, under the same condition on the numbering.
    return Summary(complete, OtherInfo);
}

// Answer 2 to either treatment question, or one of these three defect types, is enough.
bool DiagnosticData::NeedsSpecialistTreatment() const
{
    return lackOfTeethTreatment == 2 || crowdingTreatment == 2 || kidDefectTypes[Transposition]
        || kidDefectTypes[PrimaryEruptionDisorder] || kidDefectTypes[TraumaticDisplacement];
}

bool DiagnosticData::NeedsTreatment() const
{
    // The specialist case wins, so the two functions are never both true. With crowdingTreatment
    // at 1 and Transposition set, this one returns false.
    if (NeedsSpecialistTreatment())
        return false;
    // The end of the range is exclusive: just the defect types numbered below Transposition count
    // here.
    return lackOfTeethTreatment == 1 || crowdingTreatment == 1
        || std::any_of(kidDefectTypes.begin(), kidDefectTypes.begin() + Transposition, [](bool b) { return b; });
}

} // namespace Zelk::Interview
