// The automatic segmentation of crowns measured for their brackets: every crown traced, and the run
// ending in separate teeth.
#include "MainWindowSegmentationTabFixture.h"

#include "geometry/SceneFixtures.h"
#include "support/CrownFootDistance.h"
#include "support/ScannedJaws.h"
#include "support/StlFiles.h"
#include "zelk/contours/ToothContour.h"
#include "zelk/geometry/GeometryObjectTypes.h"

#include <QListWidget>
#include <QToolBox>

#include <cmath>

namespace {

using Vexa::MainWindow;

} // namespace

// Imported jaws whose crowns are measured for their brackets: the set-up tab offers the automatic
// segmentation, which traces the contour of every crown of both jaws.
TEST_F(MainWindowSegmentationTabTest, AutomaticSegmentationOfMeasuredCrownsTracesEveryCrown)
{
    ASSERT_TRUE(ShowWindow());
    BoxReader boxes;
    ASSERT_NO_FATAL_FAILURE(StartAutomaticSegmentation(boxes));
    EXPECT_TRUE(boxes.texts.isEmpty()) << boxes.texts.join('\n').toStdString();
    Zelk::Geometry::Geometry& model = Model();
    for (const bool upper : { true, false })
        for (int fdi : CrownedJaw::ArchOrder(upper)) {
            const Zelk::Contours::ToothContour* contour = SegmentationOf(model).GetToothContourOfIndex(GeneratedToothIndex(fdi));
            ASSERT_NE(contour, nullptr) << fdi;
            EXPECT_TRUE(contour->IsFinished()) << fdi;
            EXPECT_EQ(contour->GetPoints().front().objectType, upper ? 0 : 0x10000) << fdi << ": traced on its own jaw";
            // The contour runs round the crown at its foot.
            const Zelk::Math::Point top = CrownedJaw::CrownTop(upper, fdi, m_cast);
            double x = 0.0, y = 0.0;
            for (const auto& p : contour->GetPoints()) {
                x += p.position.x;
                y += p.position.y;
            }
            const double n = double(contour->GetPoints().size());
            EXPECT_LT(std::hypot(x / n - top.x, y / n - top.y), 1.5) << fdi;
        }
    ClickNext();
    EXPECT_EQ(StepText(), QStringLiteral("Step 4: Check contours on lower teeth"));
}

// The automatic road to its end: the measured crowns come out of their jaws as teeth of their own,
// "Finish" leads to the set-up page and the objects tab lists each tooth.
TEST_F(MainWindowSegmentationTabTest, AutomaticSegmentationOfMeasuredCrownsEndsInSeparateTeeth)
{
    ASSERT_TRUE(ShowWindow());
    BoxReader boxes;
    ASSERT_NO_FATAL_FAILURE(StartAutomaticSegmentation(boxes));
    for (const char* step : { "Step 4: Check contours on lower teeth", "Step 5: Check cones on upper teeth",
             "Step 6: Check cones on lower teeth", "Step 7: Finalize" }) {
        ASSERT_NO_FATAL_FAILURE(ClickNext());
        ZelkTest::WaitForEffect([&] { return StepText() == QLatin1String(step); });
        ASSERT_EQ(StepText(), QLatin1String(step)) << boxes.texts.join('\n').toStdString();
    }
    // The clipping may name teeth whose sides it could not fill; they are teeth all the same.
    const int reports = boxes.texts.size();
    std::vector<int> teeth, expected;
    for (const auto& [type, faces] : ObjectFaces())
        if (Zelk::Geometry::GeometryObjectTypes::IsToothType(type)) {
            teeth.push_back(type / 256 % 256);
            EXPECT_GT(faces, 500u) << type;
        }
    for (const bool upper : { true, false })
        for (int fdi : CrownedJaw::ArchOrder(upper))
            expected.push_back(fdi);
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(teeth, expected) << "each crown is an object of its own";
    ASSERT_EQ(NextButton()->text(), QStringLiteral("Finish"));
    ClickNext();
    ZelkTest::WaitForEffect([&] { return Tab()->findChild<QToolBox*>(QStringLiteral("SetupToolBox"))->isVisible(); });
    EXPECT_TRUE(Tab()->findChild<QToolBox*>(QStringLiteral("SetupToolBox"))->isVisible()) << "the set-up page follows";
    EXPECT_EQ(boxes.texts.size(), reports) << "Finish asks nothing: " << boxes.texts.join('\n').toStdString();

    Press("Object 3D");
    QWidget* objects = m_window->GetTab(MainWindow::Objects3DTab);
    ZelkTest::WaitForEffect([&] { return objects->isVisible(); });
    int toothRows = 0;
    for (auto* list : objects->findChildren<QListWidget*>())
        for (int r = 0; r < list->count(); ++r)
            toothRows += list->item(r)->text().startsWith(QLatin1String("Tooth: ")) ? 1 : 0;
    EXPECT_EQ(toothRows, int(expected.size()));
}
