/*
 * Holds the whole medical card as public members that are read and written directly, together with
 * functions that report how complete each item is and functions that find a tooth's surfaces. The
 * members start in an unanswered state through their initializers and the constructor. The state
 * functions are const and take no arguments, so what they report about a card comes from its
 * members. The colour functions fill a QColor supplied by the caller. The tooth functions share
 * one order of 52 teeth, which fixes where each tooth's codes lie in toothSurfaces.
 */
#pragma once

#include "zelk/images/StoredPhoto.h"

#include <QDate>
#include <QDateTime>

#include <array>
#include <cstdint>
#include <string>

// A declaration is enough here, since the record holds no QColor and just names it in function
// signatures. Code that calls StateColor needs the full type, because that function returns one by
// value.
class QColor;

namespace Zelk::Studies {

// The patient's orthodontic medical card: one plain record holding every answer of the card's
// items, edited in place by the card's widgets and stored with the study as one chunk. Members
// follow the card's items; a choice is the 1-based position of the checked option, 0 for none.
struct RusianData {
    // Everything empty, zero, false or null, except fillDate (today) and the two arch forms (-1).
    RusianData();

    // An array of strings needs no braces at the member, because each string starts empty by
    // itself. The number, float and flag arrays below do need them: without the braces their
    // elements would hold indeterminate values after construction.
    template <std::size_t N> using Texts = std::array<std::wstring, N>;
    // In toothAnomalyCodes, row 9 is the lower jaw's position row, and 9 % 6 = 3 is the rowKind
    // that ToothAnomalySymbol expects. In an upper row, column 0 is tooth 18, column 7 tooth 11
    // and column 8 tooth 21.
    template <std::size_t N> using Ints = std::array<std::int32_t, N>;
    // A float cannot tell a measured 0 from a value nobody entered; both are 0.0.
    template <std::size_t N> using Floats = std::array<float, N>;
    template <std::size_t N> using Flags = std::array<bool, N>;

    // Passport part (items 1 to 17).
    std::int32_t currentTreeRow = 0; // the wizard's last shown row; not stored
    // The one date that does not start null: the constructor sets it to the current day. The
    // passport page prints it in one piece, so 5 March 2010 comes out as 05-03-2010.
    QDate fillDate;
    std::wstring spareText1; // not stored
    // The members run first name, surname, patronymic, but the passport page prints the surname
    // first. It joins the three with blanks, so a card without a name still sends a text of two
    // blanks to the painter.
    std::wstring firstName;
    std::wstring surname;
    std::wstring patronymic;
    // On the passport page 1 circles the left option and 2 the right one; 0 and anything above 2
    // draw no circle.
    std::int32_t sex = 0;
    // Printed as three separate numbers without leading zeros: 5 March 2010 gives 5, 3 and 2010 in
    // their boxes.
    QDate birthDate;
    // The passport page prints the eight address parts by pairing an array of pointers to them
    // with an array of positions. A new part needs an entry in both, at the same index, and a
    // larger loop bound. Each box is 500 units wide and does not wrap, so long text is clipped.
    std::wstring addressRegion;
    std::wstring addressDistrict;
    std::wstring addressCity;
    std::wstring addressSettlement;
    std::wstring addressStreet;
    std::wstring addressHouse;
    std::wstring addressFlat;
    std::wstring addressPhone;
    // Circled like sex: 1 marks the option at x 1670 and 2 the one at x 2230.
    std::int32_t locality = 0;
    std::int32_t maritalStatus = 0;
    std::int32_t education = 0;
    std::int32_t employment = 0;
    std::wstring workplace;
    // Series and numbers of documents are kept as text, so leading zeros and separators survive:
    // "0045" stays "0045", where an integer would turn it into 45.
    std::wstring insurancePolicySeries;
    std::wstring insurancePolicyNumber;
    std::wstring snils;
    std::wstring insuranceCompanyName;
    std::wstring identityDocumentSeries;
    std::wstring identityDocumentNumber;
    std::wstring identityDocumentIssuedBy;
    std::int32_t paymentKind = 0;
    std::wstring benefitCategoryCode;
    std::wstring spareText2;
    std::int32_t spareInt1 = 0;
    // The diagnosis texts and the code below are separate members. Clearing this flag leaves them
    // filled, so code that prints them has to decide whether to look at the flag as well.
    bool referredWithDiagnosis = false;
    std::wstring spareText3; // not stored
    std::wstring referralMainDiagnosis;
    std::int32_t referralMainDiagnosisCode = 0;
    std::wstring referralComplicationDiagnosis;

    // Complaints (item 18).
    bool aestheticComplaints = false;
    bool morphologicalComplaints = false;
    bool functionalComplaints = false;
    bool lipIncompetence = false;
    bool mouthBreathing = false;
    bool infantileSwallowing = false;
    bool bruxism = false;
    bool speechSoundDisorder = false;
    // Filled or emptied separately from speechSoundDisorder; the text may remain after the flag
    // has been cleared.
    std::wstring speechSoundDisorderDetails;
    bool sluggishChewing = false;
    bool habitualMandibleShift = false;
    bool mandibleShiftForward = false;
    bool mandibleShiftSideways = false;
    bool tmjDysfunction = false;
    std::wstring functionalComplaintsAdditional;

    // Anamnesis (item 19); the answers of 19.10 are 1 yes, 2 no, 0 not answered.
    std::int32_t motherHealthTrimester = 0;
    std::int32_t birthTerm = 0;
    std::int32_t feedingKind = 0;
    std::int32_t artificialFeedingMonths = 0;
    // The unit is in the member's name: months here, years in frontTeethChangeYears. The two
    // cannot be compared without converting, as 7 years are 84 months.
    std::int32_t firstPrimaryToothMonths = 0;
    std::int32_t frontTeethChangeYears = 0;
    // Clearing this flag does not clear the five habit flags that follow. Code that withdraws the
    // answer has to reset each of them if the details are to go too.
    bool harmfulHabits = false;
    bool habitFingerSucking = false;
    bool habitUpperLipSucking = false;
    bool habitLowerLipSucking = false;
    bool habitTongueSucking = false;
    bool habitObjectSucking = false;
    bool relativesAnomalies = false;
    bool anomaliesInParents = false;
    bool anomaliesInBrothers = false;
    bool anomaliesInSisters = false;
    bool anomaliesInOtherRelatives = false;
    // Works like harmfulHabits: the disease flags below keep their values when this one changes. A
    // false flag on a new card means that nothing was marked, not that the disease was ruled out.
    bool pastDiseases = false;
    bool diseaseDyspepsia = false;
    bool diseaseRickets = false;
    bool diseaseChickenpox = false;
    bool diseaseHepatitis = false;
    bool diseaseDiphtheria = false;
    bool diseaseMumps = false;
    bool diseaseMeasles = false;
    bool diseaseRubella = false;
    bool diseaseScarlatina = false;
    bool diseaseTrauma = false;
    bool diseaseEnt = false;
    bool diseaseMusculoskeletal = false;
    bool diseaseAllergy = false;
    // Belongs with diseaseAllergy. The answer about drug allergy further down has its own text,
    // drugAllergyDetails, and neither is copied to the other.
    std::wstring allergyDetails;
    bool diseaseEndocrine = false;
    bool diseaseDigestiveLiverKidney = false;
    bool diseaseHeart = false;
    bool diseaseNervousSystem = false;
    bool diseaseImmunodeficiency = false;
    bool diseaseMultipleCaries = false;
    bool diseasePeriodontopathy = false; // kept in the card's side chunk
    bool diseaseOther = false;
    // Easy to confuse with otherDiseasesAnswerDetails: this text goes with the flag diseaseOther,
    // that one with the three-way otherDiseasesAnswer.
    std::wstring otherDiseasesDetails;
    bool previousOrthodonticTreatment = false;
    std::int32_t previousTreatmentYears = 0;
    std::int32_t previousApplianceKind = 0;
    // Compare these answers with 1 or 2 instead of testing them as true or false: the answer no is
    // 2, which would count as true.
    std::int32_t seriousIllnessAnswer = 0;
    std::wstring seriousIllnessDetails;
    std::int32_t hospitalisedAnswer = 0;
    std::wstring hospitalisationReason;
    std::int32_t underDoctorCareAnswer = 0;
    std::int32_t takingMedicinesAnswer = 0;
    std::wstring medicinesDetails;
    // A stored answer of its own, not a summary of the ones below. It can be 2 while
    // diabetesAnswer is 1, and nothing in the record corrects that.
    std::int32_t listedDiseasesAnswer = 0;
    std::int32_t cardiovascularDiseaseAnswer = 0;
    std::wstring cardiovascularDiseaseDetails;
    std::int32_t hypertensionAnswer = 0;
    std::wstring hypertensionDetails;
    std::int32_t diabetesAnswer = 0;
    std::int32_t viralHepatitisAnswer = 0;
    std::int32_t gastritisUlcerAnswer = 0;
    std::int32_t rheumaticDiseaseAnswer = 0;
    std::int32_t kidneyDiseaseAnswer = 0;
    std::int32_t visionProblemsAnswer = 0;
    std::int32_t bloodDiseaseAnswer = 0;
    std::int32_t nervousDisordersAnswer = 0;
    std::int32_t asthmaAnswer = 0;
    std::int32_t otherDiseasesAnswer = 0;
    std::wstring otherDiseasesAnswerDetails;
    std::int32_t drugAllergyAnswer = 0;
    std::wstring drugAllergyDetails;
    std::int32_t anaesthesiaSideEffectsAnswer = 0;
    std::wstring anaesthesiaSideEffectsDetails;
    std::int32_t bleedingTendencyAnswer = 0;
    std::int32_t haematomaTendencyAnswer = 0;
    std::int32_t infectionSusceptibilityAnswer = 0;
    std::int32_t smokingAnswer = 0;
    // Text, so an entry such as "10-15" can be kept as written; it has to be parsed before any
    // arithmetic.
    std::wstring cigarettesPerDay;
    std::int32_t pregnancyAnswer = 0;
    std::int32_t contraceptivesAnswer = 0;
    std::int32_t bloodTestsAnswer = 0;
    std::wstring bloodTestsDetails;

    // Face examination (item 20).
    Images::StoredPhoto frontalFacePhoto;
    std::int32_t faceWidthZyZy = 0;
    // The three heights are entered separately. The record does not derive this one from
    // faceHeightNSn and faceHeightSnMe, nor check it against their sum.
    std::int32_t faceHeightNMe = 0;
    std::int32_t faceHeightNSn = 0;
    std::int32_t faceHeightSnMe = 0;
    // Despite its yes-or-no name this is a choice number, as are the members after it up to
    // gummySmile. Zero means no option was checked, and a second option would still test as true.
    std::int32_t faceSymmetric = 0;
    std::int32_t chinShift = 0;
    std::int32_t mentalFoldMarked = 0;
    std::int32_t lipsClosed = 0;
    std::int32_t gummySmile = 0;
    // Both photos are held by value, which is why the header includes StoredPhoto.h instead of
    // just declaring the type.
    Images::StoredPhoto profileFacePhoto;
    std::int32_t profileType = 0;
    std::int32_t upperLipPosition = 0;
    std::int32_t lowerLipPosition = 0;
    std::int32_t chinPosition = 0;

    // Oral cavity and teeth (items 21.1, 21.2).
    bool upperLipFrenulumShort = false;
    // Each frenulum has one flag per finding, so short and wide can be set together. The normal
    // flag is one more independent flag: setting it does not clear the others, and all of them
    // false means no answer.
    bool upperLipFrenulumWide = false;
    bool upperLipFrenulumLow = false;
    bool upperLipFrenulumNormal = false;
    bool lowerLipFrenulumShort = false;
    bool lowerLipFrenulumWide = false;
    bool lowerLipFrenulumLow = false;
    bool lowerLipFrenulumNormal = false;
    // The tongue frenulum has three flags, with none for a low attachment, so code written for the
    // two lips does not carry over unchanged.
    bool tongueFrenulumShort = false;
    bool tongueFrenulumWide = false;
    bool tongueFrenulumNormal = false;
    std::int32_t tongueSize = 0;
    std::int32_t vestibuleDepth = 0;
    bool mucosaHyperaemic = false;
    bool mucosaOedematous = false;
    bool mucosaHypertrophied = false;
    bool mucosaAphthae = false;
    bool mucosaUlcers = false;
    bool mucosaAngularCheilitis = false;
    // Independent of the six findings above. With all seven false the mucosa has not been
    // described.
    bool mucosaNormal = false;
    std::int32_t dentitionStage = 0;
    std::int32_t oralHygiene = 0;
    // Rows: upper jaw colour, structure, form, position, eruption time, number, then the same for
    // the lower jaw; columns: teeth 18..11, 21..28 (upper) or 38..31, 41..48 (lower).
    std::array<Ints<16>, 12> toothAnomalyCodes {};
    // The surface codes of the 52 teeth, tooth after tooth in the order of ToothIndex; a tooth's
    // surfaces are ToothSurfaces(fdi).
    Texts<260> toothSurfaces;

    // Dental arches (item 21.3).
    Floats<12> dentalArchSizes {};
    bool spareFlag1 = false;
    // Starts at -1, not at the 0 of the other choices, so a test for an unanswered form written as
    // == 0 misses a new card. CrossAtChoice and CircleAtChoice draw nothing for either value.
    std::int32_t upperArchForm = -1;
    std::int32_t lowerArchForm = -1;
    bool adjacentContactsNormal = false;
    bool upperDiastema = false;
    // Read together with upperDiastema: the flag can be set while the width is still 0.0, which
    // then means that no width was entered.
    float upperDiastemaWidth = 0.0f;
    bool lowerDiastema = false;
    float lowerDiastemaWidth = 0.0f;
    bool tremas = false;
    bool tremasUpper = false;
    bool tremasLower = false;
    // The places are in crowdingSites, three per row. Counting rows and places from 0, the lower
    // anterior one is element 3 * 1 + 1 = 4.
    bool crowding = false;
    // Upper row left lateral, anterior, right lateral, then the same for the lower row.
    Flags<6> crowdingSites {};
    std::wstring sequenceDisturbanceDetails;
    // Preserved and disturbed are two flags, which leaves room for no answer, when both are false.
    // Code that sets one has to clear the other, as the record would hold both. The symmetry pair
    // below works the same way.
    bool sequencePreserved = false;
    bool sequenceDisturbed = false;
    bool symmetryPreserved = false;
    bool symmetryDisturbed = false;
    std::wstring symmetryDisturbanceDetails;

    // Occlusion (item 21.4).
    bool molarClassIRight = false;
    // One flag for each class and side. The type does not stop two classes on one side from being
    // set, so picking a class means clearing the other two of that side.
    bool molarClassIIRight = false;
    bool molarClassIIIRight = false;
    bool molarClassILeft = false;
    bool molarClassIILeft = false;
    bool molarClassIIILeft = false;
    // Left comes before right here, while the class flags above start with the right side. Use the
    // names and do not rely on the order of the members.
    std::int32_t molarClosureDisturbanceLeft = 0;
    std::int32_t molarClosureDisturbanceRight = 0;
    bool anteriorSagittalNormal = false;
    bool sagittalIncisorDisocclusion = false;
    // Not the same member as incisorSagittalGapMm below: this one is a float, that one a whole
    // number, and a gap of 2.5 fits only here. Neither is updated from the other.
    float sagittalIncisorGap = 0.0f;
    bool reverseIncisorOcclusion = false;
    bool reverseIncisorDisocclusion = false;
    float reverseIncisorGap = 0.0f;
    bool canineClassIRight = false;
    bool canineClassIIRight = false;
    bool canineClassIIIRight = false;
    bool canineClassILeft = false;
    bool canineClassIILeft = false;
    bool canineClassIIILeft = false;
    bool lateralSagittalNormal = false;
    bool distalOcclusionRight = false;
    bool distalOcclusionLeft = false;
    bool mesialOcclusionRight = false;
    bool mesialOcclusionLeft = false;
    bool incisorClosureNormal = false;
    bool incisorSagittalGap = false;
    std::int32_t incisorSagittalGapMm = 0;
    bool incisorReverseOcclusion = false;
    bool incisorReverseSagittalGap = false;
    std::int32_t incisorReverseSagittalGapMm = 0;
    bool verticalAnteriorNormal = false;
    bool verticalIncisorDisocclusion = false;
    // Whole numbers, so a fraction assigned to this member is cut off: 2.7 becomes 2.
    std::int32_t verticalGapMm = 0;
    std::int32_t verticalGapTeeth = 0;
    bool edgeToEdgeIncisorOcclusion = false;
    bool deepIncisorOcclusion = false;
    // An overlap of more than a half is also more than a third, yet the two flags are stored
    // separately. Setting this one does not set deepOverlapOverThird.
    bool deepOverlapOverHalf = false;
    bool deepOverlapOverThird = false;
    bool deepIncisorDisocclusion = false;
    bool traumaticOcclusion = false;
    bool lateralDisocclusionRight = false;
    bool lateralDisocclusionLeft = false;
    // Names no side and is not derived from the two flags above, so it can be true while both of
    // them are false.
    bool lateralDisocclusion = false;
    bool verticalLateralNormal = false;
    bool midlineShift = false;
    bool transversalAnteriorNormal = false;
    // The order is upper left, lower left, lower right, upper right, so neighbouring members do
    // not form a left and right pair for one jaw. The amounts below carry no direction; it comes
    // from these flags.
    bool upperMidlineShiftLeft = false;
    bool lowerMidlineShiftLeft = false;
    bool lowerMidlineShiftRight = false;
    bool upperMidlineShiftRight = false;
    std::int32_t upperMidlineShiftMm = 0;
    std::int32_t lowerMidlineShiftMm = 0;
    bool crossbite = false; // kept in the card's side chunk
    bool crossbiteNormal = false; // the "в норме" box of 21.4.3.2; kept in the card's side chunk
    // The left side comes first in this group and the right side follows with the same four
    // findings. The occlusion flags further up begin with the right side.
    bool palatoocclusionLeft = false;
    bool linguoocclusionLeft = false;
    bool upperVestibuloocclusionLeft = false;
    bool lowerVestibuloocclusionLeft = false;
    bool palatoocclusionRight = false;
    bool linguoocclusionRight = false;
    bool upperVestibuloocclusionRight = false;
    bool lowerVestibuloocclusionRight = false;

    // X-ray examination (item 22).
    QDate panoramicDate;
    // Stored as a number of its own. Correcting birthDate or panoramicDate does not change it, and
    // lateralCephAge relates to its date in the same way.
    std::int32_t panoramicAge = 0;
    bool asymmetryUpperJaw = false;
    bool asymmetryLowerJaw = false;
    bool asymmetryTmj = false;
    // False on a new card, which means not stated and does not mean that an asymmetry was found.
    // The same reading applies to cleftNone, boneDestructionAbsent and septalAtrophyAbsent.
    bool asymmetryNone = false;
    bool cleftNone = false;
    bool alveolarCleft = false;
    bool palateCleft = false;
    // The side is kept apart from the kind of cleft, so a kind may be set with no side and a side
    // with no kind.
    bool cleftRightSided = false;
    bool cleftLeftSided = false;
    bool cleftBilateral = false;
    bool boneDestructionAbsent = false;
    // Free text. Tooth numbers written here are not checked by ToothIndex and have to be parsed
    // before use with the tooth functions.
    std::wstring boneDestructionTeeth;
    bool septalAtrophyAbsent = false;
    std::wstring septalAtrophyTeeth;
    QDate lateralCephDate;
    std::int32_t lateralCephAge = 0;
    // Element k is parameter k + 1.
    Floats<36> cephValues1to36 {};
    // Position and distance are separate: the flag says on which side of the line the lip lies,
    // and the two distances below have a member for each side. Changing the flag leaves the old
    // distance in place.
    bool upperLipOnEline = false;
    bool upperLipAnterior = false;
    bool upperLipPosterior = false;
    float upperLipAnteriorMm = 0.0f;
    float upperLipPosteriorMm = 0.0f;
    bool lowerLipOnEline = false;
    bool lowerLipAnterior = false;
    bool lowerLipPosterior = false;
    float lowerLipAnteriorMm = 0.0f;
    float lowerLipPosteriorMm = 0.0f;
    float nasolabialAngle = 0.0f;
    // Three flags instead of one choice number, so each suits CrossIf; CrossAtChoice would need
    // them turned into a code from 1 to 3 first.
    bool occlusionPictureChoice1 = false;
    bool occlusionPictureChoice2 = false;
    bool occlusionPictureChoice3 = false;
    bool growthPictureChoice1 = false;
    bool growthPictureChoice2 = false;
    bool growthPictureChoice3 = false;
    // Numbered as its name says: element 0 is parameter 40 and element 5 is parameter 45. The
    // other array ends at parameter 36, so an index cannot simply run on from one to the other.
    Floats<6> cephValues40to45 {};
    Floats<7> kAnalysisValues {};
    Floats<6> occlusionHarmonyValues {};
    QDate frontalCephDate;

    // Functional examination (item 23).
    std::int32_t eschlerBitnerProfile = 0;
    std::int32_t mandibleRetrusionTest = 0;
    std::int32_t midlineOnOpening = 0;
    std::int32_t lipClosureTest = 0;
    float incisorGapMaxOpening = 0.0f;
    float incisorGapAtRest = 0.0f;
    // Measurements kept as text, so an empty string for no entry stays distinct from an entered
    // "0", which the float arrays cannot do. They must be converted before any calculation.
    Texts<96> emgValues;
    Texts<18> myotonometryValues;
    // The dates start null and the values below start empty. CardDate turns a null date into an
    // empty string, which PointText and BoxText then skip.
    std::array<QDate, 6> periotestDates;
    Texts<72> periotestValues;
    Texts<20> posturalValues;

    // Additional methods, diagnosis, plans, consent and diary (items 24 to 29).
    std::wstring additionalExaminations;
    std::wstring spareText4;
    std::wstring mainDiseaseDiagnosis;
    std::wstring spareText5;
    std::wstring concomitantDiseases;
    std::wstring spareText6;
    // A number beside the text in mainDiseaseDiagnosis. Editing one does not update the other, so
    // both have to be written when the diagnosis changes.
    std::int32_t mainDiseaseCode = 0;
    std::wstring examinationPlan;
    std::wstring treatmentPlan;
    QDateTime consentDateTime;
    // Given and refused are separate flags, and both are false until a decision is recorded. A
    // false value here alone is therefore not a refusal, and consentDateTime can be null whatever
    // they hold.
    bool consentGiven = false;
    bool consentRefused = false;
    Flags<48> diaryMarks {};

    // Completeness of the card items, read from the record as it is now; the colours are those of
    // the states, looked up for display only.
    enum class ItemState { Complete = 0, Empty = 1, PartlyFilled = 2, NotApplicable = 3 };
    // The settings' colour of a state.
    static QColor StateColor(ItemState state);
    // These four belong to no card and take a variable to write to. A temporary does not compile
    // as the argument, and the returned reference is usable only while the caller's variable
    // lives.
    static QColor& CompleteColor(QColor& color);
    static QColor& EmptyColor(QColor& color);
    static QColor& PartlyFilledColor(QColor& color);
    static QColor& NotApplicableColor(QColor& color);
    // Being const, the state functions leave the card unchanged. A state that was kept from before
    // an edit does not follow the edit, so ask again after changing a member.
    ItemState PassportPartState() const;
    // The number in a name is the item number on the card, with underscores for dots:
    // ItemState21_3_3_1 is item 21.3.3.1. A higher item such as 21.3.3 has a function of its own
    // beside those of its parts.
    ItemState ItemState1() const;
    ItemState ItemState2() const;
    ItemState ItemState3() const;
    ItemState ItemState4() const;
    ItemState ItemState5() const;
    ItemState ItemState6() const;
    ItemState ItemState7() const;
    ItemState ItemState8() const;
    ItemState ItemState9() const;
    ItemState ItemState10() const;
    ItemState ItemState11() const;
    ItemState ItemState12() const;
    ItemState ItemState13() const;
    ItemState ItemState14() const;
    ItemState ItemState15() const;
    ItemState ItemState16() const;
    ItemState ItemState17() const;
    ItemState ItemState17_1() const;
    ItemState ItemState17_2() const;
    ItemState ItemState18() const;
    ItemState ItemState18_1() const;
    ItemState ItemState18_2() const;
    ItemState ItemState18_3() const;
    ItemState ItemState19() const;
    ItemState ItemState19_1() const;
    ItemState ItemState19_2() const;
    ItemState ItemState19_3() const;
    ItemState ItemState19_4() const;
    ItemState ItemState19_5() const;
    ItemState ItemState19_6() const;
    ItemState ItemState19_7() const;
    ItemState ItemState19_8() const;
    ItemState ItemState19_9() const;
    ItemState ItemState19_9_1() const;
    ItemState ItemState19_9_2() const;
    ItemState ItemState19_10() const;
    ItemState ItemState20() const;
    ItemState ItemState20_1() const;
    ItemState ItemState20_1_1() const;
    ItemState ItemState20_1_2() const;
    ItemState ItemState20_1_3() const;
    ItemState ItemState20_1_4() const;
    ItemState ItemState20_1_5() const;
    ItemState ItemState20_1_6() const;
    ItemState ItemState20_1_7() const;
    ItemState ItemState20_2() const;
    ItemState ItemState20_2_1() const;
    ItemState ItemState20_2_2() const;
    ItemState ItemState20_2_3() const;
    ItemState ItemState20_2_4() const;
    ItemState ItemState21() const;
    ItemState ItemState21_1() const;
    ItemState ItemState21_1_1() const;
    ItemState ItemState21_1_2() const;
    ItemState ItemState21_1_3() const;
    ItemState ItemState21_1_4() const;
    ItemState ItemState21_1_5() const;
    ItemState ItemState21_1_6() const;
    ItemState ItemState21_2() const;
    ItemState ItemState21_2_1() const;
    ItemState ItemState21_2_2() const;
    ItemState ItemState21_2_3() const;
    ItemState ItemState21_2_4() const;
    ItemState ItemState21_3() const;
    ItemState ItemState21_3_1() const;
    ItemState ItemState21_3_2() const;
    ItemState ItemState21_3_3() const;
    ItemState ItemState21_3_3_1() const;
    ItemState ItemState21_3_3_2() const;
    ItemState ItemState21_3_3_3() const;
    ItemState ItemState21_3_3_4() const;
    ItemState ItemState21_3_4() const;
    ItemState ItemState21_3_5() const;
    ItemState ItemState21_4() const;
    ItemState ItemState21_4_1() const;
    ItemState ItemState21_4_1_1() const;
    ItemState ItemState21_4_1_2() const;
    ItemState ItemState21_4_1_3() const;
    ItemState ItemState21_4_2() const;
    ItemState ItemState21_4_2_1() const;
    ItemState ItemState21_4_2_2() const;
    ItemState ItemState21_4_3() const;
    ItemState ItemState21_4_3_1() const;
    ItemState ItemState21_4_3_2() const;
    ItemState ItemState22() const;
    ItemState ItemState22_1() const;
    ItemState ItemState22_1_1() const;
    ItemState ItemState22_1_2() const;
    ItemState ItemState22_1_3() const;
    ItemState ItemState22_1_4() const;
    ItemState ItemState22_2() const;
    ItemState ItemState22_2_1() const;
    ItemState ItemState22_2_2() const;
    ItemState ItemState22_2_3() const;
    ItemState ItemState22_2_4() const;
    ItemState ItemState22_2_5() const;
    ItemState ItemState22_2_6() const;
    ItemState ItemState22_2_7() const;
    ItemState ItemState22_2_8() const;
    ItemState ItemState22_2_9() const;
    ItemState ItemState22_3() const;
    ItemState ItemState23() const;
    ItemState ItemState23_1() const;
    ItemState ItemState23_1_1() const;
    ItemState ItemState23_1_2() const;
    ItemState ItemState23_1_3() const;
    ItemState ItemState23_1_4() const;
    ItemState ItemState23_2() const;
    ItemState ItemState23_3() const;
    ItemState ItemState23_4() const;
    ItemState ItemState23_5() const;
    ItemState ItemState24() const;
    ItemState ItemState25() const;
    // Item 26 has two states under separate names, and the numbering then goes from 27 to 29.
    ItemState ItemState26Examination() const;
    ItemState ItemState26() const;
    ItemState ItemState27() const;
    ItemState ItemState29() const;
    // The state's colour written into color, which is returned.
    QColor& PassportPartColor(QColor& color) const;
    // Each state function has a colour function with the same suffix, so an item added to one list
    // needs its partner in the other. The returned reference allows the call to be used directly
    // as an argument.
    QColor& ItemColor1(QColor& color) const;
    QColor& ItemColor2(QColor& color) const;
    QColor& ItemColor3(QColor& color) const;
    QColor& ItemColor4(QColor& color) const;
    QColor& ItemColor5(QColor& color) const;
    QColor& ItemColor6(QColor& color) const;
    QColor& ItemColor7(QColor& color) const;
    QColor& ItemColor8(QColor& color) const;
    QColor& ItemColor9(QColor& color) const;
    QColor& ItemColor10(QColor& color) const;
    QColor& ItemColor11(QColor& color) const;
    QColor& ItemColor12(QColor& color) const;
    QColor& ItemColor13(QColor& color) const;
    QColor& ItemColor14(QColor& color) const;
    QColor& ItemColor15(QColor& color) const;
    QColor& ItemColor16(QColor& color) const;
    QColor& ItemColor17(QColor& color) const;
    QColor& ItemColor17_1(QColor& color) const;
    QColor& ItemColor17_2(QColor& color) const;
    QColor& ItemColor18(QColor& color) const;
    QColor& ItemColor18_1(QColor& color) const;
    QColor& ItemColor18_2(QColor& color) const;
    QColor& ItemColor18_3(QColor& color) const;
    QColor& ItemColor19(QColor& color) const;
    QColor& ItemColor19_1(QColor& color) const;
    QColor& ItemColor19_2(QColor& color) const;
    QColor& ItemColor19_3(QColor& color) const;
    QColor& ItemColor19_4(QColor& color) const;
    QColor& ItemColor19_5(QColor& color) const;
    QColor& ItemColor19_6(QColor& color) const;
    QColor& ItemColor19_7(QColor& color) const;
    QColor& ItemColor19_8(QColor& color) const;
    QColor& ItemColor19_9(QColor& color) const;
    QColor& ItemColor19_9_1(QColor& color) const;
    QColor& ItemColor19_9_2(QColor& color) const;
    QColor& ItemColor19_10(QColor& color) const;
    QColor& ItemColor20(QColor& color) const;
    QColor& ItemColor20_1(QColor& color) const;
    QColor& ItemColor20_1_1(QColor& color) const;
    QColor& ItemColor20_1_2(QColor& color) const;
    QColor& ItemColor20_1_3(QColor& color) const;
    QColor& ItemColor20_1_4(QColor& color) const;
    QColor& ItemColor20_1_5(QColor& color) const;
    QColor& ItemColor20_1_6(QColor& color) const;
    QColor& ItemColor20_1_7(QColor& color) const;
    QColor& ItemColor20_2(QColor& color) const;
    QColor& ItemColor20_2_1(QColor& color) const;
    QColor& ItemColor20_2_2(QColor& color) const;
    QColor& ItemColor20_2_3(QColor& color) const;
    QColor& ItemColor20_2_4(QColor& color) const;
    QColor& ItemColor21(QColor& color) const;
    QColor& ItemColor21_1(QColor& color) const;
    QColor& ItemColor21_1_1(QColor& color) const;
    QColor& ItemColor21_1_2(QColor& color) const;
    QColor& ItemColor21_1_3(QColor& color) const;
    QColor& ItemColor21_1_4(QColor& color) const;
    QColor& ItemColor21_1_5(QColor& color) const;
    QColor& ItemColor21_1_6(QColor& color) const;
    QColor& ItemColor21_2(QColor& color) const;
    QColor& ItemColor21_2_1(QColor& color) const;
    QColor& ItemColor21_2_2(QColor& color) const;
    QColor& ItemColor21_2_3(QColor& color) const;
    QColor& ItemColor21_2_4(QColor& color) const;
    QColor& ItemColor21_3(QColor& color) const;
    QColor& ItemColor21_3_1(QColor& color) const;
    QColor& ItemColor21_3_2(QColor& color) const;
    QColor& ItemColor21_3_3(QColor& color) const;
    QColor& ItemColor21_3_3_1(QColor& color) const;
    QColor& ItemColor21_3_3_2(QColor& color) const;
    QColor& ItemColor21_3_3_3(QColor& color) const;
    QColor& ItemColor21_3_3_4(QColor& color) const;
    QColor& ItemColor21_3_4(QColor& color) const;
    QColor& ItemColor21_3_5(QColor& color) const;
    QColor& ItemColor21_4(QColor& color) const;
    QColor& ItemColor21_4_1(QColor& color) const;
    QColor& ItemColor21_4_1_1(QColor& color) const;
    QColor& ItemColor21_4_1_2(QColor& color) const;
    QColor& ItemColor21_4_1_3(QColor& color) const;
    QColor& ItemColor21_4_2(QColor& color) const;
    QColor& ItemColor21_4_2_1(QColor& color) const;
    QColor& ItemColor21_4_2_2(QColor& color) const;
    QColor& ItemColor21_4_3(QColor& color) const;
    QColor& ItemColor21_4_3_1(QColor& color) const;
    QColor& ItemColor21_4_3_2(QColor& color) const;
    QColor& ItemColor22(QColor& color) const;
    QColor& ItemColor22_1(QColor& color) const;
    QColor& ItemColor22_1_1(QColor& color) const;
    QColor& ItemColor22_1_2(QColor& color) const;
    QColor& ItemColor22_1_3(QColor& color) const;
    QColor& ItemColor22_1_4(QColor& color) const;
    QColor& ItemColor22_2(QColor& color) const;
    QColor& ItemColor22_2_1(QColor& color) const;
    QColor& ItemColor22_2_2(QColor& color) const;
    QColor& ItemColor22_2_3(QColor& color) const;
    QColor& ItemColor22_2_4(QColor& color) const;
    QColor& ItemColor22_2_5(QColor& color) const;
    QColor& ItemColor22_2_6(QColor& color) const;
    QColor& ItemColor22_2_7(QColor& color) const;
    QColor& ItemColor22_2_8(QColor& color) const;
    QColor& ItemColor22_2_9(QColor& color) const;
    QColor& ItemColor22_3(QColor& color) const;
    QColor& ItemColor23(QColor& color) const;
    QColor& ItemColor23_1(QColor& color) const;
    QColor& ItemColor23_1_1(QColor& color) const;
    QColor& ItemColor23_1_2(QColor& color) const;
    QColor& ItemColor23_1_3(QColor& color) const;
    QColor& ItemColor23_1_4(QColor& color) const;
    QColor& ItemColor23_2(QColor& color) const;
    QColor& ItemColor23_3(QColor& color) const;
    QColor& ItemColor23_4(QColor& color) const;
    QColor& ItemColor23_5(QColor& color) const;
    QColor& ItemColor24(QColor& color) const;
    QColor& ItemColor25(QColor& color) const;
    QColor& ItemColor26Examination(QColor& color) const;
    QColor& ItemColor26(QColor& color) const;
    QColor& ItemColor27(QColor& color) const;
    QColor& ItemColor29(QColor& color) const;

    // The tooth formula's teeth: 11-18, 21-28, 31-38, 41-48, 51-55, 61-65, 71-75, 81-85.
    static constexpr int kToothCount = 52;
    // The tooth's place in that order, or -1 for a number that is no tooth.
    static int ToothIndex(int fdi);
    // The FDI number at a place of that order.
    static int ToothNumber(int index);
    // 4, 5 or 6; 0 for a number that is no tooth.
    static int ToothSurfaceCount(int fdi);
    // The first of the tooth's surfaces in toothSurfaces; null for a number that is no tooth.
    std::wstring* ToothSurfaces(int fdi);
    // Chosen for a const card, such as the one the passport page receives, and gives read access
    // only. The pointer covers ToothSurfaceCount(fdi) strings in a row, four for tooth 11; going
    // further reads the next tooth's codes. It points into this record, so it must not outlive it.
    const std::wstring* ToothSurfaces(int fdi) const;
};

} // namespace Zelk::Studies
