#include "zelk/components/window/ImplantPropertiesActionsGenerator.h"

#include "zelk/applicationsettings/ApplicationSettings.h"

#include <QAction>
#include <QIcon>
#include <QCoreApplication>

// The pictures are drawn by the build into a resource of this library, which a static library must
// register itself; a second registration is ignored.
static void RegisterImplantActionPictures() { Q_INIT_RESOURCE(implant_toolbar_pictures); }

namespace Zelk::ApplicationSettings {

ImplantPropertiesActionsGenerator::ImplantPropertiesActionsGenerator(QObject* parent) : MainActionsGenerator(parent)
{
    RegisterImplantActionPictures();
    const struct {
        const char* name;
        const char* text;
        const wchar_t* icon;
    } rows[] = {
        { "Set leading abutment", QT_TRANSLATE_NOOP("ImplantPropertiesActionsGenerator", "Set leading abutment"),
            L"toolbar/leadingabutment.png" },
        { "Align abutment", QT_TRANSLATE_NOOP("ImplantPropertiesActionsGenerator", "Align abutment"),
            L"toolbar/alignabutment.png" },
        { "Export guiding", QT_TRANSLATE_NOOP("ImplantPropertiesActionsGenerator", "Export guiding"),
            L"toolbar/exportguiding.png" },
        { "Lock implants2", QT_TRANSLATE_NOOP("ImplantPropertiesActionsGenerator", "Lock implant"),
            L"toolbar/unlock2.png" },
        { "Waste implants", QT_TRANSLATE_NOOP("ImplantPropertiesActionsGenerator", "Remove implant"),
            L"toolbar/wasteimplant.png" },
    };
    for (const auto& row : rows) {
        QAction* action = AddAction(row.name, QCoreApplication::translate("ImplantPropertiesActionsGenerator", row.text));
        // The style draws the disabled state: the tool bar is disabled whenever no implant is
        // selected, and its pictures stay readable then.
        action->setIcon(QIcon(ApplicationSettings::Instance().GetLayoutResourcePath(QString::fromWCharArray(row.icon))));
        action->setObjectName(QLatin1String(row.name));
        action->setToolTip(action->text());
    }
}

} // namespace Zelk::ApplicationSettings
