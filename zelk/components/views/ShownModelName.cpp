/*
 * Turns a scene's stored name into display text, looking the translation up anew on each call, so
 * the stored record stays as it is.
 */
#include "zelk/components/views/ShownModelName.h"

#include "zelk/geometry/SceneRecords.h"

#include <QCoreApplication>

namespace Zelk::Components {

QString ShownModelName(const Geometry::Geometry& scene)
{
    const Geometry::SceneRecords& records = Geometry::RecordsOf(scene);
    const QString name = QString::fromStdWString(records.GetName());
    // Both conditions count: a model that is no set-up copy but is named SETUP keeps that name
    // untranslated.
    if (records.IsSetupCopy() && name == QLatin1String("SETUP"))
        return QCoreApplication::translate("Zelk::Components::ShownModelName", "SETUP");
    return name;
}

} // namespace Zelk::Components
