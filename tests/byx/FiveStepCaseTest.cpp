// A new case of a 3D-model record taken from the main window through the five steps, saved, closed
// and reopened between them, with the model library and the viewer beside the program: the workflow
// buttons follow the step reached, and the last step writes the arch into the model, which the
// viewer window then shows. On the desktops of the desktop tests, each step window shows whole.
#include "ArchiveFixture.h"

#include "programs/Byx/AcquisitionStepWindow.h"
#include "programs/Byx/Arch3DStepWindow.h"
#include "programs/Byx/ArchDiagramStepWindow.h"
#include "programs/Byx/CaseRecordWindow.h"
#include "programs/Byx/MainWindow.h"
#include "programs/Byx/ModelAlignmentControl.h"
#include "programs/Byx/ModelAlignmentStepWindow.h"
#include "programs/Byx/ModelViewerWindow.h"
#include "programs/Byx/Options.h"
#include "programs/Byx/ProjectDatabase.h"
#include "programs/Byx/ProjectFile.h"
#include "programs/Byx/ProjectRecord.h"
#include "programs/Byx/Startup.h"
#include "programs/Byx/StepWindowFrame.h"
#include "programs/Byx/ToothMeasureStepWindow.h"
#include "programs/Byx/ToothWidthTableWindow.h"
#include "programs/Byx/ViewerPanel.h"
#include "programs/Byx/WorkflowLauncher.h"
#include "programs/older/IconToolButton.h"
#include "programs/older/IniFile.h"
#include "programs/older/LanguageTable.h"
#include "programs/older/ScreenFit.h"
#include "programs/older/SettingsFolder.h"

#include "studies/ArchModelStudy.h"
#include "support/ActiveWindow.h"
#include "support/PointerDrag.h"
#include "support/WholeWindow.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QOpenGLWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QToolBar>
#include <QAction>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

using Older::IniFile;

namespace {

bool IsViewerDark(QRgb c) { return qRed(c) < 40 && qGreen(c) < 40 && qBlue(c) < 40; }

class FiveStepCaseTest : public ArchiveFixture {
protected:
    void SetUp() override
    {
        ArchiveFixture::SetUp();
        ASSERT_TRUE(Older::SettingsFolder::Ensure());
        ASSERT_TRUE(Byx::ProjectDatabase::CreateTemplate(Byx::Startup::TemplatePath()));
        AddPatient(QStringLiteral("Verdi"), QStringLiteral("Luca"), QStringLiteral("00007"));
        const QString patient = m_archive.PatientFolder(QStringLiteral("00007"));
        const QString radio = QDir(patient).filePath(QStringLiteral("Radio.ini"));
        IniFile::Write(radio, QStringLiteral("Globale"), QStringLiteral("UltimaRadiografia"), QStringLiteral("1"));
        IniFile::Write(radio, QStringLiteral("Radio00001"), QStringLiteral("Data"), QStringLiteral("05/06/2020"));
        IniFile::Write(radio, QStringLiteral("Radio00001"), QStringLiteral("Oggetto"), QStringLiteral("3DModel"));
        m_recordFolder = Byx::PatientArchive::RecordFolder(patient, QStringLiteral("Radio00001"));
        QDir().mkpath(m_recordFolder);
        QFile model(QDir(m_recordFolder).filePath(QStringLiteral("Model3D.VEXA")));
        ASSERT_TRUE(model.open(QIODevice::WriteOnly));
        model.write(QByteArray::fromStdString(ZelkTest::ArchModelStudy::Bytes({L"one"}, ZelkTest::ArchModelStudy::AllTeeth())));
    }

    // The main window on the record's cases.
    std::unique_ptr<Byx::MainWindow> OnTheRecord()
    {
        auto window = std::make_unique<Byx::MainWindow>(m_archive, m_db, m_record, m_options);
        window->InizializzaInterfaccia(m_dir.FilePath(QStringLiteral("Byx.ini")));
        EXPECT_TRUE(ZelkTest::ShowActive(window));
        window->FillListPazienti(-1);
        Click(window->Patients(), 0);
        window->Tabs()->setCurrentIndex(1);
        Click(window->Records(), 0);
        window->Tabs()->setCurrentIndex(2);
        return window;
    }

    // A new case named "Arch" by its form, which the new-case button opens.
    void NewCase(Byx::MainWindow& window)
    {
        m_dialogs.beforeAccept = [](QDialog* dialog) {
            auto& caseWindow = static_cast<Byx::CaseRecordWindow&>(*dialog);
            ASSERT_TRUE(ZelkTest::ShowActive(&caseWindow));
            QTest::keyClicks(caseWindow.NameField(), QStringLiteral("Arch"));
            QTest::mouseClick(caseWindow.SaveButton(), Qt::LeftButton);
            caseWindow.hide();
        };
        QPushButton* add = window.Button("cmdProgettoNuovo");
        ASSERT_TRUE(add->isVisible() && add->isEnabled());
        QTest::mouseClick(add, Qt::LeftButton);
        m_dialogs.beforeAccept = nullptr;
    }

    static void Click(QListWidget* list, int row)
    {
        ASSERT_LT(row, list->count());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualItemRect(list->item(row)).center());
    }

    static QString Enabled(const Byx::MainWindow& window)
    {
        QString buttons;
        for (int i = 0; i < 7; ++i)
            buttons += window.WorkflowButton(i)->isEnabled() ? QString::number(i) : QStringLiteral("-");
        return buttons;
    }

    static void Press(Byx::StepWindowFrame* step, int index)
    {
        ASSERT_TRUE(step);
        Older::IconToolButton* button = step->Button(index);
        ASSERT_TRUE(button && button->isVisible() && button->isEnabled()) << index;
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    }

    // The alignment step: the symmetry axis and the occlusal plane each moved from where it starts.
    void Align(Byx::StepWindowFrame* step)
    {
        auto* alignment = static_cast<Byx::ModelAlignmentStepWindow*>(step);
        const float zoom = alignment->Control()->Zoom();
        const auto& a = m_record.allinea;
        const QPointF axis(a.as1.x * zoom, a.as1.y * zoom);
        ZelkTest::DragWithLeftButton(alignment->Control()->UpperPicture(), axis, axis + QPointF(4, 0));
        Press(alignment, Byx::ModelAlignmentStepWindow::ButtonOcclusalPlane);
        const QPointF plane(a.po1.x * zoom, a.po1.y * zoom);
        ZelkTest::DragWithLeftButton(alignment->Control()->UpperPicture(), plane, plane + QPointF(2, -10));
    }

    // The 2D diagram's tools in their order, each placing its points where it starts them.
    static void DrawDiagram(Byx::StepWindowFrame* step)
    {
        for (int tool : {Byx::ArchDiagramStepWindow::ButtonUpperAlignment, Byx::ArchDiagramStepWindow::ButtonXRayAlignment,
                 Byx::ArchDiagramStepWindow::ButtonLowerAlignment, Byx::ArchDiagramStepWindow::ButtonIncisors,
                 Byx::ArchDiagramStepWindow::ButtonMoveIncisors, Byx::ArchDiagramStepWindow::ButtonFinalArchUpper,
                 Byx::ArchDiagramStepWindow::ButtonFinalArchLower})
            Press(step, tool);
    }

    static QString Shown(const Byx::WorkflowLauncher& workflow)
    {
        return workflow.Current() ? workflow.Current()->objectName() : QStringLiteral("none");
    }

    // Save, then Close project: the main window comes back on the case, which is selected again.
    void SaveAndReopen(Byx::MainWindow& window)
    {
        Byx::WorkflowLauncher& workflow = *window.Workflow();
        Press(workflow.Current(), 11);
        Press(workflow.Current(), 6);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_TRUE(window.isVisible());
        Click(window.Cases(), 0);
    }

    // The viewer's picture while its window is shown.
    static QImage ViewerPicture(QDialog* dialog)
    {
        EXPECT_TRUE(ZelkTest::ShowActive(dialog));
        dialog->resize(640, 480);
        QApplication::processEvents();
        auto* gl = dialog->findChild<QOpenGLWidget*>();
        return gl ? gl->grabFramebuffer() : QImage();
    }

    QString m_recordFolder;
    Byx::ProjectRecord m_record;
    Byx::OptionsRecord m_options;
};

TEST_F(FiveStepCaseTest, ANewCaseGoesThroughTheFiveStepsIntoTheModel)
{
    auto window = OnTheRecord();
    Byx::WorkflowLauncher& workflow = *window->Workflow();
    NewCase(*window);
    ASSERT_EQ(window->Cases()->count(), 1);
    Click(window->Cases(), 0);
    EXPECT_EQ(Enabled(*window), QStringLiteral("0------"));
    m_dialogs.nextAnswer = Zelk::Components::UserDialogs::Answer::No;

    // Acquisition from the model, then on to the tooth measurement.
    window->WorkflowButton(0)->click();
    ASSERT_EQ(Shown(workflow), QStringLiteral("frm01"));
    auto* acquisition = static_cast<Byx::AcquisitionStepWindow*>(workflow.Current());
    QComboBox* resolution = acquisition->ResolutionList();
    resolution->setCurrentIndex(resolution->findText(QStringLiteral("100 Dpi")));
    ASSERT_TRUE(acquisition->AcquireButton()->isVisible() && acquisition->AcquireButton()->isEnabled());
    QTest::mouseClick(acquisition->AcquireButton(), Qt::LeftButton);
    EXPECT_EQ(m_record.model3D.dpi, 100);
    Press(workflow.Current(), 1);
    ASSERT_EQ(Shown(workflow), QStringLiteral("frm02"));
    SaveAndReopen(*window);
    EXPECT_EQ(Enabled(*window), QStringLiteral("01-----"));

    // Measurement, then alignment.
    window->WorkflowButton(1)->click();
    ASSERT_EQ(Shown(workflow), QStringLiteral("frm02"));
    EXPECT_EQ(m_record.model3D.dpi, 100) << "the acquisition was saved";
    Press(workflow.Current(), 1);
    ASSERT_EQ(Shown(workflow), QStringLiteral("frm03"));
    SaveAndReopen(*window);
    EXPECT_EQ(Enabled(*window), QStringLiteral("012----"));

    // Alignment: the symmetry axis and the occlusal plane placed, then the 2D diagram.
    window->WorkflowButton(2)->click();
    ASSERT_EQ(Shown(workflow), QStringLiteral("frm03"));
    Align(workflow.Current());
    Press(workflow.Current(), 1);
    ASSERT_EQ(Shown(workflow), QStringLiteral("frm04"));
    SaveAndReopen(*window);
    EXPECT_EQ(Enabled(*window), QStringLiteral("0123---"));

    // The 2D diagram's tools in their order, each placing its points where it starts them; Next
    // draws the final arches once more and opens the 3D arch.
    window->WorkflowButton(3)->click();
    ASSERT_EQ(Shown(workflow), QStringLiteral("frm04"));
    DrawDiagram(workflow.Current());
    Press(workflow.Current(), 1);
    ASSERT_EQ(Shown(workflow), QStringLiteral("frm05"));
    EXPECT_NE(m_record.occ.arco[1].x, 0.f) << "the final arch was drawn";
    SaveAndReopen(*window);
    EXPECT_EQ(Enabled(*window), QStringLiteral("01234--"));

    // The 3D arch's steps run by right clicks up to the construction, which writes the arch into the
    // case's model and shows it.
    window->WorkflowButton(4)->click();
    ASSERT_EQ(Shown(workflow), QStringLiteral("frm05"));
    auto* arch = static_cast<Byx::Arch3DStepWindow*>(workflow.Current());
    EXPECT_EQ(arch->RigaCorrente(), 1);
    EXPECT_GT(m_record.model3D.par[3].dx, 0) << "the rendered views' sizes";
    QImage before;
    {
        // The model as acquired, for the comparison.
        Byx::ProjectRecord plain = m_record;
        plain.caso.path = m_recordFolder;
        Byx::ModelViewerWindow viewer(plain, QCoreApplication::applicationDirPath());
        m_dialogs.beforeAccept = [&](QDialog* dialog) { before = ViewerPicture(dialog); };
        ASSERT_TRUE(viewer.Display3dModel());
    }
    QImage after;
    m_dialogs.beforeAccept = [&](QDialog* dialog) { after = ViewerPicture(dialog); };
    while (arch->AzioneCorrente() != QLatin1String("costruzione_arco") && arch->RigaCorrente() < 20) {
        const int row = arch->RigaCorrente();
        QTest::mousePress(arch->Surface(), Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
        QTest::mouseRelease(arch->Surface(), Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
        ASSERT_GT(arch->RigaCorrente(), row);
    }
    m_dialogs.beforeAccept = nullptr;
    ASSERT_FALSE(before.isNull());
    ASSERT_EQ(after.size(), before.size()) << "the viewer window was shown after the export";
    int arcs = 0;
    for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x)
            arcs += IsViewerDark(after.pixel(x, y)) && !IsViewerDark(before.pixel(x, y)) ? 1 : 0;
    EXPECT_GT(arcs, 100) << "the arch curves in the viewer";
    for (const char* name : {"upper.txt", "lower.txt", "teeth.txt", "Model3D.VEXA"})
        EXPECT_TRUE(QFile::exists(QDir(m_record.caso.path).filePath(QString::fromLatin1(name)))) << name;
    SaveAndReopen(*window);
    EXPECT_EQ(Enabled(*window), QStringLiteral("01234-6")) << "the case's model";
    EXPECT_TRUE(m_dialogs.criticals.isEmpty()) << m_dialogs.criticals.join(QLatin1Char('\n')).toStdString();
}

// The 3D arch built through its rows on a model record's case, the window closed with its close box
// and "Yes" to the save question: the case opened again holds the same construction, drawn over the
// same views, and its model still carries the arch.
TEST_F(FiveStepCaseTest, TheArchBuiltIn3DIsThereWhenTheCaseIsOpenedAgain)
{
    auto window = OnTheRecord();
    Byx::WorkflowLauncher& workflow = *window->Workflow();
    NewCase(*window);
    Click(window->Cases(), 0);
    m_dialogs.nextAnswer = Zelk::Components::UserDialogs::Answer::No;
    window->WorkflowButton(0)->click();
    auto* acquisition = static_cast<Byx::AcquisitionStepWindow*>(workflow.Current());
    acquisition->ResolutionList()->setCurrentIndex(acquisition->ResolutionList()->findText(QStringLiteral("100 Dpi")));
    QTest::mouseClick(acquisition->AcquireButton(), Qt::LeftButton);
    Press(workflow.Current(), 1);
    Press(workflow.Current(), 1);
    ASSERT_EQ(Shown(workflow), QStringLiteral("frm03"));
    Align(workflow.Current());
    Press(workflow.Current(), 1);
    ASSERT_EQ(Shown(workflow), QStringLiteral("frm04"));
    DrawDiagram(workflow.Current());
    Press(workflow.Current(), 1);
    ASSERT_EQ(Shown(workflow), QStringLiteral("frm05"));
    auto* arch = static_cast<Byx::Arch3DStepWindow*>(workflow.Current());
    ASSERT_TRUE(ZelkTest::ShowActive(arch));
    int viewerShown = 0;
    m_dialogs.beforeAccept = [&](QDialog*) { ++viewerShown; };
    while (arch->RigaCorrente() < 20) {
        const int row = arch->RigaCorrente();
        QTest::mousePress(arch->Surface(), Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
        QTest::mouseRelease(arch->Surface(), Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
        ASSERT_GT(arch->RigaCorrente(), row);
    }
    EXPECT_EQ(arch->AzioneCorrente(), QStringLiteral("modello_3d"));
    EXPECT_EQ(viewerShown, 2) << "after the construction and on the model row";
    const auto built = m_record.model3D.p;
    const QImage drawn = arch->Surface()->grab().toImage();
    const QString model = QDir(m_record.caso.path).filePath(QStringLiteral("Model3D.VEXA"));
    QFile exported(model);
    ASSERT_TRUE(exported.open(QIODevice::ReadOnly));
    const QByteArray withArch = exported.readAll();
    exported.close();

    // The close box, then "Yes" to saving.
    m_dialogs.questions.clear();
    m_dialogs.nextAnswer = Zelk::Components::UserDialogs::Answer::Yes;
    arch->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(m_dialogs.questions.size(), 1);
    ASSERT_TRUE(window->isVisible());
    ASSERT_EQ(workflow.Current(), nullptr);

    // The program started again on the archive.
    window.reset();
    m_record = Byx::ProjectRecord();
    window = OnTheRecord();
    Byx::WorkflowLauncher& again = *window->Workflow();
    Click(window->Cases(), 0);
    ASSERT_TRUE(window->WorkflowButton(4)->isEnabled());
    m_dialogs.beforeAccept = nullptr;
    window->WorkflowButton(4)->click();
    ASSERT_EQ(Shown(again), QStringLiteral("frm05"));
    arch = static_cast<Byx::Arch3DStepWindow*>(again.Current());
    ASSERT_TRUE(ZelkTest::ShowActive(arch));
    for (std::size_t i = 0; i < built.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(m_record.model3D.p[i].x, built[i].x);
        EXPECT_FLOAT_EQ(m_record.model3D.p[i].y, built[i].y);
        EXPECT_FLOAT_EQ(m_record.model3D.p[i].z, built[i].z);
    }
    ASSERT_TRUE(exported.open(QIODevice::ReadOnly));
    EXPECT_EQ(exported.readAll(), withArch) << "the model keeps the arch";
    exported.close();
    // The same rows again up to the model, on the same drawing.
    m_dialogs.nextAnswer = Zelk::Components::UserDialogs::Answer::No;
    while (arch->RigaCorrente() < 20 && arch->AzioneCorrente() != QLatin1String("visualizzazione_libera")) {
        const int row = arch->RigaCorrente();
        QTest::mousePress(arch->Surface(), Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
        QTest::mouseRelease(arch->Surface(), Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
        ASSERT_GT(arch->RigaCorrente(), row);
    }
    EXPECT_EQ(arch->Surface()->grab().toImage(), drawn);
    EXPECT_TRUE(m_dialogs.criticals.isEmpty()) << m_dialogs.criticals.join(QLatin1Char('\n')).toStdString();
}

} // namespace

// The Models tab's viewer shows the model chosen in the record's list of model names, its tool bar
// enabled; the Brylans tab's does the same for the case's model.
TEST_F(FiveStepCaseTest, TheModelsTabShowsTheChosenModelInItsViewer)
{
    auto window = std::make_unique<Byx::MainWindow>(m_archive, m_db, m_record, m_options);
    window->InizializzaInterfaccia(m_dir.FilePath(QStringLiteral("Byx.ini")));
    window->resize(1200, 800);
    ASSERT_TRUE(ZelkTest::ShowActive(window.get()));
    window->FillListPazienti(-1);
    Click(window->Patients(), 0);
    window->Tabs()->setCurrentIndex(1);
    Click(window->Records(), 0);
    Byx::ViewerPanel* viewer = window->Viewer();
    ASSERT_TRUE(viewer->HasControl()) << "the viewer library stands beside the program";
    auto* names = window->findChild<QListWidget*>(QStringLiteral("lstModelli0"));
    ASSERT_NE(names, nullptr);
    ASSERT_TRUE(names->isVisible());
    ASSERT_EQ(names->count(), 1);
    EXPECT_EQ(names->item(0)->text(), QStringLiteral("one"));
    auto* tools = viewer->findChild<QToolBar*>();
    ASSERT_NE(tools, nullptr);
    const auto toolsEnabled = [&] {
        for (QAction* action : tools->actions())
            if (!action->isSeparator() && !action->isEnabled())
                return false;
        return !tools->actions().isEmpty();
    };
    EXPECT_FALSE(toolsEnabled()) << "grey until a model is chosen";
    auto* gl = viewer->findChild<QOpenGLWidget*>();
    ASSERT_NE(gl, nullptr);
    const QImage before = gl->grabFramebuffer();
    Click(names, 0);
    ZelkTest::WaitForEffect([&] { return bool(toolsEnabled()); });
    ASSERT_TRUE(toolsEnabled());
    const QImage after = gl->grabFramebuffer();
    ASSERT_EQ(after.size(), before.size());
    int changed = 0;
    for (int y = 0; y < after.height(); y += 2)
        for (int x = 0; x < after.width(); x += 2)
            changed += after.pixel(x, y) != before.pixel(x, y);
    EXPECT_GT(changed, 200) << "the model is drawn";

    // Choosing the record again greys the viewer until a model is chosen.
    Click(window->Records(), 0);
    EXPECT_FALSE(toolsEnabled());
}

namespace {

class ByxStepWindowsOnTheDesktop : public FiveStepCaseTest {
protected:
    // The tooth table as its tool opens it, and in each arrangement a click on its corner turns it to.
    static void ExpectTableWhole(Byx::ToothWidthTableWindow* table)
    {
        ASSERT_NE(table, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(table, ZelkTest::kEffectWaitMs));
        for (int turn = 0; turn < 3; ++turn) {
            SCOPED_TRACE(testing::Message() << "the tooth table, turned " << turn << " times");
            QApplication::processEvents();
            ZelkTest::ExpectWhole(table);
            QWidget* corner = table->RotatePicture();
            QTest::mouseClick(corner, Qt::LeftButton, Qt::NoModifier, corner->rect().center());
        }
        table->close();
    }
};

} // namespace

// The step windows of a new case on a 3D-model record, on the desktop of the run (its size and
// language chosen by the desktop tests) and on a fresh home: each step window, from the acquisition
// to the 3D arch, fits the screen's free area and shows its texts whole as the user reaches it and
// uses its tools; so do the tooth table and the help; no window opens past an edge of the screen.
TEST_F(ByxStepWindowsOnTheDesktop, OnTheDesktopOfThisRun)
{
    if (!std::getenv("ZELK_DESKTOP_RUN"))
        GTEST_SKIP() << "run by the desktop tests only";
    ZelkTest::WindowsOnScreenWatch onScreen;
    Older::ScreenFit::KeepWindowsOnScreen(); // as the program does as it starts
    m_options = Byx::Options::Load(m_dir.FilePath(QStringLiteral("Byx.ini")), QCoreApplication::applicationDirPath(),
        Byx::Startup::ScreenTwips());
    m_options.lingua = Older::LanguageTable::StartCode(QString());
    Older::LanguageTable::SetCode(m_options.lingua);
    auto window = OnTheRecord();
    // The program's window maximised; with no window manager to do it, the window takes the free area
    // as one would, under a title bar as tall as openbox's. The step windows open where it was.
    const QRect maximised = window->screen()->availableGeometry().adjusted(0, 20, 0, 0);
    window->setGeometry(maximised);
    ZelkTest::WaitForEffect([&] { return window->geometry() == maximised; });
    Byx::WorkflowLauncher& workflow = *window->Workflow();
    NewCase(*window);
    ASSERT_EQ(window->Cases()->count(), 1);
    Click(window->Cases(), 0);
    {
        SCOPED_TRACE("main window on the case");
        QApplication::processEvents();
        ZelkTest::ExpectWhole(window.get());
        // The case list shows its case's name whole.
        QListWidget* cases = window->Cases();
        EXPECT_GE(cases->viewport()->width(), cases->fontMetrics().horizontalAdvance(cases->item(0)->text()) + 8)
            << "the case list is " << cases->width() << " pixels wide";
    }
    ZelkTest::ExpectHelpWhole(window.get());
    m_dialogs.nextAnswer = Zelk::Components::UserDialogs::Answer::No;
    const auto whole = [&](const char* step) {
        SCOPED_TRACE(step);
        QWidget* shown = workflow.Current();
        ASSERT_NE(shown, nullptr);
        ASSERT_TRUE(ZelkTest::ShowActive(shown));
        QApplication::processEvents();
        ZelkTest::ExpectWhole(shown);
        // The window's button bar, its tool column and each canvas strip.
        for (const QWidget* bar : shown->findChildren<QWidget*>(QRegularExpression(QStringLiteral("^(picButton|picTools|picImageTbar)$"))))
            if (bar->isVisible())
                ZelkTest::ExpectApart(bar);
    };

    QPushButton* first = window->WorkflowButton(0);
    ASSERT_TRUE(first->isVisible() && first->isEnabled());
    QTest::mouseClick(first, Qt::LeftButton);
    ASSERT_EQ(Shown(workflow), QStringLiteral("frm01"));
    whole("acquisition");
    auto* acquisition = static_cast<Byx::AcquisitionStepWindow*>(workflow.Current());
    QComboBox* resolution = acquisition->ResolutionList();
    resolution->setCurrentIndex(resolution->findText(QStringLiteral("100 Dpi")));
    QTest::mouseClick(acquisition->AcquireButton(), Qt::LeftButton);
    whole("acquired");
    Press(workflow.Current(), 1);
    ASSERT_EQ(Shown(workflow), QStringLiteral("frm02"));
    whole("tooth measurement");
    ZelkTest::ExpectHelpWhole(workflow.Current());
    Press(workflow.Current(), Byx::ToothMeasureStepWindow::ButtonTable);
    ExpectTableWhole(static_cast<Byx::ToothMeasureStepWindow*>(workflow.Current())->Table());

    // The user presses what shows: a tool in sight on the shown step, where the pointer lands.
    const auto press = [&](int index) {
        SCOPED_TRACE(index);
        Byx::StepWindowFrame* step = workflow.Current();
        ASSERT_NE(step, nullptr);
        Older::IconToolButton* button = step->Button(index);
        ASSERT_TRUE(button && button->isVisible() && button->isEnabled());
        const QPoint at = button->rect().center();
        ASSERT_TRUE(button->visibleRegion().contains(at)) << "the tool is out of sight";
        ASSERT_TRUE(step->screen()->availableGeometry().contains(button->mapToGlobal(at))) << "the tool is off the screen";
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, at);
    };
    press(1);
    ASSERT_EQ(Shown(workflow), QStringLiteral("frm03"));
    whole("symmetry axis");
    auto* alignment = static_cast<Byx::ModelAlignmentStepWindow*>(workflow.Current());
    const float zoom = alignment->Control()->Zoom();
    const auto& a = m_record.allinea;
    const QPointF axis(a.as1.x * zoom, a.as1.y * zoom);
    ZelkTest::DragWithLeftButton(alignment->Control()->UpperPicture(), axis, axis + QPointF(4, 0));
    whole("symmetry axis moved");
    press(Byx::ModelAlignmentStepWindow::ButtonOcclusalPlane);
    whole("occlusal plane");
    const QPointF plane(a.po1.x * zoom, a.po1.y * zoom);
    ZelkTest::DragWithLeftButton(alignment->Control()->UpperPicture(), plane, plane + QPointF(2, -10));
    whole("occlusal plane moved");

    // The 2D diagram, through each of its tools as the user takes them in turn.
    press(1);
    ASSERT_EQ(Shown(workflow), QStringLiteral("frm04"));
    whole("arch diagram");
    const std::pair<int, const char*> tools[] = {{Byx::ArchDiagramStepWindow::ButtonUpperAlignment, "upper alignment"},
        {Byx::ArchDiagramStepWindow::ButtonXRayAlignment, "x-ray alignment"},
        {Byx::ArchDiagramStepWindow::ButtonLowerAlignment, "lower alignment"},
        {Byx::ArchDiagramStepWindow::ButtonIncisors, "incisors"},
        {Byx::ArchDiagramStepWindow::ButtonMoveIncisors, "incisors moved"},
        {Byx::ArchDiagramStepWindow::ButtonFinalArchUpper, "final upper arch"},
        {Byx::ArchDiagramStepWindow::ButtonFinalArchLower, "final lower arch"}};
    for (const auto& tool : tools) {
        press(tool.first);
        whole(tool.second);
    }
    press(Byx::ArchDiagramStepWindow::ButtonToothTable);
    ExpectTableWhole(static_cast<Byx::ArchDiagramStepWindow*>(workflow.Current())->Table());

    // The 3D arch, through its steps by right clicks up to the construction.
    press(1);
    ASSERT_EQ(Shown(workflow), QStringLiteral("frm05"));
    whole("3D arch");
    auto* arch = static_cast<Byx::Arch3DStepWindow*>(workflow.Current());
    {
        // The arch's view takes the room the window leaves it, at least a third of it each way.
        QWidget* view = arch->findChild<QScrollArea*>(QStringLiteral("frmContenitore"))->viewport();
        EXPECT_GE(view->width() * 3, arch->width()) << "the view is " << view->width() << " pixels wide";
        EXPECT_GE(view->height() * 3, arch->height()) << "the view is " << view->height() << " pixels high";
    }
    Older::IconToolButton* chart = arch->PictureTool(Byx::Arch3DStepWindow::ToolTeethChart);
    ASSERT_TRUE(chart && chart->isVisible() && chart->isEnabled());
    QTest::mouseClick(chart, Qt::LeftButton, Qt::NoModifier, chart->rect().center());
    ExpectTableWhole(arch->TeethChart());
    ZelkTest::ExpectHelpWhole(arch);
    while (arch->AzioneCorrente() != QLatin1String("costruzione_arco") && arch->RigaCorrente() < 20) {
        const int row = arch->RigaCorrente();
        QTest::mousePress(arch->Surface(), Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
        QTest::mouseRelease(arch->Surface(), Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
        ASSERT_GT(arch->RigaCorrente(), row);
        whole(qPrintable(QStringLiteral("3D arch, row %1").arg(arch->RigaCorrente())));
    }
    Older::LanguageTable::SetCode(QStringLiteral("EN"));
}
