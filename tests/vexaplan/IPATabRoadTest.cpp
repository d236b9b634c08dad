// The IPA tab reached as the user reaches it: a study is opened, the tab chosen from the tab
// selector, and "Send model to server!" asks the main window to upload the model; on the lab's bite
// a set of brackets is applied with the alignment mode on.
#include "zelk/geometry/Geometry.h"
#include "MainWindowFixture.h"
#include "ModelFileFixtures.h"
#include "PadBracketLibrary.h"

#include "zelk/brackets/BracketCatalogue.h"
#include "zelk/brackets/BracketMesh.h"
#include "zelk/brackets/ToothBracket.h"
#include "zelk/components/window/AccountDialog.h"
#include "zelk/components/views/BaseViewWidget.h"
#include "zelk/components/tabs/brackets/BracketPositionHelper.h"
#include "zelk/components/tabs/brackets/BracketsTabWidget.h"
#include "zelk/components/controls/ComboBox.h"
#include "zelk/components/controls/DoubleSpinBox.h"
#include "zelk/components/tabframe/ProgressDialog.h"
#include "zelk/components/tabframe/SharedProgressDialog.h"
#include "zelk/components/views/GLWidget.h"
#include "zelk/components/controls/GroupBox.h"
#include "zelk/components/controls/MeasurementEdit.h"
#include "zelk/components/controls/ReadableColour.h"
#include "zelk/components/views/SixViewWidget.h"
#include "zelk/components/controls/ToothChart.h"
#include "zelk/components/controls/ToothEdit.h"
#include "zelk/geometry/BracketPositionsFile.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/SceneCodes.h"
#include "zelk/geometry/SceneInterfaces.h"
#include "zelk/geometry/SceneObjects.h"
#include "zelk/namedmatrices/NamedMatricesManager.h"
#include "geometry/ScannedJawsSegmentation.h"
#include "support/ActiveWindow.h"
#include "support/CrownedJaw.h"
#include "support/ScannedJaws.h"
#include "support/PointerDrag.h"
#include "support/ViewOnScreen.h"
#include "translations/LanguageResources.h"

#include <array>
#include <QCheckBox>
#include <QEnterEvent>
#include <QFile>
#include <QLabel>
#include <QMap>
#include <QMouseEvent>
#include <QTextEdit>
#include <QTranslator>
#include <QWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTest>

#include <algorithm>
#include <memory>

using Vexa::MainWindow;
using Zelk::Brackets::BracketCatalogue;
using Zelk::Components::BracketsTabWidget;

namespace {

using namespace PadBrackets;
// A pack that gives no back for its brackets: nothing to seat them by.
bool NoBack(int, int, int, std::vector<Zelk::Math::Point>&) { return false; }

class IPATabRoadTest : public MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        BracketCatalogue::SetProvider(Library());
        OpenWindow(0);
        ASSERT_TRUE(ShowWindow());
        const QString path = m_dir.FilePath(QStringLiteral("case.vexa"));
        ASSERT_TRUE(ModelFileFixtures::WriteStudyFile(path, ModelFileFixtures::Cube {}));
        m_dialogs.nextFile = path;
        Trigger(MainWindow::Action::OpenStudy);
        ASSERT_NE(m_window->GetStudy(), nullptr);
    }
    void TearDown() override
    {
        m_window.reset();
        BracketCatalogue::SetProvider({});
        MainWindowFixture::TearDown();
    }

    // The brackets tab's group opened as the user does.
    void OpenGroup(Zelk::Components::GroupBox* group) const { MainWindowFixture::OpenGroup(Tab(), group); }

    // What the display shows of a view.
    static QImage OnScreen(QWidget* view)
    {
        const QPoint at = view->mapTo(view->window(), QPoint(0, 0));
        return view->window()->windowHandle()->screen()->grabWindow(view->window()->winId(), at.x(), at.y(), view->width(), view->height()).toImage();
    }
    // The layout's shown views with what they show, once two looks in a row agree.
    std::vector<std::pair<Zelk::Components::GLWidget*, QImage>> SteadyViews() const
    {
        std::vector<std::pair<Zelk::Components::GLWidget*, QImage>> last;
        ZelkTest::WaitForEffect([&] {
            std::vector<std::pair<Zelk::Components::GLWidget*, QImage>> now;
            for (auto* view : m_window->GetCurrentLayout()->findChildren<Zelk::Components::GLWidget*>())
                if (view->isVisible())
                    now.emplace_back(view, OnScreen(view));
            const bool same = !now.empty() && now.size() == last.size()
                && std::equal(now.begin(), now.end(), last.begin(), [](const auto& a, const auto& b) { return a.second == b.second; });
            last = std::move(now);
            return same;
        });
        return last;
    }
    BracketsTabWidget* Tab() const { return qobject_cast<BracketsTabWidget*>(m_window->GetTab(MainWindow::IPATab)); }

    // A later model of the case with an accepted bracket on tooth 36, as a set-up model brings it.
    void AddSetupModelWithBracket()
    {
        Zelk::Studies::Study* study = m_window->GetStudy();
        auto model = std::make_shared<Zelk::Geometry::Geometry>(study);
        auto bracket = std::make_unique<Zelk::Brackets::ToothBracket>(model.get(), 21, 0);
        auto& s = bracket->GetSettings();
        for (int i = 0; i < 4; ++i) {
            s.referencePoints[i].position = Zelk::Math::Point(float(i), 0, 0);
            s.referencePointSet[i] = true;
        }
        s.use = true;
        s.library = 7;
        s.accept = 1;
        model->SetToothBracket(21, std::move(bracket));
        study->AddGeometry(model);
        study->SetCurrentGeometryIndex(1);
        study->ComponentsChanged();
    }
};

} // namespace

TEST_F(IPATabRoadTest, TabSelectorShowsTheChartListsAndGroups)
{
    Trigger("IPA");
    BracketsTabWidget* tab = Tab();
    ASSERT_NE(tab, nullptr);
    EXPECT_TRUE(tab->isVisible());
    EXPECT_TRUE(tab->IsTabVisible());
    EXPECT_TRUE(tab->GetToothChart()->isVisible());
    EXPECT_EQ(tab->GetToothChart()->GetNumberEdit(0)->text(), QStringLiteral("11"));
    // The three groups stand collapsed; a click on each opens it.
    for (auto* group : { tab->GetBracketGroup(), tab->GetApplyGroup(), tab->GetGeneralGroup() }) {
        ASSERT_TRUE(group->isVisible()) << group->title().toStdString();
        EXPECT_FALSE(group->IsExpanded()) << group->title().toStdString();
        OpenGroup(group);
        EXPECT_TRUE(group->IsExpanded()) << group->title().toStdString();
    }
    EXPECT_TRUE(tab->GetTypeCombo()->isVisible());
    EXPECT_EQ(tab->GetTypeCombo()->itemText(0), QStringLiteral("Roth 2.1"));
    EXPECT_TRUE(tab->GetSetCombo()->isVisible());
    EXPECT_EQ(tab->GetSetCombo()->itemText(0), QStringLiteral("Select library"));
    EXPECT_TRUE(tab->GetButton("Send model to server!")->isVisible());
    // The case's own model has no brackets to measure.
    ASSERT_EQ(m_dialogs.warnings.size(), 1);
    EXPECT_TRUE(m_dialogs.warnings.front().contains(QStringLiteral("Teeth do not have a measurements")));
}

// The chart in the Palmer numbering, as a fresh install shows it, read in each skin and after a
// switch while the tab is shown: every tooth's drawn digit stands out of the panel's ground at the
// contrast text needs (black digits and corners hardly showed on the dark skin's grey).
TEST_F(IPATabRoadTest, ThePalmerChartReadsInEitherSkin)
{
    Settings::Instance().SetToothNumbering(1);
    ChooseSkin("Dark");
    Trigger("IPA");
    ASSERT_NE(Tab(), nullptr);
    Zelk::Components::ToothChart* chart = Tab()->GetToothChart();
    ASSERT_TRUE(chart->isVisible());
    ASSERT_TRUE(chart->GetPictureEdit(0)->isVisible()) << "the pictures stand for the numbers";
    // The most contrast of any pixel of a tooth's picture, as the screen shows it, against the
    // chart's ground beside the picture.
    const auto weakest = [this, chart] {
        const QImage shot = ZelkTest::GrabFromScreen(m_window.get());
        // The chart's ground: its commonest colour.
        QMap<QRgb, int> counts;
        const QRect whole(chart->mapTo(m_window.get(), QPoint(0, 0)), chart->size());
        for (int y = whole.top(); y <= whole.bottom(); y += 2)
            for (int x = whole.left(); x <= whole.right(); x += 2)
                ++counts[shot.pixel(x, y)];
        QRgb commonest = 0;
        for (auto it = counts.cbegin(); it != counts.cend(); ++it)
            if (it.value() > counts.value(commonest))
                commonest = it.key();
        const QColor ground(commonest);
        double least = 21.0;
        for (Zelk::Components::ToothEdit* picture : chart->GetPictureEdits()) {
            const QRect box(picture->mapTo(m_window.get(), QPoint(0, 0)), picture->size());
            double best = 1.0;
            for (int y = box.top(); y <= box.bottom(); ++y)
                for (int x = box.left(); x <= box.right(); ++x)
                    best = std::max(best, Zelk::Components::ContrastRatio(shot.pixelColor(x, y), ground));
            least = std::min(least, best);
        }
        return least;
    };
    EXPECT_TRUE(QTest::qWaitFor([&] { return weakest() >= 4.5; }, 5000)) << "dark: " << weakest();
    ChooseSkin("Light");
    EXPECT_TRUE(QTest::qWaitFor([&] { return weakest() >= 4.5; }, 5000)) << "light: " << weakest();
    ChooseSkin("Dark");
    EXPECT_TRUE(QTest::qWaitFor([&] { return weakest() >= 4.5; }, 5000)) << "dark again: " << weakest();
}

TEST_F(IPATabRoadTest, SendModelAsksForTheLogIn)
{
    AddSetupModelWithBracket();
    Trigger("IPA");
    BracketsTabWidget* tab = Tab();
    ASSERT_NE(tab, nullptr);
    OpenGroup(tab->GetGeneralGroup());
    QPushButton* send = tab->GetButton("Send model to server!");
    ASSERT_TRUE(send->isVisible());
    ASSERT_TRUE(send->isEnabled());
    // Nobody is logged in: the order service's log-in comes first, and closing it sends nothing.
    bool loginOnly = false;
    m_dialogs.acceptDialogs = false;
    m_dialogs.beforeAccept = [&](QDialog* dialog) {
        auto* account = qobject_cast<Zelk::Components::AccountDialog*>(dialog);
        loginOnly = account && account->IsLoginOnly();
    };
    QTest::mouseClick(send, Qt::LeftButton);
    EXPECT_EQ(m_dialogs.dialogsRun, 1);
    EXPECT_TRUE(loginOnly);
    m_dialogs.beforeAccept = nullptr;

    // Closing the window takes the position window down with it.
    tab->GetPositionHelper()->show();
    m_window->close();
    EXPECT_FALSE(tab->GetPositionHelper()->isVisible());
}

// Brackets bonded on the laboratory's bite: the user opens the lab file, turns the alignment mode on
// in the General settings, picks the library in "Selected set to apply" and presses "Apply selected
// set": every measured tooth gets its bracket, seated on the buccal face of its crown; with the mode
// off again the views show the brackets.
TEST_F(IPATabRoadTest, ASetAppliedOnTheLabBiteSeatsEveryMeasuredToothsBracketOnItsBuccalFace)
{
    const ScannedCrownLibrary library(&DistanceToEdge);
    const QString path = m_dir.FilePath(QStringLiteral("bite.qvr"));
    ASSERT_TRUE(ModelFileFixtures::WriteLabModelFile(path, ModelFileFixtures::BiteCase {}));
    m_dialogs.nextFile = path;
    m_window->GetLoadZELKFileAction()->trigger();
    ASSERT_TRUE(m_dialogs.criticals.isEmpty()) << m_dialogs.criticals.join('\n').toStdString();
    Trigger("IPA");
    BracketsTabWidget* tab = Tab();
    ASSERT_NE(tab, nullptr);
    ASSERT_TRUE(tab->isVisible());
    OpenGroup(tab->GetGeneralGroup());
    const auto before = SteadyViews();
    QPushButton* alignment = tab->GetButton("Point alignment mode");
    ASSERT_NE(alignment, nullptr);
    ASSERT_TRUE(alignment->isVisible() && alignment->isEnabled());
    QTest::mouseClick(alignment, Qt::LeftButton);
    EXPECT_EQ(alignment->text(), QStringLiteral("Turn off alignment mode"));
    OpenGroup(tab->GetApplyGroup());
    Zelk::Components::ComboBox* set = tab->GetSetCombo();
    ASSERT_TRUE(set->isVisible() && set->isEnabled());
    set->setFocus();
    QTest::keyClick(set, Qt::Key_Down);
    ASSERT_EQ(set->currentText(), QStringLiteral("Roth 2.1"));
    QPushButton* apply = tab->GetButton("Apply selected set");
    ASSERT_NE(apply, nullptr);
    ASSERT_TRUE(apply->isVisible() && apply->isEnabled());
    QTest::mouseClick(apply, Qt::LeftButton);
    const Zelk::Geometry::Geometry& model = Model();
    for (const int fdi : ModelFileFixtures::BiteCase {}.teeth) {
        SCOPED_TRACE(fdi);
        const bool upper = fdi < 30;
        const int index = (fdi / 10 - 1) * 8 + fdi % 10 - 1;
        const Zelk::Brackets::ToothBracket* bracket = model.GetToothBracket(index);
        ASSERT_NE(bracket, nullptr);
        EXPECT_TRUE(bracket->IsUsed());
        EXPECT_EQ(bracket->GetLibraryNr(), 7);
        // Its slot stands on the crown: on its surface, on the buccal side, between the crown's
        // tip and its foot.
        const Zelk::Math::Point slot = bracket->GetSlotPoint();
        const Zelk::Geometry::GeometryObject* tooth = model.GetGeometryObjectOfType((upper ? 0 : 0x10000) + fdi * 256);
        ASSERT_NE(tooth, nullptr);
        float nearest = 1e9f;
        for (unsigned v = 0; v < tooth->GetVertexCount(); ++v)
            nearest = std::min(nearest, tooth->GetVertices()[v].position.Distance(slot));
        EXPECT_LT(nearest, 0.5f) << "on the crown's surface";
        const CrownedJaw::BracketPicks picks = CrownedJaw::BracketPicksOf(upper, fdi, CrownedJaw::kBite);
        const Zelk::Math::Point buccal = picks.measurement.front();
        const Zelk::Math::Point lingual = picks.measurement.back();
        EXPECT_LT(slot.Distance(buccal), slot.Distance(lingual)) << "on the buccal side";
        const float tip = CrownedJaw::CrownTop(upper, fdi, CrownedJaw::kBite).z;
        EXPECT_GT((slot.z - tip) / (buccal.z - tip), 0.1f) << "off the tip";
        EXPECT_LT((slot.z - tip) / (buccal.z - tip), 0.9f) << "above the foot";
        // The bracket itself, as drawn: seated with its pad on the crown at the slot.
        EXPECT_TRUE(bracket->IsUsedAndPositioned());
        EXPECT_LT((Zelk::Math::Point() * bracket->GetPositionMatrix()).Distance(slot), 2.0f) << "the pad on the crown";
    }
    EXPECT_EQ(set->currentIndex(), 0) << "the set chooser goes back to its prompt";
    // The mode off again, the views draw the brackets: where tooth 11's slot lies the picture changes
    // in at least one of them.
    QTest::mouseClick(alignment, Qt::LeftButton);
    EXPECT_EQ(alignment->text(), QStringLiteral("Point alignment mode"));
    const auto after = SteadyViews();
    ASSERT_EQ(after.size(), before.size());
    const Zelk::Math::Point slot = model.GetToothBracket(0)->GetSlotPoint();
    int most = 0;
    for (std::size_t v = 0; v < after.size(); ++v) {
        const QPoint at = ZelkTest::PixelOf(*after[v].first, slot);
        int changed = 0;
        for (int y = at.y() - 8; y <= at.y() + 8; ++y)
            for (int x = at.x() - 8; x <= at.x() + 8; ++x)
                changed += before[v].second.valid(x, y) && before[v].second.pixel(x, y) != after[v].second.pixel(x, y) ? 1 : 0;
        most = std::max(most, changed);
    }
    EXPECT_GT(most, 4) << "tooth 11's bracket is seen";
    EXPECT_TRUE(m_dialogs.warnings.isEmpty()) << m_dialogs.warnings.join('\n').toStdString();
    ZelkTest::WaitForEffect([] { return !Zelk::Components::GetSharedProgressDialog()->isVisible(); });
    for (const char* skin : { "Dark", "Light" }) {
        ASSERT_NO_FATAL_FAILURE(ChooseSkin(skin));
        if (!qEnvironmentVariable("ZELK_TEST_SHOTS").isEmpty())
            ZelkTest::GrabFromScreen(m_window.get()).save(
                qEnvironmentVariable("ZELK_TEST_SHOTS") + QStringLiteral("/bite-lab-brackets-%1.png").arg(QLatin1String(skin)));
    }
}

// The six views show the upper jaw alone from above and the lower jaw alone from below. A bracket
// seated on a tooth of one jaw is drawn in its own jaw's view and not in the other one, where it
// would stand over the other jaw's teeth.
TEST_F(IPATabRoadTest, ABracketShowsInTheViewOfItsToothsJawOnly)
{
    const ScannedCrownLibrary library(&DistanceToEdge);
    const QString path = m_dir.FilePath(QStringLiteral("bite.qvr"));
    // Teeth that no other tooth's bracket stands over from above or below.
    ModelFileFixtures::BiteCase bite;
    bite.teeth = { 16, 41 };
    ASSERT_TRUE(ModelFileFixtures::WriteLabModelFile(path, bite));
    m_dialogs.nextFile = path;
    m_window->GetLoadZELKFileAction()->trigger();
    ASSERT_TRUE(m_dialogs.criticals.isEmpty()) << m_dialogs.criticals.join('\n').toStdString();
    Trigger(MainWindow::Action::SixView);
    auto* six = qobject_cast<Zelk::Components::SixViewWidget*>(m_window->GetCurrentLayout());
    ASSERT_NE(six, nullptr);
    Trigger("IPA");
    BracketsTabWidget* tab = Tab();
    ASSERT_NE(tab, nullptr);
    OpenGroup(tab->GetGeneralGroup());
    // Before the set is applied no bracket is in use: what changes after it is the brackets' ink.
    const auto without = SteadyViews();
    QPushButton* alignment = tab->GetButton("Point alignment mode");
    ASSERT_TRUE(alignment && alignment->isVisible() && alignment->isEnabled());
    QTest::mouseClick(alignment, Qt::LeftButton);
    OpenGroup(tab->GetApplyGroup());
    Zelk::Components::ComboBox* set = tab->GetSetCombo();
    ASSERT_TRUE(set->isVisible() && set->isEnabled());
    set->setFocus();
    QTest::keyClick(set, Qt::Key_Down);
    ASSERT_EQ(set->currentText(), QStringLiteral("Roth 2.1"));
    QPushButton* apply = tab->GetButton("Apply selected set");
    ASSERT_TRUE(apply && apply->isVisible() && apply->isEnabled());
    QTest::mouseClick(apply, Qt::LeftButton);
    QTest::mouseClick(alignment, Qt::LeftButton);
    ASSERT_EQ(alignment->text(), QStringLiteral("Point alignment mode"));
    const auto withBrackets = SteadyViews();
    ASSERT_EQ(withBrackets.size(), without.size());
    const auto changedAround = [&](Zelk::Components::GLWidget* view, const Zelk::Math::Point& at) {
        for (std::size_t v = 0; v < without.size(); ++v) {
            if (without[v].first != view || withBrackets[v].first != view)
                continue;
            const QPoint pixel = ZelkTest::PixelOf(*view, at);
            int changed = 0;
            for (int y = pixel.y() - 8; y <= pixel.y() + 8; ++y)
                for (int x = pixel.x() - 8; x <= pixel.x() + 8; ++x)
                    changed += without[v].second.valid(x, y)
                        && without[v].second.pixel(x, y) != withBrackets[v].second.pixel(x, y);
            return changed;
        }
        return -1;
    };
    using Six = Zelk::Components::SixViewWidget;
    struct Case {
        int fdi;
        Six::ViewIndex own;
        Six::ViewIndex other;
    };
    const Case cases[] = { { 16, Six::TopView, Six::BottomView }, { 41, Six::BottomView, Six::TopView } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fdi);
        const int index = (c.fdi / 10 - 1) * 8 + c.fdi % 10 - 1;
        const Zelk::Brackets::ToothBracket* bracket = Model().GetToothBracket(index);
        ASSERT_TRUE(bracket && bracket->IsUsedAndPositioned());
        const Zelk::Math::Point slot = bracket->GetSlotPoint();
        EXPECT_GT(changedAround(six->GetView(c.own), slot), 4) << "the bracket on its own jaw";
        EXPECT_EQ(changedAround(six->GetView(c.other), slot), 0) << "the bracket over the other jaw";
    }
}

namespace {

// Scanned jaws, segmented in the program, planned by a Polish user: the program's Polish texts and
// Qt's, a library of pad brackets with catalogue numbers, the case's teeth cut from its scans.
class IPATabScannedCrownTest : public IPATabRoadTest {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        Vexa::RegisterLanguageResources();
        // The program's own Polish, as the build ships it beside the program.
        ASSERT_TRUE(m_program.load(ZelkTest::ProgramDir() + QStringLiteral("/language/surgery_pl.qm")));
        ASSERT_TRUE(m_qt.load(QStringLiteral(":/language/qtbase_pl.qm")));
        m_library = std::make_unique<ScannedCrownLibrary>();
        // The scans are the case's original; its teeth are cut on the set-up copy, as the
        // segmentation tab cuts them, before the case is shown.
        auto* study = new Zelk::Studies::Study(true);
        Zelk::Geometry::Geometry& original = *study->GetCurrentGeometry();
        ScannedJawsSegmentation::AddJaws(original);
        Zelk::Geometry::Geometry* setup = study->GetSetupGeometry();
        ASSERT_NE(setup, nullptr);
        study->SelectFirstSetupGeometry();
        ASSERT_EQ(study->GetCurrentGeometryIndex(), 1u);
        ASSERT_TRUE(ScannedJawsSegmentation::ContourAllTeeth(*setup, { 12, 0.3 }).empty());
        const ScannedJawsSegmentation::Outcome cut = ScannedJawsSegmentation::SegmentTeeth(*setup);
        ASSERT_TRUE(cut.result) << QString::fromStdWString(cut.failedNames).toStdString();
        ASSERT_EQ(cut.cutTeeth.size(), 28u);
        OpenWindow(1100, 900);
        QCoreApplication::installTranslator(&m_program);
        QCoreApplication::installTranslator(&m_qt);
        m_window->SetCurrentStudy(study, 1);
        History().Clear();
        m_window->RebuildModelsMenu();
        // The cut ran outside the window's jobs, which close the shared progress when they end.
        Zelk::Components::GetSharedProgressDialog()->hide();
        ASSERT_TRUE(ShowWindow());
    }
    void TearDown() override
    {
        IPATabRoadTest::TearDown();
        m_library.reset();
        QCoreApplication::removeTranslator(&m_qt);
        QCoreApplication::removeTranslator(&m_program);
        // A language chosen from the menu: its translators go with it, the next test starts in English.
        Settings& settings = Settings::Instance();
        QCoreApplication::removeTranslator(settings.GetProgramTranslator());
        QCoreApplication::removeTranslator(settings.GetQtTranslator());
        settings.ResetLanguage();
    }
    Zelk::Components::GLWidget* ActiveView() const { return m_window->GetCurrentLayout()->GetViewState().activeGLWidget; }
    // The alignment mode on, 11 chosen on the chart and its bracket chosen, as the user does it; in
    // another language than the fixture's Polish only up to 11 chosen.
    void StartAligning11(bool inPolish = true)
    {
        // The crowns seen from below, the lower jaw hidden, as the user turns the model to 11.
        Trigger(MainWindow::Action::OneView);
        Trigger(MainWindow::Action::TopView);
        Trigger(MainWindow::Action::UpperJaw);
        Trigger("IPA");
        BracketsTabWidget* tab = Tab();
        ASSERT_NE(tab, nullptr);
        ASSERT_TRUE(tab->isVisible());
        ASSERT_EQ(m_dialogs.warnings.size(), 1);
        if (inPolish) {
            EXPECT_TRUE(m_dialogs.warnings.front().contains(QString::fromUtf8("Zęby nie mają pomiarów"))) << m_dialogs.warnings.front().toStdString();
        }
        Zelk::Components::MeasurementEdit* tooth11 = tab->GetToothChart()->GetNumberEdit(0);
        EXPECT_FALSE(tooth11->isEnabled()) << "no tooth is usable before the mode";

        OpenGroup(tab->GetGeneralGroup());
        QPushButton* alignment = tab->GetButton("Point alignment mode");
        ASSERT_NE(alignment, nullptr);
        if (inPolish) {
            ASSERT_EQ(alignment->text(), QString::fromUtf8("Tryb wyrównania punktów"));
        }
        ASSERT_TRUE(alignment->isVisible() && alignment->isEnabled());
        QTest::mouseClick(alignment, Qt::LeftButton);
        if (inPolish) {
            EXPECT_EQ(alignment->text(), QString::fromUtf8("Wyłącz tryb wyrównania"));
        }
        ZelkTest::WaitForEffect([&] { return tooth11->isEnabled(); });
        ASSERT_TRUE(tooth11->isEnabled()) << "the mode makes the teeth usable";
        // 11 in the chart, by its number or its picture, whichever the notation shows.
        QWidget* chosen = tooth11->isVisible() ? static_cast<QWidget*>(tooth11) : tab->GetToothChart()->GetPictureEdit(0);
        ASSERT_TRUE(chosen->isVisible() && chosen->isEnabled());
        QTest::mouseClick(chosen, Qt::LeftButton, Qt::NoModifier, QPoint(10, 7));
        ASSERT_EQ(Model().GetParameters().pickedTooth, 0);
        if (!inPolish)
            return;

        // The mode opened the bracket settings it fills; the bracket by its catalogue number: the
        // library and 11's bracket, "R-11".
        ASSERT_TRUE(tab->GetBracketGroup()->IsExpanded());
        if (auto* scroll = tab->findChild<QScrollArea*>())
            scroll->ensureWidgetVisible(tab->GetBracketGroup(), 0, 20);
        QCheckBox* use = nullptr;
        for (QCheckBox* box : tab->findChildren<QCheckBox*>())
            if (box->text() == QString::fromUtf8("Użyj zamka"))
                use = box;
        ASSERT_NE(use, nullptr);
        ASSERT_TRUE(use->isVisible());
        // Not ticked before a bracket is seated: the round's last point ticks it.
        EXPECT_FALSE(use->isChecked());
        EXPECT_EQ(tab->GetTypeCombo()->currentText(), QStringLiteral("Roth 2.1"));
        Zelk::Components::ComboBox* number = tab->GetBracketCombo();
        ASSERT_TRUE(number->isVisible() && number->isEnabled());
        EXPECT_EQ(number->currentText(), QStringLiteral("11 (right)")) << "the bracket list's own words";
        EXPECT_TRUE(tab->findChild<QTextEdit*>()->toPlainText().contains(QStringLiteral("R-11")))
            << tab->findChild<QTextEdit*>()->toPlainText().toStdString();
    }
    // A button that writes a file pressed as the user presses it, its file dialog answered with
    // that name in the test's folder: what it wrote.
    void WriteThrough(QPushButton* button, const char* name, QString& text)
    {
        ASSERT_TRUE(button->isVisible() && button->isEnabled()) << button->text().toStdString();
        const QString xml = m_dir.FilePath(QLatin1String(name));
        QFile::remove(xml);
        m_dialogs.nextSaveFile = xml;
        QTest::mouseClick(button, Qt::LeftButton);
        ZelkTest::WaitForEffect([&] { return QFileInfo::exists(xml); });
        QFile written(xml);
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        text = QString::fromUtf8(written.readAll());
    }
    // "Generuj XML": what it wrote.
    void GenerateXml(BracketsTabWidget& tab, QString& text)
    {
        QPushButton* generate = tab.GetButton("Generate XML");
        ASSERT_NE(generate, nullptr);
        EXPECT_EQ(generate->text(), QStringLiteral("Generuj XML"));
        WriteThrough(generate, "brackets.xml", text);
    }
    // "Save brackets position to XML" in the apply group, read back.
    void SavePositions(BracketsTabWidget& tab, QString& text)
    {
        ASSERT_NO_FATAL_FAILURE(OpenGroup(tab.GetApplyGroup()));
        QPushButton* save = tab.GetButton("Save brackets position to XML");
        ASSERT_NE(save, nullptr);
        if (auto* scroll = tab.findChild<QScrollArea*>())
            scroll->ensureWidgetVisible(save, 0, 20);
        WriteThrough(save, "positions.xml", text);
    }
    // A right click as the window system sends it, at the pixel where the view draws that point.
    void RightClickOn(const Zelk::Math::Point& at) const
    {
        Zelk::Components::GLWidget* view = ActiveView();
        const QPoint pixel = ZelkTest::PixelOf(*view, at);
        QMouseEvent press(QEvent::MouseButtonPress, pixel, Qt::RightButton, Qt::RightButton, Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, pixel, Qt::RightButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(view, &press);
        QApplication::sendEvent(view, &release);
        QApplication::processEvents();
    }
    // A point of the upper crown's surface: along the arch from its centre and outwards from its
    // middle, each as a fraction of its half width and half depth.
    static Zelk::Math::Point OnCrown11(double along, double outwards)
    {
        const ScannedJaws::Crown* crown = ScannedJaws::FindCrown(true, 11);
        double x = 0.0, y = 0.0;
        ScannedJaws::FromArch(true, crown->arc + along * crown->width / 2.0, outwards * crown->depth, x, y);
        return Zelk::Math::Point(float(x), float(y), float(ScannedJaws::SurfaceZ(true, x, y)));
    }
    // The round of five right clicks on 11: its contact points, then labial side, incisal edge and
    // lingual side, each on its crown.
    static std::array<Zelk::Math::Point, 5> RoundOn11()
    {
        return { OnCrown11(-0.8, 0.0), OnCrown11(0.9, 0.0), OnCrown11(0.0, 0.97), OnCrown11(0.0, 0.0), OnCrown11(0.0, -0.97) };
    }
    QString Shot(const char* name) const
    {
        const QString folder = qEnvironmentVariable("ZELK_TEST_SHOTS");
        if (folder.isEmpty())
            return QString();
        const QString path = folder + QStringLiteral("/ipa-scanned-%1.png").arg(QLatin1String(name));
        ZelkTest::GrabFromScreen(m_window.get()).save(path);
        return path;
    }

    std::unique_ptr<ScannedCrownLibrary> m_library;
    QTranslator m_program;
    QTranslator m_qt;
};

} // namespace

// The crown of 11 cut from the scan has no measured points: the alignment mode takes them from the
// user's right clicks on it (its two contact points, then the labial side, the incisal edge and the
// lingual side), the bracket chosen by its catalogue number is seated on its labial face, the
// bracket list is exported with it, and the case reopens with the bracket and the mode's button as
// they are.
TEST_F(IPATabScannedCrownTest, AlignmentModeSeatsTheBracketOnTheScannedCrownAndTheListExportsIt)
{
    StartAligning11();
    if (HasFatalFailure())
        return;
    BracketsTabWidget* tab = Tab();

    // Its contact points, then labial side, incisal edge and lingual side, each on its crown.
    const std::array<Zelk::Math::Point, 5> picks = RoundOn11();
    const Zelk::Brackets::ToothBracket* bracket = Model().GetToothBracket(0);
    ASSERT_NE(bracket, nullptr);
    for (int k = 0; k < 5; ++k) {
        RightClickOn(picks[k]);
        if (k == 1) {
            EXPECT_EQ(bracket->GetRoundTaken(), 2) << "its width, the first two points of the round";
            Shot("widths");
        }
    }
    ASSERT_TRUE(bracket->IsPositionDefined()) << "the four points of the tooth";
    EXPECT_TRUE(bracket->IsToothMeasured());
    ASSERT_TRUE(bracket->IsUsedAndPositioned()) << "seated";
    EXPECT_EQ(bracket->GetLibraryNr(), 7);
    const Zelk::Geometry::GeometryObject* crown = Model().GetGeometryObjectOfType(unsigned(Zelk::Geometry::GetTypeOfToothIndex(0u)));
    ASSERT_NE(crown, nullptr);
    const Zelk::Math::Point slot = bracket->GetSlotPoint();
    float nearest = 1e9f;
    for (unsigned v = 0; v < crown->GetVertexCount(); ++v)
        nearest = std::min(nearest, crown->GetVertices()[v].position.Distance(slot));
    EXPECT_LT(nearest, 0.5f) << "on the crown's surface";
    EXPECT_LT(slot.Distance(picks[2]), slot.Distance(picks[4])) << "on the labial side";
    EXPECT_LT((Zelk::Math::Point() * bracket->GetPositionMatrix()).Distance(slot), 3.0f) << "the pad on the crown's curve";
    EXPECT_EQ(m_dialogs.warnings.size(), 1u) << m_dialogs.warnings.join('\n').toStdString();
    Shot("seated");

    // The list of brackets written from "Generuj XML".
    QString text;
    ASSERT_NO_FATAL_FAILURE(GenerateXml(*tab, text));
    EXPECT_EQ(text.count(QStringLiteral("<Bracket ")), 1) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Tooth=\"11\" CatalogNumber=\"R-11\""))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("LibraryName=\"Roth\""))) << text.toStdString();

    // Reopened, the case has the bracket seated and the mode off, and the button says so.
    Zelk::Math::Point points[4];
    for (int i = 0; i < 4; ++i)
        points[i] = bracket->GetReferencePoint(i);
    const Zelk::Math::Point slotBefore = bracket->GetSlotPoint();
    const float distanceBefore = bracket->GetDistanceToEdge();
    const float arcBefore = bracket->GetSettings().GetBracketOffsetDistanceToEdge();
    ASSERT_GT(arcBefore, 1.0f) << "a measured tooth's arc";
    const Zelk::Math::Matrix poseBefore = bracket->GetPositionMatrix();
    QString positionsBefore;
    ASSERT_NO_FATAL_FAILURE(SavePositions(*tab, positionsBefore));
    const QString positionsFile = m_dir.FilePath(QStringLiteral("positions-before.xml"));
    ASSERT_TRUE(QFile::copy(m_dir.FilePath(QStringLiteral("positions.xml")), positionsFile));
    ASSERT_TRUE(SaveCloseAndReopen(m_dir.FilePath(QStringLiteral("scanned.vexa"))));
    Trigger("IPA");
    ASSERT_TRUE(Tab()->isVisible());
    {
        // Before anything seats it again: the slot, its distance to the edge and the pad as they
        // were, and the positions file written from them the same, the conversion's arc beside the
        // offset too, which the study file does not keep.
        SCOPED_TRACE("reopened");
        const Zelk::Brackets::ToothBracket* again = m_window->GetStudy()->FindSetupGeometry()->GetToothBracket(0);
        ASSERT_NE(again, nullptr);
        EXPECT_TRUE(again->IsUsedAndPositioned());
        EXPECT_LT(again->GetSlotPoint().Distance(slotBefore), 1e-5f);
        EXPECT_FLOAT_EQ(again->GetDistanceToEdge(), distanceBefore);
        EXPECT_TRUE(again->GetPositionMatrix() == poseBefore);
        QString positionsAfter;
        ASSERT_NO_FATAL_FAILURE(SavePositions(*Tab(), positionsAfter));
        EXPECT_EQ(positionsAfter.toStdString(), positionsBefore.toStdString());
        std::vector<Zelk::Geometry::BracketPositionsFile::Entry> entries;
        QString error;
        ASSERT_TRUE(Zelk::Geometry::BracketPositionsFile::Read(m_dir.FilePath(QStringLiteral("positions.xml")), entries, error))
            << error.toStdString();
        const auto of11 = std::find_if(entries.begin(), entries.end(), [](const auto& entry) { return entry.tooth == 0; });
        ASSERT_NE(of11, entries.end());
        int arcField = 0;
        while (QLatin1String(Zelk::Geometry::BracketPositionsFile::FieldName(arcField)) != QLatin1String("BracketOffsetDistanceToEdge"))
            ++arcField;
        ASSERT_TRUE(of11->values[static_cast<std::size_t>(arcField)].has_value());
        EXPECT_NEAR(*of11->values[static_cast<std::size_t>(arcField)], arcBefore, 1e-4) << "the arc as before the save";
        QString textAfter;
        ASSERT_NO_FATAL_FAILURE(GenerateXml(*Tab(), textAfter));
        EXPECT_EQ(textAfter.toStdString(), text.toStdString());

        // The positions written before the save read back keeping the present brackets: each is
        // seated again at its distance to the edge, so 11 stays where it was.
        m_dialogs.beforeAccept = [](QDialog* dialog) {
            for (QRadioButton* keep : dialog->findChildren<QRadioButton*>(QStringLiteral("Keep present")))
                keep->setChecked(true);
        };
        m_dialogs.nextFile = positionsFile;
        QPushButton* load = Tab()->GetButton("Load brackets position from XML");
        ASSERT_NE(load, nullptr);
        if (auto* scroll = Tab()->findChild<QScrollArea*>())
            scroll->ensureWidgetVisible(load, 0, 20);
        ASSERT_TRUE(load->isVisible() && load->isEnabled());
        QTest::mouseClick(load, Qt::LeftButton);
        QApplication::processEvents();
        m_dialogs.beforeAccept = nullptr;
        EXPECT_TRUE(again->IsUsedAndPositioned());
        EXPECT_NEAR(again->GetDistanceToEdge(), distanceBefore, 0.01f);
        EXPECT_LT(again->GetSlotPoint().Distance(slotBefore), 0.01f);
    }
    const Zelk::Geometry::Geometry* setup = m_window->GetStudy()->FindSetupGeometry();
    ASSERT_NE(setup, nullptr);
    const Zelk::Brackets::ToothBracket* reopened = setup->GetToothBracket(0);
    ASSERT_NE(reopened, nullptr);
    EXPECT_TRUE(reopened->IsPositionDefined());
    EXPECT_TRUE(reopened->IsUsed());
    for (int i = 0; i < 4; ++i)
        EXPECT_LT(reopened->GetReferencePoint(i).Distance(points[i]), 1e-4f) << i;
    Shot("reopened");
}

// 11 moved 1.5 mm in the set-up, its bracket still unmeasured: in the IPA tab it stands where the
// set-up put it, and stays there through a whole round of right clicks, which measures it, and the
// first click of the next, which forgets its points; each click lands on the crown the view draws.
TEST_F(IPATabScannedCrownTest, AToothMovedInTheSetupStaysUnderTheClicksThatMeasureItsBracket)
{
    Zelk::Geometry::GeometryObject* crown = Model().GetGeometryObjectOfType(unsigned(Zelk::Geometry::GetTypeOfToothIndex(0u)));
    ASSERT_NE(crown, nullptr);
    Zelk::Geometry::NamedMatricesOf(&Model())->InitializeNamedMatrices(nullptr);
    Zelk::Math::Matrix moved;
    moved.Translate(0.0f, 1.5f, 0.0f);
    crown->SetMatrix(moved);
    ASSERT_GT((Zelk::Math::Point() * crown->GetSetupMatrix(0, 0)).Distance(Zelk::Math::Point() * moved), 1.4f)
        << "the set-up's layouts differ";
    // The set-up page seen and left, as the user goes from the set-up to the brackets.
    Trigger("Setup");
    ASSERT_TRUE(m_window->GetTab(MainWindow::SegmentationTab)->isVisible());
    StartAligning11();
    if (HasFatalFailure())
        return;
    const Zelk::Brackets::ToothBracket* bracket = Model().GetToothBracket(0);
    ASSERT_NE(bracket, nullptr);
    const auto drawnAt = [&] { return Zelk::Math::Point() * crown->GetModelMatrix(); };
    const Zelk::Math::Point before = drawnAt();
    EXPECT_LT(before.Distance(Zelk::Math::Point() * moved), 1e-3f)
        << "where the set-up put it; step " << Model().GetSetupStep();

    const Zelk::Math::Point picks[6] = { OnCrown11(-0.8, 0.0), OnCrown11(0.9, 0.0), OnCrown11(0.0, 0.97),
        OnCrown11(0.0, 0.0), OnCrown11(0.0, -0.97), OnCrown11(-0.8, 0.0) };
    for (int k = 0; k < 6; ++k) {
        // Where the view draws that point of the crown now.
        RightClickOn(picks[k] * crown->GetModelMatrix());
        EXPECT_LT(drawnAt().Distance(before), 1e-3f) << "after click " << k + 1;
        if (k == 4) {
            EXPECT_TRUE(bracket->IsToothMeasured());
            EXPECT_TRUE(bracket->IsUsedAndPositioned()) << "the round's points all on the crown";
        }
    }
    EXPECT_EQ(bracket->GetRoundTaken(), 1) << "the new round's first point taken on the crown";
    EXPECT_TRUE(bracket->IsToothMeasured() && bracket->IsUsedAndPositioned()) << "its seat kept until the new round ends";
    EXPECT_EQ(m_dialogs.warnings.size(), 1u) << m_dialogs.warnings.join('\n').toStdString();
}

// On the set-up page in Polish, 11 picked in the view: its biomechanics lines keep the words they
// have in every language, and the aligners made for teeth without measured brackets say in Polish
// that their positions are measured on their own surface.
TEST_F(IPATabScannedCrownTest, TheSetupPageShowsTheBiomechanicsAndNamesTheUnmeasuredTeethInPolish)
{
    // The segmentation finished, as its last step leaves the case.
    Model().SetContourStep(8, nullptr);
    Trigger("Setup");
    QWidget* setup = m_window->GetTab(MainWindow::SegmentationTab);
    ASSERT_TRUE(setup->isVisible());
    Trigger(MainWindow::Action::OneView);
    Trigger(MainWindow::Action::TopView);
    Trigger(MainWindow::Action::UpperJaw);
    const Zelk::Geometry::GeometryObject* crown = Model().GetGeometryObjectOfType(unsigned(Zelk::Geometry::GetTypeOfToothIndex(0u)));
    ASSERT_NE(crown, nullptr);
    // Picked as the set-up picks a tooth: the pointer onto its crown, then the right button.
    Zelk::Components::GLWidget* view = ActiveView();
    const QPoint at = ZelkTest::PixelOf(*view, OnCrown11(0.0, 0.0) * crown->GetModelMatrix());
    ZelkTest::SendMouse(view, QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
    ZelkTest::SendMouse(view, QEvent::MouseButtonPress, at, Qt::RightButton, Qt::RightButton);
    ZelkTest::SendMouse(view, QEvent::MouseButtonRelease, at, Qt::RightButton, Qt::NoButton);
    const Zelk::Geometry::GeometryObject* picked = Zelk::Geometry::ItemsOf(Model()).GetSelectedGeometryObject();
    ASSERT_EQ(picked, crown) << (picked ? std::to_string(picked->GetType()) : std::string("none"));
    const auto label = [&](const char* name) {
        auto* shown = setup->findChild<QLabel*>(QLatin1String(name));
        return shown ? shown->text() : QStringLiteral("(none)");
    };
    EXPECT_TRUE(label("BiomechanicLabel2").startsWith(QStringLiteral("M/F: "))) << label("BiomechanicLabel2").toStdString();
    EXPECT_TRUE(label("BiomechanicLabel1").startsWith(QStringLiteral("COR <-> AXIS: "))) << label("BiomechanicLabel1").toStdString();
    EXPECT_TRUE(label("BiomechanicLabel3").startsWith(QStringLiteral("ToothHeight: "))) << label("BiomechanicLabel3").toStdString();
    EXPECT_TRUE(label("BiomechanicLabel4").startsWith(QStringLiteral("VECTOR X: "))) << label("BiomechanicLabel4").toStdString();

    auto* create = setup->findChild<QPushButton*>(QStringLiteral("CreateAlignersButton"));
    ASSERT_NE(create, nullptr);
    for (QWidget* up = create->parentWidget(); up; up = up->parentWidget())
        if (auto* area = qobject_cast<QScrollArea*>(up)) {
            area->ensureWidgetVisible(create);
            break;
        }
    ASSERT_TRUE(create->isVisible() && create->isEnabled());
    QTest::mouseClick(create, Qt::LeftButton);
    ASSERT_FALSE(m_dialogs.informations.isEmpty());
    EXPECT_TRUE(m_dialogs.informations.last().contains(QString::fromUtf8("jest mierzone na ich własnej powierzchni")))
        << m_dialogs.informations.last().toStdString();
    EXPECT_FALSE(m_dialogs.informations.last().contains(QString::fromUtf8("prostopadłościan")));
}

// Seen from below, the axis Z points down at the lower left corner where the view names its model:
// the red "USTAWIENIE" stands clear of the axes' blue, whole inside the view.
TEST_F(IPATabScannedCrownTest, TheSetupsNameStandsClearOfTheAxesInEveryDirection)
{
    Trigger(MainWindow::Action::OneView);
    for (const MainWindow::Action side : { MainWindow::Action::BottomView, MainWindow::Action::TopView,
             MainWindow::Action::FrontView }) {
        Trigger(side);
        Zelk::Components::GLWidget* view = ActiveView();
        view->update();
        QApplication::processEvents();
        const QImage shot = ZelkTest::GrabFromScreen(view);
        ASSERT_FALSE(shot.isNull());
        const auto red = [](QRgb c) { return qRed(c) > 180 && qGreen(c) < 80 && qBlue(c) < 80; };
        const auto blue = [](QRgb c) { return qBlue(c) > 120 && qBlue(c) - qRed(c) > 70 && qBlue(c) - qGreen(c) > 70; };
        QRect name;
        for (int y = shot.height() - 45; y < shot.height() - 8; ++y)
            for (int x = 0; x < shot.width() / 2; ++x)
                if (red(shot.pixel(x, y)))
                    name |= QRect(x, y, 1, 1);
        ASSERT_GT(name.width(), 40) << "the name is drawn, view " << int(side);
        EXPECT_GE(name.left(), 2) << "not cut by the view's edge";
        int overlapping = 0;
        const QRect around = name.adjusted(-3, -3, 3, 3) & shot.rect();
        for (int y = around.top(); y <= around.bottom(); ++y)
            for (int x = around.left(); x <= around.right(); ++x)
                overlapping += blue(shot.pixel(x, y)) ? 1 : 0;
        EXPECT_EQ(overlapping, 0) << "the axes' blue within the name's box, view " << int(side);
        if (side == MainWindow::Action::BottomView)
            Shot("name-below");
    }
}

// A pack whose bracket has no back to seat it by: the round of five right clicks is taken, but the
// bracket stays off the crown, and a box in Polish says so naming 11 instead of leaving the crown
// bare without a word.
TEST_F(IPATabScannedCrownTest, ABracketThatCannotBeSeatedAfterItsRoundIsNamedInABox)
{
    Zelk::Brackets::BracketMeshSource::SetCriticalPointProvider(&NoBack);
    StartAligning11();
    if (HasFatalFailure())
        return;
    const Zelk::Brackets::ToothBracket* bracket = Model().GetToothBracket(0);
    ASSERT_NE(bracket, nullptr);
    const std::array<Zelk::Math::Point, 5> picks = RoundOn11();
    for (int k = 0; k < 4; ++k)
        RightClickOn(picks[k]);
    EXPECT_EQ(m_dialogs.warnings.size(), 1) << "no box before the round is complete";
    RightClickOn(picks[4]);
    ASSERT_TRUE(bracket->IsPositionDefined()) << "the round was taken";
    ASSERT_FALSE(bracket->IsUsedAndPositioned());
    ASSERT_EQ(m_dialogs.warnings.size(), 2) << m_dialogs.warnings.join('\n').toStdString();
    EXPECT_TRUE(m_dialogs.warnings.back().contains(QString::fromUtf8("Nie udało się osadzić zamka zęba 11")))
        << m_dialogs.warnings.back().toStdString();
}

// A pack that puts the slot 15 mm from the edge of a crown that stands about 6 mm: the round of
// five right clicks is taken, but the cut across the crown runs out before the distance, so the
// bracket is not seated anywhere (neither on the incisal edge nor elsewhere) and a box in Polish
// names 11, both lengths and what to do.
TEST_F(IPATabScannedCrownTest, ABracketFartherFromTheEdgeThanTheCrownRunsIsRefusedInABox)
{
    Zelk::Brackets::BracketCatalogue::Provider catalogue = Library();
    catalogue.distanceToEdge = [](int, int, int) { return 15.0f; };
    catalogue.catalogNumber = &CatalogNumber;
    Zelk::Brackets::BracketCatalogue::SetProvider(catalogue);
    StartAligning11();
    if (HasFatalFailure())
        return;
    const Zelk::Brackets::ToothBracket* bracket = Model().GetToothBracket(0);
    ASSERT_NE(bracket, nullptr);
    const std::array<Zelk::Math::Point, 5> picks = RoundOn11();
    for (const Zelk::Math::Point& pick : picks)
        RightClickOn(pick);
    ASSERT_TRUE(bracket->IsPositionDefined()) << "the round was taken";
    EXPECT_TRUE(bracket->IsUsed());
    EXPECT_FALSE(bracket->IsUsedAndPositioned()) << "not seated at " << bracket->GetDistanceToEdge() << " mm";
    ASSERT_EQ(m_dialogs.warnings.size(), 2) << m_dialogs.warnings.join('\n').toStdString();
    const QString box = m_dialogs.warnings.back();
    EXPECT_TRUE(box.contains(QString::fromUtf8("Zamek zęba 11 nie został osadzony"))) << box.toStdString();
    // The cut's reach, the farthest its walk gets from the edge, is the length short of the 15 mm.
    EXPECT_LT(bracket->GetReachFromEdge(), 15.0f);
    EXPECT_TRUE(box.contains(QLocale().toString(double(bracket->GetReachFromEdge()), 'f', 2) + QStringLiteral(" mm")))
        << box.toStdString();
    EXPECT_TRUE(box.contains(QLocale().toString(15.0, 'f', 2) + QStringLiteral(" mm"))) << box.toStdString();
    EXPECT_TRUE(box.contains(QString::fromUtf8("Obróć model do boku korony (Widok z przodu, Widok z tyłu) i kliknij")))
        << box.toStdString();
    EXPECT_TRUE(box.contains(QString::fromUtf8("na brzegu dziąsłowym korony, tam gdzie styka się z dziąsłem, lub zmniejsz "
                                               "Odległość od brzegu")))
        << box.toStdString();

    // The brackets list, which seats each bracket again before it reads it, does not list it as seated.
    BracketsTabWidget* tab = Tab();
    const QString list = tab->UsedBracketListText();
    EXPECT_FALSE(list.contains(QStringLiteral("DistanceToEdge="))) << list.toStdString();
    EXPECT_TRUE(list.contains(QString::fromUtf8("R-11 nieosadzony"))) << list.toStdString();
    EXPECT_FALSE(bracket->IsUsedAndPositioned());
    Shot("refused");
    // Nor does the list of brackets written from "Generuj XML" order it.
    QString text;
    ASSERT_NO_FATAL_FAILURE(GenerateXml(*tab, text));
    EXPECT_TRUE(text.contains(QStringLiteral("<BracketSet>"))) << text.toStdString();
    EXPECT_EQ(text.count(QStringLiteral("<Bracket ")), 0) << text.toStdString();

    // Its distance to the edge lowered in the bracket settings, as the box says, seats it; raised
    // past what the crown's cut runs, it is taken off again with the box.
    Zelk::Components::DoubleSpinBox* distance = tab->GetDistanceToEdgeEdit();
    if (auto* scroll = tab->findChild<QScrollArea*>())
        scroll->ensureWidgetVisible(distance, 0, 20);
    ASSERT_TRUE(distance->isVisible() && distance->isEnabled());
    const auto type = [&](double value) {
        QTest::mouseClick(distance, Qt::LeftButton, Qt::NoModifier, QPoint(distance->width() / 3, distance->height() / 2));
        QTest::keyClick(distance, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(distance, distance->textFromValue(value));
        QTest::keyClick(distance, Qt::Key_Return);
        QApplication::processEvents();
    };
    type(2.5);
    ASSERT_TRUE(bracket->IsUsedAndPositioned()) << "seated at the lower distance";
    EXPECT_NEAR(bracket->GetDistanceToEdge(), 2.5f, 0.05f);
    EXPECT_EQ(m_dialogs.warnings.size(), 2) << m_dialogs.warnings.join('\n').toStdString();
    type(9.5);
    EXPECT_FALSE(bracket->IsUsedAndPositioned()) << "at " << bracket->GetDistanceToEdge() << " of "
                                                 << bracket->GetMaxBracketOffset() << " mm";
    ASSERT_EQ(m_dialogs.warnings.size(), 3) << m_dialogs.warnings.join('\n').toStdString();
    EXPECT_TRUE(m_dialogs.warnings.back().contains(QLocale().toString(9.5, 'f', 2) + QStringLiteral(" mm")))
        << m_dialogs.warnings.back().toStdString();
    // The box keeps the distance asked, not the 2.5 mm of the seat it had.
    tab->UpdateComponents(m_window->GetStudy());
    EXPECT_EQ(distance->value(), 9.5);

    // Saved and opened again, it is still refused and reads that distance.
    ASSERT_TRUE(SaveCloseAndReopen(m_dir.FilePath(QStringLiteral("refused.vexa"))));
    const Zelk::Brackets::ToothBracket* again = m_window->GetStudy()->FindSetupGeometry()->GetToothBracket(0);
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(again->IsUsedAndPositioned());
    EXPECT_TRUE(again->IsOffsetBeyondCut());
    EXPECT_EQ(again->GetDistanceToEdge(), 9.5f) << "offset " << again->GetSettings().bracketOffset << ", cut "
                                                << again->GetMaxBracketOffset() << " mm";
}

// A right click for 11's bracket on the gingiva beside its crown, where the ray meets no crown, is
// refused with a box in Polish naming 11, and its bracket takes no point; the next click on the
// crown is its first point.
TEST_F(IPATabScannedCrownTest, AClickOnTheGingivaBesideTheChosenCrownIsRefusedNamingTheTooth)
{
    StartAligning11();
    if (HasFatalFailure())
        return;
    const Zelk::Brackets::ToothBracket* bracket = Model().GetToothBracket(0);
    ASSERT_NE(bracket, nullptr);
    const int next = bracket->GetRoundTaken();
    const Zelk::Math::Point first = bracket->GetReferencePoint(0);
    RightClickOn(OnCrown11(0.0, 1.6));
    ASSERT_EQ(m_dialogs.warnings.size(), 2) << m_dialogs.warnings.join('\n').toStdString();
    EXPECT_TRUE(m_dialogs.warnings.back().contains(QString::fromUtf8("koronę zęba 11")))
        << m_dialogs.warnings.back().toStdString();
    EXPECT_EQ(bracket->GetRoundTaken(), next);
    EXPECT_EQ(bracket->GetReferencePoint(0), first);
    Shot("refused");

    RightClickOn(OnCrown11(-0.8, 0.0));
    EXPECT_EQ(m_dialogs.warnings.size(), 2) << m_dialogs.warnings.join('\n').toStdString();
    EXPECT_EQ(bracket->GetRoundTaken(), next + 1) << "the crown takes the click";
}

// With the floating bracket position window that choosing 11 brought up active, the main window's
// Alt+1 still gives one view; the used bracket list's preview is titled in Polish.
TEST_F(IPATabScannedCrownTest, TheBracketPositionWindowPassesTheMainWindowsKeysAndTheListPreviewSpeaksPolish)
{
    StartAligning11();
    if (HasFatalFailure())
        return;
    Trigger(MainWindow::Action::FourView);
    ASSERT_EQ(m_window->GetCurrentLayout(), m_window->GetLayout(MainWindow::FourView));
    Zelk::Components::BracketPositionHelper* helper = Tab()->GetPositionHelper();
    ASSERT_TRUE(helper->isVisible());
    ASSERT_TRUE(ZelkTest::ShowActive(helper));
    QWidget* focused = QApplication::focusWidget();
    ASSERT_NE(focused, nullptr);
    ASSERT_EQ(focused->window(), helper);
    QTest::keyClick(focused, Qt::Key_1, Qt::AltModifier);
    const auto* one = m_window->GetLayout(MainWindow::OneView);
    ZelkTest::WaitForEffect([&] { return m_window->GetCurrentLayout() == one; });
    EXPECT_EQ(m_window->GetCurrentLayout(), one);

    QString title;
    m_dialogs.acceptDialogs = false;
    m_dialogs.beforeAccept = [&](QDialog* dialog) { title = dialog->windowTitle(); };
    ASSERT_TRUE(Tab()->GetGeneralGroup()->IsExpanded()) << "opened for the mode";
    ASSERT_TRUE(ZelkTest::ShowActive(m_window));
    QPushButton* list = Tab()->GetButton("Used bracket list");
    if (auto* scroll = Tab()->findChild<QScrollArea*>())
        scroll->ensureWidgetVisible(list, 0, 20);
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(list->isVisible() && list->isEnabled());
    QTest::mouseClick(list, Qt::LeftButton);
    EXPECT_EQ(title, QString::fromUtf8("Lista użytych zamków")) << title.toStdString();
}

// The bracket position window is a window of its own: a language chosen from the menu while the
// program runs reaches it as it reaches the tab, there and back. (The tests' Polish is a file of
// their own, so the language is German here.)
TEST_F(IPATabScannedCrownTest, TheBracketPositionWindowSpeaksTheLanguageChosenWhileTheProgramRuns)
{
    // The program as it started in English: the fixture's Polish taken away again, the settings'
    // translators made as the program's start makes them.
    QCoreApplication::removeTranslator(&m_qt);
    QCoreApplication::removeTranslator(&m_program);
    Settings::Instance().ResetLanguage();
    ChooseLanguage(14);
    if (HasFatalFailure())
        return;
    ASSERT_EQ(Settings::Instance().GetLanguage(), 14);
    StartAligning11(false);
    if (HasFatalFailure())
        return;
    EXPECT_EQ(Tab()->GetButton("Point alignment mode")->text(), QStringLiteral("Ausrichtungsmodus ausschalten")) << "the tab speaks German";
    Zelk::Components::BracketPositionHelper* helper = Tab()->GetPositionHelper();
    ASSERT_TRUE(helper->isVisible()) << "choosing 11 brings it up";
    // Its title, buttons and labels as the user reads them.
    const auto shown = [helper] {
        QStringList texts { helper->windowTitle() };
        for (const char* button : { "Up", "Rotate CW", "Left", "Right", "Rotate CCW", "Down" })
            texts << helper->GetButton(QLatin1String(button))->text();
        for (const QLabel* label : helper->findChildren<QLabel*>())
            texts << label->text();
        return texts;
    };
    const QStringList german { QStringLiteral("Bracketposition"), QStringLiteral("Nach oben"),
        QStringLiteral("Im Uhrzeigersinn drehen"), QStringLiteral("Links"), QStringLiteral("Rechts"),
        QStringLiteral("Gegen den Uhrzeigersinn drehen"), QStringLiteral("Nach unten"),
        QStringLiteral("Verschiebeschritt [mm]"), QStringLiteral("Drehschritt [Grad]") };
    EXPECT_EQ(shown(), german);

    ChooseLanguage(1);
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(helper->isVisible());
    const QStringList english { QStringLiteral("Bracket position"), QStringLiteral("Up"), QStringLiteral("Rotate CW"),
        QStringLiteral("Left"), QStringLiteral("Right"), QStringLiteral("Rotate CCW"), QStringLiteral("Down"),
        QStringLiteral("Move step [mm]"), QStringLiteral("Rotate step [angles]") };
    EXPECT_EQ(shown(), english);
    EXPECT_EQ(Tab()->GetButton("Generate XML")->text(), QStringLiteral("Generate XML")) << "the tab with it";
}
