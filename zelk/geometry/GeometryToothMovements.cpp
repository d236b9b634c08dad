/*
 * Measures how far a tooth has moved from its starting place, in four figures: front to back, in
 * or out of the jaw, at the root tip, and by turning. A measured figure writes a translated text
 * and returns a grade: 0 below the warning level, 1 from the warning level, 2 from the critical
 * level. The three distance figures need a bracket record and use its points where set; otherwise
 * they fall back to the tooth's box and, for height and root, the crown axis left by segmentation.
 * GetMovementWarningColor runs all four and turns the worst grade into a colour.
 */
#include "zelk/geometry/Geometry.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/brackets/GeometryObjectBracket.h"
#include "zelk/geometry/GeometryObjectTypes.h"
#include "zelk/geometry/SceneCodes.h"
#include "zelk/geometry/ToothMove.h"
#include "zelk/math/BoundingBox.h"
#include "zelk/math/Vector.h"

#include <QChar>
#include <QCoreApplication>
#include <QLocale>
#include <QString>

#include <algorithm>
#include <cmath>

namespace Zelk::Geometry {

namespace {

using Thresholds = ApplicationSettings::ApplicationSettings::MovementThresholds;

const Thresholds& GetThresholds()
{
    return ApplicationSettings::ApplicationSettings::Instance().GetMovementThresholds();
}

// Reaching a level counts.
int GradeMovement(float value, float warning, float critical)
{
    // The critical level is tested first because a value beyond it usually passes the warning
    // level too. With levels 2 and 4, 1.9 gives 0, 2.0 gives 1 and 4.0 gives 2.
    if (critical <= value)
        return 2;
    return warning <= value ? 1 : 0;
}

// The FDI number sits in the second byte of a tooth's type code, the lower jaw's flag above it.
int GetFdiNumber(unsigned type) { return static_cast<int>((type >> 8) & 0xFFu); }

// True for positions 1 to 3 of quadrants 1 to 4, so 13 and 41 pass while 14 does not. It decides
// whether extrusion and intrusion get separate levels.
bool IsIncisorOrCanine(int fdi)
{
    const int position = fdi % 10;
    const int quadrant = fdi / 10;
    return quadrant >= 1 && quadrant <= 4 && position >= 1 && position <= 3;
}

// Picks the pair of levels by FDI number. A lower lateral incisor shares the central incisors'
// levels: 42 takes the central pair, 12 the lateral one. Positions 3 to 5 share a pair, and
// whatever is left falls to the molars.
void GetRotationThresholds(int fdi, const Thresholds& t, float& warning, float& critical)
{
    const int quadrant = fdi / 10;
    const int position = fdi % 10;
    const bool upper = quadrant == 1 || quadrant == 2;
    if (position == 1 || (!upper && position == 2)) {
        warning = t.centralIncisorsRotationWarning;
        critical = t.centralIncisorsRotationCritical;
    } else if (position == 2) {
        warning = t.lateralIncisorsRotationWarning;
        critical = t.lateralIncisorsRotationCritical;
    } else if (position >= 3 && position <= 5) {
        warning = t.caninesPremolarsRotationWarning;
        critical = t.caninesPremolarsRotationCritical;
    } else {
        warning = t.molarsRotationWarning;
        critical = t.molarsRotationCritical;
    }
}

QString FormatMillimetres(const char* name, float value)
{
    // A move that rounds to nothing reads 0.00, never -0.00.
    const double shown = std::fabs(value) < 0.005f ? 0.0 : static_cast<double>(value);
    // Both values go into one arg call, so a percent sign in a translated name can't be taken for
    // a placeholder. The number follows the default locale's decimal sign.
    return QStringLiteral("%1: %2mm").arg(QCoreApplication::translate("Geometry", name), QLocale().toString(shown, 'f', 2));
}

QString FormatNotMeasured(const char* name)
{
    return QStringLiteral("%1: %2")
        .arg(QCoreApplication::translate("Geometry", name), QCoreApplication::translate("Geometry", "not measured"));
}

// Unit vector pointing from the second argument to the first. Swapping the arguments turns it
// round, which would make an extrusion read as an intrusion.
Math::Vector GetUnit(const Math::Point& to, const Math::Point& from)
{
    Math::Vector v(to - from);
    v.Normalize();
    return v;
}

// Whether a bracket record holds the two points a figure is measured between; a segmented tooth's
// record holds none of them.
bool HasPoints(const GeometryObjectBracket* bracket, Math::Point (GeometryObjectBracket::*point)(int) const)
{
    // Two points that coincide count as not set. The getter is passed in, so the same test serves
    // the reference points and the long axis points, and a null bracket simply gives false.
    return bracket && (bracket->*point)(0).Distance((bracket->*point)(1)) > 1e-4f;
}

// A tooth without bracket points measured on itself: the middle of its box, and the crown's axis its
// segmentation left (from the crown's middle into the jaw), both where the tooth first stood.
struct OwnToothFrame {
    Math::Point centre;
    Math::Point crown;
    Math::Point root;
    float width = 0.0f;
    bool hasAxis = false;
};

// Box and axis are returned untransformed; callers multiply them by the start matrix and the
// current one to get the two places they compare.
OwnToothFrame GetOwnToothFrame(const Geometry& scene, const GeometryObject& tooth)
{
    OwnToothFrame frame;
    const Math::BoundingBox& box = tooth.GetBoundBox();
    frame.centre = box.GetCenter();
    // The larger horizontal extent of the box stands in for the crown width when there are no
    // measured width points.
    frame.width = std::max(box.max.x - box.min.x, box.max.y - box.min.y);
    Math::Point axis[2];
    const int index = GetToothIndexOfType(static_cast<unsigned>(tooth.GetType()));
    // An axis shorter than 0.001 counts as missing, so GetUnit isn't asked for the direction of a
    // vector with almost no length.
    if (index >= 0 && scene.GetToothAxis(index, axis) && axis[0].Distance(axis[1]) > 0.001f) {
        frame.crown = axis[0];
        frame.root = axis[1];
        frame.hasAxis = true;
    }
    return frame;
}

} // namespace

// The text keeps the sign of the shift while the grade uses its size: a midpoint going from y 10
// to y 8.5 reads -1.50mm and is graded as 1.5. Without a tooth or a record the result is 0 and the
// text is left as it was.
int Geometry::GetAPMovement(const GeometryObject* tooth, QString& text) const
{
    const GeometryObjectBracket* bracket = tooth ? GetToothBracketOfType(static_cast<int>(tooth->GetType())) : nullptr;
    if (!bracket)
        return 0;
    const Math::Matrix model = tooth->GetModelMatrix();
    float v = 0.0f;
    // The y axis runs from front to back.
    if (HasPoints(bracket, &GeometryObjectBracket::GetReferencePoint)) {
        const Math::Point start = (bracket->GetReferencePoint(0) + bracket->GetReferencePoint(1)) * 0.5f;
        const Math::Point moved
            = (bracket->GetReferencePoint(0) * model + bracket->GetReferencePoint(1) * model) * 0.5f;
        v = moved.y - start.y;
    } else {
        const Math::Point centre = GetOwnToothFrame(*this, *tooth).centre;
        // The box centre is compared between the current matrix and the setup matrix (0, 0), so
        // the tooth's starting placement is not counted as movement.
        v = (centre * model).y - (centre * tooth->GetSetupMatrix(0, 0)).y;
    }
    text = FormatMillimetres(QT_TRANSLATE_NOOP("Geometry", "AP Movement"), v);
    const Thresholds& t = GetThresholds();
    return GradeMovement(std::fabs(v), t.apWarning, t.apCritical);
}

// Projects the tooth's shift on its own long axis, so sideways movement doesn't count. A missing
// tooth gives "-" and -1, a value below the real grades. With atSetupStep the current setup step's
// matrix is measured instead of the model matrix.
int Geometry::GetExtrusionIntrusion(const GeometryObject* tooth, QString& text, bool atSetupStep) const
{
    if (!tooth) {
        text = QStringLiteral("-");
        return -1;
    }
    const GeometryObjectBracket* bracket = GetToothBracketOfType(static_cast<int>(tooth->GetType()));
    if (!bracket)
        return 0;
    const bool onBracket = HasPoints(bracket, &GeometryObjectBracket::GetLongAxisPoint);
    const Math::Matrix m
        = atSetupStep ? tooth->GetSetupMatrix(GetSetupStep(), GetSetupStep()) : tooth->GetModelMatrix();
    double side = 0.0;
    if (onBracket) {
        const Math::Point top = bracket->GetLongAxisPoint(1);
        const Math::Vector normal = GetUnit(top, bracket->GetLongAxisPoint(0));
        // With the axis along (0, 0, 1) and a top moved by (1, 0, -0.4), the product is -0.4: an
        // intrusion of 0.40mm, whatever the sideways part.
        side = static_cast<double>(normal.Dot(Math::Vector(top * m - top)));
    } else {
        const OwnToothFrame frame = GetOwnToothFrame(*this, *tooth);
        if (!frame.hasAxis) {
            text = FormatNotMeasured(QT_TRANSLATE_NOOP("Geometry", "Extrusion"));
            return 0;
        }
        // Along the crown's axis out of the jaw.
        const Math::Matrix m0 = tooth->GetSetupMatrix(0, 0);
        const Math::Vector normal = GetUnit(frame.crown * m0, frame.root * m0);
        side = static_cast<double>(normal.Dot(Math::Vector(frame.centre * m - frame.centre * m0)));
    }
    // The tiny tolerance keeps a rounding remainder just below zero from turning an unmoved tooth
    // into an intrusion; it reads as an extrusion of 0.00mm.
    const bool extrusion = side >= -std::ldexp(1.0, -52);
    const float e = static_cast<float>(std::fabs(side));
    text = FormatMillimetres(
        extrusion ? QT_TRANSLATE_NOOP("Geometry", "Extrusion") : QT_TRANSLATE_NOOP("Geometry", "Intrusion"), e);
    const Thresholds& t = GetThresholds();
    // Premolars and molars use one pair of levels for both directions; only incisors and canines
    // tell extrusion from intrusion.
    if (!IsIncisorOrCanine(GetFdiNumber(tooth->GetType())))
        return GradeMovement(e, t.molarsExtIntWarning, t.molarsExtIntCritical);
    return extrusion ? GradeMovement(e, t.incisorsExtrusionWarning, t.incisorsExtrusionCritical)
                     : GradeMovement(e, t.incisorsIntrusionWarning, t.incisorsIntrusionCritical);
}

// Follows a point far down the root instead of the crown, so a tilt shows up even where the crown
// hardly moves. With a crown 8 wide the point lies 16 beyond the root end; on an axis 10 long,
// tilting 5 degrees about the top moves it by about 2.27.
int Geometry::GetRootMovement(const GeometryObject* tooth, QString& text) const
{
    const GeometryObjectBracket* bracket = tooth ? GetToothBracketOfType(static_cast<int>(tooth->GetType())) : nullptr;
    if (!bracket)
        return 0;
    const bool onBracket = HasPoints(bracket, &GeometryObjectBracket::GetLongAxisPoint);
    const Math::Matrix m = tooth->GetModelMatrix();
    float d = 0.0f;
    if (onBracket) {
        // The root tip is taken twice the crown's width beyond the axis' root end.
        const float reach = 2.0f * bracket->GetMeasurementPoint(0).Distance(bracket->GetMeasurementPoint(1));
        const Math::Point a0 = bracket->GetLongAxisPoint(0);
        const Math::Point a1 = bracket->GetLongAxisPoint(1);
        const Math::Point rootBefore = a0 + GetUnit(a0, a1) * reach;
        // The direction is taken again from the moved axis points, so the reach keeps its length
        // whatever the matrix does to the axis.
        const Math::Point rootAfter = a0 * m + GetUnit(a0 * m, a1 * m) * reach;
        d = rootAfter.Distance(rootBefore);
    } else {
        const OwnToothFrame frame = GetOwnToothFrame(*this, *tooth);
        if (!frame.hasAxis) {
            text = FormatNotMeasured(QT_TRANSLATE_NOOP("Geometry", "Root Movement"));
            return 0;
        }
        // The same reach from the crown's middle along its axis into the jaw.
        const Math::Point tip = frame.crown + GetUnit(frame.root, frame.crown) * (2.0f * frame.width);
        d = (tip * m).Distance(tip * tooth->GetSetupMatrix(0, 0));
    }
    text = FormatMillimetres(QT_TRANSLATE_NOOP("Geometry", "Root Movement"), d);
    const Thresholds& t = GetThresholds();
    return GradeMovement(d, t.rootWarning, t.rootCritical);
}

int Geometry::GetRotationMovement(const GeometryObject* tooth, QString& text) const
{
    // Unlike the distance figures, this one needs no bracket record, only a tooth that is not an
    // attachment.
    if (!tooth || tooth->IsAttachment() || !GeometryObjectTypes::IsToothType(tooth->GetType()))
        return 0;
    // Measured anew, so the turn reads right after the move that made it.
    const float angle = MeasureToothMove(*this, *tooth, tooth->GetSetupMatrix(0, 0), tooth->GetModelMatrix()).Degrees();
    text = QStringLiteral("%1: %2%3")
               .arg(QCoreApplication::translate("Geometry", "Rotation"))
               .arg(QLocale().toString(static_cast<double>(angle), 'f', 2))
               .arg(QChar(176));
    float warning = 0.0f;
    float critical = 0.0f;
    GetRotationThresholds(GetFdiNumber(tooth->GetType()), GetThresholds(), warning, critical);
    return GradeMovement(angle, warning, critical);
}

bool Geometry::GetMovementWarningColor(const GeometryObject* tooth, Color& colour) const
{
    QString text;
    // The text is only a scratch buffer here, overwritten by the calls; the grades alone matter.
    const int grades[4] = { GetRotationMovement(tooth, text), GetAPMovement(tooth, text),
        GetExtrusionIntrusion(tooth, text, false), GetRootMovement(tooth, text) };
    // Starting from 0 swallows the -1 that a missing tooth gets from GetExtrusionIntrusion, so it
    // ends as no warning.
    int worst = 0;
    for (int grade : grades)
        worst = std::max(worst, grade);
    if (worst == 0)
        return false;
    // Red for critical, yellow for warning. When the function returns false the colour stays
    // untouched, so the caller must keep its own.
    colour = worst == 2 ? Color(1.0f, 0.0f, 0.0f, 1.0f) : Color(1.0f, 1.0f, 0.0f, 1.0f);
    return true;
}

} // namespace Zelk::Geometry
