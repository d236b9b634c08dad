// The 3D view's help for moving the selected object ("CTRL - translate" ...), right-aligned in its
// upper right corner, in either writing direction, and clear of the selected tooth's movement
// readouts at the left.
#include "components/views/ViewFixtures.h"

#include "support/SceneParameters.h"
#include "support/ActiveWindow.h"
#include "zelk/geometry/Geometry.h"
#include "support/TempDir.h"
#include "support/ViewOnScreen.h"
#include "zelk/components/views/GLWidget.h"
#include "zelk/geometry/GeometryObjectTypes.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/math/Matrix.h"
#include "zelk/namedmatrices/NamedMatricesManager.h"

#include <QApplication>
#include <QImage>
#include <QRect>
#include <QScreen>
#include <QTranslator>
#include <QWindow>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

using Zelk::Components::GLWidget;
using Zelk::Math::Point;

namespace {

// Where two pictures of the view differ in its right half: the help's box.
QRect RightHalfDifference(const QImage& with, const QImage& without)
{
    QRect box;
    for (int y = 0; y < with.height(); ++y)
        for (int x = with.width() / 2; x < with.width(); ++x) {
            const QRgb a = with.pixel(x, y), b = without.pixel(x, y);
            if (std::abs(qGray(a) - qGray(b)) > 40)
                box |= QRect(x, y, 1, 1);
        }
    return box;
}

// What the screen shows of the view, once two looks in a row agree.
QImage SteadyOnScreen(GLWidget* view)
{
    const auto grab = [view] {
        const QPoint at = view->mapTo(view->window(), QPoint(0, 0));
        return view->window()->windowHandle()->screen()
            ->grabWindow(view->window()->winId(), at.x(), at.y(), view->width(), view->height())
            .toImage();
    };
    view->updateGL();
    QImage last = grab();
    ZelkTest::WaitForEffect([&] {
        const QImage now = grab();
        const bool same = !now.isNull() && now == last;
        last = now;
        return same;
    });
    return last;
}

// The box of the pixels of that kind written over the view's ground between two pictures.
template <typename Kind>
QRect ChangedBox(const QImage& with, const QImage& without, Kind kind)
{
    const QRgb ground = ZelkTest::ViewBackground();
    QRect box;
    for (int y = 0; y < with.height(); ++y)
        for (int x = 0; x < with.width(); ++x) {
            const QRgb a = with.pixel(x, y);
            if ((without.pixel(x, y) & 0xFFFFFFu) == (ground & 0xFFFFFFu) && kind(a))
                box |= QRect(x, y, 1, 1);
        }
    return box;
}

bool IsRedInk(QRgb p) { return qRed(p) > 150 && qGreen(p) < 90 && qBlue(p) < 90; }
bool IsWhiteInk(QRgb p) { return qRed(p) > 170 && qGreen(p) > 170 && qBlue(p) > 170; }

} // namespace

// In Arabic the help ran from the corner off the view's right edge; it stands inside the view,
// ending where it ends left to right.
TEST(ViewHelpText, TheMovingHelpStaysInsideTheViewInEitherDirection)
{
    Zelk::Studies::Study study { true };
    Zelk::Geometry::Geometry* scene = study.GetGeometry(0);
    Zelk::Geometry::GeometryObject* box
        = ViewFixtures::AddBox(*scene, 0x700, Point(0, 0, 0), 2.0f, Zelk::Geometry::Color(0, 1, 0, 1));
    SceneTest::EditParameters(*scene, [&](auto& p) { p.selectionIsObject = true; });
    SceneTest::EditParameters(*scene, [&](auto& p) { p.selectedObjectType = box->GetType(); });
    ASSERT_TRUE(ItemsOf(*scene).IsSelectedMoveableMovable());
    const Qt::LayoutDirection before = QApplication::layoutDirection();
    int ends[2] = { 0, 0 };
    for (const Qt::LayoutDirection direction : { Qt::LeftToRight, Qt::RightToLeft }) {
        SCOPED_TRACE(direction == Qt::RightToLeft ? "right to left" : "left to right");
        QApplication::setLayoutDirection(direction);
        ViewFixtures::ShownLayout shown(&study, 420, 300);
        ASSERT_TRUE(shown.exposed);
        GLWidget* view = shown.view;
        // What the window shows: the painter takes the view's own direction there.
        const auto grab = [view](bool info) {
            view->SetShowSelectionInfo(info);
            view->updateGL();
            return view->grabFrameBuffer();
        };
        const QImage with = grab(true);
        const QImage without = grab(false);
        ASSERT_FALSE(with.isNull());
        const QRect help = RightHalfDifference(with, without);
        ASSERT_FALSE(help.isEmpty()) << "the help is drawn";
        EXPECT_LT(help.right(), with.width() - 10) << "not cut at the right edge";
        EXPECT_GT(help.width(), 60) << "all of its lines";
        ends[direction == Qt::RightToLeft] = help.right();
    }
    QApplication::setLayoutDirection(before);
    EXPECT_NEAR(ends[1], ends[0], 3) << "right-aligned in both directions";
    Zelk::History::HistoryManager::Instance().Clear();
}

// The four readouts of a moved tooth stand down the left edge, the mouse help in the right corner;
// where the view is too narrow for both side by side (a pane of the six views, the objects tab
// beside one view, a long language) the help goes under the readouts: the two never overlap, nor
// does the help cover the "Selected" line.
TEST(ViewHelpText, TheMovementReadoutsAndTheHelpNeverOverlap)
{
    Zelk::Studies::Study study { true };
    Zelk::Geometry::Geometry* scene = study.GetGeometry(0);
    constexpr int kTooth = 11 << 8;
    Zelk::Geometry::GeometryObject* tooth
        = ViewFixtures::AddBox(*scene, kTooth, Point(0, 0, 0), 4.0f, Zelk::Geometry::Color(0, 1, 0, 1));
    tooth->SetNameValue(L"11");
    // The views show the tooth small in their middle and the texts on the ground around it.
    ViewFixtures::AddFarSpecks(*scene);
    // Cut as the segmentation cuts it: its axis from the crown's middle into the jaw, then moved far
    // enough that every readout is past its critical limit and reads red.
    ASSERT_TRUE(scene->SetToothAxisFromContour(
        Zelk::Geometry::GetToothIndexOfType(unsigned(kTooth)), Point(0, 0, 0), Zelk::Math::Vector(0, 0, 1), kTooth, nullptr));
    Zelk::Geometry::NamedMatricesOf(scene)->InitializeNamedMatrices(nullptr);
    Zelk::Math::Matrix moved;
    moved.RotateZ(60.0f);
    moved.Translate(0.0f, 12.0f, 12.0f);
    tooth->SetMatrix(moved);
    scene->SelectGeometryItem(kTooth, true, nullptr);
    ASSERT_TRUE(ItemsOf(*scene).IsSelectedMoveableMovable());

    const int firstBaseline = ViewFixtures::OverlayRowBaseline(0);
    const int step = ViewFixtures::OverlayRowBaseline(1) - firstBaseline;
    // The view sizes of one view beside the tabs, of the six views' panes and of a whole screen.
    const QSize sizes[] = { { 300, 250 }, { 447, 610 }, { 600, 600 }, { 520, 900 }, { 700, 900 }, { 1200, 900 },
        { 1270, 1000 } };
    for (const char* language : { "en", "pl", "de" }) {
        QTranslator translator;
        if (QLatin1String(language) != QLatin1String("en")) {
            ASSERT_TRUE(translator.load(ZelkTest::ProgramLanguageFile(language)));
        }
        QCoreApplication::installTranslator(&translator);
        for (const QSize& size : sizes) {
            SCOPED_TRACE(::testing::Message() << language << " " << size.width() << "x" << size.height());
            ViewFixtures::ShownLayout shown(&study, size.width(), size.height());
            ASSERT_TRUE(shown.exposed);
            GLWidget* view = shown.view;
            view->SetShowSelectionInfo(false);
            const QImage without = SteadyOnScreen(view);
            view->SetShowSelectionInfo(true);
            const QImage with = SteadyOnScreen(view);
            if (!qEnvironmentVariable("ZELK_TEST_SHOTS").isEmpty()) {
                with.save(qEnvironmentVariable("ZELK_TEST_SHOTS") + QStringLiteral("/help-%1-%2x%3.png").arg(QLatin1String(language)).arg(size.width()).arg(size.height()));
                without.save(qEnvironmentVariable("ZELK_TEST_SHOTS") + QStringLiteral("/help-%1-%2x%3-without.png").arg(QLatin1String(language)).arg(size.width()).arg(size.height()));
            }
            ASSERT_EQ(with.size(), size);
            const QRect readouts = ChangedBox(with, without, IsRedInk);
            const QRect help = ChangedBox(with, without, IsWhiteInk);
            // The "Selected" line, drawn with the readouts or without.
            QRect selected;
            for (int y = firstBaseline - step; y < firstBaseline + 4; ++y)
                for (int x = 0; x < without.width(); ++x)
                    if (IsWhiteInk(without.pixel(x, y)))
                        selected |= QRect(x, y, 1, 1);
            ASSERT_GT(readouts.height(), 3 * step) << "four readouts";
            ASSERT_GT(help.height(), 3 * step) << "four lines of help";
            ASSERT_FALSE(selected.isEmpty());
            EXPECT_FALSE(readouts.intersects(help)) << "readouts " << readouts.x() << "," << readouts.y() << " "
                                                    << readouts.width() << "x" << readouts.height() << ", help "
                                                    << help.x() << "," << help.y() << " " << help.width() << "x"
                                                    << help.height();
            EXPECT_FALSE(selected.intersects(help));
            if (help.width() < size.width() - 30) {
                EXPECT_NEAR(help.right(), size.width() - 20, 3) << "at the right edge";
            } else {
                EXPECT_NEAR(help.left(), 10, 3) << "wider than the view: its lines start at the left";
            }
            if (readouts.right() + 30 < help.left()) {
                EXPECT_LT(help.top(), readouts.top() + step) << "beside the readouts, the help keeps its corner";
            }
        }
        QCoreApplication::removeTranslator(&translator);
    }
    Zelk::History::HistoryManager::Instance().Clear();
}
