// Cephalometry the way a user does it: the tab from the tab selector, the commands that leave it.
#include "HandbookPages.h"
#include "PageLanguage.h"
#include "MainWindowFileCommandsFixture.h"

#include "support/ActiveWindow.h"
#include "support/FileDialogSteps.h"
#include "support/PdfProbe.h"
#include "support/PointerDrag.h"
#include "support/TempDir.h"

#include "zelk/components/views/BaseViewWidget.h"
#include "zelk/cephalometry/Cephalometry.h"
#include "zelk/components/tabs/cephalometry/CephalometryLiveTable.h"
#include "zelk/components/tabs/cephalometry/CephalometryTabWidget.h"
#include "zelk/components/tabs/cephalometry/CustomCephalometryHelp.h"
#include "zelk/components/views/GLWidget.h"
#include "zelk/components/tabs/pictures/PictureInfoDialog.h"
#include "zelk/components/pictures/PictureListView.h"
#include "zelk/components/tabs/pictures/PictureTabWidget.h"
#include "zelk/components/pictures/SinglePictureDelegate.h"
#include "zelk/components/views/PictureWidget.h"
#include "zelk/components/controls/ReadableColour.h"
#include "zelk/components/pictures/ViewPictureWidget.h"
#include "zelk/components/tabs/pictures/TakePictureDialog.h"
#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/layers/Layer.h"
#include "zelk/layers/LayerContainer.h"
#include "zelk/studies/Study.h"
#include "zelk/images/InternalImage.h"
#include "zelk/components/tabframe/TabVisibility.h"
#include "translations/LanguageResources.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTimer>
#include <QToolBox>
#include <QScreen>
#include <QStackedWidget>
#include <QImage>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QTranslator>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <vector>

using Vexa::MainWindow;

namespace {

int Level(QRgb pixel) { return (qRed(pixel) + qGreen(pixel) + qBlue(pixel)) / 3; }

// Answers the next modal window when it comes up, from inside its own event loop.
void WhenModal(std::function<void(QWidget*)> answer)
{
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, answer] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        timer->stop();
        timer->deleteLater();
        answer(modal);
    });
    timer->start();
}

// Chooses the entry of the next pop-up menu when it is open.
void WhenPopup(const QString& entry, QStringList* offered = nullptr)
{
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, entry, offered] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        timer->stop();
        timer->deleteLater();
        QAction* chosen = nullptr;
        for (QAction* action : menu->actions()) {
            if (offered)
                *offered << action->text();
            if (action->text() == entry)
                chosen = action;
        }
        menu->close();
        if (chosen)
            chosen->trigger();
    });
    timer->start();
}

// What a right click gives the widget: its context menu event.
void RightClickMenu(QWidget* widget, const QPoint& at)
{
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, widget->mapToGlobal(at));
    QApplication::sendEvent(widget, &event);
}

QPushButton* ButtonTexted(QWidget* parent, const QString& text)
{
    for (QPushButton* button : parent->findChildren<QPushButton*>())
        if (button->text().remove(QLatin1Char('&')) == text)
            return button;
    return nullptr;
}

// Right clicks the points of the shipped Steiner analysis in the view, in their order, on a skull
// looking to the right of the screen or, facingLeft, to the left. In millimetres with z up: S, N, A
// (SNA 84), B (SNB 78), Pog, Me, Go, then the incisor tips and apices; Gn is derived. ANB is 6.
void ClickSteinerPoints(QWidget* view, bool facingLeft)
{
    const double kRadians = 3.14159265358979 / 180.0;
    const auto fromNasion = [kRadians](double angle, double length) {
        return QPointF(70.0 - length * std::cos(angle * kRadians), -length * std::sin(angle * kRadians));
    };
    const QPointF skull[] = { { 0, 0 }, { 70, 0 }, fromNasion(84, 55), fromNasion(78, 100), { 55, -108 },
        { 45, -115 }, { 5, -75 }, { 66, -70 }, { 58, -45 }, { 63, -68 }, { 48, -92 } };
    const double scale = 0.35 * view->height() / 115.0;
    for (const QPointF& p : skull) {
        const int x = int(std::lround(view->width() / 2 + scale * (p.x() - 35.0)));
        const int y = int(std::lround(view->height() / 2 - scale * (p.y() + 57.0)));
        QTest::mouseClick(view, Qt::RightButton, Qt::NoModifier, QPoint(facingLeft ? view->width() - x : x, y));
    }
}

// The value the results table shows for the symbol, in either decimal mark, or a failure.
double ResultOf(Zelk::Components::CephalometryLiveTable* table, const QString& symbol)
{
    if (!table) {
        ADD_FAILURE() << "no results table";
        return 0.0;
    }
    QStandardItemModel* values = table->GetModel();
    for (int row = 0; row < values->rowCount(); ++row)
        if (values->index(row, 1).data().toString() == symbol)
            return values->index(row, 3).data().toString().replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
    ADD_FAILURE() << "no " << symbol.toStdString() << " row";
    return 0.0;
}

class CephalometryRoadTest : public MainWindowFileCommandsTest {
protected:
    void SetUp() override
    {
        MainWindowFileCommandsTest::SetUp();
        if (HasFatalFailure())
            return;
        m_window->resize(1100, 860);
        ASSERT_TRUE(ShowWindow());
        QApplication::processEvents();
    }
    // The analysis definition of that file in the program's folder, where "Import cefalometry" puts
    // it, the cube study opened and a picture of its one view taken into the case.
    void OpenStudyWithPictureAndDefinition(const QString& source, const QString& name)
    {
        const QString folder = QString::fromStdWString(Settings::Instance().GetCephalometryDirectory());
        QDir().mkpath(folder);
        QFile::remove(QDir(folder).filePath(name));
        ASSERT_TRUE(QFile::copy(source, QDir(folder).filePath(name)));
        m_dialogs.nextFile = m_studyPath;
        m_window->GetAction(MainWindow::Action::OpenStudy)->trigger();
        m_window->GetAction(MainWindow::Action::OneView)->trigger();
        m_window->GetAction(MainWindow::Action::ResetView)->trigger();
        m_dialogs.acceptDialogs = true;
        m_dialogs.beforeAccept = [](QDialog* dialog) {
            auto* take = qobject_cast<Zelk::Components::TakePictureDialog*>(dialog);
            ASSERT_NE(take, nullptr);
            take->GetInsideModelButton()->setChecked(true);
            take->GetNameEdit()->setText(QStringLiteral("Lateral"));
            take->GetPixelsButton()->setChecked(true);
        };
        m_window->GetAction(MainWindow::Action::TakePicture)->trigger();
        ASSERT_EQ(RecordsOf(Model()).GetInternalImages().size(), 1u);
    }
    // "Start": the picture is chosen in its list, and the calibration is declined. offered gets
    // the pictures the list showed.
    void StartOnTheFirstPicture(Zelk::Components::CephalometryTabWidget* tab, QStringList& offered)
    {
        QPushButton* start = ButtonTexted(tab, QStringLiteral("Start"));
        ASSERT_NE(start, nullptr);
        WhenModal([&offered](QWidget* modal) {
            auto* list = modal->findChild<QListView*>();
            ASSERT_NE(list, nullptr);
            for (int row = 0; row < list->model()->rowCount(); ++row)
                offered << list->model()->index(row, 0).data().toString();
            list->setCurrentIndex(list->model()->index(0, 0));
            WhenModal([](QWidget* question) {
                auto* box = qobject_cast<QMessageBox*>(question);
                ASSERT_NE(box, nullptr);
                EXPECT_EQ(box->windowTitle(), QStringLiteral("Calibration"));
                box->button(QMessageBox::No)->click();
            });
            ButtonTexted(modal, QStringLiteral("Apply"))->click();
        });
        start->click();
        QApplication::processEvents();
    }
    // The share of the middle of the one view that differs from its corner, the background.
    double CoveredMiddle() const
    {
        Zelk::Components::GLWidget* view = m_window->GetLayout(MainWindow::OneView)->GetViewState().activeGLWidget;
        if (!view)
            return 0.0;
        const QImage image = view->ScreenShot();
        const QRgb background = image.pixel(3, image.height() - 3);
        int covered = 0, counted = 0;
        for (int y = image.height() / 3; y < image.height() * 2 / 3; y += 2)
            for (int x = image.width() / 3; x < image.width() * 2 / 3; x += 2, ++counted)
                covered += std::abs(Level(image.pixel(x, y)) - Level(background)) > 12;
        return counted ? double(covered) / counted : 0.0;
    }
};

} // namespace

TEST_F(CephalometryRoadTest, CommandsThatLeaveTheTabLeaveAViewThatDraws)
{
    QAction* cephalometry = TabSelectorAction(QStringLiteral("Cefalometry"));
    ASSERT_NE(cephalometry, nullptr);
    m_window->GetAction(MainWindow::Action::OneView)->trigger();
    m_window->GetAction(MainWindow::Action::ResetView)->trigger();
    const double before = CoveredMiddle();
    ASSERT_GT(before, 0.3) << "the cube fills the middle of the view";

    struct Row {
        const char* name;
        std::function<void()> leave;
    };
    const Row rows[] = {
        { "opening a study", [this] {
             m_dialogs.nextFile = m_studyPath;
             m_dialogs.nextAnswer = Zelk::Components::UserDialogs::Answer::No;
             m_window->GetAction(MainWindow::Action::OpenStudy)->trigger();
         } },
        { "the semi-automatic set-up", [this] {
             m_dialogs.acceptDialogs = true;
             m_window->GetAction(MainWindow::Action::SemiautomaticSetup)->trigger();
         } },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        cephalometry->trigger();
        QApplication::processEvents();
        ASSERT_EQ(m_window->GetCurrentLayout(), m_window->GetLayout(MainWindow::OneView));
        row.leave();
        QApplication::processEvents();
        EXPECT_NE(m_window->GetTabStack()->currentWidget(), m_window->GetTab(MainWindow::CephalometryTab));
        m_window->GetAction(MainWindow::Action::OneView)->trigger();
        m_window->GetAction(MainWindow::Action::ResetView)->trigger();
        EXPECT_GT(CoveredMiddle(), before * 0.8) << "the model is drawn again";
    }
}

TEST_F(CephalometryRoadTest, APictureOfTheCaseIsTracedPointByPoint)
{
    // A picture of the case: the view with the red cube, taken into the case.
    OpenStudyWithPictureAndDefinition(ZelkTest::DataFile("cephalometry/lateral.xml"), QStringLiteral("lateral.xml"));
    ASSERT_FALSE(HasFatalFailure());

    QAction* cephalometry = TabSelectorAction(QStringLiteral("Cefalometry"));
    ASSERT_NE(cephalometry, nullptr);
    cephalometry->trigger();
    QApplication::processEvents();
    auto* tab = qobject_cast<Zelk::Components::CephalometryTabWidget*>(m_window->GetTab(MainWindow::CephalometryTab));
    ASSERT_NE(tab, nullptr);
    ASSERT_TRUE(tab->isVisible());
    ASSERT_EQ(tab->GetDefinitionsBox()->count(), 1);
    QStringList offered;
    StartOnTheFirstPicture(tab, offered);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(offered.size(), 1);
    EXPECT_TRUE(offered.front().startsWith(QStringLiteral("Lateral"))) << offered.front().toStdString();
    EXPECT_EQ(tab->GetToolBox()->currentIndex(), 1);
    Zelk::Cephalometry::Cephalometry* analysis = CephalometryOf(Model()).GetCurrentCephalometry();
    ASSERT_NE(analysis, nullptr);
    EXPECT_EQ(analysis->GetCurrentPointIndex(), 0);

    // The points still to place read in both skins: the next one, the others.
    QListWidget* pointList = tab->GetPointList();
    ASSERT_GT(pointList->count(), 1);
    const auto worstContrast = [pointList] {
        double worst = 21.0;
        const QColor ground = pointList->palette().color(QPalette::Base);
        for (int row = 0; row < pointList->count(); ++row)
            worst = std::min(worst, Zelk::Components::ContrastRatio(pointList->item(row)->foreground().color(), ground));
        return worst;
    };
    for (const char* skin : { "Dark", "Light" }) {
        SCOPED_TRACE(skin);
        ChooseSkin(skin);
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_TRUE(QTest::qWaitFor([&] { return worstContrast() >= 4.5; }, 5000)) << worstContrast();
        if (!qEnvironmentVariableIsEmpty("ZELK_KEEP_SCREENSHOTS"))
            m_window->grab().save(QString::fromLocal8Bit(qgetenv("ZELK_KEEP_SCREENSHOTS"))
                + QStringLiteral("cephalometry-list-%1.png").arg(QLatin1String(skin)));
    }

    // The one view shows the picture: the cube's red, although the objects are hidden.
    ASSERT_EQ(m_window->GetCurrentLayout(), m_window->GetLayout(MainWindow::OneView));
    Zelk::Components::GLWidget* view = m_window->GetLayout(MainWindow::OneView)->GetViewState().activeGLWidget;
    ASSERT_NE(view, nullptr);
    QImage shown = view->ScreenShot();
    // Fitted to the view: the picture's cube, a third of the picture's width, is a large red field.
    int red = 0, counted = 0;
    for (int y = 0; y < shown.height(); y += 3)
        for (int x = 0; x < shown.width(); x += 3, ++counted)
            red += qRed(shown.pixel(x, y)) > 150 && qGreen(shown.pixel(x, y)) < 90;
    EXPECT_GT(red, counted / 20) << "the picture is drawn";

    if (!qEnvironmentVariableIsEmpty("ZELK_KEEP_SCREENSHOTS"))
        view->ScreenShot().save(QString::fromLocal8Bit(qgetenv("ZELK_KEEP_SCREENSHOTS")) + QStringLiteral("cephalometry-first-point.png"));
    // Right clicks on the picture place the points in their order.
    const int w = view->width(), h = view->height();
    const QPoint places[] = { QPoint(w / 3, h / 3), QPoint(w * 2 / 3, h / 3), QPoint(w * 2 / 3, h * 2 / 3),
        QPoint(w / 2, h * 3 / 4) };
    // The help picture of the first point stands over the view, clear of its text lines at the
    // top (the selection and the hint to pick the point) and of the place where the point goes.
    QWidget* help = tab->GetHelpWindow();
    ASSERT_NE(help, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([help] { return help->isVisible(); }, 3000));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(help));
    const QRect viewArea(view->mapToGlobal(QPoint(0, 0)), view->size());
    const QRect textLines(viewArea.topLeft(), QSize(viewArea.width(), 80));
    EXPECT_FALSE(help->frameGeometry().intersects(textLines)) << "the help covers the hint";
    EXPECT_FALSE(help->frameGeometry().contains(view->mapToGlobal(places[0]))) << "the help covers the point";
    EXPECT_TRUE(help->frameGeometry().intersects(viewArea));
    EXPECT_TRUE(help->screen()->availableGeometry().contains(help->frameGeometry()));
    if (!qEnvironmentVariableIsEmpty("ZELK_KEEP_SCREENSHOTS"))
        help->screen()->grabWindow(0).save(
            QString::fromLocal8Bit(qgetenv("ZELK_KEEP_SCREENSHOTS")) + QStringLiteral("cephalometry-help-screen.png"));
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(analysis->GetCurrentPointIndex(), i);
        QTest::mouseClick(view, Qt::RightButton, Qt::NoModifier, places[i]);
        QApplication::processEvents();
        ASSERT_NE(analysis->GetPoint(i), nullptr);
        EXPECT_TRUE(analysis->GetPoint(i)->placed);
    }
    EXPECT_TRUE(analysis->AreAllPointsPlaced());
    // The markers are large enough to see: each placed point covers a patch of its green.
    const QImage traced = view->ScreenShot();
    int green = 0;
    for (int y = 0; y < traced.height(); ++y)
        for (int x = 0; x < traced.width(); ++x)
            green += qGreen(traced.pixel(x, y)) > 150 && qRed(traced.pixel(x, y)) < 100 && qBlue(traced.pixel(x, y)) < 100;
    EXPECT_GT(green, 4 * 40) << "four markers of the placed points";
    if (!qEnvironmentVariableIsEmpty("ZELK_KEEP_SCREENSHOTS"))
        traced.save(QString::fromLocal8Bit(qgetenv("ZELK_KEEP_SCREENSHOTS")) + QStringLiteral("cephalometry-view.png"));
    if (!qEnvironmentVariableIsEmpty("ZELK_KEEP_SCREENSHOTS")) {
        QApplication::processEvents();
        m_window->grab().save(QString::fromLocal8Bit(qgetenv("ZELK_KEEP_SCREENSHOTS")) + QStringLiteral("cephalometry-traced.png"));
    }

    // "Results": the values of the traced analysis come up in their table (the offer of a results
    // picture declined). S-N is the distance of the first two points, which the clicks put apart.
    QPushButton* results = ButtonTexted(tab, QStringLiteral("Results"));
    ASSERT_NE(results, nullptr);
    ASSERT_TRUE(results->isEnabled());
    // The question comes up in front of the results window, which it belongs to, its No button
    // there to click.
    WhenModal([tab](QWidget* question) {
        auto* box = qobject_cast<QMessageBox*>(question);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->text(), QStringLiteral("Do you want to add results picture?"));
        ASSERT_NE(tab->GetResultsTableWindow(), nullptr);
        EXPECT_TRUE(tab->GetResultsTableWindow()->isVisible());
        EXPECT_EQ(box->parentWidget() ? box->parentWidget()->window() : nullptr, tab->GetResultsTableWindow());
        QAbstractButton* no = box->button(QMessageBox::No);
        ASSERT_TRUE(QTest::qWaitForWindowActive(box));
        ASSERT_TRUE(no->isVisible());
        EXPECT_EQ(QApplication::widgetAt(no->mapToGlobal(no->rect().center())), no) << "covered by another window";
        QTest::mouseClick(no, Qt::LeftButton);
    });
    results->click();
    QApplication::processEvents();
    Zelk::Components::CephalometryLiveTable* table = tab->GetResultsTableWindow();
    ASSERT_NE(table, nullptr);
    EXPECT_TRUE(table->isVisible());
    // The window comes up over the program, whole on the screen, and leaves its menu bar free.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(table));
    const QRect menuBar(m_window->menuBar()->mapToGlobal(QPoint(0, 0)), m_window->menuBar()->size());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !table->frameGeometry().intersects(menuBar); }, 3000))
        << "the results cover the menu bar";
    EXPECT_TRUE(table->frameGeometry().intersects(m_window->frameGeometry()));
    EXPECT_TRUE(table->screen()->availableGeometry().contains(table->frameGeometry()));
    if (!qEnvironmentVariableIsEmpty("ZELK_KEEP_SCREENSHOTS"))
        table->screen()->grabWindow(0).save(
            QString::fromLocal8Bit(qgetenv("ZELK_KEEP_SCREENSHOTS")) + QStringLiteral("cephalometry-results-screen.png"));
    QStandardItemModel* values = table->GetModel();
    ASSERT_GT(values->rowCount(), 0);
    QStringList cells;
    for (int column = 0; column < values->columnCount(); ++column)
        cells << values->index(0, column).data().toString();
    EXPECT_TRUE(cells.join(QLatin1Char('|')).contains(QStringLiteral("S-N"))) << cells.join('|').toStdString();
    bool number = false;
    for (const QString& cell : cells) {
        const double value = cell.toDouble(&number);
        if (number && value > 1.0)
            break;
        number = false;
    }
    EXPECT_TRUE(number) << "a measured value: " << cells.join('|').toStdString();
}

TEST_F(CephalometryRoadTest, AnImportedXRayBecomesTheCephalogram)
{
    const QString folder = QString::fromStdWString(Settings::Instance().GetCephalometryDirectory());
    QDir().mkpath(folder);
    QFile::remove(QDir(folder).filePath(QStringLiteral("lateral.xml")));
    ASSERT_TRUE(QFile::copy(ZelkTest::DataFile("cephalometry/lateral.xml"), QDir(folder).filePath(QStringLiteral("lateral.xml"))));

    // "Import XRay file", calibrated with two right clicks 100 pixels apart as 25 mm.
    QImage xray(240, 200, QImage::Format_RGB32);
    xray.fill(qRgb(70, 70, 70));
    for (int y = 40; y < 160; ++y)
        for (int x = 60; x < 180; ++x)
            xray.setPixel(x, y, qRgb(230, 230, 230));
    const QString path = m_dir.FilePath(QStringLiteral("lateral.png"));
    ASSERT_TRUE(xray.save(path));
    m_dialogs.nextFile = path;
    m_dialogs.nextAnswer = Zelk::Components::UserDialogs::Answer::No;
    QAction* import = m_window->findChild<QAction*>(QStringLiteral("ImportXRayFileAction"));
    ASSERT_NE(import, nullptr);
    import->trigger();
    auto* viewer = m_window->findChild<Zelk::Components::ViewPictureWidget*>();
    ASSERT_NE(viewer, nullptr);
    QTest::mouseClick(viewer->GetCanvas(), Qt::RightButton, Qt::NoModifier, QPoint(70, 100));
    QTest::mouseClick(viewer->GetCanvas(), Qt::RightButton, Qt::NoModifier, QPoint(170, 100));
    viewer->SetLength(25);
    ButtonTexted(viewer, QStringLiteral("Calibrate"))->click();
    ButtonTexted(viewer, QStringLiteral("Ok"))->click();
    QApplication::processEvents();
    ASSERT_GT(m_window->GetStudy()->GetLayerContainer().GetLayerCount(), 0u);

    // The pictures tab makes the cephalograms of the volume and sets the first as the cephalogram.
    QAction* pictures = TabSelectorAction(QStringLiteral("Pictures"));
    ASSERT_NE(pictures, nullptr);
    pictures->trigger();
    auto* tab = qobject_cast<Zelk::Components::PictureTabWidget*>(m_window->GetTab(MainWindow::PicturesTab));
    ASSERT_NE(tab, nullptr);
    ASSERT_TRUE(tab->isVisible());
    Zelk::Components::PictureListView* list = tab->GetPictureList();
    EXPECT_EQ(list->GetItemCount(), 0);
    QStringList offered;
    WhenPopup(QStringLiteral("Generate cephalometry picture"), &offered);
    RightClickMenu(list, QPoint(20, list->height() - 10));
    QApplication::processEvents();
    EXPECT_EQ(offered, QStringList { QStringLiteral("Generate cephalometry picture") }) << "nothing selected";
    ASSERT_EQ(list->GetItemCount(), 2);
    EXPECT_TRUE(list->GetItem(0)->GetCaption().startsWith(QStringLiteral("Model A - Generated (CA)")))
        << list->GetItem(0)->GetCaption().toStdString();

    QWidget* first = list->GetItem(0);
    QTest::mouseClick(first, Qt::LeftButton, Qt::NoModifier, first->rect().center());
    offered.clear();
    WhenPopup(QStringLiteral("Set as cephalogram"), &offered);
    RightClickMenu(first, first->rect().center());
    QApplication::processEvents();
    EXPECT_TRUE(offered.contains(QStringLiteral("Set as cephalogram"))) << offered.join(QLatin1Char(',')).toStdString();
    EXPECT_TRUE(list->GetItem(0)->GetCaption().startsWith(QStringLiteral("Model A - Generated (CA) (*)")))
        << list->GetItem(0)->GetCaption().toStdString();

    // Tracing on it: no picture choice and no calibration question, since it is calibrated.
    TabSelectorAction(QStringLiteral("Cefalometry"))->trigger();
    QApplication::processEvents();
    auto* cephalometry = qobject_cast<Zelk::Components::CephalometryTabWidget*>(m_window->GetTab(MainWindow::CephalometryTab));
    ASSERT_NE(cephalometry, nullptr);
    ButtonTexted(cephalometry, QStringLiteral("Start"))->click();
    QApplication::processEvents();
    Zelk::Cephalometry::Cephalometry* analysis = CephalometryOf(Model()).GetCurrentCephalometry();
    ASSERT_NE(analysis, nullptr);
    EXPECT_EQ(cephalometry->GetToolBox()->currentIndex(), 1);
    Zelk::Components::GLWidget* view = m_window->GetLayout(MainWindow::OneView)->GetViewState().activeGLWidget;
    ASSERT_EQ(m_window->GetCurrentLayout(), m_window->GetLayout(MainWindow::OneView));
    const QImage shown = view->ScreenShot();
    int light = 0, counted = 0;
    for (int y = 0; y < shown.height(); y += 3)
        for (int x = 0; x < shown.width(); x += 3, ++counted)
            light += Level(shown.pixel(x, y)) > 60;
    EXPECT_GT(light, counted / 5) << "the cephalogram fills the view";
    QTest::mouseClick(view, Qt::RightButton, Qt::NoModifier, QPoint(view->width() / 3, view->height() / 2));
    QApplication::processEvents();
    EXPECT_TRUE(analysis->GetPoint(0)->placed);
    EXPECT_EQ(analysis->GetCurrentPointIndex(), 1);

    // A point on the light part of the picture: its name reads there as over the dark part, the
    // name's colour against what borders it as the view's other texts read.
    QTest::mouseClick(view, Qt::RightButton, Qt::NoModifier, QPoint(view->width() / 2, view->height() / 2));
    QApplication::processEvents();
    ASSERT_TRUE(analysis->GetPoint(1)->placed);
    QCheckBox* names = nullptr;
    for (QCheckBox* box : cephalometry->findChildren<QCheckBox*>())
        if (box->text() == QStringLiteral("Show cephalometry point name"))
            names = box;
    ASSERT_NE(names, nullptr);
    if (!names->isChecked())
        names->click();
    ASSERT_TRUE(names->isChecked());
    for (const char* skin : { "Dark", "Light" }) {
        SCOPED_TRACE(skin);
        ChooseSkin(skin);
        ASSERT_FALSE(HasFatalFailure());
        const QImage named = view->ScreenShot();
        names->click();
        const QImage plain = view->ScreenShot();
        names->click();
        ASSERT_EQ(named.size(), plain.size());
        if (!qEnvironmentVariableIsEmpty("ZELK_KEEP_SCREENSHOTS"))
            named.save(QString::fromLocal8Bit(qgetenv("ZELK_KEEP_SCREENSHOTS"))
                + QStringLiteral("cephalometry-names-%1.png").arg(QLatin1String(skin)));
        // The names' letters: the changed pixels of the points' own green; their border: the other
        // pixels within two of them.
        const QColor green(0, 255, 0);
        const auto isLetter = [&](int x, int y) {
            const QColor c = named.pixelColor(x, y);
            return named.pixel(x, y) != plain.pixel(x, y) && c.green() > 200 && c.red() < 60 && c.blue() < 60;
        };
        std::vector<double> border;
        int letters = 0;
        for (int y = 2; y < named.height() - 2; ++y)
            for (int x = 2; x < named.width() - 2; ++x) {
                if (!isLetter(x, y))
                    continue;
                ++letters;
                for (int dy = -2; dy <= 2; ++dy)
                    for (int dx = -2; dx <= 2; ++dx)
                        if (!isLetter(x + dx, y + dy))
                            border.push_back(Zelk::Components::ContrastRatio(green, named.pixelColor(x + dx, y + dy)));
            }
        ASSERT_GT(letters, 10) << "the names are written";
        std::sort(border.begin(), border.end());
        // Most of the border, its lower quarter included, sets the letters off.
        EXPECT_GE(border[border.size() / 4], 4.5);
    }
}

TEST_F(CephalometryRoadTest, AnImportedPhotographKeepsItsCalibratedSize)
{
    // A real photograph of 2560 x 1600 (Debian's plasma-workspace-wallpapers); two right clicks
    // 400 pixels apart as 20 mm make it 512 x 320.
    m_dialogs.nextFile = QStringLiteral("/usr/share/wallpapers/Autumn/contents/images/2560x1600.jpg");
    ASSERT_TRUE(QFile::exists(m_dialogs.nextFile));
    m_dialogs.nextAnswer = Zelk::Components::UserDialogs::Answer::No;
    QAction* import = m_window->findChild<QAction*>(QStringLiteral("ImportXRayFileAction"));
    ASSERT_NE(import, nullptr);
    ASSERT_TRUE(import->isEnabled());
    import->trigger();
    auto* viewer = m_window->findChild<Zelk::Components::ViewPictureWidget*>();
    ASSERT_NE(viewer, nullptr);
    ASSERT_TRUE(viewer->isVisible());
    QPushButton* ok = ButtonTexted(viewer, QStringLiteral("Ok"));
    EXPECT_FALSE(ok->isEnabled());
    QTest::mouseClick(viewer->GetCanvas(), Qt::RightButton, Qt::NoModifier, QPoint(100, 300));
    QTest::mouseClick(viewer->GetCanvas(), Qt::RightButton, Qt::NoModifier, QPoint(500, 300));
    viewer->SetLength(20);
    ButtonTexted(viewer, QStringLiteral("Calibrate"))->click();
    ASSERT_TRUE(ok->isEnabled());
    ok->click();
    QApplication::processEvents();

    // The picture's rows are the volume's slices and its columns their rows.
    const Zelk::Layers::LayerContainer& volume = m_window->GetStudy()->GetLayerContainer();
    ASSERT_EQ(volume.GetLayerCount(), 320u);
    EXPECT_EQ(volume.GetLayer(0)->GetHeight(), 512u);
}

// The shipped Steiner analysis traced by right clicks on a cephalogram facing right and on its
// mirror image, a cephalogram of the other side: the results table shows the same ANB, A ahead of
// B, either way.
TEST_F(CephalometryRoadTest, TheSteinerValuesDoNotDependOnTheWayTheFaceLooks)
{
    OpenStudyWithPictureAndDefinition(QStringLiteral(ZELK_SHIPPED_STEINER), QStringLiteral("Steiner.xml"));
    ASSERT_FALSE(HasFatalFailure());

    TabSelectorAction(QStringLiteral("Cefalometry"))->trigger();
    auto* tab = qobject_cast<Zelk::Components::CephalometryTabWidget*>(m_window->GetTab(MainWindow::CephalometryTab));
    ASSERT_NE(tab, nullptr);
    ZelkTest::WaitForEffect([tab] { return tab->isVisible(); });
    ASSERT_TRUE(tab->isVisible());
    const int steiner = tab->GetDefinitionsBox()->findText(QStringLiteral("Steiner"), Qt::MatchStartsWith);
    ASSERT_GE(steiner, 0);
    tab->GetDefinitionsBox()->setCurrentIndex(steiner);
    WhenModal([](QWidget* modal) {
        auto* list = modal->findChild<QListView*>();
        ASSERT_NE(list, nullptr);
        list->setCurrentIndex(list->model()->index(0, 0));
        WhenModal([](QWidget* question) { qobject_cast<QMessageBox*>(question)->button(QMessageBox::No)->click(); });
        ButtonTexted(modal, QStringLiteral("Apply"))->click();
    });
    ButtonTexted(tab, QStringLiteral("Start"))->click();
    Zelk::Cephalometry::Cephalometry* analysis = nullptr;
    const auto tracingFromTheFirstPoint = [&] {
        analysis = CephalometryOf(Model()).GetCurrentCephalometry();
        return analysis && analysis->GetCurrentPointIndex() == 0;
    };
    ZelkTest::WaitForEffect(tracingFromTheFirstPoint);
    ASSERT_TRUE(tracingFromTheFirstPoint());
    Zelk::Components::GLWidget* view = m_window->GetLayout(MainWindow::OneView)->GetViewState().activeGLWidget;
    ASSERT_NE(view, nullptr);

    const auto anb = [&](bool facingLeft) -> double {
        ClickSteinerPoints(view, facingLeft);
        EXPECT_TRUE(analysis->AreAllPointsPlaced());
        WhenModal([](QWidget* question) { qobject_cast<QMessageBox*>(question)->button(QMessageBox::No)->click(); });
        ButtonTexted(tab, QStringLiteral("Results"))->click();
        const auto shown = [tab] { return tab->GetResultsTableWindow() && tab->GetResultsTableWindow()->isVisible(); };
        ZelkTest::WaitForEffect(shown);
        EXPECT_TRUE(shown()) << "the results table";
        return ResultOf(tab->GetResultsTableWindow(), QStringLiteral("ANB"));
    };
    const double right = anb(false);
    EXPECT_NEAR(right, 6.0, 0.5) << "A ahead of B";

    // Again from the first point, on the picture of the other side.
    ButtonTexted(tab, QStringLiteral("Start from the beginning"))->click();
    ZelkTest::WaitForEffect(tracingFromTheFirstPoint);
    ASSERT_TRUE(tracingFromTheFirstPoint());
    const double left = anb(true);
    EXPECT_NEAR(left, right, 0.05);
}

// The soft-tissue profile drawn on the cephalogram is moved and turned as a whole by its control in
// the one view: the cross at its pivot with "Pan object" and "Pan pivot", the ring with "Rotate
// object"; each drag is one undo step and the case keeps the profile where it was left.
TEST_F(CephalometryRoadTest, TheSoftTissueProfileIsMovedAndTurnedByItsControlInTheView)
{
    OpenStudyWithPictureAndDefinition(ZelkTest::DataFile("cephalometry/lateral.xml"), QStringLiteral("lateral.xml"));
    ASSERT_FALSE(HasFatalFailure());
    QAction* cephalometry = TabSelectorAction(QStringLiteral("Cefalometry"));
    ASSERT_NE(cephalometry, nullptr);
    cephalometry->trigger();
    auto* tab = qobject_cast<Zelk::Components::CephalometryTabWidget*>(m_window->GetTab(MainWindow::CephalometryTab));
    ASSERT_NE(tab, nullptr);
    QStringList offered;
    StartOnTheFirstPicture(tab, offered);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(m_window->GetCurrentLayout(), m_window->GetLayout(MainWindow::OneView));
    Zelk::Components::GLWidget* view = m_window->GetLayout(MainWindow::OneView)->GetViewState().activeGLWidget;
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(ZelkTest::ShowActive(m_window));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view));
    Zelk::Cephalometry::Cephalometry* analysis = CephalometryOf(Model()).GetCurrentCephalometry();
    ASSERT_NE(analysis, nullptr);

    // "Draw soft tissue", then right clicks along a profile, then the tool off again.
    QAction* draw = nullptr;
    for (QAction* action : tab->findChildren<QAction*>())
        if (action->text() == QStringLiteral("Draw soft tissue"))
            draw = action;
    ASSERT_NE(draw, nullptr);
    ASSERT_TRUE(draw->isEnabled());
    draw->trigger();
    const int w = view->width(), h = view->height();
    for (const QPoint& at : { QPoint(w * 3 / 5, h / 3), QPoint(w * 2 / 3, h / 2), QPoint(w * 3 / 5, h * 2 / 3) })
        QTest::mouseClick(view, Qt::RightButton, Qt::NoModifier, at);
    ZelkTest::WaitForEffect([analysis] { return analysis->GetContours().size() == 1; });
    ASSERT_EQ(analysis->GetContours().size(), 1u);
    ASSERT_EQ(analysis->GetContours()[0].points.size(), 3u);
    ASSERT_EQ(analysis->GetCurrentContour(), 0);
    draw->trigger();
    ASSERT_FALSE(draw->isChecked());

    const auto contour = [analysis]() -> const Zelk::Cephalometry::CephalometryContour& {
        return analysis->GetContours()[0];
    };
    // Where a point of the picture shows in the view.
    const auto pixel = [this, view](const Zelk::Math::Point& p) {
        Zelk::Math::Matrix m;
        view->GetViewMatrix(m, true, true, true);
        m.Multiply(ParametersOf(Model()).GetParameters().globalMatrix);
        Zelk::Math::Point s = p;
        s.Transform(m);
        const int hw = view->width() / 2, hh = view->height() / 2;
        return QPoint(int(std::lround(s.x * hw + hw)), int(std::lround(hh - s.y * hh)));
    };
    const auto changedShare = [](const QImage& a, const QImage& b) {
        int changed = 0, counted = 0;
        for (int y = 0; y < a.height(); y += 2)
            for (int x = 0; x < a.width(); x += 2, ++counted)
                changed += std::abs(Level(a.pixel(x, y)) - Level(b.pixel(x, y))) > 40;
        return counted ? double(changed) / counted : 0.0;
    };
    const auto sameMatrix = [](const Zelk::Math::Matrix& a, const Zelk::Math::Matrix& b) {
        for (int i = 0; i < 16; ++i)
            if (std::abs(a[i] - b[i]) > 1e-4)
                return false;
        return true;
    };
    const auto choose = [this, view](MainWindow::Action action, int mode) {
        QAction* command = m_window->GetAction(action);
        ASSERT_TRUE(command->isEnabled());
        // The rotate tool is the one a case opens with: choosing it again would put it away.
        if (view->GetCameraState().objectMouseMode != mode)
            command->trigger();
        ASSERT_EQ(view->GetCameraState().objectMouseMode, mode);
    };
    const auto drag = [view](const std::vector<QPoint>& path) {
        ZelkTest::SendMouse(view, QEvent::MouseMove, path.front(), Qt::NoButton, Qt::NoButton);
        ZelkTest::SendMouse(view, QEvent::MouseButtonPress, path.front(), Qt::LeftButton, Qt::LeftButton);
        for (std::size_t i = 1; i < path.size(); ++i)
            ZelkTest::SendMouse(view, QEvent::MouseMove, path[i], Qt::NoButton, Qt::LeftButton);
        ZelkTest::SendMouse(view, QEvent::MouseButtonRelease, path.back(), Qt::LeftButton, Qt::NoButton);
    };

    // "Pan object": the cross at the pivot carries the profile; the camera stays.
    choose(MainWindow::Action::TranslateObject, 2);
    ASSERT_FALSE(HasFatalFailure());
    const Zelk::Math::Matrix camera = view->GetCameraState().rotation;
    const Zelk::Math::Point firstPoint = analysis->GetContourPointPosition(0, 0);
    const QImage before = view->ScreenShot();
    const QPoint grip = pixel(contour().point);
    drag({ grip, grip + QPoint(20, 10), grip + QPoint(40, 20) });
    const Zelk::Math::Point moved = analysis->GetContourPointPosition(0, 0);
    EXPECT_GT(moved.Distance(firstPoint), 1.0f) << "the profile followed the cursor";
    EXPECT_TRUE(sameMatrix(view->GetCameraState().rotation, camera)) << "the view did not turn";
    EXPECT_LE((pixel(moved) - (pixel(firstPoint) + QPoint(40, 20))).manhattanLength(), 3)
        << "the profile moved as far as the cursor";
    ZelkTest::WaitForEffect([&] { return changedShare(before, view->ScreenShot()) > 0.0005; });
    EXPECT_GT(changedShare(before, view->ScreenShot()), 0.0005) << "the view shows the profile moved";
    EXPECT_TRUE(m_window->GetStudy()->IsModified());

    // One undo puts it back, on screen too.
    m_window->GetAction(MainWindow::Action::Undo)->trigger();
    EXPECT_LT(analysis->GetContourPointPosition(0, 0).Distance(firstPoint), 1e-3f);
    ZelkTest::WaitForEffect([&] { return changedShare(before, view->ScreenShot()) < 0.0002; });
    EXPECT_LT(changedShare(before, view->ScreenShot()), 0.0002) << "the view shows it where it was";
    m_window->GetAction(MainWindow::Action::Redo)->trigger();
    ASSERT_LT(analysis->GetContourPointPosition(0, 0).Distance(moved), 1e-3f);

    // "Pan pivot": the cross goes, the profile stays.
    choose(MainWindow::Action::TranslatePivot, 3);
    ASSERT_FALSE(HasFatalFailure());
    const QPoint pivotAt = pixel(contour().point);
    const QPoint newPivotAt = pixel(moved);
    drag({ pivotAt, (pivotAt + newPivotAt) / 2, newPivotAt });
    EXPECT_LE((pixel(contour().point) - newPivotAt).manhattanLength(), 3) << "the pivot is where it was let go";
    EXPECT_LT(analysis->GetContourPointPosition(0, 0).Distance(moved), 1e-3f) << "the profile stayed";

    // "Rotate object": a quarter of the ring turns the profile about the pivot, which stays.
    choose(MainWindow::Action::RotateObject, 1);
    ASSERT_FALSE(HasFatalFailure());
    const Zelk::Math::Point pivot = contour().point;
    const Zelk::Math::Point lastPoint = analysis->GetContourPointPosition(0, 2);
    const float radius = contour().ringRadius;
    std::vector<QPoint> arc;
    for (int degrees = 0; degrees <= 90; degrees += 10) {
        const float a = float(degrees) * 3.14159265f / 180.0f;
        arc.push_back(pixel(pivot + Zelk::Math::Point(0.0f, radius * std::cos(a), radius * std::sin(a))));
    }
    const QImage unturned = view->ScreenShot();
    drag(arc);
    EXPECT_LT(contour().point.Distance(pivot), 1e-3f);
    const Zelk::Math::Point turned = analysis->GetContourPointPosition(0, 2);
    EXPECT_NEAR(turned.Distance(pivot), lastPoint.Distance(pivot), 1e-2f);
    EXPECT_GT(turned.Distance(lastPoint), 1.0f) << "the profile turned";
    EXPECT_EQ(contour().rotationAngle, 0.0f) << "the release ends the turn";
    ZelkTest::WaitForEffect([&] { return changedShare(unturned, view->ScreenShot()) > 0.0005; });
    EXPECT_GT(changedShare(unturned, view->ScreenShot()), 0.0005) << "the view shows the profile turned";
    if (!qEnvironmentVariableIsEmpty("ZELK_KEEP_SCREENSHOTS"))
        view->ScreenShot().save(
            QString::fromLocal8Bit(qgetenv("ZELK_KEEP_SCREENSHOTS")) + QStringLiteral("cephalometry-profile-turned.png"));

    // Saved and opened again, the profile is where it was left.
    const Zelk::Math::Matrix placement = contour().matrix;
    const QString saved = m_dir.FilePath(QStringLiteral("profile.vexa"));
    m_dialogs.nextSaveFile = saved;
    m_window->GetAction(MainWindow::Action::SaveStudyAs)->trigger();
    ASSERT_TRUE(m_dialogs.criticals.isEmpty()) << m_dialogs.criticals.join('\n').toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(saved); }, 10000));
    m_window->GetAction(MainWindow::Action::CloseStudy)->trigger();
    ASSERT_TRUE(QTest::qWaitFor([this] { return m_window->GetStudy() == nullptr; }, 10000));
    m_dialogs.nextFile = saved;
    m_window->GetAction(MainWindow::Action::OpenStudy)->trigger();
    ASSERT_TRUE(QTest::qWaitFor([this] { return m_window->GetStudy() != nullptr; }, 20000));
    Zelk::Cephalometry::Cephalometry* reopened = nullptr;
    for (Zelk::Images::InternalImage* picture : RecordsOf(Model()).GetInternalImages())
        if (picture && picture->GetCephalometry())
            reopened = picture->GetCephalometry();
    ASSERT_NE(reopened, nullptr);
    ASSERT_EQ(reopened->GetContours().size(), 1u);
    EXPECT_TRUE(sameMatrix(reopened->GetContours()[0].matrix, placement));
    EXPECT_LT(reopened->GetContours()[0].point.Distance(pivot), 1e-3f);
    EXPECT_LT(reopened->GetContourPointPosition(0, 2).Distance(turned), 1e-3f);
}

namespace {

// Answers the next modal window of that kind once it is up, from inside its own event loop.
template <typename Window>
void WhenModalOf(std::function<void(Window*)> answer)
{
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, answer] {
        auto* modal = qobject_cast<Window*>(QApplication::activeModalWidget());
        if (!modal || !modal->isVisible())
            return;
        timer->stop();
        timer->deleteLater();
        answer(modal);
    });
    timer->start();
}

template <typename Button>
Button* Texted(QWidget* parent, const QString& text)
{
    for (Button* button : parent->findChildren<Button*>())
        if (button->isVisible() && HandbookPages::Displayed(button->text()) == text)
            return button;
    return nullptr;
}

// The cephalometry page's road, in each language the handbook has pages for: the program's texts
// in that language, installed as a user's start installs them.
class CephalometryPageRoadTest : public CephalometryRoadTest, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_language.Install(GetParam())) << GetParam();
        CephalometryRoadTest::SetUp();
    }
    PageLanguage m_language;
};

} // namespace

// The handbook's cephalometry page, step by step in its words, from a window with the case open: a
// calibrated X-ray added in the pictures tab as the case's cephalogram, the shipped Steiner analysis
// started, one right click a point, Results, then Print, whose PDF reads back with the analysis and
// its values.
TEST_P(CephalometryPageRoadTest, TheSteinerAnalysisIsTracedAndPrintedAsThePageSays)
{
    HandbookPages::Road road(QLatin1String(GetParam()), QStringLiteral("tab-cephalometry.html"));
    const QString folder = QString::fromStdWString(Settings::Instance().GetCephalometryDirectory());
    QDir().mkpath(folder);
    QFile::remove(QDir(folder).filePath(QStringLiteral("Steiner.xml")));
    ASSERT_TRUE(QFile::copy(QStringLiteral(ZELK_SHIPPED_STEINER), QDir(folder).filePath(QStringLiteral("Steiner.xml"))));
    // A lateral X-ray: a light skull on the film's dark ground, a ruler's marks 400 pixels apart.
    QImage xray(800, 600, QImage::Format_RGB32);
    xray.fill(qRgb(40, 40, 40));
    for (int y = 80; y < 560; ++y)
        for (int x = 120; x < 700; ++x)
            if (std::hypot((x - 410) / 290.0, (y - 320) / 240.0) < 1.0)
                xray.setPixel(x, y, qRgb(200, 200, 200));
    const QString file = m_dir.FilePath(QStringLiteral("lateral.png"));
    ASSERT_TRUE(xray.save(file));

    // Pictures > "Add picture", the file chosen.
    auto* pictures = ShowTabFromSelector<Zelk::Components::PictureTabWidget>(
        QCoreApplication::translate("Vexa::MainWindow", "Pictures"), MainWindow::PicturesTab);
    ASSERT_NE(pictures, nullptr);
    auto* add = Texted<QToolButton>(pictures->GetToolBar(), road.Take("Add picture"));
    ASSERT_NE(add, nullptr);
    ASSERT_TRUE(add->isEnabled());
    m_dialogs.nextFiles = QStringList { file };
    m_dialogs.execDialogs = true;
    bool answered = false;
    m_dialogs.beforeAccept = [&](QDialog* dialog) {
        auto* info = qobject_cast<Zelk::Components::PictureInfoDialog*>(dialog);
        ASSERT_NE(info, nullptr);
        ASSERT_TRUE(ZelkTest::ShowActive(info));
        EXPECT_EQ(info->windowTitle(), road.Take("Picture information"));
        // The type's button names the picture after it.
        const QString type = road.Take("Cephalometry");
        QPushButton* cephalometry = info->GetTypeButton(7);
        ASSERT_NE(cephalometry, nullptr);
        EXPECT_EQ(cephalometry->toolTip(), type);
        QTest::mouseClick(cephalometry, Qt::LeftButton);
        EXPECT_TRUE(info->GetFullName().endsWith(type)) << info->GetFullName().toStdString();
        auto* calibrate = Texted<QPushButton>(info, road.Take("Calibrate"));
        ASSERT_NE(calibrate, nullptr);
        QTest::mouseClick(calibrate, Qt::LeftButton);
        // The calibration window: two right clicks on the ruler's marks, 50 mm apart.
        Zelk::Components::ViewPictureWidget* viewer = nullptr;
        ASSERT_TRUE(QTest::qWaitFor([&] {
            for (QWidget* top : QApplication::topLevelWidgets())
                for (auto* shown : top->findChildren<Zelk::Components::ViewPictureWidget*>())
                    if (shown->window() == top && top != info && top->isVisible() && (viewer = shown))
                        return true;
            return false;
        }, ZelkTest::kEffectWaitMs));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(viewer->window()));
        QTest::mouseClick(viewer->GetCanvas(), Qt::RightButton, Qt::NoModifier, QPoint(100, 300));
        QTest::mouseClick(viewer->GetCanvas(), Qt::RightButton, Qt::NoModifier, QPoint(500, 300));
        viewer->SetLength(50);
        QCheckBox* asCephalogram = Texted<QCheckBox>(viewer, road.Take("Set picture as cephalometry"));
        ASSERT_NE(asCephalogram, nullptr);
        EXPECT_TRUE(asCephalogram->isChecked()) << "ticked as the window opens";
        for (const char* step : { "Calibrate", "Ok" }) {
            QPushButton* button = Texted<QPushButton>(viewer, road.Take(step));
            ASSERT_NE(button, nullptr) << step;
            ASSERT_TRUE(button->isEnabled()) << step;
            QTest::mouseClick(button, Qt::LeftButton);
        }
        EXPECT_TRUE(info->IsCalibrated());
        EXPECT_TRUE(info->IsCephalometry());
        QPushButton* finish = Texted<QPushButton>(info, road.Take("Finish"));
        ASSERT_NE(finish, nullptr);
        QTest::mouseClick(finish, Qt::LeftButton);
        answered = true;
    };
    QTest::mouseClick(add, Qt::LeftButton);
    m_dialogs.beforeAccept = nullptr;
    m_dialogs.execDialogs = false;
    ASSERT_TRUE(answered);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(pictures->GetPictureList()->GetItemCount(), 1);
    EXPECT_TRUE(pictures->GetPictureList()->GetItem(0)->GetCaption().contains(QStringLiteral("(*)")))
        << pictures->GetPictureList()->GetItem(0)->GetCaption().toStdString();

    // "Cefalometry" in the tab selector, Steiner chosen, "Start".
    auto* tab = ShowTabFromSelector<Zelk::Components::CephalometryTabWidget>(road.Take("Cefalometry"), MainWindow::CephalometryTab);
    ASSERT_NE(tab, nullptr);
    const int steiner = tab->GetDefinitionsBox()->findText(QStringLiteral("Steiner"), Qt::MatchStartsWith);
    ASSERT_GE(steiner, 0);
    tab->GetDefinitionsBox()->setCurrentIndex(steiner);
    QPushButton* start = Texted<QPushButton>(tab, road.Take("Start"));
    ASSERT_NE(start, nullptr);
    QTest::mouseClick(start, Qt::LeftButton);
    Zelk::Cephalometry::Cephalometry* analysis = nullptr;
    ZelkTest::WaitForEffect([&] {
        analysis = CephalometryOf(Model()).GetCurrentCephalometry();
        return analysis && analysis->GetCurrentPointIndex() == 0;
    });
    ASSERT_NE(analysis, nullptr) << "no question on a calibrated cephalogram";
    ASSERT_EQ(m_window->GetCurrentLayout(), m_window->GetLayout(MainWindow::OneView));
    Zelk::Components::GLWidget* view = m_window->GetLayout(MainWindow::OneView)->GetViewState().activeGLWidget;
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view));

    // One right click a point: each places its point and names the next.
    // The user clicks the cephalogram once it is drawn: its light skull fills much of the view.
    const auto drawn = [view] {
        const QImage shown = view->ScreenShot();
        int light = 0, counted = 0;
        for (int y = 0; y < shown.height(); y += 4)
            for (int x = 0; x < shown.width(); x += 4, ++counted)
                light += Level(shown.pixel(x, y)) > 150;
        return light > counted / 5;
    };
    ZelkTest::WaitForEffect(drawn);
    ASSERT_TRUE(drawn()) << "the cephalogram is drawn";
    ClickSteinerPoints(view, false);
    ASSERT_TRUE(analysis->AreAllPointsPlaced()) << analysis->GetCurrentPointIndex() << " of " << analysis->GetPoints().size();
    QPushButton* print = tab->GetPrintButton();
    EXPECT_FALSE(print->isEnabled()) << "Print waits for the results";

    // "Results": the table, the results picture declined.
    QPushButton* results = Texted<QPushButton>(tab, road.Take("Results"));
    ASSERT_NE(results, nullptr);
    WhenModalOf<QMessageBox>([](QMessageBox* box) {
        EXPECT_NE(box->button(QMessageBox::No), nullptr) << box->text().toStdString();
        box->reject();
    });
    QTest::mouseClick(results, Qt::LeftButton);
    ZelkTest::WaitForEffect([tab] { return tab->GetResultsTableWindow() && tab->GetResultsTableWindow()->isVisible(); });
    const double anb = ResultOf(tab->GetResultsTableWindow(), QStringLiteral("ANB"));
    EXPECT_NEAR(anb, 6.0, 0.5);

    // "Print": the file named, the patient named, the file not opened.
    EXPECT_EQ(HandbookPages::Displayed(print->text()), road.Take("Print"));
    ASSERT_TRUE(print->isEnabled());
    const QString pdf = m_dir.FilePath(QStringLiteral("steiner.pdf"));
    QStringList asked;
    WhenModalOf<QFileDialog>([&](QFileDialog* dialog) {
        asked << dialog->windowTitle();
        EXPECT_TRUE(ZelkTest::TypeFileName(*dialog, pdf));
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QTimer::singleShot(0, name, [name] { QTest::keyClick(name, Qt::Key_Return); });
    });
    WhenModalOf<QInputDialog>([&](QInputDialog* dialog) {
        asked << dialog->windowTitle();
        dialog->setTextValue(QStringLiteral("Anna Nowak"));
        dialog->accept();
    });
    WhenModalOf<QMessageBox>([&](QMessageBox* box) {
        asked << box->windowTitle();
        box->reject();
    });
    QTest::mouseClick(print, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return asked.size() == 3; }, ZelkTest::kEffectWaitMs)) << asked.join(", ").toStdString();
    EXPECT_EQ(asked.front(), QCoreApplication::translate("Zelk::Components::CephalometryTabWidget", "Save result"));
    ASSERT_TRUE(QFileInfo::exists(pdf));
    QStringList words;
    for (const ZelkTest::PdfWord& word : ZelkTest::PdfWords(pdf))
        words << word.text;
    const QString text = words.join(QLatin1Char(' '));
    EXPECT_TRUE(text.contains(QStringLiteral("Anna Nowak"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Steiner"))) << text.toStdString();
    for (const char* symbol : { "SNA", "SNB", "ANB" })
        EXPECT_TRUE(words.contains(QLatin1String(symbol))) << symbol << " in " << text.toStdString();
    EXPECT_TRUE(road.Finished());
}

INSTANTIATE_TEST_SUITE_P(Handbook, CephalometryPageRoadTest, ::testing::Values("en", "pl"));
