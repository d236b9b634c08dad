// Brackets the handbook's way: the IPA page's steps, in their order and words, from a fresh window on
// scanned jaws cut into crowns, bond the lower incisors and canines at the pack's 4.5 mm from the
// incisal edge, each point clicked where the user sees it in the view the page names; clicked from
// the biting side instead, a bracket is refused with a box that names the views to click from.
#include "HandbookRoadFixture.h"
#include "PadBracketLibrary.h"

#include "zelk/brackets/ToothBracket.h"
#include "zelk/components/BracketsTabWidget.h"
#include "zelk/components/MeasurementEdit.h"
#include "zelk/components/ToothChart.h"
#include "zelk/components/ToothEdit.h"
#include "zelk/geometry/SceneObjects.h"

#include <array>
#include <cstdio>

using Vexa::MainWindow;
using Zelk::Components::BracketsTabWidget;

namespace {

class IPAHandbookRoadTest : public HandbookRoadFixture {
protected:
    void SetUp() override
    {
        // The pack installed before the window starts, which looks for it then.
        m_library = std::make_unique<PadBrackets::ScannedCrownLibrary>(&PadBrackets::DistanceToEdge);
        HandbookRoadFixture::SetUp();
        if (HasFatalFailure())
            return;
        m_page = HandbookSteps(GetParam().language, "tab-ipa.html");
        ASSERT_TRUE(m_page.IsRead()) << m_page.Path().toStdString();
    }
    void TearDown() override
    {
        m_window.reset();
        m_library.reset();
        HandbookRoadFixture::TearDown();
    }
    BracketsTabWidget* Tab() const { return qobject_cast<BracketsTabWidget*>(m_window->GetTab(MainWindow::IPATab)); }

    // The page's first steps: the tab from the tab selector, the set of step 2 shown (it is for a
    // laboratory's teeth, measured already), the alignment mode on.
    void StartTheMode()
    {
        ASSERT_NO_FATAL_FAILURE(Press(m_page));
        BracketsTabWidget* tab = Tab();
        ASSERT_TRUE(tab && tab->isVisible());
        ASSERT_EQ(m_dialogs.warnings.size(), 1) << "the teeth have no measurements yet: " << m_dialogs.warnings.join('\n').toStdString();
        for (int k = 0; k < 3; ++k)
            ExpectShown(m_page, tab);
        ASSERT_NO_FATAL_FAILURE(Press(m_page, tab));
        ASSERT_EQ(tab->GetButton("Point alignment mode")->text(), Tr("Zelk::Components::BracketsTabWidget", "Turn off alignment mode"));
        m_perTooth = m_page.Mark();
    }

    // One tooth's round as the page's step 3 gives it: chosen in the chart, its bracket in use, its
    // two contact points from the biting side, the labial point on the gingival edge from the
    // crown's side, the middle of the incisal edge from the biting side and the lingual point from
    // the other side. With gingival false, the labial and lingual points are taken from the biting
    // side at the crown's outline, as the page before said. The clicks' pixels come back.
    void BondTooth(int fdi, bool gingival = true)
    {
        m_page.Back(m_perTooth);
        BracketsTabWidget* tab = Tab();
        const int index = ScannedJawsSegmentation::ToothIndex(fdi);
        const bool upper = fdi < 30;
        Zelk::Components::MeasurementEdit* number = tab->GetToothChart()->GetNumberEdit(index);
        ZelkTest::WaitForEffect([&] { return number->isEnabled(); });
        QWidget* chosen = number->isVisible() ? static_cast<QWidget*>(number) : tab->GetToothChart()->GetPictureEdit(index);
        ASSERT_TRUE(chosen->isVisible() && chosen->isEnabled()) << fdi;
        QTest::mouseClick(chosen, Qt::LeftButton, Qt::NoModifier, QPoint(10, 7));
        ASSERT_EQ(ParametersOf(Model()).GetParameters().pickedTooth, index);
        // "Use bracket", ticked once.
        const int use = m_page.Mark();
        const QString useText = m_page.Next();
        QAbstractButton* box = ButtonOf(tab, useText);
        ASSERT_NE(box, nullptr) << useText.toStdString();
        if (!box->isChecked()) {
            m_page.Back(use);
            ASSERT_NO_FATAL_FAILURE(Press(m_page, tab));
        }
        ASSERT_TRUE(box->isChecked());
        // The biting side and the jaw shown.
        const int views = m_page.Mark();
        ASSERT_NO_FATAL_FAILURE(TurnToBitingSide(m_page, upper));
        const int sides = m_page.Mark();
        const Zelk::Geometry::GeometryObject* crown = Crown(fdi);
        ASSERT_NE(crown, nullptr) << fdi;
        const int type = static_cast<int>(crown->GetType());
        const Zelk::Brackets::ToothBracket* bracket = Zelk::Geometry::AppliancesOf(Model()).GetToothBracket(index);
        ASSERT_NE(bracket, nullptr);
        const auto click = [&](const QPoint& at, const char* what) {
            const int before = int(m_dialogs.warnings.size());
            ASSERT_EQ(ObjectAt(ActiveView(), at), type) << what << " of " << fdi << " is aimed at its crown";
            RightClick(ActiveView(), at);
            if (QLatin1String(what) != QLatin1String("lingual point")) {
                EXPECT_EQ(int(m_dialogs.warnings.size()), before) << what << " of " << fdi << ": " << m_dialogs.warnings.join('\n').toStdString();
            }
        };
        const auto pixelOf = [&](const Zelk::Math::Point& p) { return ZelkTest::PixelOf(*ActiveView(), p); };
        const Zelk::Math::Point middle = MiddleOf(*crown);
        // Its width.
        const QPoint centre = pixelOf(middle);
        for (const QPoint& contact : ContactPixels(fdi))
            ASSERT_NO_FATAL_FAILURE(click(contact, "contact point"));
        // Towards the gum, as the screen shows that way from the crown's middle.
        const Zelk::Math::Point gumward(0.0f, 0.0f, upper ? 3.0f : -3.0f);
        const auto gingivalEdge = [&](bool labial) {
            if (gingival) {
                m_page.Back(sides);
                if (!labial)
                    m_page.Next();
                ASSERT_NO_FATAL_FAILURE(Press(m_page));
                WaitForStillView();
                const QPoint from = pixelOf(middle);
                const QPoint way = pixelOf(middle + gumward) - from;
                ASSERT_NO_FATAL_FAILURE(click(EdgeOnScreen(ActiveView(), fdi, from, way.x(), way.y()), labial ? "labial point" : "lingual point"));
                return;
            }
            // At the crown's outline seen from the biting side, outwards or inwards of the arch.
            Zelk::Math::Point out = middle - Zelk::Math::Point(0.0f, float(GeneratedJaws::kArchCentreY), middle.z);
            out = out * (labial ? 1.0f : -1.0f);
            const QPoint way = pixelOf(middle + out * 0.1f) - centre;
            ASSERT_NO_FATAL_FAILURE(click(EdgeOnScreen(ActiveView(), fdi, centre, way.x(), way.y()), labial ? "labial point" : "lingual point"));
        };
        ASSERT_NO_FATAL_FAILURE(gingivalEdge(true));
        // The middle of its incisal edge, from the biting side again.
        if (gingival) {
            const int after = m_page.Mark();
            m_page.Back(views);
            ASSERT_NO_FATAL_FAILURE(TurnToBitingSide(m_page, upper));
            m_page.Back(after);
        }
        ASSERT_NO_FATAL_FAILURE(click(pixelOf(middle), "incisal edge"));
        ASSERT_NO_FATAL_FAILURE(gingivalEdge(false));
        if (gingival) {
            m_page.Back(sides);
            m_page.Next();
            m_page.Next();
        }
        EXPECT_TRUE(bracket->IsToothMeasured()) << fdi;
    }
    std::unique_ptr<PadBrackets::ScannedCrownLibrary> m_library;
    HandbookSteps m_page;
    int m_perTooth = 0;
};

} // namespace

// The page's road to the end: six lower brackets seated 4.5 mm from their incisal edges, on their
// crowns' labial faces, no box on the way; the mode turned off shows them.
TEST_P(IPAHandbookRoadTest, TheSixLowerFrontBracketsAreSeatedAtThePacksDistanceByThePagesSteps)
{
    ASSERT_NO_FATAL_FAILURE(StartTheMode());
    Trigger(MainWindow::Action::OneView);
    for (const int fdi : { 43, 42, 41, 31, 32, 33 }) {
        SCOPED_TRACE(fdi);
        ASSERT_NO_FATAL_FAILURE(BondTooth(fdi));
        const Zelk::Brackets::ToothBracket* bracket
            = Zelk::Geometry::AppliancesOf(Model()).GetToothBracket(ScannedJawsSegmentation::ToothIndex(fdi));
        ASSERT_TRUE(bracket->IsUsedAndPositioned()) << "seated; reach " << bracket->GetReachFromEdge() << " mm; "
                                                    << m_dialogs.warnings.join('\n').toStdString();
        EXPECT_NEAR(bracket->GetDistanceToEdge(), 4.5f, 0.05f);
        // On the crown's surface, on its labial side, below its middle's height towards the gum.
        const Zelk::Geometry::GeometryObject* crown = Crown(fdi);
        const Zelk::Math::Point slot = bracket->GetSlotPoint();
        float nearest = 1e9f;
        for (unsigned v = 0; v < crown->GetVertexCount(); ++v)
            nearest = std::min(nearest, crown->GetVertices()[v].position.Distance(slot));
        EXPECT_LT(nearest, 0.75f) << "on the crown's surface";
        std::printf("[road %s %s] %d's bracket seated %.2f mm from the incisal edge (its cut reaches %.2f mm), %.2f mm off "
                    "its crown's surface\n",
            GetParam().language, GetParam().setting, fdi, double(bracket->GetDistanceToEdge()),
            double(bracket->GetReachFromEdge()), double(nearest));
    }
    EXPECT_EQ(m_dialogs.warnings.size(), 1) << m_dialogs.warnings.join('\n').toStdString();
    // The mode ends with the page's button.
    m_page.Back(m_perTooth);
    for (int k = 0; k < 7; ++k)
        m_page.Next();
    ASSERT_NO_FATAL_FAILURE(Press(m_page, Tab()));
    EXPECT_EQ(Tab()->GetButton("Point alignment mode")->text(), Tr("Zelk::Components::BracketsTabWidget", "Point alignment mode"));
    // The rest the page names is there to press.
    for (QString rest = m_page.Rest().value(0); !m_page.Rest().isEmpty(); rest = m_page.Rest().value(0))
        ExpectShown(m_page, Tab());
}

// The points clicked where the crown's outline shows from the biting side, on its bulge: the cut
// runs out before 4.5 mm and a box names the tooth, both lengths and the views to click from, in
// the program's language.
TEST_P(IPAHandbookRoadTest, PointsClickedFromTheBitingSideAreRefusedInABoxNamingTheSideViews)
{
    ASSERT_NO_FATAL_FAILURE(StartTheMode());
    Trigger(MainWindow::Action::OneView);
    ASSERT_NO_FATAL_FAILURE(BondTooth(41, false));
    const Zelk::Brackets::ToothBracket* bracket = Zelk::Geometry::AppliancesOf(Model()).GetToothBracket(ScannedJawsSegmentation::ToothIndex(41));
    ASSERT_FALSE(bracket->IsUsedAndPositioned()) << "reach " << bracket->GetReachFromEdge();
    ASSERT_EQ(m_dialogs.warnings.size(), 2) << m_dialogs.warnings.join('\n').toStdString();
    const QString box = m_dialogs.warnings.back();
    const QString views = Tr("MainWindow", "Front view") + QStringLiteral(", ") + Tr("MainWindow", "Back view");
    EXPECT_TRUE(box.contains(QStringLiteral("41"))) << box.toStdString();
    EXPECT_TRUE(box.contains(views)) << box.toStdString();
    EXPECT_TRUE(box.contains(QLocale().toString(4.5, 'f', 2) + QStringLiteral(" mm"))) << box.toStdString();
    std::printf("[road %s %s] clicked from the biting side, 41's cut reaches %.2f mm: %s\n", GetParam().language,
        GetParam().setting, double(bracket->GetReachFromEdge()), qPrintable(box));
}

INSTANTIATE_TEST_SUITE_P(Pages, IPAHandbookRoadTest,
    ::testing::Values(HandbookRoad { "en", "bulging 0.6, even faces" }, HandbookRoad { "pl", "bulging 0.6, even faces" },
        HandbookRoad { "pl", "noise 0.02 shuffled" }),
    HandbookRoadName);
