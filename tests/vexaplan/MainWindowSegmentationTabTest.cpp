// The segmentation tab's life in the window: shown from the tab selector's "Setup" it offers the
// segmentation mode and its first tip, a new study opened while it is in front is asked only when
// the user comes back to the tab, manual segmentation shows the jaw a step asks for, takes its
// points and ends in separate teeth, the automatic segmentation traces every crown measured for
// its bracket, Cancel ends the run and gives back the case as it was, leaving it goes back to the
// one-view layout, its set-up page lays a second model over the current one once the Measurements
// menu's "Setup superimposition" is on, and a staged case shows the aligners tab, which a new
// staging and closing the case empty; on jaws cut from the bite a width picked with the IPA tab's
// alignment mode on marks the tooth's bracket ends; on the laboratory's bite the layout from the
// arch and the set-up slider carry tooth 11 to its place on the arch.
#include "zelk/geometry/GeometryObjectScene.h"
#include "zelk/namedmatrices/NamedMatricesManager.h"
#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "HandbookPages.h"
#include "MainWindowFixture.h"

#include <QRegularExpression>
#include "ModelFileFixtures.h"
#include "PadBracketLibrary.h"

#include "geometry/MeshChecksSupport.h"
#include "geometry/JawFamilySegmentation.h"
#include "geometry/SceneFixtures.h"
#include "support/ActiveWindow.h"
#include "support/Admesh.h"
#include "support/CrownedJaw.h"
#include "support/CrownFootDistance.h"
#include "support/GeneratedJaws.h"
#include "support/PdfProbe.h"
#include "support/PointerDrag.h"
#include "support/UrlRecorder.h"
#include "support/ScannedJaws.h"
#include "support/SceneParameters.h"
#include "support/StlFiles.h"
#include "support/ViewOnScreen.h"
#include "zelk/applicationsettings/RunTimeFlags.h"
#include "zelk/arches/ArchCurve.h"
#include "zelk/arches/ArchScene.h"
#include "zelk/brackets/ToothBracket.h"
#include "zelk/components/tabs/analysis/AnalisysTabWidget.h"
#include "zelk/components/tabs/brackets/BracketsTabWidget.h"
#include "zelk/components/controls/ToothChart.h"
#include "zelk/components/tabs/russiancard/RusianPluginTabWidget.h"
#include "zelk/components/tabs/russiancard/rusiancardwizard/RusianCardWizard.h"
#include "zelk/studies/RusianData.h"
#include "zelk/studies/GeometryJobGenerateRusianCard.h"
#include "zelk/components/controls/ToothEdit.h"
#include "zelk/components/controls/GroupBox.h"
#include "zelk/components/controls/MeasurementEdit.h"
#include "zelk/components/tabs/segmentation/AnalyseSemiProDialog.h"
#include "zelk/components/views/BaseViewWidget.h"
#include "zelk/components/tabs/segmentation/ContourTabWidget.h"
#include "zelk/components/views/GLWidget.h"
#include "zelk/components/views/SixViewWidget.h"
#include "zelk/components/controls/Slider.h"
#include "zelk/components/controls/ReadableColour.h"
#include "zelk/components/window/STLImportDialog.h"
#include "zelk/components/views/ShownModelName.h"
#include "zelk/components/controls/Slider.h"
#include "zelk/components/controls/DoubleSpinBox.h"
#include "zelk/components/controls/ListWidget.h"
#include "zelk/components/tabs/objects/Objects3DTabWidget.h"
#include "zelk/components/tabframe/TipDialog.h"
#include "zelk/contours/ToothContour.h"
#include "zelk/geometry/AlignerStaging.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/GeometryObjectTypes.h"
#include "zelk/geometry/SceneAppliances.h"
#include "zelk/geometry/SceneCodes.h"
#include "zelk/geometry/SceneInterfaces.h"
#include "zelk/history/HistorySet.h"
#include "zelk/images/InternalImage.h"
#include "zelk/studies/Study.h"
#include "zelk/utils/GetNextObjectColor.h"
#include "translations/LanguageResources.h"
#include <QCheckBox>
#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <QTranslator>
#include <QTreeWidget>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QWindow>

#include <QComboBox>
#include <QFileInfo>
#include <QEnterEvent>
#include <QLocale>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QToolBox>
#include <QWheelEvent>
#include <QtTest/QTest>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStyleOptionButton>
#include <QToolBar>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <tuple>
#include <string>
#include <utility>
#include <vector>

namespace {

using Vexa::MainWindow;

class MainWindowSegmentationTabTest : public MainWindowFixture {
protected:
    // Two generated jaws written as the STL files a scanner hands over; false when one could not be.
    static bool WriteJawFiles(const GeneratedJaws::Jaw& upper, const GeneratedJaws::Jaw& lower, const QString& upperFile,
        const QString& lowerFile)
    {
        for (const auto& [jaw, path] : { std::pair { &upper, upperFile }, std::pair { &lower, lowerFile } }) {
            const GeneratedJaws::Body body = GeneratedJaws::MakeBody(*jaw);
            if (!ZelkTest::WriteStlTriangles(path, body.points, body.triangles))
                return false;
        }
        return true;
    }
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        m_tips = Settings::Instance().GetShowTips();
        Settings::Instance().SetShowTips(true);
        // The user looks at the mode dialog and puts it off, unless the test chooses a mode.
        m_dialogs.beforeAccept = [this](QDialog* dialog) {
            if (auto* mode = qobject_cast<Zelk::Components::AnalyseSemiProDialog*>(dialog)) {
                ++m_modeDialogs;
                m_automaticOffered = mode->findChild<QPushButton*>(QStringLiteral("AutomaticModeButton"))->isEnabled();
                QPushButton* chosen = mode->findChild<QPushButton*>(QLatin1String(m_modeButton));
                m_modeButtonText = chosen->text();
                chosen->click();
            }
        };
        OpenWindow();
    }
    void TearDown() override
    {
        MainWindowFixture::TearDown();
        Settings::Instance().SetShowTips(m_tips);
    }
    void OpenCase(const char* name, bool withLowerJaw = false)
    {
        const QString path = m_dir.FilePath(QLatin1String(name));
        ModelFileFixtures::Cube cube;
        cube.withLowerJaw = withLowerJaw;
        ASSERT_TRUE(ModelFileFixtures::WriteStudyFile(path, cube));
        m_window->OpenStudyFile(path.toStdWString());
        ASSERT_TRUE(m_dialogs.criticals.isEmpty()) << m_dialogs.criticals.join('\n').toStdString();
        ASSERT_NE(m_window->GetStudy(), nullptr);
    }
    QAction* Selector(const char* name) const { return TabSelectorAction(QLatin1String(name)); }
    void Press(const char* name)
    {
        QAction* action = Selector(name);
        ASSERT_NE(action, nullptr) << name;
        ASSERT_TRUE(action->isEnabled()) << name;
        action->trigger();
    }
    Zelk::Components::ContourTabWidget* Tab() const
    {
        return qobject_cast<Zelk::Components::ContourTabWidget*>(m_window->GetTab(MainWindow::SegmentationTab));
    }

    // The jaws each shown view of the layout draws: upper, lower.
    std::vector<std::pair<bool, bool>> ShownJaws() const
    {
        std::vector<std::pair<bool, bool>> jaws;
        for (auto* view : m_window->GetCurrentLayout()->findChildren<Zelk::Components::GLWidget*>())
            if (view->isVisible())
                jaws.emplace_back(view->GetCameraState().upperJawShown, view->GetCameraState().lowerJawShown);
        return jaws;
    }
    static void RightClick(QWidget* view, const QPoint& at)
    {
        QMouseEvent press(QEvent::MouseButtonPress, at, Qt::RightButton, Qt::RightButton, Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, at, Qt::RightButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(view, &press);
        QApplication::sendEvent(view, &release);
    }

    // A generated pair written to files of those names, the window shown and the files imported
    // from the File menu, for a manual run.
    void ImportGeneratedPair(const GeneratedJaws::Jaw& upper, const GeneratedJaws::Jaw& lower,
        const QString& upperName = QStringLiteral("upper.stl"), const QString& lowerName = QStringLiteral("lower.stl"))
    {
        const QString upperFile = m_dir.FilePath(upperName), lowerFile = m_dir.FilePath(lowerName);
        ASSERT_TRUE(WriteJawFiles(upper, lower, upperFile, lowerFile));
        ASSERT_TRUE(ShowWindow());
        m_modeButton = "ManualModeButton";
        ASSERT_NO_FATAL_FAILURE(ImportJawFiles(upperFile, lowerFile));
    }
    // Imports the upper and lower jaw's files from the File menu as the user does, the options'
    // centring off so that they keep their bite.
    // The import options as a new user leaves them ("Center 3D geometry" ticked): the pair keeps
    // its bite.
    void ImportJawFiles(const QString& upper, const QString& lower)
    {
        auto mode = m_dialogs.beforeAccept;
        m_dialogs.beforeAccept = [mode](QDialog* dialog) {
            if (auto* options = qobject_cast<Zelk::Components::STLImportDialog*>(dialog)) {
                EXPECT_TRUE(options->GetCenterCheckBox()->isChecked());
                return;
            }
            mode(dialog);
        };
        for (const auto& [kind, path] : { std::pair { MainWindow::MaxillaImport, upper }, std::pair { MainWindow::MandibleImport, lower } }) {
            m_dialogs.nextFile = path;
            QAction* import = m_window->GetModelImportAction(kind);
            ASSERT_TRUE(import->isEnabled());
            import->trigger();
        }
        ASSERT_TRUE(m_dialogs.criticals.isEmpty()) << m_dialogs.criticals.join('\n').toStdString();
        ASSERT_NE(m_window->GetStudy(), nullptr);
    }
    // Imports both jaws of the crowned generator, as the cast the test chose, from the File menu as
    // the user does.
    void ImportCrownedJaws()
    {
        const QString upper = m_dir.FilePath(QStringLiteral("upper.stl"));
        const QString lower = m_dir.FilePath(QStringLiteral("lower.stl"));
        ASSERT_TRUE(CrownedJaw::WriteStl(upper, true, m_cast));
        ASSERT_TRUE(CrownedJaw::WriteStl(lower, false, m_cast));
        if (m_cast.base > 0.0) {
            // Plaster models: each one closed body, as admesh reads it, and their crowns meet.
            for (const QString& path : { upper, lower }) {
                const ZelkTest::AdmeshReport report = ZelkTest::RunAdmesh(path);
                ASSERT_TRUE(report.ok) << path.toStdString();
                EXPECT_EQ(report.parts, 1) << path.toStdString();
                EXPECT_EQ(report.totalDisconnected, 0) << path.toStdString();
                EXPECT_GT(report.volume, 10000.0) << path.toStdString();
            }
            ASSERT_TRUE(CrownedJaw::Inside(true, CrownedJaw::CrownTop(false, 41, m_cast), m_cast)) << "the crowns overlap";
        }
        ImportJawFiles(upper, lower);
    }
    // Imports the two scanned jaws in the bite.
    void ImportScannedJaws()
    {
        const QString upper = m_dir.FilePath(QStringLiteral("scan-upper.stl"));
        const QString lower = m_dir.FilePath(QStringLiteral("scan-lower.stl"));
        ASSERT_TRUE(ScannedJaws::WriteStl(upper, true));
        ASSERT_TRUE(ScannedJaws::WriteStl(lower, false));
        ImportJawFiles(upper, lower);
    }
    // A jaw as the test knows it: its surface's height over the occlusal plane and where a crown's
    // foot lies in a direction from its centre, out mm past it.
    struct JawShape {
        std::function<double(double x, double y)> surfaceZ;
        std::function<Zelk::Math::Point(int fdi, double angle, double out)> footInPlane;
        // The crown over a place of the plane, 0 for none; empty where the fixture does not say.
        std::function<int(double x, double y)> crownAt = {};
    };
    static JawShape ScannedShape(bool upper)
    {
        return { [upper](double x, double y) { return ScannedJaws::SurfaceZ(upper, x, y); },
            [upper](int fdi, double angle, double out) { return ScannedJaws::FootInPlane(upper, fdi, angle, out); } };
    }
    // Where the user clicks a crown's foot at that angle, out mm past it: there when the view shows
    // it, else on the gum just past the crown's side that hides it.
    Zelk::Math::Point SeenFoot(const JawShape& jaw, bool upper, int fdi, double angle, double out) const
    {
        const auto onSurface = [&jaw, fdi, angle](double further) {
            Zelk::Math::Point at = jaw.footInPlane(fdi, angle, further);
            at.z = static_cast<float>(jaw.surfaceZ(at.x, at.y));
            return at;
        };
        const auto inside = [&jaw, upper](const Zelk::Math::Point& p) {
            const double surface = jaw.surfaceZ(p.x, p.y);
            return upper ? p.z > surface : p.z < surface;
        };
        // Past the crown's side that hides the place, on its gum; in the valley to a neighbour the
        // place it hides stays the click (the pick takes what the view shows there): never over on
        // the neighbour's crown.
        for (double further = out; further < out + 1.5; further += 0.05) {
            const Zelk::Math::Point at = onSurface(further);
            if (jaw.crownAt) {
                const int over = jaw.crownAt(at.x, at.y);
                if (over != 0 && over != fdi)
                    break;
            }
            if (!HiddenFromEye(at, inside))
                return at;
        }
        return onSurface(out);
    }
    // The window shown, the scanned jaws imported in colours apart, "Setup" and "Manual": step 1.
    void StartManualRunOnScannedJaws()
    {
        ASSERT_TRUE(ShowWindow());
        m_modeButton = "ManualModeButton";
        ASSERT_NO_FATAL_FAILURE(ImportScannedJaws());
        TellJawsApart();
        Press("Setup");
        ASSERT_EQ(m_modeDialogs, 1);
        ASSERT_EQ(StepText(), QStringLiteral("Step 1: Select points on upper teeth"));
    }
    // Step 1 as above, with the active view and its set-up slider once it shows.
    void StartManualRunWithSetupSlider(Zelk::Components::GLWidget*& view, QWidget*& slider)
    {
        ASSERT_NO_FATAL_FAILURE(StartManualRunOnScannedJaws());
        view = ActiveView();
        ASSERT_NE(view, nullptr);
        slider = view->GetSetupSlider();
        ZelkTest::WaitForEffect([&] { return slider->isVisible(); });
        ASSERT_TRUE(slider->isVisible());
    }
    // Right clicks round a crown's foot at the places given, each adding the contour a point. By
    // eye, a click goes to the pixel where the place's gum would show, whatever the view meets
    // there: past a crown's side seen at a slant, its side.
    void PickAroundCrownAt(
        const JawShape& jaw, bool upper, int fdi, const std::vector<GeneratedJaws::ClickPlace>& places, bool byEye = false)
    {
        Zelk::Geometry::Geometry& model = Model();
        const int tooth = ParametersOf(model).GetParameters().currentContourTooth;
        for (std::size_t k = 0; k < places.size(); ++k) {
            const auto contour = [&] { return SegmentationOf(model).GetToothContourOfIndex(tooth); };
            const std::size_t before = contour() ? contour()->GetPoints().size() : 0u;
            Zelk::Math::Point at = jaw.footInPlane(fdi, places[k].direction, places[k].out);
            at.z = static_cast<float>(jaw.surfaceZ(at.x, at.y));
            RightClick(ActiveView(), OnView(byEye ? at : SeenFoot(jaw, upper, fdi, places[k].direction, places[k].out)));
            ZelkTest::WaitForEffect([&] { return contour() && contour()->GetPoints().size() > before; });
            ASSERT_NE(contour(), nullptr) << fdi;
            ASSERT_EQ(contour()->GetPoints().size(), before + 1) << fdi << " point " << k;
        }
    }
    // Right clicks round a scanned crown's foot, out mm past it, each adding the contour a point.
    void PickAroundScannedCrown(bool upper, int fdi, int points, double out, int half = -1)
    {
        // half 0 or 1: every other of twice as many points, so two calls go round once.
        const int step = half < 0 ? 1 : 2, all = points * step, first = half < 0 ? 0 : half;
        std::vector<GeneratedJaws::ClickPlace> places;
        for (int k = first; k < all; k += step)
            places.push_back({ -ScannedJaws::kPi / 2.0 + 0.3 + 2.0 * ScannedJaws::kPi * k / all, out });
        PickAroundCrownAt(ScannedShape(upper), upper, fdi, places);
    }
    // The reader turns x over: a generated jaw's point where the scene has it, and back.
    static Zelk::Math::Point Mirrored(Zelk::Math::Point p)
    {
        p.x = -p.x;
        return p;
    }
    // A generated jaw as the scene has it once its file is imported.
    static JawShape ImportedShape(const GeneratedJaws::Jaw& jaw)
    {
        return { [&jaw](double x, double y) { return jaw.SurfaceZ(-x, y); },
            [&jaw](int tooth, double angle, double out) { return Mirrored(jaw.FootInPlane(tooth, angle, out)); },
            [&jaw](double x, double y) { return jaw.CrownAt(-x, y); } };
    }
    // The cut teeth of an imported generated pair turned back into the generator's frame, facing as
    // they did, into a scene of their own.
    void TeethAsMade(const std::vector<int>& teeth, Zelk::Geometry::Geometry& asMade) const
    {
        for (int fdi : teeth) {
            const unsigned type = Zelk::Geometry::GetTypeOfToothIndex(unsigned(GeneratedToothIndex(fdi)));
            const Zelk::Geometry::GeometryObject* tooth = ItemsOf(Model()).GetGeometryObjectOfType(int(type));
            ASSERT_NE(tooth, nullptr) << fdi;
            Zelk::Geometry::GeometryObject* back = SceneFixtures::AddObject(asMade, int(type));
            back->CreateVertices(tooth->GetVertexCount());
            back->CreateFaces(tooth->GetFaceCount());
            for (unsigned v = 0; v < tooth->GetVertexCount(); ++v)
                back->GetVertices()[v].position = Mirrored(tooth->GetVertices()[v].position);
            for (unsigned f = 0; f < tooth->GetFaceCount(); ++f) {
                const unsigned* corners = tooth->GetFaces()[f].indices;
                back->GetFaces()[f].indices[0] = corners[2];
                back->GetFaces()[f].indices[1] = corners[1];
                back->GetFaces()[f].indices[2] = corners[0];
            }
        }
    }
    // What the user's press at a pixel of the active view meets on the objects of those types
    // (the upper jaw unless told); false for nothing.
    bool PickAt(const QPoint& at, Zelk::Math::GeometryObjectPoint& hit, unsigned first = 0u, unsigned last = 0u) const
    {
        Zelk::Math::Matrix view;
        ActiveView()->GetViewMatrix(view, true, true, true);
        const float nx = float(at.x() - ActiveView()->width() / 2) / float(ActiveView()->width() / 2);
        const float ny = float(ActiveView()->height() / 2 - at.y()) / float(ActiveView()->height() / 2);
        return PickingOf(Model()).PickGeometryObjectPoint(nx, ny, view, hit, first, last);
    }
    // A drag in the active view with the button, pressed over the model at a pixel and moved by so
    // many, a pixel at a time across or down, as the pointer goes.
    void DragInView(Qt::MouseButton button, const QPoint& from, const QPoint& by)
    {
        Zelk::Components::GLWidget* view = ActiveView();
        Zelk::Math::GeometryObjectPoint hit;
        ASSERT_TRUE(PickAt(from, hit, 0u, 0xFFFFFFFEu)) << "pressed at (" << from.x() << ", " << from.y() << ") off the model";
        ZelkTest::SendMouse(view, QEvent::MouseMove, from, Qt::NoButton, Qt::NoButton);
        ZelkTest::SendMouse(view, QEvent::MouseButtonPress, from, button, button);
        const int steps = std::abs(by.x()) + std::abs(by.y());
        QPoint at = from;
        for (int k = 1; k <= steps; ++k) {
            // Across while the pointer lags behind the line's share across, else down.
            const bool across = std::abs(at.x() - from.x()) * steps < std::abs(by.x()) * k;
            at += across ? QPoint(by.x() > 0 ? 1 : -1, 0) : QPoint(0, by.y() > 0 ? 1 : -1);
            ZelkTest::SendMouse(view, QEvent::MouseMove, at, Qt::NoButton, button);
        }
        ZelkTest::SendMouse(view, QEvent::MouseButtonRelease, at, button, Qt::NoButton);
        QApplication::processEvents();
    }
    // The user turns the model with a left drag in the active view, pressed over the model nearest
    // the pixel given inside the view's middle half (a press nearer its edge turns the model about
    // the view's axis instead): a pixel's drag turns it a degree about the screen's axes.
    void TurnWithLeftDrag(const QPoint& near, const QPoint& by)
    {
        const Zelk::Components::GLWidget* view = ActiveView();
        const QRect middle(view->width() / 4 + 4, view->height() / 4 + 4, view->width() / 2 - 8, view->height() / 2 - 8);
        const QPoint from(std::clamp(near.x(), middle.left(), middle.right()), std::clamp(near.y(), middle.top(), middle.bottom()));
        DragInView(Qt::LeftButton, from, by);
    }
    Zelk::Components::GLWidget* ActiveView() const { return m_window->GetCurrentLayout()->GetViewState().activeGLWidget; }
    // The scroll area a widget of a tab stands in, which the user scrolls to reach it; null if none.
    static QScrollArea* ScrollAreaOf(QWidget* widget)
    {
        for (QWidget* up = widget->parentWidget(); up; up = up->parentWidget())
            if (auto* area = qobject_cast<QScrollArea*>(up))
                return area;
        return nullptr;
    }
    // What the user reads for the program's text of that context, in the language installed now.
    static QString Translated(const char* context, const char* text) { return QCoreApplication::translate(context, text); }
    static QStringList RowsOf(const QListWidget* list)
    {
        QStringList rows;
        for (int r = 0; r < list->count(); ++r)
            rows << list->item(r)->text();
        return rows;
    }
    // The set-up page's move, from its "Object 3D" step on the set-up page after the segmentation,
    // with the cut teeth counted: 11 moved 4 mm along the panel's X about its pivot, then 4 more as
    // a pose typed; 13 turned 20 degrees about its pivot. canineTravel is the farthest any point of
    // 13's crown went.
    void MoveTeethByTheSetupPage(HandbookPages::Road& road, std::size_t teeth, const QString& shots, float& canineTravel)
    {
        const QString objectsButton = Translated("Vexa::MainWindow", "Object 3D");
        EXPECT_EQ(objectsButton, road.Take("Object 3D"));
        const QImage setupOnScreen = ZelkTest::GrabFromScreen(m_window.get());
        Press(objectsButton.toUtf8().constData());
        QWidget* objects = m_window->GetTab(MainWindow::Objects3DTab);
        ZelkTest::WaitForEffect([&] { return objects->isVisible(); });
        ASSERT_TRUE(objects->isVisible()) << "the objects tab is shown";
        // On the display too: where the tab stands, the screen no longer shows the set-up page.
        const QRect tabOnScreen(objects->mapTo(m_window.get(), QPoint(0, 0)), objects->size());
        const auto tabDrawn = [&] {
            return ZelkTest::GrabFromScreen(m_window.get()).copy(tabOnScreen) != setupOnScreen.copy(tabOnScreen);
        };
        ZelkTest::WaitForEffect(tabDrawn);
        EXPECT_TRUE(tabDrawn());
        QStringList rows;
        for (const QListWidget* list : objects->findChildren<QListWidget*>())
            for (int r = 0; r < list->count(); ++r)
                if (list->item(r)->text().startsWith(Translated("Zelk::Components::Objects3DTabWidget", "Tooth: ")))
                    rows << list->item(r)->text();
        EXPECT_EQ(rows.size(), int(teeth)) << rows.join(QStringLiteral(", ")).toStdString();
        KeepShot(shots + QStringLiteral("-objects"));

        // The set-up through the objects tab's move panel, as the user types into it.
        auto* panel = qobject_cast<Zelk::Components::Objects3DTabWidget*>(objects);
        ASSERT_NE(panel, nullptr);
        const auto crownCentre = [](const Zelk::Geometry::GeometryObject& t) { return t.GetBoundBox().GetCenter() * t.GetMatrix(); };
        const auto chooseTooth = [&](int fdi) {
            Zelk::Components::ListWidget* list = panel->GetMaxillaList();
            QListWidgetItem* row = nullptr;
            for (int r = 0; r < list->count(); ++r)
                if (list->item(r)->text() == Translated("Zelk::Components::Objects3DTabWidget", "Tooth: ") + QString::number(fdi))
                    row = list->item(r);
            ASSERT_NE(row, nullptr) << fdi;
            list->scrollToItem(row);
            QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualItemRect(row).center());
            ASSERT_EQ(ItemsOf(Model()).GetSelectedGeometryObject(), ItemsOf(Model()).GetGeometryObjectOfType(unsigned(fdi * 256)));
        };
        const auto typeInto = [&](Zelk::Components::DoubleSpinBox* box, int value) {
            ASSERT_TRUE(box->isVisible() && box->isEnabled());
            box->setFocus();
            box->selectAll();
            QTest::keyClicks(box, QString::number(value));
            QTest::keyClick(box, Qt::Key_Return);
            QApplication::processEvents();
        };
        const auto pivotBox = [&](bool ticked) {
            QCheckBox* pivot = panel->GetUsePivotPointCheckBox();
            ASSERT_TRUE(pivot->isVisible() && pivot->isEnabled());
            ASSERT_EQ(pivot->text(), Translated("Zelk::Components::Objects3DTabWidget", "Use pivot point transformations"));
            if (pivot->isChecked() != ticked)
                QTest::mouseClick(pivot, Qt::LeftButton, Qt::NoModifier, QPoint(8, pivot->height() / 2));
            ASSERT_EQ(pivot->isChecked(), ticked);
        };
        // The movement lines the view writes beside the selected tooth.
        enum class Figure { Rotation, AP, Vertical, Root };
        const auto readout = [&](Figure figure, const Zelk::Geometry::GeometryObject* tooth) {
            QString text;
            switch (figure) {
            case Figure::Rotation: AppliancesOf(Model()).GetRotationMovement(tooth, text); break;
            case Figure::AP: AppliancesOf(Model()).GetAPMovement(tooth, text); break;
            case Figure::Vertical: MeasuringOf(Model()).GetExtrusionIntrusion(tooth, text, false); break;
            case Figure::Root: AppliancesOf(Model()).GetRootMovement(tooth, text); break;
            }
            return text;
        };
        const auto millimetres = [&](const char* name, double value) {
            return Translated("Geometry", name) + QStringLiteral(": ") + QLocale().toString(value, 'f', 2) + QStringLiteral("mm");
        };

        // 11 moved 4 mm along the panel's X about its pivot, then 4 more with the box unticked (the
        // pose typed): each time the crown goes 4 mm sideways along the arch, no deeper and no further
        // forward, and the readouts say so.
        // The title of the group a box of the panel stands in.
        const auto groupOf = [](const QWidget* box) {
            for (const QWidget* up = box; up; up = up->parentWidget())
                if (const auto* group = qobject_cast<const QGroupBox*>(up))
                    return HandbookPages::Displayed(group->title());
            return QString();
        };
        EXPECT_EQ(groupOf(panel->GetPanningSpinBox(0)), road.Take("Object panning"));
        EXPECT_EQ(groupOf(panel->GetRotationSpinBox(1)), road.Take("Object rotation"));
        ASSERT_NO_FATAL_FAILURE(chooseTooth(11));
        const Zelk::Geometry::GeometryObject* incisor = ItemsOf(Model()).GetGeometryObjectOfType(11u * 256u);
        const Zelk::Math::Point start = crownCentre(*incisor);
        for (const bool aboutPivot : { true, false }) {
            SCOPED_TRACE(aboutPivot ? "about the pivot" : "the pose typed");
            ASSERT_NO_FATAL_FAILURE(pivotBox(aboutPivot));
            Zelk::Components::DoubleSpinBox* x = panel->GetPanningSpinBox(0);
            const int shown = qRound(x->value());
            EXPECT_EQ(shown, aboutPivot ? 0 : 4);
            const Zelk::Math::Point before = crownCentre(*incisor);
            ASSERT_NO_FATAL_FAILURE(typeInto(x, shown + 4));
            const Zelk::Math::Point after = crownCentre(*incisor);
            EXPECT_NEAR(after.x - before.x, -4.0f, 0.01f) << "the panel's X is the scene's -x";
            EXPECT_NEAR(after.y - before.y, 0.0f, 0.01f);
            EXPECT_NEAR(after.z - before.z, 0.0f, 0.01f);
            const double travelled = aboutPivot ? 4.0 : 8.0;
            EXPECT_EQ(readout(Figure::AP, incisor), millimetres("AP Movement", 0.0));
            EXPECT_EQ(readout(Figure::Root, incisor), millimetres("Root Movement", travelled));
            // Along its crown's axis, a little off upright, the move is a fraction of a millimetre.
            const QString vertical = readout(Figure::Vertical, incisor);
            const QString depth = vertical.section(QStringLiteral(": "), 1).chopped(2);
            bool read = false;
            EXPECT_LT(QLocale().toDouble(depth, &read), 0.3) << vertical.toStdString();
            EXPECT_TRUE(read) << vertical.toStdString();
            std::printf("[window] 11 %s: crown moved %.3f %.3f %.3f mm; %s | %s | %s\n", aboutPivot ? "about its pivot" : "as a pose",
                double(after.x - before.x), double(after.y - before.y), double(after.z - before.z),
                qPrintable(readout(Figure::AP, incisor)), qPrintable(vertical), qPrintable(readout(Figure::Root, incisor)));
            KeepShot(aboutPivot ? shots + QStringLiteral("-11-about-pivot") : shots + QStringLiteral("-11-pose"));
        }
        EXPECT_NEAR(crownCentre(*incisor).Distance(start), 8.0f, 0.02f);

        // 13 turned 20 degrees about its pivot with the panel's Y: its crown turns in place and the
        // rotation reads 20 at once.
        ASSERT_NO_FATAL_FAILURE(chooseTooth(13));
        const Zelk::Geometry::GeometryObject* canine = ItemsOf(Model()).GetGeometryObjectOfType(13u * 256u);
        ASSERT_NO_FATAL_FAILURE(pivotBox(true));
        const Zelk::Math::Point canineBefore = crownCentre(*canine);
        const auto crownPoints = [](const Zelk::Geometry::GeometryObject& t) {
            std::vector<Zelk::Math::Point> points;
            for (unsigned v = 0; v < t.GetVertexCount(); ++v)
                points.push_back(t.GetVertices()[v].position * t.GetMatrix());
            return points;
        };
        const std::vector<Zelk::Math::Point> canineStood = crownPoints(*canine);
        ASSERT_NO_FATAL_FAILURE(typeInto(panel->GetRotationSpinBox(1), 20));
        EXPECT_LT(crownCentre(*canine).Distance(canineBefore), 0.5f);
        std::printf("[window] 13 turned about its pivot: crown centre moved %.3f mm; %s | %s\n",
            double(crownCentre(*canine).Distance(canineBefore)), qPrintable(readout(Figure::Rotation, canine)),
            qPrintable(readout(Figure::Root, canine)));
        EXPECT_EQ(readout(Figure::Rotation, canine),
            Translated("Geometry", "Rotation") + QStringLiteral(": ") + QLocale().toString(20.0, 'f', 2) + QChar(176));
        KeepShot(shots + QStringLiteral("-13-turned"));
        // The crown's true travel: the farthest any point of its surface went.
        canineTravel = 0.0f;
        {
            const std::vector<Zelk::Math::Point> turned = crownPoints(*canine);
            for (std::size_t v = 0; v < turned.size(); ++v)
                canineTravel = std::max(canineTravel, turned[v].Distance(canineStood[v]));
        }
    }
    // The set-up page's last steps: back in "Setup", "Create" of its aligner group stages the upper
    // jaw moved by MoveTeethByTheSetupPage and leaves the lower as it is, and the tab selector's
    // "Aligners" shows them. The aligners page's road, when given, takes the same buttons.
    void StageAlignersByTheSetupPage(HandbookPages::Road& road, HandbookPages::Road* alignersRoad, const QString& shots,
        QWidget*& aligners, QStringList& upperRows, QStringList& lowerRows)
    {
        const QString setup = Translated("Vexa::MainWindow", "Setup");
        EXPECT_EQ(setup, road.Take("Setup"));
        if (alignersRoad) {
            EXPECT_EQ(setup, alignersRoad->Take("Setup"));
        }
        ASSERT_NO_FATAL_FAILURE(Press(setup.toUtf8().constData()));
        ZelkTest::WaitForEffect([&] { return Tab()->isVisible(); });
        auto* create = Tab()->findChild<QPushButton*>(QStringLiteral("CreateAlignersButton"));
        ASSERT_NE(create, nullptr);
        if (auto* scroll = ScrollAreaOf(create))
            scroll->ensureWidgetVisible(create);
        ASSERT_EQ(create->text(), Translated("Zelk::Components::ContourTabWidget", "Create"));
        EXPECT_EQ(HandbookPages::Displayed(create->text()), road.Take("Create"));
        if (alignersRoad) {
            EXPECT_EQ(HandbookPages::Displayed(create->text()), alignersRoad->Take("Create"));
        }
        ASSERT_TRUE(create->isVisible() && create->isEnabled());
        KeepShot(shots + QStringLiteral("-aligners-create"));
        QElapsedTimer staging;
        staging.start();
        QTest::mouseClick(create, Qt::LeftButton);
        std::printf("[window] the aligners staged in %lld ms\n", static_cast<long long>(staging.elapsed()));
        ASSERT_TRUE(m_dialogs.criticals.isEmpty()) << m_dialogs.criticals.join('\n').toStdString();
        const QString alignersName = Translated("Vexa::MainWindow", "Aligners");
        EXPECT_EQ(alignersName, road.Take("Aligners"));
        if (alignersRoad) {
            EXPECT_EQ(alignersName, alignersRoad->Take("Aligners"));
        }
        QAction* alignersButton = TabSelectorAction(alignersName);
        ASSERT_NE(alignersButton, nullptr);
        ZelkTest::WaitForEffect([&] { return alignersButton->isVisible() && alignersButton->isEnabled(); });
        ASSERT_TRUE(alignersButton->isVisible() && alignersButton->isEnabled()) << "the aligners tab comes with the stages";
        alignersButton->trigger();
        aligners = m_window->GetTab(MainWindow::AlignersTab);
        ZelkTest::WaitForEffect([&] { return aligners->isVisible(); });
        ASSERT_TRUE(aligners->isVisible());
        auto* upperStages = aligners->findChild<QListWidget*>(QStringLiteral("AlignerList"));
        auto* lowerStages = aligners->findChild<QListWidget*>(QStringLiteral("LowerAlignerList"));
        ASSERT_TRUE(upperStages && lowerStages);
        // 8 mm at a quarter of a millimetre a stage at most.
        upperRows = RowsOf(upperStages);
        lowerRows = RowsOf(lowerStages);
        ASSERT_GE(upperRows.size(), 33) << upperRows.join(QStringLiteral(", ")).toStdString();
        EXPECT_EQ(upperRows.front(), Translated("Geometry", "Initial upper position"));
        EXPECT_EQ(lowerRows.size(), 2) << lowerRows.join(QStringLiteral(", ")).toStdString();
        KeepShot(shots + QStringLiteral("-aligners"));
    }
    // Where the scanned jaw's object lies in the active view, in its pixels: the box round all its
    // vertices' places on the screen.
    QRect JawOnView(bool upper) const
    {
        const Zelk::Geometry::GeometryObject* jaw = ItemsOf(Model()).GetGeometryObjectOfType(upper ? 0 : 0x10000);
        QRect box;
        for (unsigned v = 0; jaw && v < jaw->GetVertexCount(); v += 7)
            box |= QRect(OnView(jaw->GetVertices()[v].position), QSize(1, 1));
        return box;
    }
    // The whole jaw is in the active view, big: it spans most of the view's width or height.
    void ExpectWholeJawInView(bool upper) const
    {
        const QRect jaw = JawOnView(upper);
        const QRect view = ActiveView()->rect();
        EXPECT_TRUE(view.contains(jaw)) << "the jaw reaches from (" << jaw.left() << ", " << jaw.top() << ") to (" << jaw.right()
                                        << ", " << jaw.bottom() << ") in a view " << view.width() << " by " << view.height();
        EXPECT_TRUE(jaw.width() > view.width() * 0.6 || jaw.height() > view.height() * 0.6)
            << "the jaw " << jaw.width() << " by " << jaw.height() << " in a view " << view.width() << " by " << view.height();
    }
    // The layout's views on the screen.
    std::vector<Zelk::Components::GLWidget*> ShownViews() const
    {
        std::vector<Zelk::Components::GLWidget*> views;
        for (auto* view : m_window->GetCurrentLayout()->findChildren<Zelk::Components::GLWidget*>())
            if (view->isVisible())
                views.push_back(view);
        return views;
    }
    // How a jaw is drawn: in its object's colour, which shading makes brighter or darker only; a
    // grey one keeps no hue.
    struct JawLook {
        bool grey = false;
        int hue = 0;
    };
    QColor ColourOf(bool upper) const
    {
        const Zelk::Geometry::Color c = ItemsOf(Model()).GetGeometryObjectOfType(upper ? 0 : 0x10000)->GetObjectParameters().color;
        return QColor::fromRgbF(c.r, c.g, c.b);
    }
    JawLook LookOf(bool upper) const
    {
        const QColor colour = ColourOf(upper);
        return { colour.hsvSaturation() < 60, colour.hsvHue() };
    }
    static int HueDistance(int a, int b) { return std::min(std::abs(a - b), 360 - std::abs(a - b)); }
    // What the display shows of a view, not a picture rendered for the test.
    static QImage OnScreen(QWidget* view)
    {
        const QPoint at = view->mapTo(view->window(), QPoint(0, 0));
        return view->window()->windowHandle()->screen()->grabWindow(view->window()->winId(), at.x(), at.y(), view->width(), view->height()).toImage();
    }
    // The pixels of the view's middle (clear of its texts, axes and frame) drawn as the jaw is,
    // the background left out.
    static int PixelsLike(const QImage& image, const JawLook& jaw)
    {
        const QColor ground = QColor::fromRgb(ZelkTest::ViewBackground());
        int n = 0;
        for (int y = image.height() / 5; y < image.height() * 4 / 5; y += 3)
            for (int x = image.width() / 5; x < image.width() * 4 / 5; x += 3) {
                const QColor p = image.pixelColor(x, y);
                if (p.value() < 40 || (std::abs(p.red() - ground.red()) < 12 && std::abs(p.green() - ground.green()) < 12
                        && std::abs(p.blue() - ground.blue()) < 12))
                    continue;
                n += (jaw.grey ? p.hsvSaturation() < 60 : p.hsvSaturation() >= 100 && HueDistance(p.hsvHue(), jaw.hue) < 25) ? 1 : 0;
            }
        return n;
    }
    // Every view of the layout shows the jaw alone, by its state and on the display, from its
    // occlusal side: the eye looks up at the upper crowns (which point down) or down at the lower.
    // Seen from its occlusal side in every view, unless the views keep sides of their own.
    void ExpectOnlyJawDrawn(bool upper, const char* step = "", bool fromOcclusalSide = true)
    {
        ASSERT_FALSE(ShownViews().empty());
        const JawLook shown = LookOf(upper), hidden = LookOf(!upper);
        ASSERT_TRUE(shown.grey != hidden.grey || HueDistance(shown.hue, hidden.hue) > 40) << "the jaws' colours tell them apart: "
                                                                                     << ColourOf(true).name().toStdString() << " and "
                                                                                     << ColourOf(false).name().toStdString();
        for (Zelk::Components::GLWidget* view : ShownViews()) {
            EXPECT_EQ(view->GetCameraState().upperJawShown, upper) << step;
            EXPECT_EQ(view->GetCameraState().lowerJawShown, !upper) << step;
            const float toward = ZelkTest::Eyeward(*view).z * (upper ? -1.0f : 1.0f);
            if (fromOcclusalSide) {
                EXPECT_GT(toward, 0.9f) << step << ": the " << (upper ? "upper" : "lower") << " jaw seen from its occlusal side";
            }
            const auto drawsTheJaw = [&] {
                const QImage image = OnScreen(view);
                const int jaw = PixelsLike(image, shown);
                // Shading darkens a crown towards the other jaw's hue here and there; a jaw drawn over it
                // would cover far more.
                return jaw > 100 && PixelsLike(image, hidden) * 5 < jaw;
            };
            ZelkTest::WaitForEffect(drawsTheJaw);
            const QImage image = OnScreen(view);
            EXPECT_TRUE(drawsTheJaw()) << step << ": the view draws the " << (upper ? "upper" : "lower") << " jaw alone ("
                                       << PixelsLike(image, shown) << " pixels of it, " << PixelsLike(image, hidden) << " of the other)";
        }
    }

    // Every view of the layout draws both jaws on the display, each in its own colour.
    void ExpectBothJawsDrawn() const
    {
        const JawLook upper = LookOf(true), lower = LookOf(false);
        ASSERT_FALSE(ShownViews().empty());
        for (Zelk::Components::GLWidget* view : ShownViews()) {
            const auto drawsBoth = [&] {
                const QImage image = OnScreen(view);
                return PixelsLike(image, upper) > 100 && PixelsLike(image, lower) > 100;
            };
            ZelkTest::WaitForEffect(drawsBoth);
            const QImage image = OnScreen(view);
            EXPECT_TRUE(drawsBoth()) << PixelsLike(image, upper) << " pixels of the upper jaw, " << PixelsLike(image, lower)
                                     << " of the lower";
        }
    }

    // Where a point of the model lies in the active view, in its pixels.
    QPoint OnView(const Zelk::Math::Point& at) const { return ZelkTest::PixelOf(*ActiveView(), at); }
    // Whether a body (inside: whether a point lies in it) hides that point of it from the active
    // view's eye.
    bool HiddenFromEye(const Zelk::Math::Point& at, const std::function<bool(const Zelk::Math::Point&)>& inside) const
    {
        Zelk::Math::Matrix matrix;
        ActiveView()->GetViewMatrix(matrix, true, true, true);
        Zelk::Math::Point eyeward = at;
        eyeward.Transform(matrix);
        eyeward.z -= 0.05f;
        matrix.Invert();
        eyeward.Transform(matrix);
        Zelk::Math::Point step = eyeward - at;
        step = step * (0.1f / std::sqrt(step.x * step.x + step.y * step.y + step.z * step.z));
        // The scan's facets bridge a crown's steep side a grid cell wide.
        const float cell = 0.4f;
        for (int k = 3; k < 200; ++k)
            for (const auto& [dx, dy] : { std::pair { 0.0f, 0.0f }, { cell, 0.0f }, { -cell, 0.0f }, { 0.0f, cell }, { 0.0f, -cell } })
                if (inside(at + step * float(k) + Zelk::Math::Point(dx, dy, 0.0f)))
                    return true;
        return false;
    }
    // Whether the jaw hides that point of it from the active view's eye.
    bool Hidden(bool upper, const Zelk::Math::Point& at) const
    {
        return HiddenFromEye(at, [this, upper](const Zelk::Math::Point& p) { return CrownedJaw::Inside(upper, p, m_cast); });
    }
    // Where the user clicks the crown's foot at that angle: at the foot when the view shows it, else
    // on the gum just past the crown's side that hides it; in a gap to a neighbour whose bottom the
    // view does not show, on the gap, whatever the pick meets there, never over on the neighbour.
    Zelk::Math::Point SeenFoot(bool upper, int fdi, double angle) const
    {
        for (double out = 1.1; out < 1.5; out += 0.05) {
            const Zelk::Math::Point at = CrownedJaw::CrownFoot(upper, fdi, angle, out, m_cast);
            if (CrownedJaw::OverAnotherCrown(upper, fdi, at))
                break;
            if (!Hidden(upper, at))
                return at;
        }
        return CrownedJaw::CrownFoot(upper, fdi, angle, 1.1, m_cast);
    }
    // Right clicks around the foot of a crown, as many as asked; each must add the contour a point.
    void PickAroundCrown(bool upper, int fdi, int points = 8)
    {
        Zelk::Geometry::Geometry& model = Model();
        const int tooth = ParametersOf(model).GetParameters().currentContourTooth;
        for (int k = 0; k < points; ++k) {
            const std::size_t before = SegmentationOf(model).GetToothContourOfIndex(tooth) ? SegmentationOf(model).GetToothContourOfIndex(tooth)->GetPoints().size() : 0u;
            RightClick(ActiveView(), OnView(SeenFoot(upper, fdi, 2.0 * CrownedJaw::kPi * k / points)));
            ZelkTest::WaitForEffect([&] { return SegmentationOf(model).GetToothContourOfIndex(tooth) && SegmentationOf(model).GetToothContourOfIndex(tooth)->GetPoints().size() > before; });
            ASSERT_NE(SegmentationOf(model).GetToothContourOfIndex(tooth), nullptr) << fdi;
            ASSERT_EQ(SegmentationOf(model).GetToothContourOfIndex(tooth)->GetPoints().size(), before + 1) << fdi << " point " << k;
        }
    }
    static int GeneratedToothIndex(int fdi) { return (fdi / 10 - 1) * 8 + fdi % 10 - 1; }
    QString StepText() const { return Tab()->findChild<QLabel*>(QStringLiteral("StepLabel"))->text().trimmed(); }
    QPushButton* NextButton() const
    {
        for (auto* button : Tab()->findChildren<QPushButton*>())
            if (button->objectName().startsWith(QLatin1String("NextStepButton")) && button->isVisible())
                return button;
        return nullptr;
    }
    void ClickNext()
    {
        QPushButton* next = NextButton();
        ASSERT_NE(next, nullptr);
        ASSERT_TRUE(next->isEnabled());
        QTest::mouseClick(next, Qt::LeftButton);
        QApplication::processEvents();
        ExpectStepButtonsWhole();
    }
    // The step panel's buttons are seen whole from side to side, however narrow the window: the
    // panel is neither cut at a side nor scrolled sideways ("revious", "inalize" were seen).
    void ExpectStepButtonsWhole() const
    {
        for (auto* button : Tab()->findChildren<QPushButton*>()) {
            const QString name = button->objectName();
            if (!button->isVisible()
                || !(name == QLatin1String("PreviousButton") || name == QLatin1String("CancelButton")
                    || name.startsWith(QLatin1String("NextStepButton"))))
                continue;
            for (QWidget* around = button->parentWidget(); around && around != Tab(); around = around->parentWidget()) {
                const int left = button->mapTo(around, QPoint(0, 0)).x();
                EXPECT_TRUE(left >= 0 && left + button->width() <= around->width())
                    << name.toStdString() << " (" << button->text().toStdString() << ") reaches from " << left << " to "
                    << left + button->width() << " in a " << around->metaObject()->className() << " "
                    << around->width() << " wide";
            }
        }
    }
    void ChooseTooth(int fdi)
    {
        auto* edit = Tab()->findChild<QWidget*>(QStringLiteral("ToothEdit%1").arg(fdi));
        ASSERT_NE(edit, nullptr) << fdi;
        ASSERT_TRUE(edit->isVisible() && edit->isEnabled()) << fdi;
        ASSERT_TRUE(ShowWindow());
        QTest::mouseClick(edit, Qt::LeftButton);
        ZelkTest::WaitForEffect([&] { return ParametersOf(Model()).GetParameters().currentContourTooth == GeneratedToothIndex(fdi); });
        ASSERT_EQ(ParametersOf(Model()).GetParameters().currentContourTooth, GeneratedToothIndex(fdi)) << "the tooth chosen takes the points";
    }

    // The FDI numbers of the scene's tooth objects, ascending.
    std::vector<int> CutTeeth() const
    {
        std::vector<int> teeth;
        for (Zelk::Geometry::Moveable* item : ItemsOf(Model()).GetObjects())
            if (const auto* object = dynamic_cast<const Zelk::Geometry::GeometryObject*>(item);
                object && Zelk::Geometry::GeometryObjectTypes::IsToothType(object->GetType()))
                teeth.push_back(static_cast<int>(object->GetType() / 256 % 256));
        std::sort(teeth.begin(), teeth.end());
        return teeth;
    }
    // The objects the scene holds, by type code, with their face counts.
    std::vector<std::pair<int, unsigned>> ObjectFaces() const
    {
        std::vector<std::pair<int, unsigned>> objects;
        for (Zelk::Geometry::Moveable* item : ItemsOf(Model()).GetObjects())
            if (auto* object = dynamic_cast<Zelk::Geometry::GeometryObject*>(item))
                objects.emplace_back(object->GetType(), object->GetFaceCount());
        std::sort(objects.begin(), objects.end());
        return objects;
    }
    // The program's colour cycle runs on through every object any earlier test made: this puts it
    // where the next two objects get Green and Lime, as alike on the screen as its colours come.
    static void CycleToAlikeColours()
    {
        const unsigned grey = 0x808080u;
        std::wstring name;
        int calls = 0;
        while (Zelk::Utils::GetNextObjectColor(name) != grey && ++calls < 21)
            continue;
    }
    // The jaws come in colours of the program's choosing, at times alike: the user gives them two
    // that tell them apart on the screen, gold and blue.
    void TellJawsApart()
    {
        ItemsOf(Model()).GetGeometryObjectOfType(0)->SetColor(Zelk::Geometry::Color(0.9f, 0.7f, 0.1f, 1.0f));
        ItemsOf(Model()).GetGeometryObjectOfType(0x10000)->SetColor(Zelk::Geometry::Color(0.2f, 0.4f, 0.95f, 1.0f));
        m_window->GetStudy()->GeometryChanged();
    }
    // Imported jaws segmented by hand up to the last step: the points round the upper 11 and 16 and
    // the lower 41 at the crowns' foot, then Next through the checks of the contours and the cones.
    // Boxes gets what the program's message boxes said; before, the objects as the run found them;
    // the run stops at the step named last. Plaster models from the bite get colours of their own.
    void SegmentThreeCrownsToTheLastStep(const QStringList& boxes, std::vector<std::pair<int, unsigned>>* before = nullptr,
        const char* last = "Step 7: Finalize")
    {
        ASSERT_TRUE(ShowWindow());
        m_modeButton = "ManualModeButton";
        ImportCrownedJaws();
        if (m_cast.base > 0.0 || m_jawsApart)
            TellJawsApart();
        Press("Setup");
        ASSERT_EQ(StepText(), QStringLiteral("Step 1: Select points on upper teeth"));
        if (before)
            *before = ObjectFaces();
        for (int fdi : { 11, 16 }) {
            ASSERT_NO_FATAL_FAILURE(ChooseTooth(fdi));
            ASSERT_NO_FATAL_FAILURE(PickAroundCrown(true, fdi));
        }
        ClickNext();
        ASSERT_NO_FATAL_FAILURE(ChooseTooth(41));
        ASSERT_NO_FATAL_FAILURE(PickAroundCrown(false, 41));
        for (const char* step : { "Step 3: Check contours on upper teeth", "Step 4: Check contours on lower teeth",
                 "Step 5: Check cones on upper teeth", "Step 6: Check cones on lower teeth", "Step 7: Finalize" }) {
            ASSERT_NO_FATAL_FAILURE(ClickNext());
            ZelkTest::WaitForEffect([&] { return StepText() == QLatin1String(step); });
            ASSERT_EQ(StepText(), QLatin1String(step)) << boxes.join('\n').toStdString();
            if (std::string(step) == last)
                return;
        }
    }
    // Closes the program's message boxes as the user does, keeping their titles and texts.
    struct BoxReader {
        QStringList texts;
        QTimer timer;
        BoxReader()
        {
            QObject::connect(&timer, &QTimer::timeout, [this] {
                if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                    texts << box->windowTitle() + QStringLiteral(" / ") + box->text();
                    box->accept();
                }
            });
            timer.start(50);
        }
    };

    // From the cones' last check of the bite jaws, picked round the upper 11 and 16 and the lower
    // 41: Next cuts them out, each crown an object of its own and each jaw's rest its gingiva, and
    // Finish lists them in the Objects 3D tab.
    void ExpectBiteTeethCut(const BoxReader& boxes)
    {
        // The cut crowns keep their jaw's colour, the gingivas take another.
        const JawLook upperCrowns = LookOf(true), lowerCrowns = LookOf(false);
        ASSERT_NO_FATAL_FAILURE(ClickNext());
        ZelkTest::WaitForEffect([&] { return StepText() == QLatin1String("Step 7: Finalize"); });
        ASSERT_EQ(StepText(), QStringLiteral("Step 7: Finalize")) << boxes.texts.join('\n').toStdString();
        ASSERT_TRUE(boxes.texts.isEmpty()) << boxes.texts.join('\n').toStdString();
        // The last step shows both jaws again, in every view of the layout and on the display: the
        // upper 11 and the lower 41 face the eye together.
        for (Zelk::Components::GLWidget* view : ShownViews()) {
            const auto drawsBoth = [&] {
                const QImage image = OnScreen(view);
                return view->GetCameraState().upperJawShown && view->GetCameraState().lowerJawShown
                    && PixelsLike(image, upperCrowns) > 5 && PixelsLike(image, lowerCrowns) > 5;
            };
            ZelkTest::WaitForEffect(drawsBoth);
            const QImage image = OnScreen(view);
            EXPECT_TRUE(drawsBoth()) << "step 7 draws both jaws (" << PixelsLike(image, upperCrowns)
                                     << " pixels of the upper crown, " << PixelsLike(image, lowerCrowns) << " of the lower)";
        }
        std::vector<int> teeth;
        for (Zelk::Geometry::Moveable* item : ItemsOf(Model()).GetObjects()) {
            const auto* object = dynamic_cast<const Zelk::Geometry::GeometryObject*>(item);
            if (!object)
                continue;
            const int type = object->GetType();
            SCOPED_TRACE(type);
            // The crowns as cut (kept for the way back) are open; the teeth and the gingivas are
            // closed bodies, as the plaster models were.
            if (Zelk::Geometry::GeometryObjectTypes::IsClippedTeethType(type))
                continue;
            if (Zelk::Geometry::GeometryObjectTypes::IsToothType(type)) {
                teeth.push_back(type / 256 % 256);
                EXPECT_GT(object->GetFaceCount(), 500u);
            }
            EXPECT_TRUE(GeometryObjectTest::IsClosedAndOriented(*object));
        }
        std::sort(teeth.begin(), teeth.end());
        EXPECT_EQ(teeth, (std::vector<int> { 11, 16, 41 })) << "each crown picked round is an object of its own";
        EXPECT_NE(ItemsOf(Model()).GetGeometryObjectOfType(0x700), nullptr) << "the upper gingiva";
        EXPECT_NE(ItemsOf(Model()).GetGeometryObjectOfType(0x10700), nullptr) << "the lower gingiva";
        ASSERT_EQ(NextButton()->text(), QStringLiteral("Finish"));
        KeepShot(QStringLiteral("bite-Dark-step7"));
        ClickNext();
        ZelkTest::WaitForEffect([&] { return Tab()->findChild<QToolBox*>(QStringLiteral("SetupToolBox"))->isVisible(); });
        EXPECT_TRUE(Tab()->findChild<QToolBox*>(QStringLiteral("SetupToolBox"))->isVisible()) << "the set-up page follows";
        Press("Object 3D");
        QWidget* objects = m_window->GetTab(MainWindow::Objects3DTab);
        ZelkTest::WaitForEffect([&] { return objects->isVisible(); });
        const auto lists = objects->findChildren<QListWidget*>();
        ASSERT_EQ(lists.size(), 2);
        QStringList rows[2];
        for (int l = 0; l < 2; ++l)
            for (int r = 0; r < lists[l]->count(); ++r)
                if (lists[l]->item(r)->text().startsWith(QLatin1String("Tooth: ")))
                    rows[l] << lists[l]->item(r)->text();
        EXPECT_EQ(rows[0], QStringList({ QStringLiteral("Tooth: 11"), QStringLiteral("Tooth: 16") }));
        EXPECT_EQ(rows[1], QStringList({ QStringLiteral("Tooth: 41") }));
        KeepShot(QStringLiteral("bite-Dark-objects"));
        EXPECT_TRUE(boxes.texts.isEmpty()) << boxes.texts.join('\n').toStdString();
    }

    // Every crown of both imported jaws but those left out gets its bracket record as the bracket
    // road makes it: the record of the tooth, its width picked at both ends and the tooth measured by
    // its points.
    void MeasureCrownsForBrackets(const std::vector<int>& leftOut = {})
    {
        Zelk::Geometry::Geometry& model = Model();
        for (const bool upper : { true, false }) {
            const Zelk::Geometry::GeometryObject* jaw = ItemsOf(model).GetGeometryObjectOfType(upper ? 0 : 0x10000);
            ASSERT_NE(jaw, nullptr);
            // A picked point lies on the face under it.
            const auto onJaw = [jaw](const Zelk::Math::Point& at) {
                Zelk::Math::GeometryObjectPoint point(at.x, at.y, at.z);
                point.objectType = jaw->GetType();
                float nearest = 1e30f;
                for (unsigned f = 0; f < jaw->GetFaceCount(); ++f) {
                    Zelk::Math::Point centre;
                    for (unsigned corner : jaw->GetFaces()[f].indices)
                        centre += jaw->GetVertices()[corner].position;
                    const Zelk::Math::Point d = centre * (1.0f / 3.0f) - at;
                    const float distance = d.x * d.x + d.y * d.y + d.z * d.z;
                    if (distance < nearest) {
                        nearest = distance;
                        point.elementIndex = int(f);
                    }
                }
                return point;
            };
            for (int fdi : CrownedJaw::ArchOrder(upper)) {
                if (std::find(leftOut.begin(), leftOut.end(), fdi) != leftOut.end())
                    continue;
                const int index = GeneratedToothIndex(fdi);
                Zelk::Geometry::AppliancesOf(model).SetToothBracket(index,
                    std::make_unique<Zelk::Brackets::ToothBracket>(
                        Zelk::Geometry::BracketsOf(&model), index, 0));
                Zelk::Brackets::ToothBracket* bracket
                    = Zelk::Geometry::AppliancesOf(model).GetToothBracket(index);
                const CrownedJaw::BracketPicks picks = CrownedJaw::BracketPicksOf(upper, fdi, m_cast);
                for (const Zelk::Math::Point& end : picks.width)
                    bracket->AddReferencePoint(onJaw(end));
                for (const Zelk::Math::Point& point : picks.measurement)
                    bracket->AddMeasurementPoint(onJaw(point), nullptr);
                ASSERT_TRUE(bracket->HasAllReferencePoints() && bracket->IsToothMeasured()) << fdi;
            }
        }
        m_window->GetStudy()->ComponentsChanged();
    }

    // Imported crowned jaws with every crown measured, and "Setup" answered with the automatic
    // segmentation: the road stands at its first check step.
    void StartAutomaticSegmentation(const BoxReader& boxes)
    {
        m_modeButton = "AutomaticModeButton";
        ImportCrownedJaws();
        ASSERT_NO_FATAL_FAILURE(MeasureCrownsForBrackets());
        Press("Setup");
        ASSERT_EQ(m_modeDialogs, 1);
        ASSERT_TRUE(m_automaticOffered) << "measured teeth with their brackets can be found";
        ZelkTest::WaitForEffect([&] { return StepText() == QLatin1String("Step 3: Check contours on upper teeth"); });
        ASSERT_EQ(StepText(), QStringLiteral("Step 3: Check contours on upper teeth"))
            << boxes.texts.join('\n').toStdString();
    }

    // The set-up copy's name, drawn in red at the foot of each view where the set-up slider stands,
    // in one view and in six at each window size: whole above the slider and within what the user
    // sees of the pane.
    void ExpectSetupNameAboveTheSlider(std::initializer_list<QSize> sizes)
    {
        const auto isNameRed = [](QRgb p) { return qRed(p) > 150 && qGreen(p) < 80 && qBlue(p) < 80; };
        for (const auto& [layout, name] : { std::pair { MainWindow::Action::OneView, "one" }, std::pair { MainWindow::Action::SixView, "six" } }) {
            Trigger(layout);
            for (const QSize& size : sizes) {
                SCOPED_TRACE(testing::Message() << name << " view(s), " << size.width() << " x " << size.height());
                m_window->resize(size);
                ZelkTest::WaitForEffect([&] { return m_window->size() == size; });
                ASSERT_EQ(m_window->size(), size);
                QApplication::processEvents();
                for (Zelk::Components::GLWidget* view : ShownViews()) {
                    const Zelk::Components::Slider* slider = view->GetSetupSlider();
                    ZelkTest::WaitForEffect([&] { return slider->isVisible() && slider->y() + slider->height() + 25 == view->height(); });
                    ASSERT_TRUE(slider->isVisible());
                    view->repaint();
                    const QImage image = OnScreen(view);
                    const QRect bar = slider->geometry();
                    // The foot of the view: from well above the slider to the bottom edge, the frame's
                    // pixels at the sides left out.
                    int above = 0, beside = 0, right = 0;
                    for (int y = std::max(0, bar.top() - 40); y < image.height() - 3; ++y)
                        for (int x = 3; x < image.width() - 3; ++x)
                            if (isNameRed(image.pixel(x, y)))
                                ++(y < bar.top() ? above : beside);
                    // A name cut off at the pane's right edge leaves its red in the last columns the
                    // user sees of it: a pane squeezed below its least width shows only its left part.
                    const int shown = view->visibleRegion().boundingRect().right() + 1;
                    for (int y = std::max(0, bar.top() - 40); y < bar.top(); ++y)
                        for (int x = std::max(0, shown - 4); x < shown; ++x)
                            right += isNameRed(image.pixel(x, y)) ? 1 : 0;
                    KeepShot(QStringLiteral("setup-name-%1-%2x%3").arg(QLatin1String(name)).arg(size.width()).arg(size.height()));
                    EXPECT_GT(above, 20) << "the name drawn above the slider";
                    EXPECT_EQ(beside, 0) << "none of it at the slider's height or below";
                    EXPECT_EQ(right, 0) << "the name runs past the pane's right edge, " << shown << " of its " << view->width() << " pixels shown";
                }
            }
        }
    }
    // With ZELK_TEST_SHOTS naming a folder, the window as the user sees it is kept there under the
    // name, for a person to look at; nothing otherwise.
    void KeepShot(const QString& name) const
    {
        const QString folder = qEnvironmentVariable("ZELK_TEST_SHOTS");
        if (folder.isEmpty())
            return;
        // A round of clicks whose effects come at once never turns the event loop: the window paints
        // what it holds first, or the picture shows the screen as it was before the round.
        QCoreApplication::processEvents();
        ZelkTest::GrabFromScreen(m_window.get()).save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
    }
    // A file the window wrote, kept there beside the pictures under that name.
    static void KeepFile(const QString& path, const QString& name)
    {
        const QString folder = qEnvironmentVariable("ZELK_TEST_SHOTS");
        if (folder.isEmpty())
            return;
        QFile::remove(folder + QLatin1Char('/') + name);
        QFile::copy(path, folder + QLatin1Char('/') + name);
    }
    // The laboratory's file of the bite opened from the File menu, the window shown and active.
    void OpenBiteLabFile(const ModelFileFixtures::BiteCase& bite)
    {
        ASSERT_TRUE(ShowWindow());
        const QString path = m_dir.FilePath(QStringLiteral("bite.qvr"));
        ASSERT_TRUE(ModelFileFixtures::WriteLabModelFile(path, bite));
        m_dialogs.nextFile = path;
        QAction* open = m_window->GetLoadZELKFileAction();
        ASSERT_TRUE(open->isEnabled());
        open->trigger();
        ZelkTest::WaitForEffect([this] { return m_window->GetStudy() != nullptr; });
        ASSERT_TRUE(m_dialogs.criticals.isEmpty()) << m_dialogs.criticals.join('\n').toStdString();
        ASSERT_NE(m_window->GetStudy(), nullptr);
        m_cast = CrownedJaw::kBite;
    }
    // Clicks a button or check box of the tab as the user finds it: shown and enabled.
    template <typename Button>
    Button* ClickOnTab(const char* name)
    {
        auto* button = Tab()->findChild<Button*>(QLatin1String(name));
        EXPECT_NE(button, nullptr) << name;
        if (!button)
            return nullptr;
        ZelkTest::WaitForEffect([button] { return button->isVisible() && button->isEnabled(); });
        EXPECT_TRUE(button->isVisible() && button->isEnabled()) << name;
        // A check box takes the click on its box (its widget may stretch far past its text).
        QPoint at = button->rect().center();
        if (auto* box = qobject_cast<QCheckBox*>(button)) {
            QStyleOptionButton option;
            option.initFrom(box);
            at = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box).center();
        }
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, at);
        return button;
    }
    // The laboratory's bite on the set-up page with its 3D arch shown, ready for the arch layouts.
    void OpenTheLabBiteForTheArchLayouts()
    {
        ASSERT_NO_FATAL_FAILURE(OpenBiteLabFile(ModelFileFixtures::BiteCase {}));
        Press("Setup");
        ASSERT_NE(Tab(), nullptr);
        ZelkTest::WaitForEffect([this] { return Tab()->isVisible(); });
        ASSERT_TRUE(Tab()->isVisible());
        ASSERT_NE(ClickOnTab<QCheckBox>("ShowCurvesCheckBox"), nullptr);
    }
    CrownedJaw::Cast m_cast = CrownedJaw::kScan;
    // The scans, too, get jaw colours of the user's own.
    bool m_jawsApart = false;
    bool m_tips = false;
    bool m_automaticOffered = false;
    int m_modeDialogs = 0;
    // The text of the mode button the test chose, as the dialog showed it.
    QString m_modeButtonText;
    const char* m_modeButton = "CancelButton";
};

} // namespace

TEST_F(MainWindowSegmentationTabTest, SetupOffersTheModeThenTheFirstTip)
{
    OpenCase("fresh.vexa");
    ASSERT_EQ(SegmentationOf(Model()).GetModelState(), 0);
    Press("Setup");
    ASSERT_NE(Tab(), nullptr);
    EXPECT_EQ(m_window->GetTabStack()->currentWidget(), Tab());
    EXPECT_TRUE(Tab()->IsTabVisible());
    EXPECT_EQ(m_modeDialogs, 1);
    EXPECT_TRUE(Tab()->IsModeDialogShown());
    EXPECT_TRUE(Tab()->GetTipsDialog()->isVisible());
    EXPECT_EQ(Tab()->GetTipsDialog()->GetText(),
        QStringLiteral("To start defining contours please select tooth on a contour tab."));

    // Leaving and coming back within the study asks nothing again.
    Press("Measurement");
    EXPECT_FALSE(Tab()->IsTabVisible());
    EXPECT_FALSE(Tab()->GetTipsDialog()->isVisible());
    Press("Setup");
    EXPECT_EQ(m_modeDialogs, 1);
}

// The wheel turned with the pointer over the soft-tissue sliders, which a user passes on the way to
// the foot of the set-up page and back, scrolls the page both ways and leaves their values alone.
TEST_F(MainWindowSegmentationTabTest, TheWheelOverTheSoftTissueSlidersScrollsThePageAndLeavesThem)
{
    OpenCase("wheel.vexa");
    m_window->resize(1024, 768 - 30);
    ASSERT_TRUE(ShowWindow());
    Press("Setup");
    ASSERT_NE(Tab(), nullptr);
    auto* area = Tab()->findChild<QScrollArea*>(QStringLiteral("SetupScrollArea"));
    ASSERT_NE(area, nullptr);
    QScrollBar* bar = area->verticalScrollBar();
    ZelkTest::WaitForEffect([area, bar] { return area->isVisible() && bar->maximum() > 0; });
    ASSERT_GT(bar->maximum(), 0) << "the page is taller than its panel";
    // The wheel turned with the pointer over the widget: the window system hands each notch to the
    // widget under the pointer and, while it is left, to each parent in turn.
    const auto turn = [](QWidget* under, int notches) {
        const QPoint global = under->mapToGlobal(under->rect().center());
        for (int i = 0; i < std::abs(notches); ++i)
            for (QWidget* widget = under; widget; widget = widget->isWindow() ? nullptr : widget->parentWidget()) {
                QWheelEvent wheel(QPointF(widget->mapFromGlobal(global)), QPointF(global), QPoint(),
                    QPoint(0, notches > 0 ? 120 : -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
                QApplication::sendEvent(widget, &wheel);
                if (wheel.isAccepted())
                    break;
            }
    };
    for (const char* name : { "SoftTissueAdjustmentSlider", "SoftTissueFrontBackSlider", "SoftTissueMesialDistalSlider",
             "SoftTissueDepthSlider" }) {
        SCOPED_TRACE(name);
        auto* slider = Tab()->findChild<QSlider*>(QLatin1String(name));
        ASSERT_NE(slider, nullptr);
        // A value the case holds, with room to move either way.
        slider->setValue(500);
        area->ensureWidgetVisible(slider);
        ASSERT_GT(bar->value(), 0);
        const int shown = bar->value();
        turn(slider, 2);
        EXPECT_LT(bar->value(), shown) << "the page scrolls up";
        EXPECT_EQ(slider->value(), 500);
        const int up = bar->value();
        turn(slider, -2);
        EXPECT_GT(bar->value(), up) << "and down again";
        EXPECT_EQ(slider->value(), 500);
    }
}

// A new study opened while the tab is open comes up on the objects tab: the set-up tab asks its
// question when the user goes back to it, not over the opening.
TEST_F(MainWindowSegmentationTabTest, ANewStudyWhileTheTabIsOpenIsAskedWhenTheUserComesBack)
{
    OpenCase("first.vexa");
    Press("Setup");
    ASSERT_EQ(m_modeDialogs, 1);
    OpenCase("second.vexa");
    EXPECT_EQ(m_modeDialogs, 1) << "nothing asked over the opening";
    EXPECT_EQ(Tab()->GetStudy(), m_window->GetStudy());
    // A study opens on the objects tab.
    EXPECT_EQ(m_window->GetTabStack()->currentWidget(), m_window->GetTab(MainWindow::Objects3DTab));
    Press("Setup");
    EXPECT_EQ(m_modeDialogs, 2);
}

// Manual segmentation of a case with both jaws: the first step shows the upper jaw alone in every
// view of the layout, right clicks on it place the step's points and the view says so; Cancel in
// the step panel ends the run with no question and both jaws back in sight.
TEST_F(MainWindowSegmentationTabTest, ManualSegmentationShowsTheJawAskedForClicksPlacePointsAndCancelEndsIt)
{
    ASSERT_TRUE(ShowWindow());
    m_modeButton = "ManualModeButton";
    OpenCase("jaws.vexa", true);
    Press("Setup");
    ASSERT_EQ(m_modeDialogs, 1);
    Zelk::Geometry::Geometry& model = Model();
    ASSERT_EQ(SegmentationOf(model).GetContourStep(), 1);
    EXPECT_EQ(Tab()->findChild<QLabel*>(QStringLiteral("StepLabel"))->text().trimmed(),
        QStringLiteral("Step 1: Select points on upper teeth"));
    ASSERT_FALSE(ShownJaws().empty());
    for (const auto& [upper, lower] : ShownJaws()) {
        EXPECT_TRUE(upper);
        EXPECT_FALSE(lower);
    }
    EXPECT_EQ(PickingOf(model).GetPickTool(), Zelk::Geometry::PickTool::ToothContour);
    EXPECT_TRUE(PickingOf(model).IsCurrentToolAvailable()) << "the view shows the pick hint";
    const int tooth = ParametersOf(model).GetParameters().currentContourTooth;
    ASSERT_GE(tooth, 0);
    ASSERT_LT(tooth, 16) << "an upper tooth";

    auto* view = m_window->GetCurrentLayout()->GetViewState().activeGLWidget;
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view->window()));
    const QPoint centre(view->width() / 2, view->height() / 2);
    RightClick(view, centre);
    ZelkTest::WaitForEffect([&] { return bool(SegmentationOf(model).GetToothContourOfIndex(tooth) != nullptr); });
    ASSERT_TRUE(SegmentationOf(model).GetToothContourOfIndex(tooth) != nullptr);
    EXPECT_EQ(SegmentationOf(model).GetToothContourOfIndex(tooth)->GetPoints().size(), 1u);
    RightClick(view, centre + QPoint(12, 6));
    ZelkTest::WaitForEffect([&] { return SegmentationOf(model).GetToothContourOfIndex(tooth)->GetPoints().size() == std::size_t(2); });
    ASSERT_EQ(SegmentationOf(model).GetToothContourOfIndex(tooth)->GetPoints().size(), std::size_t(2));

    auto* cancel = Tab()->findChild<QPushButton*>(QStringLiteral("CancelButton"));
    ASSERT_TRUE(cancel->isVisible() && cancel->isEnabled());
    // Cancel asks first; the user means it. The mode choice comes back; the user puts it off this time.
    m_dialogs.yesQueue << true;
    m_dialogs.defaultNoQuestions.clear();
    m_modeButton = "CancelButton";
    QTest::mouseClick(cancel, Qt::LeftButton);
    EXPECT_EQ(m_dialogs.defaultNoQuestions.size(), 1);
    EXPECT_EQ(m_modeDialogs, 2) << "the mode choice comes back after Cancel";
    EXPECT_EQ(SegmentationOf(model).GetContourStep(), 0);
    EXPECT_FALSE(PickingOf(model).IsCurrentToolAvailable()) << "no pick hint once the run has ended";
    EXPECT_FALSE(Tab()->findChild<QLabel*>(QStringLiteral("StepListLabel1"))->isVisible()) << "the step list has ended";
    EXPECT_EQ(SegmentationOf(model).GetToothContourOfIndex(tooth), nullptr);
    for (const auto& [upper, lower] : ShownJaws()) {
        EXPECT_TRUE(upper);
        EXPECT_TRUE(lower);
    }
    EXPECT_FALSE(cancel->isVisible());
}

// Cancel in the first step, where the views look up at the upper crowns, ends the run with both
// jaws in sight on the display too, not the lower jaw's base seen from under it.
TEST_F(MainWindowSegmentationTabTest, CancelInTheFirstStepShowsBothJawsOnTheDisplay)
{
    ASSERT_TRUE(ShowWindow());
    m_modeButton = "ManualModeButton";
    ASSERT_NO_FATAL_FAILURE(ImportCrownedJaws());
    TellJawsApart();
    Press("Setup");
    ASSERT_EQ(StepText(), QStringLiteral("Step 1: Select points on upper teeth"));
    ASSERT_NO_FATAL_FAILURE(ChooseTooth(11));
    ASSERT_NO_FATAL_FAILURE(PickAroundCrown(true, 11));
    auto* cancel = Tab()->findChild<QPushButton*>(QStringLiteral("CancelButton"));
    ASSERT_TRUE(cancel->isVisible() && cancel->isEnabled());
    m_dialogs.yesQueue << true;
    m_modeButton = "CancelButton";
    QTest::mouseClick(cancel, Qt::LeftButton);
    ASSERT_EQ(SegmentationOf(Model()).GetContourStep(), 0);
    ExpectBothJawsDrawn();
}

// Previous in the check of contours an automatic run found ends the run and offers the mode again;
// put off, it leaves both jaws in sight on the display too.
TEST_F(MainWindowSegmentationTabTest, PreviousFromAnAutomaticRunsFirstCheckShowsBothJawsOnTheDisplay)
{
    BoxReader boxes;
    ASSERT_TRUE(ShowWindow());
    ASSERT_NO_FATAL_FAILURE(StartAutomaticSegmentation(boxes));
    TellJawsApart();
    m_modeButton = "CancelButton";
    auto* previous = Tab()->findChild<QPushButton*>(QStringLiteral("PreviousButton"));
    ASSERT_TRUE(previous->isVisible() && previous->isEnabled());
    QTest::mouseClick(previous, Qt::LeftButton);
    EXPECT_EQ(m_modeDialogs, 2) << "the mode is offered again";
    ASSERT_EQ(SegmentationOf(Model()).GetContourStep(), 0);
    ExpectBothJawsDrawn();
}

// The step list of a manual run as the user reads it, in each skin and after a switch of skins
// while it is shown: the steps done (green), the current one (red) and those to come stand out of
// the panel's ground at the contrast text needs (on the dark skin's grey, plain black and red did not).
TEST_F(MainWindowSegmentationTabTest, TheStepListReadsInEitherSkin)
{
    ASSERT_TRUE(ShowWindow());
    m_modeButton = "ManualModeButton";
    OpenCase("steps.vexa", true);
    // The most contrast of any pixel of the label's text against the panel beside the label.
    const auto contrast = [this](const QLabel* label) {
        const QImage shot = ZelkTest::GrabFromScreen(m_window.get());
        const QRect box(label->mapTo(m_window.get(), QPoint(0, 0)), label->size());
        const QColor ground = shot.pixelColor(box.left() + 1, box.top() + 1);
        double best = 1.0;
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x)
                best = std::max(best, Zelk::Components::ContrastRatio(shot.pixelColor(x, y), ground));
        return best;
    };
    const auto expectReadable = [&](int labels, const char* when) {
        for (int k = 1; k <= labels; ++k) {
            auto* label = Tab()->findChild<QLabel*>(QStringLiteral("StepListLabel%1").arg(k));
            ASSERT_NE(label, nullptr);
            ASSERT_TRUE(label->isVisible()) << when << " " << k;
            // Scrolled to, as the user does on a panel taller than the window.
            for (QWidget* up = label->parentWidget(); up; up = up->parentWidget())
                if (auto* area = qobject_cast<QScrollArea*>(up)) {
                    area->ensureWidgetVisible(label);
                    QApplication::processEvents();
                    break;
                }
            EXPECT_TRUE(QTest::qWaitFor([&] { return contrast(label) >= 4.5; }, 5000))
                << when << ": step " << k << " \"" << label->text().toStdString() << "\" at " << contrast(label);
        }
    };
    ChooseSkin("Dark");
    Press("Setup");
    ASSERT_EQ(m_modeDialogs, 1);
    ASSERT_EQ(SegmentationOf(Model()).GetContourStep(), 1);
    expectReadable(7, "dark, step 1");
    ChooseSkin("Light");
    expectReadable(7, "light after the switch, step 1");

    // Step 2: the first step done, green.
    auto* view = m_window->GetCurrentLayout()->GetViewState().activeGLWidget;
    ASSERT_NE(view, nullptr);
    const QPoint centre(view->width() / 2, view->height() / 2);
    for (const QPoint& offset : { QPoint(-10, -10), QPoint(10, -10), QPoint(10, 10), QPoint(-10, 10) })
        RightClick(view, centre + offset);
    ClickNext();
    ZelkTest::WaitForEffect([this] { return SegmentationOf(Model()).GetContourStep() == 2; });
    ASSERT_EQ(SegmentationOf(Model()).GetContourStep(), 2);
    expectReadable(7, "light, step 2");
    ChooseSkin("Dark");
    expectReadable(7, "dark after the switch, step 2");
}

// While the segmentation's set-up slider stands at the view's bottom, the model's name (red,
// "SETUP" here) is seen whole beside it: it stood where the slider hid its upper half.
TEST_F(MainWindowSegmentationTabTest, TheModelsNameIsSeenWholeBesideTheSetupSlider)
{
    Zelk::Components::GLWidget* view = nullptr;
    QWidget* slider = nullptr;
    ASSERT_NO_FATAL_FAILURE(StartManualRunWithSetupSlider(view, slider));
    ASSERT_EQ(Zelk::Components::ShownModelName(Model()), QStringLiteral("SETUP"));
    const QRect bar = slider->geometry();
    const int line = QFontMetrics(view->font()).height();
    // The name's red strokes over the slider's width, from two lines above it to the view's bottom.
    struct Strokes {
        int top = -1, bottom = -1, pixels = 0;
        bool atTheEdge = false; // in a row touching the slider's top or bottom edge
    };
    const auto strokes = [&] {
        const QImage image = OnScreen(view);
        Strokes found;
        for (int y = std::max(0, bar.top() - 2 * line); y < image.height(); ++y)
            for (int x = bar.left(); x <= bar.right(); ++x) {
                const QColor p = image.pixelColor(x, y);
                if (bar.contains(x, y) || !(p.red() > 150 && p.green() < 90 && p.blue() < 90))
                    continue;
                found.top = found.top < 0 ? y : found.top;
                found.bottom = y;
                ++found.pixels;
                found.atTheEdge = found.atTheEdge || y == bar.top() - 1 || y == bar.bottom() + 1;
            }
        return found;
    };
    ZelkTest::WaitForEffect([&] { return strokes().pixels > 20; });
    const Strokes name = strokes();
    KeepShot(QStringLiteral("model-name-and-slider"));
    ASSERT_GT(name.pixels, 20) << "the name is drawn over the slider's width";
    EXPECT_FALSE(name.atTheEdge) << "the name runs under the slider's edge";
    EXPECT_FALSE(name.top < bar.top() && name.bottom > bar.bottom()) << "the name on both sides of the slider";
    EXPECT_GE(name.bottom - name.top + 1, QFontMetrics(view->font()).capHeight() - 1)
        << "its capitals seen whole, rows " << name.top << " to " << name.bottom;
    EXPECT_LT(name.bottom, view->height()) << "inside the view";
}

// Closing the case takes the set-up slider away with it: the empty view showed it on, with nothing
// to move.
TEST_F(MainWindowSegmentationTabTest, ClosingTheCaseTakesTheSetupSliderAway)
{
    Zelk::Components::GLWidget* view = nullptr;
    QWidget* slider = nullptr;
    ASSERT_NO_FATAL_FAILURE(StartManualRunWithSetupSlider(view, slider));
    const QRect bar = slider->geometry();
    // The slider's light grey groove where it stood.
    const auto grooveOnScreen = [&] {
        const QImage image = OnScreen(view);
        int n = 0;
        for (int y = bar.top(); y <= bar.bottom(); ++y)
            for (int x = bar.left(); x <= bar.right(); ++x) {
                const QColor p = image.pixelColor(x, y);
                n += std::abs(p.red() - 0xbb) < 12 && std::abs(p.green() - 0xbb) < 12 && std::abs(p.blue() - 0xbb) < 12 ? 1 : 0;
            }
        return n;
    };
    ZelkTest::WaitForEffect([&] { return grooveOnScreen() > 100; });
    ASSERT_GT(grooveOnScreen(), 100) << "the slider is seen";
    m_dialogs.nextSaveFile = m_dir.FilePath(QStringLiteral("closed.vexa"));
    Trigger(MainWindow::Action::SaveStudyAs);
    Trigger(MainWindow::Action::CloseStudy);
    ASSERT_EQ(m_window->GetStudy(), nullptr);
    ASSERT_EQ(ActiveView(), view);
    ZelkTest::WaitForEffect([&] { return !slider->isVisible() && grooveOnScreen() == 0; });
    EXPECT_FALSE(slider->isVisible());
    EXPECT_EQ(grooveOnScreen(), 0) << "pixels of the slider's groove left in the empty view";
}

TEST_F(MainWindowSegmentationTabTest, ClippedTeethWithoutACurrentToothTipTheClipping)
{
    OpenCase("clipped.vexa");
    SegmentationOf(Model()).SetModelState(4, nullptr);
    Press("Setup");
    EXPECT_TRUE(Tab()->GetTipsDialog()->isVisible());
    EXPECT_TRUE(Tab()->GetTipsDialog()->GetText().endsWith(QStringLiteral("Then clip teeth.")));
}

TEST_F(MainWindowSegmentationTabTest, AComparisonStudyOffersNothing)
{
    OpenCase("comparison.vexa");
    m_window->GetStudy()->SetComparison(true);
    Press("Setup");
    EXPECT_TRUE(Tab()->IsTabVisible());
    EXPECT_EQ(m_modeDialogs, 0);
    EXPECT_FALSE(Tab()->GetTipsDialog()->isVisible());
}

TEST_F(MainWindowSegmentationTabTest, LeavingTheTabGoesBackToOneView)
{
    OpenCase("leave.vexa");
    Press("Setup");
    m_window->GetAction(MainWindow::Action::FourView)->trigger();
    ASSERT_EQ(m_window->GetCurrentLayout(), m_window->GetLayout(MainWindow::FourView));
    Press("Measurement");
    EXPECT_EQ(m_window->GetCurrentLayout(), m_window->GetLayout(MainWindow::OneView));
    auto* cutTeeth = Tab()->findChild<QAction*>(QStringLiteral("CutTeethAction"));
    ASSERT_NE(cutTeeth, nullptr);
    EXPECT_FALSE(cutTeeth->isChecked());
}

// The patient's right (the side of the articulator's right condyle, and where a scan from STL puts
// the crowns 11 to 18 and 41 to 48) is drawn on the view's left in both clicking steps and in the
// front view, as the tooth chart has the boxes 1x and 4x on its left: the crown the chart names is
// found on the same side of the view.
TEST_F(MainWindowSegmentationTabTest, ThePatientsRightLiesOnTheLeftOfTheStepViewsAsOnTheToothChart)
{
    const GeneratedJaws::Settings* settingsFound = GeneratedJaws::FindSetting("noise 0.02 shuffled");
    ASSERT_NE(settingsFound, nullptr) << "noise 0.02 shuffled";
    const GeneratedJaws::Settings settings = *settingsFound;
    const GeneratedJaws::Jaw upperJaw(settings, true), lowerJaw(settings, false);
    ASSERT_NO_FATAL_FAILURE(ImportGeneratedPair(upperJaw, lowerJaw));
    Press("Setup");
    const auto chartX = [&](int fdi) {
        return Tab()->findChild<QWidget*>(QStringLiteral("ToothEdit%1").arg(fdi))->mapToGlobal(QPoint(0, 0)).x();
    };
    // A crown's middle where the scene has it: the reader turns x over.
    const auto crownAt = [&](int fdi) {
        const GeneratedJaws::Jaw& jaw = fdi / 10 <= 2 ? upperJaw : lowerJaw;
        const GeneratedJaws::Crown* crown = jaw.FindCrown(fdi);
        double x = 0.0, y = 0.0;
        ScannedJaws::FromArch(fdi / 10 <= 2, crown->arc, crown->out, x, y);
        return Zelk::Math::Point(float(-x), float(y), float(jaw.SurfaceZ(x, y)));
    };
    const struct {
        const char* view;
        int right;
        int left;
    } rows[] = { { "Step 1: Select points on upper teeth", 17, 27 }, { "Step 2: Select points on lower teeth", 47, 37 },
        { "front view", 16, 26 } };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.view);
        if (std::string(row.view) == "front view") {
            Trigger(MainWindow::Action::FrontView);
        } else if (StepText() != QLatin1String(row.view)) {
            ASSERT_NO_FATAL_FAILURE(ClickNext());
        }
        QApplication::processEvents();
        if (std::string(row.view) != "front view") {
            ASSERT_EQ(StepText(), QLatin1String(row.view));
            EXPECT_LT(chartX(row.right), chartX(row.left)) << "the chart's " << row.right << " on its left";
        }
        const auto& articulator = ParametersOf(Model()).GetParameters().articulator;
        EXPECT_LT(OnView(articulator.rightCondylePoint).x(), OnView(articulator.leftCondylePoint).x());
        EXPECT_LT(OnView(crownAt(row.right)).x(), ActiveView()->width() / 2) << row.right << " on the view's left";
        EXPECT_GT(OnView(crownAt(row.left)).x(), ActiveView()->width() / 2) << row.left << " on the view's right";
    }
}

// "Six views" shows the model from six sides at once, in the segmentation's steps as anywhere: each
// pane keeps the side the layout gives it (right, front and left above; top, back and bottom
// below), so no two show the same picture. A step that asks for one jaw shows it alone in every
// pane; the last step shows each pane's own jaws, the top view the upper jaw alone and the bottom
// view the lower.
TEST_F(MainWindowSegmentationTabTest, SixViewsLookFromTheirOwnSidesInTheSegmentationSteps)
{
    using Zelk::Components::SixViewWidget;
    BoxReader boxes;
    m_jawsApart = true;
    ASSERT_NO_FATAL_FAILURE(SegmentThreeCrownsToTheLastStep(boxes.texts));
    Trigger(MainWindow::Action::SixView);
    QApplication::processEvents();
    ASSERT_EQ(m_window->GetCurrentLayout(), m_window->GetLayout(MainWindow::SixView));
    const std::vector<Zelk::Components::GLWidget*> panes = m_window->GetCurrentLayout()->GetViews();
    ASSERT_EQ(panes.size(), 6u);
    const auto dot = [](const Zelk::Math::Point& a, const Zelk::Math::Point& b) { return a.x * b.x + a.y * b.y + a.z * b.z; };
    const auto expectOwnSides = [&](int step) {
        SCOPED_TRACE(testing::Message() << "step " << step);
        std::vector<Zelk::Math::Point> eye;
        for (Zelk::Components::GLWidget* pane : panes)
            eye.push_back(ZelkTest::Eyeward(*pane));
        // Right and left, front and back, top and bottom look at each other, the three ways square.
        // (The scan's own lean tilts them all alike.)
        for (const auto& [one, other] : { std::pair { SixViewWidget::RightView, SixViewWidget::LeftView },
                 std::pair { SixViewWidget::FrontView, SixViewWidget::BackView }, std::pair { SixViewWidget::TopView, SixViewWidget::BottomView } })
            EXPECT_LT(dot(eye[one], eye[other]), -0.95f) << one << " and " << other << " from opposite sides";
        EXPECT_LT(std::abs(dot(eye[SixViewWidget::RightView], eye[SixViewWidget::FrontView])), 0.1f);
        EXPECT_LT(std::abs(dot(eye[SixViewWidget::RightView], eye[SixViewWidget::TopView])), 0.1f);
        EXPECT_LT(std::abs(dot(eye[SixViewWidget::FrontView], eye[SixViewWidget::TopView])), 0.1f);
        EXPECT_LT(eye[SixViewWidget::TopView].z, -0.9f) << "the top view looks at the upper jaw's crowns";
        return eye;
    };
    // What the user sees: the panes' pictures, none the same as another.
    const auto expectPicturesApart = [&](const std::vector<std::size_t>& which) {
        std::vector<QImage> pictures;
        for (std::size_t i : which) {
            panes[i]->repaint();
            pictures.push_back(OnScreen(panes[i]));
        }
        for (std::size_t a = 0; a < pictures.size(); ++a)
            for (std::size_t b = a + 1; b < pictures.size(); ++b) {
                const int w = std::min(pictures[a].width(), pictures[b].width());
                const int h = std::min(pictures[a].height(), pictures[b].height());
                int differ = 0, all = 0;
                for (int y = h / 5; y < h * 4 / 5; y += 2)
                    for (int x = w / 5; x < w * 4 / 5; x += 2, ++all) {
                        const QRgb p = pictures[a].pixel(x, y), q = pictures[b].pixel(x, y);
                        differ += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q)) > 60 ? 1 : 0;
                    }
                EXPECT_GT(differ * 20, all) << "panes " << which[a] << " and " << which[b] << " show the same picture";
            }
    };
    ASSERT_EQ(StepText(), QStringLiteral("Step 7: Finalize"));
    const std::vector<Zelk::Math::Point> sides = expectOwnSides(7);
    expectPicturesApart({ 0, 1, 2, 3, 4, 5 });
    for (std::size_t i = 0; i < panes.size(); ++i) {
        const int side = panes[i]->GetInitialViewDirection();
        EXPECT_EQ(panes[i]->GetCameraState().upperJawShown, side != Zelk::Components::GLWidget::Bottom) << i;
        EXPECT_EQ(panes[i]->GetCameraState().lowerJawShown, side != Zelk::Components::GLWidget::Top) << i;
    }
    // Back to the checks of the lower cones, then of the upper: the step's jaw alone in every pane.
    // The step's camera goes to the active pane, and to the pane that looks at the other jaw's
    // crowns, which would see the step's jaw from its base: it shows the jaw's crowns as the step
    // does. The other four keep their sides.
    auto* previous = Tab()->findChild<QPushButton*>(QStringLiteral("PreviousButton"));
    const struct {
        const char* text;
        bool upper;
        std::size_t turned;
    } steps[] = { { "Step 6: Check cones on lower teeth", false, SixViewWidget::TopView },
        { "Step 5: Check cones on upper teeth", true, SixViewWidget::BottomView } };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.text);
        ASSERT_TRUE(previous && previous->isVisible() && previous->isEnabled());
        QTest::mouseClick(previous, Qt::LeftButton);
        ZelkTest::WaitForEffect([&] { return StepText() == QLatin1String(step.text); });
        ASSERT_EQ(StepText(), QLatin1String(step.text));
        QApplication::processEvents();
        std::vector<std::size_t> others;
        for (std::size_t i = 0; i < panes.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_TRUE(panes[i]->GetCameraState().upperJawShown == step.upper && panes[i]->GetCameraState().lowerJawShown == !step.upper);
            if (panes[i] == m_window->GetCurrentLayout()->GetViewState().activeGLWidget || i == step.turned)
                continue;
            others.push_back(i);
            EXPECT_GT(dot(ZelkTest::Eyeward(*panes[i]), sides[i]), 0.999f) << "the pane keeps its side";
        }
        EXPECT_EQ(others.size(), 4u);
        expectPicturesApart(others);
        // The turned pane: the eye on the crowns' side, the jaw drawn in its colour.
        Zelk::Components::GLWidget* turned = panes[step.turned];
        EXPECT_GT(ZelkTest::Eyeward(*turned).z * (step.upper ? -1.0f : 1.0f), 0.9f) << "the jaw seen from its crowns' side";
        const JawLook jaw = LookOf(step.upper);
        turned->repaint();
        EXPECT_TRUE(QTest::qWaitFor([&] { return PixelsLike(OnScreen(turned), jaw) > 100; }, ZelkTest::kEffectWaitMs))
            << PixelsLike(OnScreen(turned), jaw) << " pixels of the jaw in the pane";
        KeepShot(QStringLiteral("six-views-step%1").arg(step.upper ? 5 : 6));
    }
    // On to the last step again: every pane looks from its own side once more.
    for (int step : { 6, 7 }) {
        ClickNext();
        ZelkTest::WaitForEffect([&] { return SegmentationOf(Model()).GetContourStep() == step; });
        ASSERT_EQ(SegmentationOf(Model()).GetContourStep(), step);
    }
    QApplication::processEvents();
    const std::vector<Zelk::Math::Point> again = expectOwnSides(7);
    for (std::size_t i = 0; i < panes.size(); ++i)
        EXPECT_GT(dot(again[i], sides[i]), 0.999f) << i << " back on its own side";
}

// The set-up copy's name ("SETUP") is drawn in red at the foot of each view, where the set-up
// slider stands: it stands whole above the slider, whatever size the window has, in one view as in
// each of six.
TEST_F(MainWindowSegmentationTabTest, TheSetupCopysNameStandsAboveTheSetupSliderAtEveryWindowSize)
{
    ASSERT_TRUE(ShowWindow());
    m_modeButton = "ManualModeButton";
    ImportCrownedJaws();
    Press("Setup");
    ASSERT_EQ(StepText(), QStringLiteral("Step 1: Select points on upper teeth"));
    // From the lowest the window takes to the screen's whole width.
    ExpectSetupNameAboveTheSlider({ { 900, 700 }, { 900, 760 }, { 900, 1000 }, { 1024, 768 }, { 1280, 1000 } });
}

TEST_F(MainWindowSegmentationTabTest, ASetupPictureIsShownInAParallelProjectionWhileTheTabIsOpen)
{
    OpenCase("picture.vexa");
    SegmentationOf(Model()).SetModelState(5, nullptr);
    auto* picture = new Zelk::Images::InternalImage(-1);
    ASSERT_TRUE(picture->Allocate(16, L"Smile", L""));
    RecordsOf(Model()).AddInternalImage(picture, nullptr, false);
    SceneTest::EditParameters(Model(), [](auto& p) { p.setupPictureIndex = 0; });
    m_window->GetStudy()->ComponentsChanged();
    ASSERT_TRUE(m_window->IsPerspectiveView());
    Press("Setup");
    auto* pictures = Tab()->findChild<QComboBox*>(QStringLiteral("SetupPictureComboBox"));
    ASSERT_EQ(pictures->currentText(), QStringLiteral("Smile"));
    EXPECT_FALSE(m_window->IsPerspectiveView());
    Press("Measurement");
    EXPECT_TRUE(m_window->IsPerspectiveView());

    // With "None" chosen the projection stays as the user set it.
    SceneTest::EditParameters(Model(), [](auto& p) { p.setupPictureIndex = -1; });
    m_window->GetStudy()->ComponentsChanged();
    Press("Setup");
    EXPECT_TRUE(m_window->IsPerspectiveView());
}

// The set-up picture's place is kept by the study: a move with its arrow buttons brings the save
// question when the window closes, and the saved study opens with the picture where it was left.
TEST_F(MainWindowSegmentationTabTest, ASetupPictureMovedWithItsButtonsIsAskedAboutSavedAndOpensWhereItWas)
{
    ASSERT_TRUE(ShowWindow());
    OpenCase("moved picture.vexa");
    const QString path = m_dir.FilePath(QStringLiteral("moved picture.vexa"));
    SegmentationOf(Model()).SetModelState(5, nullptr);
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::gray);
    auto* picture = new Zelk::Images::InternalImage(-1);
    ASSERT_TRUE(picture->LoadFromImage(image, L"Smile", L"", false, false));
    picture->SetCalibrated(true);
    RecordsOf(Model()).AddInternalImage(picture, nullptr, false);
    SceneTest::EditParameters(Model(), [](auto& p) { p.setupPictureIndex = 0; });
    // The case as the user last saved it: the picture chosen, nothing changed since.
    m_window->GetStudy()->Modified();
    m_window->GetStudy()->ComponentsChanged();
    Trigger(MainWindow::Action::SaveStudy);
    History().Clear();
    ASSERT_FALSE(m_window->GetStudy()->IsModified());

    Press("Setup");
    auto* up = Tab()->findChild<QPushButton*>(QStringLiteral("SetupPictureUpButton"));
    auto* right = Tab()->findChild<QPushButton*>(QStringLiteral("SetupPictureRightButton"));
    ASSERT_NE(up, nullptr);
    ASSERT_NE(right, nullptr);
    auto* toolBox = Tab()->findChild<QToolBox*>(QStringLiteral("SetupToolBox"));
    for (int page = 0; page < toolBox->count(); ++page)
        if (toolBox->widget(page)->isAncestorOf(up))
            toolBox->setCurrentIndex(page);
    ZelkTest::WaitForEffect([&] { return up->isVisible(); });
    ASSERT_TRUE(up->isVisible() && up->isEnabled());
    const float height = ParametersOf(Model()).GetParameters().setupPicturePosition[2];
    const float side = ParametersOf(Model()).GetParameters().setupPicturePosition[1];
    QTest::mouseClick(up, Qt::LeftButton);
    QTest::mouseClick(up, Qt::LeftButton);
    QTest::mouseClick(right, Qt::LeftButton);
    EXPECT_FLOAT_EQ(ParametersOf(Model()).GetParameters().setupPicturePosition[2], height + 2.0f);
    EXPECT_FLOAT_EQ(ParametersOf(Model()).GetParameters().setupPicturePosition[1], side + 1.0f);
    EXPECT_TRUE(m_window->GetStudy()->IsModified()) << "the move is an edit the study keeps";

    // Closing asks; the user saves.
    m_dialogs.questions.clear();
    m_dialogs.nextAnswer = Zelk::Components::UserDialogs::Answer::Yes;
    EXPECT_TRUE(m_window->close());
    EXPECT_EQ(m_dialogs.questions, QStringList({ "Modified model file / Do you want to save model file ?" }));
    EXPECT_EQ(m_window->GetStudy(), nullptr);

    OpenWindow();
    ASSERT_TRUE(ShowWindow());
    m_window->OpenStudyFile(path.toStdWString());
    ASSERT_TRUE(m_dialogs.criticals.isEmpty()) << m_dialogs.criticals.join('\n').toStdString();
    ASSERT_NE(m_window->GetStudy(), nullptr);
    EXPECT_FALSE(m_window->GetStudy()->IsModified());
    EXPECT_EQ(ParametersOf(Model()).GetParameters().setupPictureIndex, 0);
    EXPECT_FLOAT_EQ(ParametersOf(Model()).GetParameters().setupPicturePosition[2], height + 2.0f);
    EXPECT_FLOAT_EQ(ParametersOf(Model()).GetParameters().setupPicturePosition[1], side + 1.0f);
    Press("Setup");
    auto* pictures = Tab()->findChild<QComboBox*>(QStringLiteral("SetupPictureComboBox"));
    EXPECT_EQ(pictures->currentText(), QStringLiteral("Smile"));
}

TEST_F(MainWindowSegmentationTabTest, SetupSuperimpositionFromTheMenuLaysTheSecondModelOverAndOffTakesItAway)
{
    using Zelk::ApplicationSettings::RunTimeFlags;
    ASSERT_TRUE(ShowWindow());
    OpenCase("two models.vexa");
    Zelk::Studies::Study& study = *m_window->GetStudy();
    // The current model is segmented; the second one has both jaws.
    SceneFixtures::AddBracketMeasuredTooth(Model(), 3);
    auto second = Zelk::Geometry::MakeSharedScene(&study);
    SceneFixtures::FillCube(*SceneFixtures::AddObject(*second, 0x100), 5.0f, SceneFixtures::Point(0, 0, 10));
    SceneFixtures::FillCube(*SceneFixtures::AddObject(*second, 0x10100), 5.0f, SceneFixtures::Point(0, 0, -10));
    study.AddGeometry(second);
    const QString letter(QChar('A' + static_cast<int>(study.GetGeometryCount()) - 1));
    m_window->RebuildModelsMenu();
    study.ComponentsChanged();
    // The switch is the process's; the next test finds it as it was.
    const struct Restore {
        bool on = RunTimeFlags::GetSetupSuperimposition();
        ~Restore() { RunTimeFlags::SetSetupSuperimposition(on); }
    } restore;
    ASSERT_FALSE(restore.on);
    Trigger(MainWindow::Action::SetupSuperimposition);
    ASSERT_TRUE(RunTimeFlags::GetSetupSuperimposition());

    Press("Setup");
    auto* toolBox = Tab()->findChild<QToolBox*>(QStringLiteral("SetupToolBox"));
    const int page = toolBox->indexOf(Tab()->findChild<QScrollArea*>(QStringLiteral("SuperimpositionScrollArea")));
    ASSERT_GE(page, 0);
    EXPECT_EQ(toolBox->itemText(page), QStringLiteral("Setup superimposition"));
    toolBox->setCurrentIndex(page);
    auto* box = Tab()->findChild<QGroupBox*>(QStringLiteral("SuperimposeModelGroupBox"));
    ASSERT_TRUE(box->isVisible() && box->isEnabled());
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Space);
    EXPECT_EQ(Tab()->findChild<QComboBox*>(QStringLiteral("SuperimpositionModelComboBox"))->currentText(), letter);
    ASSERT_NE(ItemsOf(Model()).GetGeometryObjectOfType(0x20201), nullptr);
    ASSERT_NE(ItemsOf(Model()).GetGeometryObjectOfType(0x20301), nullptr);
    EXPECT_TRUE(ItemsOf(Model()).IsSetupSuperimpositionEnabled());

    QTest::keyClick(box, Qt::Key_Space);
    EXPECT_FALSE(box->isChecked());
    EXPECT_EQ(ItemsOf(Model()).GetGeometryObjectOfType(0x20201), nullptr);
    EXPECT_EQ(ItemsOf(Model()).GetGeometryObjectOfType(0x20301), nullptr);
    EXPECT_FALSE(ItemsOf(Model()).IsSetupSuperimpositionEnabled());

    // The menu entry again takes the page away.
    Trigger(MainWindow::Action::SetupSuperimposition);
    EXPECT_EQ(toolBox->indexOf(Tab()->findChild<QScrollArea*>(QStringLiteral("SuperimpositionScrollArea"))), -1);
}

TEST_F(MainWindowSegmentationTabTest, AStagedCaseShowsTheAlignersTabWhichARestagingAndClosingEmpty)
{
    ASSERT_TRUE(ShowWindow());
    OpenCase("aligners.vexa");
    // An upper tooth moved 1 mm and a lower one 0.5 mm in the set-up.
    Zelk::Geometry::GeometryObject* upper = SceneFixtures::AddBracketMeasuredTooth(Model(), 3);
    Zelk::Geometry::GeometryObject* lower = SceneFixtures::AddBracketMeasuredTooth(Model(), 20);
    NamedMatricesOf(&Model())->InitializeNamedMatrices(nullptr);
    for (const auto& [tooth, by] : { std::pair { upper, 1.0f }, std::pair { lower, 0.5f } }) {
        Zelk::Math::Matrix moved;
        moved.Translate(by, 0.0f, 0.0f);
        tooth->SetMatrix(moved);
    }
    QAction* button = Selector("Aligners");
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->isVisible());
    // A case that comes staged, with the step layouts the aligners tab stored.
    Zelk::History::HistorySet staging;
    Zelk::Geometry::StageAligners(Model(), {}, &staging);
    ParametersOf(Model()).SetAlignerIndexPairs({ { 0, 0 }, { 1, 1 } });
    m_window->GetStudy()->ComponentsChanged();
    ASSERT_TRUE(button->isVisible());
    Press("Aligners");
    QWidget* aligners = m_window->GetTab(MainWindow::AlignersTab);
    ASSERT_TRUE(aligners->isVisible());
    auto* upperList = aligners->findChild<QListWidget*>(QStringLiteral("AlignerList"));
    auto* lowerList = aligners->findChild<QListWidget*>(QStringLiteral("LowerAlignerList"));
    EXPECT_EQ(upperList->count(), 5);
    EXPECT_EQ(lowerList->count(), 3);
    EXPECT_TRUE(ObjectSceneOf(&Model())->IsStageMode());
    // The window is there to accept for.
    EXPECT_TRUE(aligners->findChild<QPushButton*>(QStringLiteral("AcceptButton"))->isVisible());
    // Staging again (the set-up page says so first) leaves no rows and no step layouts behind.
    emit Tab()->claerAligners();
    EXPECT_EQ(upperList->count(), 0);
    EXPECT_TRUE(ParametersOf(Model()).GetParameters().alignerIndexPairs.empty());
    m_window->GetStudy()->ComponentsChanged();
    EXPECT_EQ(upperList->count(), 5);

    Trigger(MainWindow::Action::CloseStudy);
    EXPECT_EQ(upperList->count(), 0);
    EXPECT_EQ(lowerList->count(), 0);
    EXPECT_FALSE(aligners->findChild<QSlider*>(QStringLiteral("AlignerStepSlider"))->isEnabled());
}

// Manual segmentation of imported jaws, which the program's colour cycle gave two alike colours and
// the user two apart: the set-up copy the steps work on is the model the views show, every step
// shows the jaw it asks for, right clicks around two upper crowns and one lower crown place their
// points with the step's hint, and Next traces their contours.
TEST_F(MainWindowSegmentationTabTest, ManualSegmentationOfImportedJawsShowsTheJawAskedForAndTakesItsPoints)
{
    ASSERT_TRUE(ShowWindow());
    m_modeButton = "ManualModeButton";
    // The program's own message boxes: read and closed as the user does.
    QStringList boxes;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&boxes] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            boxes << box->windowTitle() + QStringLiteral(" / ") + box->text();
            box->accept();
        }
    });
    closer.start(50);
    CycleToAlikeColours();
    ImportCrownedJaws();
    TellJawsApart();
    Press("Setup");
    ASSERT_EQ(m_modeDialogs, 1);
    Zelk::Geometry::Geometry& model = Model();
    ASSERT_TRUE(RecordsOf(model).IsSetupCopy()) << "the views show the model the steps work on";
    ASSERT_EQ(ActiveView()->GetGeometry(), &model);
    EXPECT_EQ(StepText(), QStringLiteral("Step 1: Select points on upper teeth"));
    // The jaws the views draw: by their state and by the colours on the screen.
    ExpectOnlyJawDrawn(true);
    EXPECT_TRUE(PickingOf(model).IsCurrentToolAvailable()) << "the view shows the pick hint";
    // The points show where they were picked: around the crown the display changes.
    const auto crownOnScreen = [this](int fdi) {
        QWidget* view = ActiveView();
        const QPoint centre = OnView(CrownedJaw::CrownTop(true, fdi, m_cast));
        const QPoint at = view->mapTo(view->window(), centre - QPoint(40, 40));
        return view->window()->windowHandle()->screen()->grabWindow(view->window()->winId(), at.x(), at.y(), 80, 80).toImage();
    };
    const auto changedPixels = [](const QImage& a, const QImage& b) {
        int n = 0;
        for (int y = 0; y < std::min(a.height(), b.height()); ++y)
            for (int x = 0; x < std::min(a.width(), b.width()); ++x)
                n += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
        return n;
    };
    for (int fdi : { 11, 16 }) {
        ASSERT_NO_FATAL_FAILURE(ChooseTooth(fdi));
        const QImage before = crownOnScreen(fdi);
        ASSERT_NO_FATAL_FAILURE(PickAroundCrown(true, fdi));
        ZelkTest::WaitForEffect([&] { return changedPixels(before, crownOnScreen(fdi)) > 40; });
        EXPECT_GT(changedPixels(before, crownOnScreen(fdi)), 40) << fdi << ": the picked points are drawn";
    }
    ClickNext();
    EXPECT_EQ(StepText(), QStringLiteral("Step 2: Select points on lower teeth"));
    ExpectOnlyJawDrawn(false);
    EXPECT_TRUE(PickingOf(model).IsCurrentToolAvailable());
    ASSERT_NO_FATAL_FAILURE(ChooseTooth(41));
    ASSERT_NO_FATAL_FAILURE(PickAroundCrown(false, 41));
    ClickNext();
    EXPECT_EQ(StepText(), QStringLiteral("Step 3: Check contours on upper teeth"));
    ExpectOnlyJawDrawn(true);
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join('\n').toStdString();
    for (int fdi : { 11, 16, 41 }) {
        const Zelk::Contours::ToothContour* contour = SegmentationOf(model).GetToothContourOfIndex(GeneratedToothIndex(fdi));
        ASSERT_NE(contour, nullptr) << fdi;
        EXPECT_TRUE(contour->IsFinished()) << fdi;
        EXPECT_GT(contour->GetPoints().size(), 8u) << fdi << ": the traced contour runs between the picks";
    }
}

// Manual segmentation of imported jaws to its end: from the points round two upper crowns and one
// lower crown the user checks the contours and the cones of each jaw; the clipping cuts the three
// crowns out of their jaws, and "Finish" ends the steps on the set-up page, the objects tab listing
// the three teeth beside the two cut jaws.
TEST_F(MainWindowSegmentationTabTest, ManualSegmentationOfImportedJawsEndsInSeparateTeeth)
{
    BoxReader boxes;
    ASSERT_NO_FATAL_FAILURE(SegmentThreeCrownsToTheLastStep(boxes.texts));
    EXPECT_TRUE(boxes.texts.isEmpty()) << boxes.texts.join('\n').toStdString();
    Zelk::Geometry::Geometry& model = Model();
    std::vector<int> teeth;
    for (const auto& [type, faces] : ObjectFaces())
        if (Zelk::Geometry::GeometryObjectTypes::IsToothType(type)) {
            teeth.push_back(type / 256 % 256);
            EXPECT_GT(faces, 500u) << type;
        }
    EXPECT_EQ(teeth, (std::vector<int> { 11, 16, 41 })) << "each crown picked round is an object of its own";
    EXPECT_EQ(ItemsOf(model).GetGeometryObjectOfType(0), nullptr) << "the upper jaw is cut";
    EXPECT_EQ(ItemsOf(model).GetGeometryObjectOfType(0x10000), nullptr) << "the lower jaw is cut";
    ASSERT_EQ(NextButton()->text(), QStringLiteral("Finish"));
    ClickNext();
    ZelkTest::WaitForEffect([&] { return Tab()->findChild<QToolBox*>(QStringLiteral("SetupToolBox"))->isVisible(); });
    EXPECT_TRUE(Tab()->findChild<QToolBox*>(QStringLiteral("SetupToolBox"))->isVisible()) << "the set-up page follows";
    EXPECT_FALSE(Tab()->findChild<QLabel*>(QStringLiteral("StepLabel"))->isVisible()) << "the steps have ended";
    EXPECT_TRUE(boxes.texts.isEmpty()) << boxes.texts.join('\n').toStdString();

    Press("Object 3D");
    QWidget* objects = m_window->GetTab(MainWindow::Objects3DTab);
    ZelkTest::WaitForEffect([&] { return objects->isVisible(); });
    ASSERT_TRUE(objects->isVisible()) << "the objects tab is shown";
    QStringList rows;
    for (auto* list : objects->findChildren<QListWidget*>())
        for (int r = 0; r < list->count(); ++r)
            rows << list->item(r)->text();
    const auto lists = objects->findChildren<QListWidget*>();
    ASSERT_EQ(lists.size(), 2);
    const auto toothRows = [](const QListWidget* list) {
        QStringList rows;
        for (int r = 0; r < list->count(); ++r)
            if (list->item(r)->text().startsWith(QLatin1String("Tooth: ")))
                rows << list->item(r)->text();
        return rows;
    };
    EXPECT_EQ(toothRows(lists[0]), QStringList({ QStringLiteral("Tooth: 11"), QStringLiteral("Tooth: 16") }));
    EXPECT_EQ(toothRows(lists[1]), QStringList({ QStringLiteral("Tooth: 41") }));
    // What is left of each jaw is its gingiva, under the jaw's name.
    EXPECT_FALSE(lists[0]->findItems(QStringLiteral("upper"), Qt::MatchExactly).isEmpty());
    EXPECT_FALSE(lists[1]->findItems(QStringLiteral("lower"), Qt::MatchExactly).isEmpty());
    ASSERT_NE(ItemsOf(model).GetGeometryObjectOfType(0x700), nullptr);
    EXPECT_EQ(ItemsOf(model).GetGeometryObjectOfType(0x700)->GetDisplayName(), L"upper");
}

// Segmented jaws saved with "Save model file as", closed and opened again from the recent
// list: the crowns are drawn as they were when the file was written. While the set-up tab is open
// the cut crowns show their jaw's colour; the first picture of another tab gives them their own
// (white) back, and a save from there writes that. The study opens in the six views with nothing
// to undo, also from the set-up tab, and the set-up tab shows it in one, as before the save.
TEST_F(MainWindowSegmentationTabTest, SegmentedTeethOpenAgainInTheColoursTheyWereSavedIn)
{
    Settings::Instance().ClearLastOpenedModels();
    m_jawsApart = true;
    BoxReader boxes;
    ASSERT_NO_FATAL_FAILURE(SegmentThreeCrownsToTheLastStep(boxes.texts));
    ClickNext();
    ZelkTest::WaitForEffect([&] { return Tab()->findChild<QToolBox*>(QStringLiteral("SetupToolBox"))->isVisible(); });
    ASSERT_TRUE(Tab()->findChild<QToolBox*>(QStringLiteral("SetupToolBox"))->isVisible());
    const JawLook upper { false, 45 }, lower { false, 221 }; // TellJawsApart's gold and blue
    // Each view shown drawn afresh, as the display shows it: a frame left from before would show
    // what the case looked like then.
    const auto frames = [&] {
        std::vector<QImage> images;
        for (Zelk::Components::GLWidget* view : ShownViews()) {
            view->repaint();
            images.push_back(OnScreen(view));
        }
        return images;
    };
    // The crowns in one colour or the other, the least of the views.
    const auto crownsInFrames = [](const std::vector<QImage>& images, const JawLook& look) {
        int least = -1;
        for (const QImage& image : images) {
            const int n = PixelsLike(image, look);
            least = least < 0 ? n : std::min(least, n);
        }
        return least;
    };
    const auto crownsIn = [&](const JawLook& look) { return crownsInFrames(frames(), look); };
    // Crowns drawn white: the least of the views' bright pixels without hue (the gingivas' pink
    // has some).
    const auto whiteCrownsIn = [&] {
        int least = -1;
        for (Zelk::Components::GLWidget* view : ShownViews()) {
            view->repaint();
            const QImage image = OnScreen(view);
            int n = 0;
            for (int y = image.height() / 5; y < image.height() * 4 / 5; y += 3)
                for (int x = image.width() / 5; x < image.width() * 4 / 5; x += 3) {
                    const QColor p = image.pixelColor(x, y);
                    n += p.value() > 150 && p.hsvSaturation() < 30 ? 1 : 0;
                }
            least = least < 0 ? n : std::min(least, n);
        }
        return least;
    };
    const auto saveAs = [&](const QString& name) {
        const QString path = m_dir.FilePath(name);
        m_dialogs.nextSaveFile = path;
        Trigger(MainWindow::Action::SaveStudyAs);
        ASSERT_TRUE(m_dialogs.criticals.isEmpty()) << m_dialogs.criticals.join('\n').toStdString();
        ASSERT_TRUE(QFileInfo::exists(path));
    };
    ASSERT_EQ(m_window->GetCurrentLayout(), m_window->GetLayout(MainWindow::OneView));
    ASSERT_GT(crownsIn(upper), 20) << "the upper crowns in their jaw's gold";
    ASSERT_GT(crownsIn(lower), 20) << "the lower crowns in their jaw's blue";
    ASSERT_NO_FATAL_FAILURE(saveAs(QStringLiteral("in-set-up.vexa")));

    // The teeth take their own colour in the first frame drawn after the tab is left.
    Press("Object 3D");
    const std::vector<QImage> first = frames();
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(crownsInFrames(first, upper), 0) << "the first frame after the set-up tab";
    EXPECT_EQ(crownsInFrames(first, lower), 0) << "the first frame after the set-up tab";
    EXPECT_EQ(crownsIn(upper), 0);
    EXPECT_EQ(crownsIn(lower), 0);
    EXPECT_GT(whiteCrownsIn(), 20);
    Press("Setup");
    ASSERT_EQ(m_window->GetCurrentLayout(), m_window->GetLayout(MainWindow::OneView));
    EXPECT_EQ(crownsIn(upper), 0) << "the crowns keep their own colour in the set-up tab again";
    EXPECT_EQ(crownsIn(lower), 0);
    EXPECT_GT(whiteCrownsIn(), 20);
    ASSERT_NO_FATAL_FAILURE(saveAs(QStringLiteral("white.vexa")));

    const struct {
        const char* name;
        MainWindow::Action recent; // newest first
        bool jawColours;
        bool closedFirst; // else opened with the set-up tab in front
    } cases[] = {
        { "in-set-up.vexa", MainWindow::Action::LastOpenedModel1, true, true },
        { "white.vexa", MainWindow::Action::LastOpenedModel1, false, true },
        { "in-set-up.vexa", MainWindow::Action::LastOpenedModel1, true, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.closedFirst ? ", closed first" : ", from the set-up tab"));
        if (c.closedFirst) {
            Trigger(MainWindow::Action::CloseStudy);
            ASSERT_EQ(m_window->GetStudy(), nullptr);
        } else {
            ASSERT_TRUE(Tab()->IsTabVisible());
        }
        QAction* entry = m_window->GetAction(c.recent);
        ASSERT_TRUE(entry->isVisible());
        ASSERT_EQ(entry->text(), m_dir.FilePath(QLatin1String(c.name)));
        entry->trigger();
        ASSERT_NE(m_window->GetStudy(), nullptr);
        ASSERT_TRUE(m_dialogs.criticals.isEmpty()) << m_dialogs.criticals.join('\n').toStdString();
        EXPECT_EQ(m_window->GetCurrentLayout(),
            m_window->GetLayout(Settings::Instance().GetGeneral().startCustomWidget ? MainWindow::CustomView : MainWindow::SixView));
        EXPECT_FALSE(m_window->GetAction(MainWindow::Action::Undo)->isEnabled()) << "a study just opened";
        EXPECT_FALSE(m_window->GetStudy()->IsModified());
        Press("Setup");
        EXPECT_EQ(m_window->GetCurrentLayout(), m_window->GetLayout(MainWindow::OneView));
        if (c.jawColours) {
            EXPECT_GT(crownsIn(upper), 20);
            EXPECT_GT(crownsIn(lower), 20);
        } else {
            EXPECT_EQ(crownsIn(upper), 0);
            EXPECT_EQ(crownsIn(lower), 0);
            EXPECT_GT(whiteCrownsIn(), 20);
        }
        KeepShot(QStringLiteral("reopened-%1%2").arg(QLatin1String(c.name), c.closedFirst ? QString() : QStringLiteral("-from-set-up")));
    }
    EXPECT_TRUE(boxes.texts.isEmpty()) << boxes.texts.join('\n').toStdString();
}

// A manual run saved in its check of the contours and opened again goes on where it was: Previous
// goes back to the lower teeth's points with every point as picked, and asks for no mode again
// (the run was taken for an automatic one, and Previous threw every contour away).
TEST_F(MainWindowSegmentationTabTest, AManualRunSavedBetweenItsStepsGoesBackTheWayItCame)
{
    BoxReader boxes;
    ASSERT_NO_FATAL_FAILURE(SegmentThreeCrownsToTheLastStep(boxes.texts, nullptr, "Step 3: Check contours on upper teeth"));
    const QString path = m_dir.FilePath(QStringLiteral("between-steps.vexa"));
    m_dialogs.nextSaveFile = path;
    Trigger(MainWindow::Action::SaveStudyAs);
    ASSERT_TRUE(QFileInfo::exists(path));
    Trigger(MainWindow::Action::CloseStudy);
    ASSERT_EQ(m_window->GetStudy(), nullptr);
    m_dialogs.nextFile = path;
    Trigger(MainWindow::Action::OpenStudy);
    ASSERT_NE(m_window->GetStudy(), nullptr);
    const int modeDialogs = m_modeDialogs;
    m_modeButton = "CancelButton";
    Press("Setup");
    ASSERT_EQ(StepText(), QStringLiteral("Step 3: Check contours on upper teeth"));
    auto* previous = Tab()->findChild<QPushButton*>(QStringLiteral("PreviousButton"));
    ASSERT_TRUE(previous->isVisible() && previous->isEnabled());
    QTest::mouseClick(previous, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(StepText(), QStringLiteral("Step 2: Select points on lower teeth"));
    EXPECT_EQ(m_modeDialogs, modeDialogs) << "the mode is not asked for again";
    for (int fdi : { 11, 16, 41 }) {
        const auto* contour = SegmentationOf(Model()).GetToothContourOfIndex(GeneratedToothIndex(fdi));
        ASSERT_NE(contour, nullptr) << fdi;
        EXPECT_EQ(contour->GetPoints().size(), 8u) << fdi;
    }
    EXPECT_TRUE(boxes.texts.isEmpty()) << boxes.texts.join('\n').toStdString();
}

// Cancel in the last step, after the clipping: the case is as it was before the run, both jaws
// whole with no tooth objects and no contours, and the steps are back at their start.
TEST_F(MainWindowSegmentationTabTest, CancelAfterTheClippingGivesBackTheWholeJaws)
{
    BoxReader boxes;
    std::vector<std::pair<int, unsigned>> before;
    ASSERT_NO_FATAL_FAILURE(SegmentThreeCrownsToTheLastStep(boxes.texts, &before));
    ASSERT_EQ(before, (std::vector<std::pair<int, unsigned>> { { 0, 32682u }, { 0x10000, 32682u } }));
    ASSERT_NE(ObjectFaces(), before);
    Zelk::Geometry::Geometry& model = Model();
    auto* cancel = Tab()->findChild<QPushButton*>(QStringLiteral("CancelButton"));
    ASSERT_TRUE(cancel->isVisible() && cancel->isEnabled());
    // Cancel asks first; the user means it.
    m_dialogs.yesQueue << true;
    m_dialogs.defaultNoQuestions.clear();
    m_modeButton = "CancelButton";
    QTest::mouseClick(cancel, Qt::LeftButton);
    EXPECT_EQ(m_dialogs.defaultNoQuestions.size(), 1);
    EXPECT_EQ(m_modeDialogs, 2) << "the mode choice comes back after Cancel";
    ZelkTest::WaitForEffect([&] { return SegmentationOf(model).GetContourStep() == 0; });
    EXPECT_EQ(SegmentationOf(model).GetContourStep(), 0);
    EXPECT_EQ(ObjectFaces(), before) << "both jaws whole, no tooth objects";
    for (int tooth = 0; tooth < 32; ++tooth)
        EXPECT_EQ(SegmentationOf(model).GetToothContourOfIndex(tooth), nullptr) << tooth;
    EXPECT_FALSE(cancel->isVisible());
    for (const auto& [upper, lower] : ShownJaws()) {
        EXPECT_TRUE(upper);
        EXPECT_TRUE(lower);
    }
    EXPECT_TRUE(boxes.texts.isEmpty()) << boxes.texts.join('\n').toStdString();
}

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

// Two plaster models scanned in the bite, their crowns overlapping, imported from the File menu
// and segmented by hand in each skin: every step shows the jaw it asks for alone, from its
// occlusal side, in each layout the user switches to (the other jaw's base stands between the eye
// and the crowns, so a view drawing both would show it); the six views show it from their own
// sides. In the dark skin the run goes on to
// separate teeth, closed as the models were, listed in the Objects 3D tab; in the light one Cancel
// in the step panel ends it: the jaws whole and both in sight in every view, the mode choice back,
// no step going on.
TEST_F(MainWindowSegmentationTabTest, ManualSegmentationOfJawsInTheBiteShowsEachStepsJawAloneInEveryLayout)
{
    ASSERT_TRUE(ShowWindow());
    m_cast = CrownedJaw::kBite;
    BoxReader boxes;
    for (const char* skin : { "Dark", "Light" }) {
        SCOPED_TRACE(skin);
        ASSERT_NO_FATAL_FAILURE(ChooseSkin(skin));
        if (m_window->GetStudy())
            Trigger(MainWindow::Action::CloseStudy);
        m_modeDialogs = 0;
        m_modeButton = "ManualModeButton";
        ImportCrownedJaws();
        TellJawsApart();
        const std::vector<std::pair<int, unsigned>> before = ObjectFaces();
        Press("Setup");
        ASSERT_EQ(m_modeDialogs, 1);
        ASSERT_EQ(StepText(), QStringLiteral("Step 1: Select points on upper teeth"));
        ASSERT_NO_FATAL_FAILURE(ExpectOnlyJawDrawn(true, "step 1"));
        KeepShot(QStringLiteral("bite-%1-step1").arg(QLatin1String(skin)));
        for (const auto& [layout, name] : { std::pair { MainWindow::Action::FourView, "four" }, std::pair { MainWindow::Action::SixView, "six" },
                 std::pair { MainWindow::Action::OneView, "one" } }) {
            Trigger(layout);
            QApplication::processEvents();
            ASSERT_NO_FATAL_FAILURE(ExpectOnlyJawDrawn(true, name, layout != MainWindow::Action::SixView));
            KeepShot(QStringLiteral("bite-%1-step1-%2-views").arg(QLatin1String(skin), QLatin1String(name)));
        }
        for (int fdi : { 11, 16 }) {
            ASSERT_NO_FATAL_FAILURE(ChooseTooth(fdi));
            ASSERT_NO_FATAL_FAILURE(PickAroundCrown(true, fdi));
        }
        ClickNext();
        ASSERT_EQ(StepText(), QStringLiteral("Step 2: Select points on lower teeth"));
        ASSERT_NO_FATAL_FAILURE(ExpectOnlyJawDrawn(false, "step 2"));
        KeepShot(QStringLiteral("bite-%1-step2").arg(QLatin1String(skin)));
        ASSERT_NO_FATAL_FAILURE(ChooseTooth(41));
        ASSERT_NO_FATAL_FAILURE(PickAroundCrown(false, 41));
        // The skins change colours only: the checks of the contours and the cones once.
        const std::vector<const char*> checks = skin == std::string("Dark") ? std::vector<const char*> { "Step 3: Check contours on upper teeth",
                                                    "Step 4: Check contours on lower teeth", "Step 5: Check cones on upper teeth", "Step 6: Check cones on lower teeth" }
                                                                            : std::vector<const char*> {};
        int number = 3;
        for (const char* step : checks) {
            ASSERT_NO_FATAL_FAILURE(ClickNext());
            ZelkTest::WaitForEffect([&] { return StepText() == QLatin1String(step); });
            ASSERT_EQ(StepText(), QLatin1String(step)) << boxes.texts.join('\n').toStdString();
            ASSERT_NO_FATAL_FAILURE(ExpectOnlyJawDrawn(number % 2 == 1, step));
            KeepShot(QStringLiteral("bite-%1-step%2").arg(QLatin1String(skin)).arg(number));
            ++number;
        }
        if (!checks.empty()) {
            ASSERT_NO_FATAL_FAILURE(ExpectBiteTeethCut(boxes));
            continue;
        }
        // Cancel in the four views: every one shows both jaws again.
        Trigger(MainWindow::Action::FourView);
        QApplication::processEvents();
        auto* cancel = Tab()->findChild<QPushButton*>(QStringLiteral("CancelButton"));
        ASSERT_TRUE(cancel->isVisible() && cancel->isEnabled());
        // Cancel asks first; the user means it.
        m_dialogs.yesQueue << true;
        m_dialogs.defaultNoQuestions.clear();
        m_modeButton = "CancelButton";
        QTest::mouseClick(cancel, Qt::LeftButton);
        EXPECT_EQ(m_dialogs.defaultNoQuestions.size(), 1);
        EXPECT_EQ(m_modeDialogs, 2) << "the mode choice comes back";
        EXPECT_EQ(SegmentationOf(Model()).GetContourStep(), 0);
        EXPECT_EQ(ObjectFaces(), before) << "the jaws as they were";
        EXPECT_FALSE(PickingOf(Model()).IsCurrentToolAvailable());
        EXPECT_FALSE(Tab()->findChild<QLabel*>(QStringLiteral("StepListLabel1"))->isVisible());
        for (Zelk::Components::GLWidget* view : ShownViews())
            EXPECT_TRUE(view->GetCameraState().upperJawShown && view->GetCameraState().lowerJawShown);
        QApplication::processEvents();
        KeepShot(QStringLiteral("bite-%1-cancelled").arg(QLatin1String(skin)));
        Trigger(MainWindow::Action::OneView);
        EXPECT_TRUE(boxes.texts.isEmpty()) << boxes.texts.join('\n').toStdString();
    }
}

// The bite jaws segmented by hand to separate teeth, then the width of tooth 11 measured as the
// user does with the IPA tab's "Point alignment mode" on: the analysis grid's field of the tooth,
// two right clicks at the ends of the crown. The field reads the width of the crown and the two
// picks become the ends of the tooth's bracket record.
TEST_F(MainWindowSegmentationTabTest, AWidthPickedWithTheAlignmentModeOnMarksTheEndsOfASegmentedBiteTooth)
{
    m_cast = CrownedJaw::kBite;
    BoxReader boxes;
    ASSERT_NO_FATAL_FAILURE(SegmentThreeCrownsToTheLastStep(boxes.texts, nullptr, "Step 6: Check cones on lower teeth"));
    ASSERT_NO_FATAL_FAILURE(ExpectBiteTeethCut(boxes));
    Zelk::Geometry::Geometry& model = Model();
    constexpr int kTooth11 = 0;
    ASSERT_NE(AppliancesOf(model).GetToothBracket(kTooth11), nullptr) << "the segmentation gave the tooth its record";

    Press("IPA");
    auto* ipa = qobject_cast<Zelk::Components::BracketsTabWidget*>(m_window->GetTab(MainWindow::IPATab));
    ASSERT_TRUE(ipa && ipa->isVisible());
    Zelk::Components::GroupBox* general = ipa->GetGeneralGroup();
    if (auto* scroll = ipa->findChild<QScrollArea*>())
        scroll->ensureWidgetVisible(general, 0, 20);
    const QPoint title(20, 6);
    QEnterEvent enter(title, general->mapTo(general->window(), title), general->mapToGlobal(title));
    QApplication::sendEvent(general, &enter);
    QTest::mouseClick(general, Qt::LeftButton, Qt::NoModifier, title);
    ASSERT_TRUE(general->IsExpanded());
    QPushButton* alignment = ipa->GetButton("Point alignment mode");
    ZelkTest::WaitForEffect([&] { return alignment->isVisible(); });
    ASSERT_TRUE(alignment->isVisible() && alignment->isEnabled());
    QTest::mouseClick(alignment, Qt::LeftButton);
    EXPECT_EQ(alignment->text(), QStringLiteral("Turn off alignment mode"));
    ASSERT_NE(MeasuringOf(model).GetToothMeasurementMode(), 0);

    Press("Analysis");
    auto* analysis = qobject_cast<Zelk::Components::AnalisysTabWidget*>(m_window->GetTab(MainWindow::AnalysisTab));
    ASSERT_TRUE(analysis && analysis->isVisible());
    Zelk::Components::MeasurementEdit* field = analysis->FindGridField(kTooth11);
    ASSERT_NE(field, nullptr);
    analysis->findChild<QScrollArea*>()->ensureWidgetVisible(field, 20, 20);
    ZelkTest::WaitForEffect([&] { return field->visibleRegion().contains(field->rect().center()); });
    ASSERT_TRUE(ShowWindow());
    QTest::mouseClick(field, Qt::LeftButton, Qt::NoModifier, field->rect().center());
    ZelkTest::WaitForEffect([&] { return ParametersOf(model).GetParameters().toothMeasurementId == kTooth11; });
    ASSERT_EQ(ParametersOf(model).GetParameters().toothMeasurementId, kTooth11);
    ActiveView()->repaint();

    // The clicks at the crown's two ends as the view shows them, each moved in from the contact
    // with the neighbour, still part of the gingiva, until it lands on tooth 11.
    const CrownedJaw::BracketPicks picks = CrownedJaw::BracketPicksOf(true, 11, m_cast);
    const Zelk::Math::Point top = CrownedJaw::CrownTop(true, 11, m_cast);
    Zelk::Math::Matrix matrix;
    ActiveView()->GetViewMatrix(matrix, true, true, true);
    Zelk::Math::Point hits[2];
    for (int k = 0; k < 2; ++k) {
        bool onTooth = false;
        for (float in = 0.0f; in < 0.5f && !onTooth; in += 0.05f) {
            const QPoint at = OnView(picks.width[k] + (top - picks.width[k]) * in);
            Zelk::Math::GeometryObjectPoint hit;
            onTooth = DisplayOf(model).PickShownGeometryObjectPoint(float(at.x() - ActiveView()->width() / 2) / float(ActiveView()->width() / 2),
                          float(ActiveView()->height() / 2 - at.y()) / float(ActiveView()->height() / 2), matrix, hit, 0, 0xFFFFFFFEu,
                          ActiveView()->GetCameraState().upperJawShown, ActiveView()->GetCameraState().lowerJawShown)
                && hit.objectType / 256 % 256 == 11;
            if (onTooth) {
                hits[k] = hit.position * ItemsOf(model).GetGeometryObjectMatrix(hit.objectType);
                RightClick(ActiveView(), at);
            }
        }
        ASSERT_TRUE(onTooth) << "end " << k << " in sight on tooth 11";
    }
    const float width = hits[0].Distance(hits[1]);
    EXPECT_GT(width, picks.width[0].Distance(picks.width[1]) * 0.6f) << "the crown's width, end to end";
    ZelkTest::WaitForEffect([&] { return std::abs(QLocale().toDouble(field->text()) - width) < 0.06; });
    EXPECT_NEAR(QLocale().toDouble(field->text()), width, 0.06) << field->text().toStdString();
    const Zelk::Brackets::BracketSettings& bracket = AppliancesOf(model).GetToothBracket(kTooth11)->GetSettings();
    for (int k = 0; k < 2; ++k) {
        const Zelk::Math::GeometryObjectPoint end = bracket.GetReferenceObjectPoint(k);
        EXPECT_EQ(end.objectType / 256 % 256, 11) << k;
        const Zelk::Math::Point at = end.position * ItemsOf(model).GetGeometryObjectMatrix(end.objectType);
        EXPECT_LT(std::min(at.Distance(hits[0]), at.Distance(hits[1])), 0.05f) << "the bracket's end " << k << " is a pick";
    }
    KeepShot(QStringLiteral("bite-Dark-width-alignment"));
    EXPECT_TRUE(boxes.texts.isEmpty()) << boxes.texts.join('\n').toStdString();
}

// A laboratory's file of the bite with its teeth cut and measured, opened from the File menu: the
// teeth come in as objects of their own with measured brackets, which is what the set-up slider,
// the bonding and the aligner staging move by, and every object takes part in the scene's
// arrangements (without them a set-up made on the file's teeth crashed and the slider had no start).
TEST_F(MainWindowSegmentationTabTest, ALabFileOfTheBiteOpensWithItsTeethMeasuredAndInTheScenesArrangements)
{
    const ModelFileFixtures::BiteCase bite;
    ASSERT_NO_FATAL_FAILURE(OpenBiteLabFile(bite));
    for (int type : { 0, 0x10000 }) {
        const Zelk::Geometry::GeometryObject* jaw = ItemsOf(Model()).GetGeometryObjectOfType(type);
        ASSERT_NE(jaw, nullptr) << type;
        EXPECT_EQ(jaw->GetNamedMatricesManager(), NamedMatricesOf(&Model()));
    }
    for (int fdi : bite.teeth) {
        SCOPED_TRACE(fdi);
        const int type = (fdi > 30 ? 0x10000 : 0) + fdi * 256;
        const Zelk::Geometry::GeometryObject* tooth = ItemsOf(Model()).GetGeometryObjectOfType(type);
        ASSERT_NE(tooth, nullptr);
        EXPECT_GT(tooth->GetFaceCount(), 500u);
        EXPECT_EQ(tooth->GetNamedMatricesManager(), NamedMatricesOf(&Model()));
        const Zelk::Brackets::ToothBracket* bracket
            = Zelk::Geometry::AppliancesOf(Model()).GetToothBracket(GeneratedToothIndex(fdi));
        ASSERT_NE(bracket, nullptr);
        EXPECT_TRUE(bracket->IsToothMeasured());
        EXPECT_TRUE(bracket->HasAllReferencePoints()) << "a bracket can be bonded on it";
    }
    // The widths of every crown, from which the arch curves and the layout on them are made.
    for (const bool upper : { true, false })
        for (const CrownedJaw::Crown& crown : CrownedJaw::Crowns(upper)) {
            float width = 0.0f;
            EXPECT_TRUE(ArchesOf(Model()).GetUpperArchCurve()->GetScene()->GetToothWidth(GeneratedToothIndex(crown.fdi), width))
                << crown.fdi;
            EXPECT_NEAR(width, crown.width, 0.1 * crown.width) << crown.fdi;
        }
}

// On the laboratory's bite, the set-up page's "Create layout from arch" (once the 3D arch is
// shown) sets each measured tooth in its place on its jaw's arch, and the set-up slider, dragged
// from its start to its end, carries tooth 11 there step by step: the view shows it moving.
TEST_F(MainWindowSegmentationTabTest, OnTheLabBiteTheSetupSliderCarriesTooth11ToItsPlaceOnTheArch)
{
    ASSERT_NO_FATAL_FAILURE(OpenTheLabBiteForTheArchLayouts());
    ASSERT_NE(ClickOnTab<QPushButton>("CopyFromArchButton"), nullptr);
    Zelk::Geometry::Geometry& model = Model();
    const Zelk::Geometry::GeometryObject* tooth = ItemsOf(model).GetGeometryObjectOfType(11 * 256);
    ASSERT_NE(tooth, nullptr);
    // Its place: the middle of its width on the arch's slot for it.
    const auto places = ArchesOf(model).GetUpperArchCurve()->GetBoltonPoints();
    ASSERT_EQ(places.count(GeneratedToothIndex(11)), 1u) << "the arch curve has a place for 11";
    const auto& slot = places.at(GeneratedToothIndex(11));
    const Zelk::Math::Point place = (slot.first + slot.second) * 0.5f;
    const CrownedJaw::BracketPicks picks = CrownedJaw::BracketPicksOf(true, 11, m_cast);
    const Zelk::Math::Point middle = (picks.width[0] + picks.width[1]) * 0.5f;
    const Zelk::Math::Point top = CrownedJaw::CrownTop(true, 11, m_cast);
    const auto now = [tooth](const Zelk::Math::Point& p) { return p * tooth->GetSetupMatrix(-1, -1); };

    auto* slider = Tab()->findChild<QSlider*>(QStringLiteral("SetupStepSlider"));
    ASSERT_NE(slider, nullptr);
    ASSERT_TRUE(slider->isVisible() && slider->isEnabled());
    EXPECT_EQ(slider->value(), slider->maximum()) << "the layout is shown at its end";
    EXPECT_LT(now(middle).Distance(place), 0.1f) << "the crown's width stands on its place on the arch";
    EXPECT_GT(now(top).Distance(top), 0.5f) << "the layout moves the tooth";
    EXPECT_LT(now(top).z, now(middle).z) << "the upper crown still points down";

    // The user drags the handle to the start, then over the whole groove to the end.
    const auto drag = [slider](bool toEnd, const std::function<void()>& atEachMove) {
        const QRect handle = ZelkTest::SliderHandle(slider);
        QPoint at = handle.center();
        QTest::mousePress(slider, Qt::LeftButton, Qt::NoModifier, at);
        const int from = at.x(), to = toEnd ? slider->width() + handle.width() : -handle.width();
        for (int k = 1; k <= 8; ++k) {
            at.setX(from + (to - from) * k / 8);
            QMouseEvent move(QEvent::MouseMove, at, slider->mapToGlobal(at), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(slider, &move);
            atEachMove();
        }
        QTest::mouseRelease(slider, Qt::LeftButton, Qt::NoModifier, at);
    };
    slider->setFocus();
    drag(false, [] {});
    ASSERT_EQ(slider->value(), slider->minimum());
    EXPECT_LT(now(top).Distance(top), 0.01f) << "at the start the tooth stands where the lab's model has it";
    const QImage atStart = OnScreen(ActiveView());
    std::vector<float> distances;
    drag(true, [&] { distances.push_back(now(middle).Distance(place)); });
    ASSERT_EQ(slider->value(), slider->maximum());
    for (std::size_t k = 1; k < distances.size(); ++k)
        EXPECT_LE(distances[k], distances[k - 1] + 1e-4f) << "the tooth comes nearer its place at move " << k;
    EXPECT_LT(now(middle).Distance(place), 0.1f);
    // The view shows it: the pixels round the tooth change.
    const auto changed = [&] {
        const QImage atEnd = OnScreen(ActiveView());
        int differing = 0;
        for (int y = 0; y < atEnd.height() && y < atStart.height(); y += 2)
            for (int x = 0; x < atEnd.width() && x < atStart.width(); x += 2)
                differing += atEnd.pixel(x, y) != atStart.pixel(x, y) ? 1 : 0;
        return differing;
    };
    ZelkTest::WaitForEffect([&] { return changed() > 30; });
    EXPECT_GT(changed(), 30) << "the picture follows the slider";
    for (const char* skin : { "Dark", "Light" }) {
        ASSERT_NO_FATAL_FAILURE(ChooseSkin(skin));
        KeepShot(QStringLiteral("bite-lab-setup-from-arch-%1").arg(QLatin1String(skin)));
    }
}

// "Calculate tooth position from" decides how "Create layout from arch" seats a tooth: by
// "measurements" the middle of its contact points stands on its place on the arch; by "long axis" its
// bracket reference does, moved off the place by the prescription's in/out (2 mm for tooth 11).
TEST_F(MainWindowSegmentationTabTest, TheToothPositionChoiceDecidesHowTheLayoutFromArchSeatsTooth11)
{
    ASSERT_NO_FATAL_FAILURE(OpenTheLabBiteForTheArchLayouts());
    Zelk::Geometry::Geometry& model = Model();
    const Zelk::Geometry::GeometryObject* tooth = ItemsOf(model).GetGeometryObjectOfType(11 * 256);
    ASSERT_NE(tooth, nullptr);
    const Zelk::Brackets::ToothBracket* bracket = AppliancesOf(model).GetToothBracket(GeneratedToothIndex(11));
    ASSERT_NE(bracket, nullptr);
    const auto places = ArchesOf(model).GetUpperArchCurve()->GetBoltonPoints();
    ASSERT_EQ(places.count(GeneratedToothIndex(11)), 1u);
    const auto& slot = places.at(GeneratedToothIndex(11));
    const Zelk::Math::Point place = (slot.first + slot.second) * 0.5f;
    const CrownedJaw::BracketPicks picks = CrownedJaw::BracketPicksOf(true, 11, m_cast);
    const Zelk::Math::Point contacts = (picks.width[0] + picks.width[1]) * 0.5f;
    const Zelk::Math::Point reference = bracket->GetSettings().measurementPoints[1];
    ASSERT_GT(contacts.Distance(reference), 0.5f) << "the two ways seat different points";
    const auto now = [tooth](const Zelk::Math::Point& p) { return p * tooth->GetSetupMatrix(-1, -1); };

    auto* measurements = Tab()->findChild<QRadioButton*>(QStringLiteral("ToothPositionFromMeasurementsRadioButton"));
    auto* longAxis = Tab()->findChild<QRadioButton*>(QStringLiteral("ToothPositionFromLongAxisRadioButton"));
    ASSERT_TRUE(measurements && longAxis);
    EXPECT_TRUE(measurements->isChecked() && !longAxis->isChecked()) << "a new case is seated by its contacts";
    const struct {
        const char* choice;
        float contactsFromPlace; // < 0: more than 0.5 mm
        float referenceFromPlace; // < 0: more than 0.5 mm
    } rows[] = {
        { "ToothPositionFromLongAxisRadioButton", -1.0f, 2.0f },
        { "ToothPositionFromMeasurementsRadioButton", 0.0f, -1.0f },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.choice);
        const int undo = History().GetUndoCount();
        // The user scrolls the set-up page to the choice.
        for (QWidget* up = measurements->parentWidget(); up; up = up->parentWidget())
            if (auto* area = qobject_cast<QScrollArea*>(up)) {
                area->ensureWidgetVisible(measurements->parentWidget());
                break;
            }
        auto* chosen = ClickOnTab<QRadioButton>(row.choice);
        ASSERT_NE(chosen, nullptr);
        EXPECT_TRUE(chosen->isChecked());
        EXPECT_EQ(measurements->isChecked(), !longAxis->isChecked());
        EXPECT_EQ(History().GetUndoCount(), undo + 1) << "the choice is a step of its own";
        ASSERT_NE(ClickOnTab<QPushButton>("CopyFromArchButton"), nullptr);
        const auto expectFromPlace = [&](const Zelk::Math::Point& p, float distance, const char* what) {
            if (distance < 0.0f)
                EXPECT_GT(now(p).Distance(place), 0.5f) << what;
            else
                EXPECT_NEAR(now(p).Distance(place), distance, 0.1f) << what;
        };
        expectFromPlace(contacts, row.contactsFromPlace, "the middle of the contacts");
        expectFromPlace(reference, row.referenceFromPlace, "the bracket reference");
        if (qEnvironmentVariableIsSet("ZELK_TEST_SHOTS")) {
            // The view draws the layout a moment later.
            const QImage before = OnScreen(ActiveView());
            ZelkTest::WaitForEffect([&] { return OnScreen(ActiveView()) != before; });
            KeepShot(QLatin1String(row.choice));
        }
    }
    EXPECT_TRUE(m_dialogs.informations.isEmpty()) << m_dialogs.informations.join('\n').toStdString();
}

// A case whose arch curves cannot be drawn (a lab file without the teeth's widths): "Create layout
// from arch" makes no layout and says why, where it used to add an empty "Setup from arch" silently.
TEST_F(MainWindowSegmentationTabTest, CreateLayoutFromArchWithoutWidthsSaysWhyAndMakesNoLayout)
{
    ModelFileFixtures::BiteCase bite;
    bite.widths = false;
    ASSERT_NO_FATAL_FAILURE(OpenBiteLabFile(bite));
    Press("Setup");
    ASSERT_NE(Tab(), nullptr);
    ZelkTest::WaitForEffect([this] { return Tab()->isVisible(); });
    ASSERT_NE(ClickOnTab<QCheckBox>("ShowCurvesCheckBox"), nullptr);
    const std::size_t stages = NamedMatricesOf(&Model())->GetNamedMatricesTable().names.size();
    const std::uint32_t final = NamedMatricesOf(&Model())->GetFinalMatrixID();
    const int undo = History().GetUndoCount();
    ASSERT_NE(ClickOnTab<QPushButton>("CopyFromArchButton"), nullptr);
    ASSERT_EQ(m_dialogs.informations.size(), 1);
    EXPECT_EQ(m_dialogs.informations.front(),
        QStringLiteral("Create layout from arch / No layout was made: the 3D arch has a place for none of the teeth. It is "
                       "drawn through the teeth's measured widths and needs at least three measured teeth on each side "
                       "of the midline."));
    EXPECT_EQ(NamedMatricesOf(&Model())->GetNamedMatricesTable().names.size(), stages) << "no layout added";
    EXPECT_EQ(NamedMatricesOf(&Model())->GetFinalMatrixID(), final);
    EXPECT_EQ(History().GetUndoCount(), undo) << "nothing to undo";
}

namespace {

// The manual road on two scanned jaws in the bite whose crowns touch their neighbours, as a new
// user takes it: "Manual", every crown of both jaws clicked round its foot from the occlusal view
// (12 clicks, 0.3 mm past the foot), Next through the checks of the contours and the cones: all 28
// teeth come out at the first try, no contour named, and Finish leads to the set-up page. Then the
// cut teeth's widths along the arch are measured and printed beside the crowns' own.
TEST_F(MainWindowSegmentationTabTest, ScannedJawsInTheBiteSegmentAtTheFirstFinishAndReachTheSetupPage)
{
    BoxReader boxes;
    // The handbook's set-up page step by step in its words: the segmentation, then the set-up move.
    HandbookPages::Road road(QStringLiteral("en"), QStringLiteral("tab-setup.html"));
    EXPECT_EQ(road.Take("Setup"), QStringLiteral("Setup"));
    ASSERT_NO_FATAL_FAILURE(StartManualRunOnScannedJaws());
    EXPECT_EQ(HandbookPages::Displayed(m_modeButtonText), road.Take("Manual segmentation"));
    KeepShot(QStringLiteral("scanned-step1"));
    for (const bool upper : { true, false }) {
        for (int fdi : ScannedJaws::ArchOrder(upper)) {
            ASSERT_NO_FATAL_FAILURE(ChooseTooth(fdi));
            ASSERT_NO_FATAL_FAILURE(PickAroundScannedCrown(upper, fdi, 12, 0.3));
        }
        KeepShot(upper ? QStringLiteral("scanned-step1-picked") : QStringLiteral("scanned-step2-picked"));
        EXPECT_EQ(HandbookPages::Displayed(NextButton()->text()), road.Take("Next"));
        ASSERT_NO_FATAL_FAILURE(ClickNext());
        if (upper) {
            ZelkTest::WaitForEffect([&] { return StepText() == QLatin1String("Step 2: Select points on lower teeth"); });
            ASSERT_EQ(StepText(), QStringLiteral("Step 2: Select points on lower teeth"));
        }
    }
    const struct {
        const char* text;
        const char* shot;
    } steps[] = { { "Step 3: Check contours on upper teeth", "scanned-step3" },
        { "Step 4: Check contours on lower teeth", "scanned-step4" }, { "Step 5: Check cones on upper teeth", "scanned-step5" },
        { "Step 6: Check cones on lower teeth", "scanned-step6" }, { "Step 7: Finalize", "scanned-step7" } };
    for (std::size_t k = 0; k < std::size(steps); ++k) {
        // The page's Next after each jaw's contours, then after each jaw's cones.
        if (k == 1 || k == 3) {
            EXPECT_EQ(HandbookPages::Displayed(NextButton()->text()), road.Take("Next"));
        }
        if (k > 0) {
            ASSERT_NO_FATAL_FAILURE(ClickNext());
        }
        ZelkTest::WaitForEffect([&] { return StepText() == QLatin1String(steps[k].text); });
        ASSERT_EQ(StepText(), QLatin1String(steps[k].text)) << boxes.texts.join('\n').toStdString();
        KeepShot(QLatin1String(steps[k].shot));
    }
    const std::vector<int> teeth = CutTeeth();
    std::vector<int> all = ScannedJaws::ArchOrder(true);
    for (int fdi : ScannedJaws::ArchOrder(false))
        all.push_back(fdi);
    std::sort(all.begin(), all.end());
    EXPECT_EQ(teeth, all) << "every crown clicked round is a tooth of its own";

    ASSERT_EQ(NextButton()->text(), road.Take("Finish"));
    ClickNext();
    ZelkTest::WaitForEffect([&] { return Tab()->findChild<QToolBox*>(QStringLiteral("SetupToolBox"))->isVisible(); });
    EXPECT_TRUE(Tab()->findChild<QToolBox*>(QStringLiteral("SetupToolBox"))->isVisible()) << "the set-up page follows";
    KeepShot(QStringLiteral("scanned-setup"));

    // Each tooth's width along the arch, over its crown: its points more than 1.5 mm above the gum's
    // ridge, where neither the smoothed band along the cut nor the cone below reaches.
    std::printf("tooth  width cut  width of the crown's foot (mm)\n");
    for (int fdi : all) {
        const bool upper = fdi / 10 <= 2;
        const auto* tooth = ItemsOf(Model()).GetGeometryObjectOfType((upper ? 0 : 0x10000) + fdi * 256);
        ASSERT_NE(tooth, nullptr) << fdi;
        const ScannedJaws::Crown* crown = ScannedJaws::FindCrown(upper, fdi);
        double low = 1e9, high = -1e9;
        for (unsigned v = 0; v < tooth->GetVertexCount(); ++v) {
            const Zelk::Math::Point& p = tooth->GetVertices()[v].position;
            const double height = upper ? ScannedJaws::kUpperGum - p.z : p.z;
            if (height < ScannedJaws::kLand + ScannedJaws::kGumRidge + 1.5)
                continue;
            double s = 0.0, r = 0.0;
            ScannedJaws::ToArch(upper, p.x, p.y, s, r);
            low = std::min(low, s);
            high = std::max(high, s);
        }
        std::printf("%5d  %9.2f  %9.2f\n", fdi, high - low, crown->width);
        EXPECT_NEAR(high - low, crown->width, 1.0) << fdi;
    }
    // A tooth closed although one of its crown steps failed may be named for a look; no crown is
    // named for its contour: where two crowns meet they part in the valley between them, and
    // neither holds a patch past the other's clicks.
    for (const QString& box : boxes.texts)
        for (const QString& line : box.split(QLatin1Char('\n')))
            EXPECT_FALSE(line.contains(QLatin1String("the contour"))) << line.toStdString();
    std::printf("%s\n", qPrintable(boxes.texts.join('\n')));

    // The set-up: 11 moved and 13 turned in the objects tab's panel, then the aligners staged.
    float canineTravel = 0.0f;
    ASSERT_NO_FATAL_FAILURE(MoveTeethByTheSetupPage(road, all.size(), QStringLiteral("scanned"), canineTravel));
    QWidget* aligners = nullptr;
    QStringList upperRows, lowerRows;
    ASSERT_NO_FATAL_FAILURE(StageAlignersByTheSetupPage(road, nullptr, QStringLiteral("scanned"), aligners, upperRows, lowerRows));
    EXPECT_TRUE(road.Finished());
}


// The manual steps of the scanned jaws in the bite through both projections: step 1 entered in
// perspective and switched to the parallel projection from the View menu, step 2 entered in the
// parallel one and switched back, then the checks of the contours of each jaw. Each time the view
// shows the step's whole jaw alone, big, from its occlusal side, right clicks land on that jaw, and
// "Selected: " names the step's jaw once the contouring has selected one. Next leaves the panel
// where the user scrolled it.
TEST_F(MainWindowSegmentationTabTest, ManualStepsShowTheirWholeJawInEitherProjectionAndKeepItWhenTheProjectionChanges)
{
    BoxReader boxes;
    m_window->resize(1200, 720);
    ASSERT_NO_FATAL_FAILURE(StartManualRunOnScannedJaws());
    ASSERT_TRUE(m_window->GetCurrentLayout()->GetViewState().perspective);
    auto* panel = Tab()->findChild<QScrollArea*>(QStringLiteral("SetupScrollArea"));
    ASSERT_NE(panel, nullptr);
    QWidget* chart = Tab()->findChild<QWidget*>(QStringLiteral("ToothChartWidget"));
    ASSERT_NE(chart, nullptr);
    QAction* perspective = m_window->GetAction(MainWindow::Action::PerspectiveOrIsometricView);
    ASSERT_NE(perspective, nullptr);

    const struct {
        bool upper;
        const char* step;
        int fdi; // the tooth clicked round, half its points in either projection; 0: none
    } steps[] = { { true, "Step 1: Select points on upper teeth", 16 }, { false, "Step 2: Select points on lower teeth", 46 },
        { true, "Step 3: Check contours on upper teeth", 0 }, { false, "Step 4: Check contours on lower teeth", 0 } };
    for (std::size_t k = 0; k < std::size(steps); ++k) {
        const auto& step = steps[k];
        if (k > 0) {
            // The user has scrolled the panel up to the step buttons, the tooth chart above them in
            // view, and clicks Next.
            QScrollBar* bar = panel->verticalScrollBar();
            ASSERT_GT(bar->maximum(), 60) << "the panel scrolls in this window";
            QWidget* buttons = Tab()->findChild<QWidget*>(QStringLiteral("StepNavigationWidget"));
            bar->setValue(buttons->mapTo(panel->widget(), QPoint(0, buttons->height())).y() + 4 - panel->viewport()->height());
            QApplication::processEvents();
            const int scrolled = bar->value();
            const QPoint chartAt = chart->mapToGlobal(QPoint(0, 0));
            ASSERT_NO_FATAL_FAILURE(ClickNext());
            ZelkTest::WaitForEffect([&] { return StepText() == QLatin1String(step.step); });
            QApplication::processEvents();
            EXPECT_EQ(bar->value(), scrolled) << "the panel stays where the user scrolled it, into " << step.step;
            EXPECT_EQ(chart->mapToGlobal(QPoint(0, 0)), chartAt) << "the tooth chart stays put, into " << step.step;
        }
        ASSERT_EQ(StepText(), QLatin1String(step.step)) << boxes.texts.join('\n').toStdString();
        // The contours' tracing selects a jaw; from then on the views name the step's.
        if (k >= 2) {
            EXPECT_EQ(ItemsOf(Model()).GetSelectionDescription(), step.upper ? L"scan-upper" : L"scan-lower") << step.step;
        }
        for (int turn = 0; turn < 2; ++turn) {
            const bool inPerspective = m_window->GetCurrentLayout()->GetViewState().perspective;
            SCOPED_TRACE(testing::Message() << step.step << (turn == 0 ? ", as entered" : ", after the switch") << ", in "
                                            << (inPerspective ? "perspective" : "the parallel projection"));
            QApplication::processEvents();
            ASSERT_NO_FATAL_FAILURE(ExpectOnlyJawDrawn(step.upper));
            ExpectWholeJawInView(step.upper);
            KeepShot(QStringLiteral("projections-step%1-%2").arg(k + 1).arg(inPerspective ? "perspective" : "parallel"));
            if (step.fdi != 0) {
                ASSERT_NO_FATAL_FAILURE(ChooseTooth(step.fdi));
                ASSERT_NO_FATAL_FAILURE(PickAroundScannedCrown(step.upper, step.fdi, 6, 0.3, turn));
                // On the jaw shown, which reaches only a little past the other one's crowns: a click
                // through the other jaw's base would land far beyond.
                const double tips = ScannedJaws::kLand + ScannedJaws::kGumRidge + ScannedJaws::kCrownHeight;
                for (const auto& point : SegmentationOf(Model()).GetToothContourOfIndex(GeneratedToothIndex(step.fdi))->GetPoints())
                    EXPECT_TRUE(step.upper ? point.position.z > tips - ScannedJaws::kBiteOverlap - 0.1 : point.position.z < tips + 0.1)
                        << "a point at z " << point.position.z;
            }
            ASSERT_TRUE(perspective->isEnabled());
            ASSERT_EQ(perspective->isChecked(), inPerspective);
            perspective->trigger();
            ASSERT_NE(m_window->GetCurrentLayout()->GetViewState().perspective, inPerspective);
            // Once more after steps 1 and 3: steps 2 and 3 come in the parallel projection.
            if (turn == 1 && k % 2 == 0)
                perspective->trigger();
        }
    }
    EXPECT_TRUE(boxes.texts.isEmpty()) << boxes.texts.join('\n').toStdString();
}

} // namespace

namespace {

// The segmentation tab in Polish: the program's own Polish texts and Qt's, installed before the
// window is made, as a Polish user starts it.
class MainWindowSegmentationPolishTest : public MainWindowSegmentationTabTest {
protected:
    void SetUp() override
    {
        Vexa::RegisterLanguageResources();
        ASSERT_TRUE(m_program.load(ZelkTest::ProgramDir() + QStringLiteral("/language/surgery_pl.qm")));
        ASSERT_TRUE(m_qt.load(QStringLiteral(":/language/qtbase_pl.qm")));
        QCoreApplication::installTranslator(&m_program);
        QCoreApplication::installTranslator(&m_qt);
        // The bracket hub with its library and the card's print, there when the program starts.
        m_library = std::make_unique<PadBrackets::ScannedCrownLibrary>();
        Zelk::Geometry::RegisterMedicalCardServices();
        MainWindowSegmentationTabTest::SetUp();
    }
    void TearDown() override
    {
        MainWindowSegmentationTabTest::TearDown();
        m_library.reset();
        QCoreApplication::removeTranslator(&m_qt);
        QCoreApplication::removeTranslator(&m_program);
    }
    // What the user reads for the program's text of that context.
    static QString Polish(const char* context, const char* text) { return QCoreApplication::translate(context, text); }
    static QString StepInPolish(const char* text) { return Polish("Zelk::Components::ContourTabWidget", text); }
    static JawShape GeneratedShape(const GeneratedJaws::Jaw& jaw)
    {
        return { [&jaw](double x, double y) { return jaw.SurfaceZ(x, y); },
            [&jaw](int fdi, double angle, double out) { return jaw.FootInPlane(fdi, angle, out); },
            [&jaw](double x, double y) { return jaw.CrownAt(x, y); } };
    }

    // The noisy generated pair (0.02 mm of noise, faces in a scanner's scrambled order) written to
    // files of Polish names and imported, each jaw where its file puts it, told apart; then the
    // set-up page's "Setup" and "Manual": step 1.
    void StartManualRunOnTheNoisyPair(const GeneratedJaws::Jaw& upperJaw, const GeneratedJaws::Jaw& lowerJaw, HandbookPages::Road& road)
    {
        ASSERT_NO_FATAL_FAILURE(ImportGeneratedPair(upperJaw, lowerJaw, QStringLiteral("szczeka-gorna.stl"), QStringLiteral("szczeka-dolna.stl")));
        // Each jaw where its file puts it (the reader turns x over), so the pair keeps its bite.
        for (const auto& [jaw, type] : { std::pair { &upperJaw, 0u }, std::pair { &lowerJaw, 0x10000u } }) {
            const GeneratedJaws::Body body = GeneratedJaws::MakeBody(*jaw);
            Zelk::Math::Point low(1e9f, 1e9f, 1e9f), high(-1e9f, -1e9f, -1e9f);
            for (const Zelk::Math::Point& p : body.points) {
                low = Zelk::Math::Point(std::min(low.x, -p.x), std::min(low.y, p.y), std::min(low.z, p.z));
                high = Zelk::Math::Point(std::max(high.x, -p.x), std::max(high.y, p.y), std::max(high.z, p.z));
            }
            const Zelk::Geometry::GeometryObject* imported = ItemsOf(Model()).GetGeometryObjectOfType(type);
            ASSERT_NE(imported, nullptr) << type;
            const Zelk::Math::Point centre = imported->GetBoundBox().GetCenter() * imported->GetMatrix();
            EXPECT_LT(centre.Distance((low + high) * 0.5f), 1e-3f) << type;
        }
        TellJawsApart();
        const QString setup = Polish("Vexa::MainWindow", "Setup");
        ASSERT_NE(setup, QStringLiteral("Setup")) << "the tab selector reads in Polish";
        EXPECT_EQ(setup, road.Take("Setup"));
        Press(setup.toUtf8().constData());
        ASSERT_EQ(m_modeDialogs, 1);
        EXPECT_EQ(HandbookPages::Displayed(m_modeButtonText), road.Take("Manual segmentation"));
        ASSERT_EQ(StepText(), StepInPolish("Step 1: Select points on upper teeth"));
        ASSERT_NE(StepText(), QStringLiteral("Step 1: Select points on upper teeth"));
    }
    // A jaw's points all clicked: its picture kept under the name given, then the page's Next, which
    // after the upper jaw leads on to the lower one's step.
    void NextAfterTheJawsPoints(HandbookPages::Road& road, bool upper, const QString& shots)
    {
        KeepShot(shots + (upper ? QStringLiteral("-step1-picked") : QStringLiteral("-step2-picked")));
        EXPECT_EQ(HandbookPages::Displayed(NextButton()->text()), road.Take("Next"));
        ASSERT_NO_FATAL_FAILURE(ClickNext());
        if (upper) {
            ZelkTest::WaitForEffect([&] { return StepText() == StepInPolish("Step 2: Select points on lower teeth"); });
            ASSERT_EQ(StepText(), StepInPolish("Step 2: Select points on lower teeth"));
        }
    }
    // After the lower teeth's points, the page's Next through the checks up to "Step 7: Finalize",
    // each step's picture kept under the name given; the cut may stop the road with a box naming
    // teeth, whose text goes to failed (empty when none came).
    void CheckToTheLastStep(const BoxReader& boxes, HandbookPages::Road& road, const QString& shots, QString& failed)
    {
        const char* const steps[] = { "Step 3: Check contours on upper teeth", "Step 4: Check contours on lower teeth",
            "Step 5: Check cones on upper teeth", "Step 6: Check cones on lower teeth", "Step 7: Finalize" };
        const QString failedTitle = Polish("ContourTabWidget", "Teeth segmentation failed!");
        const auto failedBox = [&] {
            for (const QString& box : boxes.texts)
                if (box.startsWith(failedTitle + QStringLiteral(" / ")))
                    return box.mid(failedTitle.size() + 3);
            return QString();
        };
        for (std::size_t k = 0; k < std::size(steps) && failedBox().isEmpty(); ++k) {
            // The page's Next after each jaw's contours, then after each jaw's cones.
            if (k == 1 || k == 3) {
                EXPECT_EQ(HandbookPages::Displayed(NextButton()->text()), road.Take("Next"));
            }
            if (k > 0) {
                ASSERT_NO_FATAL_FAILURE(ClickNext());
            }
            ZelkTest::WaitForEffect([&] { return StepText() == StepInPolish(steps[k]) || !failedBox().isEmpty(); });
            if (failedBox().isEmpty()) {
                ASSERT_EQ(StepText(), StepInPolish(steps[k])) << boxes.texts.join('\n').toStdString();
                KeepShot(shots + QStringLiteral("-step%1").arg(k + 3));
            }
        }
        failed = failedBox();
    }
    // The reasons the program gives a tooth, in Polish, as patterns (an argument matches any text).
    static std::vector<QRegularExpression> ReasonsInPolish()
    {
        std::vector<const char*> texts { "the contour does not part a crown from the jaw", "the crown as cut falls into pieces",
            "the crown as cut has a hole in it", "the crown as cut strays from the points clicked round it",
            "the crown as cut leaves %1% of the surface inside the points clicked round it on the jaw",
            "a hole in the scan %1 mm across beside the contour stops the cut", "the contour runs onto tooth %1" };
        std::vector<std::string> sided;
        for (const char* side : { "mesial", "distal", "buccal", "lingual" })
            for (const char* text : { "the contour crosses itself near the %1 side", "the contour cannot be cut into the surface near the %1 side" })
                sided.push_back(QString::fromLatin1(text).arg(QLatin1String(side)).toStdString());
        for (const std::string& text : sided)
            texts.push_back(text.c_str());
        std::vector<QRegularExpression> reasons;
        for (const char* text : texts) {
            const QStringList parts = Polish("ContourTabWidget", text).split(QStringLiteral("%1"));
            QStringList quoted;
            for (const QString& part : parts)
                quoted << QRegularExpression::escape(part);
            reasons.emplace_back(QStringLiteral("^") + quoted.join(QStringLiteral("(.+)")) + QStringLiteral("$"));
        }
        return reasons;
    }
    // The teeth a box names, each on a line of its own ("Tooth: 16: its reason"), by number with the
    // reason; a line naming a tooth without one has an empty reason.
    static std::vector<std::pair<int, QString>> NamedTeeth(const QString& box)
    {
        const QString tooth = Polish("Geometry", "Tooth: ");
        std::vector<std::pair<int, QString>> named;
        for (const QString& line : box.split(QLatin1Char('\n')))
            for (int at = line.indexOf(tooth); at >= 0; at = line.indexOf(tooth, at + 1))
                named.emplace_back(line.mid(at + tooth.size(), 2).toInt(), line.mid(at + tooth.size() + 4));
        return named;
    }
    // The box that stopped the cut: every tooth named on its own line with a reason the user can act
    // on, in Polish; the run is taken back and each named tooth keeps its contour, marked where it
    // failed; a contour that runs onto a tooth lies on it (jaws: the shape each jaw has in the scene).
    void ExpectTheStoppedCutNamesItsTeeth(const QString& failed, const std::vector<int>& all, const JawShape& upperShape,
        const JawShape& lowerShape)
    {
        const QString tooth = Polish("Geometry", "Tooth: ");
        const std::vector<QRegularExpression> reasons = ReasonsInPolish();
        const QString runsOnto = Polish("ContourTabWidget", "the contour runs onto tooth %1");
        const QStringList lines = failed.split(QLatin1Char('\n'));
        ASSERT_GE(lines.size(), 2) << failed.toStdString();
        EXPECT_EQ(lines.front(), Polish("ContourTabWidget", "Please check contours on: ").trimmed());
        for (int l = 1; l < lines.size(); ++l) {
            const QString& line = lines[l];
            SCOPED_TRACE(line.toStdString());
            ASSERT_TRUE(line.startsWith(tooth));
            const int fdi = line.mid(tooth.size(), 2).toInt();
            ASSERT_TRUE(std::binary_search(all.begin(), all.end(), fdi));
            const QString reason = line.mid(tooth.size() + 4);
            int onto = 0;
            for (int other : all)
                if (reason == runsOnto.arg(other))
                    onto = other;
            EXPECT_TRUE(std::any_of(reasons.begin(), reasons.end(), [&](const QRegularExpression& r) { return r.match(reason).hasMatch(); }))
                << "a reason of the program's own, in Polish";
            const Zelk::Contours::ToothContour* contour = SegmentationOf(Model()).GetToothContourOfIndex(GeneratedToothIndex(fdi));
            ASSERT_NE(contour, nullptr);
            EXPECT_GE(contour->GetPoints().size(), 12u) << "the contour kept for editing";
            Zelk::Math::Point at;
            EXPECT_TRUE(contour->GetFailedPlace(at)) << "marked where it failed";
            if (onto != 0) {
                // True to the jaw: a point of the contour lies on that crown.
                const JawShape& jaw = fdi / 10 <= 2 ? upperShape : lowerShape;
                EXPECT_TRUE(std::any_of(contour->GetPoints().begin(), contour->GetPoints().end(),
                    [&](const Zelk::Math::GeometryObjectPoint& p) { return jaw.crownAt(p.position.x, p.position.y) == onto; }))
                    << fdi << "'s contour lies nowhere on " << onto;
            }
        }
        EXPECT_TRUE(CutTeeth().empty()) << "the run is taken back: the jaws are whole";
    }
    // The boxes after a cut that took every tooth, as the user reads them: none asks to look at the
    // teeth's sides toward their neighbours (clicked at the contacts, they are rebuilt); each is a
    // warning of the segmentation naming teeth that were cut, for a look before the set-up, among
    // them every tooth left open. The teeth named come back with their reasons.
    std::vector<std::pair<int, QString>> ExpectWarningsNameCutTeeth(const BoxReader& boxes, const std::vector<int>& all) const
    {
        const QString sides = Polish("ContourTabWidget",
            "Every tooth is cut out, but the sides of these teeth toward their neighbours could not be rebuilt: %1. Look at them "
            "in the views before the set-up.")
                                  .section(QStringLiteral("%1"), 0, 0);
        EXPECT_FALSE(sides.startsWith(QLatin1String("Every tooth"))) << "the warning read in Polish";
        std::vector<std::pair<int, QString>> named;
        for (const QString& box : boxes.texts) {
            SCOPED_TRACE(box.toStdString());
            EXPECT_FALSE(box.contains(sides));
            EXPECT_TRUE(box.startsWith(Polish("ContourTabWidget", "Teeth segmentation") + QStringLiteral(" / ")));
            for (const auto& [fdi, reason] : NamedTeeth(box)) {
                EXPECT_TRUE(std::binary_search(all.begin(), all.end(), fdi)) << fdi;
                named.emplace_back(fdi, reason);
            }
        }
        for (int fdi : all) {
            const auto* object = ItemsOf(Model()).GetGeometryObjectOfType((fdi / 10 <= 2 ? 0 : 0x10000) + fdi * 256);
            if (object && !GeometryObjectTest::IsClosedAndOriented(*object)) {
                EXPECT_TRUE(std::any_of(named.begin(), named.end(), [fdi](const auto& n) { return n.first == fdi; }))
                    << fdi << " is left open and not named";
            }
        }
        return named;
    }
    // The page's "Finish" at the last step leads to the set-up page.
    void FinishToTheSetupPage(HandbookPages::Road& road, const QString& shots)
    {
        ASSERT_EQ(NextButton()->text(), StepInPolish("Finish"));
        EXPECT_EQ(HandbookPages::Displayed(NextButton()->text()), road.Take("Finish"));
        ClickNext();
        ZelkTest::WaitForEffect([&] { return Tab()->findChild<QToolBox*>(QStringLiteral("SetupToolBox"))->isVisible(); });
        ASSERT_TRUE(Tab()->findChild<QToolBox*>(QStringLiteral("SetupToolBox"))->isVisible()) << "the set-up page follows";
        KeepShot(shots + QStringLiteral("-setup"));
    }

    std::unique_ptr<PadBrackets::ScannedCrownLibrary> m_library;
    QTranslator m_program;
    QTranslator m_qt;
};

// In Polish the set-up copy's name is a long word ("USTAWIENIE"): at the window's least width it
// keeps to each of six panes, shortened where a pane shows too little of itself to hold it.
TEST_F(MainWindowSegmentationPolishTest, TheSetupCopysLongNameKeepsWithinEachPane)
{
    ASSERT_TRUE(ShowWindow());
    m_modeButton = "ManualModeButton";
    ASSERT_NO_FATAL_FAILURE(ImportCrownedJaws());
    ASSERT_NE(Polish("Zelk::Components::ShownModelName", "SETUP"), QStringLiteral("SETUP"));
    Press(Polish("Vexa::MainWindow", "Setup").toUtf8().constData());
    ASSERT_EQ(StepText(), StepInPolish("Step 1: Select points on upper teeth"));
    ExpectSetupNameAboveTheSlider({ { 900, 700 }, { 900, 1000 }, { 1280, 1000 } });
}

// The manual road in Polish on the noisy generated pair (0.02 mm of noise, faces in a scanner's
// scrambled order), taken through the window's buttons: "Manual", every crown of both jaws chosen in
// the tooth chart and clicked round its foot from the occlusal view (11 clicks, 0.3 mm past it and
// in the valleys where it meets its neighbours, each at the pixel where the view draws that point of
// the model), Next through the checks. Every crown
// comes out a tooth, or the box after the cut names it with a reason in Polish, its contour kept
// and marked for editing; a warning after the cut names only teeth that were cut. With every tooth
// cut, Finish leads to the set-up page and the objects tab lists each tooth in Polish.
TEST_F(MainWindowSegmentationPolishTest, TheNoisyPairGoesFromManualToTheSetupPageInPolish)
{
    BoxReader boxes;
    const GeneratedJaws::Settings* noisyFound = GeneratedJaws::FindSetting("noise 0.02 shuffled");
    ASSERT_NE(noisyFound, nullptr) << "noise 0.02 shuffled";
    const GeneratedJaws::Settings noisy = *noisyFound;
    const GeneratedJaws::Jaw upperJaw(noisy, true), lowerJaw(noisy, false);
    // The set-up page of the handbook, step by step in its words.
    HandbookPages::Road road(QStringLiteral("pl"), QStringLiteral("tab-setup.html"));
    ASSERT_NO_FATAL_FAILURE(StartManualRunOnTheNoisyPair(upperJaw, lowerJaw, road));
    KeepShot(QStringLiteral("polish-noisy-step1"));

    // 11 clicks a crown, 0.3 mm past the foot, and in the valley where it meets each neighbour.
    const GeneratedJaws::Clicking clicking { 11, 0.3, false, false, true };
    std::vector<int> all;
    for (const bool upper : { true, false }) {
        const GeneratedJaws::Jaw& jaw = upper ? upperJaw : lowerJaw;
        for (const GeneratedJaws::Crown& crown : jaw.GetCrowns()) {
            all.push_back(crown.fdi);
            ASSERT_NO_FATAL_FAILURE(ChooseTooth(crown.fdi));
            ASSERT_NO_FATAL_FAILURE(
                PickAroundCrownAt(GeneratedShape(jaw), upper, crown.fdi, GeneratedJaws::ClickPlaces(jaw, crown.fdi, clicking)));
        }
        ASSERT_NO_FATAL_FAILURE(NextAfterTheJawsPoints(road, upper, QStringLiteral("polish-noisy")));
    }
    std::sort(all.begin(), all.end());
    ASSERT_EQ(all.size(), 28u);

    // Next through the checks; the cut may stop the road with a box naming teeth.
    QString failed;
    ASSERT_NO_FATAL_FAILURE(CheckToTheLastStep(boxes, road, QStringLiteral("polish-noisy"), failed));
    std::printf("%s\n", qPrintable(boxes.texts.join('\n')));
    if (!failed.isEmpty()) {
        // Every tooth named with a reason, its contour kept; the run taken back.
        KeepShot(QStringLiteral("polish-noisy-failed"));
        ASSERT_NO_FATAL_FAILURE(ExpectTheStoppedCutNamesItsTeeth(failed, all, GeneratedShape(upperJaw), GeneratedShape(lowerJaw)));
        std::printf("[window] the cut stopped on the noisy pair in Polish:\n%s\n", qPrintable(failed));
        return;
    }

    EXPECT_EQ(CutTeeth(), all) << "every crown clicked round is a tooth of its own";
    ExpectWarningsNameCutTeeth(boxes, all);
    ASSERT_NO_FATAL_FAILURE(FinishToTheSetupPage(road, QStringLiteral("polish-noisy")));
    float canineTravel = 0.0f;
    ASSERT_NO_FATAL_FAILURE(MoveTeethByTheSetupPage(road, all.size(), QStringLiteral("polish-noisy"), canineTravel));
    const auto crownCentre = [](const Zelk::Geometry::GeometryObject& t) { return t.GetBoundBox().GetCenter() * t.GetMatrix(); };
    const Zelk::Geometry::GeometryObject* incisor = ItemsOf(Model()).GetGeometryObjectOfType(11u * 256u);
    const Zelk::Geometry::GeometryObject* canine = ItemsOf(Model()).GetGeometryObjectOfType(13u * 256u);

    // Aligners made on the set-up page ("Utwórz" of its aligner group) and shown in their tab: the
    // upper jaw staged, the lower left as it is. And the aligners page's steps from here on.
    HandbookPages::Road alignersRoad(QStringLiteral("pl"), QStringLiteral("tab-aligners.html"));
    QWidget* aligners = nullptr;
    QStringList upperRows, lowerRows;
    ASSERT_NO_FATAL_FAILURE(
        StageAlignersByTheSetupPage(road, &alignersRoad, QStringLiteral("polish-noisy"), aligners, upperRows, lowerRows));
    EXPECT_TRUE(road.Finished());
    const QString alignersName = Polish("Vexa::MainWindow", "Aligners");
    auto* upperStages = aligners->findChild<QListWidget*>(QStringLiteral("AlignerList"));
    const auto rowsOf = &RowsOf;

    // The last stage chosen in its list and exported from the File menu ("Eksportuj").
    QListWidgetItem* lastStage = upperStages->item(upperStages->count() - 1);
    upperStages->scrollToItem(lastStage);
    QTest::mouseClick(upperStages->viewport(), Qt::LeftButton, Qt::NoModifier, upperStages->visualItemRect(lastStage).center());
    QAction* exportStage = m_window->GetAction(MainWindow::Action::Export);
    EXPECT_EQ(HandbookPages::Displayed(exportStage->text()), alignersRoad.Take("Export"));
    ASSERT_TRUE(exportStage->isEnabled());
    const QString stageFile = m_dir.FilePath(QStringLiteral("etap.stl"));
    m_dialogs.nextSaveFile = stageFile;
    exportStage->trigger();
    ASSERT_TRUE(m_dialogs.criticals.isEmpty()) << m_dialogs.criticals.join('\n').toStdString();
    EXPECT_TRUE(QFileInfo(stageFile).size() > 0) << "the stage written";

    // The report printed to PDF ("Drukuj PDF") and read back: its table gives 11 the 8 mm it went
    // and no turn, 13 its 20 degrees and its crown's own travel.
    QPushButton* print = nullptr;
    for (QPushButton* button : aligners->findChildren<QPushButton*>(QStringLiteral("PrintPdfButton")))
        print = button;
    ASSERT_NE(print, nullptr);
    if (auto* scroll = ScrollAreaOf(print))
        scroll->ensureWidgetVisible(print);
    ASSERT_EQ(print->text(), Polish("Zelk::Components::AlignersTabWidget", "Print PDF"));
    EXPECT_EQ(HandbookPages::Displayed(print->text()), alignersRoad.Take("Print PDF"));
    EXPECT_TRUE(alignersRoad.Finished());
    ASSERT_TRUE(print->isVisible() && print->isEnabled());
    const QString report = m_dir.FilePath(QStringLiteral("nakladki.pdf"));
    {
        UrlRecorder opened(QStringLiteral("file"));
        m_dialogs.nextSaveFile = report;
        QTest::mouseClick(print, Qt::LeftButton);
        ZelkTest::WaitForEffect([&] { return !opened.opened.isEmpty() || !m_dialogs.criticals.isEmpty(); });
        ASSERT_TRUE(m_dialogs.criticals.isEmpty()) << m_dialogs.criticals.join('\n').toStdString();
        ASSERT_EQ(opened.opened.size(), 1) << "the report's folder handed to the desktop";
    }
    QStringList words;
    for (const ZelkTest::PdfWord& word : ZelkTest::PdfWords(report))
        words << word.text;
    const int table = int(words.indexOf(Polish("Zelk::Components::AlignersPdfGenerator", "TOOTH")));
    ASSERT_GE(table, 0) << words.join(' ').toStdString();
    const auto reportRow = [&](int fdi) {
        const int at = int(words.indexOf(QString::number(fdi), table));
        return at < 0 || at + 2 >= words.size() ? QStringList() : words.mid(at + 1, 2);
    };
    const auto figure = [](const QString& text) { return QString(text).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(); };
    const QStringList elevenRow = reportRow(11), canineRow = reportRow(13);
    ASSERT_EQ(elevenRow.size(), 2);
    ASSERT_EQ(canineRow.size(), 2);
    std::printf("[window] the aligner report: %d positions; 11 %s mm %s deg; 13 %s mm %s deg (its crown went %.3f mm)\n",
        int(upperRows.size()), qPrintable(elevenRow[0]), qPrintable(elevenRow[1]), qPrintable(canineRow[0]),
        qPrintable(canineRow[1]), double(canineTravel));
    EXPECT_NEAR(figure(elevenRow[0]), 8.0, 0.011) << elevenRow.join(' ').toStdString();
    EXPECT_NEAR(figure(elevenRow[1]), 0.0, 0.011) << elevenRow.join(' ').toStdString();
    EXPECT_NEAR(figure(canineRow[1]), 20.0, 0.011) << canineRow.join(' ').toStdString();
    EXPECT_NEAR(figure(canineRow[0]), double(canineTravel), 0.05) << "13's deviation is its crown's own travel";
    KeepFile(report, QStringLiteral("polish-noisy-aligners.pdf"));

    // Brackets on the six front crowns, in the IPA tab's alignment mode: the crowns seen from their
    // occlusal side, the lower jaw hidden, as the user turns the model to them.
    Trigger(MainWindow::Action::OneView);
    Trigger(MainWindow::Action::TopView);
    Trigger(MainWindow::Action::UpperJaw);
    m_dialogs.warnings.clear();
    auto* ipa = ShowTabFromSelector<Zelk::Components::BracketsTabWidget>(Polish("Vexa::MainWindow", "IPA"), MainWindow::IPATab);
    ASSERT_NE(ipa, nullptr) << "the IPA tab shown from its button";
    ASSERT_NO_FATAL_FAILURE(OpenGroup(ipa, ipa->GetGeneralGroup()));
    QPushButton* alignment = ipa->GetButton("Point alignment mode");
    ASSERT_NE(alignment, nullptr);
    ASSERT_EQ(alignment->text(), Polish("Zelk::Components::BracketsTabWidget", "Point alignment mode"));
    ASSERT_TRUE(alignment->isVisible() && alignment->isEnabled());
    QTest::mouseClick(alignment, Qt::LeftButton);
    ASSERT_EQ(alignment->text(), Polish("Zelk::Components::BracketsTabWidget", "Turn off alignment mode"));
    KeepShot(QStringLiteral("polish-noisy-ipa-mode"));
    const QString useBracket = Polish("Zelk::Components::BracketsTabWidget", "Use bracket");
    const auto worldPoints = [](const Zelk::Geometry::GeometryObject& t) {
        std::vector<Zelk::Math::Point> points;
        for (unsigned v = 0; v < t.GetVertexCount(); ++v)
            points.push_back(t.GetVertices()[v].position * t.GetModelMatrix());
        return points;
    };
    const auto centreOf = [](const std::vector<Zelk::Math::Point>& points) {
        Zelk::Math::Point sum;
        for (const Zelk::Math::Point& p : points)
            sum += p;
        return sum * (1.0f / float(std::max<std::size_t>(points.size(), 1)));
    };
    // The upper arch's middle: the crowns' centres on the average.
    Zelk::Math::Point archMiddle;
    {
        int n = 0;
        for (int fdi : all)
            if (fdi < 30) {
                archMiddle += centreOf(worldPoints(*ItemsOf(Model()).GetGeometryObjectOfType(unsigned(fdi * 256))));
                ++n;
            }
        archMiddle = archMiddle * (1.0f / float(n));
    }
    const auto dot = [](const Zelk::Math::Point& a, const Zelk::Math::Point& b) { return a.x * b.x + a.y * b.y + a.z * b.z; };
    const auto unit = [](const Zelk::Math::Point& a) { return a * (1.0f / std::sqrt(a.x * a.x + a.y * a.y + a.z * a.z)); };
    // The gum's vertices by the half-millimetre cell they stand in; whether a point of the jaw's
    // frame lies within half a millimetre of one.
    const auto CellOf = [](const Zelk::Math::Point& p) {
        return std::make_tuple(long(std::floor(p.x * 2.0f)), long(std::floor(p.y * 2.0f)), long(std::floor(p.z * 2.0f)));
    };
    std::map<std::tuple<long, long, long>, std::vector<Zelk::Math::Point>> gumCells;
    {
        const Zelk::Geometry::GeometryObject* gum = ItemsOf(Model()).GetGeometryObjectOfType(0x700);
        ASSERT_NE(gum, nullptr);
        for (unsigned v = 0; v < gum->GetVertexCount(); ++v)
            gumCells[CellOf(gum->GetVertices()[v].position)].push_back(gum->GetVertices()[v].position);
    }
    const auto NearGum = [&](const Zelk::Math::Point& p) {
        const auto [x, y, z] = CellOf(p);
        for (long dx = -1; dx <= 1; ++dx)
            for (long dy = -1; dy <= 1; ++dy)
                for (long dz = -1; dz <= 1; ++dz) {
                    const auto found = gumCells.find(std::make_tuple(x + dx, y + dy, z + dz));
                    if (found != gumCells.end())
                        for (const Zelk::Math::Point& g : found->second)
                            if (g.Distance(p) < 0.5f)
                                return true;
                }
        return false;
    };
    const std::vector<int> bonded { 13, 12, 11, 21, 22, 23 };
    for (int fdi : bonded) {
        SCOPED_TRACE(fdi);
        const int index = GeneratedToothIndex(fdi);
        const Zelk::Geometry::GeometryObject* crown = ItemsOf(Model()).GetGeometryObjectOfType(unsigned(fdi * 256));
        ASSERT_NE(crown, nullptr);
        // The tooth chosen on the chart, its bracket put in use.
        Zelk::Components::MeasurementEdit* number = ipa->GetToothChart()->GetNumberEdit(index);
        ZelkTest::WaitForEffect([&] { return number->isEnabled(); });
        QWidget* chosen = number->isVisible() ? static_cast<QWidget*>(number) : ipa->GetToothChart()->GetPictureEdit(index);
        ASSERT_TRUE(chosen->isVisible() && chosen->isEnabled());
        QTest::mouseClick(chosen, Qt::LeftButton, Qt::NoModifier, QPoint(10, 7));
        ASSERT_EQ(ParametersOf(Model()).GetParameters().pickedTooth, index);
        if (auto* scroll = ScrollAreaOf(ipa->GetBracketGroup()))
            scroll->ensureWidgetVisible(ipa->GetBracketGroup(), 0, 20);
        QCheckBox* use = nullptr;
        for (QCheckBox* box : ipa->findChildren<QCheckBox*>())
            if (box->text() == useBracket && box->isVisible())
                use = box;
        ASSERT_NE(use, nullptr);
        ASSERT_TRUE(use->isEnabled());
        // Ticked by the round's last point, once its bracket is seated.
        EXPECT_FALSE(use->isChecked());

        // Where the view draws the crown: its points across the arch and outwards from its middle,
        // seen along the eye's way.
        Zelk::Components::GLWidget* view = ActiveView();
        const Zelk::Math::Point eye = ZelkTest::Eyeward(*view);
        const std::vector<Zelk::Math::Point> points = worldPoints(*crown);
        const Zelk::Math::Point middle = centreOf(points);
        Zelk::Math::Point out = middle - archMiddle;
        out = unit(out - eye * dot(out, eye));
        const Zelk::Math::Point across = unit(Zelk::Math::Point(eye.y * out.z - eye.z * out.y, eye.z * out.x - eye.x * out.z,
            eye.x * out.y - eye.y * out.x));
        float reach[2] = { 0.0f, 0.0f };
        for (const Zelk::Math::Point& p : points) {
            reach[0] = std::min(reach[0], dot(p - middle, across));
            reach[1] = std::max(reach[1], dot(p - middle, across));
        }
        // The surface the eye meets nearest a place of the crown's outline.
        const auto seenAt = [&](float a, float o) {
            const Zelk::Math::Point* best = nullptr;
            float bestDepth = -1e9f, nearest = 1e9f;
            for (const Zelk::Math::Point& p : points) {
                const Zelk::Math::Point d = p - middle;
                const float off = std::hypot(dot(d, across) - a, dot(d, out) - o);
                if (off < 0.4f ? dot(p, eye) > bestDepth : (bestDepth < -1e8f && off < nearest)) {
                    if (off < 0.4f)
                        bestDepth = dot(p, eye);
                    nearest = std::min(nearest, off);
                    best = &p;
                }
            }
            return *best;
        };
        // The crown's gingival edge, where it comes out of the gum (its cone goes on inside), as it
        // was cut; its labial and lingual points.
        std::vector<Zelk::Math::Point> edge;
        for (unsigned v = 0; v < crown->GetVertexCount(); ++v)
            if (NearGum(crown->GetVertices()[v].position))
                edge.push_back(crown->GetVertices()[v].position * crown->GetModelMatrix());
        ASSERT_GT(edge.size(), 10u) << "the crown's edge on the gum";
        // From the biting side the crown's bulge hides its gingival edge: the user turns the model
        // to show its labial side, then its lingual side, and clicks the edge where it shows,
        // across the crown's middle.
        const auto turnTo = [&](MainWindow::Action side) {
            Trigger(side);
            if (ActiveView()->GetCameraState().lowerJawShown)
                Trigger(MainWindow::Action::UpperJaw);
            Zelk::Math::Point last = ZelkTest::Eyeward(*ActiveView());
            ZelkTest::WaitForEffect([&] {
                const Zelk::Math::Point now = ZelkTest::Eyeward(*ActiveView());
                const bool still = now.Distance(last) < 1e-4f;
                last = now;
                return still;
            });
        };
        const auto edgeSeen = [&](bool labialSide) {
            const Zelk::Math::Point e = ZelkTest::Eyeward(*ActiveView());
            const auto visible = [&](const Zelk::Math::Point& p) {
                for (const Zelk::Math::Point& q : points) {
                    const Zelk::Math::Point d = q - p;
                    const float along = dot(d, e);
                    const Zelk::Math::Point off = d - e * along;
                    if (along > 0.3f && dot(off, off) < 0.09f)
                        return false;
                }
                return true;
            };
            const Zelk::Math::Point* best = nullptr;
            for (const Zelk::Math::Point& p : edge)
                if ((dot(p - middle, out) > 0.0f) == labialSide && visible(p)
                    && (!best || std::abs(dot(p - middle, across)) < std::abs(dot(*best - middle, across))))
                    best = &p;
            return best ? *best : edge.front();
        };
        // Its contact points, just inside its outline across the arch; its labial side near the
        // gum, the middle of its incisal edge, its lingual side near the gum.
        const Zelk::Math::Point fromAbove[3] = { seenAt(reach[0] + 0.3f, 0.0f), seenAt(reach[1] - 0.3f, 0.0f), seenAt(0.0f, 0.0f) };
        Zelk::Brackets::ToothBracket* bracket = Zelk::Geometry::AppliancesOf(Model()).GetToothBracket(index);
        ASSERT_NE(bracket, nullptr);
        Zelk::Math::Point clicks[5];
        // The crown's frame as it stood when clicked: measured, it is drawn at the set-up's step.
        Zelk::Math::Matrix toCrown = crown->GetModelMatrix();
        ASSERT_TRUE(toCrown.Invert());
        // The model turned to the side given, as the front or the back view shows it.
        const auto turnToSide = [&](bool labialSide) {
            turnTo(MainWindow::Action::FrontView);
            if ((dot(ZelkTest::Eyeward(*ActiveView()), out) > 0.0f) != labialSide)
                turnTo(MainWindow::Action::BackView);
        };
        for (int k = 0; k < 5; ++k) {
            if (k == 2 || k == 4)
                turnToSide(k == 2);
            if (k == 3)
                turnTo(MainWindow::Action::TopView);
            clicks[k] = k == 2 ? edgeSeen(true) : k == 4 ? edgeSeen(false) : fromAbove[k == 3 ? 2 : k];
            // A hurried hand aims at the edge it sees and lands a pixel or two inside it.
            const QPoint centrePixel = OnView(middle);
            const QPoint aimed = OnView(clicks[k]);
            const QPoint inward = centrePixel - aimed;
            const double length = std::hypot(double(inward.x()), double(inward.y()));
            const QPoint at = length < 2.0 ? aimed : aimed + QPoint(qRound(1.5 * inward.x() / length), qRound(1.5 * inward.y() / length));
            const int before = int(m_dialogs.warnings.size());
            RightClick(view, at);
            QApplication::processEvents();
            EXPECT_EQ(int(m_dialogs.warnings.size()), before) << "click " << k << " at " << at.x() << ", " << at.y() << ": "
                                                               << m_dialogs.warnings.join('\n').toStdString();
        }
        turnTo(MainWindow::Action::TopView);

        for (int i = 0; i < 2; ++i) {
            EXPECT_TRUE(bracket->GetSettings().referencePointSet[i]) << "width point " << i;
            EXPECT_EQ(bracket->GetSettings().referencePoints[i].objectType, crown->GetType()) << "width point " << i << " on the crown";
        }
        EXPECT_TRUE(bracket->IsPositionDefined()) << "the points of the tooth";
        EXPECT_TRUE(bracket->IsToothMeasured());
        KeepShot(QStringLiteral("polish-noisy-bracket-%1").arg(fdi));
        EXPECT_TRUE(bracket->IsUsedAndPositioned()) << "seated";
        EXPECT_EQ(use->isChecked(), bracket->IsUsedAndPositioned()) << "the dock ticks a seated bracket only";
        if (!bracket->IsUsedAndPositioned())
            continue;
        // Seated on the crown's labial face.
        const Zelk::Math::Point slot = bracket->GetSlotPoint();
        float nearest = 1e9f;
        for (unsigned v = 0; v < crown->GetVertexCount(); ++v)
            nearest = std::min(nearest, crown->GetVertices()[v].position.Distance(slot));
        EXPECT_LT(nearest, 0.5f) << "on the crown's surface";
        // On the labial side: nearer the labial click than the lingual one, in the crown's frame.
        const float toLabial = slot.Distance(clicks[2] * toCrown);
        const float toLingual = slot.Distance(clicks[4] * toCrown);
        EXPECT_LT(toLabial, toLingual) << "on the labial side";
        EXPECT_LT((Zelk::Math::Point() * bracket->GetPositionMatrix()).Distance(slot), 3.0f) << "the pad on the crown's curve";
        std::printf("[window] %d's bracket seated %.2f mm from its crown's surface, %.2f mm from its labial point, %.2f from its "
                    "lingual\n",
            fdi, double(nearest), double(toLabial), double(toLingual));
    }
    KeepShot(QStringLiteral("polish-noisy-brackets"));
    // "Lista użytych zamków" printed from its preview into a PDF: a line for each of the six teeth
    // with its bracket's catalogue number.
    {
        QPushButton* used = ipa->GetButton("Used bracket list");
        ASSERT_NE(used, nullptr);
        if (auto* scroll = ScrollAreaOf(used))
            scroll->ensureWidgetVisible(used, 0, 20);
        ASSERT_TRUE(used->isVisible() && used->isEnabled());
        const QString listPdf = m_dir.FilePath(QStringLiteral("lista-zamkow.pdf"));
        auto mode = m_dialogs.beforeAccept;
        m_dialogs.beforeAccept = [&](QDialog* dialog) {
            auto* preview = qobject_cast<QPrintPreviewDialog*>(dialog);
            ASSERT_NE(preview, nullptr);
            EXPECT_EQ(preview->windowTitle(), Polish("Zelk::Components::BracketsTabWidget", "Used bracket list"));
            preview->printer()->setOutputFormat(QPrinter::PdfFormat);
            preview->printer()->setOutputFileName(listPdf);
            preview->findChild<QPrintPreviewWidget*>()->print();
        };
        QTest::mouseClick(used, Qt::LeftButton);
        m_dialogs.beforeAccept = mode;

        QStringList words;
        for (const ZelkTest::PdfWord& word : ZelkTest::PdfWords(listPdf))
            words << word.text;
        std::printf("[window] the used bracket list: %s\n", qPrintable(words.join(' ')));
        for (int fdi : bonded) {
            const int at = int(words.indexOf(QString::number(fdi)));
            EXPECT_TRUE(at >= 0 && at + 1 < words.size() && words[at + 1] == QStringLiteral("R-%1").arg(fdi))
                << fdi << ": " << words.join(' ').toStdString();
        }
        EXPECT_EQ(words.filter(QRegularExpression(QStringLiteral("^R-\\d\\d$"))).size(), 6) << words.join(' ').toStdString();
        // Each seated where its pack puts the slot, 2.5 mm from the incisal edge.
        EXPECT_EQ(words.count(QStringLiteral("DistanceToEdge=") + QLocale().toString(2.5, 'f', 2)), 6) << words.join(' ').toStdString();
        KeepFile(listPdf, QStringLiteral("polish-noisy-bracket-list.pdf"));
    }
    // The mode off, the model turned to its labial side: the brackets on the crowns.
    QTest::mouseClick(alignment, Qt::LeftButton);
    ASSERT_EQ(alignment->text(), Polish("Zelk::Components::BracketsTabWidget", "Point alignment mode"));
    const QImage occlusal = OnScreen(ActiveView());
    const Zelk::Math::Point incisors = centreOf(worldPoints(*ItemsOf(Model()).GetGeometryObjectOfType(21u * 256u))) - archMiddle;
    Trigger(MainWindow::Action::FrontView);
    if (dot(ZelkTest::Eyeward(*ActiveView()), incisors) < 0.0f)
        Trigger(MainWindow::Action::BackView);
    ZelkTest::WaitForEffect([&] { return std::abs(ZelkTest::Eyeward(*ActiveView()).z) < 0.5f && OnScreen(ActiveView()) != occlusal; });
    EXPECT_GT(dot(ZelkTest::Eyeward(*ActiveView()), incisors), 0.0f) << "the labial side in sight";
    KeepShot(QStringLiteral("polish-noisy-brackets-seen"));

    // The bracket list written from "Generuj XML", the file dialog answered: a row for each of the
    // six teeth with its bracket's catalogue number and library.
    QPushButton* generate = ipa->GetButton("Generate XML");
    ASSERT_NE(generate, nullptr);
    if (auto* scroll = ScrollAreaOf(generate))
        scroll->ensureWidgetVisible(generate, 0, 20);
    ASSERT_EQ(generate->text(), Polish("Zelk::Components::BracketsTabWidget", "Generate XML"));
    ASSERT_TRUE(generate->isVisible() && generate->isEnabled());
    const QString bracketList = m_dir.FilePath(QStringLiteral("zamki.xml"));
    m_dialogs.nextSaveFile = bracketList;
    QTest::mouseClick(generate, Qt::LeftButton);
    ZelkTest::WaitForEffect([&] { return QFileInfo(bracketList).size() > 0; });
    {
        QFile written(bracketList);
        ASSERT_TRUE(written.open(QIODevice::ReadOnly)) << bracketList.toStdString();
        const QString text = QString::fromUtf8(written.readAll());
        EXPECT_EQ(text.count(QStringLiteral("<Bracket ")), 6) << text.toStdString();
        EXPECT_EQ(text.count(QStringLiteral("LibraryName=\"Roth\"")), 6) << text.toStdString();
        for (int fdi : bonded)
            EXPECT_TRUE(text.contains(QStringLiteral("Tooth=\"%1\" CatalogNumber=\"R-%1\"").arg(fdi))) << fdi << "\n"
                                                                                                     << text.toStdString();
    }
    KeepShot(QStringLiteral("polish-noisy-bracket-list"));

    // The case saved under a name of its own, so that its card can be printed beside it.
    const QString casePath = m_dir.FilePath(QStringLiteral("ustawienie.vexa"));
    m_dialogs.nextSaveFile = casePath;
    m_window->GetAction(MainWindow::Action::SaveStudyAs)->trigger();
    ASSERT_TRUE(m_dialogs.criticals.isEmpty()) << m_dialogs.criticals.join('\n').toStdString();
    ZelkTest::WaitForEffect([&] { return QFileInfo::exists(casePath); });
    ASSERT_TRUE(QFileInfo::exists(casePath));

    // The clinical card: the "RUS" tab's card opened, the patient's name typed into its passport
    // item and the card closed; printed, the PDF beside the case carries the name.
    auto* cardTab
        = ShowTabFromSelector<Zelk::Components::RusianPluginTabWidget>(Polish("Vexa::MainWindow", "RUS"), MainWindow::RusianTab);
    ASSERT_NE(cardTab, nullptr) << "the card's tab shown from its button";
    const QString surname = QString::fromUtf8("Wiśniewska"), firstName = QStringLiteral("Zofia");
    bool typed = false;
    {
        auto mode = m_dialogs.beforeAccept;
        m_dialogs.execDialogs = true;
        m_dialogs.beforeAccept = [&](QDialog* dialog) {
            auto* wizard = qobject_cast<Zelk::Components::RusianCardWizard*>(dialog);
            ASSERT_NE(wizard, nullptr);
            ASSERT_TRUE(ZelkTest::ShowActive(wizard));
            const QImage opened = ZelkTest::GrabFromScreen(wizard);
            QTreeWidgetItem* passport = wizard->treeItems[std::size_t(Zelk::Components::RusianCardWizard::item2Row)];
            wizard->itemTree->scrollToItem(passport);
            QTest::mouseClick(wizard->itemTree->viewport(), Qt::LeftButton, Qt::NoModifier,
                wizard->itemTree->visualItemRect(passport).center());
            ASSERT_EQ(wizard->GetShownRow(), Zelk::Components::RusianCardWizard::item2Row);
            for (const auto& [field, text] : { std::pair { wizard->surnameLineEdit, surname }, std::pair { wizard->firstNameLineEdit, firstName } }) {
                ASSERT_TRUE(field->isVisible() && field->isEnabled());
                QTest::mouseClick(field, Qt::LeftButton);
                // Key by key as the keyboard sends them, letters beyond Latin-1 with their text.
                for (const QChar letter : text)
                    QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(letter), Qt::NoModifier);
                ASSERT_EQ(field->text(), text);
            }
            // The screen shows the item with the name typed.
            ZelkTest::WaitForEffect([&] { return ZelkTest::GrabFromScreen(wizard) != opened; });
            if (const QString folder = qEnvironmentVariable("ZELK_TEST_SHOTS"); !folder.isEmpty())
                ZelkTest::GrabFromScreen(wizard).save(folder + QStringLiteral("/polish-noisy-card-wizard.png"));
            typed = true;
            wizard->close();
        };
        QPushButton* open = cardTab->GetOpenCardButton();
        ASSERT_TRUE(open->isVisible() && open->isEnabled());
        QTest::mouseClick(open, Qt::LeftButton);
        m_dialogs.execDialogs = false;
        m_dialogs.beforeAccept = mode;
    }
    ASSERT_TRUE(typed);
    ASSERT_NE(m_window->GetStudy()->GetClinicalCard(), nullptr);
    EXPECT_EQ(QString::fromStdWString(m_window->GetStudy()->GetClinicalCard()->surname), surname);
    m_dialogs.informations.clear();
    QPushButton* printCard = cardTab->GetPrintCardButton();
    ASSERT_TRUE(printCard->isVisible() && printCard->isEnabled());
    QTest::mouseClick(printCard, Qt::LeftButton);
    const QString cardPdf = m_dir.FilePath(QStringLiteral("ustawienie_card.pdf"));
    ZelkTest::WaitForEffect([&] { return !m_dialogs.informations.isEmpty() || !m_dialogs.criticals.isEmpty(); });
    ASSERT_TRUE(m_dialogs.criticals.isEmpty()) << m_dialogs.criticals.join('\n').toStdString();
    ASSERT_TRUE(QFileInfo::exists(cardPdf)) << m_dialogs.informations.join('\n').toStdString();
    {
        QStringList firstPage;
        // As a reader takes the words: the print's ligatures ("fi") as their letters.
        for (const ZelkTest::PdfWord& word : ZelkTest::PdfWords(cardPdf))
            if (word.page == 1)
                firstPage << word.text.normalized(QString::NormalizationForm_KC);
        EXPECT_TRUE(firstPage.contains(surname) && firstPage.contains(firstName)) << firstPage.join(' ').toStdString();
    }
    KeepFile(cardPdf, QStringLiteral("polish-noisy-card.pdf"));

    // Saved and opened again, the case is whole: the moves and 13's pivot, the six brackets on
    // their points, the card's entries and the aligners' stages.
    const Zelk::Math::Point incisorMoved = crownCentre(*incisor), canineTurned = crownCentre(*canine);
    const Zelk::Math::Point pivot = canine->GetPivot();
    const unsigned model = m_window->GetStudy()->GetCurrentGeometryIndex();
    std::vector<std::array<Zelk::Math::Point, 2>> bracketPoints;
    for (int fdi : bonded) {
        const Zelk::Brackets::ToothBracket* b = Zelk::Geometry::AppliancesOf(Model()).GetToothBracket(GeneratedToothIndex(fdi));
        bracketPoints.push_back({ b->GetReferencePoint(0), Zelk::Math::Point() * b->GetPositionMatrix() });
    }
    ASSERT_TRUE(SaveCloseAndReopen(m_dir.FilePath(QStringLiteral("ustawienie-2.vexa"))));
    Zelk::Geometry::Geometry* reopened = m_window->GetStudy()->GetGeometry(model);
    ASSERT_NE(reopened, nullptr);
    const Zelk::Geometry::GeometryObject* incisorAgain = ItemsOf(*reopened).GetGeometryObjectOfType(11u * 256u);
    const Zelk::Geometry::GeometryObject* canineAgain = ItemsOf(*reopened).GetGeometryObjectOfType(13u * 256u);
    ASSERT_TRUE(incisorAgain && canineAgain);
    EXPECT_LT(crownCentre(*incisorAgain).Distance(incisorMoved), 1e-3f);
    EXPECT_LT(crownCentre(*canineAgain).Distance(canineTurned), 1e-3f);
    EXPECT_LT(canineAgain->GetPivot().Distance(pivot), 1e-3f) << "the pivot is kept in the study";
    for (std::size_t k = 0; k < bonded.size(); ++k) {
        SCOPED_TRACE(bonded[k]);
        const Zelk::Brackets::ToothBracket* b = Zelk::Geometry::AppliancesOf(*reopened).GetToothBracket(GeneratedToothIndex(bonded[k]));
        ASSERT_NE(b, nullptr);
        EXPECT_TRUE(b->IsUsed() && b->IsPositionDefined() && b->IsToothMeasured());
        EXPECT_LT(b->GetReferencePoint(0).Distance(bracketPoints[k][0]), 1e-4f);
        EXPECT_TRUE(b->IsUsedAndPositioned());
        EXPECT_LT((Zelk::Math::Point() * b->GetPositionMatrix()).Distance(bracketPoints[k][1]), 0.05f) << "the pad where it was seated";
    }
    ASSERT_NE(m_window->GetStudy()->GetClinicalCard(), nullptr);
    EXPECT_EQ(QString::fromStdWString(m_window->GetStudy()->GetClinicalCard()->surname), surname);
    EXPECT_EQ(QString::fromStdWString(m_window->GetStudy()->GetClinicalCard()->firstName), firstName);
    QAction* alignersAgain = TabSelectorAction(alignersName);
    ASSERT_NE(alignersAgain, nullptr);
    ZelkTest::WaitForEffect([&] { return alignersAgain->isVisible() && alignersAgain->isEnabled(); });
    ASSERT_TRUE(alignersAgain->isVisible() && alignersAgain->isEnabled()) << "the reopened case has its aligners";
    alignersAgain->trigger();
    ZelkTest::WaitForEffect([&] { return aligners->isVisible(); });
    EXPECT_EQ(rowsOf(aligners->findChild<QListWidget*>(QStringLiteral("AlignerList"))), upperRows);
    EXPECT_EQ(rowsOf(aligners->findChild<QListWidget*>(QStringLiteral("LowerAlignerList"))), lowerRows);
    KeepShot(QStringLiteral("polish-noisy-reopened"));
}

// The noisy pair in Polish clicked as the handbook says a crown is clicked: "Turn the view so the
// whole crown is in sight", then the right clicks along the gum line all round it. Before each
// crown's clicks the user turns the model about 20 degrees toward the crown's buccal side with a
// left drag over the model, right clicks where that view shows each place of the foot (11 clicks,
// 0.3 mm past it and in the valley at each neighbour; where the crown hides its foot from the
// turned view, on the crown above it) and turns the model back. Next through the checks and Finish:
// every crown is cut at the first Finish, whole to its foot and off its neighbours by the
// generator's own answer, and a box names a crown only for a fault it has. A left drag turns the
// set-up's front view 90 degrees to show the cut crowns from the side, and the set-up page goes on.
TEST_F(MainWindowSegmentationPolishTest, TheNoisyPairClickedWithTheModelTurnedTowardEachCrownIsCutWhole)
{
    BoxReader boxes;
    const GeneratedJaws::Settings* noisy = GeneratedJaws::FindSetting("noise 0.02 shuffled");
    ASSERT_NE(noisy, nullptr) << "noise 0.02 shuffled";
    const JawFamilySegmentation::Jaws jaws(*noisy);
    HandbookPages::Road road(QStringLiteral("pl"), QStringLiteral("tab-setup.html"));
    ASSERT_NO_FATAL_FAILURE(StartManualRunOnTheNoisyPair(jaws.upper, jaws.lower, road));

    using Zelk::Math::Point;
    const auto dot = [](const Point& a, const Point& b) { return double(a.x) * b.x + double(a.y) * b.y + double(a.z) * b.z; };
    const auto degrees = [](double cosine) { return std::acos(std::clamp(cosine, -1.0, 1.0)) * 180.0 / GeneratedJaws::kPi; };
    constexpr double kTurn = 20.0; // degrees: a pixel's drag turns the model a degree
    const GeneratedJaws::Clicking clicking { 11, 0.3, false, false, true };
    std::map<int, std::vector<Point>> clicksOf; // as picked, in the generator's frame
    std::vector<int> all;
    for (const bool upper : { true, false }) {
        const GeneratedJaws::Jaw& jaw = jaws.Of(upper);
        const JawShape shape = ImportedShape(jaw);
        const Point occlusal(0.0f, 0.0f, upper ? -1.0f : 1.0f); // from the jaw toward the eye of the step's view
        for (const GeneratedJaws::Crown& crown : jaw.GetCrowns()) {
            SCOPED_TRACE(crown.fdi);
            all.push_back(crown.fdi);
            ASSERT_NO_FATAL_FAILURE(ChooseTooth(crown.fdi));
            // The crown's middle at its foot's level and the way out of the arch from it, where the
            // scene has them.
            double cx = 0.0, cy = 0.0, ox = 0.0, oy = 0.0;
            GeneratedJaws::FromArch(upper, crown.arc, crown.out, cx, cy);
            GeneratedJaws::FromArch(upper, crown.arc, crown.out + 1.0, ox, oy);
            const Point middle = Mirrored(Point(float(cx), float(cy), float(jaw.GumZ(cx, cy))));
            Point buccal = Mirrored(Point(float(ox - cx), float(oy - cy), 0.0f));
            buccal = buccal * float(1.0 / std::sqrt(dot(buccal, buccal)));
            const Point before = ZelkTest::AxisEyeward(*ActiveView());
            EXPECT_LT(degrees(dot(before, occlusal)), 0.5) << "the step's view looks at the jaw from its occlusal side";
            // The crown's buccal side dragged toward the crown's middle on the screen turns it toward the eye.
            const QPointF outward = QPointF(OnView(middle + buccal * 3.0f)) - QPointF(OnView(middle));
            const double length = std::hypot(outward.x(), outward.y());
            ASSERT_GT(length, 5.0);
            const QPoint by(int(std::lround(-kTurn * outward.x() / length)), int(std::lround(-kTurn * outward.y() / length)));
            ASSERT_NO_FATAL_FAILURE(TurnWithLeftDrag(OnView(middle), by));
            const Point axis = ZelkTest::AxisEyeward(*ActiveView());
            EXPECT_NEAR(degrees(dot(axis, before)), kTurn, 1.0) << "the model turned about as far as the drag went";
            EXPECT_GT(dot(axis - before, buccal) / std::sqrt(dot(axis - before, axis - before)), 0.95) << "toward the crown's buccal side";
            // The places of the foot where the view draws them; where some lie out of sight, the
            // crown brought to the view's middle with a middle drag.
            const std::vector<GeneratedJaws::ClickPlace> places = GeneratedJaws::ClickPlaces(jaw, crown.fdi, clicking);
            const auto allInSight = [&] {
                return std::all_of(places.begin(), places.end(), [&](const GeneratedJaws::ClickPlace& place) {
                    Point at = shape.footInPlane(crown.fdi, place.direction, place.out);
                    at.z = float(shape.surfaceZ(at.x, at.y));
                    return ActiveView()->rect().adjusted(10, 10, -10, -10).contains(OnView(at));
                });
            };
            QPoint panned;
            if (!allInSight()) {
                panned = QPoint(ActiveView()->width() / 2, ActiveView()->height() / 2) - OnView(middle);
                ASSERT_NO_FATAL_FAILURE(DragInView(Qt::MiddleButton, OnView(middle), panned));
            }
            EXPECT_TRUE(allInSight()) << "the whole crown in sight";
            ASSERT_NO_FATAL_FAILURE(PickAroundCrownAt(shape, upper, crown.fdi, places, true));
            // Where the picks landed: on its crown where the turned view hides its foot.
            int onCrown = 0;
            double highest = 0.0;
            for (const Zelk::Math::GeometryObjectPoint& p :
                SegmentationOf(Model()).GetToothContourOfIndex(GeneratedToothIndex(crown.fdi))->GetPoints()) {
                const Point at = Mirrored(p.position);
                clicksOf[crown.fdi].push_back(at);
                const double over = std::abs(at.z - jaw.GumZ(at.x, at.y));
                if (jaw.CrownAt(at.x, at.y) == crown.fdi && over > 0.3) {
                    ++onCrown;
                    highest = std::max(highest, over);
                }
            }
            // The ray to the crown, in perspective, as far from the occlusal side as the crown lies from the view's middle.
            const Point ray = ZelkTest::Eyeward(*ActiveView(), middle);
            std::printf("[turned] %d: seen %.1f degrees from its occlusal side, %.1f toward its buccal side%s; %d of %zu clicks "
                        "on its crown, up to %.2f mm over its foot\n",
                crown.fdi, degrees(dot(ray, occlusal)), 90.0 - degrees(dot(ray, buccal)), panned.isNull() ? "" : " (brought to the middle)",
                onCrown, places.size(), highest);
            KeepShot(QStringLiteral("polish-turned-%1").arg(crown.fdi));
            // And back as it came.
            if (!panned.isNull()) {
                ASSERT_NO_FATAL_FAILURE(DragInView(Qt::MiddleButton, OnView(middle), -panned));
            }
            ASSERT_NO_FATAL_FAILURE(TurnWithLeftDrag(OnView(middle), -by));
            EXPECT_LT(degrees(dot(ZelkTest::AxisEyeward(*ActiveView()), before)), 0.2) << "the drags back undo the turn";
        }
        ASSERT_NO_FATAL_FAILURE(NextAfterTheJawsPoints(road, upper, QStringLiteral("polish-turned")));
    }
    std::sort(all.begin(), all.end());
    ASSERT_EQ(all.size(), 28u);

    QString failed;
    ASSERT_NO_FATAL_FAILURE(CheckToTheLastStep(boxes, road, QStringLiteral("polish-turned"), failed));
    if (!failed.isEmpty()) {
        KeepShot(QStringLiteral("polish-turned-failed"));
        ASSERT_NO_FATAL_FAILURE(ExpectTheStoppedCutNamesItsTeeth(failed, all, ImportedShape(jaws.upper), ImportedShape(jaws.lower)));
        FAIL() << "the cut stopped at the first Finish:\n" << failed.toStdString();
    }
    EXPECT_EQ(CutTeeth(), all) << "every crown clicked round is a tooth of its own";
    ASSERT_NO_FATAL_FAILURE(FinishToTheSetupPage(road, QStringLiteral("polish-turned")));
    const std::vector<std::pair<int, QString>> named = ExpectWarningsNameCutTeeth(boxes, all);
    std::printf("%s\n", qPrintable(boxes.texts.join('\n')));

    // Each crown whole to its foot and off its neighbours, by the generator's own answer, unless a
    // box named it; a crown named has the fault.
    Zelk::Geometry::Geometry asMade;
    ASSERT_NO_FATAL_FAILURE(TeethAsMade(all, asMade));
    for (int fdi : all) {
        const JawFamilySegmentation::CrownCheck check = JawFamilySegmentation::CheckCrown(asMade, jaws, fdi, &clicksOf[fdi]);
        QStringList reasons;
        for (const auto& [tooth, reason] : named)
            if (tooth == fdi)
                reasons << reason;
        std::printf("[turned] %s%s\n", check.Describe().c_str(),
            reasons.isEmpty() ? "" : qPrintable(QStringLiteral("; named: ") + reasons.join(QStringLiteral("; "))));
        const bool whole = check.found && check.pieces == 1 && check.missedInside <= 0.02 && check.NeighbourShare() <= 0.01;
        if (reasons.isEmpty()) {
            EXPECT_TRUE(whole) << "not named: " << check.Describe();
        } else {
            EXPECT_FALSE(whole) << "named for a fault it does not have: " << reasons.join(QStringLiteral("; ")).toStdString();
        }
    }

    // The cut crowns from the side: the set-up's front view turned 90 degrees with a left drag over
    // the model, and back.
    const QPoint centre(ActiveView()->width() / 2, ActiveView()->height() / 2);
    const Point front = ZelkTest::AxisEyeward(*ActiveView());
    ASSERT_NO_FATAL_FAILURE(TurnWithLeftDrag(centre - QPoint(45, 0), QPoint(90, 0)));
    const Point side = ZelkTest::AxisEyeward(*ActiveView());
    EXPECT_NEAR(degrees(dot(front, side)), 90.0, 1.0);
    EXPECT_GT(std::abs(side.x), 0.99f) << "seen from a side of the arch";
    std::printf("[turned] the set-up seen from (%.2f, %.2f, %.2f), then from (%.2f, %.2f, %.2f)\n", front.x, front.y, front.z, side.x,
        side.y, side.z);
    KeepShot(QStringLiteral("polish-turned-side"));
    ASSERT_NO_FATAL_FAILURE(TurnWithLeftDrag(centre + QPoint(45, 0), QPoint(-90, 0)));
    EXPECT_LT(degrees(dot(ZelkTest::AxisEyeward(*ActiveView()), front)), 0.2) << "and back";

    float canineTravel = 0.0f;
    ASSERT_NO_FATAL_FAILURE(MoveTeethByTheSetupPage(road, all.size(), QStringLiteral("polish-turned"), canineTravel));
    QWidget* aligners = nullptr;
    QStringList upperRows, lowerRows;
    ASSERT_NO_FATAL_FAILURE(StageAlignersByTheSetupPage(road, nullptr, QStringLiteral("polish-turned"), aligners, upperRows, lowerRows));
    EXPECT_TRUE(road.Finished());
}

} // namespace

namespace {

// Correcting a traced contour by hand while the contours are checked: a left press on a drawn point
// grabs it, the drag puts it where the mouse goes on the surface, Ctrl+Z and Ctrl+Y take the drag
// back and forth, the add- and remove-point buttons then a press on a point change the count, and
// Finish cuts the crown along the edited contour.
class MainWindowContourEditTest : public MainWindowSegmentationTabTest {
protected:
    static constexpr int kIncisor = 0; // tooth 11
    // The crowns picked round, the road at the check of the upper contours.
    void ReachTheUpperCheck()
    {
        ASSERT_NO_FATAL_FAILURE(SegmentThreeCrownsToTheLastStep(m_boxes.texts, nullptr, "Step 3: Check contours on upper teeth"));
        ASSERT_NE(Incisor(), nullptr);
        ASSERT_GT(Incisor()->GetPoints().size(), 8u);
        KeepShot(QStringLiteral("contour-check"));
    }
    Zelk::Contours::ToothContour* Incisor() const { return SegmentationOf(Model()).GetToothContourOfIndex(kIncisor); }
    std::vector<Zelk::Math::Point> IncisorPoints() const
    {
        std::vector<Zelk::Math::Point> points;
        for (const auto& p : Incisor()->GetPoints())
            points.push_back(p.position);
        return points;
    }
    QPoint PointOnView(int index) const { return OnView(Incisor()->GetPoints()[static_cast<std::size_t>(index)].position); }
    // A left press a pixel off the point's place, moves in steps to the target, the release there.
    void DragPoint(int index, const QPoint& to)
    {
        QWidget* view = ActiveView();
        const QPoint from = PointOnView(index) + QPoint(1, -1);
        ZelkTest::SendMouse(view, QEvent::MouseMove, from, Qt::NoButton, Qt::NoButton);
        ZelkTest::SendMouse(view, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        for (int k = 1; k <= 6; ++k)
            ZelkTest::SendMouse(view, QEvent::MouseMove, QPointF(from) + QPointF(to - from) * (k / 6.0), Qt::NoButton, Qt::LeftButton);
        ZelkTest::SendMouse(view, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
        QApplication::processEvents();
    }
    void PressPoint(int index)
    {
        QWidget* view = ActiveView();
        const QPoint at = PointOnView(index) + QPoint(-1, 1);
        ZelkTest::SendMouse(view, QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
        ZelkTest::SendMouse(view, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
        ZelkTest::SendMouse(view, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
        QApplication::processEvents();
    }
    // The key the user types over the view, the window active.
    void Type(const QKeySequence& keys)
    {
        ASSERT_TRUE(ShowWindow());
        ActiveView()->setFocus();
        QTest::keySequence(ActiveView(), keys);
        QApplication::processEvents();
    }
    // Whether a point lies on the face of the upper jaw it names.
    bool OnTheJaw(const Zelk::Math::GeometryObjectPoint& p) const
    {
        const Zelk::Geometry::GeometryObject* jaw = ItemsOf(Model()).GetGeometryObjectOfType(0);
        if (!jaw || p.objectType != 0 || p.elementIndex < 0 || unsigned(p.elementIndex) >= jaw->GetFaceCount())
            return false;
        const auto& face = jaw->GetFaces()[p.elementIndex];
        const Zelk::Math::Point a = jaw->GetVertices()[face.indices[0]].position;
        const Zelk::Math::Point n = Zelk::Math::Point(face.normal.x, face.normal.y, face.normal.z);
        const Zelk::Math::Point d = p.position - a;
        return std::abs(d.x * n.x + d.y * n.y + d.z * n.z) < 0.01f && p.position.Distance(a) < 2.0f;
    }
    // A traced point the view shows (where the crown bulges over its foot, or its side stands
    // steep, the line runs under it: a press there meets the crown) and a place on the gum beside
    // it, out from the crown, about as high as the foot (past it the gum falls away to the cast's
    // side), over 0.8 mm from it.
    std::pair<int, QPoint> GumLevelWithTheFoot() const
    {
        const auto& points = Incisor()->GetPoints();
        const QPointF middle = OnView(CrownedJaw::CrownTop(true, 11, m_cast));
        for (std::size_t i = 0; i < points.size(); ++i) {
            Zelk::Math::GeometryObjectPoint seen;
            if (!PickAt(PointOnView(int(i)), seen) || seen.position.Distance(points[i].position) > 0.3f)
                continue;
            // Off the contacts: every place a drag out reaches lies on this crown's gum.
            const QPointF from = PointOnView(int(i)), away = from - middle;
            const auto along = [&](double pixels) { return (from + away * (pixels / std::hypot(away.x(), away.y()))).toPoint(); };
            bool besideOwn = true;
            for (double pixels = 1.0; pixels <= 12.0 && besideOwn; pixels += 1.0) {
                Zelk::Math::GeometryObjectPoint hit;
                besideOwn = PickAt(along(pixels), hit) && !CrownedJaw::OverAnotherCrown(true, 11, hit.position);
            }
            for (double pixels = 4.0; besideOwn && pixels <= 9.0; pixels += 1.0) {
                Zelk::Math::GeometryObjectPoint hit;
                if (PickAt(along(pixels), hit) && std::abs(hit.position.z - points[i].position.z) < 0.5f
                    && hit.position.Distance(points[i].position) > 0.8f)
                    return { int(i), along(pixels) };
            }
        }
        ADD_FAILURE() << "no gum level with the foot beside the line";
        return { 0, PointOnView(0) };
    }
    BoxReader m_boxes;
};

TEST_F(MainWindowContourEditTest, ADraggedPointGoesWhereTheMouseWentOnTheSurfaceAndCtrlZBringsItBack)
{
    ASSERT_NO_FATAL_FAILURE(ReachTheUpperCheck());
    const std::vector<Zelk::Math::Point> traced = IncisorPoints();
    EXPECT_FALSE(Incisor()->IsEditedByHand());
    const auto [index, to] = GumLevelWithTheFoot();
    const QImage before = OnScreen(ActiveView());
    DragPoint(index, to);
    EXPECT_LE((PointOnView(index) - to).manhattanLength(), 2) << "the point lies under the mouse";
    EXPECT_TRUE(OnTheJaw(Incisor()->GetPoints()[static_cast<std::size_t>(index)])) << "on the surface of the upper jaw";
    EXPECT_TRUE(Incisor()->IsEditedByHand());
    EXPECT_EQ(ParametersOf(Model()).GetParameters().currentContourTooth, kIncisor);
    EXPECT_EQ(ShownJaws(), (std::vector<std::pair<bool, bool>> { { true, false } })) << "the upper jaw stays in sight";
    const auto afterDrag = IncisorPoints();
    EXPECT_EQ(afterDrag.size(), traced.size());
    int neighboursMoved = 0;
    for (std::size_t i = 0; i < traced.size(); ++i)
        neighboursMoved += int(i) != index && afterDrag[i].Distance(traced[i]) > 1e-4f ? 1 : 0;
    EXPECT_GE(neighboursMoved, 2) << "its neighbours follow it";
    // The screen shows the change where the point went.
    ZelkTest::WaitForEffect([&] { return OnScreen(ActiveView()).pixel(to) != before.pixel(to); });
    EXPECT_NE(OnScreen(ActiveView()).pixel(to), before.pixel(to)) << "the point is drawn where it went";
    KeepShot(QStringLiteral("contour-point-dragged"));

    ASSERT_EQ(m_window->GetAction(MainWindow::Action::Undo)->shortcut(), QKeySequence(QKeySequence::Undo));
    ASSERT_NO_FATAL_FAILURE(Type(QKeySequence(QKeySequence::Undo)));
    EXPECT_EQ(IncisorPoints(), traced) << "one Ctrl+Z gives back the whole drag";
    EXPECT_FALSE(Incisor()->IsEditedByHand()) << "the crown is held against its clicks again";
    ASSERT_NO_FATAL_FAILURE(Type(QKeySequence(QKeySequence::Redo)));
    EXPECT_EQ(IncisorPoints(), afterDrag);
    EXPECT_TRUE(Incisor()->IsEditedByHand());
    EXPECT_TRUE(m_boxes.texts.isEmpty()) << m_boxes.texts.join('\n').toStdString();
}

TEST_F(MainWindowContourEditTest, TheAddAndRemoveButtonsThenAPressOnAPointChangeTheCount)
{
    ASSERT_NO_FATAL_FAILURE(ReachTheUpperCheck());
    const std::vector<Zelk::Math::Point> traced = IncisorPoints();
    const int index = GumLevelWithTheFoot().first;
    const struct {
        const char* button;
        std::size_t count;
    } rows[] = { { "AddPointToContourButton", traced.size() + 1 }, { "RemovePointFromContourButton", traced.size() - 1 } };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.button);
        ASSERT_NE(ClickOnTab<QPushButton>(row.button), nullptr);
        PressPoint(index);
        EXPECT_EQ(Incisor()->GetPoints().size(), row.count);
        EXPECT_TRUE(Incisor()->IsEditedByHand());
        EXPECT_EQ(PickingOf(Model()).GetPickTool(), Zelk::Geometry::PickTool::None) << "one edit a click";
        // The next press grabs and starts no other edit.
        PressPoint(index);
        EXPECT_EQ(Incisor()->GetPoints().size(), row.count);
        ASSERT_NO_FATAL_FAILURE(Type(QKeySequence(QKeySequence::Undo)));
        ASSERT_NO_FATAL_FAILURE(Type(QKeySequence(QKeySequence::Undo)));
        EXPECT_EQ(IncisorPoints(), traced);
        EXPECT_FALSE(Incisor()->IsEditedByHand());
    }
    EXPECT_TRUE(m_boxes.texts.isEmpty()) << m_boxes.texts.join('\n').toStdString();
}

// A drag out onto the gum or in up the crown, the point alone or with neighbours following (their
// number stepped in its box with the arrow keys): Finish cuts the crown along the line as the user
// left it (with few neighbours the drag made a spike the border smoothing and the clean-up cut back
// towards the foot, 0.3 to 0.4 mm short).
struct ContourDrag {
    int neighbours;
    int pixels; // out from the crown's middle on the view; negative: in, up the crown
};
void PrintTo(const ContourDrag& d, std::ostream* out) { *out << d.neighbours << " neighbours, " << d.pixels << " pixels out"; }

class MainWindowContourDragCutTest : public MainWindowContourEditTest, public ::testing::WithParamInterface<ContourDrag> { };

TEST_P(MainWindowContourDragCutTest, FinishAfterADragCutsTheCrownAlongTheEditedContour)
{
    const ContourDrag drag = GetParam();
    ASSERT_NO_FATAL_FAILURE(ReachTheUpperCheck());
    const std::vector<Zelk::Math::Point> traced = IncisorPoints();
    auto* neighbours = Tab()->findChild<QSpinBox*>(QStringLiteral("NeighbourPointsSpinBox"));
    ASSERT_NE(neighbours, nullptr);
    ASSERT_TRUE(neighbours->isVisible() && neighbours->isEnabled());
    // Stepped there with the arrow keys.
    neighbours->setFocus();
    for (int k = 0; k < 12 && neighbours->value() != drag.neighbours; ++k)
        QTest::keyClick(neighbours, neighbours->value() > drag.neighbours ? Qt::Key_Down : Qt::Key_Up);
    ASSERT_EQ(Tab()->GetNeighbourPoints(), drag.neighbours);
    const auto [index, gum] = GumLevelWithTheFoot();
    const QPointF from = PointOnView(index), out = QPointF(gum) - from;
    const QPoint to = (from + out * (double(drag.pixels) / std::hypot(out.x(), out.y()))).toPoint();
    DragPoint(index, to);
    ASSERT_LE((PointOnView(index) - to).manhattanLength(), 2);
    const Zelk::Math::Point target = Incisor()->GetPoints()[static_cast<std::size_t>(index)].position;
    ASSERT_GT(target.Distance(traced[static_cast<std::size_t>(index)]), drag.pixels > 0 ? 0.7f : 0.2f);
    const std::vector<Zelk::Math::Point> edited = IncisorPoints();
    for (const char* step : { "Step 4: Check contours on lower teeth", "Step 5: Check cones on upper teeth",
             "Step 6: Check cones on lower teeth", "Step 7: Finalize" }) {
        ASSERT_NO_FATAL_FAILURE(ClickNext());
        ZelkTest::WaitForEffect([&] { return StepText() == QLatin1String(step); });
        ASSERT_EQ(StepText(), QLatin1String(step)) << m_boxes.texts.join('\n').toStdString();
    }
    EXPECT_TRUE(m_boxes.texts.isEmpty()) << m_boxes.texts.join('\n').toStdString();
    const Zelk::Geometry::GeometryObject* crown = ItemsOf(Model()).GetGeometryObjectOfType(11 * 256);
    ASSERT_NE(crown, nullptr) << "tooth 11 is cut";
    EXPECT_TRUE(GeometryObjectTest::IsClosedAndOriented(*crown));
    // The crown reaches to where the point went, and so it does to each point that followed.
    const auto fromCrown = [crown](const Zelk::Math::Point& p) {
        float nearest = 1e30f;
        for (unsigned v = 0; v < crown->GetVertexCount(); ++v)
            nearest = std::min(nearest, crown->GetVertices()[v].position.Distance(p));
        return nearest;
    };
    float worst = 0.0f;
    for (std::size_t k = 0; k < edited.size() && k < traced.size(); ++k)
        if (edited[k] != traced[k])
            worst = std::max(worst, fromCrown(edited[k]));
    KeepShot(QStringLiteral("contour-edited-cut-%1-%2").arg(drag.neighbours).arg(drag.pixels));
    EXPECT_LT(fromCrown(target), 0.15f) << "the cut follows the edited contour where the point went";
    EXPECT_LT(worst, 0.15f) << "and where its neighbours went";
}

INSTANTIATE_TEST_SUITE_P(Drags, MainWindowContourDragCutTest,
    ::testing::Values(ContourDrag { 0, 6 }, ContourDrag { 1, 6 }, ContourDrag { 2, 6 }, ContourDrag { 6, 6 }, ContourDrag { 0, 9 },
        ContourDrag { 1, 9 }, ContourDrag { 0, -2 }, ContourDrag { 1, -2 }, ContourDrag { 2, -2 }));

// On crowns that bulge 0.6 mm over their foot the traced line runs along the foot, under the bulge
// where the crown hangs over it. Seen from the occlusal side at the check, every contour point of
// tooth 11 the view draws (its red ball showing round its place) is grabbed by a press on it, and
// those the bulge hides are not drawn.
TEST_F(MainWindowContourEditTest, EveryPointDrawnOnABulgingCrownIsGrabbedByAPress)
{
    const GeneratedJaws::Settings* bulgingFound = GeneratedJaws::FindSetting("bulging 0.6");
    ASSERT_NE(bulgingFound, nullptr) << "bulging 0.6";
    const GeneratedJaws::Settings bulging = *bulgingFound;
    const GeneratedJaws::Jaw upperJaw(bulging, true), lowerJaw(bulging, false);
    ASSERT_NO_FATAL_FAILURE(ImportGeneratedPair(upperJaw, lowerJaw));
    TellJawsApart();
    Press("Setup");
    ASSERT_EQ(StepText(), QStringLiteral("Step 1: Select points on upper teeth"));
    const GeneratedJaws::Clicking clicking { 12, 0.3, false, false, true };
    for (const auto& [jaw, fdi] : { std::pair { &upperJaw, 11 }, std::pair { &lowerJaw, 41 } }) {
        const bool upper = jaw == &upperJaw;
        ASSERT_NO_FATAL_FAILURE(ChooseTooth(fdi));
        const JawShape shape { [jaw = jaw](double x, double y) { return jaw->SurfaceZ(x, y); },
            [jaw = jaw](int tooth, double angle, double out) { return jaw->FootInPlane(tooth, angle, out); },
            [jaw = jaw](double x, double y) { return jaw->CrownAt(x, y); } };
        ASSERT_NO_FATAL_FAILURE(PickAroundCrownAt(shape, upper, fdi, GeneratedJaws::ClickPlaces(*jaw, fdi, clicking)));
        ASSERT_NO_FATAL_FAILURE(ClickNext());
    }
    ZelkTest::WaitForEffect([&] { return StepText() == QLatin1String("Step 3: Check contours on upper teeth"); });
    ASSERT_EQ(StepText(), QStringLiteral("Step 3: Check contours on upper teeth")) << m_boxes.texts.join('\n').toStdString();
    ASSERT_NE(Incisor(), nullptr);
    // The crown brought near with the wheel over it, as the user does to look at its line.
    Zelk::Math::Point middle;
    for (const auto& p : Incisor()->GetPoints())
        middle = middle + p.position * (1.0f / float(Incisor()->GetPoints().size()));
    for (int step = 0; step < 14; ++step) {
        const QPoint crown = OnView(middle);
        QWheelEvent wheel(QPointF(crown), QPointF(ActiveView()->mapToGlobal(crown)), QPoint(), QPoint(0, 120), Qt::NoButton,
            Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(ActiveView(), &wheel);
        QApplication::processEvents();
    }
    ZelkTest::WaitForEffect([] { return false; }, 300);
    KeepShot(QStringLiteral("bulging-contour-check"));
    const QImage shown = OnScreen(ActiveView());
    if (const char* folder = std::getenv("ZELK_TEST_SHOTS"))
        shown.save(QString::fromLocal8Bit(folder) + QStringLiteral("/bulging-contour-view.png"));
    // A ball drawn round the point: red pixels at its place (the balls lie a few pixels apart).
    const auto drawn = [&shown](const QPoint& at) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const QColor c = shown.pixelColor(at + QPoint(dx, dy));
                if (c.red() > 120 && c.green() < 60 && c.blue() < 60)
                    return true;
            }
        return false;
    };
    int seen = 0, grabbed = 0, hidden = 0;
    QStringList missed;
    const std::size_t count = Incisor()->GetPoints().size();
    for (std::size_t k = 0; k < count; ++k) {
        const QPoint at = PointOnView(int(k));
        ASSERT_TRUE(QRect(20, 120, ActiveView()->width() - 40, ActiveView()->height() - 220).contains(at)) << "point " << k << " in sight";
        // Where the line dives into the valley at a contact, the balls a pixel or two off lie
        // millimetres nearer the eye: the red there is theirs, and this point lies behind the
        // surface seen at its place.
        Zelk::Math::GeometryObjectPoint surface;
        if (!drawn(at) || !PickAt(at, surface) || surface.position.Distance(Incisor()->GetPoints()[k].position) > 1.0f) {
            ++hidden;
            continue;
        }
        ++seen;
        ASSERT_FALSE(Incisor()->IsEditedByHand());
        PressPoint(int(k));
        if (Incisor()->IsEditedByHand()) {
            ++grabbed;
            ASSERT_NO_FATAL_FAILURE(Type(QKeySequence(QKeySequence::Undo)));
        } else {
            missed << QStringLiteral("%1 at (%2, %3)").arg(k).arg(at.x()).arg(at.y());
        }
    }
    std::printf("[bulging points] %d drawn, %d grabbed, %d not drawn of %zu\n", seen, grabbed, hidden, count);
    EXPECT_GT(seen, int(count) / 2);
    EXPECT_EQ(grabbed, seen) << "drawn but not grabbed: " << missed.join(' ').toStdString();
    EXPECT_TRUE(m_boxes.texts.isEmpty()) << m_boxes.texts.join('\n').toStdString();
}


} // namespace

namespace {

// A generated pair imported from its STL files from the File menu, crowns next to each other
// clicked round from the occlusal view as a user does (0.3 mm past the foot, the click nearest each
// neighbour in the valley where both feet meet), Next through the checks and Finish: no box, and each
// crown cut holds its own crown to its foot and nothing of its neighbours, by the generator's own
// answer of where each crown lies. On crowns that bulge over their foot a trace seen from the bulge
// leaves a strip of each side on the gum and takes a strip of the neighbour's. Clicked by eye, a few
// crowns round an ellipse as a hurried user clicks them, each click at the pixel where the ellipse's
// gum would show: where the view sees a crown's side at a slant the click lands up that side, and
// at a contact on the neighbour left unclicked; the cut keeps to the clicks. A crown ringed far out
// over its neighbours' sides is traced along the valleys at its contacts, off the crowns its ring lies
// over, and takes the gum out to its clicks in front and behind: no crown has a fault to name.
struct ImportedPair {
    const char* setting;
    GeneratedJaws::Clicking clicking;
    std::vector<int> upperTeeth = { 11, 12, 13, 21, 16 }, lowerTeeth = { 41, 42, 31 };
    // One tooth ringed by eye far out on the gum, as a hurried user rings it, when given.
    int farTooth = 0;
    double farOut = 0.0; // mm out above and below it on screen
    double farBeyond = 0.0; // and this much out of the box round its crown all round
};
void PrintTo(const ImportedPair& p, std::ostream* out)
{
    *out << p.setting << ", " << p.clicking.points << " clicks a crown" << (p.clicking.byEye ? " by eye" : "");
    if (p.farTooth)
        *out << ", " << p.farTooth << " ringed " << p.farOut << " mm out" << (p.farBeyond > 0.0 ? " and more all round" : "");
}

// How far past its own clicks, in plan, a cut crown's faces may lie on a neighbour left unclicked:
// the cut border's smoothing moves it by up to a grid cell.
constexpr double kPastClicks = 0.3;

class MainWindowImportedPairCutTest : public MainWindowSegmentationTabTest, public ::testing::WithParamInterface<ImportedPair> { };

TEST_P(MainWindowImportedPairCutTest, EachCrownIsCutAtItsFootAndOffItsNeighbours)
{
    BoxReader boxes;
    const GeneratedJaws::Settings* found = GeneratedJaws::FindSetting(GetParam().setting);
    ASSERT_NE(found, nullptr) << GetParam().setting;
    const GeneratedJaws::Settings settings = *found;
    const JawFamilySegmentation::Jaws jaws(settings);
    const QString shot = QStringLiteral("imported-")
        + QString::fromLatin1(GetParam().setting).replace(QRegularExpression(QStringLiteral("[^a-z0-9]+")), QStringLiteral("-"));
    ASSERT_NO_FATAL_FAILURE(ImportGeneratedPair(jaws.upper, jaws.lower, QStringLiteral("upper-scan.stl"), QStringLiteral("lower-scan.stl")));
    // The reader turns x over: each jaw stands as the generator made it, mirrored, so its answer
    // holds for the cut teeth turned back.
    for (const bool upper : { true, false }) {
        const Zelk::Geometry::GeometryObject* jaw = ItemsOf(Model()).GetGeometryObjectOfType(upper ? 0 : 0x10000);
        ASSERT_NE(jaw, nullptr);
        ASSERT_EQ(jaw->GetVertexCount(), unsigned(jaws.BodyOf(upper).points.size()));
        const Zelk::Math::Point first = Mirrored(jaws.BodyOf(upper).points.front());
        ASSERT_TRUE(std::any_of(jaw->GetVertices(), jaw->GetVertices() + jaw->GetVertexCount(),
            [&](const auto& v) { return v.position == first; })) << "the reader keeps the generator's points";
        ASSERT_TRUE(jaw->GetMatrix() == Zelk::Math::Matrix()) << "and no matrix moves them";
    }
    TellJawsApart();
    Press("Setup");
    ASSERT_EQ(StepText(), QStringLiteral("Step 1: Select points on upper teeth"));

    const GeneratedJaws::Clicking& clicking = GetParam().clicking;
    const std::vector<int> clicked[2] = { GetParam().upperTeeth, GetParam().lowerTeeth };
    std::map<int, std::vector<Zelk::Math::Point>> clicksOf;
    for (const bool upper : { true, false }) {
        const GeneratedJaws::Jaw& jaw = jaws.Of(upper);
        const JawShape shape = ImportedShape(jaw);
        for (int fdi : clicked[upper ? 0 : 1]) {
            ASSERT_NO_FATAL_FAILURE(ChooseTooth(fdi));
            GeneratedJaws::Clicking own = clicking;
            if (fdi == GetParam().farTooth)
                own = { 10, GetParam().farBeyond, false, false, false, true, GetParam().farOut };
            ASSERT_NO_FATAL_FAILURE(PickAroundCrownAt(shape, upper, fdi, GeneratedJaws::ClickPlaces(jaw, fdi, own), own.byEye));
            // The points as picked, in the generator's frame.
            for (const Zelk::Math::GeometryObjectPoint& p : SegmentationOf(Model()).GetToothContourOfIndex(GeneratedToothIndex(fdi))->GetPoints())
                clicksOf[fdi].push_back(Mirrored(p.position));
        }
        KeepShot(shot + (upper ? QStringLiteral("-upper-picked") : QStringLiteral("-lower-picked")));
        ASSERT_NO_FATAL_FAILURE(ClickNext());
    }
    QElapsedTimer cutting;
    double cutSeconds = 0.0;
    std::vector<Zelk::Math::Point> farLine; // as the lower contours' check shows it, in the generator's frame
    for (const char* step : { "Step 3: Check contours on upper teeth", "Step 4: Check contours on lower teeth",
             "Step 5: Check cones on upper teeth", "Step 6: Check cones on lower teeth", "Step 7: Finalize" }) {
        if (std::string(step) == "Step 7: Finalize")
            cutting.start();
        if (std::string(step) != "Step 3: Check contours on upper teeth") {
            ASSERT_NO_FATAL_FAILURE(ClickNext());
        }
        ZelkTest::WaitForEffect([&] { return StepText() == QLatin1String(step) || !boxes.texts.isEmpty(); });
        ASSERT_EQ(StepText(), QLatin1String(step)) << boxes.texts.join('\n').toStdString();
        if (cutting.isValid())
            cutSeconds = cutting.elapsed() / 1000.0;
        if (std::string(step) == "Step 4: Check contours on lower teeth" && GetParam().farTooth)
            if (const auto* contour = SegmentationOf(Model()).GetToothContourOfIndex(GeneratedToothIndex(GetParam().farTooth)))
                for (const Zelk::Math::GeometryObjectPoint& p : contour->GetPoints())
                    farLine.push_back(Mirrored(p.position));
    }
    KeepShot(shot + QStringLiteral("-step7"));
    ASSERT_EQ(NextButton()->text(), QStringLiteral("Finish"));
    QElapsedTimer finishing;
    finishing.start();
    ClickNext();
    ZelkTest::WaitForEffect([&] { return Tab()->findChild<QToolBox*>(QStringLiteral("SetupToolBox"))->isVisible(); });
    const double finishSeconds = finishing.elapsed() / 1000.0;
    EXPECT_TRUE(Tab()->findChild<QToolBox*>(QStringLiteral("SetupToolBox"))->isVisible()) << "the set-up page follows";
    KeepShot(shot + QStringLiteral("-setup"));
    EXPECT_TRUE(boxes.texts.isEmpty()) << boxes.texts.join('\n').toStdString();
    EXPECT_TRUE(m_dialogs.criticals.isEmpty() && m_dialogs.warnings.isEmpty())
        << (m_dialogs.criticals + m_dialogs.warnings).join('\n').toStdString();

    std::vector<int> all = clicked[0];
    all.insert(all.end(), clicked[1].begin(), clicked[1].end());
    std::sort(all.begin(), all.end());
    EXPECT_EQ(CutTeeth(), all) << "every crown clicked round is a tooth of its own";
    std::printf("[window] %s from STL: the cut %.2f s, Finish %.2f s\n", GetParam().setting, cutSeconds, finishSeconds);
    Zelk::Geometry::Geometry asMade;
    ASSERT_NO_FATAL_FAILURE(TeethAsMade(all, asMade));
    if (const int far = GetParam().farTooth) {
        // Found within a grid cell of the valley, and the smoothing moves it by up to another; a line
        // run onto a neighbour's side lies millimetres up it.
        const double offValley = 2.0 * std::max(settings.cell, 0.3) + 0.05;
        const CrownFootDistance::Distances line = CrownFootDistance::Measure(jaws.Of(far / 10 <= 2), far, farLine);
        EXPECT_GT(line.points, 0) << far;
        EXPECT_LT(line.worstOntoNeighbour, offValley) << far << "'s line runs onto a crown its ring lies over";
    }
    for (int fdi : all) {
        EXPECT_EQ(clicksOf[fdi].size(), std::size_t(fdi == GetParam().farTooth ? 10 : GetParam().clicking.points)) << fdi;
        // Clicked by eye, a click lands on the crown's side where the view sees it at a slant: the
        // crown is whole to the foot but for how far in its clicks lie, and a grid cell.
        const double clicksIn = CrownFootDistance::Measure(jaws.Of(fdi / 10 <= 2), fdi, clicksOf[fdi]).worstInside;
        const JawFamilySegmentation::CrownCheck check = JawFamilySegmentation::CheckCrown(
            asMade, jaws, fdi, &clicksOf[fdi],
            clicking.byEye || fdi == GetParam().farTooth ? std::max(JawFamilySegmentation::kFootBand, clicksIn + JawFamilySegmentation::kHeldWithin)
                           : JawFamilySegmentation::kFootBand);
        std::printf("[window] %s; its clicks %.2f mm in from its foot at most\n", check.Describe().c_str(), clicksIn);
        EXPECT_TRUE(check.found) << fdi;
        EXPECT_EQ(check.pieces, 1) << check.Describe();
        EXPECT_LT(check.missedInside, 0.01) << "its own crown left on the gum: " << check.Describe();
        // A neighbour clicked round keeps its crown; of one left unclicked the crown takes no more
        // than its own clicks reach onto (where they lie past the valley, on the neighbour's side).
        const int neighbour = check.neighbourFaceShare >= check.neighbourShare ? check.worstFaceNeighbour : check.worstNeighbour;
        const bool neighbourClicked = std::count(all.begin(), all.end(), neighbour) > 0;
        EXPECT_TRUE(check.NeighbourShare() < 0.01 || (!neighbourClicked && check.neighbourPastClicks < kPastClicks))
            << "its neighbour's crown taken: " << check.Describe();
    }
}

INSTANTIATE_TEST_SUITE_P(Pairs, MainWindowImportedPairCutTest,
    ::testing::Values(ImportedPair { "bulging 0.6 on 0.1 mm cells", { 12, 0.3, false, false, true } },
        ImportedPair { "noise 0.02 shuffled", { 11, 0.3, false, false, true } },
        ImportedPair { "400k faces", { 10, 0.0, false, false, false, true, 0.35 }, { 13, 12, 11, 21, 22, 23 }, { 42, 41, 31, 32 } },
        ImportedPair { "noise 0.02 shuffled", { 8, 0.0, false, false, false, true, 0.35 }, { 11, 12, 21, 22 }, { 41, 31 } },
        ImportedPair { "bulging 0.6 on 0.1 mm cells", { 12, 0.3, false, false, true }, { 11, 21 }, { 43, 42, 41, 31 }, 42, 3.0 },
        // 42's ring lies 1.1-1.8 mm over its neighbours' sides, which they keep: its line runs in the
        // valleys at its contacts, its crown is whole to its foot and off 41 and 43, and nothing is
        // named.
        ImportedPair { "meeting at the feet", { 10, 0.0, false, false, false, true, 0.35 }, { 11, 21 }, { 43, 42, 41, 31 }, 42, 2.0, 1.0 }));

} // namespace

namespace {

// A crown clicked at fewer points than a contour is traced from is not left out of the cut unsaid:
// Next after the lower teeth names it with what to do and stays there, every point as picked; its
// contour removed (and, for one to keep, clicked round again) the run goes on and cuts what is
// clicked.
struct ShortClicked {
    bool upper;
    int fdi;
    int points;
    bool clickAgain; // round again after removing the contour, else the tooth is left out
};
void PrintTo(const ShortClicked& s, std::ostream* out) { *out << s.fdi << " at " << s.points << " points"; }

class MainWindowShortClickedToothTest : public MainWindowSegmentationTabTest,
                                        public ::testing::WithParamInterface<ShortClicked> { };

TEST_P(MainWindowShortClickedToothTest, NextNamesTheToothAndTheRunGoesOnOnceItIsMended)
{
    const ShortClicked& row = GetParam();
    BoxReader boxes;
    ASSERT_TRUE(ShowWindow());
    m_modeButton = "ManualModeButton";
    ASSERT_NO_FATAL_FAILURE(ImportCrownedJaws());
    Press("Setup");
    ASSERT_EQ(StepText(), QStringLiteral("Step 1: Select points on upper teeth"));
    const auto pick = [&](bool upper) {
        std::vector<int> teeth { upper ? 11 : 41 };
        if (row.upper == upper)
            teeth.push_back(row.fdi);
        for (int fdi : teeth) {
            ASSERT_NO_FATAL_FAILURE(ChooseTooth(fdi));
            ASSERT_NO_FATAL_FAILURE(PickAroundCrown(upper, fdi, fdi == row.fdi ? row.points : 8));
        }
    };
    ASSERT_NO_FATAL_FAILURE(pick(true));
    ASSERT_NO_FATAL_FAILURE(ClickNext());
    ASSERT_EQ(StepText(), QStringLiteral("Step 2: Select points on lower teeth"));
    ASSERT_NO_FATAL_FAILURE(pick(false));
    ASSERT_NO_FATAL_FAILURE(ClickNext());
    ZelkTest::WaitForEffect([&] { return !boxes.texts.isEmpty(); });
    ASSERT_EQ(boxes.texts.size(), 1) << boxes.texts.join('\n').toStdString();
    EXPECT_TRUE(boxes.texts.front().contains(QStringLiteral("Tooth: %1").arg(row.fdi))) << boxes.texts.front().toStdString();
    EXPECT_TRUE(boxes.texts.front().contains(QStringLiteral("Pick at least 4 points"))) << boxes.texts.front().toStdString();
    EXPECT_EQ(StepText(), QStringLiteral("Step 2: Select points on lower teeth"));
    const auto contourOf = [&](int fdi) { return SegmentationOf(Model()).GetToothContourOfIndex(GeneratedToothIndex(fdi)); };
    for (int fdi : { 11, 41, row.fdi }) {
        ASSERT_NE(contourOf(fdi), nullptr) << fdi;
        EXPECT_EQ(contourOf(fdi)->GetPoints().size(), std::size_t(fdi == row.fdi ? row.points : 8)) << fdi;
        EXPECT_FALSE(contourOf(fdi)->IsFinished()) << fdi << " is as it was picked";
    }

    // The user mends the tooth where its points were picked.
    boxes.texts.clear();
    if (row.upper) {
        auto* previous = Tab()->findChild<QPushButton*>(QStringLiteral("PreviousButton"));
        ASSERT_TRUE(previous->isVisible() && previous->isEnabled());
        QTest::mouseClick(previous, Qt::LeftButton);
        ZelkTest::WaitForEffect([&] { return StepText() == QLatin1String("Step 1: Select points on upper teeth"); });
        ASSERT_EQ(StepText(), QStringLiteral("Step 1: Select points on upper teeth"));
    }
    ASSERT_NO_FATAL_FAILURE(ChooseTooth(row.fdi));
    auto* remove = Tab()->findChild<QPushButton*>(QStringLiteral("RemoveContourButton"));
    ASSERT_TRUE(remove->isVisible() && remove->isEnabled());
    QTest::mouseClick(remove, Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_TRUE(contourOf(row.fdi) == nullptr || contourOf(row.fdi)->GetPoints().empty());
    if (row.clickAgain) {
        ASSERT_NO_FATAL_FAILURE(PickAroundCrown(row.upper, row.fdi));
    }
    if (row.upper) {
        ASSERT_NO_FATAL_FAILURE(ClickNext());
    }
    for (const char* step : { "Step 3: Check contours on upper teeth", "Step 4: Check contours on lower teeth",
             "Step 5: Check cones on upper teeth", "Step 6: Check cones on lower teeth", "Step 7: Finalize" }) {
        ASSERT_NO_FATAL_FAILURE(ClickNext());
        ZelkTest::WaitForEffect([&] { return StepText() == QLatin1String(step) || !boxes.texts.isEmpty(); });
        ASSERT_EQ(StepText(), QLatin1String(step)) << boxes.texts.join('\n').toStdString();
    }
    EXPECT_TRUE(boxes.texts.isEmpty()) << boxes.texts.join('\n').toStdString();
    std::vector<int> cut { 11, 41 };
    if (row.clickAgain)
        cut.push_back(row.fdi);
    std::sort(cut.begin(), cut.end());
    EXPECT_EQ(CutTeeth(), cut);
}

INSTANTIATE_TEST_SUITE_P(Teeth, MainWindowShortClickedToothTest,
    ::testing::Values(ShortClicked { true, 12, 2, true }, ShortClicked { false, 42, 3, false }));

} // namespace
