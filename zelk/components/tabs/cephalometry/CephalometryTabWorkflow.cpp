/*
 * Runs a tracing from its start to its last step and keeps the floating windows in line with it.
 * Starting secures a picture, offers calibration, loads the chosen definition and puts a fresh
 * analysis on the picture; calibration leaves this path and enters it again from the beginning
 * when it is done. The changes of a start or a step are gathered in one HistorySet, so that a
 * single undo takes them back together. The scene's notifications then come back through
 * UpdateHelpPicture and UpdateResultsTable, which create their windows on demand and show them
 * only while the tab is visible.
 */
#include "zelk/components/tabs/cephalometry/CephalometryTabWidget.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/cephalometry/Cephalometry.h"
#include "zelk/components/controls/ListView.h"
#include "zelk/components/pictures/ShownLayout.h"
#include "zelk/components/pictures/ViewPictureWidget.h"
#include "zelk/components/tabframe/WindowPlacement.h"
#include "zelk/components/tabs/cephalometry/CephalometryLiveTable.h"
#include "zelk/components/tabs/cephalometry/CustomCephalometryHelp.h"
#include "zelk/components/tabs/cephalometry/HistoryCommandCephalometryPicture.h"
#include "zelk/components/views/BaseViewWidget.h"
#include "zelk/components/views/GLWidget.h"
#include "zelk/geometry/GeometryParameters.h"
#include "zelk/geometry/SceneCephalometry.h"
#include "zelk/geometry/SceneDisplay.h"
#include "zelk/geometry/SceneParameters.h"
#include "zelk/geometry/ScenePicking.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"
#include "zelk/images/InternalImage.h"
#include "zelk/studies/Study.h"
#include "zelk/utils/Log.h"

#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDialog>
#include <QGridLayout>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QStringListModel>
#include <QTimer>
#include <QToolBox>

#include <memory>

namespace Zelk::Components {

namespace {

// Hands the step to the history; an empty one is dropped there.
void Commit(std::unique_ptr<History::HistorySet>& set)
{
    // release() gives up ownership, so the caller's pointer is null afterwards and must not be
    // used for further changes.
    History::HistoryManager::Instance().AddHistorySet(set.release());
}

} // namespace

void CephalometryTabWidget::DeleteFloatingWindows()
{
    // Both windows are created without a parent, so no parent deletes them. Clearing the pointers
    // makes the next notification build new ones.
    delete m_helpWindow;
    m_helpWindow = nullptr;
    delete m_resultsTableWindow;
    m_resultsTableWindow = nullptr;
}

// Each question or failure on the way ends the start early. The exits that follow a possible
// picture choice commit the set first, so that choice can still be undone.
void CephalometryTabWidget::StartCephalometryClickedSlot()
{
    Geometry::Geometry* scene = GetScene();
    if (!scene)
        return;
    auto set = std::make_unique<History::HistorySet>();
    Geometry::DisplayOf(*scene).SetWorkMode(Geometry::WorkMode::Cephalometry);
    // An index past the pictures (some were removed since) counts as no picture.
    if (!GetXRayPicture(scene))
        PickCephalometryPicture(set.get());
    // Asked a second time because the dialog may have been cancelled or accepted with no row
    // selected, which leaves the index as it was.
    Images::InternalImage* picture = GetXRayPicture(scene);
    if (!picture) {
        QMessageBox::critical(this, tr("Cephalometry"), tr("Can not do cephalometry without set cephalometry image."),
            QMessageBox::Ok);
        return;
    }
    if (!picture->IsCalibrated()) {
        const auto answer = QMessageBox::question(nullptr, tr("Calibration"),
            tr("Do you want to calibrate picture? Without calibration linear results of the analysis will be not "
               "available"),
            QMessageBox::Yes | QMessageBox::No);
        // The calibration window does not block here: its CalibrationDone signal leads to
        // CalibrationDoneSlot, which calls this method again. The second pass finds the picture
        // calibrated and goes straight on. The set is committed first because that second pass
        // starts a new one.
        if (answer == QMessageBox::Yes) {
            Commit(set);
            CalibratePictureActionTriggered();
            return;
        }
    }
    Cephalometry::Cephalometry* old = Geometry::CephalometryOf(*scene).GetCurrentCephalometry();
    // Only a completely placed tracing is worth a question; a partly placed one is replaced
    // without asking.
    if (old && old->AreAllPointsPlaced()) {
        const auto answer = QMessageBox::question(nullptr, tr("Overwrite"),
            tr("Do you want overwrite present cephalometry that was done on this picture?"),
            QMessageBox::Yes | QMessageBox::No);
        if (answer != QMessageBox::Yes) {
            // A picture chosen above stays chosen; its choice stays undoable.
            Commit(set);
            return;
        }
    }
    const int index = m_definitions->currentIndex();
    // The box's rows and m_definitionPaths run in parallel. With 4 paths the rows 0 to 3 pass,
    // while -1, an empty choice, and 4 end in the error message.
    if (index < 0 || index >= static_cast<int>(m_definitionPaths.size())) {
        Commit(set);
        QMessageBox::critical(this, tr("File error"), tr("Can not load cephalometry file"), QMessageBox::Ok);
        return;
    }
    // LoadCephalometry reads the path from this member, so it has to be set before the call.
    m_currentDefinitionPath = m_definitionPaths[std::size_t(index)];
    if (!LoadCephalometry(scene, set.get())) {
        Commit(set);
        QMessageBox::critical(
            this, tr("Cephalometry"), tr("Can not load cephalometry due to invalid XML file"), QMessageBox::Ok);
        return;
    }
    Geometry::CephalometryOf(*scene).SetCephalometryMode(IsTabVisible(), true, set.get());
    Commit(set);
    m_toolBox->setFocus(Qt::OtherFocusReason);
    // The move is relative to the open page: from page 0 it opens page 1.
    m_toolBox->setCurrentIndex(m_toolBox->currentIndex() + 1);
    // Must come before the notifications below, which can build the windows again for the new
    // analysis. A results table kept from before would still hold the analysis it was created
    // with.
    DeleteFloatingWindows();
    // Fetched again because old is the analysis that was just replaced.
    Cephalometry::Cephalometry* analysis = Geometry::CephalometryOf(*scene).GetCurrentCephalometry();
    if (!analysis)
        return;
    m_nameLabel->setText(QString::fromStdWString(analysis->GetName()));
    if (m_showHelpPicture->isChecked())
        analysis->NotifyCurrentPointChanged();
    else
        analysis->NotifyChanged();
    NotifyStudy(false, true);
    NotifyStudy(true, false);
}

// Returns false before anything is attached, so a missing picture or an unreadable definition
// leaves the present tracing on the picture.
bool CephalometryTabWidget::LoadCephalometry(Geometry::Geometry* scene, History::HistorySet* set)
{
    Images::InternalImage* picture = GetXRayPicture(scene);
    if (!picture)
        return false;
    auto analysis = std::make_unique<Cephalometry::Cephalometry>();
    if (!analysis->LoadDefinition(m_currentDefinitionPath))
        return false;
    // -1 stands before the first point, so that NextPoint enters the list from its beginning.
    analysis->SetCurrentPoint(-1, set);
    analysis->NextPoint(set);
    // The picture takes the new analysis; the old one lives on in the step for undo.
    auto* attach = new HistoryCommandCephalometryPicture(
        set, picture, HistoryCommandCephalometryPicture::Kind::Analysis);
    set->AddCommand(attach);
    // The command is in the set before it makes the exchange, so the exchange is part of the same
    // undo step. The local pointer is empty after the move.
    attach->AttachAnalysis(std::move(analysis));
    Geometry::CephalometryOf(*scene).GetCurrentCephalometry();
    return true;
}

// Rows are added in the order of the study's picture list, so a row number is also the X-ray
// index. Sorting or filtering the rows would break that.
void CephalometryTabWidget::PickCephalometryPicture(History::HistorySet* set)
{
    Geometry::Geometry* scene = GetScene();
    QDialog dialog;
    dialog.setWindowTitle(tr("Pick picture"));
    auto* grid = new QGridLayout(&dialog);
    auto* list = new ListView();
    list->setViewMode(QListView::ListMode);
    auto* model = new QStringListModel(list);
    QStringList rows;
    if (scene) {
        const std::vector<Images::InternalImage*> pictures = m_currentStudy->GetInternalImageList();
        for (std::size_t i = 0; i < pictures.size(); ++i) {
            const Images::InternalImage* picture = pictures[i];
            // Marks are appended in a fixed order: a calibrated current picture without a date
            // reads "name (CA) (*) [no date]".
            QString row = QString::fromStdWString(picture->GetName());
            if (picture->IsCalibrated())
                row += QStringLiteral(" (CA)");
            if (static_cast<int>(i) == Geometry::ParametersOf(*scene).GetParameters().xrayIndex)
                row += QStringLiteral(" (*)");
            if (picture->HasDate()) {
                int day = 0, month = 0, year = 0;
                picture->GetDate(day, month, year);
                row += QDate(year, month, day).toString(QStringLiteral(" [yyyy-MM-dd]"));
            } else {
                row += tr(" [no date]");
            }
            rows << row;
        }
    }
    model->setStringList(rows);
    list->setModel(model);
    dialog.setMinimumSize(300, 500);
    auto* apply = new QPushButton(tr("Apply"), &dialog);
    auto* cancel = new QPushButton(tr("Cancel"), &dialog);
    // Adding the list to the dialog's layout gives it a parent, so it is deleted with the dialog
    // at the end of the method.
    grid->addWidget(list);
    grid->addWidget(apply);
    grid->addWidget(cancel);
    connect(apply, &QPushButton::clicked, &dialog, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
    connect(list, &ListView::mouseDoubleClicked, &dialog, &QDialog::accept);
    dialog.setWindowFlags(dialog.windowFlags() & ~Qt::WindowContextHelpButtonHint);
    if (dialog.exec() != QDialog::Accepted || !scene)
        return;
    // Accepting with no row selected changes nothing, and the start then reports that there is no
    // picture.
    for (int row = 0; row < model->rowCount(); ++row) {
        if (!list->selectionModel()->isRowSelected(row, QModelIndex()))
            continue;
        Geometry::CephalometryOf(*scene).SetXRayIndex(row, true, set);
        m_currentStudy->Modified();
        m_currentStudy->NotifyViewsHook6();
    }
}

void CephalometryTabWidget::CalibratePictureActionTriggered()
{
    Geometry::Geometry* scene = GetScene();
    if (!scene)
        return;
    NewPictureWindow();
    // Connected on each call because NewPictureWindow has just put a new viewer in place of the
    // old one.
    connect(m_pictureViewer, &ViewPictureWidget::CalibrationDone, this, &CephalometryTabWidget::CalibrationDoneSlot);
    Images::InternalImage* picture = GetXRayPicture(scene);
    // The unique_ptr takes over the returned image. Without one the method ends here and the new
    // window stays hidden.
    std::unique_ptr<QImage> image(picture ? picture->GetAdjustedImage(0, 100, 100) : nullptr);
    if (!image)
        return;
    m_pictureViewer->SetCalibrationMode(true);
    m_pictureViewer->SetImage(*image);
    // Qt applies a change of modality only to a window that is not visible, so this has to precede
    // ShowPictureWindow.
    m_pictureWindow->setWindowModality(Qt::WindowModal);
    ShowPictureWindow();
}

void CephalometryTabWidget::CalibrationDoneSlot()
{
    Geometry::Geometry* scene = GetScene();
    Images::InternalImage* picture = GetXRayPicture(scene);
    // A viewer that reports no calibration ends the work here: the picture stays as it was and the
    // tracing is not started.
    if (!picture || !m_pictureViewer || !m_pictureViewer->IsCalibrated())
        return;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Encoding comes before the history command and the changes to the picture, so a failure
    // leaves both untouched.
    if (!m_pictureViewer->GetImage().save(&buffer, "PNG")) {
        Utils::Log("Cephalometry: the calibrated picture could not be encoded");
        return;
    }
    // Created while the picture still holds its earlier bytes and flags; they are overwritten only
    // after the command is in the history.
    auto* command = new HistoryCommandCephalometryPicture(
        nullptr, picture, HistoryCommandCephalometryPicture::Kind::Image);
    History::HistoryManager::Instance().AddCommand(command);
    // The length is passed explicitly because PNG data contains zero bytes, at which a plain C
    // string copy would stop.
    picture->GetData().assign(bytes.constData(), std::size_t(bytes.size()));
    picture->SetCalibrated(true);
    picture->SetNoseDirectionRight(m_pictureViewer->IsNoseDirectionRight());
    picture->NotifyChanged();
    if (m_pictureViewer->IsSetAsCephalometry())
        Geometry::CephalometryOf(*scene).SetXRayIndex(
            Geometry::ParametersOf(*scene).GetParameters().xrayIndex, true, nullptr);
    // Goes through the start again, now with a calibrated picture, so the calibration question is
    // skipped.
    StartCephalometryClickedSlot();
}

// The move to another point and the pick tool that places it share one set, so one undo reverts
// both. Without an analysis nothing happens.
void CephalometryTabWidget::Step(bool next)
{
    Geometry::Geometry* scene = GetScene();
    Cephalometry::Cephalometry* analysis = GetAnalysis();
    if (!analysis)
        return;
    auto set = std::make_unique<History::HistorySet>();
    if (next)
        analysis->NextPoint(set.get());
    else
        analysis->PrevPoint(set.get());
    Geometry::PickingOf(*scene).SetPickMode(Geometry::PickTool::CephalometricStepPoint, set.get());
    Commit(set);
    NotifyStudy(true, true);
}

void CephalometryTabWidget::NextStepClickedSlot()
{
    Step(true);
}

void CephalometryTabWidget::PrevStepClickedSlot()
{
    Step(false);
}

void CephalometryTabWidget::ResetAllClickedSlot()
{
    Geometry::Geometry* scene = GetScene();
    if (!scene)
        return;
    // The windows go before the reset, so none is left showing a point or values from before it.
    DeleteFloatingWindows();
    Geometry::CephalometryOf(*scene).ResetCephalometricTracing();
    NotifyStudy(true, true);
}

void CephalometryTabWidget::UpdateHelpPicture(bool show)
{
    Geometry::Geometry* scene = GetScene();
    if (!scene)
        return;
    // Created even when the picture is not wanted, so the hide and close at the end have a window
    // to work on.
    if (!m_helpWindow) {
        m_helpWindow = new CustomCephalometryHelp(nullptr);
        m_helpWindow->resize(200, 300);
        m_helpWindow->setWindowFlags(Qt::WindowStaysOnTopHint);
    }
    // All three must hold: the user's setting, the caller's wish and a visible tab. Otherwise, or
    // when there is no current point, the window is hidden.
    const bool wanted = ApplicationSettings::ApplicationSettings::Instance().GetGeneral().showHelpCephalometryPicture
        && show && IsTabVisible();
    if (wanted) {
        Cephalometry::Cephalometry* analysis = Geometry::CephalometryOf(*scene).GetCurrentCephalometry();
        if (!analysis)
            return;
        const Cephalometry::CephalometryPoint* point = analysis->GetPoint(analysis->GetCurrentPointIndex());
        if (point) {
            m_helpWindow->hide();
            // PlaceHelpWindow reads this place, so it is set before that call.
            m_helpWindow->place = Math::Point(float(point->pictureX), float(point->pictureY), 0.0f);
            const std::vector<std::string>& pictures = analysis->GetHelpPictures();
            // With 4 pictures the IDs 0 to 3 are accepted. Any other ID leaves the window with its
            // last image and position.
            if (point->helpPictureId >= 0 && point->helpPictureId < static_cast<int>(pictures.size())) {
                const std::string& encoded = pictures[std::size_t(point->helpPictureId)];
                const QImage help = QImage::fromData(
                    reinterpret_cast<const uchar*>(encoded.data()), static_cast<int>(encoded.size()));
                if (!help.isNull())
                    m_helpWindow->SetImage(help);
                // An image that could not be decoded has size 0 x 0, for which PlaceHelpWindow
                // falls back to the middle of the view.
                PlaceHelpWindow(help.size());
            }
            m_helpWindow->show();
            m_helpWindow->update();
            // Showing the window can take the focus from the main window; half a second later it
            // is activated again so that its keys work.
            QTimer::singleShot(500, this, &CephalometryTabWidget::TryFocusMainWindow);
            return;
        }
    }
    m_helpWindow->hide();
    m_helpWindow->close();
}

void CephalometryTabWidget::PlaceHelpWindow(const QSize& helpPicture)
{
    BaseViewWidget* layout = FindShownLayout(GetMainWindow());
    QWidget* view = layout ? layout->GetViewState().activeGLWidget : nullptr;
    if (!view)
        view = layout;
    // Without an active GL view the whole layout serves as the view; with neither the window is
    // not moved.
    if (!view)
        return;
    // The point lies on the cephalogram about where the help picture shows it.
    QPoint spot(view->width() / 2, view->height() / 2);
    // Scales the place from the help picture to the view. Place (100, 150) on a 400 x 300 picture
    // becomes (200, 300) in an 800 x 600 view. The size test also avoids a division by zero.
    if (helpPicture.width() > 0 && helpPicture.height() > 0)
        spot = QPoint(int(m_helpWindow->place.x / float(helpPicture.width()) * float(view->width())),
            int(m_helpWindow->place.y / float(helpPicture.height()) * float(view->height())));
    WindowPlacement::InBottomCornerAwayFrom(m_helpWindow, view, spot);
}

void CephalometryTabWidget::TryFocusMainWindow()
{
    activateWindow();
}

void CephalometryTabWidget::UpdateResultsTable(bool show)
{
    Geometry::Geometry* scene = GetScene();
    if (!scene)
        return;
    Cephalometry::Cephalometry* analysis = Geometry::CephalometryOf(*scene).GetCurrentCephalometry();
    if (show && IsTabVisible() && analysis) {
        // Positioned only on creation, so a table the user has moved stays where it is through
        // later updates.
        if (!m_resultsTableWindow) {
            m_resultsTableWindow = new CephalometryLiveTable(analysis, nullptr);
            WindowPlacement::Over(m_resultsTableWindow, this);
        }
        // Until the last point is placed control falls through to the hiding below. The analysis
        // is set on each update because a new start may have replaced it.
        if (analysis->AreAllPointsPlaced()) {
            m_resultsTableWindow->SetCephalometry(analysis);
            m_resultsTableWindow->UpdateRows();
            m_resultsTableWindow->show();
            return;
        }
    }
    if (m_resultsTableWindow) {
        m_resultsTableWindow->hide();
        m_resultsTableWindow->close();
    }
}

// The windows are only hidden, not deleted, so a later notification can show the same ones again.
void CephalometryTabWidget::HideFloatingWindows()
{
    if (m_pictureWindow)
        m_pictureWindow->hide();
    if (m_pictureViewer)
        m_pictureViewer->hide();
    if (m_helpWindow)
        m_helpWindow->hide();
    if (m_resultsTableWindow)
        m_resultsTableWindow->hide();
}

void CephalometryTabWidget::visibilityChangedSlot(bool visible)
{
    TabVisibility::visibilityChangedSlot(visible);
    const auto hideWindows = [this] {
        if (m_helpWindow)
            m_helpWindow->hide();
        if (m_resultsTableWindow)
            m_resultsTableWindow->hide();
    };
    if (!m_currentStudy) {
        hideWindows();
        return;
    }
    Geometry::Geometry* scene = GetScene();
    // For a comparison study neither the active flag nor the windows are touched here. Otherwise
    // the windows go when the tab is left or when there is no analysis to show.
    if (!m_currentStudy->IsComparison()) {
        m_currentStudy->SetCephalometryTabActive(visible);
        if (!scene || !Geometry::CephalometryOf(*scene).GetCurrentCephalometry() || !visible)
            hideWindows();
    }
    if (scene && visible) {
        Geometry::DisplayOf(*scene).SetWorkMode(Geometry::WorkMode::Cephalometry);
        m_currentStudy->GeometryChanged();
    }
}

} // namespace Zelk::Components
