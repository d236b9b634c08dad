// The box that names the teeth a segmentation could not cut says why and where, in the user's
// language.
#include "zelk/components/SegmentationFailureMessage.h"

#include "support/TempDir.h"

#include <QCoreApplication>
#include <QTranslator>

#include <gtest/gtest.h>

namespace {

using Zelk::Geometry::ToothCutFailure;
namespace Message = Zelk::Components::SegmentationFailureMessage;

// 13 (index 2) crossing itself distally, 12 (index 1) run onto 11 (index 0), 36 (index 21) cut
// through nowhere on its lingual side, 45 (index 28) parting no crown.
std::vector<ToothCutFailure> Failures()
{
    // The fourth value is the index of the other tooth and is -1 where no second tooth is
    // involved. A side is given in every entry, but the messages for running onto a tooth and for
    // having no crown do not mention it.
    return { { 1, ToothCutFailure::Reason::RunsOntoTooth, ToothCutFailure::Side::Mesial, 0, {} },
        { 2, ToothCutFailure::Reason::CrossesItself, ToothCutFailure::Side::Distal, -1, {} },
        { 21, ToothCutFailure::Reason::CutFailed, ToothCutFailure::Side::Lingual, -1, {} },
        { 28, ToothCutFailure::Reason::NoCrown, ToothCutFailure::Side::Mesial, -1, {} } };
}

TEST(SegmentationFailureMessageTest, EveryToothThatDidNotCutIsNamedWithItsReasonInEnglishAndPolish)
{
    // The lines follow the order of the failures and are joined by line breaks, with none after
    // the last. Tooth indices appear as the numbers dentists use, for the other tooth too: index 0
    // is printed as 11.
    EXPECT_EQ(Message::GetCutFailuresText(Failures()),
        QStringLiteral("Please check contours on:\n"
                       "Tooth: 12: the contour runs onto tooth 11\n"
                       "Tooth: 13: the contour crosses itself near the distal side\n"
                       "Tooth: 36: the contour cannot be cut into the surface near the lingual side\n"
                       "Tooth: 45: the contour does not part a crown from the jaw"));
    EXPECT_EQ(Message::GetTitle(), QStringLiteral("Teeth segmentation failed!"));

    QTranslator polish;
    // Fatal, because without the language file the texts below would simply stay English.
    ASSERT_TRUE(polish.load(ZelkTest::ProgramDir() + QStringLiteral("/language/surgery_pl.qm")));
    QCoreApplication::installTranslator(&polish);
    // The language is chosen when the text is built, so both strings must be fetched while the
    // translator is installed. It is removed before the comparisons, and later tests see English
    // again.
    const QString text = Message::GetCutFailuresText(Failures());
    const QString title = Message::GetTitle();
    QCoreApplication::removeTranslator(&polish);
    EXPECT_EQ(text,
        QStringLiteral("Sprawdź kontury na:\n"
                       "Ząb: 12: kontur wchodzi na ząb 11\n"
                       "Ząb: 13: kontur przecina się sam ze sobą przy stronie dystalnej\n"
                       "Ząb: 36: konturu nie można wyciąć w powierzchni przy stronie językowej\n"
                       "Ząb: 45: kontur nie oddziela korony od szczęki"))
        << text.toStdString();
    // Requires only that the title has a translation, without fixing its wording.
    EXPECT_NE(title, QStringLiteral("Teeth segmentation failed!"));
}

} // namespace
