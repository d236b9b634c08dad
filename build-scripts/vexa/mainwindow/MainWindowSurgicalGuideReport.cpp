// The surgical guide report: the marks of the guide form applied as one undo step, then ten pages
// of views of the case before and after treatment, per jaw, and two pages of tables of fourteen
// reference points against the reference planes. The painter records its changes to the case into
// a private set and takes them back before it returns.
#include "mainwindow/MainWindow.h"

#include "zelk/components/tabframe/UserDialogs.h"
#include "zelk/components/tabs/drillguide/SurgicalGuideDialog.h"
#include "zelk/components/views/BaseViewWidget.h"
#include "zelk/components/views/GLFramebufferObject.h"
#include "zelk/components/views/GLWidget.h"
#include "zelk/geometry/GeometryGroup.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/GeometryParameters.h"
#include "zelk/geometry/ReferencePointPlaneCoordinates.h"
#include "zelk/geometry/SceneArticulator.h"
#include "zelk/geometry/SceneDisplay.h"
#include "zelk/geometry/SceneObjects.h"
#include "zelk/geometry/SceneParameters.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"
#include "zelk/measurements/ReferencePointMeasurement.h"
#include "zelk/opengl/TiledRendering.h"
#include "zelk/studies/Study.h"
#include "zelk/utils/Log.h"
#include "zelk/utils/StringUtils.h"

#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QTransform>

#include <array>
#include <cmath>
#include <memory>

namespace Vexa {

namespace {

using Zelk::Components::BaseViewWidget;
using Zelk::Components::GLFramebufferObject;
using Zelk::Components::GLWidget;
using Zelk::Geometry::PlaneCoordinates;

// Passed as the articulator's rotateAround for page 1 and for the third row of the tables; in both
// places the former value is put back straight after.
constexpr int kNoCondyle = 100;

// The names are looked up with FindReferencePointMeasurement. An index is a table column in both
// arrays, so 16 stands over 46 and A over B: reorder or resize one only together with the other.
const std::array<const wchar_t*, 7> kUpperPoints = { L"16", L"13", L"11", L"A", L"21", L"23", L"26" };
const std::array<const wchar_t*, 7> kLowerPoints = { L"46", L"43", L"41", L"B", L"31", L"33", L"36" };

// A horizontal band of the page in printer pixels. The left edge is 0 and the width is that of the
// paper; factor goes on to FitImageRect.
struct Box {
    int y;
    int height;
    float factor;
};

// One component of a point's plane coordinates.
using Component = float PlaneCoordinates::*;

// Two decimals; a value that rounds to nothing reads 0.00, not -0.00.
QString TableValue(float value)
{
    // For -0.004 the product is -0.4, which rounds to negative zero; -0.006 gives -0.6, rounds to
    // -1 and becomes -0.01.
    float rounded = std::round(value * 100.0f) / 100.0f;
    // Negative zero compares equal to zero, so this assignment, idle as it looks, is what drops
    // the sign.
    if (rounded == 0.0f)
        rounded = 0.0f;
    return QString::fromStdString(Zelk::Utils::StringUtils::FloatToString(rounded, 2));
}

} // namespace

// The dialog's marks go into the scene first, then the preview calls
// paintRequestedPrintSurgicalGuide, which reads the scene and the two text members. A cancelled
// dialog changes neither the scene nor the texts.
void MainWindow::PrintSurgicalGuideActionTriggered()
{
    Zelk::Geometry::Geometry* scene = GetCurrentModel();
    if (!m_study || !scene)
        return;
    {
        // The inner block ends the dialog's life before the window is refreshed below.
        Zelk::Components::SurgicalGuideDialog dialog(this);
        dialog.FillObjectLists(scene);
        if (Zelk::Components::UserDialogs::Current().ExecDialog(&dialog)) {
            // The print slot receives nothing but the printer, so the name and the number reach it
            // through these members and must be set before the preview runs.
            m_surgicalGuidePatientName = dialog.GetPatientName();
            m_surgicalGuideJournalNumber = dialog.GetJournalNumber();
            // The marking is one undo step; an empty one is dropped by the history.
            auto* set = new Zelk::History::HistorySet;
            // The marks stay in the scene after the report. A set with changes is handed to the
            // history and must not be deleted here; an empty one is still owned here.
            dialog.ApplyMarks(*scene, set);
            if (set->IsEmpty())
                delete set;
            else
                Zelk::History::HistoryManager::Instance().AddHistorySet(set);
            RunPrintPreview(tr("Surgical guide report"), &MainWindow::paintRequestedPrintSurgicalGuide);
        }
    }
    ComponentsChanged();
    RepaintViews();
}

// Pages are drawn in order, and a picture shows the scene as it stands when render is called.
// Visibility, articulator and jaw flags are therefore set just before the render or fill call that
// depends on them, and recorded in the local set.
void MainWindow::paintRequestedPrintSurgicalGuide(QPrinter* pPrinter)
{
    Zelk::Geometry::Geometry* scene = GetCurrentModel();
    if (!pPrinter || !m_study || !scene)
        return;
    // This set is not given to the HistoryManager, so the report leaves no undo step of its own. A
    // setter called without it would leave its change in the case after printing.
    Zelk::History::HistorySet changes;
    const QRect paper = pPrinter->pageLayout().fullRectPixels(pPrinter->resolution());
    const int W = paper.width();
    const int P = paper.height();
    // The layout keeps its own margin of a twentieth of the paper height. With P = 7000: m = 350,
    // H = 6300, T = 2100 and M = 157, by integer division.
    const int m = P / 20;
    const int H = P - 2 * m;
    const int T = H / 3;
    const int M = H / 40;
    // With P = 7000 the thirds run from 507 to 2450, 2528 to 4471 and 4550 to 6493, so they do not
    // overlap. The halves run from 507 to 3500 and 3500 to 6493.
    const Box topThird { m + M, T - M, 1.1f };
    const Box middleThird { m + T + H / 80, T - M, 1.1f };
    const Box bottomThird { m + (2 * H) / 3, T - M, 1.1f };
    const Box upperHalf { m + M, H / 2 - M, 1.0f };
    const Box lowerHalf { m + H / 2, H / 2 - M, 1.0f };
    const Box full { m + M, H - H / 20, 1.0f };

    QPainter painter;
    // Nothing has been recorded in the set at this point, so returning without Execute leaves
    // nothing behind.
    if (!painter.begin(pPrinter)) {
        Zelk::Utils::Log("Surgical guide report: the painter cannot begin on the printer");
        return;
    }
    painter.setPen(QColor(71, 72, 88, 255));
    std::unique_ptr<GLFramebufferObject> buffer;
    // The framebuffer needs a current OpenGL context when it is created. One buffer serves the
    // pictures of the whole report, so view settings made on it last from one render to the next.
    if (MakePrintContextCurrent()) {
        buffer = std::make_unique<GLFramebufferObject>(900, 900, 0, 1.0f);
        if (!buffer->isValid())
            buffer.reset();
    }
    // Reached when no context could be made current or when the buffer came out invalid.
    if (!buffer) {
        Zelk::Utils::Log("Surgical guide report: no offscreen renderer; nothing is drawn");
        painter.end();
        changes.Execute();
        return;
    }

    // Draws one view of the current scene into one band of the current page. It neither starts a
    // page nor changes visibility; the caller does both beforehand.
    const auto render = [&](int direction, float rotation, const Box& box) {
        const Zelk::Components::PrintRenderScope<GLFramebufferObject> print(*buffer, Zelk::Components::PrintRender { true, false });
        // These flags belong to the classes, not to the buffer, so they would affect other views
        // if left on. They are cleared before the null check so that a failed render cannot leave
        // them set.
        GLWidget::OrthographicForPrint = true;
        BaseViewWidget::TransparentBackground = true;
        // The same size is passed twice, so a single tile covers the whole picture.
        Zelk::OpenGL::BeginTiledRendering(buffer->width(), buffer->height(), buffer->width(), buffer->height());
        buffer->SetStudy(m_study.get());
        buffer->SetViewDirection(direction);
        float pixelsPerMm = 0.0f;
        std::unique_ptr<QImage> image(buffer->RenderToImage(buffer->width(), buffer->height(), pixelsPerMm));
        while (Zelk::OpenGL::NextTile()) {
        }
        GLWidget::OrthographicForPrint = false;
        BaseViewWidget::TransparentBackground = false;
        // A failed render leaves its band empty and the report goes on with the next picture.
        if (!image)
            return;
        QTransform turn;
        // An angle of -90 lays the picture on its side in the same direction as the page label.
        // With the sheet turned to read the label, the bottom band is on the left and the top band
        // on the right.
        turn.rotate(rotation, Qt::ZAxis);
        const QImage turned = image->transformed(turn, Qt::SmoothTransformation);
        // The size is taken after turning, because a quarter turn swaps width and height.
        painter.drawImage(FitImageRect(0, box.y, W, box.height, turned.width(), turned.height(), box.factor), turned);
    };
    const QString label = m_surgicalGuideJournalNumber + tr(" - ") + m_surgicalGuidePatientName;
    bool first = true;
    const auto startPage = [&] {
        // Beginning the painter already opened the first page; a new page here would leave a blank
        // one in front.
        if (!first)
            pPrinter->newPage();
        first = false;
        // The label is drawn in a moved and rotated coordinate system. Without save and restore
        // the pictures that follow would be placed in it as well.
        painter.save();
        painter.translate(W - W / 30, T);
        painter.rotate(-90);
        painter.drawText(0, 0, label);
        painter.restore();
    };
    const int savedRotation = Zelk::Geometry::ArticulatorOf(*scene).GetArticulator().rotateAround;

    // Page 1: before treatment, both jaws, the mandible following neither condyle.
    startPage();
    // The four flags select, in order, the upper jaw, the lower jaw, the items before treatment
    // and the items after it.
    SetSurgicalGuideVisibility(&changes, true, true, true, false);
    Zelk::Geometry::ArticulatorOf(*scene).SetArticulatorRotateAround(kNoCondyle, &changes);
    render(GLWidget::Front, -90, middleThird);
    render(GLWidget::Left, -90, topThird);
    render(GLWidget::Right, -90, bottomThird);
    // Page 2 and those after it show the mandible with the stored rotation again.
    Zelk::Geometry::ArticulatorOf(*scene).SetArticulatorRotateAround(savedRotation, &changes);
    // Page 2: after treatment.
    startPage();
    SetSurgicalGuideVisibility(&changes, true, true, false, true);
    render(GLWidget::Front, -90, middleThird);
    render(GLWidget::Left, -90, topThird);
    render(GLWidget::Right, -90, bottomThird);
    // Page 3: each jaw after treatment from its side.
    startPage();
    SetSurgicalGuideVisibility(&changes, true, false, false, true);
    render(GLWidget::Top, 0, upperHalf);
    // Switched between two renders on the same page, so the upper band keeps the upper jaw and the
    // lower band gets the lower one.
    SetSurgicalGuideVisibility(&changes, false, true, false, true);
    render(GLWidget::Bottom, 0, lowerHalf);
    // Page 4: the lower jaw before and after.
    startPage();
    SetSurgicalGuideVisibility(&changes, false, true, true, true);
    render(GLWidget::Front, 0, upperHalf);
    render(GLWidget::Bottom, 0, lowerHalf);
    // Page 5: the same, with the items before treatment not following the mandible.
    startPage();
    SetSurgicalGuideVisibility(&changes, false, true, true, true);
    {
        std::vector<std::pair<Zelk::Geometry::Moveable*, bool>> lowerFlags;
        const auto unfollow = [&](Zelk::Geometry::Moveable* item, bool before) {
            // The flag is noted before it can change, for items after treatment too, which are
            // then left as they are.
            lowerFlags.emplace_back(item, item->GetMoveableParameters().lowerJaw);
            if (!before)
                return;
            if (auto* group = dynamic_cast<Zelk::Geometry::GeometryGroup*>(item))
                group->SetLowerJaw(false, &changes);
            else if (auto* object = dynamic_cast<Zelk::Geometry::GeometryObject*>(item))
                object->SetLowerJaw(false, &changes);
        };
        for (Zelk::Geometry::Moveable* item : Zelk::Geometry::ItemsOf(*scene).GetGroups())
            if (auto* group = dynamic_cast<Zelk::Geometry::GeometryGroup*>(item))
                unfollow(group, group->GetGroupParameters().beforeTreatment);
        for (Zelk::Geometry::Moveable* item : Zelk::Geometry::ItemsOf(*scene).GetObjects())
            if (auto* object = dynamic_cast<Zelk::Geometry::GeometryObject*>(item))
                unfollow(object, object->GetObjectParameters().beforeTreatment);
        render(GLWidget::Front, 0, upperHalf);
        render(GLWidget::Bottom, 0, lowerHalf);
        for (const auto& [item, flag] : lowerFlags) {
            // Items whose flag already matches the noted one are skipped and add nothing to the
            // set.
            if (item->GetMoveableParameters().lowerJaw == flag)
                continue;
            if (auto* group = dynamic_cast<Zelk::Geometry::GeometryGroup*>(item))
                group->SetLowerJaw(flag, &changes);
            else if (auto* object = dynamic_cast<Zelk::Geometry::GeometryObject*>(item))
                object->SetLowerJaw(flag, &changes);
        }
    }
    // Pages 6 and 7: the upper jaw before and after.
    startPage();
    SetSurgicalGuideVisibility(&changes, true, false, true, true);
    render(GLWidget::Front, 0, upperHalf);
    render(GLWidget::Top, 0, lowerHalf);
    startPage();
    SetSurgicalGuideVisibility(&changes, true, false, true, true);
    render(GLWidget::Left, -90, upperHalf);
    render(GLWidget::Right, -90, lowerHalf);
    // Page 8: both jaws after treatment, whole page.
    startPage();
    SetSurgicalGuideVisibility(&changes, true, true, false, true);
    render(GLWidget::Front, 0, full);
    // Pages 9 and 10: the sides straight and turned by 45 degrees.
    for (const float angle : { 0.0f, 45.0f }) {
        startPage();
        SetSurgicalGuideVisibility(&changes, true, true, false, true);
        buffer->SetSagittalRotation(angle);
        render(GLWidget::Left, -90, upperHalf);
        render(GLWidget::Right, -90, lowerHalf);
        // The rotation is kept by the buffer and not by the change set, so it has to be set back
        // by hand.
        buffer->SetSagittalRotation(0.0f);
    }

    // Pages 11 and 12: the tables.
    std::array<Zelk::Measurements::ReferencePointMeasurement*, 7> upper {};
    std::array<Zelk::Measurements::ReferencePointMeasurement*, 7> lower {};
    for (std::size_t i = 0; i < upper.size(); ++i) {
        upper[i] = FindReferencePointMeasurement(kUpperPoints[i]);
        lower[i] = FindReferencePointMeasurement(kLowerPoints[i]);
    }
    // Refills a row from the scene as it is now. The row is first reset to seven empty cells,
    // since it still holds the previous table's values; a point without a measurement stays blank.
    const auto fill = [&](std::vector<QString>& row, const std::array<Zelk::Measurements::ReferencePointMeasurement*, 7>& points,
                          Component component) {
        row.assign(points.size(), QString());
        for (std::size_t i = 0; i < points.size(); ++i)
            if (points[i])
                row[i] = TableValue(Zelk::Geometry::GetPlaneCoordinates(*scene, *points[i]).*component);
    };
    // Rows 0 and 4 hold the upper and lower point names and are filled once. Row 1 holds upper
    // values, row 2 lower values with neither condyle followed, and row 3 lower values with the
    // stored rotation; these three are refilled for each table.
    std::vector<std::vector<QString>> table(5);
    for (std::size_t i = 0; i < kUpperPoints.size(); ++i) {
        table[0].push_back(QString::fromWCharArray(kUpperPoints[i]));
        table[4].push_back(QString::fromWCharArray(kLowerPoints[i]));
    }
    // One entry per page and table: changes on the first page, distances on the second. A null
    // first text gives an empty heading line.
    const struct {
        Component component;
        const char* first;
        const char* second;
    } tables[2][3] = {
        { { &PlaneCoordinates::verticalChange,
              QT_TRANSLATE_NOOP("MainWindow", "Vertical (y) changes relative to the Frankfort Horizontal Plane"),
              QT_TRANSLATE_NOOP("MainWindow", "(positive values towards coronal)") },
            { &PlaneCoordinates::sagittalChange,
                QT_TRANSLATE_NOOP("MainWindow", "Sagittal (z) changes relative to the Frontal Plane"),
                QT_TRANSLATE_NOOP("MainWindow", "(positive values towards anterior)") },
            { &PlaneCoordinates::transverseChange,
                QT_TRANSLATE_NOOP("MainWindow", "Transverse (x) changes relative to the Mid-Sagittal Plane"),
                QT_TRANSLATE_NOOP("MainWindow", "(positive values towards left)") } },
        { { &PlaneCoordinates::vertical, nullptr,
              QT_TRANSLATE_NOOP("MainWindow", "Vertical (y) distances relative to the Frankfort Horizontal Plane") },
            { &PlaneCoordinates::sagittal, nullptr,
                QT_TRANSLATE_NOOP("MainWindow", "Sagittal (z) distances relative to the Frontal Plane") },
            { &PlaneCoordinates::transverse, nullptr,
                QT_TRANSLATE_NOOP("MainWindow", "Transverse (x) distances relative to the Mid-Sagittal Plane") } },
    };
    for (const auto& page : tables) {
        // The table pages bypass startPage and so carry no side label; the name and number are
        // written at the top instead.
        pPrinter->newPage();
        painter.drawText(W / 20, m + H / 20, tr("Patient name: ") + m_surgicalGuidePatientName);
        painter.drawText(W / 20, m + H / 20 + H / 35, tr("Journal number: ") + m_surgicalGuideJournalNumber);
        // Counting from 1 leaves the first fifth of H to the two header lines. With P = 7000 the
        // tables start at 1610, 2870 and 4130, each 1260 high.
        for (int k = 1; k <= 3; ++k) {
            const auto& entry = page[k - 1];
            fill(table[1], upper, entry.component);
            const int rotation = Zelk::Geometry::ArticulatorOf(*scene).GetArticulator().rotateAround;
            // The coordinates are computed during fill, so the rotation must change between the
            // two lower rows; with the order altered both would show the same position.
            Zelk::Geometry::ArticulatorOf(*scene).SetArticulatorRotateAround(kNoCondyle, &changes);
            fill(table[2], lower, entry.component);
            Zelk::Geometry::ArticulatorOf(*scene).SetArticulatorRotateAround(rotation, &changes);
            fill(table[3], lower, entry.component);
            DrawReportTable(painter, W / 10, m + (k * H) / 5, (4 * W) / 5, H / 5, table,
                entry.first ? tr(entry.first) : QString(), tr(entry.second));
        }
    }

    buffer.reset();
    painter.end();
    // Takes back the recorded visibility, articulator and jaw flag changes. It must follow the
    // last render and fill, and the invalidation comes after it so that objects are rebuilt from
    // the restored scene.
    changes.Execute();
    Zelk::Geometry::DisplayOf(*scene).InvalidateObjects(true);
}

} // namespace Vexa
