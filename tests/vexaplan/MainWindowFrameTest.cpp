/*
 * Drives the main window by its menu commands and checks what the user then meets: translated
 * titles, the colours of a skin, the focus ring, and the commands open to him while he
 * superimposes models or traces. The tests share one fixture, which opens a new window once the
 * language is reset and lets the fake dialogs answer the window's questions. Language, translators
 * and style sheet belong to the whole application and outlive the window, so the fixture takes
 * them away again after it. Helpers build a case of two models and work the chooser that
 * superimposes them.
 */
#include "MainWindowFixture.h"

#include "mainwindow/MainWindow.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/applicationsettings/MemorySecretStore.h"
#include "zelk/components/controls/GroupBox.h"
#include "zelk/components/views/BaseViewWidget.h"
#include "zelk/components/window/ChooseModelForSuperimpositionDialog.h"
#include "zelk/components/window/LanguageDialog.h"
#include "zelk/components/window/MyDockWidget.h"
#include "zelk/geometry/Geometry.h"
#include "zelk/studies/Study.h"

#include "geometry/SceneFixtures.h"
#include "support/ActiveWindow.h"
#include "support/TempDir.h"

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include <gtest/gtest.h>

using Settings = Zelk::ApplicationSettings::ApplicationSettings;
using Vexa::MainWindow;
using Action = MainWindow::Action;

namespace {

class MainWindowFrameTest : public MainWindowFixture {
protected:
    // The language is reset before the window is made, because the tests begin by expecting the
    // English titles.
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        Settings::Instance().ResetLanguage();
        OpenWindow(1000, 760);
    }
    void TearDown() override
    {
        // The window goes first: a new style sheet and a removed translator both send change
        // events to living widgets. The base fixture's own reset of the window then finds nothing
        // left to do.
        m_window.reset();
        qApp->setStyleSheet(QString());
        Settings& settings = Settings::Instance();
        // Removing a translator that is not installed has no effect, so tests that left the
        // language alone can pass through here too.
        QCoreApplication::removeTranslator(settings.GetProgramTranslator());
        QCoreApplication::removeTranslator(settings.GetQtTranslator());
        MainWindowFixture::TearDown();
    }
    // The name must be that of an existing menu, as the found pointer is used at once. The title
    // comes with its mnemonic, such as "&File".
    QString MenuTitle(const char* name) const { return m_window->findChild<QMenu*>(QLatin1String(name))->title(); }
    // A case of two models, each with an upper and a lower jaw.
    Zelk::Studies::Study* TwoModelCase()
    {
        auto* study = new Zelk::Studies::Study(true);
        // The new study already holds one model, so a single addition gives the two that the loop
        // fills; a later check expects a count of 2.
        study->AddGeometry(std::make_shared<Zelk::Geometry::Geometry>(study));
        for (unsigned i = 0; i < 2; ++i) {
            Zelk::Geometry::Geometry& model = *study->GetGeometry(i);
            model.SetName(i == 0 ? L"before" : L"after");
            SceneFixtures::FillCube(*SceneFixtures::AddObject(model, 0), 5.0f, Zelk::Math::Point(0, 0, 5));
            SceneFixtures::FillCube(*SceneFixtures::AddObject(model, 0x10000), 5.0f, Zelk::Math::Point(0, 0, -5));
        }
        return study;
    }
    // The chooser is looked up after the command has returned, so it must still be open as a child
    // of the window. A failed assertion ends just this helper, not the test; the caller notices by
    // comparing the current study with the one it had before.
    void Superimpose()
    {
        Trigger(MainWindow::Action::SuperImposeModels);
        auto* chooser = m_window->findChild<Zelk::Components::ChooseModelForSuperimpositionDialog*>();
        ASSERT_NE(chooser, nullptr);
        chooser->GetFirstList()->setCurrentRow(0);
        chooser->GetSecondList()->setCurrentRow(0);
        // A click on a disabled button does nothing, so the state is checked first; on failure the
        // message gives the row count and the current row of both lists.
        ASSERT_TRUE(chooser->GetCompareButton()->isEnabled())
            << chooser->GetFirstList()->count() << " " << chooser->GetSecondList()->count() << " "
            << chooser->GetFirstList()->currentRow() << " " << chooser->GetSecondList()->currentRow();
        chooser->GetCompareButton()->click();
    }

};

} // namespace

// Goes from English to language 2, whose texts are Polish, and back to 1. Texts are read from the
// live window, which has to retitle itself without being made again.
TEST_F(MainWindowFrameTest, LanguageSwitchRetitlesTheFrame)
{
    EXPECT_EQ(MenuTitle("FileMenu"), QStringLiteral("&File"));
    // Cancelled: nothing changes.
    ChooseLanguage(2, false);
    EXPECT_EQ(MenuTitle("FileMenu"), QStringLiteral("&File"));

    ChooseLanguage(2);
    EXPECT_EQ(Settings::Instance().GetLanguage(), 2);
    EXPECT_EQ(MenuTitle("FileMenu"), QStringLiteral("&Plik"));
    EXPECT_EQ(MenuTitle("EditMenu"), QStringLiteral("&Edycja"));
    EXPECT_EQ(MenuTitle("ViewMenu"), QStringLiteral("&View")) << "untranslated texts fall back to the source";
    EXPECT_EQ(m_window->GetAction(Action::Undo)->text(), QStringLiteral("Cofnij"));
    // The size stays in its English form; the kind is translated.
    EXPECT_EQ(m_window->GetAction(Action::LoadAttachementCube25)->text(), QString::fromUtf8("Wczytaj sześcian 2.5 mm"));
    // Stays in English although the cube's text above is translated: the fallback works text by
    // text, not for a whole group of commands.
    EXPECT_EQ(m_window->GetAction(Action::LoadAttachmentTrapezoid50)->text(), QStringLiteral("Load trapezoid 5.0 mm"));
    // Texts that differ from the creation texts.
    EXPECT_EQ(m_window->GetAction(Action::ShowMIPVolumeQuality)->text(), QString::fromUtf8("Pokaż MIP"));
    EXPECT_EQ(m_window->GetAction(Action::LoadAttachementBall05)->text(), QStringLiteral("Load sphere 0.5 mm"));
    EXPECT_EQ(m_window->GetTabDock()->windowTitle(), QString::fromUtf8("Zakładki"));
    // The word is matched with the blanks around it, so what the title says before and after it is
    // left open.
    EXPECT_TRUE(m_window->windowTitle().contains(QStringLiteral(" wersja ")));
    EXPECT_TRUE(m_window->windowTitle().endsWith(QLatin1Char(' ')));

    // The way back shows that the Polish texts are taken away again and do not linger behind the
    // newly chosen language.
    ChooseLanguage(1);
    EXPECT_EQ(MenuTitle("FileMenu"), QStringLiteral("&File"));
    EXPECT_EQ(m_window->GetAction(Action::Undo)->text(), QStringLiteral("Undo"));
    EXPECT_TRUE(m_window->windowTitle().contains(QStringLiteral(" version ")));
}

TEST_F(MainWindowFrameTest, DarkAndLightSkinsRender)
{
    ASSERT_TRUE(ShowWindow());
    // The pictures go to a folder beside the program's own. mkpath also succeeds when the folder
    // is already there, so a second run passes.
    const QString artefacts = QCoreApplication::applicationDirPath() + QStringLiteral("/../artefacts");
    ASSERT_TRUE(QDir().mkpath(artefacts));
    const struct {
        Action action;
        const char* sheet;
        const char* picture;
        QColor menuBar;
    } skins[] = {
        { Action::SkinLight, ":/light.qss", "skin-light.png", QColor(0xf2, 0xf3, 0xf5) },
        { Action::SkinDark, ":/dark.qss", "skin-dark.png", QColor(0x2b, 0x2f, 0x36) },
    };
    for (const auto& skin : skins) {
        SCOPED_TRACE(skin.picture);
        m_window->GetAction(skin.action)->trigger();
        QFile file(QLatin1String(skin.sheet));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QString sheet = QString::fromLatin1(file.readAll());
        // The application must carry the resource's text unchanged, and the group boxes' hover
        // style must be the one derived from that same text.
        EXPECT_EQ(qApp->styleSheet(), sheet);
        EXPECT_EQ(Zelk::Components::GroupBox::GetHoverStyleSheet(), MainWindow::GetGroupBoxHoverStyle(sheet));
        EXPECT_TRUE(Zelk::Components::GroupBox::GetHoverStyleSheet().startsWith(QStringLiteral("QGroupBox{")));
        // Lets the pending restyling and layout events run before the picture is taken.
        QApplication::processEvents();
        const QImage picture = m_window->grab().toImage();
        EXPECT_TRUE(picture.save(artefacts + QLatin1Char('/') + QLatin1String(skin.picture)));
        // Five pixels in from the bar's lower right corner, away from the menu titles that start
        // at the left, so that the plain background is read. The bar's geometry is in window
        // coordinates, which match the picture's pixels at a scale of 1.
        const QPoint inBar = m_window->menuBar()->geometry().bottomRight() - QPoint(5, 5);
        EXPECT_EQ(picture.pixelColor(inBar), skin.menuBar);
    }
    EXPECT_EQ(Settings::Instance().GetLayout(), 0);
    // Skins without resources give no sheet and leave the hover style of the last skin.
    const QString hover = Zelk::Components::GroupBox::GetHoverStyleSheet();
    m_window->GetAction(Action::SkinGrey)->trigger();
    EXPECT_TRUE(qApp->styleSheet().isEmpty());
    EXPECT_EQ(Zelk::Components::GroupBox::GetHoverStyleSheet(), hover);
    // A group box rule without a hover state yields an empty style.
    EXPECT_TRUE(MainWindow::GetGroupBoxHoverStyle(QStringLiteral("QGroupBox { color: red; }")).isEmpty());
}

// Moves the focus with a real Tab key from one button to the next and compares the pixels of both,
// since the ring must show on the focused button and be absent from the other.
TEST_F(MainWindowFrameTest, TheKeyboardFocusIsSeenInBothSkins)
{
    ASSERT_TRUE(ShowWindow());
    const struct {
        Action action;
        QColor ring;
    } skins[] = {
        { Action::SkinLight, QColor(0x2f, 0x6f, 0xc0) },
        { Action::SkinDark, QColor(0x8f, 0xb4, 0xe8) },
    };
    for (const auto& skin : skins) {
        SCOPED_TRACE(skin.ring.name().toStdString());
        m_window->GetAction(skin.action)->trigger();
        // Made anew for each skin, after the skin is set, and destroyed at the end of the pass
        // while its parent window still lives.
        QDialog dialog(m_window.get());
        auto* layout = new QHBoxLayout(&dialog);
        auto* first = new QPushButton(QStringLiteral("Save"), &dialog);
        auto* second = new QPushButton(QStringLiteral("Cancel"), &dialog);
        layout->addWidget(first);
        layout->addWidget(second);
        first->setFocus();
        ASSERT_TRUE(ZelkTest::ShowActive(&dialog));
        ZelkTest::WaitForEffect([&] { return first->hasFocus(); });
        ASSERT_TRUE(ZelkTest::ClickKey(&dialog, Qt::Key_Tab));
        ZelkTest::WaitForEffect([&] { return second->hasFocus(); });
        // The wait's result is not looked at above; this check stops the test if the focus did not
        // arrive, before pictures are compared.
        ASSERT_TRUE(second->hasFocus());
        const QImage focused = second->grab().toImage();
        const QImage other = first->grab().toImage();
        // The probe is the middle of the second pixel row: for a button 80 wide it is (40, 1),
        // clear of the corners and of the text.
        EXPECT_EQ(focused.pixelColor(focused.width() / 2, 1), skin.ring);
        EXPECT_NE(other.pixelColor(other.width() / 2, 1), skin.ring);
        EXPECT_EQ(first->sizeHint().height(), second->sizeHint().height()) << "the ring keeps the box's size";
    }
}

TEST_F(MainWindowFrameTest, SuperimposingParksTheCaseAndCancellingAsksBeforeDroppingWork)
{
    m_window->SetCurrentStudy(TwoModelCase(), 0);
    Zelk::Studies::Study* caseStudy = m_window->GetStudy();
    // Marks the case as modified, so that the end of the test can tell whether the flag survived
    // the parking.
    caseStudy->Modified();
    Superimpose();
    Zelk::Studies::Study* superimposition = m_window->GetStudy();
    // Also stops the test when the chooser failed, as the case would then still be current.
    ASSERT_NE(superimposition, caseStudy);
    EXPECT_TRUE(superimposition->IsSuperimposition());
    EXPECT_TRUE(superimposition->IsComparison());

    // Again while a superimposition is current: refused, the parked case stays.
    m_window->SuperImposeModelsActionTriggeredStep2();
    EXPECT_EQ(m_window->GetStudy(), superimposition);
    ASSERT_EQ(m_dialogs.informations.size(), 1);

    // Cancelling a modified superimposition asks; "Cancel" keeps it.
    superimposition->Modified();
    m_dialogs.nextAnswer = FakeUserDialogs::Answer::Cancel;
    Trigger(MainWindow::Action::CancelSuperImposeModels);
    EXPECT_EQ(m_window->GetStudy(), superimposition);
    // Asserted, not merely expected, because front() on an empty list is undefined.
    ASSERT_EQ(m_dialogs.questions.size(), 1);
    EXPECT_EQ(m_dialogs.questions.front(), QStringLiteral("Modified model file / Do you want to save model file ?"));

    // "No" gives up the superimposition without saving. The same case object must then be current
    // again, hence the comparison of pointers.
    m_dialogs.nextAnswer = FakeUserDialogs::Answer::No;
    Trigger(MainWindow::Action::CancelSuperImposeModels);
    EXPECT_EQ(m_window->GetStudy(), caseStudy) << "the case comes back as it was";
    EXPECT_TRUE(caseStudy->IsModified());
    EXPECT_EQ(caseStudy->GetGeometryCount(), 2u);
}

TEST_F(MainWindowFrameTest, CephalometryTabPutsTheFrameIntoItsTracingState)
{
    m_window->SetCurrentStudy(new Zelk::Studies::Study(true), 0);
    // Starts from four views, so that the tracing state has to change the layout to the single
    // view by itself.
    Trigger(MainWindow::Action::FourView);
    const Action locked[] = { Action::OneView, Action::DoubleView, Action::FourView, Action::SixView,
        Action::CustomView, Action::OcclusionView, Action::ShowOclussion, Action::ShowColorWindow,
        Action::UpdateOclussion, Action::ShowOclussionOnlyContact, Action::TopView, Action::BottomView,
        Action::FrontView, Action::BackView, Action::HideBases, Action::ShowRTGGlobal, Action::HideLeft,
        Action::HideRight, Action::UpperJaw, Action::LowerJaw, Action::BothJaw, Action::ShowGrid, Action::RotateView };

    Trigger("Cefalometry");
    // Called directly, so that the window has taken up the new tab before its state is read.
    m_window->ComponentsChanged();
    ASSERT_TRUE(m_window->IsInCephalometryState());
    Zelk::Components::BaseViewWidget* one = m_window->GetLayout(MainWindow::OneView);
    EXPECT_EQ(m_window->GetCurrentLayout(), one);
    EXPECT_FALSE(one->AreObjectsShownIn(nullptr));
    EXPECT_EQ(one->GetViewMouseMode(), 0);
    for (const Action id : locked)
        EXPECT_FALSE(m_window->GetAction(id)->isEnabled()) << m_window->GetAction(id)->objectName().toStdString();

    Trigger("Object 3D");
    m_window->ComponentsChanged();
    EXPECT_FALSE(m_window->IsInCephalometryState());
    EXPECT_TRUE(one->AreObjectsShownIn(nullptr));
    EXPECT_EQ(one->GetViewMouseMode(), 1);
    // Four of the locked commands stand for the list on the way back; the mouse mode has returned
    // from 0 to 1 as well.
    for (const Action id : { Action::OneView, Action::FourView, Action::ShowColorWindow, Action::ShowGrid })
        EXPECT_TRUE(m_window->GetAction(id)->isEnabled()) << m_window->GetAction(id)->objectName().toStdString();
}
