/*
 * Drives the dialog that picks two different models of one study for comparison, using its real
 * list widgets and buttons. A study with a given number of models is handed over as a raw pointer,
 * and the dialog fills its first list from it. A row chosen there decides what the second list
 * offers, and a choice in both enables the compare button. The tests read the result back as list
 * texts, button state and the two model indices.
 */
#include "zelk/components/window/ChooseModelForSuperimpositionDialog.h"

#include "components/window/StudyWithModels.h"
#include "support/ListUserActions.h"
#include "support/TempDir.h"
#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/studies/Study.h"

#include <QListWidget>
#include <QCoreApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QTranslator>

#include <gtest/gtest.h>

#include <memory>

using Zelk::Components::ChooseModelForSuperimpositionDialog;

TEST(ChooseModelForSuperimpositionTest, SecondListSkipsTheFirstChoiceAndCompareNeedsBoth)
{
    auto study = ZelkTest::StudyWithModels(3);
    ChooseModelForSuperimpositionDialog dialog(study.get(), nullptr);
    EXPECT_EQ(ZelkTest::ListTexts(dialog.GetFirstList()), (QStringList { QStringLiteral("Model A - jaws a"),
        QStringLiteral("Model B - jaws b"), QStringLiteral("Model C - jaws c") }));
    EXPECT_FALSE(dialog.GetCompareButton()->isEnabled());

    dialog.GetFirstList()->setCurrentRow(1);
    EXPECT_EQ(ZelkTest::ListTexts(dialog.GetSecondList()), (QStringList { QStringLiteral("Model A - jaws a"), QStringLiteral("Model C - jaws c") }));
    EXPECT_FALSE(dialog.GetCompareButton()->isEnabled());
    dialog.GetSecondList()->setCurrentRow(1);
    EXPECT_TRUE(dialog.GetCompareButton()->isEnabled());
    // The indices count in the study, not in the list. With Model B (1) left out of the second
    // list, its row 1 is Model C, index 2, and its row 0 is Model A, index 0.
    EXPECT_EQ(dialog.GetFirstModelIndex(), 1);
    EXPECT_EQ(dialog.GetSecondModelIndex(), 2);
    dialog.GetSecondList()->setCurrentRow(0);
    EXPECT_EQ(dialog.GetSecondModelIndex(), 0);

    // Choosing again in the first list drops the second choice.
    dialog.GetFirstList()->setCurrentRow(2);
    EXPECT_EQ(dialog.GetSecondList()->currentRow(), -1);
    EXPECT_FALSE(dialog.GetCompareButton()->isEnabled());

    QSignalSpy accepted(&dialog, &QDialog::accepted);
    QSignalSpy rejected(&dialog, &QDialog::rejected);
    dialog.GetCancelButton()->click();
    EXPECT_EQ(rejected.size(), 1);
    EXPECT_EQ(accepted.size(), 0);
}

TEST(ChooseModelForSuperimpositionTest, OneModelNeverEnablesCompareAndSetStudyStartsOver)
{
    auto one = ZelkTest::StudyWithModels(1);
    ChooseModelForSuperimpositionDialog dialog(one.get(), nullptr);
    dialog.GetFirstList()->setCurrentRow(0);
    // The only model is the first choice and is therefore skipped in the second list, so no pair
    // can ever be made.
    EXPECT_EQ(dialog.GetSecondList()->count(), 0);
    EXPECT_FALSE(dialog.GetCompareButton()->isEnabled());

    auto two = ZelkTest::StudyWithModels(2);
    dialog.SetStudy(two.get());
    EXPECT_EQ(dialog.GetFirstList()->count(), 2);
    // A new study also drops the first choice, and the second list stays empty until a row of the
    // first one is chosen.
    EXPECT_EQ(dialog.GetSecondList()->count(), 0);
    EXPECT_FALSE(dialog.GetCompareButton()->isEnabled());
    dialog.SetStudy(nullptr);
    EXPECT_EQ(dialog.GetFirstList()->count(), 0);
}

// The set-up copy keeps its own name "SETUP" in the file and shows it in the user's language; a model
// the user named so is shown as named.
TEST(ChooseModelForSuperimpositionTest, TheSetUpCopyIsNamedInTheUsersLanguage)
{
    auto study = ZelkTest::StudyWithModels(2);
    ASSERT_NE(study->GetSetupGeometry(), nullptr);
    // Two models and the set-up copy make three, with the copy at index 2. The checks on rows 1
    // and 2 below depend on that order.
    ASSERT_EQ(study->GetGeometryCount(), 3u);
    // Now two entries carry the same stored name, so the dialog cannot tell the copy by its name
    // alone.
    Zelk::Geometry::RecordsOf(*study->GetGeometry(1)).SetName(L"SETUP");
    QTranslator polish;
    ASSERT_TRUE(polish.load(ZelkTest::ProgramDir() + QStringLiteral("/language/surgery_pl.qm")));
    QCoreApplication::installTranslator(&polish);
    // The list texts are made while the dialog is constructed, so the translator is needed around
    // this line only.
    ChooseModelForSuperimpositionDialog dialog(study.get(), nullptr);
    QCoreApplication::removeTranslator(&polish);
    const QStringList texts = ZelkTest::ListTexts(dialog.GetFirstList());
    ASSERT_EQ(texts.size(), 3);
    EXPECT_TRUE(texts[1].endsWith(QStringLiteral(" - SETUP"))) << texts[1].toStdString();
    EXPECT_TRUE(texts[2].endsWith(QStringLiteral(" - USTAWIENIE"))) << texts[2].toStdString();
    EXPECT_EQ(Zelk::Geometry::RecordsOf(*study->GetGeometry(2)).GetName(), L"SETUP") << "the file keeps its name";
}
