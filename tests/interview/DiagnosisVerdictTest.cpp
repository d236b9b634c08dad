/*
 * Walks the diagnosis questionnaire along its branches and checks the verdict at the end of each
 * path. Age and defect choose the first branch, later answers choose the following pages, and an
 * answer that is missing or out of range on the way gives no verdict. Answers that lie off the
 * chosen path must have no influence, so several rows set one on purpose. The second test takes
 * the same kind of answers through Evaluate, which turns only some verdicts into a stored
 * conclusion and reports whether it did so.
 */
#include "zelk/interview/DiagnosisVerdict.h"
#include "zelk/interview/DiagnosticData.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Zelk::Interview;
using V = DiagnosisVerdict;

namespace {

// Puts the record on the adult branch, where defect 1 leads to the dental questions and 2 to the
// skeletal ones.
void Adult(DiagnosticData& d, int defect)
{
    d.patientAge = 1;
    d.defect = defect;
}

// A child whose growth affects the treatment, has not ended and needs orthopaedic treatment: the
// defect-type pages follow.
void GrowingChild(DiagnosticData& d, int defectType)
{
    // Every answer here is a turn on the way, so changing one sends the rows that use this helper
    // down another branch. The defectType then selects the pages: 1 narrow jaw, 2 class 3, 3 class
    // 2, 4 vertical.
    d.patientAge = 2;
    d.defect = 2;
    d.kidGrowthAffectsTreatment = 1;
    d.kidEndGrowth = 2;
    d.kidGrowingSurgery = 2;
    d.kidOrthopedicTreatment = 1;
    d.defectType = defectType;
}

} // namespace

TEST(DiagnosisVerdictTest, PathsEndOnTheirVerdicts)
{
    const struct {
        const char* name;
        std::function<void(DiagnosticData&)> answer;
        V expected;
    } rows[] = {
        { "new record", [](DiagnosticData&) { }, V::None },
        { "age only", [](DiagnosticData& d) { d.patientAge = 1; }, V::None },
        { "adult dental, disease, only brackets",
            [](DiagnosticData& d) {
                // With an additional disease present, matureDiseaseTreatment decides, and the
                // dental treatment questions are not needed.
                Adult(d, 1);
                d.matureAdditionalDisease = 1;
                d.matureDiseaseTreatment = 1;
            },
            V::Treat },
        { "adult dental, no disease, different devices",
            [](DiagnosticData& d) {
                // The path runs from no disease (2) to treatment with other means (2) and then to
                // different devices (2). The disease answer at the end would mean Treat on the
                // other branch, so it shows that stale answers are not read.
                Adult(d, 1);
                d.matureAdditionalDisease = 2;
                d.matureDentalTreatment = 2;
                d.matureDentalDevices = 2;
                d.matureDiseaseTreatment = 1; // off the path
            },
            V::NoTreatDevice },
        { "adult dental, devices unanswered",
            [](DiagnosticData& d) {
                // The answer 2 for the treatment opens the question about devices. As long as that
                // one is unanswered, the path has no end and no verdict.
                Adult(d, 1);
                d.matureAdditionalDisease = 2;
                d.matureDentalTreatment = 2;
            },
            V::None },
        { "adult skeletal, surgery",
            [](DiagnosticData& d) {
                Adult(d, 2);
                // Surgery ends the adult skeletal path at once. Only the answer 2 leads on to
                // camouflage, as in the next row.
                d.matureSurgery = 1;
            },
            V::NoTreat },
        { "adult skeletal, camouflage with listed devices",
            [](DiagnosticData& d) {
                // Refusing surgery and choosing 2 for camouflage leads to the device question,
                // where 1 gives Treat. With 2 there, the conclusion test below gets the device
                // verdict.
                Adult(d, 2);
                d.matureSurgery = 2;
                d.matureCamouflageTreatment = 2;
                d.matureCamouflageDevices = 1;
            },
            V::Treat },
        { "child dental, growing, diastema",
            [](DiagnosticData& d) {
                d.patientAge = 2;
                d.defect = 1;
                // While dental growth has not ended, the ticked defect types decide instead of the
                // questions for a grown patient.
                d.kidDentalEndGrowth = 2;
                d.kidDefectTypes[7] = true;
            },
            V::Treat },
        { "child dental, growing, transposition wins over crowding",
            [](DiagnosticData& d) {
                d.patientAge = 2;
                d.defect = 1;
                d.kidDentalEndGrowth = 2;
                // The order of the checks matters: crowdingTreatment 1 alone would allow
                // treatment, but the transposition is stronger and turns the verdict to NoTreat.
                d.kidDefectTypes[DiagnosticData::Transposition] = true;
                d.crowding = true;
                d.crowdingTreatment = 1;
            },
            V::NoTreat },
        { "child dental, growing, nothing ticked",
            [](DiagnosticData& d) {
                // The branch is fully chosen, yet without a ticked defect or a treatment answer
                // there is nothing to judge.
                d.patientAge = 2;
                d.defect = 1;
                d.kidDentalEndGrowth = 2;
            },
            V::None },
        { "child dental, grown, added disease, different devices",
            [](DiagnosticData& d) {
                d.patientAge = 2;
                d.defect = 1;
                // Ended growth moves a child to questions of its own. They run like the adult
                // ones: disease present, other treatment (2), different devices (2).
                d.kidDentalEndGrowth = 1;
                d.kidDentalAddDiseases = 1;
                d.kidDiseaseTreatment = 2;
                d.kidDiseaseDevices = 2;
            },
            V::NoTreatDevice },
        { "child skeletal, grown, surgery",
            [](DiagnosticData& d) {
                d.patientAge = 2;
                d.defect = 2;
                d.kidGrowthAffectsTreatment = 1;
                d.kidEndGrowth = 1;
                d.kidEndGrowthSurgery = 1;
            },
            V::NoTreat },
        { "child skeletal, growing, growth problem, observation",
            [](DiagnosticData& d) {
                // The helper's orthopaedic answer is overwritten with 2, so the path turns to the
                // growth problem questions before any defect type is asked. That is why defectType
                // can stay 0.
                GrowingChild(d, 0);
                d.kidOrthopedicTreatment = 2;
                d.kidGrowthProblem = 1;
                d.kidPreTreatment = 2;
                d.kidObservationTreatment = 1;
            },
            V::Treat },
        { "child skeletal, growth without effect, pre-treatment, different devices",
            [](DiagnosticData& d) {
                d.patientAge = 2;
                d.defect = 2;
                // The answer 2 skips the questions about the end of growth, which are therefore
                // left unset here.
                d.kidGrowthAffectsTreatment = 2;
                d.kidNoEffectSurgery = 2;
                d.kidNoEffectPreTreatment = 1;
                d.kidNoEffectPreTreatmentTreatment = 2;
                d.kidNoEffectPreTreatmentDevices = 2;
            },
            V::NoTreatDevice },
        { "narrow jaw 11-15, hyrax and palatal implants",
            [](DiagnosticData& d) {
                // The hyrax alone gives Treat in the next row; adding palatal implants turns the
                // same page to NoTreat. One tick that rules treatment out outweighs one that
                // allows it.
                GrowingChild(d, 1);
                d.narrowJawOrthopedic = 1;
                d.narrowJawAge = 2;
                d.hyrax = true;
                d.palatalImplants = true;
            },
            V::NoTreat },
        { "narrow jaw 11-15, hyrax",
            [](DiagnosticData& d) {
                GrowingChild(d, 1);
                d.narrowJawOrthopedic = 1;
                d.narrowJawAge = 2;
                d.hyrax = true;
            },
            V::Treat },
        { "narrow jaw under 11, nothing ticked",
            [](DiagnosticData& d) {
                // The boxes depend on narrowJawAge. The tick for sarpe does not belong to age
                // answer 1, so the page counts as unanswered.
                GrowingChild(d, 1);
                d.narrowJawOrthopedic = 1;
                d.narrowJawAge = 1;
                d.sarpe = true; // a box of another age
            },
            V::None },
        { "narrow jaw, age not essential, board",
            [](DiagnosticData& d) {
                // With narrowJawOrthopedic at 2 the age is not asked, and the board decides
                // although narrowJawAge is unset.
                GrowingChild(d, 1);
                d.narrowJawOrthopedic = 2;
                d.board = true;
            },
            V::Treat },
        { "class 3 maxilla over 10, observation (the item says no treat)",
            [](DiagnosticData& d) {
                // The verdict follows from the path, not from the wording of the item: observation
                // gives Treat here.
                GrowingChild(d, 2);
                d.class3Orthopedic = 1;
                d.class3Jaw = 1;
                d.class3MaxillaAge = 2;
                d.observation = true;
            },
            V::Treat },
        { "class 3 mandible, family defect, surgery",
            [](DiagnosticData& d) {
                // For the mandible (class3Jaw 2) the family defect is asked in place of the age,
                // and surgery gives the temporary refusal rather than NoTreat.
                GrowingChild(d, 2);
                d.class3Orthopedic = 1;
                d.class3Jaw = 2;
                d.class3FamilyDefect = 2;
                d.surgery = true;
            },
            V::NoTreatTemporary },
        { "class 3 without orthopedic effect, crossbite correction",
            [](DiagnosticData& d) {
                GrowingChild(d, 2);
                d.class3Orthopedic = 2;
                d.anteriorCrossbiteCorrection = true;
            },
            V::NoTreat },
        { "class 2 without orthopedic effect",
            [](DiagnosticData& d) {
                GrowingChild(d, 3);
                d.class2Orthopedic = 2;
            },
            V::Treat },
        { "class 2 after puberty, no camouflage",
            [](DiagnosticData& d) {
                // Puberty takes two questions: not during it (2), but already past (1). Only then
                // does camouflage count, and its refusal leaves surgery.
                GrowingChild(d, 3);
                d.class2Orthopedic = 1;
                d.class2DuringPuberty = 2;
                d.class2PubertyWas = 1;
                d.class2Camouflage = 2;
            },
            V::Surgery },
        { "class 2 before puberty",
            [](DiagnosticData& d) {
                // The same first answer with class2PubertyWas at 2 means puberty is still to come,
                // so the path ends in waiting and camouflage is not asked.
                GrowingChild(d, 3);
                d.class2Orthopedic = 1;
                d.class2DuringPuberty = 2;
                d.class2PubertyWas = 2;
            },
            V::WaitForPuberty },
        { "vertical, camouflage possible",
            [](DiagnosticData& d) {
                GrowingChild(d, 4);
                d.verticalOrthopedic = 1;
                d.verticalPuberty = 2;
                d.verticalCamouflage = 1;
            },
            V::CamouflageTreatment },
        { "vertical without orthopedic effect",
            [](DiagnosticData& d) {
                GrowingChild(d, 4);
                d.verticalOrthopedic = 2;
            },
            V::CrossbiteCure },
        { "an answer out of range ends the path",
            [](DiagnosticData& d) {
                // The question knows the answers 1 and 2. A 3 matches neither, so it must not fall
                // through to the verdict of a neighbouring branch.
                GrowingChild(d, 4);
                d.verticalOrthopedic = 3;
            },
            V::None },
    };
    for (const auto& row : rows) {
        // The trace adds the row's name to a failure, since the loop shares one line for all rows.
        SCOPED_TRACE(row.name);
        DiagnosticData data;
        row.answer(data);
        EXPECT_EQ(FindDiagnosisVerdict(data), row.expected);
    }
}

// Treat, NoTreat, NoTreatTemporary and NoTreatDevice each have a conclusion text. For other
// results Evaluate returns false and leaves the conclusion alone.
TEST(DiagnosisVerdictTest, EvaluateWritesOnlyTheFourConclusions)
{
    const struct {
        const char* name;
        std::function<void(DiagnosticData&)> answer;
        bool set;
        std::wstring conclusion;
    } rows[] = {
        { "treat",
            [](DiagnosticData& d) {
                Adult(d, 1);
                d.matureAdditionalDisease = 1;
                d.matureDiseaseTreatment = 1;
            },
            true, L"POSITIVE" },
        { "no treat",
            [](DiagnosticData& d) {
                Adult(d, 2);
                d.matureSurgery = 1;
            },
            true, L"NEGATIVE" },
        { "no treat temporary",
            [](DiagnosticData& d) {
                // The family defect is 1 with camouflage here, whereas the path table uses 2 with
                // surgery; both end in the temporary refusal.
                GrowingChild(d, 2);
                d.class3Orthopedic = 1;
                d.class3Jaw = 2;
                d.class3FamilyDefect = 1;
                d.camouflage = true;
            },
            true, L"TEMPORARY NEGATIVE" },
        { "no treat device",
            [](DiagnosticData& d) {
                Adult(d, 2);
                d.matureSurgery = 2;
                d.matureCamouflageTreatment = 2;
                d.matureCamouflageDevices = 2;
            },
            true, L"NEGATIVE BY DEVICE" },
        { "a page with its own diagnosis keeps the old conclusion",
            [](DiagnosticData& d) {
                // These answers do have a verdict, CrossbiteCure in the path table, but it has no
                // conclusion text.
                GrowingChild(d, 4);
                d.verticalOrthopedic = 2;
            },
            false, L"kept" },
        { "no verdict keeps the old conclusion", [](DiagnosticData&) { }, false, L"kept" },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        DiagnosticData data;
        // Set before Evaluate runs, so a row that expects "kept" proves that the field was not
        // written, not even with an empty text.
        data.conclusion = L"kept";
        row.answer(data);
        EXPECT_EQ(data.Evaluate(), row.set);
        EXPECT_EQ(data.conclusion, row.conclusion);
    }
}
