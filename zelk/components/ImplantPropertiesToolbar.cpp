/*
 * Creates the tool bar's buttons and toggles the selected implant's movement lock. The window sets
 * the public pointers from outside: CreateControls needs toolBar, while the lock slot looks up the
 * scene through study on each call, so it follows a change of study or scene.
 */
#include "zelk/components/ImplantPropertiesToolbar.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/components/IconWithDisabledState.h"
#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/Moveable.h"
#include "zelk/studies/Study.h"

#include <QAction>

#include <QCoreApplication>
#include <QToolBar>
#include <QToolButton>

namespace Zelk::Components {

void ImplantPropertiesToolbar::CreateControls()
{
    if (!toolBar)
        return;
    // The order must match the Control enum, because the index is the control's number. "Rotation"
    // therefore appears twice: at 5 for the abutment and at 12 for the guiding. The macro only
    // marks the texts for translation; they are translated when the buttons are made.
    static const char* const names[ControlCount] = {
        QT_TRANSLATE_NOOP("ImplantPropertiesToolbar", "Brand"),
        QT_TRANSLATE_NOOP("ImplantPropertiesToolbar", "Type"),
        QT_TRANSLATE_NOOP("ImplantPropertiesToolbar", "Diameter"),
        QT_TRANSLATE_NOOP("ImplantPropertiesToolbar", "Length"),
        QT_TRANSLATE_NOOP("ImplantPropertiesToolbar", "Angle"),
        QT_TRANSLATE_NOOP("ImplantPropertiesToolbar", "Rotation"),
        QT_TRANSLATE_NOOP("ImplantPropertiesToolbar", "Gingival length"),
        QT_TRANSLATE_NOOP("ImplantPropertiesToolbar", "Crown length"),
        QT_TRANSLATE_NOOP("ImplantPropertiesToolbar", "Guiding type"),
        QT_TRANSLATE_NOOP("ImplantPropertiesToolbar", "Guiding length"),
        QT_TRANSLATE_NOOP("ImplantPropertiesToolbar", "Cylinder distance"),
        QT_TRANSLATE_NOOP("ImplantPropertiesToolbar", "Inner diameter"),
        QT_TRANSLATE_NOOP("ImplantPropertiesToolbar", "Rotation"),
        QT_TRANSLATE_NOOP("ImplantPropertiesToolbar", "Height above implant"),
    };
    for (int control = 0; control < ControlCount; ++control) {
        auto* button = new QToolButton(toolBar);
        button->setText(QCoreApplication::translate("ImplantPropertiesToolbar", names[control]));
        // With InstantPopup a press opens the button's menu at once; no menu is attached here.
        button->setPopupMode(QToolButton::InstantPopup);
        m_controls[control] = button;
    }
}

void ImplantPropertiesToolbar::LockSelectedImplantTriggered()
{
    Geometry::Geometry* scene = study ? study->GetCurrentGeometry() : nullptr;
    if (!scene)
        return;
    const std::vector<Geometry::Moveable*>& implants = scene->GetImplants();
    const int selected = scene->GetParameters().selectedImplant;
    // The selection may be negative, past the end or point to an empty entry. The sign is tested
    // before the cast to size_t, which would turn -1 into a huge index. With three implants, 0 to
    // 2 pass.
    if (selected < 0 || selected >= static_cast<int>(implants.size()) || !implants[std::size_t(selected)])
        return;
    Geometry::Moveable* implant = implants[std::size_t(selected)];
    const bool locked = implant->IsMovementLocked();
    // The action is optional: without it the lock still toggles and only the icon update is
    // skipped.
    if (lockImplantsAction) {
        const QString icon = locked ? QStringLiteral("toolbar/lock2.png") : QStringLiteral("toolbar/unlock2.png");
        lockImplantsAction->setIcon(CreateIconWithDisabledState(
            ApplicationSettings::ApplicationSettings::Instance().GetLayoutResourcePath(icon)));
    }
    implant->SetMovementLocked(!locked);
}

} // namespace Zelk::Components
