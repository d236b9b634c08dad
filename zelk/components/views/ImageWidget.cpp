/*
 * Holds what the 2D views share: context menu groups, setting dialogs and the setters of the view
 * state. The menu helpers name, enable and add actions made once in the constructor, and a
 * triggered action works on what the menu left behind, such as the picked special point. The
 * setters reach the derived view's state block through virtual getters and record an undo step
 * before they write. Rendering is left to the derived view's UpdateImage.
 */
#include "zelk/components/views/ImageWidget.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/components/views/BaseViewWidget.h"
#include "zelk/components/views/ViewImplantInserter.h"
#include "zelk/components/views/SectionPainter.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/GeometryObjectScene.h"
#include "zelk/geometry/SceneAppliances.h"
#include "zelk/geometry/SceneInterfaces.h"
#include "zelk/geometry/ScenePicking.h"
#include "zelk/history/HistorySet.h"
#include "zelk/layers/LayerContainer.h"
#include "zelk/layers/PanoramicCurves.h"
#include "zelk/studies/Study.h"

#include <QAction>
#include <QCoreApplication>
#include <QInputDialog>
#include <QMenu>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace Zelk::Components {

namespace {

// Texts of the shared actions, translated with the view's own class.
QString Translate(const QObject* view, const char* text)
{
    // Uses the class name of the actual view, so a derived view's translation context is searched
    // and not that of the base.
    return QCoreApplication::translate(view->metaObject()->className(), text);
}

} // namespace

// The actions are children of the view and are made once without text; the menu groups set their
// texts and enabled state each time a menu is built.
ImageWidget::ImageWidget(BaseViewWidget* ownerView)
    : QWidget(nullptr)
    , m_ownerView(ownerView)
    , m_implantInserter(ViewImplantInserter::Make(ownerView ? static_cast<QObject*>(ownerView) : this))
{
    setFocusPolicy(Qt::StrongFocus);
    // Without mouse tracking, Qt sends move events only while a button is held.
    setAttribute(Qt::WA_MouseTracking);
    m_addMaxillaImplantAction = new QAction(this);
    m_addMandibleImplantAction = new QAction(this);
    m_addImplantAction = new QAction(this);
    m_removeSpecialPointAction = new QAction(this);
    m_addPointBeforeSpecialPointAction = new QAction(this);
    m_addPointAfterSpecialPointAction = new QAction(this);
    m_finishSetNerveObjectPointsAction = new QAction(this);
    // The triggered signal carries a checked flag. Connected directly, that flag would arrive as
    // the maxillary argument, so the lambdas name the jaw themselves.
    connect(m_addMaxillaImplantAction, &QAction::triggered, this, [this] { AddImplantActionTriggered(true); });
    connect(m_addMandibleImplantAction, &QAction::triggered, this, [this] { AddImplantActionTriggered(false); });
    connect(m_addImplantAction, &QAction::triggered, this, [this] { AddImplantForCurrentJaw(); });
    connect(m_removeSpecialPointAction, &QAction::triggered, this, &ImageWidget::RemoveSpecialPointActionTriggered);
    connect(m_addPointBeforeSpecialPointAction, &QAction::triggered, this,
        &ImageWidget::AddPointBeforeSpecialPointActionTriggered);
    connect(m_addPointAfterSpecialPointAction, &QAction::triggered, this,
        &ImageWidget::AddPointAfterSpecialPointActionTriggered);
    connect(m_finishSetNerveObjectPointsAction, &QAction::triggered, this,
        &ImageWidget::FinishSetNerveObjectPointsActionTriggered);
}

// The three point slots differ only in mode: 0 removes the point, 1 inserts one before it, 2
// inserts one after it. The nerve is the object selected now, while the point index comes from the
// last menu that hit a circle.
void ImageWidget::EditSpecialPoint(int mode)
{
    Geometry::Geometry* scene = m_study ? m_study->GetCurrentGeometry() : nullptr;
    auto* nerve = scene
        ? const_cast<Geometry::GeometryObject*>(Geometry::ObjectSceneOf(scene)->GetSelectedGeometryObject())
        : nullptr;
    // The index starts at -1, so nothing is edited until a menu has hit a circle. A missing study
    // or scene also ends here as a null nerve, which is why m_study needs no further check below.
    if (!nerve || !nerve->IsNerve() || m_pickedSpecialPoint.index < 0)
        return;
    nerve->EditNervePoint(unsigned(m_pickedSpecialPoint.index), mode);
    m_study->GetLayerContainer().NotifyVolumeViewsChanged();
    UpdateImage();
}

void ImageWidget::RemoveSpecialPointActionTriggered() { EditSpecialPoint(0); }

void ImageWidget::AddPointBeforeSpecialPointActionTriggered() { EditSpecialPoint(1); }

void ImageWidget::AddPointAfterSpecialPointActionTriggered() { EditSpecialPoint(2); }

void ImageWidget::FinishSetNerveObjectPointsActionTriggered()
{
    if (Geometry::Geometry* scene = m_study ? m_study->GetCurrentGeometry() : nullptr)
        Geometry::PickingOf(*scene).ClearPickedPoints();
}

void ImageWidget::AddImplantActionTriggered(bool maxillary)
{
    Math::Point point;
    Math::Vector right, down;
    // GetImplantPoint fills the point and both axes, so it has to succeed before they are used.
    if (!m_study || !m_implantInserter || !GetImplantPoint(point, right, down))
        return;
    m_implantInserter->AddImplant(m_study, right, down, Layers::LayerContainer::SceneToVolume(point), maxillary, this);
}

void ImageWidget::AddImplantForCurrentJaw()
{
    // Jaw 0 counts as the maxilla and any other value as the mandible. Without a study the
    // argument is false, and the called method returns at once.
    AddImplantActionTriggered(m_study && m_study->GetLayerContainer().viewState.panoramicCurves.GetCurrentJaw() == 0);
}

void ImageWidget::AddImplantGroup(QMenu* menu, bool allowed)
{
    const Geometry::Geometry* scene = m_study ? m_study->GetCurrentGeometry() : nullptr;
    if (!allowed || !scene || !SectionPainter::IsImplantPlanningOn(*scene))
        return;
    // A scene was found above, so m_study cannot be null here.
    const auto& teeth = m_study->GetLayerContainer().viewState.panoramicCurves.GetCurrentCurve().toothPositions;
    const bool toothSelected = std::any_of(teeth.begin(), teeth.end(), [](const auto& tooth) { return tooth.selected; });
    if (!menu->isEmpty())
        menu->addSeparator();
    // The texts are set here and not in the constructor, where the meta-object is still the base
    // class's and would give the wrong translation context.
    m_addImplantAction->setText(Translate(this, "Add implant"));
    m_addMaxillaImplantAction->setText(Translate(this, "Add maxilla implant"));
    m_addMandibleImplantAction->setText(Translate(this, "Add mandible implant"));
    const bool enabled = !Geometry::AppliancesOf(*scene).IsImplantsMovementLocked();
    for (QAction* action : { m_addImplantAction, m_addMaxillaImplantAction, m_addMandibleImplantAction })
        action->setEnabled(enabled);
    // A selected tooth position leads to the single entry for the current jaw; otherwise the user
    // picks the jaw from two entries.
    if (toothSelected) {
        menu->addAction(m_addImplantAction);
    } else {
        menu->addAction(m_addMaxillaImplantAction);
        menu->addAction(m_addMandibleImplantAction);
    }
}

bool ImageWidget::AddSpecialPointGroup(QMenu* menu, const std::vector<NerveCircle>& circles, const QPoint& position)
{
    const Math::Point at(float(position.x()), float(position.y()), 0.0f);
    // The test is strict and the first match wins where circles overlap. With centre (100, 50) and
    // radius 5, a click at (103, 53) is about 4.24 away and hits, while (103, 54) is exactly 5
    // away and misses.
    const auto found = std::find_if(circles.begin(), circles.end(),
        [&at](const NerveCircle& circle) { return std::hypot(circle.centre.x - at.x, circle.centre.y - at.y) < circle.radius; });
    if (found == circles.end())
        return false;
    // Kept as a copy, because the action is triggered after this call and EditSpecialPoint still
    // needs the index then.
    m_pickedSpecialPoint = *found;
    if (!menu->isEmpty())
        menu->addSeparator();
    m_removeSpecialPointAction->setText(Translate(this, "Remove point"));
    m_addPointBeforeSpecialPointAction->setText(Translate(this, "Add point before"));
    m_addPointAfterSpecialPointAction->setText(Translate(this, "Add point after"));
    const Geometry::Geometry* scene = m_study ? m_study->GetCurrentGeometry() : nullptr;
    // Only a scene that locks its implants disables the entries. Without a scene they stay
    // enabled, but EditSpecialPoint then does nothing.
    const bool enabled = !(scene && Geometry::AppliancesOf(*scene).IsImplantsMovementLocked());
    menu->addAction(m_removeSpecialPointAction);
    menu->addSeparator();
    menu->addAction(m_addPointBeforeSpecialPointAction);
    menu->addAction(m_addPointAfterSpecialPointAction);
    for (QAction* action : { m_removeSpecialPointAction, m_addPointBeforeSpecialPointAction, m_addPointAfterSpecialPointAction })
        action->setEnabled(enabled);
    return true;
}

void ImageWidget::AddFinishNerveGroup(QMenu* menu)
{
    if (!menu->isEmpty())
        menu->addSeparator();
    m_finishSetNerveObjectPointsAction->setText(Translate(this, "Finish nerve points"));
    m_finishSetNerveObjectPointsAction->setEnabled(true);
    menu->addAction(m_finishSetNerveObjectPointsAction);
}

void ImageWidget::SetStudy(Studies::Study* study)
{
    m_study = study;
    // Also runs when the study is null, so an UpdateImage override has to cope with having none.
    UpdateImage();
}

void ImageWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    UpdateImage();
}

// The position in this list is the sharpen factor itself: "Off" is 0 and "x 3" is 3. Reordering or
// inserting items would change the factors that AskSharpenFactor returns.
QStringList ImageWidget::GetSharpenItems()
{
    // A static method has no view to ask for its class, so the context is fixed. The list and the
    // later text lookup thus get the same translations.
    const char* context = "ImageWidget";
    return { QCoreApplication::translate(context, "Off"), QCoreApplication::translate(context, "x 1"),
        QCoreApplication::translate(context, "x 2"), QCoreApplication::translate(context, "x 3"),
        QCoreApplication::translate(context, "x 4"), QCoreApplication::translate(context, "x 5") };
}

int ImageWidget::FindSharpenItem(const QString& text) { return GetSharpenItems().indexOf(text); }

bool ImageWidget::AskThickness(double current, double& out)
{
    bool ok = false;
    // Limits the value to 0 to 20 with one decimal; out keeps its old value when the dialog is
    // cancelled.
    const double value = QInputDialog::getDouble(this, tr("Change thickness"), tr("Thickness:"), current, 0.0, 20.0, 1, &ok);
    if (ok)
        out = value;
    return ok;
}

bool ImageWidget::AskShowDensity(bool current, bool& out)
{
    const QStringList items = { tr("On"), tr("Off") };
    bool ok = false;
    // "On" is item 0, so a current value of true preselects index 0. The answer is compared with
    // the translated text, as the dialog returns text and not an index.
    const QString chosen = QInputDialog::getItem(
        this, tr("Show density value"), tr("Show density value"), items, current ? 0 : 1, false, &ok);
    if (ok)
        out = chosen == tr("On");
    return ok;
}

bool ImageWidget::AskSharpenFactor(int current, int& out)
{
    bool ok = false;
    // The factor doubles as the preselected index, and the list is not editable, so the chosen
    // text is one of the items.
    const QString chosen = QInputDialog::getItem(
        this, tr("Set sharpen factor"), tr("Set sharpen factor"), GetSharpenItems(), current, false, &ok);
    if (ok)
        out = FindSharpenItem(chosen);
    return ok;
}

void ImageWidget::RefreshAfterReset(History::HistorySet* set)
{
    if (set)
        set->UpdateObserver5();
    else
        UpdateImage();
}

void ImageWidget::NotifyOwner()
{
    if (m_ownerView)
        emit m_ownerView->UpdateComponentsSignal();
}

void ImageWidget::NotifyViewStateRestored()
{
    NotifyOwner();
    UpdateImage();
}

Layers::LayerContainer* ImageWidget::GetVolume() const { return m_study ? &m_study->GetLayerContainer() : nullptr; }

Geometry::Geometry* ImageWidget::GetScene() const { return m_study ? m_study->GetCurrentGeometry() : nullptr; }

bool ImageWidget::IsActiveView() const
{
    // A view without an owner layout is never active and so never gets a frame.
    return m_ownerView && m_ownerView->GetViewState().activeImageWidget == this;
}

void ImageWidget::DrawActiveFrame(QPainter& painter) const
{
    if (!IsActiveView())
        return;
    const Math::Color c = ApplicationSettings::ApplicationSettings::Instance().GetColor(27);
    // QColor::fromRgbF expects components from 0 to 1, hence the clamping.
    painter.setPen(QColor::fromRgbF(double(std::clamp(c.r, 0.0f, 1.0f)), double(std::clamp(c.g, 0.0f, 1.0f)),
        double(std::clamp(c.b, 0.0f, 1.0f))));
    painter.setBrush(Qt::NoBrush);
    // The last visible pixel is one less than the size: a view 200 by 100 pixels has its right
    // line at x 199 and its bottom line at y 99.
    const int w = width() - 1, h = height() - 1;
    painter.drawLine(0, 0, w, 0);
    painter.drawLine(w, 0, w, h);
    painter.drawLine(0, 0, 0, h);
    painter.drawLine(0, h, w, h);
}

std::uint8_t ImageWidget::GetSettingsSharpenFactor()
{
    // Clamped while still an int: if it were narrowed first, -1 would become 255 and end up as 5
    // instead of 0.
    return std::uint8_t(std::clamp(ApplicationSettings::ApplicationSettings::Instance().GetSharpenFactor(), 0, 5));
}

void ImageWidget::SetViewTool(int tool)
{
    // Recorded before the write, so the undo step holds the old tool.
    RecordImageViewState();
    ImageViewState& state = GetImageViewState();
    // With ZoomView (3) active, setting 3 again gives 0, while setting 2 switches to panning.
    state.viewTool = state.viewTool == tool ? NoViewTool : tool;
}

void ImageWidget::SetObjectTool(int tool)
{
    RecordImageViewState();
    ImageViewState& state = GetImageViewState();
    state.objectTool = state.objectTool == tool ? NoObjectTool : tool;
}

void ImageWidget::SetShowDensity(bool show)
{
    // An unchanged value returns before recording, so it leaves no empty undo step.
    if (show == GetImageViewState().showDensity)
        return;
    RecordImageViewState();
    GetImageViewState().showDensity = show;
    UpdateImage();
    NotifyOwner();
}

void ImageWidget::SetSharpenFactor(int factor)
{
    // The range check also protects the narrowing below, where 256 would otherwise turn into 0.
    if (factor < 0 || factor > 5 || factor == GetImageViewState().sharpenFactor)
        return;
    RecordImageViewState();
    GetImageViewState().sharpenFactor = std::uint8_t(factor);
    UpdateImage();
    NotifyOwner();
}

} // namespace Zelk::Components
