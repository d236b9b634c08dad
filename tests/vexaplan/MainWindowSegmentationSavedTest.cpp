// A segmentation saved and opened again: the teeth in the colours they were saved in, and a run saved
// between its steps going back the way it came.
#include "MainWindowSegmentationTabFixture.h"

#include "support/ScannedJaws.h"
#include "zelk/contours/ToothContour.h"

#include <QFileInfo>
#include <QToolBox>
#include <QtTest/QTest>

#include <string>

namespace {

using Vexa::MainWindow;

} // namespace

// Segmented jaws saved with "Save model file as", closed and opened again from the recent
// list: the crowns are drawn as they were when the file was written. While the set-up tab is open
// the cut crowns show their jaw's colour; the first picture of another tab gives them their own
// (white) back, and a save from there writes that. The study opens in the six views with nothing
// to undo, also from the set-up tab, and the set-up tab shows it in one, as before the save.
TEST_F(MainWindowSegmentationTabTest, SegmentedTeethOpenAgainInTheColoursTheyWereSavedIn)
{
    Settings::Instance().ClearLastOpenedModels();
    m_jawsApart = true;
    BoxReader boxes;
    ASSERT_NO_FATAL_FAILURE(SegmentThreeCrownsToTheLastStep(boxes.texts));
    ClickNext();
    ZelkTest::WaitForEffect([&] { return Tab()->findChild<QToolBox*>(QStringLiteral("SetupToolBox"))->isVisible(); });
    ASSERT_TRUE(Tab()->findChild<QToolBox*>(QStringLiteral("SetupToolBox"))->isVisible());
    const JawLook upper { false, 45 }, lower { false, 221 }; // TellJawsApart's gold and blue
    // Each view shown drawn afresh, as the display shows it: a frame left from before would show
    // what the case looked like then.
    const auto frames = [&] {
        std::vector<QImage> images;
        for (Zelk::Components::GLWidget* view : ShownViews()) {
            view->repaint();
            images.push_back(OnScreen(view));
        }
        return images;
    };
    // The crowns in one colour or the other, the least of the views.
    const auto crownsInFrames = [](const std::vector<QImage>& images, const JawLook& look) {
        int least = -1;
        for (const QImage& image : images) {
            const int n = PixelsLike(image, look);
            least = least < 0 ? n : std::min(least, n);
        }
        return least;
    };
    const auto crownsIn = [&](const JawLook& look) { return crownsInFrames(frames(), look); };
    // Crowns drawn white: the least of the views' bright pixels without hue (the gingivas' pink
    // has some).
    const auto whiteCrownsIn = [&] {
        int least = -1;
        for (Zelk::Components::GLWidget* view : ShownViews()) {
            view->repaint();
            const QImage image = OnScreen(view);
            int n = 0;
            for (int y = image.height() / 5; y < image.height() * 4 / 5; y += 3)
                for (int x = image.width() / 5; x < image.width() * 4 / 5; x += 3) {
                    const QColor p = image.pixelColor(x, y);
                    n += p.value() > 150 && p.hsvSaturation() < 30 ? 1 : 0;
                }
            least = least < 0 ? n : std::min(least, n);
        }
        return least;
    };
    const auto saveAs = [&](const QString& name) {
        const QString path = m_dir.FilePath(name);
        m_dialogs.nextSaveFile = path;
        Trigger(MainWindow::Action::SaveStudyAs);
        ASSERT_TRUE(m_dialogs.criticals.isEmpty()) << m_dialogs.criticals.join('\n').toStdString();
        ASSERT_TRUE(QFileInfo::exists(path));
    };
    ASSERT_EQ(m_window->GetCurrentLayout(), m_window->GetLayout(MainWindow::OneView));
    ASSERT_GT(crownsIn(upper), 20) << "the upper crowns in their jaw's gold";
    ASSERT_GT(crownsIn(lower), 20) << "the lower crowns in their jaw's blue";
    ASSERT_NO_FATAL_FAILURE(saveAs(QStringLiteral("in-set-up.vexa")));

    // The teeth take their own colour in the first frame drawn after the tab is left.
    Press("Object 3D");
    const std::vector<QImage> first = frames();
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(crownsInFrames(first, upper), 0) << "the first frame after the set-up tab";
    EXPECT_EQ(crownsInFrames(first, lower), 0) << "the first frame after the set-up tab";
    EXPECT_EQ(crownsIn(upper), 0);
    EXPECT_EQ(crownsIn(lower), 0);
    EXPECT_GT(whiteCrownsIn(), 20);
    Press("Setup");
    ASSERT_EQ(m_window->GetCurrentLayout(), m_window->GetLayout(MainWindow::OneView));
    EXPECT_EQ(crownsIn(upper), 0) << "the crowns keep their own colour in the set-up tab again";
    EXPECT_EQ(crownsIn(lower), 0);
    EXPECT_GT(whiteCrownsIn(), 20);
    ASSERT_NO_FATAL_FAILURE(saveAs(QStringLiteral("white.vexa")));

    const struct {
        const char* name;
        MainWindow::Action recent; // newest first
        bool jawColours;
        bool closedFirst; // else opened with the set-up tab in front
    } cases[] = {
        { "in-set-up.vexa", MainWindow::Action::LastOpenedModel1, true, true },
        { "white.vexa", MainWindow::Action::LastOpenedModel1, false, true },
        { "in-set-up.vexa", MainWindow::Action::LastOpenedModel1, true, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.closedFirst ? ", closed first" : ", from the set-up tab"));
        if (c.closedFirst) {
            Trigger(MainWindow::Action::CloseStudy);
            ASSERT_EQ(m_window->GetStudy(), nullptr);
        } else {
            ASSERT_TRUE(Tab()->IsTabVisible());
        }
        QAction* entry = m_window->GetAction(c.recent);
        ASSERT_TRUE(entry->isVisible());
        ASSERT_EQ(entry->text(), m_dir.FilePath(QLatin1String(c.name)));
        entry->trigger();
        ASSERT_NE(m_window->GetStudy(), nullptr);
        ASSERT_TRUE(m_dialogs.criticals.isEmpty()) << m_dialogs.criticals.join('\n').toStdString();
        EXPECT_EQ(m_window->GetCurrentLayout(),
            m_window->GetLayout(Settings::Instance().GetGeneral().startCustomWidget ? MainWindow::CustomView : MainWindow::SixView));
        EXPECT_FALSE(m_window->GetAction(MainWindow::Action::Undo)->isEnabled()) << "a study just opened";
        EXPECT_FALSE(m_window->GetStudy()->IsModified());
        Press("Setup");
        EXPECT_EQ(m_window->GetCurrentLayout(), m_window->GetLayout(MainWindow::OneView));
        if (c.jawColours) {
            EXPECT_GT(crownsIn(upper), 20);
            EXPECT_GT(crownsIn(lower), 20);
        } else {
            EXPECT_EQ(crownsIn(upper), 0);
            EXPECT_EQ(crownsIn(lower), 0);
            EXPECT_GT(whiteCrownsIn(), 20);
        }
        KeepShot(QStringLiteral("reopened-%1%2").arg(QLatin1String(c.name), c.closedFirst ? QString() : QStringLiteral("-from-set-up")));
    }
    EXPECT_TRUE(boxes.texts.isEmpty()) << boxes.texts.join('\n').toStdString();
}

// A manual run saved in its check of the contours and opened again goes on where it was: Previous
// goes back to the lower teeth's points with every point as picked, and asks for no mode again
// (the run was taken for an automatic one, and Previous threw every contour away).
TEST_F(MainWindowSegmentationTabTest, AManualRunSavedBetweenItsStepsGoesBackTheWayItCame)
{
    BoxReader boxes;
    ASSERT_NO_FATAL_FAILURE(SegmentThreeCrownsToTheLastStep(boxes.texts, nullptr, "Step 3: Check contours on upper teeth"));
    const QString path = m_dir.FilePath(QStringLiteral("between-steps.vexa"));
    m_dialogs.nextSaveFile = path;
    Trigger(MainWindow::Action::SaveStudyAs);
    ASSERT_TRUE(QFileInfo::exists(path));
    Trigger(MainWindow::Action::CloseStudy);
    ASSERT_EQ(m_window->GetStudy(), nullptr);
    m_dialogs.nextFile = path;
    Trigger(MainWindow::Action::OpenStudy);
    ASSERT_NE(m_window->GetStudy(), nullptr);
    const int modeDialogs = m_modeDialogs;
    m_modeButton = "CancelButton";
    Press("Setup");
    ASSERT_EQ(StepText(), QStringLiteral("Step 3: Check contours on upper teeth"));
    auto* previous = Tab()->findChild<QPushButton*>(QStringLiteral("PreviousButton"));
    ASSERT_TRUE(previous->isVisible() && previous->isEnabled());
    QTest::mouseClick(previous, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(StepText(), QStringLiteral("Step 2: Select points on lower teeth"));
    EXPECT_EQ(m_modeDialogs, modeDialogs) << "the mode is not asked for again";
    for (int fdi : { 11, 16, 41 }) {
        const auto* contour = SegmentationOf(Model()).GetToothContourOfIndex(GeneratedToothIndex(fdi));
        ASSERT_NE(contour, nullptr) << fdi;
        EXPECT_EQ(contour->GetPoints().size(), 8u) << fdi;
    }
    EXPECT_TRUE(boxes.texts.isEmpty()) << boxes.texts.join('\n').toStdString();
}
