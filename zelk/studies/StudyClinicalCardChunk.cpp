// The clinical card in the study file: one chunk whose fields follow the card's items. The reader
// and the writer walk the same field list, so the order is stated once.
#include "zelk/studies/Study.h"

#include "zelk/geometry/Geometry.h"
#include "zelk/images/StoredPhoto.h"
#include "zelk/studies/RusianData.h"
#include "zelk/studies/StudyChunkEncoding.h"
#include "zelk/studies/StudyChunkIds.h"
#include "zelk/studies/StudyModelRecords.h"
#include "zelk/utils/ChunkInput.h"
#include "zelk/utils/ChunkOutput.h"
#include "zelk/utils/Log.h"

#include <initializer_list>
#include <new>
#include <ostream>
#include <string>
#include <utility>

namespace Zelk::Studies {

using Utils::ChunkInput;
using Utils::ChunkOutput;

namespace {

constexpr std::uint32_t kCardOldest = StudyChunkIds::kClinicalCardFirst;
constexpr std::uint32_t kCard = StudyChunkIds::kClinicalCard;

// "(n)" and the unclosed "(n" that some fields log.
std::string Closed(int n)
{
    return "(" + std::to_string(n) + ")";
}
std::string Open(int n)
{
    return "(" + std::to_string(n);
}

// The order in which the diary's marks are stored.
constexpr int kDiaryOrder[48]
    = { 0, 1, 2, 36, 37, 38, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24,
          25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 39, 40, 41, 42, 43, 44, 45, 46, 47 };

// The fields of the card in file order for the chunk id. Stops at the first field the visitor
// refuses. The brackets name the failing field in the reader's log line.
template <class V> bool VisitCard(V& v, RusianData& c, std::uint32_t id)
{
    const auto texts = [&v](std::initializer_list<std::wstring*> fields, int bracket, bool closed) {
        for (std::wstring* field : fields) {
            if (!v.Text(*field, closed ? Closed(bracket) : Open(bracket)))
                return false;
            ++bracket;
        }
        return true;
    };
    const auto ints = [&v](std::initializer_list<std::int32_t*> fields, int bracket) {
        for (std::int32_t* field : fields)
            if (!v.I32(*field, Closed(bracket++)))
                return false;
        return true;
    };
    const auto floats = [&v](float* first, int count, int bracket) {
        for (int i = 0; i < count; ++i)
            if (!v.Float(first[i], Closed(bracket + i)))
                return false;
        return true;
    };
    const auto flags = [&v](std::initializer_list<bool*> fields, int bracket) {
        for (bool* field : fields)
            if (!v.Flag(*field, Closed(bracket++)))
                return false;
        return true;
    };
    const auto flagsOneBracket = [&v](std::initializer_list<bool*> fields, int bracket) {
        for (bool* field : fields)
            if (!v.Flag(*field, Closed(bracket)))
                return false;
        return true;
    };
    const auto date = [&v](QDate& value, int bracket) {
        return v.Date(value, Closed(bracket), Closed(bracket + 1), Closed(bracket + 2));
    };

    // Passport part.
    if (!texts({ &c.firstName, &c.surname, &c.patronymic }, 1, true) || !v.I32(c.sex, Closed(4))
        || !date(c.birthDate, 5) || !v.Text(c.addressRegion, Closed(8))
        || !texts({ &c.addressDistrict, &c.addressCity, &c.addressSettlement, &c.addressStreet,
                      &c.addressHouse, &c.addressFlat, &c.addressPhone },
            8, true))
        return false;
    if (!v.I32(c.locality, Closed(15)) || !v.I32(c.maritalStatus, Closed(16))
        || !v.I32(c.education, Closed(17)) || !v.I32(c.employment, Closed(18)))
        return false;
    if (!v.Text(c.workplace, Closed(19))
        || !texts({ &c.insurancePolicySeries, &c.insurancePolicyNumber }, 20, true)
        || !v.Text(c.snils, Closed(22)) || !v.Text(c.insuranceCompanyName, Closed(23))
        || !texts({ &c.identityDocumentSeries, &c.identityDocumentNumber }, 24, true)
        || !v.Text(c.identityDocumentIssuedBy, Open(26)))
        return false;
    if (!v.I32(c.paymentKind, Closed(27)) || !v.Text(c.benefitCategoryCode, Open(28))
        || !v.Text(c.spareText2, Open(29)) || !v.I32(c.spareInt1, Closed(30))
        || !v.Flag(c.referredWithDiagnosis, Closed(31)) || !v.Text(c.referralMainDiagnosis, Open(32))
        || !v.Text(c.referralComplicationDiagnosis, Open(33))
        || !v.I32(c.referralMainDiagnosisCode, Closed(34)))
        return false;

    // Complaints and anamnesis.
    if (!v.Flag(c.aestheticComplaints, Closed(35)) || !v.Flag(c.morphologicalComplaints, Closed(36))
        || !flags({ &c.functionalComplaints, &c.lipIncompetence, &c.mouthBreathing, &c.infantileSwallowing,
                      &c.bruxism, &c.speechSoundDisorder, &c.sluggishChewing, &c.habitualMandibleShift,
                      &c.mandibleShiftForward, &c.mandibleShiftSideways, &c.tmjDysfunction },
            37)
        || !v.Text(c.functionalComplaintsAdditional, Open(48))
        || !v.Text(c.speechSoundDisorderDetails, Open(49)))
        return false;
    if (!v.I32(c.motherHealthTrimester, Closed(50)) || !v.I32(c.birthTerm, Closed(51))
        || !ints({ &c.feedingKind, &c.artificialFeedingMonths }, 52)
        || !v.I32(c.firstPrimaryToothMonths, Closed(54)) || !v.I32(c.frontTeethChangeYears, Closed(55)))
        return false;
    if (!flags({ &c.harmfulHabits, &c.habitFingerSucking, &c.habitUpperLipSucking, &c.habitLowerLipSucking,
                   &c.habitTongueSucking, &c.habitObjectSucking },
            56)
        || !flags({ &c.relativesAnomalies, &c.anomaliesInParents, &c.anomaliesInBrothers,
                      &c.anomaliesInSisters, &c.anomaliesInOtherRelatives },
            62)
        || !flags({ &c.pastDiseases, &c.diseaseDyspepsia, &c.diseaseRickets, &c.diseaseChickenpox,
                      &c.diseaseHepatitis, &c.diseaseDiphtheria, &c.diseaseMumps, &c.diseaseMeasles,
                      &c.diseaseRubella, &c.diseaseScarlatina, &c.diseaseTrauma, &c.diseaseEnt,
                      &c.diseaseMusculoskeletal, &c.diseaseAllergy },
            67)
        || !v.Text(c.allergyDetails, "(80.1")
        || !flags(
            { &c.diseaseEndocrine, &c.diseaseDigestiveLiverKidney, &c.diseaseHeart, &c.diseaseNervousSystem,
                &c.diseaseImmunodeficiency, &c.diseaseMultipleCaries, &c.diseaseOther },
            81)
        || !v.Text(c.otherDiseasesDetails, Open(92)) || !v.Flag(c.previousOrthodonticTreatment, Closed(88))
        || !v.I32(c.previousTreatmentYears, Closed(89)) || !v.I32(c.previousApplianceKind, Closed(90)))
        return false;
    // The medical history questionnaire: each answer, followed by its text where it has one.
    {
        struct Question {
            std::int32_t* answer;
            std::wstring* text;
        };
        const Question questions[] = { { &c.seriousIllnessAnswer, &c.seriousIllnessDetails },
            { &c.hospitalisedAnswer, &c.hospitalisationReason }, { &c.underDoctorCareAnswer, nullptr },
            { &c.takingMedicinesAnswer, &c.medicinesDetails }, { &c.listedDiseasesAnswer, nullptr },
            { &c.cardiovascularDiseaseAnswer, &c.cardiovascularDiseaseDetails },
            { &c.hypertensionAnswer, &c.hypertensionDetails }, { &c.diabetesAnswer, nullptr },
            { &c.viralHepatitisAnswer, nullptr }, { &c.gastritisUlcerAnswer, nullptr },
            { &c.rheumaticDiseaseAnswer, nullptr }, { &c.kidneyDiseaseAnswer, nullptr },
            { &c.visionProblemsAnswer, nullptr }, { &c.bloodDiseaseAnswer, nullptr },
            { &c.nervousDisordersAnswer, nullptr }, { &c.asthmaAnswer, nullptr },
            { &c.otherDiseasesAnswer, &c.otherDiseasesAnswerDetails },
            { &c.drugAllergyAnswer, &c.drugAllergyDetails },
            { &c.anaesthesiaSideEffectsAnswer, &c.anaesthesiaSideEffectsDetails },
            { &c.bleedingTendencyAnswer, nullptr }, { &c.haematomaTendencyAnswer, nullptr },
            { &c.infectionSusceptibilityAnswer, nullptr }, { &c.smokingAnswer, &c.cigarettesPerDay },
            { &c.pregnancyAnswer, nullptr }, { &c.contraceptivesAnswer, nullptr },
            { &c.bloodTestsAnswer, &c.bloodTestsDetails } };
        // The brackets run on from 91, one per field; the last text logs 122 again.
        int bracket = 91;
        for (const Question& question : questions) {
            if (!v.I32(*question.answer, Closed(bracket++)))
                return false;
            if (question.text
                && !v.Text(*question.text, Open(question.text == &c.bloodTestsDetails ? 122 : bracket++)))
                return false;
        }
    }

    // Face and mouth.
    if (!v.Picture(c.frontalFacePhoto, false) || !v.I32(c.faceWidthZyZy, Closed(129))
        || !ints({ &c.faceHeightNMe, &c.faceHeightNSn, &c.faceHeightSnMe }, 130)
        || !v.I32(c.faceSymmetric, Closed(133)) || !v.I32(c.chinShift, Closed(134))
        || !v.I32(c.mentalFoldMarked, Closed(135)) || !v.I32(c.lipsClosed, Closed(136))
        || !v.I32(c.gummySmile, Closed(137)))
        return false;
    if (!v.Picture(c.profileFacePhoto, true) || !v.I32(c.profileType, Closed(141))
        || !v.I32(c.upperLipPosition, Closed(142)) || !v.I32(c.lowerLipPosition, Closed(143))
        || !v.I32(c.chinPosition, Closed(144)))
        return false;
    if (!flagsOneBracket({ &c.upperLipFrenulumShort, &c.upperLipFrenulumWide, &c.upperLipFrenulumLow,
                             &c.upperLipFrenulumNormal },
            145)
        || !flagsOneBracket({ &c.lowerLipFrenulumShort, &c.lowerLipFrenulumWide, &c.lowerLipFrenulumLow,
                                &c.lowerLipFrenulumNormal },
            146)
        || !flagsOneBracket({ &c.tongueFrenulumShort, &c.tongueFrenulumWide, &c.tongueFrenulumNormal }, 147)
        || !v.I32(c.tongueSize, Closed(148)) || !v.I32(c.vestibuleDepth, Closed(149))
        || !flags({ &c.mucosaHyperaemic, &c.mucosaOedematous, &c.mucosaHypertrophied, &c.mucosaAphthae,
                      &c.mucosaUlcers, &c.mucosaAngularCheilitis, &c.mucosaNormal },
            150)
        || !v.I32(c.dentitionStage, Closed(157)) || !v.I32(c.oralHygiene, Closed(158)))
        return false;
    // The anomaly table column by column.
    for (int column = 0; column < 16; ++column)
        for (int row = 0; row < 12; ++row)
            if (!v.I32(c.toothAnomalyCodes[std::size_t(row)][std::size_t(column)], Closed(159 + row)))
                return false;

    // X-ray dates and picture choices (their first copy), tooth formula and dental arches.
    bool* const pictureChoices[]
        = { &c.occlusionPictureChoice1, &c.occlusionPictureChoice2, &c.occlusionPictureChoice3,
              &c.growthPictureChoice1, &c.growthPictureChoice2, &c.growthPictureChoice3 };
    const auto choices = [&](int bracket) {
        for (bool* field : pictureChoices)
            if (!v.Flag(*field, Closed(bracket++)))
                return false;
        return true;
    };
    if (!date(c.panoramicDate, 171) || !v.I32(c.panoramicAge, Closed(174)) || !date(c.lateralCephDate, 175)
        || !v.I32(c.lateralCephAge, Closed(174)) || !choices(175))
        return false;
    {
        std::size_t at = 0;
        for (int tooth = 0; tooth < RusianData::kToothCount; ++tooth) {
            const std::string bracket = "(180." + std::to_string(tooth + 1);
            for (int i = 0; i < RusianData::ToothSurfaceCount(RusianData::ToothNumber(tooth)); ++i)
                if (!v.Text(c.toothSurfaces[at++], bracket))
                    return false;
        }
    }
    if (!floats(c.dentalArchSizes.data(), 12, 181) || !v.Flag(c.spareFlag1, Closed(193))
        || !ints({ &c.upperArchForm, &c.lowerArchForm }, 194)
        || !v.Flag(c.adjacentContactsNormal, Closed(196)) || !v.Flag(c.upperDiastema, Closed(197))
        || !v.Float(c.upperDiastemaWidth, Closed(198)) || !v.Flag(c.lowerDiastema, Closed(199))
        || !v.Float(c.lowerDiastemaWidth, Closed(200))
        || !flags({ &c.tremas, &c.tremasUpper, &c.tremasLower }, 201) || !v.Flag(c.crowding, Closed(204)))
        return false;
    for (std::size_t i = 0; i < c.crowdingSites.size(); ++i)
        if (!v.Flag(c.crowdingSites[i], Closed(205 + int(i))))
            return false;
    if (!v.Flag(c.sequencePreserved, Closed(211)) || !v.Flag(c.sequenceDisturbed, Closed(212))
        || !v.Text(c.sequenceDisturbanceDetails, Open(213)) || !v.Flag(c.symmetryPreserved, Closed(214))
        || !v.Flag(c.symmetryDisturbed, Closed(215)) || !v.Text(c.symmetryDisturbanceDetails, Open(216)))
        return false;

    // Occlusion.
    if (!flags({ &c.molarClassIRight, &c.molarClassIIRight, &c.molarClassIIIRight, &c.molarClassILeft,
                   &c.molarClassIILeft, &c.molarClassIIILeft },
            217)
        || !ints({ &c.molarClosureDisturbanceLeft, &c.molarClosureDisturbanceRight }, 223)
        || !v.Flag(c.anteriorSagittalNormal, "(224.1)") || !v.Flag(c.sagittalIncisorDisocclusion, "(224.2)")
        || !v.Float(c.sagittalIncisorGap, "(224.3)") || !v.Flag(c.reverseIncisorOcclusion, "(224.4)")
        || !v.Flag(c.reverseIncisorDisocclusion, "(224.5)") || !v.Float(c.reverseIncisorGap, "(224.6)"))
        return false;
    if (!flags({ &c.canineClassIRight, &c.canineClassIIRight, &c.canineClassIIIRight, &c.canineClassILeft,
                   &c.canineClassIILeft, &c.canineClassIIILeft },
            225))
        return false;
    {
        int part = 1;
        for (bool* field : { &c.lateralSagittalNormal, &c.distalOcclusionRight, &c.distalOcclusionLeft,
                 &c.mesialOcclusionRight, &c.mesialOcclusionLeft })
            if (!v.Flag(*field, "(230." + std::to_string(part++) + ")"))
                return false;
    }
    if (!v.Flag(c.incisorSagittalGap, Closed(231)) || !v.I32(c.incisorSagittalGapMm, Closed(232))
        || !v.Flag(c.incisorReverseOcclusion, Closed(233))
        || !v.Flag(c.incisorReverseSagittalGap, Closed(234))
        || !v.I32(c.incisorReverseSagittalGapMm, Closed(235)) || !v.Flag(c.incisorClosureNormal, Closed(236)))
        return false;
    if (!v.Flag(c.verticalIncisorDisocclusion, Closed(237))
        || !ints({ &c.verticalGapMm, &c.verticalGapTeeth }, 238)
        || !flags({ &c.edgeToEdgeIncisorOcclusion, &c.deepIncisorOcclusion, &c.deepOverlapOverHalf,
                      &c.deepOverlapOverThird, &c.deepIncisorDisocclusion, &c.traumaticOcclusion,
                      &c.verticalAnteriorNormal },
            240)
        || !flags({ &c.lateralDisocclusion, &c.verticalLateralNormal, &c.lateralDisocclusionRight,
                      &c.lateralDisocclusionLeft },
            247)
        || !flags({ &c.midlineShift, &c.transversalAnteriorNormal, &c.upperMidlineShiftLeft,
                      &c.lowerMidlineShiftLeft, &c.lowerMidlineShiftRight, &c.upperMidlineShiftRight },
            251)
        || !ints({ &c.upperMidlineShiftMm, &c.lowerMidlineShiftMm }, 257)
        || !flags({ &c.palatoocclusionLeft, &c.linguoocclusionLeft, &c.upperVestibuloocclusionLeft,
                      &c.lowerVestibuloocclusionLeft, &c.palatoocclusionRight, &c.linguoocclusionRight,
                      &c.upperVestibuloocclusionRight, &c.lowerVestibuloocclusionRight },
            259))
        return false;

    // X-ray findings; the panoramic and lateral X-ray dates and ages come a second time.
    if (!date(c.panoramicDate, 267) || !v.I32(c.panoramicAge, Closed(270))
        || !flags({ &c.asymmetryUpperJaw, &c.asymmetryLowerJaw, &c.asymmetryTmj, &c.asymmetryNone }, 271)
        || !flags({ &c.cleftNone, &c.alveolarCleft, &c.palateCleft, &c.cleftRightSided, &c.cleftLeftSided,
                      &c.cleftBilateral },
            275)
        || !v.Flag(c.boneDestructionAbsent, Closed(281)) || !v.Text(c.boneDestructionTeeth, Open(282))
        || !v.Flag(c.septalAtrophyAbsent, Closed(283)) || !v.Text(c.septalAtrophyTeeth, Open(284))
        || !date(c.lateralCephDate, 285) || !v.I32(c.lateralCephAge, Closed(288))
        || !floats(c.cephValues1to36.data(), 36, 289))
        return false;
    if (!flags({ &c.upperLipOnEline, &c.upperLipAnterior, &c.upperLipPosterior }, 325)
        || !v.Float(c.upperLipAnteriorMm, Closed(328)) || !v.Float(c.upperLipPosteriorMm, Closed(329))
        || !flags({ &c.lowerLipOnEline, &c.lowerLipAnterior, &c.lowerLipPosterior }, 330)
        || !v.Float(c.lowerLipAnteriorMm, Closed(333)) || !v.Float(c.lowerLipPosteriorMm, Closed(334))
        || !v.Float(c.nasolabialAngle, Closed(335)) || !choices(336))
        return false;
    if (id > kCardOldest)
        for (float& value : c.cephValues40to45)
            if (!v.Float(value, "(342_moreceph)"))
                return false;
    if (!floats(c.kAnalysisValues.data(), 7, 342) || !floats(c.occlusionHarmonyValues.data(), 6, 349)
        || !date(c.frontalCephDate, 175))
        return false;

    // Functional tests.
    if (!v.I32(c.eschlerBitnerProfile, Closed(355))
        || !ints({ &c.mandibleRetrusionTest, &c.midlineOnOpening }, 356)
        || !v.I32(c.lipClosureTest, Closed(358)) || !v.Float(c.incisorGapMaxOpening, Closed(359))
        || !v.Float(c.incisorGapAtRest, Closed(360)))
        return false;
    for (std::wstring& cell : c.emgValues)
        if (!v.Text(cell, Open(370)))
            return false;
    for (std::size_t i = 0; i < c.myotonometryValues.size(); ++i)
        if (!v.Text(c.myotonometryValues[i], Open(387 + int(i))))
            return false;
    for (int i = 0; i < 6; ++i)
        if (!date(c.periotestDates[std::size_t(i)], 405 + 3 * i))
            return false;
    for (int i = 0; i < 72; ++i)
        if (!v.Text(c.periotestValues[std::size_t(i)], 423 + i == 467 ? Closed(467) : Open(423 + i)))
            return false;

    // Additional methods, diagnosis, plans, consent and diary.
    if (!v.Text(c.additionalExaminations, Open(495)) || !v.Text(c.spareText4, Open(496))
        || !v.Text(c.mainDiseaseDiagnosis, Open(497)) || !v.Text(c.spareText5, Open(498))
        || !v.Text(c.concomitantDiseases, Open(499)) || !v.Text(c.spareText6, Open(500))
        || !v.I32(c.mainDiseaseCode, Closed(501)) || !v.Text(c.examinationPlan, Open(502))
        || !v.Text(c.treatmentPlan, Open(503)) || !v.DateTime(c.consentDateTime, 504)
        || !v.Flag(c.consentGiven, Closed(509)) || !v.Flag(c.consentRefused, Closed(509)))
        return false;
    for (int i = 0; i < 48; ++i)
        if (!v.Flag(c.diaryMarks[std::size_t(kDiaryOrder[i])], Closed(510 + i)))
            return false;
    for (std::wstring& text : c.posturalValues)
        if (!v.Text(text, Open(284)))
            return false;
    if (id < kCard)
        return true;
    return date(c.fillDate, 5);
}

class CardReader {
public:
    explicit CardReader(ChunkInput& in)
        : m_in(in)
    {
    }

    bool Text(std::wstring& value, const std::string& bracket)
    {
        return m_in.ReadText(value) || Fail(bracket);
    }
    bool I32(std::int32_t& value, const std::string& bracket) { return m_in.ReadI32(value) || Fail(bracket); }
    bool Float(float& value, const std::string& bracket) { return m_in.ReadFloat(value) || Fail(bracket); }
    bool Flag(bool& value, const std::string& bracket) { return m_in.ReadFlagByte(value) || Fail(bracket); }
    // Day, month, year; an impossible combination is a null date.
    bool Date(QDate& value, const std::string& day, const std::string& month, const std::string& year)
    {
        std::int32_t d = 0;
        std::int32_t m = 0;
        std::int32_t y = 0;
        if (!I32(d, day) || !I32(m, month) || !I32(y, year))
            return false;
        value = QDate(y, m, d);
        return true;
    }
    // Day, month, year, hour, minute, second of a local date and time.
    bool DateTime(QDateTime& value, int bracket)
    {
        std::int32_t parts[6] = {};
        for (int i = 0; i < 6; ++i)
            if (!I32(parts[i], Closed(bracket + i)))
                return false;
        value = QDateTime(
            QDate(parts[2], parts[1], parts[0]), QTime(parts[3], parts[4], parts[5], 0), Qt::LocalTime);
        return true;
    }
    // A byte count and that many bytes of an encoded picture, kept as read; bytes that do not
    // decode give a null picture and are written back as they came.
    bool Picture(Images::StoredPhoto& value, bool profile)
    {
        std::uint32_t size = 0;
        // No test of its own: a failed count shows at the next read.
        (void)m_in.ReadU32(size);
        if (size > m_in.GetRemaining()) {
            // Checked before anything is allocated for it.
            Utils::Log("Study::LoadRusianData read error %s", profile ? "(140)" : "(128)");
            return false;
        }
        std::string bytes;
        try {
            bytes.resize(size);
        } catch (const std::bad_alloc&) {
            Utils::Log("Study::LoadRusianData memory error %s", profile ? "(139)" : "(127)");
            return false;
        }
        if (size != 0 && !m_in.ReadBytes(bytes.data(), size)) {
            Utils::Log("Study::LoadRusianData read error %s", profile ? "(140)" : "(128)");
            return false;
        }
        value.SetBytes(std::move(bytes));
        return true;
    }

private:
    bool Fail(const std::string& bracket)
    {
        Utils::Log("Study::LoadRusianData read error%s", bracket.c_str());
        return false;
    }

    ChunkInput& m_in;
};

class CardWriter {
public:
    explicit CardWriter(ChunkOutput& out)
        : m_out(out)
    {
    }

    bool Text(std::wstring& value, const std::string&)
    {
        m_out.WriteText(value);
        return true;
    }
    bool I32(std::int32_t& value, const std::string&)
    {
        m_out.WriteI32(value);
        return true;
    }
    bool Float(float& value, const std::string&)
    {
        m_out.WriteFloat(value);
        return true;
    }
    bool Flag(bool& value, const std::string&)
    {
        m_out.WriteFlagByte(value);
        return true;
    }
    bool Date(QDate& value, const std::string&, const std::string&, const std::string&)
    {
        StudyChunkEncoding::WriteDate(m_out, value);
        return true;
    }
    // Milliseconds are not kept; an invalid value is 0, 0, 0, -1, -1, -1.
    bool DateTime(QDateTime& value, int)
    {
        const bool valid = value.isValid();
        const QDate date = value.date();
        const QTime time = value.time();
        for (int part : { valid ? date.day() : 0, valid ? date.month() : 0, valid ? date.year() : 0,
                 valid ? time.hour() : -1, valid ? time.minute() : -1, valid ? time.second() : -1 })
            m_out.WriteI32(part);
        return true;
    }
    // The photo's bytes as it holds them; no photo is a zero count.
    bool Picture(Images::StoredPhoto& value, bool)
    {
        const std::string& bytes = value.Bytes();
        m_out.WriteU32(static_cast<std::uint32_t>(bytes.size()));
        m_out.WriteBytes(bytes.data(), bytes.size());
        return true;
    }

private:
    ChunkOutput& m_out;
};

} // namespace

RusianData* Study::GetClinicalCard()
{
    Geometry::Geometry* first = GetGeometry(0);
    StudyModelRecords* records = first ? GetModelRecords(first) : nullptr;
    return records ? records->clinicalCard.get() : nullptr;
}

RusianData* Study::AttachClinicalCard(std::unique_ptr<RusianData> card)
{
    Geometry::Geometry* first = GetGeometry(0);
    StudyModelRecords* records = first ? GetModelRecords(first) : nullptr;
    if (!records)
        return nullptr;
    records->clinicalCard = card ? std::move(card) : std::make_unique<RusianData>();
    first->SetClinicalCard(records->clinicalCard.get());
    return records->clinicalCard.get();
}

bool Study::LoadRusianData(ChunkInput& in, std::uint32_t id)
{
    if (!m_loadingModel)
        return false;
    // A file without model chunks has no listed model yet; its card goes to the model being loaded.
    Geometry::Geometry* target = m_models.empty() ? m_loadingModel.get() : m_models.front().get();
    StudyModelRecords* records = GetModelRecords(target);
    if (!records)
        return false;
    // Attached before reading: a failed read leaves the card filled up to the failing field.
    records->clinicalCard = std::make_unique<RusianData>();
    target->SetClinicalCard(records->clinicalCard.get());
    CardReader reader(in);
    return VisitCard(reader, *records->clinicalCard, id);
}

bool Study::SaveRusianData(std::ostream& out)
{
    // The card names the patient, which an upload without personal data must not carry.
    if (m_withoutPersonalData)
        return true;
    RusianData* card = GetClinicalCard();
    if (!card)
        return true;
    ChunkOutput chunk;
    CardWriter writer(chunk);
    VisitCard(writer, *card, kCard);
    if (!chunk.WriteChunk(out, kCard))
        return false;
    ChunkOutput extras;
    for (bool value : { card->diseasePeriodontopathy, card->crossbite, card->crossbiteNormal })
        extras.WriteFlagByte(value);
    return extras.WriteChunk(out, StudyChunkIds::kClinicalCardExtras);
}

bool Study::LoadClinicalCardExtras(ChunkInput& in)
{
    // Read whether or not a card is held, so the next chunk starts where it should.
    bool values[3] = {};
    for (int i = 0; i < 3; ++i)
        if (!in.ReadFlagByte(values[i])) {
            Utils::Log("Study::LoadClinicalCardExtras read error(%d)", i + 1);
            return false;
        }
    // The model the card chunk before it filled.
    Geometry::Geometry* target = m_models.empty() ? m_loadingModel.get() : m_models.front().get();
    RusianData* card = target ? target->GetClinicalCard() : nullptr;
    if (!card) {
        Utils::Log("Study::LoadClinicalCardExtras no card");
        return true;
    }
    card->diseasePeriodontopathy = values[0];
    card->crossbite = values[1];
    card->crossbiteNormal = values[2];
    return true;
}

} // namespace Zelk::Studies
