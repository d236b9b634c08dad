// The 3D view's help for moving the selected object ("CTRL - translate" ...), right-aligned in its
// upper right corner, in either writing direction.
#include "ViewFixtures.h"

#include "support/SceneParameters.h"
#include "zelk/components/GLWidget.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/history/HistoryManager.h"

#include <QApplication>
#include <QImage>
#include <QRect>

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
