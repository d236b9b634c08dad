#pragma once

#include <QDate>
#include <QDateTime>
#include <QImage>

#include <array>
#include <cstdint>
#include <string>

namespace Zelk::Studies {

// The patient's orthodontic medical card: one plain record holding every answer of the card's
// items, edited in place by the card's widgets and stored with the study as one chunk. Fields that
// the card keeps as a group are fixed arrays stored in index order.
struct RusianData {
    // Everything empty, zero, false or null, except fillDate (today) and dentitionForm (-1, -1).
    RusianData();

    template <std::size_t N>
    using Texts = std::array<std::wstring, N>;
    template <std::size_t N>
    using Ints = std::array<std::int32_t, N>;
    template <std::size_t N>
    using Floats = std::array<float, N>;
    template <std::size_t N>
    using Flags = std::array<bool, N>;

    // Passport part.
    Texts<3> fullName;
    std::int32_t sex = 0;
    QDate birthDate;
    Texts<8> registrationAddress;
    std::int32_t locality = 0;
    std::int32_t maritalStatus = 0;
    std::int32_t education = 0;
    std::int32_t employment = 0;
    std::wstring workplace;
    Texts<2> insurancePolicy;
    std::wstring insuranceAccountNumber;
    std::wstring insurerName;
    Texts<3> identityDocument;
    std::int32_t paymentKind = 0;
    std::wstring benefitCategoryCode;
    std::wstring passportText;
    std::int32_t passportValue = 0;
    bool referred = false;
    std::wstring referralDiagnosis;
    std::wstring referralComplications;
    std::int32_t referralDiagnosisCode = 0;

    // Complaints and history.
    bool aestheticComplaints = false;
    bool morphologicalComplaints = false;
    Flags<11> functionalComplaints {};
    std::wstring functionalComplaintsOther;
    std::wstring functionalComplaintsText;
    std::int32_t motherHealthTrimester = 0;
    std::int32_t birthTerm = 0;
    Ints<2> feeding {};
    std::int32_t firstEruption = 0;
    std::int32_t incisorChange = 0;
    Flags<6> badHabits {};
    Flags<5> familyAnomalies {};
    Flags<21> pastDiseases {};
    std::wstring pastDiseasesText;
    std::wstring pastDiseasesOther;
    bool previousTreatment = false;
    std::int32_t previousTreatmentDuration = 0;
    std::int32_t previousApplianceKind = 0;
    Ints<26> medicalHistoryAnswers {};
    Texts<10> medicalHistoryTexts;

    // Face and mouth.
    QImage facePhotoFront;
    std::int32_t faceWidth = 0;
    Ints<3> faceHeight {};
    std::int32_t faceSymmetric = 0;
    std::int32_t chinShift = 0;
    std::int32_t mentalFold = 0;
    std::int32_t lipsClosed = 0;
    std::int32_t gummySmile = 0;
    QImage facePhotoProfile;
    std::int32_t profileType = 0;
    std::int32_t upperLipPosition = 0;
    std::int32_t lowerLipPosition = 0;
    std::int32_t chinPosition = 0;
    Flags<4> upperLipFrenum {};
    Flags<4> lowerLipFrenum {};
    Flags<3> tongueFrenum {};
    std::int32_t tongue = 0;
    std::int32_t oralVestibule = 0;
    Flags<7> mucosa {};
    std::int32_t dentitionStage = 0;
    std::int32_t oralHygiene = 0;
    // Rows: upper jaw colour, structure, form, position, eruption time, number, then the same for
    // the lower jaw; columns: teeth 18..11, 21..28 (upper) or 38..31, 41..48 (lower).
    std::array<Ints<16>, 12> toothAnomalies {};

    // Tooth formula and dentitions: 52 teeth (11-18, 21-28, 31-38, 41-48, 51-55, 61-65, 71-75,
    // 81-85) with 4, 5 or 6 texts each.
    Texts<260> toothFormula;
    Floats<12> dentitionSizes {};
    bool dentitionFlag = false;
    Ints<2> dentitionForm { -1, -1 };
    bool contactsNormal = false;
    bool upperDiastema = false;
    float upperDiastemaWidth = 0.0f;
    bool lowerDiastema = false;
    float lowerDiastemaWidth = 0.0f;
    Flags<3> tremas {};
    Flags<7> crowding {};
    bool sequenceKept = false;
    bool sequenceBroken = false;
    std::wstring sequenceNote;
    bool symmetryKept = false;
    bool symmetryBroken = false;
    std::wstring symmetryNote;

    // Occlusion.
    Flags<6> molarOcclusion {};
    Ints<2> molarContactOffset {};
    Flags<4> frontSagittalFlags {};
    Floats<2> frontSagittalValues {};
    Flags<6> canineOcclusion {};
    Flags<5> lateralSagittal {};
    Flags<4> incisorContactFlags {};
    Ints<2> incisorContactValues {};
    Flags<8> frontVerticalFlags {};
    Ints<2> frontVerticalValues {};
    Flags<4> lateralVertical {};
    Flags<6> frontTransversalFlags {};
    Ints<2> frontTransversalValues {};
    Flags<8> lateralTransversal {};

    // X-ray findings.
    QDate panoramicXrayDate;
    std::int32_t panoramicXrayAge = 0;
    QDate lateralCephDate;
    std::int32_t lateralCephAge = 0;
    QDate frontalCephDate;
    Flags<6> occlusionMarks {};
    Flags<4> jawAsymmetry {};
    Flags<6> cleft {};
    bool boneDestruction = false;
    std::wstring boneDestructionTeeth;
    bool septumAtrophy = false;
    std::wstring septumAtrophyTeeth;
    Floats<36> lateralCephValues {};
    Flags<6> softTissueProfileFlags {};
    Floats<5> softTissueProfileValues {};
    Floats<6> growthPrognosis {};
    Floats<7> kAnalysis {};
    Floats<6> occlusionHarmony {};

    // Functional tests and further methods.
    std::int32_t eschlerBittnerTest = 0;
    Ints<2> ilyinaMarkosyanTests {};
    std::int32_t lipTest = 0;
    Floats<2> verticalGap {};
    Texts<96> emgTable;
    Texts<18> myotonometryTable;
    std::array<QDate, 6> periotestDates;
    Texts<72> periotestValues;
    std::wstring additionalMethods;
    std::wstring additionalMethodsText2;

    // Diagnosis, plans, consent and diary.
    std::wstring mainDiagnosis;
    std::wstring mainDiagnosisText2;
    std::wstring accompanyingDiseases;
    std::wstring accompanyingDiseasesText2;
    std::int32_t diagnosisCode = 0;
    std::wstring examinationPlan;
    std::wstring treatmentPlan;
    QDateTime consentDateTime;
    bool consentGiven = false;
    bool consentRefused = false;
    Flags<48> diaryMarks {};
    Texts<20> extraTexts;
    QDate fillDate;
};

} // namespace Zelk::Studies
