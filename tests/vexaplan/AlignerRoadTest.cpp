// The aligner road on the bite case: a laboratory model file of both jaws in occlusion with measured
// teeth is opened, a tooth is moved on the set-up page, the aligner group's "Create" stages the
// movement, the aligners tab lists the stages, each stage is exported from the File menu and the
// treatment report is printed; the files are read back, and a saved case keeps its stages.
#include "HandbookPages.h"
#include "MainWindowFixture.h"
#include "ModelFileFixtures.h"
#include "geometry/ScannedJawsSegmentation.h"

#include "support/Admesh.h"
#include "support/CrownedJaw.h"
#include "support/PdfProbe.h"
#include "support/PointerDrag.h"
#include "support/StlFiles.h"
#include "support/UrlRecorder.h"
#include "support/ViewOnScreen.h"
#include "zelk/components/views/BaseViewWidget.h"
#include "zelk/components/views/GLWidget.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/math/BoundingBox.h"
#include "zelk/math/MathConstants.h"
#include "zelk/studies/Study.h"

#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QtTest/QTest>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The two figures after a tooth's number in the report's table, which starts at the word at table.
QStringList ReportTableRow(const QStringList& words, int table, int fdi)
{
    const int at = int(words.indexOf(QString::number(fdi), table));
    return at < 0 || at + 2 >= words.size() ? QStringList() : words.mid(at + 1, 2);
}

using Vexa::MainWindow;

class AlignerRoadTest : public MainWindowFixture {
protected:
    Zelk::Components::GLWidget* ActiveView() const { return m_window->GetCurrentLayout()->GetViewState().activeGLWidget; }
    // Opens the bite case from the File menu and shows the set-up page.
    void OpenBiteOnTheSetupPage(const ModelFileFixtures::BiteCase& bite = {})
    {
        OpenWindow(1280, 1000);
        ASSERT_TRUE(ShowWindow());
        const QString path = m_dir.FilePath(QStringLiteral("bite.qvr"));
        ASSERT_TRUE(ModelFileFixtures::WriteLabModelFile(path, bite));
        m_dialogs.nextFile = path;
        m_window->GetLoadZELKFileAction()->trigger();
        ZelkTest::WaitForEffect([this] { return m_window->GetStudy() != nullptr; });
        ASSERT_NE(m_window->GetStudy(), nullptr);
        ASSERT_TRUE(m_dialogs.criticals.isEmpty()) << m_dialogs.criticals.join('\n').toStdString();
        ASSERT_NO_FATAL_FAILURE(ShowSetupPage());
    }
    // The set-up page, from the tab selector.
    void ShowSetupPage()
    {
        QAction* setup = TabSelectorAction(QStringLiteral("Setup"));
        ASSERT_NE(setup, nullptr);
        ASSERT_TRUE(setup->isEnabled());
        setup->trigger();
        ZelkTest::WaitForEffect([this] { return SetupTab()->isVisible(); });
        ASSERT_TRUE(SetupTab()->isVisible());
    }
    QWidget* SetupTab() const { return m_window->GetTab(MainWindow::SegmentationTab); }
    Zelk::Geometry::GeometryObject* Tooth(int fdi) const
    {
        return ItemsOf(Model()).GetGeometryObjectOfType((fdi > 30 ? 0x10000 : 0) + fdi * 256);
    }
    // Where the crown's middle stands now.
    Zelk::Math::Point CrownMiddle(int fdi) const
    {
        const Zelk::Math::Point top = CrownedJaw::CrownTop(fdi < 30, fdi, CrownedJaw::kBite);
        return Zelk::Math::Point(top.x, top.y, top.z + (fdi < 30 ? 3.0f : -3.0f)) * Tooth(fdi)->GetModelMatrix();
    }
    // The user's set-up: tooth 11 picked in the view with the right button, then moved sideways and
    // turned with the keys (Ctrl+Alt and Shift+Alt with the arrows).
    void MoveToothElevenByKeys(int moves, int turns)
    {
        Zelk::Components::GLWidget* view = ActiveView();
        const QPoint at = ZelkTest::PixelOf(*view, CrownMiddle(11));
        ZelkTest::SendMouse(view, QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
        ZelkTest::SendMouse(view, QEvent::MouseButtonPress, at, Qt::RightButton, Qt::RightButton);
        ZelkTest::SendMouse(view, QEvent::MouseButtonRelease, at, Qt::RightButton, Qt::NoButton);
        ASSERT_EQ(ItemsOf(Model()).GetSelectedGeometryObject(), Tooth(11));
        view->setFocus(Qt::MouseFocusReason);
        for (int i = 0; i < moves; ++i)
            ASSERT_TRUE(PressKey(Qt::Key_Right, Qt::ControlModifier | Qt::AltModifier));
        for (int i = 0; i < turns; ++i)
            ASSERT_TRUE(PressKey(Qt::Key_Up, Qt::ShiftModifier | Qt::AltModifier));
    }
    // How far the farthest point of the tooth goes from the initial layout to the final one.
    float FarthestMove(int fdi) const
    {
        const Zelk::Geometry::GeometryObject* tooth = Tooth(fdi);
        const Zelk::Math::Matrix from = tooth->GetSetupMatrix(0, 0), to = tooth->GetSetupMatrix(1000, 1000);
        float farthest = 0.0f;
        for (unsigned i = 0; i < tooth->GetVertexCount(); ++i) {
            const Zelk::Math::Point& p = tooth->GetVertices()[i].position;
            farthest = std::max(farthest, (p * from).Distance(p * to));
        }
        return farthest;
    }
    QPushButton* ScrolledTo(QWidget* tab, const char* name)
    {
        auto* button = tab->findChild<QPushButton*>(QLatin1String(name));
        if (!button)
            return nullptr;
        for (QWidget* up = button->parentWidget(); up; up = up->parentWidget())
            if (auto* area = qobject_cast<QScrollArea*>(up)) {
                area->ensureWidgetVisible(button);
                break;
            }
        return button;
    }
    // The tab selector's "Aligners", which comes with the stages; the tab once shown, else null.
    QWidget* OpenAlignersTab()
    {
        QAction* button = TabSelectorAction(QStringLiteral("Aligners"));
        if (!button)
            return nullptr;
        ZelkTest::WaitForEffect([&] { return button->isVisible(); });
        EXPECT_TRUE(button->isVisible() && button->isEnabled());
        if (!button->isVisible() || !button->isEnabled())
            return nullptr;
        button->trigger();
        QWidget* aligners = m_window->GetTab(MainWindow::AlignersTab);
        ZelkTest::WaitForEffect([&] { return aligners->isVisible(); });
        return aligners->isVisible() ? aligners : nullptr;
    }
    // With ZELK_KEEP_SCREENSHOTS set: the window in both skins, under that folder.
    void KeepShots(const char* name)
    {
        if (qEnvironmentVariableIsEmpty("ZELK_KEEP_SCREENSHOTS"))
            return;
        for (const char* skin : { "Light", "Dark" }) {
            ChooseSkin(skin);
            QTest::qWait(300);
            ZelkTest::GrabFromScreen(m_window.get())
                .save(QString::fromLocal8Bit(qgetenv("ZELK_KEEP_SCREENSHOTS"))
                    + QStringLiteral("bite-%1-%2.png").arg(QLatin1String(skin), QLatin1String(name)));
        }
    }
    // "Print PDF" of the aligners tab into file, its folder handed to the desktop: the report's words.
    QStringList PrintReport(QWidget* aligners, const QString& file)
    {
        UrlRecorder opened(QStringLiteral("file"));
        m_dialogs.nextSaveFile = file;
        m_dialogs.informations.clear();
        QPushButton* print = ScrolledTo(aligners, "PrintPdfButton");
        EXPECT_TRUE(print && print->isVisible() && print->isEnabled());
        if (!print)
            return {};
        QTest::mouseClick(print, Qt::LeftButton);
        ZelkTest::WaitForEffect([&] { return !opened.opened.isEmpty() || !m_dialogs.informations.isEmpty(); });
        EXPECT_TRUE(m_dialogs.criticals.isEmpty()) << m_dialogs.criticals.join('\n').toStdString();
        EXPECT_EQ(opened.opened.size(), 1);
        QStringList words;
        for (const ZelkTest::PdfWord& word : ZelkTest::PdfWords(file))
            words << word.text;
        return words;
    }
    static QStringList Rows(const QListWidget* list)
    {
        QStringList rows;
        for (int r = 0; r < list->count(); ++r)
            rows << list->item(r)->text();
        return rows;
    }
};

TEST_F(AlignerRoadTest, AMovedToothIsStagedItsStagesExportedAndTheReportPrinted)
{
    // The handbook's aligners page, step by step in its words.
    HandbookPages::Road road(QStringLiteral("en"), QStringLiteral("tab-aligners.html"));
    // Teeth and models closed, as a lab gives them: every stage's model is closed too.
    ModelFileFixtures::BiteCase bite;
    bite.closedParts = true;
    EXPECT_EQ(road.Take("Setup"), QStringLiteral("Setup"));
    ASSERT_NO_FATAL_FAILURE(OpenBiteOnTheSetupPage(bite));
    const Zelk::Math::Point start = CrownMiddle(11);
    ASSERT_NO_FATAL_FAILURE(MoveToothElevenByKeys(4, 1));
    const float moved = CrownMiddle(11).Distance(start);
    ASSERT_GT(moved, 1.0f) << "the keys moved the tooth";
    const float farthestMove = FarthestMove(11);

    // "Create" of the aligner group, found on the set-up page below the set-up group.
    QPushButton* create = ScrolledTo(SetupTab(), "CreateAlignersButton");
    ASSERT_NE(create, nullptr);
    ASSERT_TRUE(create->isVisible()) << "the aligner group is on the set-up page";
    ASSERT_TRUE(create->isEnabled());
    EXPECT_TRUE(SetupTab()->findChild<QRadioButton*>(QStringLiteral("AlignerBothJawsRadioButton"))->isChecked());
    KeepShots("setup-create");
    EXPECT_EQ(HandbookPages::Displayed(create->text()), road.Take("Create"));
    QTest::mouseClick(create, Qt::LeftButton);
    // Only the set-up page is shown in the panel: the aligners tab waits for its button.
    EXPECT_FALSE(m_window->GetTab(MainWindow::AlignersTab)->isVisible());
    EXPECT_TRUE(SetupTab()->isVisible());
    EXPECT_TRUE(m_dialogs.informations.isEmpty()) << "every tooth is measured: "
                                                  << m_dialogs.informations.join('\n').toStdString();

    // The aligners tab comes with the stages: the upper jaw's from the start to the moved tooth's
    // goal, the lower jaw's start and end.
    EXPECT_EQ(road.Take("Aligners"), QStringLiteral("Aligners"));
    QWidget* aligners = OpenAlignersTab();
    ASSERT_NE(aligners, nullptr);
    auto* upper = aligners->findChild<QListWidget*>(QStringLiteral("AlignerList"));
    auto* lower = aligners->findChild<QListWidget*>(QStringLiteral("LowerAlignerList"));
    const int stages = upper->count();
    // 0.25 mm or 2 degrees a stage at most: more than moved / 0.25 stages after the start.
    EXPECT_GE(stages - 1, int(std::ceil(moved / 0.25f))) << Rows(upper).join(", ").toStdString();
    QStringList names { QStringLiteral("Initial upper position") };
    for (int k = 1; k < stages; ++k)
        names << QStringLiteral("Upper Aligner position - %1").arg(k);
    EXPECT_EQ(Rows(upper), names);
    EXPECT_EQ(Rows(lower), QStringList({ QStringLiteral("Initial lower position"), QStringLiteral("Lower Aligner position - 1") }));

    // Each stage chosen in the list and exported from the File menu: the whole cast, nothing lost,
    // the tooth a little further on each time and at its goal in the last.
    EXPECT_EQ(HandbookPages::Displayed(m_window->GetAction(MainWindow::Action::Export)->text()), road.Take("Export"));
    std::vector<Zelk::Math::Point> first;
    float last = 0.0f;
    for (int k = 0; k < stages; ++k) {
        SCOPED_TRACE(k);
        upper->scrollToItem(upper->item(k));
        QTest::mouseClick(upper->viewport(), Qt::LeftButton, Qt::NoModifier, upper->visualItemRect(upper->item(k)).center());
        ASSERT_EQ(upper->currentRow(), k);
        const QString file = m_dir.FilePath(QStringLiteral("stage-%1.stl").arg(k));
        m_dialogs.nextSaveFile = file;
        Trigger(MainWindow::Action::Export);
        ASSERT_TRUE(m_dialogs.criticals.isEmpty()) << m_dialogs.criticals.join('\n').toStdString();
        const std::vector<Zelk::Math::Point> corners = ZelkTest::ReadStlCorners(file);
        ASSERT_FALSE(corners.empty());
        // Both models and the three teeth, each closed.
        const ZelkTest::AdmeshReport mesh = ZelkTest::RunAdmesh(file);
        ASSERT_TRUE(mesh.ok);
        EXPECT_EQ(mesh.parts, 5);
        EXPECT_EQ(mesh.totalDisconnected, 0);
        if (k == 0) {
            first = corners;
            continue;
        }
        ASSERT_EQ(corners.size(), first.size());
        float farthest = 0.0f;
        for (std::size_t i = 0; i < corners.size(); ++i)
            farthest = std::max(farthest, corners[i].Distance(first[i]));
        EXPECT_GT(farthest, last) << "each stage takes the tooth further";
        last = farthest;
    }
    EXPECT_NEAR(last, farthestMove, 0.01f) << "the last stage is the set-up";

    // The treatment report: "Print PDF" proposes the case's name with "_diagram.pdf".
    UrlRecorder opened(QStringLiteral("file"));
    const QString report = m_dir.FilePath(QStringLiteral("bite-report.pdf"));
    m_dialogs.nextSaveFile = report;
    m_dialogs.proposedPaths.clear();
    QPushButton* print = ScrolledTo(aligners, "PrintPdfButton");
    ASSERT_NE(print, nullptr);
    ASSERT_TRUE(print->isVisible() && print->isEnabled());
    EXPECT_EQ(HandbookPages::Displayed(print->text()), road.Take("Print PDF"));
    EXPECT_TRUE(road.Finished());
    QTest::mouseClick(print, Qt::LeftButton);
    ASSERT_EQ(m_dialogs.proposedPaths.size(), 1);
    EXPECT_TRUE(m_dialogs.proposedPaths.front().endsWith(QStringLiteral("_diagram.pdf"))) << m_dialogs.proposedPaths.front().toStdString();
    ZelkTest::WaitForEffect([&] { return !opened.opened.isEmpty() || !m_dialogs.informations.isEmpty(); });
    ASSERT_TRUE(m_dialogs.criticals.isEmpty()) << m_dialogs.criticals.join('\n').toStdString();
    ASSERT_EQ(opened.opened.size(), 1) << "the folder of the report is handed to the desktop";
    EXPECT_EQ(opened.opened.front().toLocalFile(), QFileInfo(report).absolutePath());
    QStringList words;
    for (const ZelkTest::PdfWord& word : ZelkTest::PdfWords(report))
        words << word.text;
    ASSERT_FALSE(words.isEmpty()) << "the report reads back";
    EXPECT_EQ(words.front(), QStringLiteral("bite.qvr")) << "the case name heads it";
    // The upper chart has a row per stage after the start.
    for (int k = 1; k < stages; ++k)
        EXPECT_TRUE(words.contains(QString::number(k))) << k;
    // The table: tooth 11 moved as set up, the others stayed.
    const int table = int(words.indexOf(QStringLiteral("TOOTH")));
    ASSERT_GE(table, 0);
    const auto row = [&](int fdi) { return ReportTableRow(words, table, fdi); };
    const QStringList eleven = row(11);
    ASSERT_EQ(eleven.size(), 2);
    EXPECT_NEAR(eleven[0].toDouble(), double(moved), 0.6) << "its largest displacement";
    EXPECT_NEAR(eleven[1].toDouble(), 5.0, 0.5) << "its turn in degrees";
    EXPECT_EQ(row(16), QStringList({ QStringLiteral("0.00"), QStringLiteral("0.00") }));
    EXPECT_EQ(row(41), QStringList({ QStringLiteral("0.00"), QStringLiteral("0.00") }));
    EXPECT_EQ(row(12), QStringList({ QStringLiteral("-"), QStringLiteral("-") })) << "no tooth 12 in the case";

    KeepShots("aligners");
}

// A case made from two scans: the jaws segmented in the program (no laboratory file, so no tooth
// has a measured bracket), 11 moved 16 mm along the arch in the set-up. "Create" stages it by the
// move at 0.25 mm a stage, the aligners tab lists the 64 positions, and the report's table gives 11
// its own 16 mm.
TEST_F(AlignerRoadTest, AScannedCaseIsStagedByItsSetupMoveAndReported)
{
    OpenWindowWithEmptyStudy(1280, 1000);
    ASSERT_TRUE(ShowWindow());
    ASSERT_TRUE(ScannedJawsSegmentation::SegmentForSetup(Model()));
    History().Clear();
    m_window->GetStudy()->ComponentsChanged();
    ASSERT_NO_FATAL_FAILURE(ShowSetupPage());
    Zelk::Math::Matrix moved;
    moved.Translate(16.0f, 0.0f, 0.0f);
    Tooth(11)->SetMatrix(moved);
    // 13 turned 20 degrees about its pivot on the move panel (the panel's Y is the scene's -z).
    ItemsOf(Model()).SelectGeometryItemById(Tooth(13)->GetType());
    ItemsOf(Model()).TransformSelectedFromPanel(Zelk::Math::Point(0.0f, 0.0f, -20.0f), Zelk::Math::Point(), true);
    m_window->GetStudy()->ComponentsChanged();

    QPushButton* create = ScrolledTo(SetupTab(), "CreateAlignersButton");
    ASSERT_NE(create, nullptr);
    ASSERT_TRUE(create->isVisible() && create->isEnabled());
    QTest::mouseClick(create, Qt::LeftButton);
    QWidget* aligners = OpenAlignersTab();
    ASSERT_NE(aligners, nullptr);
    auto* upper = aligners->findChild<QListWidget*>(QStringLiteral("AlignerList"));
    auto* lower = aligners->findChild<QListWidget*>(QStringLiteral("LowerAlignerList"));
    QStringList names { QStringLiteral("Initial upper position") };
    for (int k = 1; k < 64; ++k)
        names << QStringLiteral("Upper Aligner position - %1").arg(k);
    EXPECT_EQ(Rows(upper), names);
    EXPECT_EQ(Rows(lower), QStringList({ QStringLiteral("Initial lower position"), QStringLiteral("Lower Aligner position - 1") }));
    // The middle stage shows the tooth half way.
    upper->scrollToItem(upper->item(32));
    QTest::mouseClick(upper->viewport(), Qt::LeftButton, Qt::NoModifier, upper->visualItemRect(upper->item(32)).center());
    ASSERT_EQ(upper->currentRow(), 32);
    EXPECT_NEAR(Tooth(11)->GetModelMatrix()[12], 8.0f, 0.3f);
    KeepShots("scanned-aligners");

    const QString report = m_dir.FilePath(QStringLiteral("scanned-report.pdf"));
    const QStringList words = PrintReport(aligners, report);
    for (int k = 1; k < 64; ++k)
        EXPECT_TRUE(words.contains(QString::number(k))) << k;
    const int table = int(words.indexOf(QStringLiteral("TOOTH")));
    ASSERT_GE(table, 0);
    const auto row = [&](int fdi) { return ReportTableRow(words, table, fdi); };
    EXPECT_EQ(row(11), QStringList({ QStringLiteral("16.00"), QStringLiteral("0.00") }));
    EXPECT_EQ(row(21), QStringList({ QStringLiteral("0.00"), QStringLiteral("0.00") }));
    // 13 turned in place: its deviation is its crown's own travel, no corner of its box going
    // further than the turn takes the box's farthest corner from its middle.
    const QStringList canine = row(13);
    ASSERT_EQ(canine.size(), 2) << canine.join(' ').toStdString();
    EXPECT_EQ(canine[1], QStringLiteral("20.00"));
    const Zelk::Math::BoundingBox& box = Tooth(13)->GetBoundBox();
    const float reach = 2.0f * 0.5f * box.min.Distance(box.max) * std::sin(10.0f * Zelk::Math::kPiTo4PlacesF / 180.0f);
    EXPECT_GT(canine[0].toFloat(), 0.0f);
    EXPECT_LE(canine[0].toFloat(), reach + 0.01f) << canine[0].toStdString();
    std::printf("[window] 13 turned 20 degrees: the report gives %s mm and %s degrees\n", qPrintable(canine[0]), qPrintable(canine[1]));
    KeepShots("scanned-report");
    if (!qEnvironmentVariableIsEmpty("ZELK_KEEP_SCREENSHOTS"))
        QFile::copy(report, QString::fromLocal8Bit(qgetenv("ZELK_KEEP_SCREENSHOTS")) + QStringLiteral("scanned-report.pdf"));
}

// The set-up from the arch: with the 3D arch shown, "Create layout from arch" puts every measured
// tooth of both jaws on its arch; "Create" stages both jaws, the first and the last stage of each
// are exported from the File menu, the report's table tells each tooth's whole movement, and the
// case saved and opened again keeps its stages.
TEST_F(AlignerRoadTest, ALayoutFromTheArchIsStagedForBothJawsAndReported)
{
    ASSERT_NO_FATAL_FAILURE(OpenBiteOnTheSetupPage());
    const std::vector<int> teeth { 11, 16, 41 };
    std::vector<Zelk::Math::Point> starts;
    for (int fdi : teeth)
        starts.push_back(CrownMiddle(fdi));
    auto* curves = SetupTab()->findChild<QCheckBox*>(QStringLiteral("ShowCurvesCheckBox"));
    ASSERT_NE(curves, nullptr);
    ASSERT_TRUE(curves->isVisible() && curves->isEnabled());
    QTest::mouseClick(curves, Qt::LeftButton, Qt::NoModifier, QPoint(5, curves->height() / 2));
    ASSERT_TRUE(curves->isChecked());
    QPushButton* fromArch = ScrolledTo(SetupTab(), "CopyFromArchButton");
    ASSERT_NE(fromArch, nullptr);
    ASSERT_TRUE(fromArch->isVisible() && fromArch->isEnabled());
    QTest::mouseClick(fromArch, Qt::LeftButton);
    std::vector<float> moved;
    for (std::size_t i = 0; i < teeth.size(); ++i)
        moved.push_back(CrownMiddle(teeth[i]).Distance(starts[i]));
    for (float distance : moved)
        ASSERT_GT(distance, 0.5f) << "every measured tooth has its place on the arch";

    QPushButton* create = ScrolledTo(SetupTab(), "CreateAlignersButton");
    ASSERT_NE(create, nullptr);
    ASSERT_TRUE(create->isVisible() && create->isEnabled());
    QTest::mouseClick(create, Qt::LeftButton);
    EXPECT_TRUE(m_dialogs.informations.isEmpty()) << m_dialogs.informations.join('\n').toStdString();
    QWidget* aligners = OpenAlignersTab();
    ASSERT_NE(aligners, nullptr);
    auto* upper = aligners->findChild<QListWidget*>(QStringLiteral("AlignerList"));
    auto* lower = aligners->findChild<QListWidget*>(QStringLiteral("LowerAlignerList"));
    for (auto [list, jaw] : { std::make_pair(upper, "upper"), std::make_pair(lower, "lower") }) {
        SCOPED_TRACE(jaw);
        ASSERT_GT(list->count(), 2) << "both jaws move, so both have stages";
        const QString name = QLatin1String(jaw);
        QStringList names { QStringLiteral("Initial %1 position").arg(name) };
        for (int k = 1; k < list->count(); ++k)
            names << QStringLiteral("%1 Aligner position - %2").arg(name.left(1).toUpper() + name.mid(1)).arg(k);
        EXPECT_EQ(Rows(list), names);
    }
    KeepShots("arch-aligners");

    // The first and the last stage of both jaws, exported: the teeth from where the lab left them
    // to their places on the arch, nothing else moved and nothing lost.
    const auto exportStage = [&](bool last, const QString& file) {
        for (QListWidget* list : { upper, lower }) {
            QListWidgetItem* item = list->item(last ? list->count() - 1 : 0);
            list->scrollToItem(item);
            QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualItemRect(item).center());
        }
        m_dialogs.nextSaveFile = file;
        Trigger(MainWindow::Action::Export);
        return ZelkTest::ReadStlCorners(file);
    };
    const std::vector<Zelk::Math::Point> first = exportStage(false, m_dir.FilePath(QStringLiteral("first.stl")));
    const std::vector<Zelk::Math::Point> last = exportStage(true, m_dir.FilePath(QStringLiteral("last.stl")));
    ASSERT_TRUE(m_dialogs.criticals.isEmpty()) << m_dialogs.criticals.join('\n').toStdString();
    ASSERT_FALSE(first.empty());
    ASSERT_EQ(last.size(), first.size());
    std::size_t still = 0;
    float farthest = 0.0f;
    for (std::size_t i = 0; i < first.size(); ++i) {
        const float d = last[i].Distance(first[i]);
        still += d < 1e-4f ? 1 : 0;
        farthest = std::max(farthest, d);
    }
    EXPECT_GT(still, first.size() / 2) << "the jaws stay where they are";
    EXPECT_GE(farthest, *std::max_element(moved.begin(), moved.end()) - 0.01f) << "the teeth reached the arch";

    // The report's table: every tooth's movement to the arch, as the set-up made it.
    const QStringList words = PrintReport(aligners, m_dir.FilePath(QStringLiteral("arch-report.pdf")));
    const int table = int(words.indexOf(QStringLiteral("TOOTH")));
    ASSERT_GE(table, 0);
    for (int fdi : teeth) {
        SCOPED_TRACE(fdi);
        const int at = int(words.indexOf(QString::number(fdi), table));
        ASSERT_GE(at, 0);
        ASSERT_LT(at + 1, words.size());
        EXPECT_GT(words[at + 1].toDouble(), 0.5) << "its largest displacement";
    }

    // Saved and opened again, the case keeps its stages: the same lists, the last stage the same.
    const QStringList upperRows = Rows(upper), lowerRows = Rows(lower);
    ASSERT_TRUE(SaveCloseAndReopen(m_dir.FilePath(QStringLiteral("bite-staged.vexa"))));
    aligners = OpenAlignersTab();
    ASSERT_NE(aligners, nullptr);
    upper = aligners->findChild<QListWidget*>(QStringLiteral("AlignerList"));
    lower = aligners->findChild<QListWidget*>(QStringLiteral("LowerAlignerList"));
    EXPECT_EQ(Rows(upper), upperRows);
    EXPECT_EQ(Rows(lower), lowerRows);
    const std::vector<Zelk::Math::Point> again = exportStage(true, m_dir.FilePath(QStringLiteral("last-again.stl")));
    ASSERT_EQ(again.size(), last.size());
    float apart = 0.0f;
    for (std::size_t i = 0; i < last.size(); ++i)
        apart = std::max(apart, again[i].Distance(last[i]));
    EXPECT_LT(apart, 1e-3f) << "the last stage stands where it stood before the save";
}

} // namespace
