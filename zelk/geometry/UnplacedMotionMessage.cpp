/*
 * Builds the translated warning for a used motion appliance whose offset lies beyond the cut, or
 * an empty string in other cases.
 */
#include "zelk/geometry/UnplacedMotionMessage.h"

#include "zelk/brackets/Motion.h"
#include "zelk/math/ToothCodes.h"

#include <QCoreApplication>
#include <QLocale>

namespace Zelk::Geometry {

QString UnplacedMotionMessage(const Brackets::Motion& motion, float distance)
{
    const Brackets::BracketSettings& s = motion.GetSettings();
    if (!motion.IsUsed() || s.positioned || !motion.IsOffsetBeyondCut())
        return QString();
    const QLocale locale;
    // The placeholders take the tooth number, the length reached and the length asked, in that
    // order; both lengths get two decimals in the default locale's number format.
    return QCoreApplication::translate("Geometry",
        "The MotionBar of tooth %1 was not placed: the cut across its crown runs only %2 mm from the edge, short "
        "of the %3 mm asked. Take the tooth's points again on the crown's gingival edge, or lower its Distance "
        "to edge.")
        .arg(Math::FdiOfToothIndex(motion.GetToothIndex()))
        .arg(locale.toString(double(motion.GetReachFromEdge()), 'f', 2))
        .arg(locale.toString(double(distance), 'f', 2));
}

} // namespace Zelk::Geometry
