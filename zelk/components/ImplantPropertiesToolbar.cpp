#include "zelk/components/ImplantPropertiesToolbar.h"

#include "zelk/utils/Log.h"

#include <QCoreApplication>
#include <QToolBar>
#include <QToolButton>

namespace Zelk::Components {

void ImplantPropertiesToolbar::CreateControls()
{
    if (!toolBar)
        return;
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
        button->setPopupMode(QToolButton::InstantPopup);
        m_controls[control] = button;
    }
}

void ImplantPropertiesToolbar::LockSelectedImplantTriggered()
{
    if (!study)
        return;
    Utils::Log("Implant lock asked for; the scene keeps no lock per implant");
}

} // namespace Zelk::Components
