/*
 * Checks how interview answers turn into a completeness of empty, partial or complete, and how
 * diagnostic ticks decide between ordinary and specialist treatment. The tables start each row
 * from a fresh record, apply one small set of answers and compare the result for a single topic or
 * flag pair. The remaining tests fill one record step by step, so the order of their assignments
 * matters: each expectation describes the answers given up to that point. Two summaries of the
 * clinical study are told apart, since they count different topics.
 */
#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/interview/DiagnosticData.h"
#include "zelk/interview/DoctorInterviewData.h"
#include "zelk/interview/TreatmentScheduleData.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Zelk::Interview;

namespace {

// Turns the value into a word so that a failed comparison prints readable text. Whatever is
// neither Complete nor Empty comes out as "partial".
const char* Name(Completeness c)
{
    return c == Completeness::Complete ? "complete" : c == Completeness::Empty ? "empty" : "partial";
}

} // namespace

TEST(CompletenessTest, ClinicalStudyTopics)
{
    using D = DoctorInterviewData;
    // The accepted range differs by topic: oral hygiene takes 5 as an answer, while a face
    // proportion of 3 still counts as unanswered. For the X-ray topic a tick or the free text
    // completes it, but marked teeth alone leave it empty.
    const struct {
        const char* name;
        int topic;
        std::function<void(D&)> answer;
        Completeness expected;
    } rows[] = {
        { "speech unanswered", D::Speech, [](D&) { }, Completeness::Empty },
        { "speech answered", D::Speech, [](D& d) { d.speech = 2; }, Completeness::Complete },
        { "oral hygiene 5", D::OralHygiene, [](D& d) { d.oralHygiene = 5; }, Completeness::Complete },
        { "face proportion 3 is no answer", D::FaceProportion, [](D& d) { d.faceProportion = 3; },
            Completeness::Empty },
        { "mandible motion 1", D::MandibleMotion, [](D& d) { d.mandibleMotion = 1; }, Completeness::Complete },
        { "necessary treatment no", D::NecessaryTreatment, [](D& d) { d.necessaryTreatment = 2; },
            Completeness::Complete },
        { "necessary treatment yes without teeth", D::NecessaryTreatment, [](D& d) { d.necessaryTreatment = 1; },
            Completeness::Partial },
        { "necessary treatment yes with a tooth", D::NecessaryTreatment,
            [](D& d) {
                // Here 1 means yes and asks for at least one marked tooth. The answer 2 means no
                // and completes the topic without teeth.
                d.necessaryTreatment = 1;
                d.necessaryTreatmentTeeth[30] = 1;
            },
            Completeness::Complete },
        { "inflammations none", D::Inflammations, [](D&) { }, Completeness::Empty },
        { "inflammations one", D::Inflammations, [](D& d) { d.gingivitis = 1; }, Completeness::Partial },
        { "inflammations both", D::Inflammations,
            [](D& d) {
                // This topic has two questions: answering one gives Partial, and it takes both to
                // reach Complete. The value itself does not matter, as 1 and 2 both count.
                d.gingivitis = 1;
                d.periodontitis = 2;
            },
            Completeness::Complete },
        { "RTG teeth alone", D::Rtg, [](D& d) { d.rtgTeeth[0] = 1; }, Completeness::Empty },
        { "RTG tick", D::Rtg, [](D& d) { d.cbctMandible = true; }, Completeness::Complete },
        { "RTG other text", D::Rtg, [](D& d) { d.rtgOtherText = L"bite wings"; }, Completeness::Complete },
    };
    for (const auto& row : rows) {
        // A new record for each row keeps the answers of one case out of the next.
        D data;
        row.answer(data);
        EXPECT_STREQ(Name(data.GetTopicCompleteness(row.topic)), Name(row.expected)) << row.name;
    }
}

TEST(CompletenessTest, AClinicalStudyAnsweredInEveryEditorStaysPartial)
{
    DoctorInterviewData data;
    EXPECT_EQ(data.GetSummaryCompleteness(), Completeness::Empty);
    // The chained assignments give each field the same valid answer. Together with the lines below
    // they answer every topic that the summary asks for except the one behind reservedAnswer.
    data.speech = data.faceProportion = data.gingivalSmile = data.duringSmile = data.blackCorridors = 1;
    data.mandibleMotion = data.teethProportion = data.gingivaConstruction = data.professionalHygiene = 1;
    data.oralHygiene = 3;
    data.necessaryTreatment = 2;
    data.gingivitis = data.periodontitis = 2;
    data.otherNotes = 2;
    data.pantomogram = true;
    EXPECT_EQ(data.GetSummaryCompleteness(), Completeness::Partial) << "the topic without editor is never answered";
    // This single field lifts the summary from Partial to Complete, so it is counted here although
    // no editor sets it.
    data.reservedAnswer = 1;
    EXPECT_EQ(data.GetSummaryCompleteness(), Completeness::Complete);
    data.pantomogram = false;
    EXPECT_EQ(data.GetSummaryCompleteness(), Completeness::Complete) << "the X-rays do not count";

    const auto& settings = Zelk::ApplicationSettings::ApplicationSettings::Instance();
    // Colour 0 stands for a complete state and colour 1 for an empty one. The X-ray topic shows
    // colour 1 because its only tick was taken back above, while the summary keeps colour 0.
    EXPECT_EQ(data.GetSummaryColor(), settings.GetStatusColor(0));
    EXPECT_EQ(DoctorInterviewData().GetSummaryColor(), settings.GetStatusColor(1));
    EXPECT_EQ(data.GetTopicColor(DoctorInterviewData::Rtg), settings.GetStatusColor(1));
}

// This summary counts the X-rays and leaves out reservedAnswer, the reverse of
// GetSummaryCompleteness. The fourteen topics are the nine fields set to 1, oral hygiene,
// necessary treatment, the two inflammation fields as one topic, other notes and the X-rays.
TEST(CompletenessTest, TheEditorsRootCountsTheFourteenAskedTopics)
{
    DoctorInterviewData data;
    EXPECT_EQ(data.GetEditorSummaryCompleteness(), Completeness::Empty);
    data.speech = 1;
    EXPECT_EQ(data.GetEditorSummaryCompleteness(), Completeness::Partial);
    data.faceProportion = data.gingivalSmile = data.duringSmile = data.blackCorridors = 1;
    data.mandibleMotion = data.teethProportion = data.gingivaConstruction = data.professionalHygiene = 1;
    data.oralHygiene = 3;
    data.necessaryTreatment = 2;
    data.gingivitis = data.periodontitis = 2;
    data.otherNotes = 2;
    EXPECT_EQ(data.GetEditorSummaryCompleteness(), Completeness::Partial) << "the X-rays count here";
    data.rtgOtherText = L"bite-wing";
    EXPECT_EQ(data.GetEditorSummaryCompleteness(), Completeness::Complete) << "the field without editor does not";
    // The same answers are Complete for the editor and Partial here, because reservedAnswer is
    // still unset.
    EXPECT_EQ(data.GetSummaryCompleteness(), Completeness::Partial);
}

TEST(CompletenessTest, TreatmentScheduleTopics)
{
    using T = TreatmentScheduleData;
    // The yes and no codes run the other way than for necessaryTreatment above: in preTreatment
    // and otherInfo, 1 means nothing is needed and completes the topic, while 2 asks for details
    // and stays Partial until they are given.
    const struct {
        const char* name;
        int topic;
        std::function<void(T&)> answer;
        Completeness expected;
    } rows[] = {
        { "main problem", T::MainProblem, [](T& t) { t.mainProblem = L"crowding"; }, Completeness::Complete },
        { "pre-treatment not needed", T::PreTreatment, [](T& t) { t.preTreatment = 1; }, Completeness::Complete },
        { "pre-treatment without details", T::PreTreatment, [](T& t) { t.preTreatment = 2; },
            Completeness::Partial },
        { "pre-treatment with a tooth", T::PreTreatment,
            [](T& t) {
                // One marked tooth is detail enough, so no text is needed beside it.
                t.preTreatment = 2;
                t.preTreatmentTeeth[3] = 1;
            },
            Completeness::Complete },
        { "pre-treatment unanswered", T::PreTreatment, [](T&) { }, Completeness::Empty },
        { "diagnosis empty", T::Diagnosis, [](T&) { }, Completeness::Empty },
        { "goal only", T::Treatment, [](T& t) { t.treatmentGoal = L"class I"; }, Completeness::Partial },
        { "goal and description", T::Treatment,
            [](T& t) {
                t.treatmentGoal = L"class I";
                t.treatmentDescription = L"brackets";
            },
            Completeness::Complete },
        { "other info with details missing", T::OtherInfo, [](T& t) { t.otherInfo = 2; }, Completeness::Partial },
        { "other info none needed", T::OtherInfo, [](T& t) { t.otherInfo = 1; }, Completeness::Complete },
    };
    for (const auto& row : rows) {
        T data;
        row.answer(data);
        EXPECT_STREQ(Name(data.GetTopicCompleteness(row.topic)), Name(row.expected)) << row.name;
    }
    T schedule;
    schedule.mainProblem = L"x";
    EXPECT_EQ(schedule.GetSummaryCompleteness(), Completeness::Partial);
    // Each of the remaining topics gets its shortest complete answer. The treatment topic needs
    // both the goal and the description, hence the double assignment.
    schedule.preTreatment = 1;
    schedule.diagnosis = L"d";
    schedule.treatmentGoal = schedule.treatmentDescription = L"g";
    schedule.otherInfo = 1;
    EXPECT_EQ(schedule.GetSummaryCompleteness(), Completeness::Complete);
    EXPECT_EQ(T().GetSummaryCompleteness(), Completeness::Empty);
}

// In these rows at most one of the two flags is true. A treatment answer of 1 leads to ordinary
// treatment and 2 to a specialist, while a ticked defect type decides by its index: 0 and 7 are
// ordinary, 8 and 10 need a specialist.
TEST(CompletenessTest, WhoNeedsTreatmentAndWhoASpecialist)
{
    const struct {
        const char* name;
        std::function<void(DiagnosticData&)> answer;
        bool treatment, specialist;
    } rows[] = {
        { "nothing ticked", [](DiagnosticData&) { }, false, false },
        { "crowding with listed appliances", [](DiagnosticData& d) { d.crowdingTreatment = 1; }, true, false },
        { "missing teeth, different", [](DiagnosticData& d) { d.lackOfTeethTreatment = 2; }, false, true },
        { "diastema", [](DiagnosticData& d) { d.kidDefectTypes[7] = true; }, true, false },
        { "crossbite", [](DiagnosticData& d) { d.kidDefectTypes[0] = true; }, true, false },
        { "transposition", [](DiagnosticData& d) { d.kidDefectTypes[8] = true; }, false, true },
        { "traumatic displacement beats crowding", [](DiagnosticData& d) {
             // Crowding alone would set the treatment flag, as in the second row. The specialist
             // defect clears it instead of being reported next to it.
             d.kidDefectTypes[10] = true;
             d.crowdingTreatment = 1;
         },
            false, true },
    };
    for (const auto& row : rows) {
        DiagnosticData data;
        row.answer(data);
        EXPECT_EQ(data.NeedsTreatment(), row.treatment) << row.name;
        EXPECT_EQ(data.NeedsSpecialistTreatment(), row.specialist) << row.name;
    }
}
