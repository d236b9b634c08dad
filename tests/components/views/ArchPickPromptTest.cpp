// The prompt of the arch's four picks, drawn over the foot of every view while the arch is being
// positioned: whole inside the view at every view size and language, a pane of the six views too.
#include "components/views/ViewFixtures.h"

#include "support/TempDir.h"
#include "support/ViewOnScreen.h"
#include "zelk/components/views/GLWidget.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/history/HistoryManager.h"

#include <QCoreApplication>
#include <QImage>
#include <QRect>
#include <QTranslator>

#include <gtest/gtest.h>

using Zelk::Components::GLWidget;
using Zelk::Math::Point;

namespace {

bool IsPromptInk(QRgb p) { return qRed(p) > 170 && qGreen(p) > 170 && qBlue(p) > 170; }

// The box of the white pixels written over the view's ground in its lower half between two pictures.
QRect WrittenBelow(const QImage& with, const QImage& without)
{
    const QRgb ground = ZelkTest::ViewBackground() & 0xFFFFFFu;
    QRect box;
    for (int y = with.height() / 2; y < with.height(); ++y)
        for (int x = 0; x < with.width(); ++x)
            if ((without.pixel(x, y) & 0xFFFFFFu) == ground && IsPromptInk(with.pixel(x, y)))
                box |= QRect(x, y, 1, 1);
    return box;
}

} // namespace

// In German the first prompt ran 800 pixels wide in a 250-pixel pane of the six views: only
// "...unkt an den Sch..." was seen, the same for the second pick, so the user could not tell the
// step had moved on.
TEST(ArchPickPrompt, TheWholePromptStandsInsideTheView)
{
    Zelk::Studies::Study study { true };
    Zelk::Geometry::Geometry* scene = study.GetGeometry(0);
    // The view shows mostly its ground, where the prompt is written.
    ViewFixtures::AddFarSpecks(*scene);
    const QSize sizes[] = { { 250, 310 }, { 420, 300 }, { 1200, 800 } };
    for (const char* language : { "en", "de" }) {
        QTranslator translator;
        if (QLatin1String(language) != QLatin1String("en")) {
            ASSERT_TRUE(translator.load(
                ZelkTest::ProgramLanguageFile(language)));
        }
        QCoreApplication::installTranslator(&translator);
        for (const QSize& size : sizes) {
            SCOPED_TRACE(::testing::Message() << language << " " << size.width() << "x" << size.height());
            ViewFixtures::ShownLayout shown(&study, size.width(), size.height());
            ASSERT_TRUE(shown.exposed);
            GLWidget* view = shown.view;
            const auto grab = [&](bool picking) {
                ArchesOf(*scene).SetArchPositioningMode(1, picking);
                view->updateGL();
                return view->grabFrameBuffer();
            };
            const QImage without = grab(false);
            const QImage with = grab(true);
            ASSERT_EQ(with.size(), size);
            const QRect prompt = WrittenBelow(with, without);
            ASSERT_FALSE(prompt.isEmpty()) << "the prompt is drawn";
            EXPECT_GT(prompt.left(), 2) << "not cut at the left edge";
            EXPECT_LT(prompt.right(), size.width() - 3) << "not cut at the right edge";
            EXPECT_LE(prompt.bottom(), size.height() - 50) << "over the foot of the view, where it stood";
            EXPECT_GT(prompt.width(), size.width() / 3) << "large enough to read";
        }
        QCoreApplication::removeTranslator(&translator);
    }
    ArchesOf(*scene).SetArchPositioningMode(1, false);
    Zelk::History::HistoryManager::Instance().Clear();
}
