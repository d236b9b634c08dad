// The road of a user who reads the model analyses: open a study, bring the analysis tab to the front
// from the tab buttons and choose an analysis in its chooser; measure tooth widths from the grid with
// right clicks on the model and read them on the pages, in the printed report and in the
// juxtaposition; and the analysis tab's tip while the window moves tabs.
#include "MainWindowFixture.h"
#include "ModelFileFixtures.h"

#include "zelk/components/controls/LabelWidget.h"
#include "zelk/components/controls/MeasurementEdit.h"
#include "zelk/components/tabframe/TipDialog.h"
#include "zelk/components/tabs/analysis/AnalisysTabWidget.h"
#include "zelk/components/tabs/analysis/PARIndexBuccalOcclusionWidget.h"
#include "zelk/components/views/BaseViewWidget.h"
#include "zelk/components/views/GLWidget.h"
#include "zelk/components/views/SixViewWidget.h"
#include "zelk/geometry/SceneModes.h"
#include "zelk/studies/StudyTabTools.h"

#include "support/UrlRecorder.h"
#include "support/ViewOnScreen.h"

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QDesktopServices>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPalette>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <memory>

using Vexa::MainWindow;
using Zelk::Components::AnalisysTabWidget;

namespace {

class AnalysisTabRoadTest : public MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        Settings::Instance().SetDefaults();
        OpenWindow(1100, 900);
        ASSERT_TRUE(ShowWindow());
        const QString path = m_dir.FilePath(QStringLiteral("analysis.vexa"));
        ASSERT_TRUE(ModelFileFixtures::WriteStudyFile(path, ModelFileFixtures::Cube()));
        m_dialogs.nextFile = path;
        m_window->GetAction(MainWindow::Action::OpenStudy)->trigger();
        ASSERT_TRUE(m_dialogs.criticals.isEmpty()) << m_dialogs.criticals.join('\n').toStdString();
        ASSERT_NE(m_window->GetStudy(), nullptr);
    }
    // Clicks the selector's button of the text as the user's pointer does.
    void ClickTabButton(const QString& text)
    {
        QAction* action = TabSelectorAction(text);
        ASSERT_NE(action, nullptr) << text.toStdString();
        auto* button = qobject_cast<QToolButton*>(m_window->GetTabSelector()->widgetForAction(action));
        ASSERT_NE(button, nullptr) << text.toStdString();
        ASSERT_TRUE(button->isVisible() && button->isEnabled()) << text.toStdString();
        QTest::mouseClick(button, Qt::LeftButton);
        QApplication::processEvents();
    }
    // The tab in front after a click on its button.
    AnalisysTabWidget* ShowAnalysisTab()
    {
        ClickTabButton(QStringLiteral("Analysis"));
        return qobject_cast<AnalisysTabWidget*>(m_window->GetTabStack()->currentWidget());
    }
    Zelk::Components::GLWidget* ShownView() const
    {
        return m_window->GetCurrentLayout() ? m_window->GetCurrentLayout()->GetViewState().activeGLWidget : nullptr;
    }
    // Where the view's pick ray through the pixel meets the jaws the view shows, in world
    // coordinates.
    bool SurfacePoint(Zelk::Components::GLWidget* view, const QPoint& at, Zelk::Math::Point& out) const
    {
        const float nx = float(at.x() - view->width() / 2) / float(view->width() / 2);
        const float ny = float(view->height() / 2 - at.y()) / float(view->height() / 2);
        Zelk::Math::Matrix matrix;
        view->GetViewMatrix(matrix, true, true, true);
        Zelk::Math::GeometryObjectPoint hit;
        if (!DisplayOf(Model()).PickShownGeometryObjectPoint(nx, ny, matrix, hit, 0, 0xFFFFFFFEu,
                view->GetCameraState().upperJawShown, view->GetCameraState().lowerJawShown))
            return false;
        out = hit.position * ItemsOf(Model()).GetGeometryObjectMatrix(hit.objectType);
        return true;
    }
    // A right click on the view as the window system delivers it.
    static void RightClick(Zelk::Components::GLWidget* view, const QPoint& at)
    {
        QTest::mousePress(view, Qt::RightButton, Qt::NoModifier, at);
        QTest::mouseRelease(view, Qt::RightButton, Qt::NoModifier, at);
    }
    // Two right clicks on the jaw in sight, as near the view's centre as it allows, the second
    // spread pixels to the right of the first; the distance between the surface points they hit, 0
    // when the view shows no jaw there.
    float PickWidth(Zelk::Components::GLWidget* view, int spread)
    {
        const QPoint centre(view->width() / 2, view->height() / 2);
        for (int ring = 0; ring < view->width() / 2; ring += 8) {
            for (int dx = -ring; dx <= ring; dx += 8) {
                for (int dy : { -ring, ring }) {
                    const QPoint first = centre + QPoint(dx, dy);
                    const QPoint second = first + QPoint(spread, spread / 3);
                    Zelk::Math::Point a, b;
                    if (!SurfacePoint(view, first, a) || !SurfacePoint(view, second, b))
                        continue;
                    RightClick(view, first);
                    RightClick(view, second);
                    return a.Distance(b);
                }
            }
        }
        return 0.0f;
    }
    // The tab's scroll area moved so that the widget is in sight, as the user scrolls to it.
    static void ScrollTo(AnalisysTabWidget* tab, QWidget* widget)
    {
        auto* area = tab->findChild<QScrollArea*>();
        ASSERT_NE(area, nullptr);
        area->ensureWidgetVisible(widget, 20, 20);
        const QPoint centre = widget->rect().center();
        ZelkTest::WaitForEffect([widget, centre] { return widget->visibleRegion().contains(centre); });
        ASSERT_TRUE(widget->visibleRegion().contains(centre));
    }
    // The user scrolls to the grid field of the id, clicks it and picks the width on the model with
    // two right clicks; the picked distance, 0 when the measurement did not start or a click missed.
    float MeasureFromGrid(AnalisysTabWidget* tab, int id)
    {
        Zelk::Components::MeasurementEdit* field = tab->FindGridField(id);
        if (!field || !field->isVisible())
            return 0.0f;
        ScrollTo(tab, field);
        QTest::mouseClick(field, Qt::LeftButton, Qt::NoModifier, field->rect().center());
        ZelkTest::WaitForEffect([&] { return ParametersOf(Model()).GetParameters().toothMeasurementId == id; });
        Zelk::Components::GLWidget* view = ShownView();
        if (ParametersOf(Model()).GetParameters().toothMeasurementId != id || !view)
            return 0.0f;
        // The camera turned towards the tooth; the view draws the new side before the clicks.
        view->repaint();
        // Each tooth its own width: the clicks spread more for the later teeth.
        const float width = PickWidth(view, view->width() / 40 + (id % 8) * 3);
        ZelkTest::WaitForEffect([&] { return std::abs(FieldValue(field) - width) < 0.06; });
        return width;
    }
    static double FieldValue(const QLineEdit* field) { return QLocale().toDouble(field->text()); }
    // The user picks the entry in the chooser's list; under load the list may open late or close
    // before the window system shows it, and the user then opens it again.
    static void Choose(QComboBox* chooser, const QString& text)
    {
        for (int attempt = 0; attempt < 3 && chooser->currentText() != text; ++attempt) {
            chooser->showPopup();
            QAbstractItemView* list = chooser->view();
            if (!QTest::qWaitForWindowExposed(list->window(), ZelkTest::kEffectWaitMs) || !list->isVisible()) {
                chooser->hidePopup();
                continue;
            }
            const QRect item = list->visualRect(list->model()->index(chooser->findText(text), 0));
            QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, item.center());
            QApplication::processEvents();
            if (list->isVisible())
                chooser->hidePopup();
        }
    }
};

} // namespace

TEST_F(AnalysisTabRoadTest, TheTabButtonShowsTheChooserTheGridAndTheBoltonPage)
{
    QAction* button = TabSelectorAction(QStringLiteral("Analysis"));
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->isEnabled());
    button->trigger();
    QApplication::processEvents();

    auto* tab = qobject_cast<AnalisysTabWidget*>(m_window->GetTabStack()->currentWidget());
    ASSERT_NE(tab, nullptr);
    ASSERT_TRUE(tab->isVisible());
    EXPECT_TRUE(DisplayOf(Model()).IsToolOn(Zelk::Geometry::SceneTool::AnalysisPicking));
    QComboBox* chooser = tab->GetAnalysisChooser();
    EXPECT_TRUE(chooser->isVisible());
    EXPECT_EQ(chooser->count(), 10);
    EXPECT_EQ(chooser->currentText(), QStringLiteral("Bolton"));
    EXPECT_TRUE(tab->GetGrid()->isVisible());
    EXPECT_TRUE(tab->FindGridField(0)->isVisible());
    EXPECT_TRUE(tab->GetBoltonPage()->isVisible());

    // The user picks "PAR Index" in the chooser's list.
    Choose(chooser, QStringLiteral("PAR Index"));
    EXPECT_EQ(PickingOf(Model()).GetPickTool(), Zelk::Geometry::PickTool::ToothMeasurement);
    EXPECT_EQ(ParametersOf(Model()).GetParameters().toothMeasurementId, 54);
    EXPECT_EQ(chooser->currentText(), QStringLiteral("PAR Index"));
    EXPECT_TRUE(tab->FindGridField(54)->isVisible());
    EXPECT_FALSE(tab->FindGridField(0)->isVisible());
    EXPECT_EQ(tab->FindGridField(54)->styleSheet(), QStringLiteral("border-width: 2px;border-color: rgb(64, 64, 255);"));
}

TEST_F(AnalysisTabRoadTest, MovingATabKeepsThePagesAndTheTipAsTheyWere)
{
    Settings::Instance().SetShowTips(true);
    ClickTabButton(QStringLiteral("Analysis"));
    auto* tab = qobject_cast<AnalisysTabWidget*>(m_window->GetTabStack()->currentWidget());
    ASSERT_NE(tab, nullptr);
    ASSERT_TRUE(tab->GetTipDialog()->isVisible());
    std::vector<QWidget*> pages;
    for (int index = 0; index < m_window->GetTabStack()->count(); ++index)
        pages.push_back(m_window->GetTabStack()->widget(index));

    // No gesture of this window opens a tab's own menu; it is asked for at a point of the tab, and
    // the user clicks its entries.
    for (const QString& entry : { QStringLiteral("Move tab up"), QStringLiteral("Move tab down") }) {
        SCOPED_TRACE(entry.toStdString());
        bool chosen = false;
        QTimer::singleShot(0, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
                return;
            for (QAction* action : menu->actions())
                if (action->text() == entry) {
                    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(action).center());
                    chosen = true;
                }
            if (!chosen)
                menu->close();
        });
        tab->ContextTabMenuRequestedSlot(QPoint(20, 20));
        ASSERT_TRUE(chosen);
        std::vector<QWidget*> now;
        for (int index = 0; index < m_window->GetTabStack()->count(); ++index)
            now.push_back(m_window->GetTabStack()->widget(index));
        EXPECT_EQ(now, pages);
        EXPECT_EQ(m_window->GetTabStack()->currentWidget(), tab);
        EXPECT_TRUE(tab->GetTipDialog()->isVisible());
    }

    // After the moves the tab shows and hides its tip again.
    ClickTabButton(QStringLiteral("Notes"));
    EXPECT_FALSE(tab->GetTipDialog()->isVisible());
    ClickTabButton(QStringLiteral("Analysis"));
    EXPECT_TRUE(tab->GetTipDialog()->isVisible());
    Settings::Instance().SetShowTips(false);
}

TEST_F(AnalysisTabRoadTest, ThePARIndexPageOpensTheBuccalOcclusionFormOverTheWindow)
{
    ClickTabButton(QStringLiteral("Analysis"));
    auto* tab = qobject_cast<AnalisysTabWidget*>(m_window->GetTabStack()->currentWidget());
    ASSERT_NE(tab, nullptr);
    Choose(tab->GetAnalysisChooser(), QStringLiteral("PAR Index"));
    ASSERT_TRUE(tab->GetPARIndexPage()->isVisible());
    EXPECT_EQ(tab->GetPARIndexLabel(7, false)->GetText(), QStringLiteral("Right buccal occlusion"));
    EXPECT_EQ(tab->GetPARIndexLabel(7, true)->GetText(), QStringLiteral("-"));

    // The pointer comes onto the row's text, and the user clicks it.
    Zelk::Components::LabelWidget* row = tab->GetPARIndexLabel(7, false);
    QApplication::processEvents();
    const QPoint at(2, row->GetTextRect().height() / 2);
    QTest::mouseMove(tab, QPoint(1, 1));
    QTest::mouseMove(row, at);
    ASSERT_TRUE(QTest::qWaitFor([row] { return row->IsHovered(); }, ZelkTest::kEffectWaitMs));
    const int steps = Zelk::History::HistoryManager::Instance().GetUndoCount();
    QTest::mouseClick(row, Qt::LeftButton, Qt::NoModifier, at);
    QApplication::processEvents();
    auto* form = tab->GetPARIndexBuccalWindow();
    ASSERT_TRUE(form->isVisible());
    EXPECT_EQ(form->windowTitle(), QStringLiteral("PAR Index buccal occlusion"));
    EXPECT_EQ(Zelk::History::HistoryManager::Instance().GetUndoCount(), steps + 1) << "the view turns";
    // Near the top right of the program's window.
    const QRect frame = m_window->frameGeometry();
    EXPECT_EQ(form->x(), frame.x() + frame.width() - form->frameGeometry().width() - 20);
    EXPECT_EQ(form->y(), frame.y() + 50);
}

TEST_F(AnalysisTabRoadTest, TheChooserShowsTheLundstromAndSymmetryPages)
{
    ClickTabButton(QStringLiteral("Analysis"));
    auto* tab = qobject_cast<AnalisysTabWidget*>(m_window->GetTabStack()->currentWidget());
    ASSERT_NE(tab, nullptr);
    Choose(tab->GetAnalysisChooser(), QStringLiteral("Lundstrom"));
    EXPECT_TRUE(tab->GetLundstromPage()->isVisible());
    EXPECT_TRUE(tab->GetGrid()->isVisible());
    ASSERT_NE(tab->FindGridField(136), nullptr);
    EXPECT_TRUE(tab->FindGridField(136)->isVisible());
    Choose(tab->GetAnalysisChooser(), QStringLiteral("Symetry"));
    EXPECT_TRUE(tab->GetSymetryPage()->isVisible());
    EXPECT_EQ(PickingOf(Model()).GetPickTool(), Zelk::Geometry::PickTool::SymmetryPoints);
    EXPECT_NE(tab->FindGridField(32), nullptr) << "the general segments are back";
}

TEST_F(AnalysisTabRoadTest, AGridFieldsFocusStartsTheWidthAndTwoRightClicksOnTheModelGiveIt)
{
    AnalisysTabWidget* tab = ShowAnalysisTab();
    ASSERT_NE(tab, nullptr);
    ASSERT_EQ(tab->GetAnalysisChooser()->currentText(), QStringLiteral("Bolton"));
    Zelk::Components::MeasurementEdit* tooth16 = tab->FindGridField(5);
    ASSERT_TRUE(tooth16->isVisible());

    // The user scrolls the grid into sight and clicks the field of tooth 16: the scene measures that
    // width.
    ScrollTo(tab, tooth16);
    // Without a window manager nothing gives the window back its activation after the open
    // study's progress window closed; the user's click would.
    ASSERT_TRUE(ShowWindow());
    QTest::mouseClick(tooth16, Qt::LeftButton, Qt::NoModifier, tooth16->rect().center());
    ZelkTest::WaitForEffect([&] { return ParametersOf(Model()).GetParameters().toothMeasurementId == 5; });
    ASSERT_EQ(ParametersOf(Model()).GetParameters().toothMeasurementId, 5);
    EXPECT_EQ(PickingOf(Model()).GetPickTool(), Zelk::Geometry::PickTool::ToothMeasurement);
    ZelkTest::WaitForEffect([&] { return tab->GetActiveMeasurementLabel()->text() == QStringLiteral("Tooth 16"); });
    EXPECT_EQ(tab->GetActiveMeasurementLabel()->text(), QStringLiteral("Tooth 16"));
    EXPECT_TRUE(PickingOf(Model()).IsCurrentToolAvailable());

    Zelk::Components::GLWidget* view = ShownView();
    ASSERT_NE(view, nullptr);
    ModelFileFixtures::WaitForSteadySize(*view);
    const float width = PickWidth(view, view->width() / 30);
    ASSERT_GT(width, 0.5f) << "both clicks on the model";
    ZelkTest::WaitForEffect([&] { return std::abs(FieldValue(tooth16) - width) < 0.06; });
    EXPECT_NEAR(FieldValue(tooth16), width, 0.06) << tooth16->text().toStdString();
}

TEST_F(AnalysisTabRoadTest, WidthsPickedOnBothJawsReachThePagesAndTheMeasurementsReport)
{
    // Both jaws: the lower teeth are measured from below with the upper jaw hidden.
    const QString path = m_dir.FilePath(QStringLiteral("jaws.vexa"));
    ModelFileFixtures::Cube jaws;
    jaws.withLowerJaw = true;
    ASSERT_TRUE(ModelFileFixtures::WriteStudyFile(path, jaws));
    m_dialogs.nextFile = path;
    m_window->GetAction(MainWindow::Action::OpenStudy)->trigger();
    ASSERT_TRUE(m_dialogs.criticals.isEmpty()) << m_dialogs.criticals.join('\n').toStdString();
    AnalisysTabWidget* tab = ShowAnalysisTab();
    ASSERT_NE(tab, nullptr);
    ASSERT_TRUE(ShowWindow());
    ASSERT_EQ(tab->GetAnalysisChooser()->currentText(), QStringLiteral("Bolton"));

    // The twelve teeth of each jaw from first molar to first molar.
    float upper6 = 0.0f, lower6 = 0.0f, upper12 = 0.0f, lower12 = 0.0f;
    for (int id : { 0, 1, 2, 3, 4, 5, 8, 9, 10, 11, 12, 13, 16, 17, 18, 19, 20, 21, 24, 25, 26, 27, 28, 29 }) {
        SCOPED_TRACE(id);
        const float width = MeasureFromGrid(tab, id);
        ASSERT_GT(width, 0.5f) << "the width of tooth " << tab->FindGridField(id)->GetName().toStdString();
        EXPECT_NEAR(FieldValue(tab->FindGridField(id)), width, 0.06);
        const bool upper = id < 16;
        const bool anterior = id % 8 <= 2;
        (upper ? upper12 : lower12) += width;
        if (anterior)
            (upper ? upper6 : lower6) += width;
    }

    // The Bolton page reads the sums and indices of the picked widths.
    ZelkTest::WaitForEffect([&] { return tab->GetBoltonPage()->isVisible(); });
    const auto boltonValues = tab->GetBoltonPage()->findChildren<QLineEdit*>();
    auto shows = [](const QList<QLineEdit*>& fields, double value, double tolerance) {
        for (const QLineEdit* field : fields)
            if (std::abs(QLocale().toDouble(field->text()) - value) <= tolerance)
                return true;
        return false;
    };
    EXPECT_TRUE(shows(boltonValues, lower6 * 100.0 / upper6, 0.15)) << "partial index";
    EXPECT_TRUE(shows(boltonValues, lower12 * 100.0 / upper12, 0.15)) << "entire index";
    EXPECT_TRUE(shows(boltonValues, upper12, 0.15)) << "upper sum";
    EXPECT_TRUE(shows(boltonValues, lower12, 0.15)) << "lower sum";

    // The Tonn page takes the same incisors.
    Choose(tab->GetAnalysisChooser(), QStringLiteral("Tonn"));
    ASSERT_TRUE(tab->GetTonnPage()->isVisible());
    const float upperIncisors = [&] {
        float sum = 0.0f;
        for (int id : { 0, 1, 8, 9 })
            sum += static_cast<float>(FieldValue(tab->FindGridField(id)));
        return sum;
    }();
    EXPECT_TRUE(shows(tab->GetTonnPage()->findChildren<QLineEdit*>(), upperIncisors, 0.25)) << "upper incisors sum";

    // The measurements report prints the widths and the Bolton indices of the picks.
    const QString pdf = m_dir.FilePath(QStringLiteral("measurements.pdf"));
    m_dialogs.beforeAccept = [&pdf](QDialog* dialog) {
        auto* preview = qobject_cast<QPrintPreviewDialog*>(dialog);
        ASSERT_NE(preview, nullptr);
        preview->printer()->setOutputFormat(QPrinter::PdfFormat);
        preview->printer()->setOutputFileName(pdf);
        emit preview->paintRequested(preview->printer());
    };
    Trigger(MainWindow::Action::PrintMeasurements);
    m_dialogs.beforeAccept = nullptr;
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), { QStringLiteral("-layout"), pdf, QStringLiteral("-") });
    ASSERT_TRUE(pdftotext.waitForFinished(60000));
    const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
    // The field shows one decimal, the report two: the same width either way.
    const QString tooth11 = tab->FindGridField(0)->text();
    const QRegularExpressionMatch printed = QRegularExpression(QStringLiteral("Tooth 11\\D*([0-9]+\\.[0-9]+)")).match(text);
    ASSERT_TRUE(printed.hasMatch()) << text.toStdString();
    EXPECT_NEAR(printed.captured(1).toDouble(), tooth11.toDouble(), 0.051) << tooth11.toStdString();
    const QRegularExpression bolton(QStringLiteral("Bolton entire index: ([0-9.]+) %"));
    const QRegularExpressionMatch match = bolton.match(text);
    ASSERT_TRUE(match.hasMatch()) << text.toStdString();
    EXPECT_NEAR(match.captured(1).toDouble(), lower12 * 100.0 / upper12, 0.15);

    // The juxtaposition of the study's models: its Bolton page has the picked upper sums.
    // Stands in for the desktop's opener of local files: the written juxtaposition is opened there.
    auto opener = std::make_unique<UrlRecorder>(QStringLiteral("file"));
    // The save remembers its folder; the next tests find the one they knew.
    const std::wstring workingDirectory = Settings::Instance().GetWorkingDirectory();
    const QString juxtaposition = m_dir.FilePath(QStringLiteral("juxtaposition.pdf"));
    m_dialogs.nextSaveFile = juxtaposition;
    ScrollTo(tab, tab->GetJuxtapositionButton());
    QTest::mouseClick(tab->GetJuxtapositionButton(), Qt::LeftButton);
    const QList<QUrl> opened = opener->opened;
    opener.reset();
    Settings::Instance().SetWorkingDirectory(workingDirectory);
    ASSERT_EQ(opened, QList<QUrl> { QUrl::fromLocalFile(juxtaposition) }) << m_dialogs.criticals.join('\n').toStdString();
    pdftotext.start(QStringLiteral("pdftotext"), { QStringLiteral("-layout"), juxtaposition, QStringLiteral("-") });
    ASSERT_TRUE(pdftotext.waitForFinished(60000));
    QStringList maxilla;
    for (const QString& line : QString::fromUtf8(pdftotext.readAllStandardOutput()).split(QLatin1Char('\n')))
        if (line.trimmed().startsWith(QStringLiteral("Maxilla index ")))
            maxilla << line.trimmed().mid(14).trimmed().section(QLatin1Char(' '), 0, 0);
    ASSERT_EQ(maxilla.size(), 2) << "the partial and the entire block";
    EXPECT_NEAR(maxilla[0].toDouble(), upper6, 0.15);
    EXPECT_NEAR(maxilla[1].toDouble(), upper12, 0.15);
}

// The six views show the upper jaw alone from above and the lower jaw alone from below. A width
// picked on one jaw is drawn in its own jaw's view and not in the other one, where it would lie over
// the other jaw's teeth.
TEST_F(AnalysisTabRoadTest, AWidthShowsInTheViewOfItsJawOnly)
{
    // Grey jaws: the widths' lines are the only strong colours over them.
    const QString path = m_dir.FilePath(QStringLiteral("grey-jaws.vexa"));
    ModelFileFixtures::Cube jaws;
    jaws.withLowerJaw = true;
    jaws.colour = Zelk::Geometry::Color(0.6f, 0.6f, 0.6f, 1.0f);
    ASSERT_TRUE(ModelFileFixtures::WriteStudyFile(path, jaws));
    m_dialogs.nextFile = path;
    m_window->GetAction(MainWindow::Action::OpenStudy)->trigger();
    ASSERT_TRUE(m_dialogs.criticals.isEmpty()) << m_dialogs.criticals.join('\n').toStdString();
    Trigger(MainWindow::Action::SixView);
    auto* six = qobject_cast<Zelk::Components::SixViewWidget*>(m_window->GetCurrentLayout());
    ASSERT_NE(six, nullptr);
    AnalisysTabWidget* tab = ShowAnalysisTab();
    ASSERT_NE(tab, nullptr);
    ASSERT_TRUE(ShowWindow());
    ASSERT_EQ(tab->GetAnalysisChooser()->currentText(), QStringLiteral("Bolton"));

    using Six = Zelk::Components::SixViewWidget;
    // The width being measured is drawn in the active measurement's colour, the others in another.
    const Zelk::Geometry::Color active = Settings::Instance().GetColor(7);
    struct Case {
        int id;
        const char* tooth;
        Six::ViewIndex own;
        Six::ViewIndex other;
    };
    const Case cases[] = { { 6, "17", Six::TopView, Six::BottomView }, { 22, "37", Six::BottomView, Six::TopView } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tooth);
        const float width = MeasureFromGrid(tab, c.id);
        ASSERT_GT(width, 0.5f) << "both clicks on the jaw";
        const auto& measurements = MeasuringOf(Model()).GetToothMeasurements();
        const auto found = measurements.find(c.id);
        ASSERT_TRUE(found != measurements.end() && found->second);
        Zelk::Math::Point ends[2];
        for (int i = 0; i < 2; ++i) {
            const auto& point = found->second->GetPoints()[std::size_t(i)].point;
            ends[i] = point.position * ItemsOf(Model()).GetGeometryObjectMatrix(point.objectType);
        }
        EXPECT_GT(ZelkTest::InkAlong(six->GetView(c.own), ends[0], ends[1], active), 3)
            << "the width's line on its own jaw";
        EXPECT_EQ(ZelkTest::InkAlong(six->GetView(c.other), ends[0], ends[1], active), 0)
            << "the width's line over the other jaw";
    }
}

TEST_F(AnalysisTabRoadTest, TheShownTabMeasuresTheFirstToothOfItsAnalysisAtOnce)
{
    // Shown with nothing to pick, the tab starts the Bolton analysis's first tooth, 17, without an
    // undo step: two right clicks on the model give its width.
    const int steps = History().GetUndoCount();
    AnalisysTabWidget* tab = ShowAnalysisTab();
    ASSERT_NE(tab, nullptr);
    ASSERT_TRUE(ShowWindow());
    EXPECT_EQ(History().GetUndoCount(), steps);
    EXPECT_EQ(PickingOf(Model()).GetPickTool(), Zelk::Geometry::PickTool::ToothMeasurement);
    EXPECT_EQ(ParametersOf(Model()).GetParameters().toothMeasurementId, 6);
    Zelk::Components::MeasurementEdit* tooth17 = tab->FindGridField(6);
    EXPECT_EQ(tooth17->styleSheet(), QStringLiteral("border-width: 2px;border-color: rgb(64, 64, 255);"));
    EXPECT_EQ(tab->GetActiveMeasurementLabel()->text(), QStringLiteral("Tooth 17"));

    Zelk::Components::GLWidget* view = ShownView();
    ASSERT_NE(view, nullptr);
    ModelFileFixtures::WaitForSteadySize(*view);
    const float width = PickWidth(view, view->width() / 30);
    ASSERT_GT(width, 0.5f);
    ZelkTest::WaitForEffect([&] { return std::abs(FieldValue(tooth17) - width) < 0.06; });
    EXPECT_NEAR(FieldValue(tooth17), width, 0.06) << tooth17->text().toStdString();

    // Shown again later, the tab goes on with the tooth the user was at.
    ClickTabButton(QStringLiteral("Notes"));
    ClickTabButton(QStringLiteral("Analysis"));
    EXPECT_EQ(ParametersOf(Model()).GetParameters().toothMeasurementId, 6);
}

TEST_F(AnalysisTabRoadTest, TheToothBeingMeasuredHasItsBlueBorderInBothSkins)
{
    // The skin is the application's: the next tests get the one this test found.
    const QString styleSheet = qApp->styleSheet();
    const QPalette palette = QApplication::palette();
    const int layout = Settings::Instance().GetLayout();
    for (const MainWindow::Action skin : { MainWindow::Action::SkinLight, MainWindow::Action::SkinDark }) {
        SCOPED_TRACE(static_cast<int>(skin));
        Trigger(skin);
        AnalisysTabWidget* tab = ShowAnalysisTab();
        ASSERT_NE(tab, nullptr);
        Zelk::Components::MeasurementEdit* field = tab->FindGridField(ParametersOf(Model()).GetParameters().toothMeasurementId);
        ASSERT_NE(field, nullptr);
        ScrollTo(tab, field);
        ASSERT_EQ(field->styleSheet(), QStringLiteral("border-width: 2px;border-color: rgb(64, 64, 255);"));
        // The field as the screen shows it: its left edge in the border's blue.
        const QImage picture = field->grab().toImage();
        const QColor edge = picture.pixelColor(0, picture.height() / 2);
        EXPECT_LT(std::abs(edge.red() - 64) + std::abs(edge.green() - 64) + std::abs(edge.blue() - 255), 40)
            << edge.name().toStdString();
        // The name of the tooth reads in the skin chosen while the tab is in front.
        const bool dark = skin == MainWindow::Action::SkinDark;
        Trigger(dark ? MainWindow::Action::SkinLight : MainWindow::Action::SkinDark);
        ZelkTest::WaitForEffect([&] { return tab->GetActiveMeasurementLabel()->styleSheet().contains(dark ? "192, 0, 0" : "255, 110, 110"); });
        EXPECT_TRUE(tab->GetActiveMeasurementLabel()->styleSheet().contains(dark ? "192, 0, 0" : "255, 110, 110"))
            << tab->GetActiveMeasurementLabel()->styleSheet().toStdString();
        ClickTabButton(QStringLiteral("Notes"));
    }
    qApp->setStyleSheet(styleSheet);
    QApplication::setPalette(palette);
    Settings::Instance().SetLayout(layout);
}
