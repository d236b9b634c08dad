// The planning window on a screen of 100 dots an inch, which the program draws at the unrounded
// scale of 100/96 (sizes in device-independent pixels): there a frame drawn along a widget's edge
// reaches into the screen pixels round it. A second program runs the same tests at a scale of 9/8,
// its own suite's name and scale given as it is built.
#include "MainWindowFixture.h"

#include "support/CrownedJaw.h"
#include "support/ViewOnScreen.h"

#include "zelk/components/controls/MeasurementEdit.h"
#include "zelk/components/controls/ToothChart.h"
#include "zelk/components/tabs/segmentation/AnalyseSemiProDialog.h"
#include "zelk/components/tabs/segmentation/ContourTabWidget.h"
#include "zelk/components/window/STLImportDialog.h"
#include "zelk/geometry/SceneSegmentation.h"

#include <QPushButton>

#include <algorithm>
#include <vector>

namespace {

using Vexa::MainWindow;

#ifndef ZELK_SCREEN_SUITE
#define ZELK_SCREEN_SUITE ScaledScreenTest
#define ZELK_SCREEN_SCALE "1.0417"
#endif

// Before the application is made: the scale is the screen's from the start, as the program has it.
const bool kScaled = qputenv("QT_SCALE_FACTOR", ZELK_SCREEN_SCALE);

// A frame's red, or what is left of it on a screen pixel it only partly covered.
bool IsFrameRed(QRgb p) { return qRed(p) > 100 && qRed(p) > 2 * qGreen(p) + 20 && qRed(p) > 2 * qBlue(p) + 20; }

class ZELK_SCREEN_SUITE : public MainWindowFixture {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(kScaled);
        MainWindowFixture::SetUp();
        // The mode asked for when the tab opens: by hand.
        m_dialogs.beforeAccept = [](QDialog* dialog) {
            if (auto* mode = qobject_cast<Zelk::Components::AnalyseSemiProDialog*>(dialog))
                mode->findChild<QPushButton*>(QStringLiteral("ManualModeButton"))->click();
        };
        // As large as the screen holds at its scale.
        const double scale = QByteArray(ZELK_SCREEN_SCALE).toDouble();
        OpenWindow(std::min(1280, int(1250 / scale)), std::min(1000, int(980 / scale)));
    }
    Zelk::Components::ContourTabWidget* Tab() const
    {
        return qobject_cast<Zelk::Components::ContourTabWidget*>(m_window->GetTab(MainWindow::SegmentationTab));
    }
    // Both jaws imported from the File menu's commands, as a scanner wrote them.
    void ImportJaws()
    {
        for (const auto& [kind, upper] : { std::pair { MainWindow::MaxillaImport, true }, std::pair { MainWindow::MandibleImport, false } }) {
            const QString path = m_dir.FilePath(upper ? QStringLiteral("upper.stl") : QStringLiteral("lower.stl"));
            ASSERT_TRUE(CrownedJaw::WriteStl(path, upper));
            m_dialogs.nextFile = path;
            QAction* import = m_window->GetModelImportAction(kind);
            ASSERT_TRUE(import->isEnabled());
            import->trigger();
        }
        ASSERT_TRUE(m_dialogs.criticals.isEmpty()) << m_dialogs.criticals.join('\n').toStdString();
        ASSERT_NE(m_window->GetStudy(), nullptr);
    }
    // The red pixels the screen shows about the box of a tooth (a few pixels round it), leaving out
    // those about another box.
    int RedAbout(const QImage& screen, int toothIndex, int besides = -1) const
    {
        const QRect area = AboutBox(screen, toothIndex);
        const QRect other = besides >= 0 ? AboutBox(screen, besides) : QRect();
        int count = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                count += screen.rect().contains(x, y) && IsFrameRed(screen.pixel(x, y)) && !other.contains(x, y) ? 1 : 0;
        return count;
    }
    QRect AboutBox(const QImage& screen, int toothIndex) const
    {
        const QWidget* box = Tab()->GetToothEdits()[static_cast<std::size_t>(toothIndex)];
        const qreal scale = screen.width() / qreal(m_window->width());
        const QPointF at = QPointF(box->mapTo(m_window.get(), QPoint(0, 0))) * scale;
        const QSizeF size = QSizeF(box->size()) * scale;
        return QRect(at.toPoint(), size.toSize()).adjusted(-3, -3, 3, 3);
    }
    QImage Screen() const
    {
        QApplication::processEvents();
        return ZelkTest::GrabFromScreen(m_window.get());
    }
};

} // namespace

// The manual segmentation in the dark skin: in the first step the chart frames every upper tooth's
// box in red. Next leads to the lower teeth, whose boxes take the frames, and the upper boxes keep
// no piece of theirs; Previous leads back, and the lower boxes keep none either.
TEST_F(ZELK_SCREEN_SUITE, TheToothChartKeepsNoPieceOfAFrameABoxNoLongerHas)
{
    ASSERT_TRUE(ShowWindow());
    ASSERT_GT(m_window->devicePixelRatioF(), 1.01) << "the screen's scale";
    ChooseSkin("Dark");
    ASSERT_NO_FATAL_FAILURE(ImportJaws());
    QAction* setup = TabSelectorAction(QStringLiteral("Setup"));
    ASSERT_TRUE(setup && setup->isEnabled());
    setup->trigger();
    Zelk::Geometry::Geometry& scene = *m_window->GetStudy()->GetCurrentGeometry();
    ASSERT_EQ(SegmentationOf(scene).GetContourStep(), 1);
    const QImage first = Screen();
    for (int tooth : { 0, 1, 8, 9 })
        ASSERT_GT(RedAbout(first, tooth), 20) << "tooth index " << tooth << " framed red in the first step";

    const auto next = [&](int step) {
        auto* button = Tab()->findChild<QPushButton*>(QStringLiteral("NextStepButton%1").arg(step));
        ASSERT_TRUE(button && button->isVisible() && button->isEnabled()) << step;
        QTest::mouseClick(button, Qt::LeftButton);
        ZelkTest::WaitForEffect([&] { return SegmentationOf(scene).GetContourStep() == step + 1; });
        ASSERT_EQ(SegmentationOf(scene).GetContourStep(), step + 1);
    };
    ASSERT_NO_FATAL_FAILURE(next(1));
    const QImage second = Screen();
    for (int tooth = 0; tooth < 16; ++tooth) {
        SCOPED_TRACE(Zelk::Components::ToothChart::ToothIndexToCode(tooth).toStdString());
        EXPECT_FALSE(Tab()->GetToothEdits()[static_cast<std::size_t>(tooth)]->isEnabled());
        EXPECT_EQ(RedAbout(second, tooth), 0) << "a piece of a frame the box no longer has";
    }
    EXPECT_GT(RedAbout(second, 16), 20) << "the lower teeth framed in their turn";

    // Back to the upper teeth: the lower boxes are left as plain.
    auto* previous = Tab()->findChild<QPushButton*>(QStringLiteral("PreviousButton"));
    ASSERT_TRUE(previous && previous->isVisible() && previous->isEnabled());
    QTest::mouseClick(previous, Qt::LeftButton);
    ZelkTest::WaitForEffect([&] { return SegmentationOf(scene).GetContourStep() == 1; });
    ASSERT_EQ(SegmentationOf(scene).GetContourStep(), 1);
    const QImage back = Screen();
    for (int tooth = 16; tooth < 32; ++tooth) {
        SCOPED_TRACE(Zelk::Components::ToothChart::ToothIndexToCode(tooth).toStdString());
        EXPECT_EQ(RedAbout(back, tooth), 0) << "a piece of a frame the box no longer has";
    }
    EXPECT_GT(RedAbout(back, 0), 20);
}
