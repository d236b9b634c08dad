/*
 * Leads through nine steps, each a page of a tab widget, and sets up the host window for the step
 * chosen. A page change runs TabWidgetCurrentChanged, which triggers view actions, raises another
 * tab, and depending on the step sets what the layout shows or starts work in the current scene;
 * the buttons start single jobs. Window actions are reached by object name through Trigger, tabs
 * and layout through m_host, the scene through the study. Without a host or a study a page change
 * does nothing.
 */
#include "zelk/components/tabs/guide/GuideTabWidget.h"

#include "zelk/components/views/BaseViewWidget.h"
#include "zelk/geometry/GeometryObjectJobs.h"
#include "zelk/geometry/SceneMeasurementModes.h"
#include "zelk/geometry/SceneObjects.h"
#include "zelk/geometry/ScenePicking.h"
#include "zelk/layers/LayerContainer.h"
#include "zelk/studies/Study.h"

#include <QAction>
#include <QEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace Zelk::Components {

namespace {

// The tab type ids of the tabs the steps bring to the front.
constexpr int kFilterTab = 7;
constexpr int kOrientationTab = 8;
constexpr int kObjectsTab = 14;
constexpr int kSurgeryTab = 16;
constexpr int kWaferTab = 18;

// Kept untranslated: the macro only marks the texts for the translation tools, and RetranslateUi
// translates them with tr. The context named here has to stay the one tr uses for this class.
const char* const kPageTitles[9] = { QT_TRANSLATE_NOOP("Zelk::Components::GuideTabWidget", "1. Import DICOM files"),
    QT_TRANSLATE_NOOP("Zelk::Components::GuideTabWidget", "2. Bone filters"),
    QT_TRANSLATE_NOOP("Zelk::Components::GuideTabWidget", "3. Global coordinate system"),
    QT_TRANSLATE_NOOP("Zelk::Components::GuideTabWidget", "4. Zelk model"),
    QT_TRANSLATE_NOOP("Zelk::Components::GuideTabWidget", "5. Superimposition"),
    QT_TRANSLATE_NOOP("Zelk::Components::GuideTabWidget", "6. Create 3D objects"),
    QT_TRANSLATE_NOOP("Zelk::Components::GuideTabWidget", "7. Surgery"),
    QT_TRANSLATE_NOOP("Zelk::Components::GuideTabWidget", "8. Movements"),
    QT_TRANSLATE_NOOP("Zelk::Components::GuideTabWidget", "9. Wafer") };

// Indexed by Button, so the order has to follow that enum, as does the order of handlers in the
// constructor.
const char* const kButtonTexts[GuideTabWidget::ButtonCount]
    = { QT_TRANSLATE_NOOP("Zelk::Components::GuideTabWidget", "Import DICOM files"),
          QT_TRANSLATE_NOOP("Zelk::Components::GuideTabWidget", "Open Zelk model"),
          QT_TRANSLATE_NOOP("Zelk::Components::GuideTabWidget", "Remove bases"),
          QT_TRANSLATE_NOOP("Zelk::Components::GuideTabWidget", "Remove invisible (cut) objects"),
          QT_TRANSLATE_NOOP("Zelk::Components::GuideTabWidget", "Show Maxilla"),
          QT_TRANSLATE_NOOP("Zelk::Components::GuideTabWidget", "Show Mandible"),
          QT_TRANSLATE_NOOP("Zelk::Components::GuideTabWidget", "Split object"),
          QT_TRANSLATE_NOOP("Zelk::Components::GuideTabWidget", "Oclussion") };

} // namespace

// m_host is taken from the parent once and is null when the parent is no GuideTabHost; a later
// change of parent does not alter it.
GuideTabWidget::GuideTabWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : TabVisibility(title, parent, flags, 10)
    , m_host(dynamic_cast<GuideTabHost*>(parent))
    , m_pages(new QTabWidget(this))
{
    setObjectName(QStringLiteral("Guide"));
    setMinimumSize(150, 100);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pages);

    void (GuideTabWidget::*const handlers[ButtonCount])() = { &GuideTabWidget::OpenDICOMSButtonClickedSlot,
        &GuideTabWidget::OpenZELKButtonClickedSlot, &GuideTabWidget::OpenRemoveBasesButtonClickedSlot,
        &GuideTabWidget::RemoveHiddenObjectsButtonClickedSlot, &GuideTabWidget::MaxillaButtonClickedSlot,
        &GuideTabWidget::MandibleButtonClickedSlot, &GuideTabWidget::SplitObjectButtonClickedSlot,
        &GuideTabWidget::OclussionButtonClickedSlot };
    for (int b = 0; b < ButtonCount; ++b) {
        m_buttons[b] = new QPushButton(this);
        connect(m_buttons[b], &QPushButton::clicked, this, handlers[b]);
    }
    // The buttons of each page, left to right; pages 2, 3 and 9 have none.
    const std::vector<Button> pageButtons[9] = { { OpenDicom }, {}, {}, { OpenModel, RemoveBases, RemoveHidden },
        { Maxilla, Mandible }, {}, { SplitObject }, { Occlusion }, {} };
    for (int page = 0; page < 9; ++page) {
        auto* widget = new QWidget(m_pages);
        // Page 5 gets the row layout and its margins although it has no buttons.
        const bool row = !pageButtons[page].empty() || page == 5;
        QBoxLayout* box = row ? static_cast<QBoxLayout*>(new QHBoxLayout(widget)) : new QVBoxLayout(widget);
        box->setContentsMargins(row ? QMargins(20, 0, 20, 0) : QMargins());
        for (Button b : pageButtons[page]) {
            m_buttons[b]->setParent(widget);
            box->addWidget(m_buttons[b], 0, Qt::AlignLeft);
        }
        // The empty widget takes the spare width, so the buttons stay at the left.
        if (!pageButtons[page].empty())
            box->addWidget(new QWidget(widget), 1);
        m_pages->addTab(widget, QString());
    }
    // Connected after the pages are added, because QTabWidget emits currentChanged when the first
    // one becomes current, and that would call the step handler during construction.
    connect(m_pages, &QTabWidget::currentChanged, this, &GuideTabWidget::TabWidgetCurrentChanged);
    RetranslateUi();
}

void GuideTabWidget::RetranslateUi()
{
    for (int page = 0; page < 9; ++page)
        m_pages->setTabText(page, tr(kPageTitles[page]));
    for (int b = 0; b < ButtonCount; ++b)
        m_buttons[b]->setText(tr(kButtonTexts[b]));
}

void GuideTabWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
    TabVisibility::changeEvent(event);
}

// An unknown name or a host that is no widget is passed over in silence, so renaming an action in
// the window makes a step lose its effect without a message.
void GuideTabWidget::Trigger(const char* name) const
{
    // By object name: the texts change with the language. The host, not the parent: a window may
    // move its tabs into a panel of its own.
    if (auto* window = dynamic_cast<QWidget*>(m_host))
        if (auto* action = window->findChild<QAction*>(QLatin1String(name)))
            action->trigger();
}

void GuideTabWidget::Raise(int tabType) const
{
    if (m_host)
        m_host->RaiseGuideTab(tabType);
}

// Asks the host for the layout at each call, so a call after a view action reaches the layout the
// host reports by then.
void GuideTabWidget::SetLayout(bool volume, bool objects, bool planes) const
{
    if (BaseViewWidget* layout = m_host ? m_host->GetGuideLayout() : nullptr) {
        layout->SetShowVolume(volume);
        layout->SetShow3DObjects(objects);
        layout->SetShowPlanes(planes);
    }
}

void GuideTabWidget::ClearPickedPoints() const
{
    if (Geometry::Geometry* scene = GetStudy() ? GetStudy()->GetCurrentGeometry() : nullptr)
        Geometry::PickingOf(*scene).ClearPickedPoints();
}

void GuideTabWidget::NotifyComponents() const
{
    if (GetStudy())
        GetStudy()->ComponentsChanged();
}

// The one button handler that asks for no study, so an import can be started before there is one.
void GuideTabWidget::OpenDICOMSButtonClickedSlot() { Trigger("Import DICOM files"); }

void GuideTabWidget::OpenZELKButtonClickedSlot()
{
    if (GetStudy())
        Trigger("Open model file");
}

void GuideTabWidget::OpenRemoveBasesButtonClickedSlot()
{
    if (!m_host || !GetStudy())
        return;
    Raise(kSurgeryTab);
    Trigger("Front view");
    if (Geometry::Geometry* scene = GetStudy()->GetCurrentGeometry())
        Geometry::StartCuttingPolygon(*scene);
}

void GuideTabWidget::RemoveHiddenObjectsButtonClickedSlot()
{
    // The condition of the ?: is m_host && GetStudy() as a whole, so a null study is not
    // dereferenced.
    if (Geometry::Geometry* scene = m_host && GetStudy() ? GetStudy()->GetCurrentGeometry() : nullptr)
        Geometry::ItemsOf(*scene).RemoveHiddenObjects();
}

void GuideTabWidget::MaxillaButtonClickedSlot()
{
    // This range and the mandible's do not overlap: 0 to 0xFF00 here, the same span moved up by
    // 0x10000 there. The last page's 0 to 0x1FF00 covers both.
    if (Geometry::Geometry* scene = m_host && GetStudy() ? GetStudy()->GetCurrentGeometry() : nullptr)
        Geometry::ItemsOf(*scene).ShowOnlyTypeRange(0, 0xFF00);
}

void GuideTabWidget::MandibleButtonClickedSlot()
{
    if (Geometry::Geometry* scene = m_host && GetStudy() ? GetStudy()->GetCurrentGeometry() : nullptr)
        Geometry::ItemsOf(*scene).ShowOnlyTypeRange(0x10000, 0x1FF00);
}

void GuideTabWidget::SplitObjectButtonClickedSlot()
{
    if (Geometry::Geometry* scene = m_host && GetStudy() ? GetStudy()->GetCurrentGeometry() : nullptr)
        Geometry::GeometryObjectJobs::StartSplitObject(*scene);
}

void GuideTabWidget::OclussionButtonClickedSlot()
{
    if (GetStudy())
        Trigger("Show occlusion");
}

// Indexes count from 0, so case 5 is the page titled 6. Cases 2, 6 and 8 do not call
// ClearPickedPoints themselves, and cases 4, 7 and 8 do not call SetLayout, so they give the
// layout no new choice of volume, objects and planes.
void GuideTabWidget::TabWidgetCurrentChanged(int index)
{
    Studies::Study* study = GetStudy();
    if (!m_host || !study)
        return;
    Geometry::Geometry* scene = study->GetCurrentGeometry();
    switch (index) {
    case 0:
    case 1:
        ClearPickedPoints();
        Trigger("DICOM view");
        Raise(kFilterTab);
        // On the second page only, a lower limit below 500 is replaced by the range 1500..4095:
        // 499 is replaced, 500 stays. A higher limit chosen earlier thus survives a return to this
        // page.
        if (index == 1 && study->GetLayerContainer().GetViewState().volumeRange[0] < 500)
            study->GetLayerContainer().SetVolumeRange(1500, 4095);
        // Page 0 shows the planes alone, page 1 the volume alone.
        SetLayout(index == 1, false, index == 0);
        NotifyComponents();
        break;
    case 2:
        Trigger("One view");
        Raise(kOrientationTab);
        SetLayout(true, false, false);
        Trigger("Front view");
        if (scene)
            Geometry::PickingOf(*scene).StartCoordinateSystemPoints();
        else
            NotifyComponents();
        break;
    case 3:
        ClearPickedPoints();
        Trigger("One view");
        Raise(kObjectsTab);
        SetLayout(false, true, false);
        Trigger("Front view");
        break;
    case 4:
        ClearPickedPoints();
        Trigger("Superimposition view");
        Raise(kObjectsTab);
        break;
    case 5:
        ClearPickedPoints();
        Trigger("One view");
        // The only step that turns on the volume and the objects together.
        SetLayout(true, true, false);
        Trigger("Front view");
        Raise(kFilterTab);
        // Only the free objects without a type stay in view.
        if (scene)
            Geometry::ItemsOf(*scene).ShowOnlyTypeRange(unsigned(-1), unsigned(-1));
        else
            NotifyComponents();
        break;
    case 6:
        Trigger("One view");
        SetLayout(false, true, false);
        Trigger("Front view");
        Raise(kSurgeryTab);
        // Starts the same job as the Remove bases button, here after the layout is set to objects
        // only.
        if (scene)
            Geometry::StartCuttingPolygon(*scene);
        break;
    case 7:
        ClearPickedPoints();
        Trigger("Four views");
        Raise(kObjectsTab);
        break;
    case 8:
        Trigger("One view");
        Trigger("Front view");
        Raise(kWaferTab);
        // The view is already set when the scene is touched, and without a scene the step ends
        // there. The polygon is prepared here, not started as in case 6.
        if (scene) {
            Geometry::ItemsOf(*scene).ShowOnlyTypeRange(0, 0x1FF00);
            Geometry::PrepareCuttingPolygon(*scene);
        }
        break;
    default:
        break;
    }
}

} // namespace Zelk::Components
