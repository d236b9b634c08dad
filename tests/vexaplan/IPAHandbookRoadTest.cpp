// Brackets the handbook's way: the IPA page's steps, in their order and words, from a fresh window on
// scanned jaws cut into crowns, bond the lower incisors and canines at the pack's 4.5 mm from the
// incisal edge, each point clicked where the user sees it in the view the page names; clicked from
// the biting side instead, a bracket is refused with a box that names the views to click from.
#include "HandbookRoadFixture.h"
#include "PadBracketLibrary.h"

#include "zelk/brackets/ToothBracket.h"
#include "zelk/components/controls/MeasurementEdit.h"
#include "zelk/components/controls/ToothChart.h"
#include "zelk/components/controls/ToothEdit.h"
#include "zelk/components/tabs/brackets/BracketsTabWidget.h"
#include "zelk/geometry/SceneObjects.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <cstdio>
#include <vector>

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

    // What else a user does on the way of one tooth's round.
    enum class Detour {
        None,
        FirstContactOnTheNeighbour, // refused, and the round taken again
        FirstContactOnTheGum, // refused, and the round taken again
        SecondContactUndone, // Ctrl+Z after it, then clicked again
    };

    // One tooth's round as the page's step 3 gives it: chosen in the chart, its two contact points
    // from the biting side with the other jaw hidden, the labial point on the gingival edge from the
    // crown's side with the other jaw hidden, the middle of the incisal edge from the biting side
    // and the lingual point from the other side; the round's last point ticks its bracket. With
    // gingival false, the labial and lingual points are taken from the biting side at the crown's
    // outline, as the page before said. The round stops after that many clicks.
    void BondTooth(int fdi, bool gingival = true, Detour detour = Detour::None, int clicks = 5)
    {
        m_page.Back(m_perTooth);
        const int index = ScannedJawsSegmentation::ToothIndex(fdi);
        const bool upper = fdi < 30;
        ASSERT_NO_FATAL_FAILURE(ChooseTooth(fdi));
        // The biting side and the jaw shown.
        ASSERT_NO_FATAL_FAILURE(TurnToBitingSide(m_page, upper));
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
        const int start = bracket->GetRoundTaken();
        if (detour == Detour::FirstContactOnTheNeighbour || detour == Detour::FirstContactOnTheGum) {
            const bool gum = detour == Detour::FirstContactOnTheGum;
            const QPoint off = gum ? GumBeside(fdi) : pixelOf(ShownMiddleOf(Neighbour(fdi, true)));
            ASSERT_NE(ObjectAt(ActiveView(), off), type) << "off the crown of " << fdi;
            ASSERT_GE(ObjectAt(ActiveView(), off), 0) << (gum ? "the gum" : "the neighbour") << " shows there";
            const int before = int(m_dialogs.warnings.size());
            RightClick(ActiveView(), off);
            ASSERT_EQ(int(m_dialogs.warnings.size()), before + 1) << "a box answers the click off " << fdi;
            const QString box = m_dialogs.warnings.back();
            EXPECT_TRUE(box.contains(QString::number(fdi))) << box.toStdString();
            EXPECT_TRUE(box.contains(Tr("Geometry", "its first contact point with a neighbouring tooth"))) << box.toStdString();
            EXPECT_TRUE(box.contains(Tr("MainWindow", upper ? "Top view" : "Bottom view"))) << box.toStdString();
            EXPECT_EQ(bracket->GetRoundTaken(), start) << "the refused click takes no point";
            std::printf("[road %s %s] %d's first contact on the %s: %s\n", GetParam().language, GetParam().setting, fdi,
                gum ? "gum" : "neighbour", qPrintable(box));
        }
        // Its width.
        const QPoint centre = pixelOf(middle);
        const std::array<QPoint, 2> contacts = ContactPixels(fdi);
        for (int k = 0; k < 2 && k < clicks; ++k) {
            ASSERT_NO_FATAL_FAILURE(click(contacts[size_t(k)], "contact point"));
            if (k == 1 && detour == Detour::SecondContactUndone) {
                const int steps = History().GetUndoCount();
                QTest::keyClick(ActiveView(), Qt::Key_Z, Qt::ControlModifier);
                ASSERT_EQ(History().GetUndoCount(), steps - 1) << "Ctrl+Z takes back the second contact";
                EXPECT_EQ(bracket->GetRoundTaken(), 1) << "the round waits for its second contact again";
                ASSERT_NO_FATAL_FAILURE(click(contacts[1], "contact point"));
            }
        }
        EXPECT_EQ(bracket->GetRoundTaken(), std::min(clicks, 2));
        if (clicks <= 2)
            return;
        // Towards the gum, as the screen shows that way from the crown's middle.
        const Zelk::Math::Point gumward(0.0f, 0.0f, upper ? 3.0f : -3.0f);
        const auto gingivalEdge = [&](bool labial) {
            if (gingival) {
                // The side's view first, then the one jaw: the view shows both.
                ASSERT_NO_FATAL_FAILURE(Press(m_page));
                WaitForStillView();
                ASSERT_NO_FATAL_FAILURE(PressOneOfTwo(m_page, upper));
                WaitForStillView();
                const auto& camera = ActiveView()->GetCameraState();
                EXPECT_FALSE(upper ? camera.lowerJawShown : camera.upperJawShown)
                    << "the other jaw hidden at " << fdi << "'s " << (labial ? "labial" : "lingual") << " point";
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
        if (clicks <= 3)
            return;
        // The middle of its incisal edge, from the biting side again.
        if (gingival) {
            ASSERT_NO_FATAL_FAILURE(TurnToBitingSide(m_page, upper));
        }
        ASSERT_NO_FATAL_FAILURE(click(pixelOf(middle), "incisal edge"));
        if (clicks <= 4)
            return;
        ASSERT_NO_FATAL_FAILURE(gingivalEdge(false));
        m_roundEnd = m_page.Mark();
        EXPECT_TRUE(bracket->IsToothMeasured()) << fdi;
        EXPECT_EQ(bracket->GetRoundTaken(), 0) << fdi << "'s round complete";
    }
    // The tooth chosen in the chart, by its number or its picture, whichever the notation shows.
    void ChooseTooth(int fdi)
    {
        BracketsTabWidget* tab = Tab();
        const int index = ScannedJawsSegmentation::ToothIndex(fdi);
        Zelk::Components::MeasurementEdit* number = tab->GetToothChart()->GetNumberEdit(index);
        ZelkTest::WaitForEffect([&] { return number->isEnabled(); });
        QWidget* chosen = number->isVisible() ? static_cast<QWidget*>(number) : tab->GetToothChart()->GetPictureEdit(index);
        ASSERT_TRUE(chosen->isVisible() && chosen->isEnabled()) << fdi;
        QTest::mouseClick(chosen, Qt::LeftButton, Qt::NoModifier, QPoint(10, 7));
        ASSERT_EQ(ParametersOf(Model()).GetParameters().pickedTooth, index);
    }
    // Each tooth as the dock shows it, chosen in the chart: ticked "Use bracket" and its distance
    // only with its bracket seated on the crown and drawn there; the used bracket list and the XML
    // the tab writes, read back, hold every bracket the dock ticks. The teeth ticked come back.
    std::vector<int> ExpectTheDockShowsWhatIsSeated(const std::vector<int>& teeth)
    {
        std::vector<int> ticked;
        BracketsTabWidget* tab = Tab();
        QAbstractButton* use = ButtonOf(tab, Tr("Zelk::Components::BracketsTabWidget", "Use bracket"), false);
        EXPECT_NE(use, nullptr);
        if (!use)
            return ticked;
        for (const int fdi : teeth) {
            ChooseTooth(fdi);
            const Zelk::Brackets::ToothBracket* bracket
                = Zelk::Geometry::AppliancesOf(Model()).GetToothBracket(ScannedJawsSegmentation::ToothIndex(fdi));
            const bool drawn = bracket && bracket->IsUsedAndPositioned() && bracket->HasAllReferencePoints();
            EXPECT_EQ(use->isChecked(), drawn) << fdi << ": ticked only with its bracket seated and drawn";
            if (!use->isChecked())
                continue;
            ticked.push_back(fdi);
            EXPECT_NEAR(tab->GetDistanceToEdgeEdit()->value(), 4.5, 0.05) << fdi;
            EXPECT_NEAR(bracket->GetDistanceToEdge(), 4.5f, 0.05f) << fdi;
        }
        const QString list = tab->UsedBracketListText();
        QString xml;
        ExportXml(xml);
        for (const int fdi : ticked) {
            // At the distance its bracket is seated at, as the list writes it.
            const float seated = Zelk::Geometry::AppliancesOf(Model()).GetToothBracket(ScannedJawsSegmentation::ToothIndex(fdi))->GetDistanceToEdge();
            const QString distance = QStringLiteral("DistanceToEdge=") + QLocale().toString(double(seated), 'f', 2);
            const QRegularExpression row(QStringLiteral("(^|\\n)%1 [^\\n]*%2").arg(fdi).arg(QRegularExpression::escape(distance)));
            EXPECT_TRUE(list.contains(row)) << fdi << " in the list:\n" << list.toStdString();
            EXPECT_TRUE(xml.contains(QStringLiteral("Tooth=\"%1\"").arg(fdi))) << fdi << " in the XML:\n" << xml.toStdString();
        }
        EXPECT_EQ(list.count(QStringLiteral("DistanceToEdge=")), int(ticked.size())) << list.toStdString();
        EXPECT_EQ(xml.count(QStringLiteral("<Bracket ")), int(ticked.size())) << xml.toStdString();
        return ticked;
    }
    // The page's "Generate XML", its file dialog answered, the file read back.
    void ExportXml(QString& text)
    {
        QAbstractButton* generate = ButtonOf(Tab(), Tr("Zelk::Components::BracketsTabWidget", "Generate XML"));
        ASSERT_NE(generate, nullptr);
        const QString xml = m_dir.FilePath(QStringLiteral("brackets.xml"));
        QFile::remove(xml);
        m_dialogs.nextSaveFile = xml;
        QTest::mouseClick(generate, Qt::LeftButton, Qt::NoModifier, QPoint(std::min(8, generate->width() / 2), generate->height() / 2));
        ZelkTest::WaitForEffect([&] { return QFileInfo::exists(xml); });
        QFile written(xml);
        ASSERT_TRUE(written.open(QIODevice::ReadOnly)) << xml.toStdString();
        text = QString::fromUtf8(written.readAll());
    }
    // A key of the main window as the user presses it in the view.
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers) { QTest::keyClick(ActiveView(), key, modifiers); }

    std::unique_ptr<PadBrackets::ScannedCrownLibrary> m_library;
    HandbookSteps m_page;
    int m_perTooth = 0;
    int m_roundEnd = 0;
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
    m_page.Back(m_roundEnd);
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

// The user's second way over 43-33: the first contact of 42 clicked on its neighbour and that of 32
// on the gum, each refused in a box naming the point and the view, then the round taken again; on
// 31 the second contact undone with Ctrl+Z and the round finished; then four undos and four redos.
// Every tooth the dock ticks carries its bracket at the pack's distance, the list and the XML hold
// all six; a new round begun on a seated tooth and left half done keeps its seat.
TEST_P(IPAHandbookRoadTest, RefusedAndUndoneClicksLeaveEveryTickedToothWithItsBracketInTheListAndTheXml)
{
    ASSERT_NO_FATAL_FAILURE(StartTheMode());
    Trigger(MainWindow::Action::OneView);
    const std::vector<int> teeth { 43, 42, 41, 31, 32, 33 };
    for (const int fdi : teeth) {
        SCOPED_TRACE(fdi);
        const Detour detour = fdi == 42 ? Detour::FirstContactOnTheNeighbour
            : fdi == 32                 ? Detour::FirstContactOnTheGum
            : fdi == 31                 ? Detour::SecondContactUndone
                                        : Detour::None;
        ASSERT_NO_FATAL_FAILURE(BondTooth(fdi, true, detour));
        const Zelk::Brackets::ToothBracket* bracket
            = Zelk::Geometry::AppliancesOf(Model()).GetToothBracket(ScannedJawsSegmentation::ToothIndex(fdi));
        ASSERT_TRUE(bracket->IsUsedAndPositioned()) << "reach " << bracket->GetReachFromEdge() << " mm; "
                                                    << m_dialogs.warnings.join('\n').toStdString();
        EXPECT_NEAR(bracket->GetDistanceToEdge(), 4.5f, 0.05f);
    }
    EXPECT_EQ(m_dialogs.warnings.size(), 3) << "the first box and the two refusals: " << m_dialogs.warnings.join('\n').toStdString();

    // Four undos and four redos, by their keys, after 33's last point: the first takes back that
    // point, and 33, the tooth the dock shows, is no longer ticked; the redos seat it again.
    const Zelk::Brackets::ToothBracket* last
        = Zelk::Geometry::AppliancesOf(Model()).GetToothBracket(ScannedJawsSegmentation::ToothIndex(33));
    QAbstractButton* use = ButtonOf(Tab(), Tr("Zelk::Components::BracketsTabWidget", "Use bracket"), false);
    ASSERT_NE(use, nullptr);
    EXPECT_TRUE(use->isChecked()) << "33's round ticked it";
    const int steps = History().GetUndoCount();
    for (int k = 0; k < 4; ++k)
        Key(Qt::Key_Z, Qt::ControlModifier);
    ASSERT_EQ(History().GetUndoCount(), steps - 4);
    EXPECT_FALSE(last->IsUsedAndPositioned() && last->HasAllReferencePoints()) << "33's last point taken back";
    EXPECT_FALSE(use->isChecked()) << "33 unticked with it";
    const int undoneAt = last->GetRoundTaken();
    for (int k = 0; k < 4; ++k)
        Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_EQ(History().GetUndoCount(), steps);
    EXPECT_TRUE(last->IsUsedAndPositioned()) << "33 seated again by the redos";
    EXPECT_TRUE(use->isChecked());
    EXPECT_EQ(ExpectTheDockShowsWhatIsSeated(teeth), teeth) << "all six after the undos and redos";

    // A new round on 41, seated: its width and its labial point, then left.
    const Zelk::Brackets::ToothBracket* again
        = Zelk::Geometry::AppliancesOf(Model()).GetToothBracket(ScannedJawsSegmentation::ToothIndex(41));
    const Zelk::Math::Point slot = again->GetSlotPoint();
    ASSERT_NO_FATAL_FAILURE(BondTooth(41, true, Detour::None, 3));
    EXPECT_EQ(again->GetRoundTaken(), 3);
    EXPECT_TRUE(again->IsUsedAndPositioned()) << "its seat kept until the new round's last point";
    EXPECT_LT(again->GetSlotPoint().Distance(slot), 1e-4f);
    EXPECT_EQ(ExpectTheDockShowsWhatIsSeated(teeth), teeth) << "the half round leaves all six";
    std::printf("[road %s %s] six brackets after two refusals and an undone contact; four undos leave 33's round at "
                "%d points, unticked; after four redos and a half round on 41 all six ticked, in the list and the XML\n",
        GetParam().language, GetParam().setting, undoneAt);
}

INSTANTIATE_TEST_SUITE_P(Pages, IPAHandbookRoadTest,
    ::testing::Values(HandbookRoad { "en", "bulging 0.6, even faces" }, HandbookRoad { "pl", "bulging 0.6, even faces" },
        HandbookRoad { "pl", "noise 0.02 shuffled" }),
    HandbookRoadName);
