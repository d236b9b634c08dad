// Page 2 of the clinical card: the rest of the passport part, the complaints and the anamnesis.
#include "zelk/studies/RusianCardPages.h"
#include "zelk/studies/RusianCardPainter.h"
#include "zelk/studies/RusianData.h"

#include <cstddef>

namespace Zelk::Geometry {

namespace {

using Align = RusianCardPainter::Align;

// Each value has a fixed place in page units, so moving a field on the form means changing its
// numbers here. BoxText takes left, top, width and height in that order. Answers picked from a
// list are ringed at the matching pair, so the order of the pairs must follow the record's
// numbering.
void PaintPassportRest(RusianCardPainter& marks, const Studies::RusianData& card)
{
    // Marital status is stored as 1, 3 or 4; 2 is no option.
    switch (card.maritalStatus) {
    // Written as a switch because the stored values have a gap that a plain list of places would
    // not show. A stored 3 rings (1735, 675); 0, 2 or an unknown value falls to the default and
    // leaves the row unmarked.
    case 1:
        marks.Circle(3280, 570);
        break;
    case 3:
        marks.Circle(1735, 675);
        break;
    case 4:
        marks.Circle(2495, 675);
        break;
    default:
        break;
    }
    marks.CircleAtChoice(card.education,
        { { 2505, 800 }, { 3485, 800 }, { 4035, 800 }, { 570, 915 }, { 1835, 915 }, { 2435, 915 },
            { 3055, 915 }, { 575, 1020 }, { 1250, 1020 } });
    marks.CircleAtChoice(card.employment,
        { { 1635, 1140 }, { 4550, 1140 }, { 1195, 1250 }, { 1895, 1250 }, { 2575, 1250 }, { 3085, 1250 } });
    marks.BoxText(1855, 1350, 800, 90, CardText(card.workplace), Align::Left);
    marks.BoxText(1510, 1450, 500, 90, CardText(card.insurancePolicySeries), Align::Left);
    marks.BoxText(2215, 1450, 500, 90, CardText(card.insurancePolicyNumber), Align::Left);
    marks.BoxText(1055, 1575, 500, 90, CardText(card.snils), Align::Left);
    marks.BoxText(3050, 1690, 500, 90, CardText(card.insuranceCompanyName), Align::Left);
    marks.BoxText(2685, 1800, 500, 90, CardText(card.identityDocumentSeries), Align::Left);
    marks.BoxText(3390, 1800, 500, 90, CardText(card.identityDocumentNumber), Align::Left);
    marks.BoxText(790, 1805, 1500, 90, CardText(card.identityDocumentIssuedBy), Align::Left);
    marks.CircleAtChoice(
        card.paymentKind, { { 1540, 2070 }, { 2105, 2070 }, { 2980, 2070 }, { 3645, 2070 }, { 4130, 2070 } });
    marks.BoxText(1720, 2140, 1000, 90, CardText(card.benefitCategoryCode), Align::Left);
    // The referral's diagnosis goes on one line.
    marks.BoxText(1720, 2370, 3000, 90,
        CardText(card.referralMainDiagnosis).replace(QLatin1Char('\n'), QLatin1Char(',')), Align::Left);
    marks.BoxText(2290, 2600, 3000, 90, CardText(card.referralComplicationDiagnosis), Align::Left);
}

// Tick boxes and free texts are independent here: neither text looks at a flag before it is passed
// on for printing.
void PaintComplaints(RusianCardPainter& marks, const Studies::RusianData& card)
{
    // Two diagonal strokes make this cross by hand, about 52 units each way, instead of going
    // through CrossIf as the other boxes do.
    if (card.aestheticComplaints) {
        marks.Line(976, 2840, 1028, 2891);
        marks.Line(976, 2893, 1028, 2840);
    }
    marks.CrossIf(card.morphologicalComplaints, 1870, 2840);
    // Group flag first, then its options; the options print whatever the group says.
    static const int functional[11][2]
        = { { 980, 2955 }, { 1080, 3070 }, { 1885, 3070 }, { 2740, 3070 }, { 3885, 3070 }, { 1080, 3185 },
              { 3700, 3185 }, { 1070, 3315 }, { 2880, 3315 }, { 3290, 3315 }, { 3860, 3315 } };
    // Paired by index with the places above, so both arrays must change together. Index 5, the
    // speech sound disorder, lands on (1080, 3185).
    const bool answers[11]
        = { card.functionalComplaints, card.lipIncompetence, card.mouthBreathing, card.infantileSwallowing,
              card.bruxism, card.speechSoundDisorder, card.sluggishChewing, card.habitualMandibleShift,
              card.mandibleShiftForward, card.mandibleShiftSideways, card.tmjDysfunction };
    for (std::size_t i = 0; i < 11; ++i) {
        marks.CrossIf(answers[i], functional[i][0], functional[i][1]);
        // The details belong on the same form line as index 5. This test relies on that position,
        // so an answer inserted earlier in the array means changing the 5 as well.
        if (i == 5)
            marks.BoxText(2855, 3190, 660, 90, CardText(card.speechSoundDisorderDetails), Align::Left);
    }
    marks.BoxText(1805, 3540, 2705, 90, CardText(card.functionalComplaintsAdditional), Align::Left);
}

// The first rows print straight from their values. Relatives and past diseases work differently: a
// negative answer there gets one cross and holds back the details below it, even if their flags
// are still set in the record.
void PaintAnamnesis(RusianCardPainter& marks, const Studies::RusianData& card)
{
    marks.CrossAtChoice(
        card.motherHealthTrimester, { { 3490, 3815 }, { 3670, 3815 }, { 3890, 3815 }, { 4150, 3815 } });
    marks.CrossAtChoice(card.birthTerm, { { 1090, 3935 }, { 1535, 3935 } });
    marks.CrossAtChoice(card.feedingKind, { { 1610, 4050 }, { 2345, 4050 }, { 3665, 4050 } });
    // The months are passed on whatever feeding kind was chosen above.
    marks.BoxText(3130, 4045, 160, 90, CardNumber(card.artificialFeedingMonths), Align::Centre);
    marks.BoxText(2515, 4160, 330, 90, CardNumber(card.firstPrimaryToothMonths), Align::Centre);
    marks.BoxText(2055, 4280, 340, 90, CardNumber(card.frontTeethChangeYears), Align::Centre);

    // Harmful habits: a box for yes and one for no; the habits print whatever the answer.
    if (card.harmfulHabits)
        marks.Cross(1965, 4390);
    else
        marks.Cross(2155, 4390);
    // Two form lines: the first two habits sit at y 4390, beside the yes and no boxes, and the
    // other three at y 4505.
    static const int habits[5][2]
        = { { 2465, 4390 }, { 3345, 4390 }, { 660, 4505 }, { 1395, 4505 }, { 1820, 4505 } };
    // Same order as the places above: index 2, lower lip sucking, goes to (660, 4505).
    const bool habitAnswers[5] = { card.habitFingerSucking, card.habitUpperLipSucking,
        card.habitLowerLipSucking, card.habitTongueSucking, card.habitObjectSucking };
    for (std::size_t i = 0; i < 5; ++i)
        marks.CrossIf(habitAnswers[i], habits[i][0], habits[i][1]);

    // The no box stands on the same line as the four relatives, so the branches keep a cross for
    // no from appearing beside a named relative.
    if (!card.relativesAnomalies) {
        marks.Cross(3225, 4740);
    } else {
        // Only the x positions differ; the four boxes share y 4740.
        static const int relatives[4] = { 710, 1405, 1880, 2305 };
        const bool inRelatives[4] = { card.anomaliesInParents, card.anomaliesInBrothers,
            card.anomaliesInSisters, card.anomaliesInOtherRelatives };
        for (std::size_t i = 0; i < 4; ++i)
            marks.CrossIf(inRelatives[i], relatives[i], 4740);
    }

    // A negative answer also suppresses the allergy and other-disease texts, since both are
    // printed inside the else branch.
    if (!card.pastDiseases) {
        marks.Cross(2715, 4855);
    } else {
        // The diseases in the record's order, periodontopathy apart.
        static const int diseases[20][2] = { { 485, 4970 }, { 485, 5090 }, { 485, 5210 }, { 485, 5325 },
            { 485, 5450 }, { 485, 5570 }, { 485, 5690 }, { 485, 5810 }, { 1330, 4970 }, { 1330, 5090 },
            { 1330, 5210 }, { 1330, 5325 }, { 3210, 5325 }, { 1330, 5570 }, { 1330, 5690 }, { 1330, 5810 },
            { 3210, 4970 }, { 1330, 5450 }, { 3210, 5210 }, { 3210, 5450 } };
        // The order must match the places above, which do not simply run down the columns. Index
        // 12, allergy, is at (3210, 5325), while index 17, immunodeficiency, returns to the middle
        // column at (1330, 5450), between indexes 11 and 13.
        const bool found[20] = { card.diseaseDyspepsia, card.diseaseRickets, card.diseaseChickenpox,
            card.diseaseHepatitis, card.diseaseDiphtheria, card.diseaseMumps, card.diseaseMeasles,
            card.diseaseRubella, card.diseaseScarlatina, card.diseaseTrauma, card.diseaseEnt,
            card.diseaseMusculoskeletal, card.diseaseAllergy, card.diseaseEndocrine,
            card.diseaseDigestiveLiverKidney, card.diseaseHeart, card.diseaseNervousSystem,
            card.diseaseImmunodeficiency, card.diseaseMultipleCaries, card.diseaseOther };
        for (std::size_t i = 0; i < 20; ++i)
            marks.CrossIf(found[i], diseases[i][0], diseases[i][1]);
        // This box fills the gap in the right column between the nervous system at y 4970 and
        // multiple caries at y 5210.
        marks.CrossIf(card.diseasePeriodontopathy, 3210, 5090);
        if (card.diseaseAllergy)
            marks.BoxText(4330, 5320, 1460, 1330, CardText(card.allergyDetails), Align::Plain);
        // Unlike the allergy text, this one does not wait for its flag: details entered without
        // diseaseOther are still passed on.
        marks.BoxText(3640, 5450, 1460, 1330, CardText(card.otherDiseasesDetails), Align::Plain);
    }

    // Only the negative answer is crossed. The years and the appliance kind below are taken from
    // their own fields without consulting this flag.
    if (!card.previousOrthodonticTreatment)
        marks.Cross(2715, 6035);
    marks.BoxText(1755, 6160, 200, 90, CardNumber(card.previousTreatmentYears), Align::Centre);
    marks.CrossAtChoice(card.previousApplianceKind, { { 1540, 6270 }, { 2065, 6270 } });
}

} // namespace

// The three parts follow the page from top to bottom and share nothing but the painter and the
// record, which they only read.
void PaintCardAnamnesisPage(RusianCardPainter& marks, const Studies::RusianData& card)
{
    PaintPassportRest(marks, card);
    PaintComplaints(marks, card);
    PaintAnamnesis(marks, card);
}

} // namespace Zelk::Geometry
