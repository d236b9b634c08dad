// The handbook's pictures, taken from the running program in one language: first two scanned jaws
// imported and their manual segmentation begun (the mode's question, a crown's contour), then a
// laboratory's case of both jaws in the bite, an X-ray and a CT volume imported as a user does, each
// tab of the tab selector brought to the front from its button and the window grabbed from the
// screen, and a few dialogs. Run by scripts/handbook-pictures.sh under Xvfb, once per handbook language:
//     handbook_pictures <language number> <folder for the pictures> [copy of the case]
// The copy of the case, when asked for, is the laboratory's file the pictures start from, for
// looking at the program by hand on the same case.
#include "support/FakeUserDialogs.h"
#include "layers/DicomTestSupport.h"
#include "EnglishChosen.h"
#include "ModelFileFixtures.h"
#include "support/CrownedJaw.h"
#include "support/PointerDrag.h"
#include "support/ViewOnScreen.h"

#include "application/StartUp.h"
#include "mainwindow/HelpTopics.h"
#include "mainwindow/MainWindow.h"
#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/components/tabs/segmentation/AnalyseSemiProDialog.h"
#include "zelk/components/views/BaseViewWidget.h"
#include "zelk/components/views/GLWidget.h"
#include "zelk/components/window/MyDockWidget.h"
#include "zelk/contours/ToothContour.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/components/views/PictureWidget.h"
#include "zelk/components/window/STLImportDialog.h"
#include "zelk/components/pictures/ViewPictureWidget.h"
#include "zelk/studies/Study.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QCheckBox>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

extern "C" __attribute__((visibility("default"), used)) const char* __asan_default_options()
{
    return "detect_leaks=0";
}

namespace {

QString g_out;
QString g_scratch;
FakeUserDialogs* g_dialogs = nullptr;
int g_failures = 0;
int g_written = 0;

// Window pictures as small PNGs: the screen's colours reduced to a palette.
void Save(const QImage& picture, const QString& name)
{
    const QImage small = picture.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither);
    const QString path = QDir(g_out).filePath(name + QStringLiteral(".png"));
    if (picture.isNull() || !small.save(path)) {
        std::fprintf(stderr, "could not write %s\n", qPrintable(path));
        ++g_failures;
        return;
    }
    ++g_written;
}

QImage Grab(QWidget* widget)
{
    QScreen* screen = widget->screen();
    return screen ? screen->grabWindow(widget->winId()).toImage() : QImage();
}

void Settle(int ms = 700)
{
    QTest::qWait(ms);
    QApplication::processEvents();
}

bool WriteVolume(const QString& folder)
{
    // Soft tissue with a horseshoe of bone in it, as a jaw lies in a CT, as one series of slices.
    constexpr int size = 64;
    constexpr int slices = 40;
    QDir().mkpath(folder);
    QJsonArray list;
    for (int z = 0; z < slices; ++z) {
        QJsonArray values;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                const double r = std::hypot(x - 32.0, y - 40.0);
                const bool bone = r > 14 && r < 24 && y < 44 && z >= 10 && z < 30;
                const bool tissue = std::hypot(x - 32.0, y - 36.0) < 30;
                values.append(bone ? 3000 : tissue ? 1000 : 0);
            }
        QJsonObject object;
        object["path"] = QDir(folder).filePath(QStringLiteral("ct%1.dcm").arg(z, 3, 10, QLatin1Char('0')));
        object["rows"] = size;
        object["columns"] = size;
        object["bits"] = 16;
        object["instance"] = z + 1;
        object["patient"] = QStringLiteral("Handbook,Case");
        object["position"] = QJsonArray { 0.0, 0.0, double(z) };
        object["spacing"] = QJsonArray { 1.0, 1.0 };
        object["thickness"] = 1.0;
        object["values"] = values;
        list.append(object);
    }
    ZelkTest::TempDir scratch;
    return ZelkTest::MakeDicomFiles(QJsonDocument(list).toJson(QJsonDocument::Compact), scratch);
}

QAbstractButton* ButtonTexted(QWidget* in, const QString& text)
{
    for (QAbstractButton* button : in->findChildren<QAbstractButton*>())
        if (button->text().remove(QLatin1Char('&')) == text)
            return button;
    return nullptr;
}

void ImportXRay(Vexa::MainWindow* window)
{
    // A lateral picture: a bright skull shape on a dark film, calibrated 100 pixels as 25 mm.
    QImage xray(640, 520, QImage::Format_RGB32);
    xray.fill(qRgb(40, 40, 40));
    for (int y = 0; y < xray.height(); ++y)
        for (int x = 0; x < xray.width(); ++x) {
            const double dx = (x - 330) / 230.0;
            const double dy = (y - 240) / 200.0;
            if (dx * dx + dy * dy < 1.0)
                xray.setPixel(x, y, qRgb(200, 200, 200));
        }
    const QString path = QDir(g_scratch).filePath(QStringLiteral("lateral.png"));
    xray.save(path);
    g_dialogs->nextFile = path;
    g_dialogs->nextAnswer = Zelk::Components::UserDialogs::Answer::No;
    QAction* import = window->findChild<QAction*>(QStringLiteral("ImportXRayFileAction"));
    if (!import || !import->isEnabled()) {
        std::fprintf(stderr, "no X-ray import\n");
        ++g_failures;
        return;
    }
    import->trigger();
    Settle();
    auto* viewer = window->findChild<Zelk::Components::ViewPictureWidget*>();
    if (!viewer) {
        std::fprintf(stderr, "no X-ray viewer\n");
        ++g_failures;
        return;
    }
    Save(Grab(viewer->window()), QStringLiteral("xray-calibration"));
    QTest::mouseClick(viewer->GetCanvas(), Qt::RightButton, Qt::NoModifier, QPoint(70, 100));
    QTest::mouseClick(viewer->GetCanvas(), Qt::RightButton, Qt::NoModifier, QPoint(170, 100));
    viewer->SetLength(25);
    const QString calibrate = QCoreApplication::translate("Zelk::Components::ViewPictureWidget", "Calibrate");
    const QString ok = QCoreApplication::translate("Zelk::Components::ViewPictureWidget", "Ok");
    for (const QString& text : { calibrate, ok })
        if (QAbstractButton* button = ButtonTexted(viewer, text))
            button->click();
    Settle();
}

void ImportVolume(Vexa::MainWindow* window)
{
    const QString folder = QDir(g_scratch).filePath(QStringLiteral("ct"));
    if (!WriteVolume(folder)) {
        std::fprintf(stderr, "no CT written (python3-pydicom)\n");
        ++g_failures;
        return;
    }
    QAction* import = window->findChild<QAction*>(QStringLiteral("ImportDICOMFilesAction"));
    if (!import || !import->isEnabled()) {
        std::fprintf(stderr, "no DICOM import\n");
        ++g_failures;
        return;
    }
    g_dialogs->nextFile = QDir(folder).filePath(QStringLiteral("ct016.dcm"));
    g_dialogs->nextAnswer = Zelk::Components::UserDialogs::Answer::No;
    auto& settings = Zelk::ApplicationSettings::ApplicationSettings::Instance();
    settings.ChangeGeneral().showImportDICOMInformationDialog = false;
    import->trigger();
    Settle(1500);
}

// Each tab of the selector from its button, the window grabbed; named after the tab's page.
void TakeTabs(Vexa::MainWindow* window, const QStringList& only = {})
{
    for (QAction* action : window->GetTabSelector()->actions()) {
        const QString page = Vexa::HelpTopics::TabPage(action->data().toInt());
        const QString name = QFileInfo(page).completeBaseName();
        if (page.isEmpty() || (!only.isEmpty() && !only.contains(name)))
            continue;
        // The buttons the window does not offer now (the aligners before any are made, the implants
        // before a volume) are left for a later pass.
        if (!action->isVisible() || !action->isEnabled())
            continue;
        action->trigger();
        Settle();
        // The tab's page shows the tab: the dock it stands in, at the size the window gives it.
        QWidget* dock = window->GetTabDock();
        const QImage whole = Grab(window);
        const qreal scale = whole.width() / qreal(window->width());
        const QRect area(dock->mapTo(window, QPoint(0, 0)) * scale, dock->size() * scale);
        Save(whole.copy(area), name);
    }
}

// A dialog of the window, run from its command, grabbed while it is on screen and closed unchanged.
void TakeDialog(Vexa::MainWindow* window, Vexa::MainWindow::Action id, const QString& name)
{
    QAction* action = window->GetAction(id);
    if (!action || !action->isEnabled()) {
        std::fprintf(stderr, "no command for %s\n", qPrintable(name));
        ++g_failures;
        return;
    }
    g_dialogs->acceptDialogs = false;
    g_dialogs->beforeAccept = [name](QDialog* dialog) {
        dialog->show();
        Settle();
        Save(Grab(dialog), name);
        dialog->hide();
    };
    action->trigger();
    g_dialogs->beforeAccept = nullptr;
    Settle(200);
}

// The user's set-up: tooth 11 picked with a right click in the view and moved sideways with
// Ctrl+Alt and the arrows, then the set-up page's "Create" makes the aligners.
void MakeAligners(Vexa::MainWindow* window)
{
    QAction* setup = nullptr;
    for (QAction* action : window->GetTabSelector()->actions())
        if (action->data().toInt() == Vexa::MainWindow::SegmentationTab)
            setup = action;
    Zelk::Studies::Study* study = window->GetStudy();
    Zelk::Geometry::Geometry* scene = study ? study->GetCurrentGeometry() : nullptr;
    if (!setup || !setup->isEnabled() || !scene) {
        std::fprintf(stderr, "no set-up\n");
        ++g_failures;
        return;
    }
    setup->trigger();
    Settle();
    Zelk::Components::GLWidget* view = window->GetCurrentLayout()->GetViewState().activeGLWidget;
    Zelk::Geometry::GeometryObject* tooth = ItemsOf(*scene).GetGeometryObjectOfType(11 * 256);
    if (!view || !tooth) {
        std::fprintf(stderr, "no view or tooth 11\n");
        ++g_failures;
        return;
    }
    const Zelk::Math::Point top = CrownedJaw::CrownTop(true, 11, CrownedJaw::kBite);
    const QPoint at = ZelkTest::PixelOf(*view, Zelk::Math::Point(top.x, top.y, top.z + 3.0f) * tooth->GetModelMatrix());
    ZelkTest::SendMouse(view, QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
    ZelkTest::SendMouse(view, QEvent::MouseButtonPress, at, Qt::RightButton, Qt::RightButton);
    ZelkTest::SendMouse(view, QEvent::MouseButtonRelease, at, Qt::RightButton, Qt::NoButton);
    view->setFocus(Qt::MouseFocusReason);
    for (int i = 0; i < 6; ++i)
        QTest::keyClick(view, Qt::Key_Right, Qt::ControlModifier | Qt::AltModifier);
    Settle();
    Save(Grab(window), QStringLiteral("setup-moved"));
    auto* create = window->GetTab(Vexa::MainWindow::SegmentationTab)->findChild<QPushButton*>(QStringLiteral("CreateAlignersButton"));
    if (!create || !create->isEnabled()) {
        std::fprintf(stderr, "no aligners' Create\n");
        ++g_failures;
        return;
    }
    for (QWidget* up = create->parentWidget(); up; up = up->parentWidget())
        if (auto* area = qobject_cast<QScrollArea*>(up)) {
            area->ensureWidgetVisible(create);
            break;
        }
    QTest::mouseClick(create, Qt::LeftButton);
    Settle(1500);
}

void RightClick(QWidget* view, const QPoint& at)
{
    QMouseEvent press(QEvent::MouseButtonPress, at, Qt::RightButton, Qt::RightButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, Qt::RightButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(view, &press);
    QApplication::sendEvent(view, &release);
}

QAction* TabButton(Vexa::MainWindow* window, int tab)
{
    for (QAction* action : window->GetTabSelector()->actions())
        if (action->data().toInt() == tab && action->isVisible())
            return action;
    return nullptr;
}

// Two scanned jaws imported from the tool bar's imports, the set-up tab's question of the
// segmentation's mode answered with the manual one, and the points right clicked round the crown of
// tooth 11 after the wheel brought it near; then the run cancelled and the scans closed unsaved.
void TakeSegmentation(Vexa::MainWindow* window)
{
    const QString upper = QDir(g_scratch).filePath(QStringLiteral("upper.stl"));
    const QString lower = QDir(g_scratch).filePath(QStringLiteral("lower.stl"));
    if (!CrownedJaw::WriteStl(upper, true) || !CrownedJaw::WriteStl(lower, false)) {
        std::fprintf(stderr, "no scans written\n");
        ++g_failures;
        return;
    }
    g_dialogs->acceptDialogs = true;
    g_dialogs->beforeAccept = [](QDialog* dialog) {
        if (auto* options = qobject_cast<Zelk::Components::STLImportDialog*>(dialog)) {
            // The jaws keep their bite.
            if (options->GetCenterCheckBox()->isChecked())
                options->GetCenterCheckBox()->click();
        } else if (auto* mode = qobject_cast<Zelk::Components::AnalyseSemiProDialog*>(dialog)) {
            static bool taken = false;
            const char* answer = taken ? "CancelButton" : "ManualModeButton";
            if (!taken) {
                dialog->show();
                Settle();
                Save(Grab(dialog), QStringLiteral("dialog-segmentation-mode"));
                dialog->hide();
                taken = true;
            }
            if (auto* button = mode->findChild<QPushButton*>(QLatin1String(answer)))
                button->click();
        }
    };
    for (const auto& [kind, path] : { std::pair { Vexa::MainWindow::MaxillaImport, upper }, std::pair { Vexa::MainWindow::MandibleImport, lower } }) {
        QAction* import = window->GetModelImportAction(kind);
        if (!import || !import->isEnabled()) {
            std::fprintf(stderr, "no scan import\n");
            ++g_failures;
            return;
        }
        g_dialogs->nextFile = path;
        import->trigger();
        Settle();
    }
    QAction* setup = TabButton(window, Vexa::MainWindow::SegmentationTab);
    if (!setup || !setup->isEnabled()) {
        std::fprintf(stderr, "no set-up tab for the scans\n");
        ++g_failures;
        return;
    }
    setup->trigger();
    Settle(1500);
    QWidget* tab = window->GetTab(Vexa::MainWindow::SegmentationTab);
    // The chart takes the click once the window is active again after the imports' dialogs.
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window))
        std::fprintf(stderr, "the window did not become active\n");
    if (QWidget* chosen = tab->findChild<QWidget*>(QStringLiteral("ToothEdit11"))) {
        QTest::mouseClick(chosen, Qt::LeftButton);
        Settle();
    }
    Zelk::Geometry::Geometry* scene = window->GetStudy() ? window->GetStudy()->GetCurrentGeometry() : nullptr;
    Zelk::Components::GLWidget* view = window->GetCurrentLayout()->GetViewState().activeGLWidget;
    if (view) {
        // The crown brought near with the wheel over it, as the user does before picking.
        const QPoint crown = ZelkTest::PixelOf(*view, CrownedJaw::CrownFoot(true, 11, 0.0, 0.0));
        for (int step = 0; step < 3; ++step) {
            QWheelEvent wheel(QPointF(crown), QPointF(view->mapToGlobal(crown)), QPoint(), QPoint(0, 120), Qt::NoButton,
                Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(view, &wheel);
            Settle(200);
        }
        constexpr int points = 8;
        for (int k = 0; k < points; ++k) {
            RightClick(view, ZelkTest::PixelOf(*view, CrownedJaw::CrownFoot(true, 11, 2.0 * CrownedJaw::kPi * k / points, 1.2)));
            Settle(150);
        }
    }
    Settle();
    // Tooth 11 is the first of the chart; its contour holds the points the clicks placed.
    const auto* contour = scene ? SegmentationOf(*scene).GetToothContourOfIndex(0) : nullptr;
    if (!contour || contour->GetPoints().size() < 4) {
        std::fprintf(stderr, "the clicks placed no contour round tooth 11\n");
        ++g_failures;
    }
    Save(Grab(window), QStringLiteral("segmentation-points"));
    if (auto* cancel = tab->findChild<QPushButton*>(QStringLiteral("CancelButton")); cancel && cancel->isVisible())
        QTest::mouseClick(cancel, Qt::LeftButton);
    Settle();
    g_dialogs->beforeAccept = nullptr;
    g_dialogs->nextAnswer = Zelk::Components::UserDialogs::Answer::No;
    if (QAction* close = window->GetAction(Vexa::MainWindow::Action::CloseStudy); close && close->isEnabled())
        close->trigger();
    Settle();
}

void TakePictures(Vexa::MainWindow* window)
{
    Settle(1500);
    Save(Grab(window), QStringLiteral("window"));
    TakeTabs(window);
    MakeAligners(window);
    TakeTabs(window, { QStringLiteral("tab-aligners") });
    ImportXRay(window);
    TakeTabs(window, { QStringLiteral("tab-pictures"), QStringLiteral("tab-cephalometry") });
    ImportVolume(window);
    TakeTabs(window, { QStringLiteral("tab-implants"), QStringLiteral("tab-guide") });
    if (QAction* dicom = window->GetAction(Vexa::MainWindow::Action::DicomView); dicom && dicom->isEnabled()) {
        dicom->trigger();
        Settle(1500);
        Save(Grab(window), QStringLiteral("layout-dicom"));
    }
    TakeDialog(window, Vexa::MainWindow::Action::ApplicationSettings, QStringLiteral("dialog-settings"));
    TakeDialog(window, Vexa::MainWindow::Action::LanguageChanging, QStringLiteral("dialog-language"));
}

void Drive()
{
    QTimer::singleShot(100, [] {
        Vexa::MainWindow* window = nullptr;
        const bool shown = QTest::qWaitFor([&] {
            for (QWidget* widget : QApplication::topLevelWidgets())
                if (auto* main = qobject_cast<Vexa::MainWindow*>(widget); main && main->isVisible())
                    window = main;
            return window != nullptr;
        }, 60000);
        if (!shown) {
            std::fprintf(stderr, "the window did not open\n");
            QCoreApplication::exit(3);
            return;
        }
        window->setWindowState(Qt::WindowNoState);
        window->resize(1480, 940);
        window->move(0, 0);
        Settle(1500);
        TakeSegmentation(window);
        // The laboratory's case, opened from the File menu.
        g_dialogs->nextFile = QDir(g_scratch).filePath(QStringLiteral("bite.qvr"));
        window->GetLoadZELKFileAction()->trigger();
        const bool loaded = QTest::qWaitFor([&] {
            const Zelk::Studies::Study* study = window->GetStudy();
            return study && study->IsLoaded() && study->GetCurrentGeometry()
                && !ItemsOf(*study->GetCurrentGeometry()).GetObjects().empty();
        }, 120000);
        if (!loaded) {
            std::fprintf(stderr, "the case did not open\n");
            QCoreApplication::exit(3);
            return;
        }
        TakePictures(window);
        // The window closed as the user closes it; its application then ends, also where the close
        // left a hidden window behind.
        window->close();
        QTimer::singleShot(2000, [] { QCoreApplication::quit(); });
    });
}

Q_COREAPP_STARTUP_FUNCTION(Drive)

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: handbook_pictures <language number> <folder> [copy of the case]\n");
        return 2;
    }
    g_out = QString::fromLocal8Bit(argv[2]);
    if (!QDir().mkpath(g_out))
        return 2;
    char pattern[] = "/tmp/vexaplan-handbook-XXXXXX";
    if (!::mkdtemp(pattern))
        return 10;
    g_scratch = QString::fromLocal8Bit(pattern);
    const QString config = g_scratch + QStringLiteral("/config");
    if (!ModelFileFixtures::WriteLanguageChosen(config, std::atoi(argv[1])))
        return 12;
    qputenv("ZELK_DOCUMENTS_DIR", (g_scratch + QStringLiteral("/documents")).toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", config.toLocal8Bit());
    qputenv("HOME", g_scratch.toLocal8Bit());
    const QString lab = g_scratch + QStringLiteral("/bite.qvr");
    ModelFileFixtures::BiteCase bite;
    bite.teeth = { 11, 12, 13, 14, 15, 16, 21, 22, 23, 24, 25, 26, 31, 32, 33, 34, 35, 36, 41, 42, 43, 44, 45, 46 };
    if (!ModelFileFixtures::WriteLabModelFile(lab, bite))
        return 13;
    if (argc == 4 && !ModelFileFixtures::WriteLabModelFile(QString::fromLocal8Bit(argv[3]), bite))
        return 13;

    FakeUserDialogs dialogs;
    g_dialogs = &dialogs;
    dialogs.nextAnswer = Zelk::Components::UserDialogs::Answer::No;
    dialogs.nextYes = false;
    std::string program = argv[0];
    char* arguments[] = { &program[0], nullptr };
    int count = 1;
    const int code = Vexa::RunProgram(count, arguments);
    QDir(g_scratch).removeRecursively();
    std::fprintf(stderr, "%d pictures in %s\n", g_written, qPrintable(g_out));
    return code != 0 ? code : (g_failures ? 4 : 0);
}
