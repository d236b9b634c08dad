// The clinical card in the study file: one chunk whose fields follow the card's items. The reader
// and the writer walk the same field list, so the order is stated once.
#include "zelk/studies/Study.h"

#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/images/StoredPhoto.h"
#include "zelk/studies/RusianData.h"
#include "zelk/studies/StudyChunkEncoding.h"
#include "zelk/studies/StudyChunkIds.h"
#include "zelk/studies/StudyModelRecords.h"
#include "zelk/utils/ChunkInput.h"
#include "zelk/utils/ChunkOutput.h"
#include "zelk/utils/Log.h"

#include <cstddef>
#include <new>
#include <ostream>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <variant>

namespace Zelk::Studies {

using Utils::ChunkInput;
using Utils::ChunkOutput;

namespace {

// Used both as the id of the written chunk and as the version given to VisitCard, so the fields
// written always agree with the id in front of them.
constexpr std::uint32_t kCard = StudyChunkIds::kClinicalCard;

// The name of a field in the reader's log line: "(n)", the unclosed "(n" that some fields log, or a
// text of its own. A date takes three numbers from n, a date and time six.
struct Bracket {
    // The first number of the field or run; not used when a text is set.
    int number;
    // False leaves out the closing parenthesis: Open(26) is logged as "(26".
    bool closed;
    // Replaces the number entirely, so neither index nor part offset shows in the log. Only the
    // pointer is kept, so the text must live as long as the table.
    const char* text;
};
constexpr Bracket Closed(int n) { return { n, true, nullptr }; }
constexpr Bracket Open(int n) { return { n, false, nullptr }; }
constexpr Bracket Literal(const char* text) { return { 0, true, text }; }

// How the brackets of a run of array elements go on from the first.
enum class Numbering : std::uint8_t {
    // Dates count three per value and dates with times six, because each of their parts has its
    // own number.
    Counting, // one number per value
    Same, // all the first's
    AnomalyRow, // the anomaly table's row
    ToothSurface, // "(180.t" for the surfaces of the t-th tooth
};

// An accessor gives a reference to one value of the card, so the same table serves the reader,
// which assigns through it, and the writer, which reads through it. T also tells the visitor which
// encoding applies.
template <class T> using FieldOf = T& (*)(RusianData& card, std::size_t i);
using AnyField = std::variant<FieldOf<std::wstring>, FieldOf<std::int32_t>, FieldOf<float>, FieldOf<bool>,
    FieldOf<QDate>, FieldOf<QDateTime>, FieldOf<Images::StoredPhoto>>;

// One field of the card, or a run of elements of one of its arrays, as the chunk holds it.
struct CardField {
    AnyField field;
    Bracket bracket;
    // One for a plain field. For a run it is also the number of values in the file, as no count is
    // stored with them.
    std::size_t count = 1;
    Numbering numbering = Numbering::Counting;
    // Added to the index for the accessor only; the bracket still counts from the start of the
    // part.
    std::size_t first = 0;
    // The oldest chunk id that holds it.
    std::uint32_t since = 0;
};

// The index is ignored; it is there so that single members and array elements have the same
// function type.
template <auto Member> auto& MemberOf(RusianData& card, std::size_t) { return card.*Member; }
template <auto Member> auto& ElementOf(RusianData& card, std::size_t i) { return (card.*Member)[i]; }

// The member's type picks the alternative of AnyField, so a member of a type the variant lacks
// does not compile. With since left at 0 the field is in every version of the chunk.
template <auto Member> constexpr CardField F(Bracket bracket, std::uint32_t since = 0)
{
    return { &MemberOf<Member>, bracket, 1, Numbering::Counting, 0, since };
}
// The length comes from the member's own type, which must support std::tuple_size as std::array
// does. Resizing such an array in RusianData therefore changes the file layout and shifts the
// fields behind it.
template <auto Member> constexpr std::size_t SizeOf()
{
    return std::tuple_size<std::remove_reference_t<decltype(std::declval<RusianData&>().*Member)>>::value;
}
// Covers the whole array in index order, starting at element 0.
template <auto Member>
constexpr CardField Run(Bracket bracket, Numbering numbering = Numbering::Counting, std::uint32_t since = 0)
{
    return { &ElementOf<Member>, bracket, SizeOf<Member>(), numbering, 0, since };
}
// Covers count elements from first on, for arrays whose brackets change form midway. The parts of
// one array must join without gap or overlap: the periotest values use 0 to 43, 44, and 45 to 71.
template <auto Member> constexpr CardField Part(Bracket bracket, std::size_t first, std::size_t count)
{
    return { &ElementOf<Member>, bracket, count, Numbering::Counting, first, 0 };
}

// Column by column.
std::int32_t& AnomalyCode(RusianData& card, std::size_t i) { return card.toothAnomalyCodes[i % 12][i / 12]; }

// The order in which the diary's marks are stored.
constexpr int kDiaryOrder[48]
    = { 0, 1, 2, 36, 37, 38, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24,
          25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 39, 40, 41, 42, 43, 44, 45, 46, 47 };
// Translates a file position to a mark's index: position 3 is mark 36, position 6 is mark 3, and
// from position 39 on the two are equal. The table holds each index from 0 to 47 once, so no mark
// is lost or stored twice.
bool& DiaryMark(RusianData& card, std::size_t i) { return card.diaryMarks[std::size_t(kDiaryOrder[i])]; }

using C = RusianData;

// The fields of the card in file order.
const CardField kCardFields[] = {
    // Passport part.
    F<&C::firstName>(Closed(1)), F<&C::surname>(Closed(2)), F<&C::patronymic>(Closed(3)),
    F<&C::sex>(Closed(4)), F<&C::birthDate>(Closed(5)), F<&C::addressRegion>(Closed(8)),
    F<&C::addressDistrict>(Closed(8)), F<&C::addressCity>(Closed(9)), F<&C::addressSettlement>(Closed(10)),
    F<&C::addressStreet>(Closed(11)), F<&C::addressHouse>(Closed(12)), F<&C::addressFlat>(Closed(13)),
    F<&C::addressPhone>(Closed(14)), F<&C::locality>(Closed(15)), F<&C::maritalStatus>(Closed(16)),
    F<&C::education>(Closed(17)), F<&C::employment>(Closed(18)), F<&C::workplace>(Closed(19)),
    F<&C::insurancePolicySeries>(Closed(20)), F<&C::insurancePolicyNumber>(Closed(21)),
    F<&C::snils>(Closed(22)), F<&C::insuranceCompanyName>(Closed(23)),
    F<&C::identityDocumentSeries>(Closed(24)), F<&C::identityDocumentNumber>(Closed(25)),
    F<&C::identityDocumentIssuedBy>(Open(26)), F<&C::paymentKind>(Closed(27)),
    F<&C::benefitCategoryCode>(Open(28)), F<&C::spareText2>(Open(29)), F<&C::spareInt1>(Closed(30)),
    F<&C::referredWithDiagnosis>(Closed(31)), F<&C::referralMainDiagnosis>(Open(32)),
    F<&C::referralComplicationDiagnosis>(Open(33)), F<&C::referralMainDiagnosisCode>(Closed(34)),

    // Complaints and anamnesis.
    F<&C::aestheticComplaints>(Closed(35)), F<&C::morphologicalComplaints>(Closed(36)),
    F<&C::functionalComplaints>(Closed(37)), F<&C::lipIncompetence>(Closed(38)),
    F<&C::mouthBreathing>(Closed(39)), F<&C::infantileSwallowing>(Closed(40)), F<&C::bruxism>(Closed(41)),
    F<&C::speechSoundDisorder>(Closed(42)), F<&C::sluggishChewing>(Closed(43)),
    F<&C::habitualMandibleShift>(Closed(44)), F<&C::mandibleShiftForward>(Closed(45)),
    F<&C::mandibleShiftSideways>(Closed(46)), F<&C::tmjDysfunction>(Closed(47)),
    F<&C::functionalComplaintsAdditional>(Open(48)), F<&C::speechSoundDisorderDetails>(Open(49)),
    F<&C::motherHealthTrimester>(Closed(50)), F<&C::birthTerm>(Closed(51)), F<&C::feedingKind>(Closed(52)),
    F<&C::artificialFeedingMonths>(Closed(53)), F<&C::firstPrimaryToothMonths>(Closed(54)),
    F<&C::frontTeethChangeYears>(Closed(55)), F<&C::harmfulHabits>(Closed(56)),
    F<&C::habitFingerSucking>(Closed(57)), F<&C::habitUpperLipSucking>(Closed(58)),
    F<&C::habitLowerLipSucking>(Closed(59)), F<&C::habitTongueSucking>(Closed(60)),
    F<&C::habitObjectSucking>(Closed(61)), F<&C::relativesAnomalies>(Closed(62)),
    F<&C::anomaliesInParents>(Closed(63)), F<&C::anomaliesInBrothers>(Closed(64)),
    F<&C::anomaliesInSisters>(Closed(65)), F<&C::anomaliesInOtherRelatives>(Closed(66)),
    F<&C::pastDiseases>(Closed(67)), F<&C::diseaseDyspepsia>(Closed(68)), F<&C::diseaseRickets>(Closed(69)),
    F<&C::diseaseChickenpox>(Closed(70)), F<&C::diseaseHepatitis>(Closed(71)),
    F<&C::diseaseDiphtheria>(Closed(72)), F<&C::diseaseMumps>(Closed(73)),
    F<&C::diseaseMeasles>(Closed(74)), F<&C::diseaseRubella>(Closed(75)),
    F<&C::diseaseScarlatina>(Closed(76)), F<&C::diseaseTrauma>(Closed(77)), F<&C::diseaseEnt>(Closed(78)),
    F<&C::diseaseMusculoskeletal>(Closed(79)), F<&C::diseaseAllergy>(Closed(80)),
    F<&C::allergyDetails>(Literal("(80.1")), F<&C::diseaseEndocrine>(Closed(81)),
    F<&C::diseaseDigestiveLiverKidney>(Closed(82)), F<&C::diseaseHeart>(Closed(83)),
    F<&C::diseaseNervousSystem>(Closed(84)), F<&C::diseaseImmunodeficiency>(Closed(85)),
    F<&C::diseaseMultipleCaries>(Closed(86)), F<&C::diseaseOther>(Closed(87)),
    F<&C::otherDiseasesDetails>(Open(92)), F<&C::previousOrthodonticTreatment>(Closed(88)),
    F<&C::previousTreatmentYears>(Closed(89)), F<&C::previousApplianceKind>(Closed(90)),

    // The medical history questionnaire: each answer, followed by its text where it has one.
    F<&C::seriousIllnessAnswer>(Closed(91)), F<&C::seriousIllnessDetails>(Open(92)),
    F<&C::hospitalisedAnswer>(Closed(93)), F<&C::hospitalisationReason>(Open(94)),
    F<&C::underDoctorCareAnswer>(Closed(95)), F<&C::takingMedicinesAnswer>(Closed(96)),
    F<&C::medicinesDetails>(Open(97)), F<&C::listedDiseasesAnswer>(Closed(98)),
    F<&C::cardiovascularDiseaseAnswer>(Closed(99)), F<&C::cardiovascularDiseaseDetails>(Open(100)),
    F<&C::hypertensionAnswer>(Closed(101)), F<&C::hypertensionDetails>(Open(102)),
    F<&C::diabetesAnswer>(Closed(103)), F<&C::viralHepatitisAnswer>(Closed(104)),
    F<&C::gastritisUlcerAnswer>(Closed(105)), F<&C::rheumaticDiseaseAnswer>(Closed(106)),
    F<&C::kidneyDiseaseAnswer>(Closed(107)), F<&C::visionProblemsAnswer>(Closed(108)),
    F<&C::bloodDiseaseAnswer>(Closed(109)), F<&C::nervousDisordersAnswer>(Closed(110)),
    F<&C::asthmaAnswer>(Closed(111)), F<&C::otherDiseasesAnswer>(Closed(112)),
    F<&C::otherDiseasesAnswerDetails>(Open(113)), F<&C::drugAllergyAnswer>(Closed(114)),
    F<&C::drugAllergyDetails>(Open(115)), F<&C::anaesthesiaSideEffectsAnswer>(Closed(116)),
    F<&C::anaesthesiaSideEffectsDetails>(Open(117)), F<&C::bleedingTendencyAnswer>(Closed(118)),
    F<&C::haematomaTendencyAnswer>(Closed(119)), F<&C::infectionSusceptibilityAnswer>(Closed(120)),
    F<&C::smokingAnswer>(Closed(121)), F<&C::cigarettesPerDay>(Open(122)),
    F<&C::pregnancyAnswer>(Closed(123)), F<&C::contraceptivesAnswer>(Closed(124)),
    F<&C::bloodTestsAnswer>(Closed(125)), F<&C::bloodTestsDetails>(Open(122)),

    // Face and mouth.
    F<&C::frontalFacePhoto>(Closed(128)), F<&C::faceWidthZyZy>(Closed(129)),
    F<&C::faceHeightNMe>(Closed(130)), F<&C::faceHeightNSn>(Closed(131)),
    F<&C::faceHeightSnMe>(Closed(132)), F<&C::faceSymmetric>(Closed(133)), F<&C::chinShift>(Closed(134)),
    F<&C::mentalFoldMarked>(Closed(135)), F<&C::lipsClosed>(Closed(136)), F<&C::gummySmile>(Closed(137)),
    F<&C::profileFacePhoto>(Closed(140)), F<&C::profileType>(Closed(141)),
    F<&C::upperLipPosition>(Closed(142)), F<&C::lowerLipPosition>(Closed(143)),
    F<&C::chinPosition>(Closed(144)), F<&C::upperLipFrenulumShort>(Closed(145)),
    F<&C::upperLipFrenulumWide>(Closed(145)), F<&C::upperLipFrenulumLow>(Closed(145)),
    F<&C::upperLipFrenulumNormal>(Closed(145)), F<&C::lowerLipFrenulumShort>(Closed(146)),
    F<&C::lowerLipFrenulumWide>(Closed(146)), F<&C::lowerLipFrenulumLow>(Closed(146)),
    F<&C::lowerLipFrenulumNormal>(Closed(146)), F<&C::tongueFrenulumShort>(Closed(147)),
    F<&C::tongueFrenulumWide>(Closed(147)), F<&C::tongueFrenulumNormal>(Closed(147)),
    F<&C::tongueSize>(Closed(148)), F<&C::vestibuleDepth>(Closed(149)),
    F<&C::mucosaHyperaemic>(Closed(150)), F<&C::mucosaOedematous>(Closed(151)),
    F<&C::mucosaHypertrophied>(Closed(152)), F<&C::mucosaAphthae>(Closed(153)),
    F<&C::mucosaUlcers>(Closed(154)), F<&C::mucosaAngularCheilitis>(Closed(155)),
    F<&C::mucosaNormal>(Closed(156)), F<&C::dentitionStage>(Closed(157)), F<&C::oralHygiene>(Closed(158)),
    // The anomaly table column by column.
    { &AnomalyCode, Closed(159), 16 * 12, Numbering::AnomalyRow },

    // X-ray dates and picture choices (their first copy), tooth formula and dental arches.
    F<&C::panoramicDate>(Closed(171)), F<&C::panoramicAge>(Closed(174)),
    F<&C::lateralCephDate>(Closed(175)), F<&C::lateralCephAge>(Closed(174)),
    F<&C::occlusionPictureChoice1>(Closed(175)), F<&C::occlusionPictureChoice2>(Closed(176)),
    F<&C::occlusionPictureChoice3>(Closed(177)), F<&C::growthPictureChoice1>(Closed(178)),
    F<&C::growthPictureChoice2>(Closed(179)), F<&C::growthPictureChoice3>(Closed(180)),
    Run<&C::toothSurfaces>(Open(180), Numbering::ToothSurface),
    Run<&C::dentalArchSizes>(Closed(181)),
    F<&C::spareFlag1>(Closed(193)), F<&C::upperArchForm>(Closed(194)), F<&C::lowerArchForm>(Closed(195)),
    F<&C::adjacentContactsNormal>(Closed(196)), F<&C::upperDiastema>(Closed(197)),
    F<&C::upperDiastemaWidth>(Closed(198)), F<&C::lowerDiastema>(Closed(199)),
    F<&C::lowerDiastemaWidth>(Closed(200)), F<&C::tremas>(Closed(201)), F<&C::tremasUpper>(Closed(202)),
    F<&C::tremasLower>(Closed(203)), F<&C::crowding>(Closed(204)),
    Run<&C::crowdingSites>(Closed(205)),
    F<&C::sequencePreserved>(Closed(211)), F<&C::sequenceDisturbed>(Closed(212)),
    F<&C::sequenceDisturbanceDetails>(Open(213)), F<&C::symmetryPreserved>(Closed(214)),
    F<&C::symmetryDisturbed>(Closed(215)), F<&C::symmetryDisturbanceDetails>(Open(216)),

    // Occlusion.
    F<&C::molarClassIRight>(Closed(217)), F<&C::molarClassIIRight>(Closed(218)),
    F<&C::molarClassIIIRight>(Closed(219)), F<&C::molarClassILeft>(Closed(220)),
    F<&C::molarClassIILeft>(Closed(221)), F<&C::molarClassIIILeft>(Closed(222)),
    F<&C::molarClosureDisturbanceLeft>(Closed(223)), F<&C::molarClosureDisturbanceRight>(Closed(224)),
    F<&C::anteriorSagittalNormal>(Literal("(224.1)")),
    F<&C::sagittalIncisorDisocclusion>(Literal("(224.2)")), F<&C::sagittalIncisorGap>(Literal("(224.3)")),
    F<&C::reverseIncisorOcclusion>(Literal("(224.4)")),
    F<&C::reverseIncisorDisocclusion>(Literal("(224.5)")), F<&C::reverseIncisorGap>(Literal("(224.6)")),
    F<&C::canineClassIRight>(Closed(225)), F<&C::canineClassIIRight>(Closed(226)),
    F<&C::canineClassIIIRight>(Closed(227)), F<&C::canineClassILeft>(Closed(228)),
    F<&C::canineClassIILeft>(Closed(229)), F<&C::canineClassIIILeft>(Closed(230)),
    F<&C::lateralSagittalNormal>(Literal("(230.1)")), F<&C::distalOcclusionRight>(Literal("(230.2)")),
    F<&C::distalOcclusionLeft>(Literal("(230.3)")), F<&C::mesialOcclusionRight>(Literal("(230.4)")),
    F<&C::mesialOcclusionLeft>(Literal("(230.5)")), F<&C::incisorSagittalGap>(Closed(231)),
    F<&C::incisorSagittalGapMm>(Closed(232)), F<&C::incisorReverseOcclusion>(Closed(233)),
    F<&C::incisorReverseSagittalGap>(Closed(234)), F<&C::incisorReverseSagittalGapMm>(Closed(235)),
    F<&C::incisorClosureNormal>(Closed(236)), F<&C::verticalIncisorDisocclusion>(Closed(237)),
    F<&C::verticalGapMm>(Closed(238)), F<&C::verticalGapTeeth>(Closed(239)),
    F<&C::edgeToEdgeIncisorOcclusion>(Closed(240)), F<&C::deepIncisorOcclusion>(Closed(241)),
    F<&C::deepOverlapOverHalf>(Closed(242)), F<&C::deepOverlapOverThird>(Closed(243)),
    F<&C::deepIncisorDisocclusion>(Closed(244)), F<&C::traumaticOcclusion>(Closed(245)),
    F<&C::verticalAnteriorNormal>(Closed(246)), F<&C::lateralDisocclusion>(Closed(247)),
    F<&C::verticalLateralNormal>(Closed(248)), F<&C::lateralDisocclusionRight>(Closed(249)),
    F<&C::lateralDisocclusionLeft>(Closed(250)), F<&C::midlineShift>(Closed(251)),
    F<&C::transversalAnteriorNormal>(Closed(252)), F<&C::upperMidlineShiftLeft>(Closed(253)),
    F<&C::lowerMidlineShiftLeft>(Closed(254)), F<&C::lowerMidlineShiftRight>(Closed(255)),
    F<&C::upperMidlineShiftRight>(Closed(256)), F<&C::upperMidlineShiftMm>(Closed(257)),
    F<&C::lowerMidlineShiftMm>(Closed(258)), F<&C::palatoocclusionLeft>(Closed(259)),
    F<&C::linguoocclusionLeft>(Closed(260)), F<&C::upperVestibuloocclusionLeft>(Closed(261)),
    F<&C::lowerVestibuloocclusionLeft>(Closed(262)), F<&C::palatoocclusionRight>(Closed(263)),
    F<&C::linguoocclusionRight>(Closed(264)), F<&C::upperVestibuloocclusionRight>(Closed(265)),
    F<&C::lowerVestibuloocclusionRight>(Closed(266)),

    // X-ray findings; the panoramic and lateral X-ray dates and ages come a second time.
    F<&C::panoramicDate>(Closed(267)), F<&C::panoramicAge>(Closed(270)),
    F<&C::asymmetryUpperJaw>(Closed(271)), F<&C::asymmetryLowerJaw>(Closed(272)),
    F<&C::asymmetryTmj>(Closed(273)), F<&C::asymmetryNone>(Closed(274)), F<&C::cleftNone>(Closed(275)),
    F<&C::alveolarCleft>(Closed(276)), F<&C::palateCleft>(Closed(277)), F<&C::cleftRightSided>(Closed(278)),
    F<&C::cleftLeftSided>(Closed(279)), F<&C::cleftBilateral>(Closed(280)),
    F<&C::boneDestructionAbsent>(Closed(281)), F<&C::boneDestructionTeeth>(Open(282)),
    F<&C::septalAtrophyAbsent>(Closed(283)), F<&C::septalAtrophyTeeth>(Open(284)),
    F<&C::lateralCephDate>(Closed(285)), F<&C::lateralCephAge>(Closed(288)),
    Run<&C::cephValues1to36>(Closed(289)),
    F<&C::upperLipOnEline>(Closed(325)), F<&C::upperLipAnterior>(Closed(326)),
    F<&C::upperLipPosterior>(Closed(327)), F<&C::upperLipAnteriorMm>(Closed(328)),
    F<&C::upperLipPosteriorMm>(Closed(329)), F<&C::lowerLipOnEline>(Closed(330)),
    F<&C::lowerLipAnterior>(Closed(331)), F<&C::lowerLipPosterior>(Closed(332)),
    F<&C::lowerLipAnteriorMm>(Closed(333)), F<&C::lowerLipPosteriorMm>(Closed(334)),
    F<&C::nasolabialAngle>(Closed(335)), F<&C::occlusionPictureChoice1>(Closed(336)),
    F<&C::occlusionPictureChoice2>(Closed(337)), F<&C::occlusionPictureChoice3>(Closed(338)),
    F<&C::growthPictureChoice1>(Closed(339)), F<&C::growthPictureChoice2>(Closed(340)),
    F<&C::growthPictureChoice3>(Closed(341)),
    Run<&C::cephValues40to45>(Literal("(342_moreceph)"), Numbering::Same, StudyChunkIds::kClinicalCardSecond),
    Run<&C::kAnalysisValues>(Closed(342)),
    Run<&C::occlusionHarmonyValues>(Closed(349)),
    F<&C::frontalCephDate>(Closed(175)),

    // Functional tests.
    F<&C::eschlerBitnerProfile>(Closed(355)), F<&C::mandibleRetrusionTest>(Closed(356)),
    F<&C::midlineOnOpening>(Closed(357)), F<&C::lipClosureTest>(Closed(358)),
    F<&C::incisorGapMaxOpening>(Closed(359)), F<&C::incisorGapAtRest>(Closed(360)),
    Run<&C::emgValues>(Open(370), Numbering::Same),
    Run<&C::myotonometryValues>(Open(387)),
    Run<&C::periotestDates>(Closed(405)),
    // One periotest value closes its bracket.
    Part<&C::periotestValues>(Open(423), 0, 44),
    Part<&C::periotestValues>(Closed(467), 44, 1),
    Part<&C::periotestValues>(Open(468), 45, 27),

    // Additional methods, diagnosis, plans, consent and diary.
    F<&C::additionalExaminations>(Open(495)), F<&C::spareText4>(Open(496)),
    F<&C::mainDiseaseDiagnosis>(Open(497)), F<&C::spareText5>(Open(498)),
    F<&C::concomitantDiseases>(Open(499)), F<&C::spareText6>(Open(500)),
    F<&C::mainDiseaseCode>(Closed(501)), F<&C::examinationPlan>(Open(502)), F<&C::treatmentPlan>(Open(503)),
    F<&C::consentDateTime>(Closed(504)), F<&C::consentGiven>(Closed(509)),
    F<&C::consentRefused>(Closed(509)),
    { &DiaryMark, Closed(510), 48 },
    Run<&C::posturalValues>(Open(284), Numbering::Same),
    F<&C::fillDate>(Closed(5), StudyChunkIds::kClinicalCard),
};

// The bracket of a field, or of the i-th value of a run, made only when the reader logs it.
class FieldName {
public:
    // Keeps only a reference and an index, so making one for each value costs no string work.
    FieldName(const CardField& field, std::size_t i)
        : m_field(field)
        , m_i(i)
    {
    }

    // The bracket of the value's part at that offset (a date's month is 1).
    std::string Part(int offset = 0) const
    {
        // A text of its own wins over every numbering rule.
        const Bracket& bracket = m_field.bracket;
        if (bracket.text)
            return bracket.text;
        int number = bracket.number;
        switch (m_field.numbering) {
        case Numbering::Counting:
            // The third of the periotest dates, which start at 405, has index 2; its month has
            // offset 1, so the number is 405 + 2 * 3 + 1 = 412.
            number += int(m_i) * Width() + offset;
            break;
        case Numbering::Same:
            // Every element logs the first one's number, so the log does not tell which element
            // failed.
            number += offset;
            break;
        case Numbering::AnomalyRow:
            // The table is stored by columns of twelve rows, so the remainder is the row. Value 14
            // is row 2 of the second column and logs 159 + 2 = "(161)".
            number += int(m_i % 12);
            break;
        case Numbering::ToothSurface:
            // Names the tooth, counted from 1, and not the single surface; the parenthesis stays
            // open.
            return "(180." + std::to_string(ToothOfSurface(m_i) + 1);
        }
        return "(" + std::to_string(number) + (bracket.closed ? ")" : "");
    }

private:
    // How many numbers one value takes up in the file, and so how far the bracket moves per
    // element of a counting run.
    int Width() const
    {
        if (std::holds_alternative<FieldOf<QDate>>(m_field.field))
            return 3;
        return std::holds_alternative<FieldOf<QDateTime>>(m_field.field) ? 6 : 1;
    }
    // Teeth differ in their number of surfaces, so the flat index is compared with a running
    // total. If the first tooth had five, surfaces 0 to 4 would be tooth 0 and surface 5 would be
    // tooth 1.
    static int ToothOfSurface(std::size_t surface)
    {
        std::size_t end = 0;
        for (int tooth = 0; tooth < RusianData::kToothCount; ++tooth) {
            end += std::size_t(RusianData::ToothSurfaceCount(RusianData::ToothNumber(tooth)));
            if (surface < end)
                return tooth;
        }
        // Reached only by an index beyond the last total; the last tooth keeps the log name within
        // range.
        return RusianData::kToothCount - 1;
    }

    const CardField& m_field;
    std::size_t m_i;
};

// Each field of the card held by the chunk id, in file order, handed to the visitor with its name.
// Stops at the first field the visitor refuses.
template <class V> bool VisitCard(V& v, RusianData& card, std::uint32_t id)
{
    // The table's order is the file's order, so inserting, removing or moving an entry breaks
    // existing files. A field listed twice, such as panoramicDate, is written twice with the same
    // value; when reading, the second copy overwrites the first.
    for (const CardField& field : kCardFields) {
        // Version 0x1B10 skips cephValues40to45 and the fill date, 0x1B11 skips only the fill
        // date, and 0x1B13 has everything. A skipped field keeps the value the new card started
        // with.
        if (id < field.since)
            continue;
        for (std::size_t i = 0; i < field.count; ++i) {
            // Gets i without field.first: the last periotest part starts at element 45, yet its
            // first value is named "(468".
            const FieldName name(field, i);
            // The lambda is compiled for each alternative of AnyField, and overload resolution
            // picks the matching Visit. A new field type therefore needs an overload in both the
            // reader and the writer.
            const bool visited = std::visit(
                [&](auto fieldOf) { return v.Visit(fieldOf(card, field.first + i), name); }, field.field);
            // Values carry no tags or lengths to find the next one by, so the walk cannot go on
            // after a failure.
            if (!visited)
                return false;
        }
    }
    return true;
}

// Fills the card in place, value by value. The first failed read is logged with its bracket and
// returns false, which ends VisitCard; the values read before it stay in the card.
class CardReader {
public:
    explicit CardReader(ChunkInput& in)
        : m_in(in)
    {
    }

    // The bracket text is built only if the read fails, since || stops at a successful one.
    bool Visit(std::wstring& value, const FieldName& name) { return m_in.ReadText(value) || Fail(name.Part()); }
    bool Visit(std::int32_t& value, const FieldName& name) { return m_in.ReadI32(value) || Fail(name.Part()); }
    bool Visit(float& value, const FieldName& name) { return m_in.ReadFloat(value) || Fail(name.Part()); }
    bool Visit(bool& value, const FieldName& name) { return m_in.ReadFlagByte(value) || Fail(name.Part()); }
    // Day, month, year; an impossible combination is a null date.
    bool Visit(QDate& value, const FieldName& name)
    {
        // All three numbers are read before the field is set, so a failure halfway leaves the old
        // date. The birth date starts at 5, so a missing year logs "(7)".
        std::int32_t parts[3] = {};
        for (int i = 0; i < 3; ++i)
            if (!m_in.ReadI32(parts[i]))
                return Fail(name.Part(i));
        // QDate takes year, month, day, the reverse of the file's order. The 0, 0, 0 that the
        // writer stores for a null date is no valid day and comes back as null.
        value = QDate(parts[2], parts[1], parts[0]);
        return true;
    }
    // Day, month, year, hour, minute, second of a local date and time.
    bool Visit(QDateTime& value, const FieldName& name)
    {
        // Each part has its own number: the consent time starts at 504, so a missing minute,
        // offset 4, logs "(508)".
        std::int32_t parts[6] = {};
        for (int i = 0; i < 6; ++i)
            if (!m_in.ReadI32(parts[i]))
                return Fail(name.Part(i));
        // The file holds no time zone, so the numbers are taken as local time on the reading
        // machine. The writer's 0, 0, 0, -1, -1, -1 gives an invalid value again.
        value = QDateTime(
            QDate(parts[2], parts[1], parts[0]), QTime(parts[3], parts[4], parts[5], 0), Qt::LocalTime);
        return true;
    }
    // A byte count and that many bytes of an encoded picture, kept as read; bytes that do not
    // decode give a null picture and are written back as they came. A memory error is logged with
    // the number before the picture's.
    bool Visit(Images::StoredPhoto& value, const FieldName& name)
    {
        std::uint32_t size = 0;
        // No test of its own: a failed count shows at the next read.
        (void)m_in.ReadU32(size);
        // The count comes from the file and cannot exceed what is left of the input: 5000 with 300
        // bytes remaining ends the read here.
        if (size > m_in.GetRemaining()) {
            // Checked before anything is allocated for it.
            Utils::Log("Study::LoadRusianData read error %s", name.Part().c_str());
            return false;
        }
        std::string bytes;
        try {
            // Even a count that fits the input may be more than can be allocated; catching this
            // turns it into a failed read instead of an exception leaving the loader.
            bytes.resize(size);
        } catch (const std::bad_alloc&) {
            // The frontal photo has bracket 128, so offset -1 logs "(127)".
            Utils::Log("Study::LoadRusianData memory error %s", name.Part(-1).c_str());
            return false;
        }
        // A zero count means no photo and has no bytes behind it, so nothing is read.
        if (size != 0 && !m_in.ReadBytes(bytes.data(), size)) {
            Utils::Log("Study::LoadRusianData read error %s", name.Part().c_str());
            return false;
        }
        // Set even when empty, so the field always reflects what the file said.
        value.SetBytes(std::move(bytes));
        return true;
    }

private:
    // Returns false in every case, so that a Visit can log and refuse in one expression.
    bool Fail(const std::string& bracket)
    {
        Utils::Log("Study::LoadRusianData read error%s", bracket.c_str());
        return false;
    }

    // Held by reference: the input must outlive the reader, and its position moves on with each
    // value.
    ChunkInput& m_in;
};

// The counterpart of CardReader, with the same number and width of values per type; a change in
// one needs the same change in the other. Every Visit returns true, so the walk reaches the end of
// the table. The values come by non-const reference because the accessors are shared with the
// reader; nothing here changes them.
class CardWriter {
public:
    explicit CardWriter(ChunkOutput& out)
        : m_out(out)
    {
    }

    // The field name goes unused in all the writer's overloads, since only the reader logs it.
    bool Visit(std::wstring& value, const FieldName&)
    {
        m_out.WriteText(value);
        return true;
    }
    bool Visit(std::int32_t& value, const FieldName&)
    {
        m_out.WriteI32(value);
        return true;
    }
    bool Visit(float& value, const FieldName&)
    {
        m_out.WriteFloat(value);
        return true;
    }
    // One byte per flag, matching ReadFlagByte in the reader.
    bool Visit(bool& value, const FieldName&)
    {
        m_out.WriteFlagByte(value);
        return true;
    }
    // Writes three numbers for a null date as well, so the fields behind it keep their place.
    bool Visit(QDate& value, const FieldName&)
    {
        StudyChunkEncoding::WriteDate(m_out, value);
        return true;
    }
    // Milliseconds are not kept; an invalid value is 0, 0, 0, -1, -1, -1.
    bool Visit(QDateTime& value, const FieldName&)
    {
        // One test covers all six parts, so an invalid value never leaves a half-filled date in
        // the file.
        const bool valid = value.isValid();
        const QDate date = value.date();
        const QTime time = value.time();
        // The order is that of the reader's parts array: day, month, year, hour, minute, second.
        for (int part : { valid ? date.day() : 0, valid ? date.month() : 0, valid ? date.year() : 0,
                 valid ? time.hour() : -1, valid ? time.minute() : -1, valid ? time.second() : -1 })
            m_out.WriteI32(part);
        return true;
    }
    // The photo's bytes as it holds them; no photo is a zero count.
    bool Visit(Images::StoredPhoto& value, const FieldName&)
    {
        const std::string& bytes = value.Bytes();
        // The count must come first, as the reader needs it to know where the picture ends.
        m_out.WriteU32(static_cast<std::uint32_t>(bytes.size()));
        m_out.WriteBytes(bytes.data(), bytes.size());
        return true;
    }

private:
    ChunkOutput& m_out;
};

} // namespace

// The card is kept with the study's first model. Returns null if there is no model, no records for
// it or no card yet; nothing is created here, and the study keeps ownership.
RusianData* Study::GetClinicalCard()
{
    Geometry::Geometry* first = GetGeometry(0);
    StudyModelRecords* records = first ? GetModelRecords(first) : nullptr;
    return records ? records->clinicalCard.get() : nullptr;
}

// Replaces the first model's card and returns the one now held. A null argument attaches an empty
// card. Null comes back only if there is no model or no records, and the card passed in is then
// destroyed.
RusianData* Study::AttachClinicalCard(std::unique_ptr<RusianData> card)
{
    Geometry::Geometry* first = GetGeometry(0);
    StudyModelRecords* records = first ? GetModelRecords(first) : nullptr;
    if (!records)
        return nullptr;
    // The assignment destroys the former card, so pointers taken from GetClinicalCard before this
    // call are no longer valid.
    records->clinicalCard = card ? std::move(card) : std::make_unique<RusianData>();
    // The model's records hold a plain pointer beside the owning one and must be given the new
    // address whenever the card is replaced.
    RecordsOf(*first).SetClinicalCard(records->clinicalCard.get());
    return records->clinicalCard.get();
}

// Reads a card chunk of any version; the id decides which fields are expected. It works only while
// a model is being loaded.
bool Study::LoadRusianData(ChunkInput& in, std::uint32_t id)
{
    if (!m_loadingModel)
        return false;
    // A file without model chunks has no listed model yet; its card goes to the model being loaded.
    Geometry::Geometry* target = m_models.empty() ? m_loadingModel.get() : m_models.front().get();
    // Records belong to a particular model, so they are looked up for the chosen target and not
    // through GetClinicalCard, which sees only model 0.
    StudyModelRecords* records = GetModelRecords(target);
    if (!records)
        return false;
    // Attached before reading: a failed read leaves the card filled up to the failing field.
    records->clinicalCard = std::make_unique<RusianData>();
    // Done before the fields are read, so LoadClinicalCardExtras finds this card through the same
    // records.
    RecordsOf(*target).SetClinicalCard(records->clinicalCard.get());
    CardReader reader(in);
    return VisitCard(reader, *records->clinicalCard, id);
}

// Writes two chunks, the card and then its extras. With personal data left out or no card held it
// writes nothing and still returns true, so saving goes on.
bool Study::SaveRusianData(std::ostream& out)
{
    // The card names the patient, which an upload without personal data must not carry.
    if (m_withoutPersonalData)
        return true;
    RusianData* card = GetClinicalCard();
    if (!card)
        return true;
    // The fields are collected in memory first, and WriteChunk then puts them out under the id as
    // one chunk.
    ChunkOutput chunk;
    CardWriter writer(chunk);
    // The result needs no test, because no Visit of the writer refuses a value.
    VisitCard(writer, *card, kCard);
    if (!chunk.WriteChunk(out, kCard))
        return false;
    // Three flag bytes in the order LoadClinicalCardExtras expects. They must follow the card
    // chunk, since that reader fills a card that is already attached.
    ChunkOutput extras;
    for (bool value : { card->diseasePeriodontopathy, card->crossbite, card->crossbiteNormal })
        extras.WriteFlagByte(value);
    return extras.WriteChunk(out, StudyChunkIds::kClinicalCardExtras);
}

// Adds three answers to the card read just before. Returns false only when the flags cannot be
// read.
bool Study::LoadClinicalCardExtras(ChunkInput& in)
{
    // Read whether or not a card is held, so the next chunk starts where it should.
    bool values[3] = {};
    for (int i = 0; i < 3; ++i)
        if (!in.ReadFlagByte(values[i])) {
            // Numbered from 1, so a missing second flag logs "(2)".
            Utils::Log("Study::LoadClinicalCardExtras read error(%d)", i + 1);
            return false;
        }
    // The model the card chunk before it filled.
    Geometry::Geometry* target = m_models.empty() ? m_loadingModel.get() : m_models.front().get();
    // Without a listed or loading model the target is null, which is treated like a missing card.
    RusianData* card = target ? RecordsOf(*target).GetClinicalCard() : nullptr;
    // Extras without a card are logged and dropped; true lets the rest of the study load.
    if (!card) {
        Utils::Log("Study::LoadClinicalCardExtras no card");
        return true;
    }
    // Assigned only after all three flags were read, so a cut-off chunk leaves the card as it was.
    card->diseasePeriodontopathy = values[0];
    card->crossbite = values[1];
    card->crossbiteNormal = values[2];
    return true;
}

} // namespace Zelk::Studies
