/*
 * Drives a dialog in which two models of a study are picked for comparison. The choice in the
 * first list fills the second with the remaining models, and Compare is enabled only while both
 * lists have a choice. The indices read back count within the study and not within the list, and a
 * new study or a new first choice drops what depended on the old one.
 */
#include "zelk/components/ChooseModelForSuperimpositionDialog.h"

#include "StudyWithModels.h"
#include "support/ListUserActions.h"
#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/studies/Study.h"

#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>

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
    // With model 1 left out, rows from 1 on in the second list lie one below their model index:
    // row 1 is Model C, index 2, while row 0 is still Model A, index 0.
    dialog.GetSecondList()->setCurrentRow(1);
    EXPECT_TRUE(dialog.GetCompareButton()->isEnabled());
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
    // The only model is taken by the first list, so nothing is left to complete the pair.
    EXPECT_EQ(dialog.GetSecondList()->count(), 0);
    EXPECT_FALSE(dialog.GetCompareButton()->isEnabled());

    auto two = ZelkTest::StudyWithModels(2);
    dialog.SetStudy(two.get());
    EXPECT_EQ(dialog.GetFirstList()->count(), 2);
    EXPECT_EQ(dialog.GetSecondList()->count(), 0);
    EXPECT_FALSE(dialog.GetCompareButton()->isEnabled());
    // An empty study pointer is accepted and empties the list. It also parts the dialog from the
    // second study, which is declared later and so destroyed first.
    dialog.SetStudy(nullptr);
    EXPECT_EQ(dialog.GetFirstList()->count(), 0);
}
