// The interview tab as the program reaches it: the "Interview" button of the tab selector.
#include "MainWindowFixture.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/components/tabs/interview/DiagnosticWizard.h"
#include "zelk/components/tabs/interview/DoctorInterviewWizard.h"
#include "zelk/components/tabs/interview/DynamicInterviewWidget.h"
#include "zelk/components/tabs/interview/InterviewTabWidget.h"
#include "zelk/components/tabs/interview/TreatmentScheduleWizard.h"
#include "zelk/components/window/MyDockWidget.h"
#include "zelk/interview/DiagnosticData.h"
#include "zelk/interview/DoctorInterviewData.h"
#include "zelk/interview/Interview.h"
#include "zelk/interview/TreatmentScheduleData.h"
#include "zelk/studies/Study.h"

#include "support/TempDir.h"

#include <QComboBox>
#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

namespace {

using Zelk::Components::InterviewTabWidget;
using Settings = Zelk::ApplicationSettings::ApplicationSettings;

// Drives the interview tab with real mouse clicks in the main window. SetUp stores one interview
// template and opens the window on an empty study; the test then adds three ready-made records,
// saves, and clicks its way to the tab. The start button takes a fourth record from the template,
// and double clicks on the four lists open one record each. Dialogs are answered through
// m_dialogs.beforeAccept, so that hook has to be set before the click that opens a dialog.
class InterviewRoadTest : public MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        // The fixture's scratch documents folder holds the interview folder.
        const QString folder = QString::fromStdWString(Settings::Instance().GetInterviewDirectory());
        QDir().mkpath(folder);
        Zelk::Interview::Interview anamnesis;
        anamnesis.name = L"Anamnesis";
        anamnesis.AddQuestion(L"Pain?", L"none");
        // Saved before the window opens, so the template is already on disk when the tab fills its
        // box. A failure here ends SetUp, and the test body doesn't run.
        ASSERT_TRUE(anamnesis.SaveInterview(folder));
        OpenWindowWithEmptyStudy();
        ASSERT_TRUE(ShowWindow());
    }

    ZelkTest::TempDir m_scratch;
};

} // namespace

TEST_F(InterviewRoadTest, TheInterviewButtonShowsTheTabThatTakesAndViewsRecords)
{
    Zelk::Studies::Study* study = m_window->GetStudy();
    auto* doctor = new Zelk::Interview::DoctorInterviewData;
    study->GetDoctorInterviews().emplace_back(doctor);
    auto* schedule = new Zelk::Interview::TreatmentScheduleData;
    study->GetTreatmentSchedules().emplace_back(schedule);
    auto* diagnosis = new Zelk::Interview::DiagnosticData;
    study->GetDiagnostics().emplace_back(diagnosis);
    // The records went straight into the study's containers, so the change is announced by hand.
    study->ComponentsChanged();
    study->SetSavePath(m_scratch.FilePath("study").toStdWString(), nullptr, false);
    ASSERT_TRUE(study->SaveStudy());
    // Starting from an unmodified study lets the later IsModified check prove that the interview
    // itself marked it.
    ASSERT_FALSE(study->IsModified());

    QToolButton* button = nullptr;
    // Matched by object name, not by the shown text. The pointer stays null both when no action
    // has that name and when its widget is not a QToolButton.
    for (QAction* action : m_window->GetTabSelector()->actions())
        if (action->objectName() == QLatin1String("Interview"))
            button = qobject_cast<QToolButton*>(m_window->GetTabSelector()->widgetForAction(action));
    ASSERT_NE(button, nullptr) << "the selector offers the interview tab";
    ASSERT_TRUE(button->isEnabled());
    QTest::mouseClick(button, Qt::LeftButton);
    auto* tab = qobject_cast<InterviewTabWidget*>(m_window->GetTabStack()->currentWidget());
    ASSERT_NE(tab, nullptr);
    EXPECT_TRUE(tab->IsTabVisible());
    EXPECT_TRUE(button->isChecked());
    EXPECT_EQ(m_window->GetTabDock()->windowTitle(), "Interview");
    EXPECT_EQ(tab->GetDoctorList()->count(), 1) << "the window gave the tab its study";

    ASSERT_EQ(tab->GetTemplateBox()->currentText(), "Anamnesis.xml");
    // An ASSERT in this hook leaves only the lambda, not the test; the size check after the click
    // catches an interview that wasn't taken.
    m_dialogs.beforeAccept = [](QDialog* dialog) {
        auto* player = qobject_cast<Zelk::Components::DynamicInterviewWidget*>(dialog);
        ASSERT_NE(player, nullptr);
        QTest::mouseClick(player->GetOkButton(), Qt::LeftButton);
    };
    ASSERT_TRUE(tab->GetStartButton()->isEnabled());
    QTest::mouseClick(tab->GetStartButton(), Qt::LeftButton);
    ASSERT_EQ(study->GetInterviews().size(), 1u);
    EXPECT_EQ(study->GetInterviews()[0]->name, L"Anamnesis");
    EXPECT_TRUE(study->IsModified());
    ASSERT_EQ(tab->GetInterviewList()->count(), 1);

    // A double click on each list views its record read-only.
    std::vector<bool> readOnly;
    // The player tells its mode by its title, the wizards by IsReadOnly. A dialog of another type
    // adds no entry.
    m_dialogs.beforeAccept = [&readOnly](QDialog* dialog) {
        if (auto* p = qobject_cast<Zelk::Components::DynamicInterviewWidget*>(dialog))
            readOnly.push_back(p->windowTitle() == "Interview - READONLY");
        else if (auto* w = qobject_cast<Zelk::Components::WizardFrame*>(dialog))
            readOnly.push_back(w->IsReadOnly());
    };
    for (QListWidget* list :
        {tab->GetInterviewList(), tab->GetDoctorList(), tab->GetScheduleList(), tab->GetDiagnosticList()}) {
        // visualItemRect is in viewport coordinates, so the clicks go to the viewport and not to
        // the list.
        const QPoint at = list->visualItemRect(list->item(0)).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    }
    // One entry for each list in loop order: a list that opens nothing leaves three entries, and
    // an editable record puts a false in its place.
    EXPECT_EQ(readOnly, std::vector<bool>({true, true, true, true}));
    // Viewing must not add a record, so the counts stay at one.
    EXPECT_EQ(study->GetInterviews().size(), 1u);
    EXPECT_EQ(study->GetDoctorInterviews().size(), 1u);
}
