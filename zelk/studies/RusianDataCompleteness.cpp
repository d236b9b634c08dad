// The completeness of every card item, from the record's current contents. Parents combine the
// states of their children, never their colours, so two states shown in one colour stay apart.
#include "zelk/studies/RusianData.h"

#include "zelk/applicationsettings/ApplicationSettings.h"

#include <QColor>

#include <algorithm>
#include <initializer_list>

namespace Zelk::Studies {

namespace {

using State = RusianData::ItemState;

// Zero stands for no answer here, so a real answer stored as 0 cannot be told from a missing one.
// Negative values count as set.
bool Set(std::int32_t value)
{
    return value != 0;
}
// A NaN counts as set.
bool Set(float value)
{
    // Written as a negated equality because a NaN compares unequal to everything, itself included.
    // Negative zero equals 0.0f and so counts as not set, while a negative measurement counts as
    // set.
    return !(value == 0.0f);
}
// Only the length matters: a text of one space is filled here, while Blank below treats the same
// text as missing. Swapping one test for the other changes which items count as entered.
bool Filled(const std::wstring& text)
{
    return !text.empty();
}
// Matches the empty text and exactly one space. Two spaces or a tab are not blank, since nothing
// is trimmed.
bool Blank(const std::wstring& text)
{
    return text.empty() || text == L" ";
}

// Has only two outcomes, so an item built on it alone is never PartlyFilled or NotApplicable.
State CompleteIf(bool complete)
{
    return complete ? State::Complete : State::Empty;
}

// Complete when at least one holds.
State AnyOf(std::initializer_list<bool> parts)
{
    // One true part is enough and the rest add nothing: one ticked box of nine gives Complete,
    // none gives Empty. An empty list also gives Empty.
    return CompleteIf(std::any_of(parts.begin(), parts.end(), [](bool part) { return part; }));
}

// Same rule as AnyOf, for a whole container whose elements are tested one by one. The search stops
// at the first hit, so the test must not rely on seeing each element.
template <class Container, class Test> State AnyOfRange(const Container& values, Test test)
{
    return CompleteIf(std::any_of(std::begin(values), std::end(values), test));
}

// Complete when all hold, Empty when none does.
State AllOrNone(std::initializer_list<bool> parts)
{
    // With three parts of which two hold, held is 2: not 0 and not 3, so the result is
    // PartlyFilled. An empty list ends at the zero check as Empty and never reaches the size
    // comparison.
    const auto held = std::count(parts.begin(), parts.end(), true);
    if (held == 0)
        return State::Empty;
    // The size is unsigned while std::count returns a signed number, so the cast keeps the
    // comparison between signed values.
    return held == static_cast<std::ptrdiff_t>(parts.size()) ? State::Complete : State::PartlyFilled;
}

// Empty when every value is 0, Complete when none is.
template <class It> State ZeroRule(It first, It last)
{
    // The lambda is needed because Set has two overloads, and a bare name would not tell the
    // algorithm which one to take. A NaN therefore moves the range towards Complete.
    const auto set = std::count_if(first, last, [](float value) { return Set(value); });
    if (set == 0)
        return State::Empty;
    // Last is one past the final value, as in the standard algorithms. For a range of six with
    // four values set, 4 differs from 6 and the result is PartlyFilled.
    return set == std::distance(first, last) ? State::Complete : State::PartlyFilled;
}

// Not applicable children are not counted: Complete when every counted child is, Empty when every
// counted child is, PartlyFilled otherwise; noneCounted when all are not applicable.
State Counting(std::initializer_list<State> children, State noneCounted = State::Complete)
{
    int counted = 0;
    int complete = 0;
    int empty = 0;
    for (State child : children) {
        // The skip has to come before the counters. A NotApplicable child added to counted would
        // match neither total and would hold the parent at PartlyFilled for good.
        if (child == State::NotApplicable)
            continue;
        // A PartlyFilled child raises only this counter, so neither comparison below can hold and
        // the parent becomes PartlyFilled too. For Complete, Empty and NotApplicable the counters
        // end at counted 2, complete 1, empty 1, again PartlyFilled.
        ++counted;
        complete += child == State::Complete;
        empty += child == State::Empty;
    }
    // Must be tested first: with nothing counted, complete and counted are both 0, so the next
    // check would return Complete whatever the caller passed as noneCounted.
    if (counted == 0)
        return noneCounted;
    if (complete == counted)
        return State::Complete;
    return empty == counted ? State::Empty : State::PartlyFilled;
}

// Both children Empty: Empty; both not applicable: NotApplicable; both Complete: Complete.
State Pair(State a, State b)
{
    if (a == State::Empty && b == State::Empty)
        return State::Empty;
    if (a == State::NotApplicable && b == State::NotApplicable)
        return State::NotApplicable;
    if (a == State::Complete && b == State::Complete)
        return State::Complete;
    // Besides a PartlyFilled child, this takes mixed pairs such as Complete with NotApplicable.
    // Counting would skip the second child and give Complete, so the two helpers are not
    // interchangeable.
    return State::PartlyFilled;
}

// The state argument is worked out before the call even when applies is false, and is then
// dropped. Details still stored under an unticked question therefore have no effect on the result.
State Applicable(bool applies, State state)
{
    return applies ? state : State::NotApplicable;
}

// The date a fresh date editor shows, which older card pages stored for a date never entered.
const QDate kEditorDate(2000, 1, 1);

} // namespace

QColor RusianData::StateColor(ItemState state)
{
    // The enumerator's numeric value is what selects the colour, so renumbering or reordering
    // ItemState changes the colours shown unless the settings follow. Nothing is cached here; the
    // settings are asked on each call.
    return ApplicationSettings::ApplicationSettings::Instance().GetStatusColor(static_cast<int>(state));
}

// The four functions from here on give the colour of a fixed state without looking at a record.
// They overwrite the caller's object and return a reference to that same object, so the reference
// lives only as long as the caller's colour does.
QColor& RusianData::CompleteColor(QColor& color)
{
    return color = StateColor(ItemState::Complete);
}
QColor& RusianData::EmptyColor(QColor& color)
{
    return color = StateColor(ItemState::Empty);
}
QColor& RusianData::PartlyFilledColor(QColor& color)
{
    return color = StateColor(ItemState::PartlyFilled);
}
QColor& RusianData::NotApplicableColor(QColor& color)
{
    return color = StateColor(ItemState::NotApplicable);
}

// Passport part.

State RusianData::PassportPartState() const
{
    // Seventeen children, items 2 to 18. The order matters: the loop further down finds items 17
    // and 18 by position, so a new item has to go in front of them. Item 1 is left out, as it does
    // not depend on the record.
    const State children[] = { ItemState2(), ItemState3(), ItemState4(), ItemState5(), ItemState6(),
        ItemState7(), ItemState8(), ItemState9(), ItemState10(), ItemState11(), ItemState12(), ItemState13(),
        ItemState14(), ItemState15(), ItemState16(), ItemState17(), ItemState18() };
    const int count = static_cast<int>(std::size(children));
    int complete = 0;
    int empty = 0;
    for (State child : children) {
        complete += child == State::Complete;
        empty += child == State::Empty;
    }
    // Items 17 and 18 (the last two) count for either side when they are neither.
    int either = 0;
    // For item 17 this means PartlyFilled; for item 18 it means PartlyFilled or NotApplicable.
    for (int i = count - 2; i < count; ++i)
        either += children[i] != State::Complete && children[i] != State::Empty;
    if (empty + either == count)
        return State::Empty;
    // With items 2 to 16 Complete, item 17 PartlyFilled and item 18 NotApplicable, complete is 15
    // and either is 2, which makes 17 and so Complete. Had item 17 been Empty, the sum would be 16
    // and the part PartlyFilled.
    return complete + either == count ? State::Complete : State::PartlyFilled;
}

// Reads nothing from the record, so this item has the same state on every card.
State RusianData::ItemState1() const
{
    return State::Complete;
}
State RusianData::ItemState2() const
{
    // Each name part weighs the same: a first name and surname without a patronymic are two of
    // three, so PartlyFilled.
    return AllOrNone({ Filled(firstName), Filled(surname), Filled(patronymic) });
}
State RusianData::ItemState3() const
{
    return CompleteIf(Set(sex));
}
State RusianData::ItemState4() const
{
    // A null date and the date editor's default are both taken as not entered, so 1 January 2000
    // never counts as a birth date here.
    return CompleteIf(!birthDate.isNull() && birthDate != kEditorDate);
}
State RusianData::ItemState5() const
{
    // All seven parts are needed for Complete, the flat and the phone included. A city and a
    // street alone are two of seven, so PartlyFilled.
    return AllOrNone({ Filled(addressDistrict), Filled(addressCity), Filled(addressSettlement),
        Filled(addressStreet), Filled(addressHouse), Filled(addressFlat), Filled(addressPhone) });
}
State RusianData::ItemState6() const
{
    return CompleteIf(Set(locality));
}
State RusianData::ItemState7() const
{
    return CompleteIf(Set(maritalStatus));
}
State RusianData::ItemState8() const
{
    return CompleteIf(Set(education));
}
State RusianData::ItemState9() const
{
    return CompleteIf(Set(employment));
}
State RusianData::ItemState10() const
{
    return CompleteIf(Filled(workplace));
}
State RusianData::ItemState11() const
{
    // A series without its number, or the reverse, gives PartlyFilled rather than Empty, so a
    // half-entered policy stays visible.
    return AllOrNone({ Filled(insurancePolicySeries), Filled(insurancePolicyNumber) });
}
State RusianData::ItemState12() const
{
    return CompleteIf(Filled(snils));
}
State RusianData::ItemState13() const
{
    return CompleteIf(Filled(insuranceCompanyName));
}
State RusianData::ItemState14() const
{
    return AllOrNone(
        { Filled(identityDocumentSeries), Filled(identityDocumentNumber), Filled(identityDocumentIssuedBy) });
}
State RusianData::ItemState15() const
{
    return CompleteIf(Set(paymentKind));
}
// Uses Blank, so a code holding a single space counts as missing. A missing code gives
// PartlyFilled and never Empty, which matters to PassportPartState: this child never adds to its
// empty count.
State RusianData::ItemState16() const
{
    return Blank(benefitCategoryCode) ? State::PartlyFilled : State::Complete;
}
State RusianData::ItemState17() const
{
    // Only Complete children are counted, so NotApplicable weighs the same as Empty. Without a
    // referral diagnosis both children are NotApplicable, the count is 0 and the item is Empty,
    // not NotApplicable.
    const int complete = (ItemState17_1() == State::Complete) + (ItemState17_2() == State::Complete);
    return complete == 2 ? State::Complete : complete == 1 ? State::PartlyFilled : State::Empty;
}
State RusianData::ItemState17_1() const
{
    // Both diagnosis texts hang on the same flag, so the two sub-items are always NotApplicable
    // together.
    return Applicable(referredWithDiagnosis, CompleteIf(Filled(referralMainDiagnosis)));
}
State RusianData::ItemState17_2() const
{
    return Applicable(referredWithDiagnosis, CompleteIf(Filled(referralComplicationDiagnosis)));
}

// Complaints.

State RusianData::ItemState18() const
{
    const State functional = ItemState18_3();
    // The first two children are either Complete or NotApplicable, so the whole item is
    // NotApplicable exactly when none of the three complaint groups is ticked.
    if (ItemState18_1() == State::NotApplicable && ItemState18_2() == State::NotApplicable
        && functional == State::NotApplicable)
        return State::NotApplicable;
    // Only functional complaints need details. Ticked without any detail they give PartlyFilled
    // even when the other two groups are Complete; left unticked they are NotApplicable, and one
    // of the other groups is enough for Complete. The item itself is never Empty.
    return functional == State::Empty ? State::PartlyFilled : State::Complete;
}
State RusianData::ItemState18_1() const
{
    return aestheticComplaints ? State::Complete : State::NotApplicable;
}
State RusianData::ItemState18_2() const
{
    return morphologicalComplaints ? State::Complete : State::NotApplicable;
}
State RusianData::ItemState18_3() const
{
    // The free text counts like a ticked box, so a complaint described only in words also
    // completes the group.
    return Applicable(functionalComplaints,
        AnyOf({ lipIncompetence, mouthBreathing, infantileSwallowing, bruxism, speechSoundDisorder,
            sluggishChewing, habitualMandibleShift, tmjDysfunction,
            Filled(functionalComplaintsAdditional) }));
}

// Anamnesis.

State RusianData::ItemState19() const
{
    // Children 1 to 5 always count, while 6 to 9 drop out when their leading question is not
    // ticked. With the first five Complete and the other four NotApplicable, 5 of 5 are complete
    // and so is the item. ItemState19_10 is not among the children and has no effect here.
    return Counting({ ItemState19_1(), ItemState19_2(), ItemState19_3(), ItemState19_4(), ItemState19_5(),
        ItemState19_6(), ItemState19_7(), ItemState19_8(), ItemState19_9() });
}
State RusianData::ItemState19_1() const
{
    return CompleteIf(Set(motherHealthTrimester));
}
State RusianData::ItemState19_2() const
{
    return CompleteIf(Set(birthTerm));
}
State RusianData::ItemState19_3() const
{
    return CompleteIf(Set(feedingKind));
}
State RusianData::ItemState19_4() const
{
    // A value of 0 reads as not entered, so age 0 cannot complete this item. The same holds for
    // the years in the next one.
    return CompleteIf(Set(firstPrimaryToothMonths));
}
State RusianData::ItemState19_5() const
{
    return CompleteIf(Set(frontTeethChangeYears));
}
State RusianData::ItemState19_6() const
{
    // Ticking the leading question alone gives Empty, which pulls the anamnesis down until one
    // habit is chosen. Unticking it takes the item out of the parent's count.
    return Applicable(harmfulHabits,
        AnyOf({ habitFingerSucking, habitUpperLipSucking, habitLowerLipSucking, habitTongueSucking,
            habitObjectSucking }));
}
State RusianData::ItemState19_7() const
{
    return Applicable(relativesAnomalies,
        AnyOf({ anomaliesInParents, anomaliesInBrothers, anomaliesInSisters, anomaliesInOtherRelatives }));
}
State RusianData::ItemState19_8() const
{
    if (!pastDiseases)
        return State::NotApplicable;
    // Must precede the AnyOf below, in which diseaseOther is itself a part. With measles and other
    // both ticked but no details written, the item is Empty, although measles alone would make it
    // Complete.
    if (diseaseOther && otherDiseasesDetails.empty())
        return State::Empty;
    return AnyOf({ diseaseDyspepsia, diseaseRickets, diseaseChickenpox, diseaseHepatitis, diseaseDiphtheria,
        diseaseMumps, diseaseMeasles, diseaseRubella, diseaseScarlatina, diseaseTrauma, diseaseEnt,
        diseaseMusculoskeletal, diseaseAllergy, diseaseEndocrine, diseaseDigestiveLiverKidney, diseaseHeart,
        diseaseNervousSystem, diseaseImmunodeficiency, diseaseMultipleCaries, diseasePeriodontopathy,
        diseaseOther });
}
State RusianData::ItemState19_9() const
{
    // Works from the two fields directly, not from the sub-items below. With 2 years entered and
    // no appliance kind this is PartlyFilled, while 19_9_1 is Complete and 19_9_2 is Empty.
    return Applicable(
        previousOrthodonticTreatment, AllOrNone({ Set(previousTreatmentYears), Set(previousApplianceKind) }));
}
State RusianData::ItemState19_9_1() const
{
    return Applicable(previousOrthodonticTreatment, CompleteIf(Set(previousTreatmentYears)));
}
State RusianData::ItemState19_9_2() const
{
    return Applicable(previousOrthodonticTreatment, CompleteIf(Set(previousApplianceKind)));
}
State RusianData::ItemState19_10() const
{
    // Only 1 and 2 are accepted as answers; 0, negative numbers and anything above 2 count as
    // unanswered. This is stricter than Set, which takes every nonzero value.
    const auto answered = [](std::int32_t answer) { return answer == 1 || answer == 2; };
    // All fourteen questions are required: thirteen answers still leave the item PartlyFilled. A
    // question added to the questionnaire has to be listed here too, or it will not influence the
    // state.
    return AllOrNone({ answered(seriousIllnessAnswer), answered(hospitalisedAnswer),
        answered(underDoctorCareAnswer), answered(takingMedicinesAnswer), answered(listedDiseasesAnswer),
        answered(drugAllergyAnswer), answered(anaesthesiaSideEffectsAnswer), answered(bleedingTendencyAnswer),
        answered(haematomaTendencyAnswer), answered(infectionSusceptibilityAnswer), answered(smokingAnswer),
        answered(pregnancyAnswer), answered(contraceptivesAnswer), answered(bloodTestsAnswer) });
}

// Face.

State RusianData::ItemState20() const
{
    // Both children are themselves counted parents, so a PartlyFilled section is passed upwards:
    // 20_1 PartlyFilled with 20_2 Empty gives PartlyFilled, not Empty.
    return Counting({ ItemState20_1(), ItemState20_2() });
}
State RusianData::ItemState20_1() const
{
    return Counting({ ItemState20_1_1(), ItemState20_1_2(), ItemState20_1_3(), ItemState20_1_4(),
        ItemState20_1_5(), ItemState20_1_6(), ItemState20_1_7() });
}
State RusianData::ItemState20_1_1() const
{
    return CompleteIf(Set(faceWidthZyZy));
}
State RusianData::ItemState20_1_2() const
{
    // The three heights count as one entry. Two out of three give Empty, not PartlyFilled, because
    // the conditions are joined before CompleteIf sees them; AllOrNone would tell the cases apart.
    return CompleteIf(Set(faceHeightNMe) && Set(faceHeightNSn) && Set(faceHeightSnMe));
}
State RusianData::ItemState20_1_3() const
{
    return CompleteIf(Set(faceSymmetric));
}
State RusianData::ItemState20_1_4() const
{
    return CompleteIf(Set(chinShift));
}
State RusianData::ItemState20_1_5() const
{
    return CompleteIf(Set(mentalFoldMarked));
}
State RusianData::ItemState20_1_6() const
{
    return CompleteIf(Set(lipsClosed));
}
State RusianData::ItemState20_1_7() const
{
    return CompleteIf(Set(gummySmile));
}
State RusianData::ItemState20_2() const
{
    return Counting({ ItemState20_2_1(), ItemState20_2_2(), ItemState20_2_3(), ItemState20_2_4() });
}
State RusianData::ItemState20_2_1() const
{
    return CompleteIf(Set(profileType));
}
State RusianData::ItemState20_2_2() const
{
    return CompleteIf(Set(upperLipPosition));
}
State RusianData::ItemState20_2_3() const
{
    return CompleteIf(Set(lowerLipPosition));
}
State RusianData::ItemState20_2_4() const
{
    return CompleteIf(Set(chinPosition));
}

// Oral cavity, teeth, arches and occlusion.

State RusianData::ItemState21() const
{
    // The children are worked out once into an array because the lambda below may go over them
    // twice, once for each state asked about.
    const State children[] = { ItemState21_1(), ItemState21_2(), ItemState21_3(), ItemState21_4() };
    const auto all = [&children](State state) {
        return std::all_of(
            std::begin(children), std::end(children), [state](State child) { return child == state; });
    };
    if (all(State::Complete))
        return State::Complete;
    // NotApplicable is not skipped in this item: such a child would match neither state and lead
    // to PartlyFilled. Counting would leave it out.
    return all(State::Empty) ? State::Empty : State::PartlyFilled;
}
State RusianData::ItemState21_1() const
{
    return Counting({ ItemState21_1_1(), ItemState21_1_2(), ItemState21_1_3(), ItemState21_1_4(),
        ItemState21_1_5(), ItemState21_1_6() });
}
State RusianData::ItemState21_1_1() const
{
    // The normal finding is a part like the others, so an examination without abnormalities can be
    // recorded as Complete. With no box ticked the item is Empty, which keeps not examined apart
    // from normal.
    return AnyOf(
        { upperLipFrenulumShort, upperLipFrenulumWide, upperLipFrenulumLow, upperLipFrenulumNormal });
}
State RusianData::ItemState21_1_2() const
{
    return AnyOf(
        { lowerLipFrenulumShort, lowerLipFrenulumWide, lowerLipFrenulumLow, lowerLipFrenulumNormal });
}
State RusianData::ItemState21_1_3() const
{
    return AnyOf({ tongueFrenulumShort, tongueFrenulumWide, tongueFrenulumNormal });
}
State RusianData::ItemState21_1_4() const
{
    return CompleteIf(Set(tongueSize));
}
State RusianData::ItemState21_1_5() const
{
    return CompleteIf(Set(vestibuleDepth));
}
State RusianData::ItemState21_1_6() const
{
    return AnyOf({ mucosaHyperaemic, mucosaOedematous, mucosaHypertrophied, mucosaAphthae, mucosaUlcers,
        mucosaAngularCheilitis, mucosaNormal });
}
State RusianData::ItemState21_2() const
{
    // Item 21_2_4, the tooth surfaces, is not passed on here. Filling in surfaces changes its own
    // colour and leaves this item and item 21 as they were.
    return Counting({ ItemState21_2_1(), ItemState21_2_2(), ItemState21_2_3() });
}
State RusianData::ItemState21_2_1() const
{
    return CompleteIf(Set(dentitionStage));
}
State RusianData::ItemState21_2_2() const
{
    return CompleteIf(Set(oralHygiene));
}
State RusianData::ItemState21_2_3() const
{
    // The codes are a table of rows with 16 entries each, hence the nested search: the outer one
    // asks for a row, the inner one for a nonzero code in it. A single code anywhere makes the
    // item Complete.
    return AnyOfRange(toothAnomalyCodes, [](const Ints<16>& row) {
        return std::any_of(row.begin(), row.end(), [](std::int32_t code) { return Set(code); });
    });
}
State RusianData::ItemState21_2_4() const
{
    // Filled can be passed by name because it has one overload, whereas Set has to be wrapped in a
    // lambda.
    return AnyOfRange(toothSurfaces, Filled);
}
State RusianData::ItemState21_3() const
{
    int counted = 0;
    int complete = 0;
    for (State child :
        { ItemState21_3_1(), ItemState21_3_2(), ItemState21_3_3(), ItemState21_3_4(), ItemState21_3_5() }) {
        if (child == State::NotApplicable)
            continue;
        ++counted;
        complete += child == State::Complete;
    }
    // A partly filled child does not keep the item from Empty.
    if (complete == counted)
        return State::Complete;
    // Only the number of Complete children decides. If 21_3_3 is PartlyFilled and the other four
    // are Empty, complete is 0 and the result is Empty, where Counting would give PartlyFilled.
    // Replacing this loop with Counting would change that case.
    return complete == 0 ? State::Empty : State::PartlyFilled;
}
State RusianData::ItemState21_3_1() const
{
    return AnyOfRange(dentalArchSizes, [](float size) { return Set(size); });
}
State RusianData::ItemState21_3_2() const
{
    // Here 0 is a valid choice and a negative value means none, unlike the fields tested with Set.
    // Both arches are needed; one alone gives Empty.
    return CompleteIf(upperArchForm >= 0 && lowerArchForm >= 0);
}
State RusianData::ItemState21_3_3() const
{
    return Counting({ ItemState21_3_3_1(), ItemState21_3_3_2(), ItemState21_3_3_3(), ItemState21_3_3_4() });
}
State RusianData::ItemState21_3_3_1() const
{
    // A width of 0 counts as not entered, so this sub-item is Empty both when nothing was measured
    // and when 0 was stored.
    return CompleteIf(Set(upperDiastemaWidth));
}
State RusianData::ItemState21_3_3_2() const
{
    return CompleteIf(Set(lowerDiastemaWidth));
}
State RusianData::ItemState21_3_3_3() const
{
    return AnyOf({ tremasUpper, tremasLower });
}
State RusianData::ItemState21_3_3_4() const
{
    return AnyOfRange(crowdingSites, [](bool site) { return site; });
}
State RusianData::ItemState21_3_4() const
{
    // Either answer completes the item. Having both flags false is what marks the question as
    // unanswered, and nothing here checks that they exclude each other.
    return AnyOf({ sequencePreserved, sequenceDisturbed });
}
State RusianData::ItemState21_3_5() const
{
    return AnyOf({ symmetryPreserved, symmetryDisturbed });
}
State RusianData::ItemState21_4() const
{
    // A single missing sub-item is enough for PartlyFilled: with 21_4_1 and 21_4_2 Complete and
    // 21_4_3 Empty, the counts are 2 complete and 1 empty out of 3.
    return Counting({ ItemState21_4_1(), ItemState21_4_2(), ItemState21_4_3() }, State::PartlyFilled);
}
State RusianData::ItemState21_4_1() const
{
    int counted = 0;
    int complete = 0;
    int empty = 0;
    // Only the first two sagittal sub-items take part. 21_4_1_3 has a state and a colour of its
    // own but does not change this result.
    for (State child : { ItemState21_4_1_1(), ItemState21_4_1_2() }) {
        if (child == State::NotApplicable)
            continue;
        ++counted;
        complete += child == State::Complete;
        empty += child == State::Empty;
    }
    // Tested before Complete, so if both children were NotApplicable the result would be Empty,
    // since 0 equals 0. The order decides that case.
    if (empty == counted)
        return State::Empty;
    return complete == counted ? State::Complete : State::PartlyFilled;
}
State RusianData::ItemState21_4_1_1() const
{
    // A NaN gap is not greater than 0.
    return AnyOf({ anteriorSagittalNormal, sagittalIncisorDisocclusion, reverseIncisorOcclusion,
        reverseIncisorDisocclusion, sagittalIncisorGap > 0.0f, reverseIncisorGap > 0.0f });
}
State RusianData::ItemState21_4_1_2() const
{
    return AnyOf({ lateralSagittalNormal, distalOcclusionRight, distalOcclusionLeft, mesialOcclusionRight,
        mesialOcclusionLeft });
}
State RusianData::ItemState21_4_1_3() const
{
    return AnyOf({ incisorSagittalGap, incisorReverseOcclusion, incisorReverseSagittalGap,
        incisorClosureNormal, incisorSagittalGapMm > 0, incisorReverseSagittalGapMm > 0 });
}
State RusianData::ItemState21_4_2() const
{
    // Either half alone gives PartlyFilled, so the vertical item needs a finding for the incisors
    // as well as for the lateral teeth.
    return Pair(ItemState21_4_2_1(), ItemState21_4_2_2());
}
State RusianData::ItemState21_4_2_1() const
{
    return AnyOf({ verticalIncisorDisocclusion, edgeToEdgeIncisorOcclusion, deepIncisorDisocclusion,
        deepIncisorOcclusion, verticalAnteriorNormal });
}
State RusianData::ItemState21_4_2_2() const
{
    return AnyOf({ lateralDisocclusionRight, lateralDisocclusionLeft, verticalLateralNormal });
}
State RusianData::ItemState21_4_3() const
{
    return Pair(ItemState21_4_3_1(), ItemState21_4_3_2());
}
State RusianData::ItemState21_4_3_1() const
{
    // A direction for either jaw or a nonzero distance is enough to describe the shift. Negative
    // distances count too, since Set only looks for a value other than 0.
    const bool shift = upperMidlineShiftLeft || lowerMidlineShiftLeft || lowerMidlineShiftRight
        || upperMidlineShiftRight || Set(upperMidlineShiftMm) || Set(lowerMidlineShiftMm);
    // The shift details count only while midlineShift is ticked, and ticking it without details
    // gives Empty. A distance of 1.5 left behind after unticking therefore does not complete the
    // item, unless the normal finding is set.
    return CompleteIf(transversalAnteriorNormal || (midlineShift && shift));
}
State RusianData::ItemState21_4_3_2() const
{
    // Left and right are not asked for separately: one finding on one side makes the item
    // Complete.
    return AnyOf({ palatoocclusionLeft, linguoocclusionLeft, upperVestibuloocclusionLeft,
        lowerVestibuloocclusionLeft, palatoocclusionRight, linguoocclusionRight, upperVestibuloocclusionRight,
        lowerVestibuloocclusionRight });
}

// X-ray examination.

State RusianData::ItemState22() const
{
    bool anyComplete = false;
    bool anyEmpty = false;
    // Both start as true and are only ever cleared, so a NotApplicable child leaves them
    // unchanged.
    bool allCountedEmpty = true;
    bool allCountedComplete = true;
    for (State child : { ItemState22_1(), ItemState22_2() }) {
        anyComplete = anyComplete || child == State::Complete;
        anyEmpty = anyEmpty || child == State::Empty;
        if (child == State::NotApplicable)
            continue;
        allCountedEmpty = allCountedEmpty && child == State::Empty;
        allCountedComplete = allCountedComplete && child == State::Complete;
    }
    // With 22_1 Empty and 22_2 Complete, anyComplete and anyEmpty are both true, so this test and
    // the next fail and the item is PartlyFilled. Items 22_2_1 to 22_2_9 and 22_3 are not
    // consulted at all.
    if (!anyComplete && allCountedEmpty)
        return State::Empty;
    if (!anyEmpty && allCountedComplete)
        return State::Complete;
    return State::PartlyFilled;
}
State RusianData::ItemState22_1() const
{
    return Counting({ ItemState22_1_1(), ItemState22_1_2(), ItemState22_1_3(), ItemState22_1_4() });
}
State RusianData::ItemState22_1_1() const
{
    return AnyOf({ asymmetryUpperJaw, asymmetryLowerJaw, asymmetryTmj, asymmetryNone });
}
State RusianData::ItemState22_1_2() const
{
    return AnyOf({ cleftNone, palateCleft, cleftRightSided, cleftLeftSided, cleftBilateral });
}
State RusianData::ItemState22_1_3() const
{
    // Either the box for no destruction or a list of teeth answers the question; the septal
    // atrophy item below works the same way.
    return AnyOf({ boneDestructionAbsent, Filled(boneDestructionTeeth) });
}
State RusianData::ItemState22_1_4() const
{
    return AnyOf({ septalAtrophyAbsent, Filled(septalAtrophyTeeth) });
}
// A date left at the day the card was opened was never entered.
State RusianData::ItemState22_2() const
{
    // The result depends on the system clock as well as the record: a given date reads as Empty on
    // that very day and as Complete on the next, without an edit.
    return CompleteIf(lateralCephDate != QDate::currentDate());
}
State RusianData::ItemState22_2_1() const
{
    // Covers indices 0 to 5; the second pointer is the end and is not read. The four ranges here
    // join without gap or overlap at 6, 17, 24 and 33, so moving one boundary means changing both
    // items that share it.
    return ZeroRule(&cephValues1to36[0], &cephValues1to36[6]);
}
State RusianData::ItemState22_2_2() const
{
    // Indices 6 to 16, eleven values. With ten of them nonzero the item is PartlyFilled.
    return ZeroRule(&cephValues1to36[6], &cephValues1to36[17]);
}
State RusianData::ItemState22_2_3() const
{
    return ZeroRule(&cephValues1to36[17], &cephValues1to36[24]);
}
State RusianData::ItemState22_2_4() const
{
    // Indices 24 to 32, nine values. The three that follow belong to 22_2_5, which combines them
    // with flags.
    return ZeroRule(&cephValues1to36[24], &cephValues1to36[33]);
}
State RusianData::ItemState22_2_5() const
{
    // One of the three positions is enough for a lip to count as described, and the two lips are
    // judged separately.
    const bool upper = upperLipOnEline || upperLipAnterior || upperLipPosterior;
    const bool lower = lowerLipOnEline || lowerLipAnterior || lowerLipPosterior;
    // The angle is kept outside the array but is judged together with indices 33 to 35, so all
    // four numbers have to be nonzero for Complete.
    const float values[] = { cephValues1to36[33], cephValues1to36[34], cephValues1to36[35], nasolabialAngle };
    const bool allSet
        = std::all_of(std::begin(values), std::end(values), [](float value) { return Set(value); });
    const bool noneSet
        = std::none_of(std::begin(values), std::end(values), [](float value) { return Set(value); });
    if (upper && lower && allSet)
        return State::Complete;
    // Empty requires that nothing at all is entered. Both lips described with the four numbers
    // still at 0 gives PartlyFilled, and so does one number with no lip described.
    return !upper && !lower && noneSet ? State::Empty : State::PartlyFilled;
}
State RusianData::ItemState22_2_6() const
{
    return AnyOf({ occlusionPictureChoice1, occlusionPictureChoice2, occlusionPictureChoice3 });
}
State RusianData::ItemState22_2_7() const
{
    return AnyOf({ growthPictureChoice1, growthPictureChoice2, growthPictureChoice3 });
}
State RusianData::ItemState22_2_8() const
{
    return ZeroRule(kAnalysisValues.begin(), kAnalysisValues.end());
}
State RusianData::ItemState22_2_9() const
{
    // Only the first four values are judged, so the container must hold at least four; later ones
    // do not influence the state.
    return ZeroRule(occlusionHarmonyValues.begin(), occlusionHarmonyValues.begin() + 4);
}
State RusianData::ItemState22_3() const
{
    // The null check comes first, so a missing date gives Complete, as do today and earlier days.
    // Only a date still in the future gives PartlyFilled, and Empty is never returned.
    return !frontalCephDate.isNull() && frontalCephDate > QDate::currentDate() ? State::PartlyFilled
                                                                               : State::Complete;
}

// Functional examination and the rest.

State RusianData::ItemState23() const
{
    const State tests = ItemState23_1();
    // Follows 23_1 alone: the measurement tables in 23_2 to 23_5 have their own states and do not
    // count here. A NotApplicable result would be turned into PartlyFilled.
    return tests == State::Complete || tests == State::Empty ? tests : State::PartlyFilled;
}
State RusianData::ItemState23_1() const
{
    return Counting({ ItemState23_1_1(), ItemState23_1_2(), ItemState23_1_3(), ItemState23_1_4() });
}
State RusianData::ItemState23_1_1() const
{
    return CompleteIf(Set(eschlerBitnerProfile));
}
State RusianData::ItemState23_1_2() const
{
    // The two findings are treated as one entry, so one without the other is Empty and not
    // PartlyFilled. Item 23_1_4 joins its two gaps in the same way.
    return CompleteIf(Set(mandibleRetrusionTest) && Set(midlineOnOpening));
}
State RusianData::ItemState23_1_3() const
{
    return CompleteIf(Set(lipClosureTest));
}
State RusianData::ItemState23_1_4() const
{
    return CompleteIf(Set(incisorGapMaxOpening) && Set(incisorGapAtRest));
}
State RusianData::ItemState23_2() const
{
    // One non-empty cell is enough, and a cell holding just a space counts as non-empty. The three
    // tables that follow use the same test.
    return AnyOfRange(emgValues, Filled);
}
State RusianData::ItemState23_3() const
{
    return AnyOfRange(myotonometryValues, Filled);
}
State RusianData::ItemState23_4() const
{
    return AnyOfRange(periotestValues, Filled);
}
State RusianData::ItemState23_5() const
{
    return AnyOfRange(posturalValues, Filled);
}
State RusianData::ItemState24() const
{
    return CompleteIf(Filled(additionalExaminations));
}
State RusianData::ItemState25() const
{
    // The code must be above 0, so a negative code counts as missing. The texts go through Blank,
    // which means a single space does not count as a diagnosis: code 5 with both texts at one
    // space is one of three, PartlyFilled.
    return AllOrNone({ mainDiseaseCode > 0, !Blank(concomitantDiseases), !Blank(mainDiseaseDiagnosis) });
}
State RusianData::ItemState26Examination() const
{
    // The examination plan and the treatment plan are separate texts with separate states; filling
    // one does not affect the other.
    return CompleteIf(Filled(examinationPlan));
}
State RusianData::ItemState26() const
{
    return CompleteIf(Filled(treatmentPlan));
}
State RusianData::ItemState27() const
{
    // Only midnight at the start of 1 January 2000, in local time, stands for an untouched editor.
    // One minute later on that day would already count as entered.
    return CompleteIf(!consentDateTime.isNull() && consentDateTime != QDateTime(kEditorDate, QTime(0, 0)));
}
State RusianData::ItemState29() const
{
    // A single mark is enough for Complete, so the state shows that the diary was started and not
    // that it is finished.
    return AnyOfRange(diaryMarks, [](bool mark) { return mark; });
}

// The colours, for display.

QColor& RusianData::PassportPartColor(QColor& color) const
{
    // The getters from here on share one pattern: work out the state anew, look up its colour,
    // write it into the caller's object and return that object. Since nothing is stored, a colour
    // obtained before an edit stays as it was until the getter is called again.
    return color = StateColor(PassportPartState());
}
QColor& RusianData::ItemColor1(QColor& color) const
{
    return color = StateColor(ItemState1());
}
QColor& RusianData::ItemColor2(QColor& color) const
{
    return color = StateColor(ItemState2());
}
QColor& RusianData::ItemColor3(QColor& color) const
{
    return color = StateColor(ItemState3());
}
QColor& RusianData::ItemColor4(QColor& color) const
{
    return color = StateColor(ItemState4());
}
QColor& RusianData::ItemColor5(QColor& color) const
{
    return color = StateColor(ItemState5());
}
QColor& RusianData::ItemColor6(QColor& color) const
{
    return color = StateColor(ItemState6());
}
QColor& RusianData::ItemColor7(QColor& color) const
{
    return color = StateColor(ItemState7());
}
QColor& RusianData::ItemColor8(QColor& color) const
{
    return color = StateColor(ItemState8());
}
QColor& RusianData::ItemColor9(QColor& color) const
{
    return color = StateColor(ItemState9());
}
QColor& RusianData::ItemColor10(QColor& color) const
{
    return color = StateColor(ItemState10());
}
QColor& RusianData::ItemColor11(QColor& color) const
{
    return color = StateColor(ItemState11());
}
QColor& RusianData::ItemColor12(QColor& color) const
{
    return color = StateColor(ItemState12());
}
QColor& RusianData::ItemColor13(QColor& color) const
{
    return color = StateColor(ItemState13());
}
QColor& RusianData::ItemColor14(QColor& color) const
{
    return color = StateColor(ItemState14());
}
QColor& RusianData::ItemColor15(QColor& color) const
{
    return color = StateColor(ItemState15());
}
QColor& RusianData::ItemColor16(QColor& color) const
{
    // Can show only the Complete or the PartlyFilled colour, as the state has no other outcome.
    return color = StateColor(ItemState16());
}
QColor& RusianData::ItemColor17(QColor& color) const
{
    // Without a referral diagnosis this shows the Empty colour while the two sub-items below show
    // the NotApplicable one.
    return color = StateColor(ItemState17());
}
QColor& RusianData::ItemColor17_1(QColor& color) const
{
    return color = StateColor(ItemState17_1());
}
QColor& RusianData::ItemColor17_2(QColor& color) const
{
    return color = StateColor(ItemState17_2());
}
QColor& RusianData::ItemColor18(QColor& color) const
{
    return color = StateColor(ItemState18());
}
QColor& RusianData::ItemColor18_1(QColor& color) const
{
    return color = StateColor(ItemState18_1());
}
QColor& RusianData::ItemColor18_2(QColor& color) const
{
    return color = StateColor(ItemState18_2());
}
// May show Empty while the parent item 18 shows PartlyFilled, because the parent softens missing
// functional details.
QColor& RusianData::ItemColor18_3(QColor& color) const
{
    return color = StateColor(ItemState18_3());
}
QColor& RusianData::ItemColor19(QColor& color) const
{
    return color = StateColor(ItemState19());
}
QColor& RusianData::ItemColor19_1(QColor& color) const
{
    return color = StateColor(ItemState19_1());
}
QColor& RusianData::ItemColor19_2(QColor& color) const
{
    return color = StateColor(ItemState19_2());
}
QColor& RusianData::ItemColor19_3(QColor& color) const
{
    return color = StateColor(ItemState19_3());
}
QColor& RusianData::ItemColor19_4(QColor& color) const
{
    return color = StateColor(ItemState19_4());
}
QColor& RusianData::ItemColor19_5(QColor& color) const
{
    return color = StateColor(ItemState19_5());
}
QColor& RusianData::ItemColor19_6(QColor& color) const
{
    return color = StateColor(ItemState19_6());
}
QColor& RusianData::ItemColor19_7(QColor& color) const
{
    return color = StateColor(ItemState19_7());
}
QColor& RusianData::ItemColor19_8(QColor& color) const
{
    return color = StateColor(ItemState19_8());
}
QColor& RusianData::ItemColor19_9(QColor& color) const
{
    return color = StateColor(ItemState19_9());
}
QColor& RusianData::ItemColor19_9_1(QColor& color) const
{
    return color = StateColor(ItemState19_9_1());
}
QColor& RusianData::ItemColor19_9_2(QColor& color) const
{
    return color = StateColor(ItemState19_9_2());
}
QColor& RusianData::ItemColor19_10(QColor& color) const
{
    return color = StateColor(ItemState19_10());
}
QColor& RusianData::ItemColor20(QColor& color) const
{
    return color = StateColor(ItemState20());
}
QColor& RusianData::ItemColor20_1(QColor& color) const
{
    return color = StateColor(ItemState20_1());
}
QColor& RusianData::ItemColor20_1_1(QColor& color) const
{
    return color = StateColor(ItemState20_1_1());
}
QColor& RusianData::ItemColor20_1_2(QColor& color) const
{
    return color = StateColor(ItemState20_1_2());
}
QColor& RusianData::ItemColor20_1_3(QColor& color) const
{
    return color = StateColor(ItemState20_1_3());
}
QColor& RusianData::ItemColor20_1_4(QColor& color) const
{
    return color = StateColor(ItemState20_1_4());
}
QColor& RusianData::ItemColor20_1_5(QColor& color) const
{
    return color = StateColor(ItemState20_1_5());
}
QColor& RusianData::ItemColor20_1_6(QColor& color) const
{
    return color = StateColor(ItemState20_1_6());
}
QColor& RusianData::ItemColor20_1_7(QColor& color) const
{
    return color = StateColor(ItemState20_1_7());
}
QColor& RusianData::ItemColor20_2(QColor& color) const
{
    return color = StateColor(ItemState20_2());
}
QColor& RusianData::ItemColor20_2_1(QColor& color) const
{
    return color = StateColor(ItemState20_2_1());
}
QColor& RusianData::ItemColor20_2_2(QColor& color) const
{
    return color = StateColor(ItemState20_2_2());
}
QColor& RusianData::ItemColor20_2_3(QColor& color) const
{
    return color = StateColor(ItemState20_2_3());
}
QColor& RusianData::ItemColor20_2_4(QColor& color) const
{
    return color = StateColor(ItemState20_2_4());
}
QColor& RusianData::ItemColor21(QColor& color) const
{
    return color = StateColor(ItemState21());
}
QColor& RusianData::ItemColor21_1(QColor& color) const
{
    return color = StateColor(ItemState21_1());
}
QColor& RusianData::ItemColor21_1_1(QColor& color) const
{
    return color = StateColor(ItemState21_1_1());
}
QColor& RusianData::ItemColor21_1_2(QColor& color) const
{
    return color = StateColor(ItemState21_1_2());
}
QColor& RusianData::ItemColor21_1_3(QColor& color) const
{
    return color = StateColor(ItemState21_1_3());
}
QColor& RusianData::ItemColor21_1_4(QColor& color) const
{
    return color = StateColor(ItemState21_1_4());
}
QColor& RusianData::ItemColor21_1_5(QColor& color) const
{
    return color = StateColor(ItemState21_1_5());
}
QColor& RusianData::ItemColor21_1_6(QColor& color) const
{
    return color = StateColor(ItemState21_1_6());
}
QColor& RusianData::ItemColor21_2(QColor& color) const
{
    return color = StateColor(ItemState21_2());
}
QColor& RusianData::ItemColor21_2_1(QColor& color) const
{
    return color = StateColor(ItemState21_2_1());
}
QColor& RusianData::ItemColor21_2_2(QColor& color) const
{
    return color = StateColor(ItemState21_2_2());
}
QColor& RusianData::ItemColor21_2_3(QColor& color) const
{
    return color = StateColor(ItemState21_2_3());
}
QColor& RusianData::ItemColor21_2_4(QColor& color) const
{
    return color = StateColor(ItemState21_2_4());
}
QColor& RusianData::ItemColor21_3(QColor& color) const
{
    // Can show Empty next to a PartlyFilled colour for 21_3_3, since the parent counts only its
    // Complete children.
    return color = StateColor(ItemState21_3());
}
QColor& RusianData::ItemColor21_3_1(QColor& color) const
{
    return color = StateColor(ItemState21_3_1());
}
QColor& RusianData::ItemColor21_3_2(QColor& color) const
{
    return color = StateColor(ItemState21_3_2());
}
QColor& RusianData::ItemColor21_3_3(QColor& color) const
{
    return color = StateColor(ItemState21_3_3());
}
QColor& RusianData::ItemColor21_3_3_1(QColor& color) const
{
    return color = StateColor(ItemState21_3_3_1());
}
QColor& RusianData::ItemColor21_3_3_2(QColor& color) const
{
    return color = StateColor(ItemState21_3_3_2());
}
QColor& RusianData::ItemColor21_3_3_3(QColor& color) const
{
    return color = StateColor(ItemState21_3_3_3());
}
QColor& RusianData::ItemColor21_3_3_4(QColor& color) const
{
    return color = StateColor(ItemState21_3_3_4());
}
QColor& RusianData::ItemColor21_3_4(QColor& color) const
{
    return color = StateColor(ItemState21_3_4());
}
QColor& RusianData::ItemColor21_3_5(QColor& color) const
{
    return color = StateColor(ItemState21_3_5());
}
QColor& RusianData::ItemColor21_4(QColor& color) const
{
    return color = StateColor(ItemState21_4());
}
QColor& RusianData::ItemColor21_4_1(QColor& color) const
{
    return color = StateColor(ItemState21_4_1());
}
QColor& RusianData::ItemColor21_4_1_1(QColor& color) const
{
    return color = StateColor(ItemState21_4_1_1());
}
QColor& RusianData::ItemColor21_4_1_2(QColor& color) const
{
    return color = StateColor(ItemState21_4_1_2());
}
QColor& RusianData::ItemColor21_4_1_3(QColor& color) const
{
    return color = StateColor(ItemState21_4_1_3());
}
QColor& RusianData::ItemColor21_4_2(QColor& color) const
{
    return color = StateColor(ItemState21_4_2());
}
QColor& RusianData::ItemColor21_4_2_1(QColor& color) const
{
    return color = StateColor(ItemState21_4_2_1());
}
QColor& RusianData::ItemColor21_4_2_2(QColor& color) const
{
    return color = StateColor(ItemState21_4_2_2());
}
QColor& RusianData::ItemColor21_4_3(QColor& color) const
{
    return color = StateColor(ItemState21_4_3());
}
QColor& RusianData::ItemColor21_4_3_1(QColor& color) const
{
    return color = StateColor(ItemState21_4_3_1());
}
QColor& RusianData::ItemColor21_4_3_2(QColor& color) const
{
    return color = StateColor(ItemState21_4_3_2());
}
QColor& RusianData::ItemColor22(QColor& color) const
{
    return color = StateColor(ItemState22());
}
QColor& RusianData::ItemColor22_1(QColor& color) const
{
    return color = StateColor(ItemState22_1());
}
QColor& RusianData::ItemColor22_1_1(QColor& color) const
{
    return color = StateColor(ItemState22_1_1());
}
QColor& RusianData::ItemColor22_1_2(QColor& color) const
{
    return color = StateColor(ItemState22_1_2());
}
QColor& RusianData::ItemColor22_1_3(QColor& color) const
{
    return color = StateColor(ItemState22_1_3());
}
QColor& RusianData::ItemColor22_1_4(QColor& color) const
{
    return color = StateColor(ItemState22_1_4());
}
QColor& RusianData::ItemColor22_2(QColor& color) const
{
    // Can change overnight without an edit, because the state compares the date with today. A form
    // left open past midnight keeps the earlier colour until it asks again.
    return color = StateColor(ItemState22_2());
}
QColor& RusianData::ItemColor22_2_1(QColor& color) const
{
    return color = StateColor(ItemState22_2_1());
}
QColor& RusianData::ItemColor22_2_2(QColor& color) const
{
    return color = StateColor(ItemState22_2_2());
}
QColor& RusianData::ItemColor22_2_3(QColor& color) const
{
    return color = StateColor(ItemState22_2_3());
}
QColor& RusianData::ItemColor22_2_4(QColor& color) const
{
    return color = StateColor(ItemState22_2_4());
}
QColor& RusianData::ItemColor22_2_5(QColor& color) const
{
    return color = StateColor(ItemState22_2_5());
}
QColor& RusianData::ItemColor22_2_6(QColor& color) const
{
    return color = StateColor(ItemState22_2_6());
}
QColor& RusianData::ItemColor22_2_7(QColor& color) const
{
    return color = StateColor(ItemState22_2_7());
}
QColor& RusianData::ItemColor22_2_8(QColor& color) const
{
    return color = StateColor(ItemState22_2_8());
}
QColor& RusianData::ItemColor22_2_9(QColor& color) const
{
    return color = StateColor(ItemState22_2_9());
}
QColor& RusianData::ItemColor22_3(QColor& color) const
{
    return color = StateColor(ItemState22_3());
}
QColor& RusianData::ItemColor23(QColor& color) const
{
    // Gives the same colour as 23_1 below, as that sub-item yields only Complete, Empty or
    // PartlyFilled.
    return color = StateColor(ItemState23());
}
QColor& RusianData::ItemColor23_1(QColor& color) const
{
    return color = StateColor(ItemState23_1());
}
QColor& RusianData::ItemColor23_1_1(QColor& color) const
{
    return color = StateColor(ItemState23_1_1());
}
QColor& RusianData::ItemColor23_1_2(QColor& color) const
{
    return color = StateColor(ItemState23_1_2());
}
QColor& RusianData::ItemColor23_1_3(QColor& color) const
{
    return color = StateColor(ItemState23_1_3());
}
QColor& RusianData::ItemColor23_1_4(QColor& color) const
{
    return color = StateColor(ItemState23_1_4());
}
QColor& RusianData::ItemColor23_2(QColor& color) const
{
    return color = StateColor(ItemState23_2());
}
QColor& RusianData::ItemColor23_3(QColor& color) const
{
    return color = StateColor(ItemState23_3());
}
QColor& RusianData::ItemColor23_4(QColor& color) const
{
    return color = StateColor(ItemState23_4());
}
QColor& RusianData::ItemColor23_5(QColor& color) const
{
    return color = StateColor(ItemState23_5());
}
QColor& RusianData::ItemColor24(QColor& color) const
{
    return color = StateColor(ItemState24());
}
QColor& RusianData::ItemColor25(QColor& color) const
{
    return color = StateColor(ItemState25());
}
QColor& RusianData::ItemColor26Examination(QColor& color) const
{
    return color = StateColor(ItemState26Examination());
}
QColor& RusianData::ItemColor26(QColor& color) const
{
    return color = StateColor(ItemState26());
}
QColor& RusianData::ItemColor27(QColor& color) const
{
    return color = StateColor(ItemState27());
}
QColor& RusianData::ItemColor29(QColor& color) const
{
    return color = StateColor(ItemState29());
}

} // namespace Zelk::Studies
