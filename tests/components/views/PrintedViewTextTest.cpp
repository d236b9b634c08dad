// The texts a view sets over its picture ("Selected: ...", the moved tooth's readouts, the mouse
// help) in a printed picture of the views, which is drawn as tiles of the view's size when the page
// is wider or taller than the view.
#include "components/views/ViewFixtures.h"

#include "support/ViewOnScreen.h"
#include "zelk/components/views/BaseViewWidget.h"
#include "zelk/history/HistoryManager.h"

#include <QImage>
#include <QRect>

#include <gtest/gtest.h>

#include <memory>

using Zelk::Math::Point;

namespace {

bool IsTextInk(QRgb p) { return qRed(p) > 170 && qGreen(p) > 170 && qBlue(p) > 170; }

// The box of the text's pixels within the area.
QRect InkIn(const QImage& image, const QRect& area)
{
    QRect box;
    const QRect inside = area & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (IsTextInk(image.pixel(x, y)))
                box |= QRect(x, y, 1, 1);
    return box;
}

} // namespace

// A view of 754 pixels printed on a page of 794 came out of two tiles across, and the second began
// with the view's upper left texts again, cut at the page's edge after four letters.
TEST(PrintedViewText, TheViewsTextsArePrintedOnceWhateverThePicturesSize)
{
    Zelk::Studies::Study study { true };
    Zelk::Geometry::Geometry* scene = study.GetGeometry(0);
    // The picture shows mostly its ground, where the texts are written.
    ViewFixtures::AddFarSpecks(*scene);
    constexpr int kWidth = 300;
    constexpr int kHeight = 250;
    ViewFixtures::ShownLayout shown(&study, kWidth, kHeight);
    ASSERT_TRUE(shown.exposed);
    ASSERT_EQ(shown.layout.GetWidth(), kWidth);
    const QRect firstRow(0, 0, kWidth, ViewFixtures::OverlayRowBaseline(0) + 4);
    // The view's own size (one tile), a page a little wider (tiles across and down), twice the size.
    const QSize pictures[] = { { kWidth, kHeight }, { kWidth + 40, (kWidth + 40) * kHeight / kWidth },
        { 2 * kWidth, 2 * kHeight } };
    for (const QSize& size : pictures) {
        SCOPED_TRACE(::testing::Message() << size.width() << "x" << size.height());
        std::unique_ptr<QImage> picture(shown.layout.ScreenShot(size.width(), size.height()));
        ASSERT_TRUE(picture);
        ASSERT_EQ(picture->size(), size);
        const QRect selected = InkIn(*picture, firstRow);
        ASSERT_FALSE(selected.isEmpty()) << "\"Selected\" in the first tile's corner";
        EXPECT_LT(selected.left(), 20);
        // Where the next tiles begin, across and down.
        EXPECT_TRUE(InkIn(*picture, firstRow.translated(kWidth, 0)).isEmpty()) << "not again to the right";
        EXPECT_TRUE(InkIn(*picture, firstRow.translated(0, kHeight)).isEmpty()) << "not again below";
        EXPECT_TRUE(InkIn(*picture, firstRow.translated(kWidth, kHeight)).isEmpty()) << "not again diagonally";
    }
    Zelk::History::HistoryManager::Instance().Clear();
}
