#include "zelk/components/controls/ButtonFace.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/components/controls/IconWithDisabledState.h"

#include <QAbstractButton>
#include <QIcon>
#include <QString>

namespace Zelk::Components {

void SetButtonFace(QAbstractButton* button, const QString& pictureName, const QString& text)
{
    const QIcon icon = CreateIconWithDisabledState(
        ApplicationSettings::ApplicationSettings::Instance().GetLayoutResourcePath(pictureName));
    button->setIcon(icon);
    button->setText(icon.availableSizes().isEmpty() ? text : QString());
    button->setToolTip(text);
}

} // namespace Zelk::Components
