// The box that names the teeth a segmentation could not cut says why and where, in the user's
// language.
#include "zelk/components/tabs/segmentation/SegmentationFailureMessage.h"

#include "support/TempDir.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

#include <gtest/gtest.h>

namespace {

using Zelk::Geometry::ToothCutFailure;
namespace Message = Zelk::Components::SegmentationFailureMessage;

// 13 (index 2) crossing itself distally, 12 (index 1) run onto 11 (index 0), 36 (index 21) cut
// through nowhere on its lingual side, 45 (index 28) parting no crown, 46 (index 29) cut out in
// pieces, 47 (index 30) cut out with a hole, 31 (index 16) cut away from its clicks, 32 (index 17)
// leaving 3.44% of its clicked outline on the jaw, 33 (index 18) stopped by a hole in the scan 1.26 mm
// across; 37 (index 22) and 14 (index 3) where no side was measured, which names none.
std::vector<ToothCutFailure> Failures()
{
    return { { 1, ToothCutFailure::Reason::RunsOntoTooth, ToothCutFailure::Side::Mesial, 0, {} },
        { 2, ToothCutFailure::Reason::CrossesItself, ToothCutFailure::Side::Distal, -1, {} },
        { 21, ToothCutFailure::Reason::CutFailed, ToothCutFailure::Side::Lingual, -1, {} },
        { 28, ToothCutFailure::Reason::NoCrown, ToothCutFailure::Side::Mesial, -1, {} },
        { 29, ToothCutFailure::Reason::CrownInPieces, ToothCutFailure::Side::Mesial, -1, {} },
        { 30, ToothCutFailure::Reason::CrownHoled, ToothCutFailure::Side::Mesial, -1, {} },
        { 16, ToothCutFailure::Reason::StraysFromClicks, ToothCutFailure::Side::None, -1, {} },
        { 17, ToothCutFailure::Reason::LeavesSurface, ToothCutFailure::Side::None, -1, {}, 0.0344 },
        { 18, ToothCutFailure::Reason::HoleInScan, ToothCutFailure::Side::Distal, -1, {}, 1.26 },
        { 22, ToothCutFailure::Reason::CutFailed, ToothCutFailure::Side::None, -1, {} },
        { 3, ToothCutFailure::Reason::CrossesItself, ToothCutFailure::Side::None, -1, {} } };
}

TEST(SegmentationFailureMessageTest, EveryToothThatDidNotCutIsNamedWithItsReasonInEnglishAndPolish)
{
    // Figures are written as the program's locale writes them.
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(Message::GetCutFailuresText(Failures()),
        QStringLiteral("Please check contours on:\n"
                       "Tooth: 12: the contour runs onto tooth 11\n"
                       "Tooth: 13: the contour crosses itself near the distal side\n"
                       "Tooth: 36: the contour cannot be cut into the surface near the lingual side\n"
                       "Tooth: 45: the contour does not part a crown from the jaw\n"
                       "Tooth: 46: the crown as cut falls into pieces\n"
                       "Tooth: 47: the crown as cut has a hole in it\n"
                       "Tooth: 31: the crown as cut strays from the points clicked round it\n"
                       "Tooth: 32: the crown as cut leaves 3.4% of the surface inside the points clicked round it on the jaw\n"
                       "Tooth: 33: a hole in the scan 1.3 mm across beside the contour stops the cut\n"
                       "Tooth: 37: the contour cannot be cut into the surface\n"
                       "Tooth: 14: the contour crosses itself"));
    EXPECT_EQ(Message::GetTitle(), QStringLiteral("Teeth segmentation failed!"));

    QTranslator polish;
    ASSERT_TRUE(polish.load(ZelkTest::ProgramDir() + QStringLiteral("/language/surgery_pl.qm")));
    QCoreApplication::installTranslator(&polish);
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    const QString text = Message::GetCutFailuresText(Failures());
    const QString title = Message::GetTitle();
    QLocale::setDefault(QLocale::c());
    QCoreApplication::removeTranslator(&polish);
    EXPECT_EQ(text,
        QStringLiteral("Sprawdź kontury na:\n"
                       "Ząb: 12: kontur wchodzi na ząb 11\n"
                       "Ząb: 13: kontur przecina się sam ze sobą przy stronie dystalnej\n"
                       "Ząb: 36: konturu nie można wyciąć w powierzchni przy stronie językowej\n"
                       "Ząb: 45: kontur nie oddziela korony od szczęki\n"
                       "Ząb: 46: wycięta korona rozpada się na części\n"
                       "Ząb: 47: wycięta korona ma otwór\n"
                       "Ząb: 31: wycięta korona odbiega od punktów klikniętych wokół niej\n"
                       "Ząb: 32: wycięta korona zostawia na szczęce 3,4% powierzchni wewnątrz punktów klikniętych wokół niej\n"
                       "Ząb: 33: otwór w skanie o średnicy 1,3 mm obok konturu zatrzymuje cięcie\n"
                       "Ząb: 37: konturu nie można wyciąć w powierzchni\n"
                       "Ząb: 14: kontur przecina się sam ze sobą"))
        << text.toStdString();
    EXPECT_NE(title, QStringLiteral("Teeth segmentation failed!"));
}

// The warning after a cut that kept every tooth names the teeth whose sides could not be rebuilt and
// the crowns not whole, each with its reason, in the user's language.
TEST(SegmentationFailureMessageTest, TheWarningNamesTheSidesAndTheCrownsNotWhole)
{
    const std::vector<ToothCutFailure> defects = { { 3, ToothCutFailure::Reason::CrownHoled, ToothCutFailure::Side::Mesial, -1, {} },
        { 25, ToothCutFailure::Reason::RunsOntoTooth, ToothCutFailure::Side::Mesial, 24, {} } };
    const struct {
        const char* name;
        std::wstring sides;
        std::vector<ToothCutFailure> defects;
        const char* english;
    } cases[] = {
        { "sides only", L"Tooth: 31 ", {},
            "Every tooth is cut out, but the sides of these teeth toward their neighbours could not be rebuilt: Tooth: 31. "
            "Look at them in the views before the set-up." },
        { "crowns only", L"", defects,
            "These crowns are cut out, but not whole; look at them in the views before the set-up:\n"
            "Tooth: 14: the crown as cut has a hole in it\n"
            "Tooth: 42: the contour runs onto tooth 41" },
        { "both", L"Tooth: 47 ", { defects.front() },
            "Every tooth is cut out, but the sides of these teeth toward their neighbours could not be rebuilt: Tooth: 47. "
            "Look at them in the views before the set-up.\n"
            "These crowns are cut out, but not whole; look at them in the views before the set-up:\n"
            "Tooth: 14: the crown as cut has a hole in it" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Message::GetCrownStepText(c.sides, c.defects), QString::fromUtf8(c.english));
    }
    QTranslator polish;
    ASSERT_TRUE(polish.load(ZelkTest::ProgramDir() + QStringLiteral("/language/surgery_pl.qm")));
    QCoreApplication::installTranslator(&polish);
    const QString text = Message::GetCrownStepText(L"", defects);
    QCoreApplication::removeTranslator(&polish);
    EXPECT_EQ(text,
        QStringLiteral("Te korony zostały wycięte, ale nie są całe; obejrzyj je w widokach przed ustawieniem:\n"
                       "Ząb: 14: wycięta korona ma otwór\n"
                       "Ząb: 42: kontur wchodzi na ząb 41"));
}

} // namespace
