// The card chunk's byte layout, written out here field by field on its own, so that a change of
// the reader and writer's shared field list shows as a changed file.
#include "StudyChunkTestSupport.h"

#include "zelk/studies/RusianData.h"
#include "zelk/studies/Study.h"

#include <QDate>
#include <QDateTime>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

using Zelk::Studies::RusianData;
using Zelk::Studies::Study;

namespace {

// The form of a stored field. It fixes both the C++ type behind the untyped pointer of an entry
// and the bytes the value takes, so a new kind needs a case in FillDistinct, ExpectedBytes and
// SameField alike.
enum class Kind { I32, F32, Flag, Text, Date, DateTime, Photo };

// One stored value: its kind, and a function that finds its address in whichever card it is given.
// One layout can therefore fill a card, turn it into bytes and compare it with a second card. The
// kind must agree with the member's real type, because the void pointer hides a mismatch from the
// compiler.
struct Entry {
    Kind kind;
    std::function<void*(RusianData&)> field;
};

// An ordered list of entries. The order of the Add calls is the order of the bytes, and a member
// may be entered more than once when the chunk stores it more than once.
class Layout {
public:
    // Adds one entry per pointer to member. The fold over the comma operator runs from left to
    // right, so the order of the arguments is kept, and each lambda captures just its own member.
    template <Kind K, class... Members> void Add(Members... members)
    {
        (m_entries.push_back({ K, [members](RusianData& c) -> void* { return &(c.*members); } }), ...);
    }
    // Adds one entry per element of a std::array member, from first up to but not including last;
    // with the defaults it takes the whole array. The index is captured by value, so an entry
    // still finds its element after the loop has ended.
    template <Kind K, class Array>
    void AddAll(
        Array RusianData::*array, std::size_t first = 0, std::size_t last = std::tuple_size<Array>::value)
    {
        for (std::size_t i = first; i < last; ++i)
            m_entries.push_back({ K, [array, i](RusianData& c) -> void* { return &(c.*array)[i]; } });
    }
    // For an address that a pointer to member cannot name, such as one cell of a two-dimensional
    // table. A call that passes the kind as an ordinary argument lands here, since the templates
    // cannot deduce K from it.
    void Add(Kind kind, std::function<void*(RusianData&)> field)
    {
        m_entries.push_back({ kind, std::move(field) });
    }
    const std::vector<Entry>& Entries() const { return m_entries; }

private:
    std::vector<Entry> m_entries;
};

// The stored order of the newest card chunk.
Layout CardLayout()
{
    using C = RusianData;
    // Any line moved, dropped or given another kind from here on shifts or alters the expected
    // bytes after it. Where two neighbouring members have the same kind, only their distinct
    // values reveal a swap.
    Layout l;
    // Passport part; the referral's code after its two texts.
    l.Add<Kind::Text>(&C::firstName, &C::surname, &C::patronymic);
    l.Add<Kind::I32>(&C::sex);
    l.Add<Kind::Date>(&C::birthDate);
    l.Add<Kind::Text>(&C::addressRegion, &C::addressDistrict, &C::addressCity, &C::addressSettlement,
        &C::addressStreet, &C::addressHouse, &C::addressFlat, &C::addressPhone);
    l.Add<Kind::I32>(&C::locality, &C::maritalStatus, &C::education, &C::employment);
    l.Add<Kind::Text>(&C::workplace, &C::insurancePolicySeries, &C::insurancePolicyNumber, &C::snils,
        &C::insuranceCompanyName, &C::identityDocumentSeries, &C::identityDocumentNumber,
        &C::identityDocumentIssuedBy);
    l.Add<Kind::I32>(&C::paymentKind);
    // The spare members hold a place in the bytes like any other field; leaving one out would move
    // everything stored after it.
    l.Add<Kind::Text>(&C::benefitCategoryCode, &C::spareText2);
    l.Add<Kind::I32>(&C::spareInt1);
    l.Add<Kind::Flag>(&C::referredWithDiagnosis);
    l.Add<Kind::Text>(&C::referralMainDiagnosis, &C::referralComplicationDiagnosis);
    l.Add<Kind::I32>(&C::referralMainDiagnosisCode);
    // Complaints; the speech text after the additional complaints.
    l.Add<Kind::Flag>(&C::aestheticComplaints, &C::morphologicalComplaints, &C::functionalComplaints,
        &C::lipIncompetence, &C::mouthBreathing, &C::infantileSwallowing, &C::bruxism,
        &C::speechSoundDisorder, &C::sluggishChewing, &C::habitualMandibleShift, &C::mandibleShiftForward,
        &C::mandibleShiftSideways, &C::tmjDysfunction);
    l.Add<Kind::Text>(&C::functionalComplaintsAdditional, &C::speechSoundDisorderDetails);
    // Anamnesis.
    l.Add<Kind::I32>(&C::motherHealthTrimester, &C::birthTerm, &C::feedingKind, &C::artificialFeedingMonths,
        &C::firstPrimaryToothMonths, &C::frontTeethChangeYears);
    l.Add<Kind::Flag>(&C::harmfulHabits, &C::habitFingerSucking, &C::habitUpperLipSucking,
        &C::habitLowerLipSucking, &C::habitTongueSucking, &C::habitObjectSucking, &C::relativesAnomalies,
        &C::anomaliesInParents, &C::anomaliesInBrothers, &C::anomaliesInSisters,
        &C::anomaliesInOtherRelatives, &C::pastDiseases, &C::diseaseDyspepsia, &C::diseaseRickets,
        &C::diseaseChickenpox, &C::diseaseHepatitis, &C::diseaseDiphtheria, &C::diseaseMumps,
        &C::diseaseMeasles, &C::diseaseRubella, &C::diseaseScarlatina, &C::diseaseTrauma, &C::diseaseEnt,
        &C::diseaseMusculoskeletal, &C::diseaseAllergy);
    l.Add<Kind::Text>(&C::allergyDetails);
    l.Add<Kind::Flag>(&C::diseaseEndocrine, &C::diseaseDigestiveLiverKidney, &C::diseaseHeart,
        &C::diseaseNervousSystem, &C::diseaseImmunodeficiency, &C::diseaseMultipleCaries, &C::diseaseOther);
    l.Add<Kind::Text>(&C::otherDiseasesDetails);
    l.Add<Kind::Flag>(&C::previousOrthodonticTreatment);
    l.Add<Kind::I32>(&C::previousTreatmentYears, &C::previousApplianceKind, &C::seriousIllnessAnswer);
    l.Add<Kind::Text>(&C::seriousIllnessDetails);
    l.Add<Kind::I32>(&C::hospitalisedAnswer);
    l.Add<Kind::Text>(&C::hospitalisationReason);
    l.Add<Kind::I32>(&C::underDoctorCareAnswer, &C::takingMedicinesAnswer);
    l.Add<Kind::Text>(&C::medicinesDetails);
    l.Add<Kind::I32>(&C::listedDiseasesAnswer, &C::cardiovascularDiseaseAnswer);
    l.Add<Kind::Text>(&C::cardiovascularDiseaseDetails);
    l.Add<Kind::I32>(&C::hypertensionAnswer);
    l.Add<Kind::Text>(&C::hypertensionDetails);
    l.Add<Kind::I32>(&C::diabetesAnswer, &C::viralHepatitisAnswer, &C::gastritisUlcerAnswer,
        &C::rheumaticDiseaseAnswer, &C::kidneyDiseaseAnswer, &C::visionProblemsAnswer, &C::bloodDiseaseAnswer,
        &C::nervousDisordersAnswer, &C::asthmaAnswer, &C::otherDiseasesAnswer);
    l.Add<Kind::Text>(&C::otherDiseasesAnswerDetails);
    l.Add<Kind::I32>(&C::drugAllergyAnswer);
    l.Add<Kind::Text>(&C::drugAllergyDetails);
    l.Add<Kind::I32>(&C::anaesthesiaSideEffectsAnswer);
    l.Add<Kind::Text>(&C::anaesthesiaSideEffectsDetails);
    l.Add<Kind::I32>(&C::bleedingTendencyAnswer, &C::haematomaTendencyAnswer,
        &C::infectionSusceptibilityAnswer, &C::smokingAnswer);
    l.Add<Kind::Text>(&C::cigarettesPerDay);
    l.Add<Kind::I32>(&C::pregnancyAnswer, &C::contraceptivesAnswer, &C::bloodTestsAnswer);
    l.Add<Kind::Text>(&C::bloodTestsDetails);
    // Face.
    l.Add<Kind::Photo>(&C::frontalFacePhoto);
    l.Add<Kind::I32>(&C::faceWidthZyZy, &C::faceHeightNMe, &C::faceHeightNSn, &C::faceHeightSnMe,
        &C::faceSymmetric, &C::chinShift, &C::mentalFoldMarked, &C::lipsClosed, &C::gummySmile);
    l.Add<Kind::Photo>(&C::profileFacePhoto);
    l.Add<Kind::I32>(&C::profileType, &C::upperLipPosition, &C::lowerLipPosition, &C::chinPosition);
    // Oral cavity and teeth; the anomaly table column by column.
    l.Add<Kind::Flag>(&C::upperLipFrenulumShort, &C::upperLipFrenulumWide, &C::upperLipFrenulumLow,
        &C::upperLipFrenulumNormal, &C::lowerLipFrenulumShort, &C::lowerLipFrenulumWide,
        &C::lowerLipFrenulumLow, &C::lowerLipFrenulumNormal, &C::tongueFrenulumShort, &C::tongueFrenulumWide,
        &C::tongueFrenulumNormal);
    l.Add<Kind::I32>(&C::tongueSize, &C::vestibuleDepth);
    l.Add<Kind::Flag>(&C::mucosaHyperaemic, &C::mucosaOedematous, &C::mucosaHypertrophied, &C::mucosaAphthae,
        &C::mucosaUlcers, &C::mucosaAngularCheilitis, &C::mucosaNormal);
    l.Add<Kind::I32>(&C::dentitionStage, &C::oralHygiene);
    // The table is indexed by row and then column but stored by column, so the column loop has to
    // be the outer one. The first twelve entries are rows 0 to 11 of column 0, and the thirteenth
    // is cell [0][1]. In all 192 values take 768 bytes.
    for (std::size_t column = 0; column < 16; ++column)
        for (std::size_t row = 0; row < 12; ++row)
            l.Add(Kind::I32,
                [row, column](RusianData& c) -> void* { return &c.toothAnomalyCodes[row][column]; });
    // The X-ray dates and picture choices a first time.
    const auto xrayDates = [&l] {
        // These three groups are lambdas because each is stored twice. Both places name the same
        // members, so a card can hold only one value for the pair, and both copies in the bytes
        // must be equal.
        l.Add<Kind::Date>(&C::panoramicDate);
        l.Add<Kind::I32>(&C::panoramicAge);
    };
    const auto lateralDates = [&l] {
        l.Add<Kind::Date>(&C::lateralCephDate);
        l.Add<Kind::I32>(&C::lateralCephAge);
    };
    const auto pictureChoices = [&l] {
        l.Add<Kind::Flag>(&C::occlusionPictureChoice1, &C::occlusionPictureChoice2,
            &C::occlusionPictureChoice3, &C::growthPictureChoice1, &C::growthPictureChoice2,
            &C::growthPictureChoice3);
    };
    // Here the three groups stand together. The second time they are spread out: the panoramic
    // pair opens the X-ray part, the lateral pair precedes the cephalometric values, and the
    // picture choices follow the nasolabial angle.
    xrayDates();
    lateralDates();
    pictureChoices();
    l.AddAll<Kind::Text>(&C::toothSurfaces);
    // Dental arches; the sequence's text after its two boxes.
    l.AddAll<Kind::F32>(&C::dentalArchSizes);
    l.Add<Kind::Flag>(&C::spareFlag1);
    l.Add<Kind::I32>(&C::upperArchForm, &C::lowerArchForm);
    l.Add<Kind::Flag>(&C::adjacentContactsNormal, &C::upperDiastema);
    l.Add<Kind::F32>(&C::upperDiastemaWidth);
    l.Add<Kind::Flag>(&C::lowerDiastema);
    l.Add<Kind::F32>(&C::lowerDiastemaWidth);
    l.Add<Kind::Flag>(&C::tremas, &C::tremasUpper, &C::tremasLower, &C::crowding);
    l.AddAll<Kind::Flag>(&C::crowdingSites);
    l.Add<Kind::Flag>(&C::sequencePreserved, &C::sequenceDisturbed);
    l.Add<Kind::Text>(&C::sequenceDisturbanceDetails);
    l.Add<Kind::Flag>(&C::symmetryPreserved, &C::symmetryDisturbed);
    l.Add<Kind::Text>(&C::symmetryDisturbanceDetails);
    // Occlusion, with the three moved findings.
    l.Add<Kind::Flag>(&C::molarClassIRight, &C::molarClassIIRight, &C::molarClassIIIRight,
        &C::molarClassILeft, &C::molarClassIILeft, &C::molarClassIIILeft);
    // Left comes before right here, the reverse of the molar class flags just above.
    l.Add<Kind::I32>(&C::molarClosureDisturbanceLeft, &C::molarClosureDisturbanceRight);
    l.Add<Kind::Flag>(&C::anteriorSagittalNormal, &C::sagittalIncisorDisocclusion);
    l.Add<Kind::F32>(&C::sagittalIncisorGap);
    l.Add<Kind::Flag>(&C::reverseIncisorOcclusion, &C::reverseIncisorDisocclusion);
    l.Add<Kind::F32>(&C::reverseIncisorGap);
    l.Add<Kind::Flag>(&C::canineClassIRight, &C::canineClassIIRight, &C::canineClassIIIRight,
        &C::canineClassILeft, &C::canineClassIILeft, &C::canineClassIIILeft, &C::lateralSagittalNormal,
        &C::distalOcclusionRight, &C::distalOcclusionLeft, &C::mesialOcclusionRight, &C::mesialOcclusionLeft,
        &C::incisorSagittalGap);
    // This gap is a whole number, while sagittalIncisorGap above is a float. Both take four bytes,
    // so a wrong kind would keep the length of the chunk and show only in the bits.
    l.Add<Kind::I32>(&C::incisorSagittalGapMm);
    l.Add<Kind::Flag>(&C::incisorReverseOcclusion, &C::incisorReverseSagittalGap);
    l.Add<Kind::I32>(&C::incisorReverseSagittalGapMm);
    l.Add<Kind::Flag>(&C::incisorClosureNormal, &C::verticalIncisorDisocclusion);
    l.Add<Kind::I32>(&C::verticalGapMm, &C::verticalGapTeeth);
    // The four midline shift flags at the end of this run follow no regular pattern: upper left,
    // lower left, lower right, upper right.
    l.Add<Kind::Flag>(&C::edgeToEdgeIncisorOcclusion, &C::deepIncisorOcclusion, &C::deepOverlapOverHalf,
        &C::deepOverlapOverThird, &C::deepIncisorDisocclusion, &C::traumaticOcclusion,
        &C::verticalAnteriorNormal, &C::lateralDisocclusion, &C::verticalLateralNormal,
        &C::lateralDisocclusionRight, &C::lateralDisocclusionLeft, &C::midlineShift,
        &C::transversalAnteriorNormal, &C::upperMidlineShiftLeft, &C::lowerMidlineShiftLeft,
        &C::lowerMidlineShiftRight, &C::upperMidlineShiftRight);
    l.Add<Kind::I32>(&C::upperMidlineShiftMm, &C::lowerMidlineShiftMm);
    l.Add<Kind::Flag>(&C::palatoocclusionLeft, &C::linguoocclusionLeft, &C::upperVestibuloocclusionLeft,
        &C::lowerVestibuloocclusionLeft, &C::palatoocclusionRight, &C::linguoocclusionRight,
        &C::upperVestibuloocclusionRight, &C::lowerVestibuloocclusionRight);
    // X-ray examination.
    xrayDates();
    l.Add<Kind::Flag>(&C::asymmetryUpperJaw, &C::asymmetryLowerJaw, &C::asymmetryTmj, &C::asymmetryNone,
        &C::cleftNone, &C::alveolarCleft, &C::palateCleft, &C::cleftRightSided, &C::cleftLeftSided,
        &C::cleftBilateral, &C::boneDestructionAbsent);
    l.Add<Kind::Text>(&C::boneDestructionTeeth);
    l.Add<Kind::Flag>(&C::septalAtrophyAbsent);
    l.Add<Kind::Text>(&C::septalAtrophyTeeth);
    lateralDates();
    l.AddAll<Kind::F32>(&C::cephValues1to36);
    l.Add<Kind::Flag>(&C::upperLipOnEline, &C::upperLipAnterior, &C::upperLipPosterior);
    l.Add<Kind::F32>(&C::upperLipAnteriorMm, &C::upperLipPosteriorMm);
    l.Add<Kind::Flag>(&C::lowerLipOnEline, &C::lowerLipAnterior, &C::lowerLipPosterior);
    l.Add<Kind::F32>(&C::lowerLipAnteriorMm, &C::lowerLipPosteriorMm, &C::nasolabialAngle);
    pictureChoices();
    l.AddAll<Kind::F32>(&C::cephValues40to45);
    l.AddAll<Kind::F32>(&C::kAnalysisValues);
    l.AddAll<Kind::F32>(&C::occlusionHarmonyValues);
    l.Add<Kind::Date>(&C::frontalCephDate);
    // Functional examination; the postural texts come after the diary.
    l.Add<Kind::I32>(
        &C::eschlerBitnerProfile, &C::mandibleRetrusionTest, &C::midlineOnOpening, &C::lipClosureTest);
    l.Add<Kind::F32>(&C::incisorGapMaxOpening, &C::incisorGapAtRest);
    l.AddAll<Kind::Text>(&C::emgValues);
    l.AddAll<Kind::Text>(&C::myotonometryValues);
    l.AddAll<Kind::Date>(&C::periotestDates);
    l.AddAll<Kind::Text>(&C::periotestValues);
    // Diagnosis, plans, consent, diary.
    l.Add<Kind::Text>(&C::additionalExaminations, &C::spareText4, &C::mainDiseaseDiagnosis, &C::spareText5,
        &C::concomitantDiseases, &C::spareText6);
    l.Add<Kind::I32>(&C::mainDiseaseCode);
    l.Add<Kind::Text>(&C::examinationPlan, &C::treatmentPlan);
    l.Add<Kind::DateTime>(&C::consentDateTime);
    l.Add<Kind::Flag>(&C::consentGiven, &C::consentRefused);
    // The marks are not stored in index order: 0 to 2, then 36 to 38, then 3 to 35, then 39 to 47.
    // The four ranges hold 3 + 3 + 33 + 9 = 48 marks and take each index once.
    l.AddAll<Kind::Flag>(&C::diaryMarks, 0, 3);
    l.AddAll<Kind::Flag>(&C::diaryMarks, 36, 39);
    l.AddAll<Kind::Flag>(&C::diaryMarks, 3, 36);
    l.AddAll<Kind::Flag>(&C::diaryMarks, 39, 48);
    l.AddAll<Kind::Text>(&C::posturalValues);
    l.Add<Kind::Date>(&C::fillDate);
    return l;
}

// Gives a valid date for any n from zero up, as the day stays within 1 to 28 and so exists in
// every month. For n = 5 it is day 6 of month 6 in 1995. The pattern repeats only after 420 steps,
// the least common multiple of 30, 12 and 28.
QDate DistinctDate(int n)
{
    return QDate(1990 + n % 30, 1 + n % 12, 1 + n % 28);
}

// Gives every stored field a value of its own (flags alternate as far as flags can).
void FillDistinct(const Layout& layout, RusianData& card)
{
    // Counts entries, not members. A member entered twice is filled twice and keeps the later
    // value, which is why the whole card is filled before any expected bytes are made.
    int n = 1;
    for (const Entry& entry : layout.Entries()) {
        void* field = entry.field(card);
        switch (entry.kind) {
        // Negative up to the 42nd entry (42 * 7 - 300 = -6) and positive from the 43rd, so both
        // signs pass through the file. Many of these values are no real answer code, so the test
        // also needs codes to be stored unchanged.
        case Kind::I32:
            *static_cast<std::int32_t*>(field) = n * 7 - 300;
            break;
        // A quarter is exact in binary, so the value survives without rounding and can be compared
        // with ==.
        case Kind::F32:
            *static_cast<float*>(field) = float(n) + 0.25f;
            break;
        // The pattern is true, true, false, repeated.
        case Kind::Flag:
            *static_cast<bool*>(field) = n % 3 != 0;
            break;
        // Every fifth entry ends in two non-ASCII characters, the second beyond U+FFFF. That one
        // takes two units where wchar_t has 16 bits and one unit where it has 32, so the stored
        // length follows the platform's wide string.
        case Kind::Text:
            *static_cast<std::wstring*>(field)
                = L"t" + std::to_wstring(n) + (n % 5 == 0 ? L"\u0436\U0001F600" : L"");
            break;
        case Kind::Date:
            *static_cast<QDate*>(field) = DistinctDate(n);
            break;
        // The remainders keep hour, minute and second in range. Milliseconds stay zero, which
        // matters because the file form ends at whole seconds and the card read back must be
        // equal.
        case Kind::DateTime:
            *static_cast<QDateTime*>(field) = QDateTime(DistinctDate(n), QTime(n % 24, n % 60, (n + 7) % 60));
            break;
        // Any bytes will do here, since the test treats a photo as a plain block and never as a
        // picture.
        case Kind::Photo:
            static_cast<Zelk::Images::StoredPhoto*>(field)->SetBytes("photo " + std::to_string(n));
            break;
        }
        ++n;
    }
}

// Appends the four bytes of the value in the machine's own order; on a little-endian machine 1
// becomes 01 00 00 00. Float bits, text units, lengths and date parts go through here too.
void PutI32(std::string& out, std::int32_t value)
{
    char bytes[4];
    std::memcpy(bytes, &value, 4);
    out.append(bytes, 4);
}

// The bytes of the card as the layout stores them, each value in the file's form.
std::string ExpectedBytes(const Layout& layout, RusianData& card)
{
    // Built only from the layout and the values in the card, without the program's writer, so a
    // mistake in the shared field list cannot also slip into the expectation.
    std::string out;
    for (const Entry& entry : layout.Entries()) {
        void* field = entry.field(card);
        switch (entry.kind) {
        case Kind::I32:
            PutI32(out, *static_cast<std::int32_t*>(field));
            break;
        // The bit pattern is copied, not converted: a cast to an integer would lose the fraction.
        case Kind::F32: {
            std::int32_t bits = 0;
            std::memcpy(&bits, field, 4);
            PutI32(out, bits);
            break;
        }
        // A flag takes a single byte with no padding after it, so the fields that follow need not
        // start at a multiple of four.
        case Kind::Flag:
            out.push_back(*static_cast<bool*>(field) ? '\1' : '\0');
            break;
        // The length counts wchar_t units, not bytes, and each unit is widened to four bytes
        // whatever the size of wchar_t. The text "t1" takes 4 + 2 * 4 = 12 bytes, and an empty
        // text just the four of its length.
        case Kind::Text: {
            const std::wstring& text = *static_cast<std::wstring*>(field);
            PutI32(out, std::int32_t(text.size()));
            for (wchar_t unit : text)
                PutI32(out, std::int32_t(unit));
            break;
        }
        // Day, month and year in that order, four bytes each. The date for n = 5 is stored as 6,
        // 6, 1995.
        case Kind::Date: {
            const QDate& date = *static_cast<QDate*>(field);
            for (int part : { date.day(), date.month(), date.year() })
                PutI32(out, part);
            break;
        }
        // The date parts as above, followed by hour, minute and second, 24 bytes in all.
        case Kind::DateTime: {
            const QDateTime& at = *static_cast<QDateTime*>(field);
            for (int part : { at.date().day(), at.date().month(), at.date().year(), at.time().hour(),
                     at.time().minute(), at.time().second() })
                PutI32(out, part);
            break;
        }
        // Unlike a text, a photo's length is in bytes and its content follows as it is: the eight
        // bytes of "photo 12" take 12 with the length.
        case Kind::Photo: {
            const std::string& bytes = static_cast<Zelk::Images::StoredPhoto*>(field)->Bytes();
            PutI32(out, std::int32_t(bytes.size()));
            out += bytes;
            break;
        }
        }
    }
    return out;
}

// Compares two values of one kind, taken from two cards by the same entry. Floats are compared
// exactly, which is right here because their bits go through the file untouched.
bool SameField(Kind kind, void* a, void* b)
{
    switch (kind) {
    case Kind::I32:
        return *static_cast<std::int32_t*>(a) == *static_cast<std::int32_t*>(b);
    case Kind::F32:
        return *static_cast<float*>(a) == *static_cast<float*>(b);
    case Kind::Flag:
        return *static_cast<bool*>(a) == *static_cast<bool*>(b);
    case Kind::Text:
        return *static_cast<std::wstring*>(a) == *static_cast<std::wstring*>(b);
    case Kind::Date:
        return *static_cast<QDate*>(a) == *static_cast<QDate*>(b);
    case Kind::DateTime:
        return *static_cast<QDateTime*>(a) == *static_cast<QDateTime*>(b);
    case Kind::Photo:
        return *static_cast<Zelk::Images::StoredPhoto*>(a) == *static_cast<Zelk::Images::StoredPhoto*>(b);
    }
    // Reached only by a value outside the enumeration, as each kind returns from its own case.
    return false;
}

} // namespace

// Checks writer and reader separately against the hand-written layout. A mere round trip would
// pass even if both had the same field in the wrong place.
TEST(StudyClinicalCardLayout, WriterPutsEveryFieldWhereTheLayoutSays)
{
    const Layout layout = CardLayout();
    Study study(true);
    // The study keeps the attached card, so filling it through this reference is what Save then
    // writes.
    RusianData& card = *study.AttachClinicalCard();
    FillDistinct(layout, card);
    const std::string expected = ExpectedBytes(layout, card);
    const std::string written = ZelkTest::PayloadOf(ZelkTest::Save(study), 0x1B13);
    // The sizes must agree before the comparison, because std::mismatch walks to the end of the
    // written bytes and would run past a shorter expected string.
    ASSERT_EQ(written.size(), expected.size());
    const auto mismatch = std::mismatch(written.begin(), written.end(), expected.begin());
    EXPECT_EQ(mismatch.first, written.end())
        << "first difference at byte " << (mismatch.first - written.begin());

    // And the reader of those bytes gives the record back, field by field.
    Study loaded(true);
    // The input is one leading 32-bit value and the single card chunk, made from the expected
    // bytes rather than the written ones. The reader is thus tested without relying on the writer.
    ASSERT_TRUE(
        ZelkTest::Load(loaded, ZelkTest::U32Bytes(0x06605856u) + ZelkTest::ChunkBytes(0x1B13, expected)));
    RusianData& read = *loaded.GetClinicalCard();
    // The place in the layout's entries, not a byte offset. A member stored twice is compared at
    // both of its places.
    std::size_t index = 0;
    for (const Entry& entry : layout.Entries()) {
        EXPECT_TRUE(SameField(entry.kind, entry.field(card), entry.field(read))) << "field " << index;
        ++index;
    }
}
