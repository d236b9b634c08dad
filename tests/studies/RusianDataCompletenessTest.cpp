/*
 * Pins down when a card record reports its items as complete, empty, partly filled or not
 * applicable, and which colour each state is shown in. The state tests are tables of Case rows
 * that ExpectStates runs, each on a new record, so a row states just what differs from a record's
 * defaults. The colour tests change the status colours in the application settings, which are
 * shared by the whole process, so their fixture saves and restores them.
 */
#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/studies/RusianData.h"

#include <QColor>

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <vector>

using Zelk::Studies::RusianData;
using State = RusianData::ItemState;

namespace {

using StateOf = State (RusianData::*)() const;

const char* Name(State state)
{
    // Used in failure messages. The switch has no default, so a value outside the enum falls
    // through to the "?" below.
    switch (state) {
    case State::Complete:
        return "Complete";
    case State::Empty:
        return "Empty";
    case State::PartlyFilled:
        return "PartlyFilled";
    case State::NotApplicable:
        return "NotApplicable";
    }
    return "?";
}

// One row of a table: fill changes a new record, item is the state method to call on it, and
// expected is its result. A null fill leaves the record as constructed.
struct Case {
    const char* name;
    std::function<void(RusianData&)> fill;
    StateOf item;
    State expected;
};

void ExpectStates(const std::vector<Case>& cases)
{
    for (const Case& row : cases) {
        RusianData card;
        // Calling an empty std::function throws std::bad_function_call, and the rows for an
        // untouched record pass nullptr.
        if (row.fill)
            row.fill(card);
        const State got = (card.*row.item)();
        EXPECT_EQ(got, row.expected) << row.name << ": " << Name(got) << ", expected " << Name(row.expected);
    }
}

// Every item of the passport part (2 to 16) answered in full.
void FillPassport(RusianData& c)
{
    c.firstName = L"Иван";
    c.surname = L"Смирнов";
    c.patronymic = L"Петрович";
    c.sex = 1;
    c.birthDate = QDate(2012, 4, 3);
    // The region is left out because it takes no part in item 5. The seven other address parts are
    // all filled.
    for (std::wstring* part : { &c.addressDistrict, &c.addressCity, &c.addressSettlement, &c.addressStreet,
             &c.addressHouse, &c.addressFlat, &c.addressPhone })
        *part = L"x";
    // One assignment chain gives these five choices the code 1, which counts as an answer for each
    // of their items.
    c.locality = c.maritalStatus = c.education = c.employment = c.paymentKind = 1;
    c.workplace = c.snils = c.insuranceCompanyName = L"x";
    c.insurancePolicySeries = c.insurancePolicyNumber = L"x";
    c.identityDocumentSeries = c.identityDocumentNumber = c.identityDocumentIssuedBy = L"x";
    c.benefitCategoryCode = L"081";
}

// NaN is unequal to every number but also not greater than any. A check for "not 0" thus takes it
// as set, while a check for "above 0" does not; rows below hold items to one or the other.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

} // namespace

TEST(RusianDataCompleteness, NewRecord)
{
    // A new record is not uniformly empty. Item 16 starts partly filled although its code has no
    // text, items 22.2 and 22.3 count as complete while their dates are null, and several
    // sub-items are not applicable. Changing a default value in the record can therefore shift
    // these rows.
    ExpectStates({
        { "item 1", nullptr, &RusianData::ItemState1, State::Complete },
        { "item 4, null date", nullptr, &RusianData::ItemState4, State::Empty },
        { "item 16", nullptr, &RusianData::ItemState16, State::PartlyFilled },
        { "item 17", nullptr, &RusianData::ItemState17, State::Empty },
        { "item 17.1", nullptr, &RusianData::ItemState17_1, State::NotApplicable },
        { "item 17.2", nullptr, &RusianData::ItemState17_2, State::NotApplicable },
        { "item 18", nullptr, &RusianData::ItemState18, State::NotApplicable },
        { "item 18.3", nullptr, &RusianData::ItemState18_3, State::NotApplicable },
        { "item 19", nullptr, &RusianData::ItemState19, State::Empty },
        { "item 19.6", nullptr, &RusianData::ItemState19_6, State::NotApplicable },
        { "item 19.9.2", nullptr, &RusianData::ItemState19_9_2, State::NotApplicable },
        { "item 19.10", nullptr, &RusianData::ItemState19_10, State::Empty },
        { "item 20", nullptr, &RusianData::ItemState20, State::Empty },
        { "item 21", nullptr, &RusianData::ItemState21, State::Empty },
        { "item 21.3.2, forms -1", nullptr, &RusianData::ItemState21_3_2, State::Empty },
        { "item 21.4", nullptr, &RusianData::ItemState21_4, State::Empty },
        { "item 22", nullptr, &RusianData::ItemState22, State::PartlyFilled },
        { "item 22.2, null date", nullptr, &RusianData::ItemState22_2, State::Complete },
        { "item 22.3, null date", nullptr, &RusianData::ItemState22_3, State::Complete },
        { "item 23", nullptr, &RusianData::ItemState23, State::Empty },
        { "item 25", nullptr, &RusianData::ItemState25, State::Empty },
        { "item 27, null date-time", nullptr, &RusianData::ItemState27, State::Empty },
        { "item 29", nullptr, &RusianData::ItemState29, State::Empty },
        { "passport part", nullptr, &RusianData::PassportPartState, State::PartlyFilled },
    });
}

TEST(RusianDataCompleteness, DatesAWidgetLeftUntouched)
{
    // 1 January 2000 is the date a Qt date editor starts with, so items 4 and 27 read it as
    // unanswered; item 27 also looks at the time, and 9:30 on that day counts as an answer. Items
    // 22.2 and 22.3 treat today in opposite ways: it makes 22.2 empty but 22.3 complete. Their
    // rules cannot be shared.
    ExpectStates({
        { "item 4, 1 January 2000", [](RusianData& c) { c.birthDate = QDate(2000, 1, 1); },
            &RusianData::ItemState4, State::Empty },
        { "item 4, a birth date", [](RusianData& c) { c.birthDate = QDate(2000, 1, 2); },
            &RusianData::ItemState4, State::Complete },
        { "item 22.2, today", [](RusianData& c) { c.lateralCephDate = QDate::currentDate(); },
            &RusianData::ItemState22_2, State::Empty },
        { "item 22.2, another day", [](RusianData& c) { c.lateralCephDate = QDate(2020, 2, 3); },
            &RusianData::ItemState22_2, State::Complete },
        { "item 22.3, tomorrow", [](RusianData& c) { c.frontalCephDate = QDate::currentDate().addDays(1); },
            &RusianData::ItemState22_3, State::PartlyFilled },
        { "item 22.3, today", [](RusianData& c) { c.frontalCephDate = QDate::currentDate(); },
            &RusianData::ItemState22_3, State::Complete },
        { "item 27, 1 January 2000 at midnight",
            [](RusianData& c) { c.consentDateTime = QDateTime(QDate(2000, 1, 1), QTime(0, 0)); },
            &RusianData::ItemState27, State::Empty },
        { "item 27, a consent",
            [](RusianData& c) { c.consentDateTime = QDateTime(QDate(2000, 1, 1), QTime(9, 30)); },
            &RusianData::ItemState27, State::Complete },
    });
}

TEST(RusianDataCompleteness, ItemRules)
{
    // A parent does not simply pass on what its children report: with 21.3.3 partly filled and its
    // other children empty, 21.3 stays empty. Item 16 goes by length and not by content, as one
    // blank is partly filled and two blanks are complete. Several items stay empty until enough
    // fields are set, such as 20.1.2 with two of its three heights.
    ExpectStates({
        { "item 2, surname only", [](RusianData& c) { c.surname = L"Смит"; }, &RusianData::ItemState2,
            State::PartlyFilled },
        { "item 5, region alone takes no part", [](RusianData& c) { c.addressRegion = L"x"; },
            &RusianData::ItemState5, State::Empty },
        { "item 16, a blank", [](RusianData& c) { c.benefitCategoryCode = L" "; }, &RusianData::ItemState16,
            State::PartlyFilled },
        { "item 16, two blanks", [](RusianData& c) { c.benefitCategoryCode = L"  "; },
            &RusianData::ItemState16, State::Complete },
        { "item 16, a code", [](RusianData& c) { c.benefitCategoryCode = L"081"; }, &RusianData::ItemState16,
            State::Complete },
        { "item 17, one diagnosis",
            [](RusianData& c) {
                // The flag opens the item and the main diagnosis is one of its two texts. With the
                // complication diagnosis still empty, the item is partly filled.
                c.referredWithDiagnosis = true;
                c.referralMainDiagnosis = L"K07";
            },
            &RusianData::ItemState17, State::PartlyFilled },
        { "item 18, complaints without a functional one", [](RusianData& c) { c.aestheticComplaints = true; },
            &RusianData::ItemState18, State::Complete },
        { "item 18, functional group without an answer", [](RusianData& c) { c.functionalComplaints = true; },
            &RusianData::ItemState18, State::PartlyFilled },
        { "item 19.8, only other diseases, no text",
            [](RusianData& c) {
                // Ticking "other" is no answer by itself; the item stays empty until the details
                // are given, as the next row shows.
                c.pastDiseases = true;
                c.diseaseOther = true;
            },
            &RusianData::ItemState19_8, State::Empty },
        { "item 19.8, only other diseases, with text",
            [](RusianData& c) {
                c.pastDiseases = true;
                c.diseaseOther = true;
                c.otherDiseasesDetails = L"ОРВИ";
            },
            &RusianData::ItemState19_8, State::Complete },
        { "item 19.8, periodontopathy",
            [](RusianData& c) {
                // A named disease completes the item without any text, unlike the "other" flag
                // above.
                c.pastDiseases = true;
                c.diseasePeriodontopathy = true;
            },
            &RusianData::ItemState19_8, State::Complete },
        { "item 19.8, allergy text alone",
            [](RusianData& c) {
                // The allergy text does not count on its own: with no disease ticked the item is
                // empty, not partly filled.
                c.pastDiseases = true;
                c.allergyDetails = L"пыльца";
            },
            &RusianData::ItemState19_8, State::Empty },
        { "item 19.9, years only",
            [](RusianData& c) {
                // The number of years is one part of the answer, so the item moves from empty to
                // partly filled but not to complete.
                c.previousOrthodonticTreatment = true;
                c.previousTreatmentYears = 2;
            },
            &RusianData::ItemState19_9, State::PartlyFilled },
        { "item 19.10, an answer 3 does not count", [](RusianData& c) { c.seriousIllnessAnswer = 3; },
            &RusianData::ItemState19_10, State::Empty },
        { "item 19.10, one answer", [](RusianData& c) { c.smokingAnswer = 2; }, &RusianData::ItemState19_10,
            State::PartlyFilled },
        { "item 20.1.2, two heights of three", [](RusianData& c) { c.faceHeightNMe = c.faceHeightNSn = 60; },
            &RusianData::ItemState20_1_2, State::Empty },
        { "item 21.2.4, one surface", [](RusianData& c) { c.ToothSurfaces(36)[2] = L"К"; },
            &RusianData::ItemState21_2_4, State::Complete },
        { "item 21.3, 21.3.3 partly filled and the rest empty",
            [](RusianData& c) { c.upperDiastemaWidth = 1.5f; }, &RusianData::ItemState21_3, State::Empty },
        { "item 21.3.3 itself", [](RusianData& c) { c.upperDiastemaWidth = 1.5f; },
            &RusianData::ItemState21_3_3, State::PartlyFilled },
        { "item 21.3.2, both forms none chosen", [](RusianData& c) { c.upperArchForm = c.lowerArchForm = 0; },
            &RusianData::ItemState21_3_2, State::Complete },
        { "item 21.3.2, one form", [](RusianData& c) { c.upperArchForm = 2; }, &RusianData::ItemState21_3_2,
            State::Empty },
        { "item 21.4.1.1, NaN gap is not above 0", [](RusianData& c) { c.sagittalIncisorGap = kNaN; },
            &RusianData::ItemState21_4_1_1, State::Empty },
        { "item 21.4.1.1, a gap", [](RusianData& c) { c.reverseIncisorGap = 0.5f; },
            &RusianData::ItemState21_4_1_1, State::Complete },
        { "item 21.4.1, one section", [](RusianData& c) { c.lateralSagittalNormal = true; },
            &RusianData::ItemState21_4_1, State::PartlyFilled },
        { "item 21.4.3.1, shift group without a side", [](RusianData& c) { c.midlineShift = true; },
            &RusianData::ItemState21_4_3_1, State::Empty },
        { "item 21.4.3.1, a side without the group", [](RusianData& c) { c.upperMidlineShiftLeft = true; },
            &RusianData::ItemState21_4_3_1, State::Empty },
        { "item 21.4.3.1, group and millimetres",
            [](RusianData& c) {
                // The group flag and a detail are needed together; the two rows above show either
                // one alone as empty. A distance of 2 mm is enough here, with no side ticked.
                c.midlineShift = true;
                c.lowerMidlineShiftMm = 2;
            },
            &RusianData::ItemState21_4_3_1, State::Complete },
        { "item 21.4.3.2, crossbite group alone", [](RusianData& c) { c.crossbite = true; },
            &RusianData::ItemState21_4_3_2, State::Empty },
        { "item 22.1.2, alveolar cleft alone", [](RusianData& c) { c.alveolarCleft = true; },
            &RusianData::ItemState22_1_2, State::Empty },
        { "item 22.2.1, NaN counts as set",
            [](RusianData& c) {
                for (int i = 0; i < 6; ++i)
                    c.cephValues1to36[std::size_t(i)] = kNaN;
            },
            &RusianData::ItemState22_2_1, State::Complete },
        { "item 22.2.2, one value", [](RusianData& c) { c.cephValues1to36[6] = 10.0f; },
            &RusianData::ItemState22_2_2, State::PartlyFilled },
        { "item 22.2.5, both lips and values",
            [](RusianData& c) {
                // One position for each lip will do, and the two may differ.
                c.upperLipOnEline = c.lowerLipAnterior = true;
                // Indexes 33 to 35 hold values 34 to 36 of the 36. Together with the nasolabial
                // angle and both lip positions they complete the item; the lip distances in the
                // next row have no influence.
                c.cephValues1to36[33] = c.cephValues1to36[34] = c.cephValues1to36[35] = 1.0f;
                c.nasolabialAngle = 100.0f;
            },
            &RusianData::ItemState22_2_5, State::Complete },
        { "item 22.2.5, the lip distances take no part", [](RusianData& c) { c.upperLipAnteriorMm = 2.0f; },
            &RusianData::ItemState22_2_5, State::Empty },
        { "item 22.2.9, only the fifth and sixth values",
            [](RusianData& c) { c.occlusionHarmonyValues[4] = c.occlusionHarmonyValues[5] = 3.0f; },
            &RusianData::ItemState22_2_9, State::Empty },
        { "item 22.2.8, NaN counts as set", [](RusianData& c) { c.kAnalysisValues.fill(kNaN); },
            &RusianData::ItemState22_2_8, State::Complete },
        { "item 23.1.4, one gap", [](RusianData& c) { c.incisorGapAtRest = 2.0f; },
            &RusianData::ItemState23_1_4, State::Empty },
        { "item 23.4, dates take no part", [](RusianData& c) { c.periotestDates[0] = QDate(2021, 1, 1); },
            &RusianData::ItemState23_4, State::Empty },
        { "item 25, blank texts and a code",
            [](RusianData& c) {
                // The code is set but the diagnosis is a single blank, which is not enough to
                // complete the item. Both fields start from a record whose item 25 is empty.
                c.mainDiseaseCode = 3;
                c.mainDiseaseDiagnosis = L" ";
            },
            &RusianData::ItemState25, State::PartlyFilled },
        { "item 29, a mark", [](RusianData& c) { c.diaryMarks[47] = true; }, &RusianData::ItemState29,
            State::Complete },
    });
}

TEST(RusianDataCompleteness, PassportPartCountsItems17And18ForEitherSide)
{
    // For the passport part, a partly filled item 17 counts as filled and a not applicable item 18
    // does not hold the part back. An empty item 17 does, and so does any single empty item such
    // as the birth date. The part can therefore be complete while one of its items is not.
    ExpectStates({
        { "answered, 17 partly, 18 not applicable",
            [](RusianData& c) {
                // FillPassport leaves items 17 and 18 alone, so each row sets them for itself.
                FillPassport(c);
                c.referredWithDiagnosis = true;
                c.referralMainDiagnosis = L"K07";
            },
            &RusianData::PassportPartState, State::Complete },
        { "answered, 17 and 18 complete",
            [](RusianData& c) {
                // Both diagnoses complete item 17, and one aesthetic complaint is enough for item
                // 18.
                FillPassport(c);
                c.referredWithDiagnosis = true;
                c.referralMainDiagnosis = c.referralComplicationDiagnosis = L"K07";
                c.aestheticComplaints = true;
            },
            &RusianData::PassportPartState, State::Complete },
        { "answered, 17 empty",
            [](RusianData& c) {
                // The flag is set but neither diagnosis is given, which leaves item 17 empty and
                // the part partly filled.
                FillPassport(c);
                c.referredWithDiagnosis = true;
            },
            &RusianData::PassportPartState, State::PartlyFilled },
        { "answered but the birth date",
            [](RusianData& c) {
                // The date is cleared after FillPassport, which would otherwise set it again.
                FillPassport(c);
                c.birthDate = QDate();
            },
            &RusianData::PassportPartState, State::PartlyFilled },
        // Item 16 is never Empty, so neither is the part.
        { "nothing but a blank benefit code", [](RusianData& c) { c.benefitCategoryCode = L" "; },
            &RusianData::PassportPartState, State::PartlyFilled },
    });
}

// Keeps the four status colours of the settings singleton while a test overwrites them. Without
// this, later tests in the same process would see the changed colours.
class RusianDataCompletenessColours : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Slots 0 to 3 stand for complete, empty, partly filled and not applicable, in that order.
        for (int i = 0; i < 4; ++i)
            m_kept[i] = Settings().GetStatusColor(i);
    }
    // Runs after a failed assertion too, so a failing test does not leave its colours behind.
    void TearDown() override
    {
        for (int i = 0; i < 4; ++i)
            Settings().SetStatusColor(i, m_kept[i]);
    }
    static Zelk::ApplicationSettings::ApplicationSettings& Settings()
    {
        return Zelk::ApplicationSettings::ApplicationSettings::Instance();
    }

private:
    QColor m_kept[4];
};

TEST_F(RusianDataCompletenessColours, ColoursAreTheSettingsStatusColours)
{
    // Four different colours, so that two slots mixed up in the lookup would show.
    const QColor complete(1, 2, 3), empty(4, 5, 6), partly(7, 8, 9), notApplicable(10, 11, 12);
    Settings().SetStatusColor(0, complete);
    Settings().SetStatusColor(1, empty);
    Settings().SetStatusColor(2, partly);
    Settings().SetStatusColor(3, notApplicable);
    const RusianData card;
    QColor colour;
    // The colour methods write into the variable passed in and return a reference to it. The
    // address is compared first; the next line then reads what this call wrote. A later call with
    // the same variable overwrites the result.
    EXPECT_EQ(&card.ItemColor1(colour), &colour);
    EXPECT_EQ(colour, complete);
    EXPECT_EQ(card.ItemColor4(colour), empty);
    EXPECT_EQ(card.ItemColor16(colour), partly);
    EXPECT_EQ(card.ItemColor18(colour), notApplicable);
    EXPECT_EQ(card.PassportPartColor(colour), partly);
    // The null date makes item 22.2 complete in a new record, so slot 0 is expected here and not
    // the one for empty.
    EXPECT_EQ(card.ItemColor22_2(colour), complete);
    EXPECT_EQ(&RusianData::CompleteColor(colour), &colour);
    EXPECT_EQ(RusianData::CompleteColor(colour), complete);
    EXPECT_EQ(RusianData::EmptyColor(colour), empty);
    EXPECT_EQ(RusianData::PartlyFilledColor(colour), partly);
    EXPECT_EQ(RusianData::NotApplicableColor(colour), notApplicable);

    // Read at the time of the call.
    Settings().SetStatusColor(1, QColor(13, 14, 15));
    // Item 29 of a new record is empty and so takes its colour from slot 1, the one just changed.
    EXPECT_EQ(card.ItemColor29(colour), QColor(13, 14, 15));
}

TEST_F(RusianDataCompletenessColours, ParentsKeepTheirStatesWhenTwoStatesShareAColour)
{
    RusianData card;
    card.upperDiastemaWidth = 1.5f; // 21.3.3 partly filled, 21.3 empty
    card.referredWithDiagnosis = true;
    card.referralMainDiagnosis = L"K07"; // 17 partly filled
    card.functionalComplaints = true; // 18 partly filled
    // A mix of parents and one of their children, chosen so that partly filled and empty states
    // occur beneath them.
    const std::vector<StateOf> parents { &RusianData::PassportPartState, &RusianData::ItemState17,
        &RusianData::ItemState18, &RusianData::ItemState19, &RusianData::ItemState21,
        &RusianData::ItemState21_3, &RusianData::ItemState21_3_3, &RusianData::ItemState21_4,
        &RusianData::ItemState22, &RusianData::ItemState23 };
    std::vector<State> before;
    // The states are recorded before the colours change, as the reference for the comparison
    // below.
    for (StateOf parent : parents)
        before.push_back((card.*parent)());

    // Complete and partly filled now look the same. If a parent worked out its state by comparing
    // its children's colours, a partly filled child would pass for a complete one and, for
    // example, 21.3 could stop being empty. The states must come from the fields alone.
    Settings().SetStatusColor(0, QColor(0, 200, 0));
    Settings().SetStatusColor(1, QColor(200, 0, 0));
    Settings().SetStatusColor(2, QColor(0, 200, 0));
    for (std::size_t i = 0; i < parents.size(); ++i)
        EXPECT_EQ((card.*parents[i])(), before[i]) << i;
    QColor colour;
    // Item 17 is partly filled and takes slot 2, which now equals slot 0. Item 21.3 is still empty
    // and shows slot 1.
    EXPECT_EQ(card.ItemColor17(colour), Settings().GetStatusColor(0));
    EXPECT_EQ(card.ItemColor21_3(colour), Settings().GetStatusColor(1));
}
