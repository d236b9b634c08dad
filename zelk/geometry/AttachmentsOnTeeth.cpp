/*
 * Creates, places, replaces and removes the attachments on teeth. A library shape becomes a mesh
 * object, gets a free code of its tooth, is adopted by the scene and is then snapped onto the
 * tooth surface by casting rays from the shape's critical points. The placement lives in a
 * separate bracket record; its matrix is copied to the object and to the object's own bracket
 * data, and these must stay in step. Changes to the tooth are recorded in a history set before
 * they are made, and a set is either handed in by the caller or becomes an undo step of its own.
 */
#include "zelk/geometry/AttachmentsOnTeeth.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/brackets/AttachmentShapeSource.h"
#include "zelk/brackets/BracketSettings.h"
#include "zelk/brackets/BracketCatalogue.h"
#include "zelk/brackets/HistoryCommandAttachmentPlacement.h"
#include "zelk/brackets/ToothBracket.h"
#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/HistoryCommandAddedItem.h"
#include "zelk/geometry/HistoryCommandGeometryObject.h"
#include "zelk/geometry/MotionFitContext.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"
#include "zelk/math/Matrix.h"
#include "zelk/math/Plane.h"
#include "zelk/math/Vector.h"
#include "zelk/utils/Log.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

namespace Zelk::Geometry::AttachmentsOnTeeth {

namespace {

// The kinds run without a gap from 1, because the range checks test from kClassic to kOther and
// the colour is found as 30 + kind - 1, which gives 30, 31 and 32.
constexpr int kClassic = 1;
constexpr int kRecessed = 2;
constexpr int kOther = 3;
// The settings' colours of the three kinds, classic first.
constexpr int kFirstAttachmentColour = 30;
// EditAttachment compares the tooth's alpha with exactly this value before it makes the tooth
// opaque again, so a tooth with another alpha keeps it when its recessed attachment is removed.
constexpr float kSeeThrough = 0.4f;
constexpr float kOpaque = 1.0f;
// Also the upper limit of the searches: the comparisons are strict, so a face this far away or
// farther counts as no hit.
constexpr float kNoHit = 10000.0f;
// A miss weighs as much as a hit 10 units away. Two points at distances 0.2 and 0.3 and a third
// that misses score 10.5, so turns that keep the points over the tooth tend to win.
constexpr float kMissPenalty = 10.0f;
// The bracket library whose placement a new attachment's record starts from.
constexpr int kTemplateBracketLibrary = 109;

// The tooth surface in the tooth's own coordinates, and the distance from a point along a
// direction to the nearest face in front of it that faces the point.
class Surface {
public:
    explicit Surface(const GeometryObject& tooth)
        : m_tooth(tooth)
    {
    }

    // Tests every face without any search structure, so the cost grows with the face count times
    // the number of rays. The result is measured in lengths of the direction vector and is a true
    // distance only for a unit vector, which Direction supplies.
    bool Distance(const Math::Point& from, const Math::Vector& direction, float& distance) const
    {
        const RenderableVertex* v = m_tooth.GetVertices();
        const unsigned count = m_tooth.GetVertexCount();
        bool hit = false;
        distance = kNoHit;
        for (unsigned f = 0; f < m_tooth.GetFaceCount(); ++f) {
            // A face with an index outside the vertex array is skipped, so a damaged mesh cannot
            // cause a read past its end.
            const auto& c = m_tooth.GetFaces()[f].indices;
            if (c[0] >= count || c[1] >= count || c[2] >= count)
                continue;
            float t = 0.0f;
            // A point on the surface (within rounding) touches it.
            if (Intersect(from, direction, v[c[0]].position, v[c[1]].position, v[c[2]].position, t) && t >= -1e-4f
                && std::max(t, 0.0f) < distance) {
                // A slightly negative distance such as -0.00005 counts as touching and is stored
                // as 0, while -0.001 lies behind the point and is refused.
                distance = std::max(t, 0.0f);
                hit = true;
            }
        }
        return hit;
    }

private:
    // Moller-Trumbore, front faces only: the ray meets the face from its outer side.
    static bool Intersect(const Math::Point& o, const Math::Vector& d, const Math::Point& a, const Math::Point& b,
        const Math::Point& c, float& t)
    {
        const Math::Vector e1(b - a), e2(c - a);
        const Math::Vector normal = e1.Cross(e2);
        // Faces turned away from the ray and faces parallel to it are dropped here. This relies on
        // the winding of the corners: with the opposite winding the ray would meet the far side of
        // the tooth.
        if (normal.Dot(d) >= 0.0f)
            return false;
        const Math::Vector p = d.Cross(e2);
        const float det = e1.Dot(p);
        if (std::abs(det) < 1e-12f)
            return false;
        const float inverse = 1.0f / det;
        const Math::Vector s(o - a);
        const float u = s.Dot(p) * inverse;
        // The small slack at the borders keeps a ray that runs along the edge between two faces
        // from slipping through both because of rounding.
        if (u < -1e-6f || u > 1.0f + 1e-6f)
            return false;
        const Math::Vector q = s.Cross(e1);
        const float w = d.Dot(q) * inverse;
        if (w < -1e-6f || u + w > 1.0f + 1e-6f)
            return false;
        t = e2.Dot(q) * inverse;
        return true;
    }

    // Only a reference is kept, so the tooth must outlive the surface and keep its mesh meanwhile.
    const GeometryObject& m_tooth;
};

// Copies the points out, so that the search can turn them freely; the settings change only when
// StorePositionPoints writes them back.
Math::Point* PositionPoints(Brackets::BracketSettings& s, Math::Point out[4])
{
    for (int i = 0; i < 4; ++i)
        out[i] = s.positionPoints[i].position;
    return out;
}

void StorePositionPoints(Brackets::BracketSettings& s, const Math::Point p[4])
{
    for (int i = 0; i < 4; ++i)
        s.positionPoints[i].position = p[i];
}

// The order of the three points fixes the sign of the normal, and with it the side toward which
// the attachment is moved. Point 2 plays no part.
Math::Vector Direction(const Math::Point p[4])
{
    Math::Plane plane;
    plane.SetByPoints(p[3], p[1], p[0]);
    Math::Vector n = plane.normal;
    n.Normalize();
    return n;
}

// Turns the four points by k, given in the attachment frame e.
void TurnPoints(Math::Point p[4], const Math::Matrix& e, const Math::Matrix& k)
{
    // The points are stored in the tooth's coordinates while k is given in the attachment's, so
    // they go through the inverse of e, are turned, and come back through e. If e cannot be
    // inverted they stay unturned.
    Math::Matrix inverse = e;
    if (!inverse.Invert())
        return;
    for (int i = 0; i < 4; ++i)
        p[i] = ((p[i] * inverse) * k) * e;
}

// The centre is the fixed point of the result whatever the angle. With the centre at (1, 0, 0), no
// inner frame and 180 degrees, the point (3, 0, 0) moves to (2, 0, 0), turns to (-2, 0, 0) and
// comes back as (-1, 0, 0). With an inner frame the turn is about the direction which that frame
// maps to Y.
Math::Matrix TurnAbout(const Math::Point& centre, const Math::Matrix* into, float degrees)
{
    // translation to centre x (into^-1) x rotation about Y x into x translation back
    Math::Matrix m;
    m.Translate(centre.x, centre.y, centre.z);
    if (into) {
        Math::Matrix back = *into;
        if (back.Invert())
            m.Multiply(back);
    }
    m.RotateY(degrees);
    if (into)
        m.Multiply(*into);
    m.Translate(-centre.x, -centre.y, -centre.z);
    return m;
}

// The sum of the distances of the critical points (other than the skipped ones) placed by e,
// turned by k in the attachment frame, along the direction of the turned frame; 10 for a miss.
float Score(const Surface& surface, const Math::Point p[4], const Math::Matrix& e, const Math::Matrix& k,
    const std::vector<Math::Point>& critical, int skipA, int skipB, int& nearest, bool& anyHit)
{
    // The turn is tried on a copy, because the direction of the rays has to turn along with the
    // critical points.
    Math::Point turned[4] = { p[0], p[1], p[2], p[3] };
    TurnPoints(turned, e, k);
    const Math::Vector n = Direction(turned);
    float sum = 0.0f;
    float closest = kNoHit;
    anyHit = false;
    nearest = -1;
    for (int i = 0; i < static_cast<int>(critical.size()); ++i) {
        // Skipped points are the contacts already found; they lie on the axis of the turn and
        // would add nothing that tells the angles apart.
        if (i == skipA || i == skipB)
            continue;
        float d = 0.0f;
        if (surface.Distance((critical[static_cast<std::size_t>(i)] * k) * e, n, d)) {
            sum += d;
            anyHit = true;
            // The index of the closest hit becomes the second contact in the caller; it stays -1
            // when every ray misses.
            if (d < closest) {
                closest = d;
                nearest = i;
            }
        } else {
            sum += kMissPenalty;
        }
    }
    return sum;
}

} // namespace

int GetNextAttachmentCode(const Geometry& scene, const GeometryObject& tooth)
{
    // Codes are negative and count downwards from the tooth's type. For type 2816 and nine
    // attachments per tooth they run from -28161 to -28169.
    const int first = -(tooth.GetType() * 10) - 1;
    const int last = first - (kMostAttachmentsPerTooth - 1);
    int smallest = 0;
    for (const Moveable* item : scene.GetObjects()) {
        const int code = GetItemType(item);
        // Zero can serve as the mark for "none found", since a code in the range is never zero.
        if (code <= first && code >= last)
            smallest = smallest == 0 ? code : std::min(smallest, code);
    }
    if (smallest == 0)
        return first;
    // New codes continue below the lowest one in use, and gaps wait: with -28161 and -28163 taken
    // the next is -28164, and -28162 is reused only once -28169 is taken.
    if (smallest - 1 >= last)
        return smallest - 1;
    for (int code = first; code >= last; --code)
        if (!scene.GetGeometryObjectOfType(code))
            return code;
    return 0;
}

// The new object belongs to the caller until the scene adopts it. It has its geometry, normals and
// box limits, but no code, name, colour or tooth yet.
GeometryObject* CreateAttachmentObject(Geometry& scene, int library, int size)
{
    Brackets::AttachmentShape shape;
    if (!Brackets::AttachmentShapeSource::GetAttachmentShape(library, size, shape)) {
        Utils::Log("Geometry::CreateAttachmentObject no attachment %d of library %d", size, library);
        return nullptr;
    }
    auto* object = new GeometryObject(&scene, false, &scene);
    const std::size_t faces = shape.mesh.faces.size() / 3;
    object->CreateVertices(static_cast<unsigned>(shape.mesh.points.size()));
    object->CreateFaces(static_cast<unsigned>(faces));
    for (std::size_t i = 0; i < shape.mesh.points.size(); ++i)
        object->GetVertices()[i].position = shape.mesh.points[i];
    for (std::size_t f = 0; f < faces; ++f) {
        RenderableFace& face = object->GetFaces()[f];
        // The shape keeps its faces as one flat list with three indices per face, so face 2 starts
        // at entry 6. The raw copy needs the list's elements to have the same type size as
        // face.indices.
        std::memcpy(face.indices, &shape.mesh.faces[3 * f], sizeof face.indices);
        face.flags = RenderableFace::Smooth;
    }
    // Normals depend on the positions, the corner indices and the smoothing flags, so they are
    // computed after all of these are filled in.
    object->CalculateNormals();
    object->CalculateBoundBoxLimits();
    return object;
}

bool AddAttachmentToTooth(
    Geometry& scene, GeometryObject* tooth, GeometryObject* attachment, int kind, History::HistorySet* into)
{
    // Takes over the attachment: when the tooth is null or has no free code the object is released
    // here, and the caller must not touch it after a false result.
    if (!attachment)
        return false;
    const int code = tooth ? GetNextAttachmentCode(scene, *tooth) : 0;
    if (code == 0) {
        Utils::Log("Geometry::AddAttachmentToTooth tooth %d carries no more attachments (%d)",
            tooth ? tooth->GetType() : -1, kMostAttachmentsPerTooth);
        if (attachment->Release())
            delete attachment;
        return false;
    }
    // With a set handed in, the commands join it and the caller adds it to the history; without
    // one, this call makes an undo step of its own.
    std::unique_ptr<History::HistorySet> own;
    if (!into)
        own = std::make_unique<History::HistorySet>();
    History::HistorySet* set = into ? into : own.get();
    // Taken before the attachment list grows, so that undo restores the shorter list.
    set->AddCommand(new HistoryCommandGeometryObject(set, HistoryCommandGeometryObject::Parameters, tooth));
    // A see-through tooth of a selected recessed attachment is shown whole again.
    if (const GeometryObject* selected = scene.GetSelectedGeometryObject())
        if (selected->IsAttachment() && selected->GetObjectParameters().attachmentType == kRecessed)
            if (GeometryObject* owner = selected->GetObjectParameters().attachmentTooth)
                owner->SetTransparency(kOpaque, set);

    // Counted before the new one is listed, so a tooth with two attachments names the next one
    // number 3.
    const std::size_t existing = tooth->GetObjectParameters().attachments.size();
    const std::wstring name = tooth->GetDisplayName() + L" - "
        + QCoreApplication::translate("Geometry", "Attachment").toStdWString() + L" " + std::to_wstring(existing + 1);
    attachment->SetNameValue(name);
    attachment->GetObjectParameters().attachmentType = kind;
    attachment->GetObjectParameters().lowerJaw = tooth->GetObjectParameters().lowerJaw;
    attachment->SetAttachmentOf(static_cast<unsigned>(code), tooth);
    tooth->CalculateLocalAxes();
    attachment->CalculateBoundBox();
    attachment->CalculateLocalAxes();
    scene.AdoptObject(attachment);
    set->AddCommand(new HistoryCommandAddedItem(set, &scene, attachment, HistoryCommandAddedItem::Objects));
    auto& list = tooth->GetObjectParameters().attachments;
    if (std::find(list.begin(), list.end(), attachment) == list.end())
        list.push_back(attachment);

    // An attachment whose kind is switched off is still added and recorded, but it is not selected
    // and the tooth is not made see-through for something that is not shown.
    const GeometryParameters& p = scene.GetParameters();
    const bool hidden = kind == kClassic ? p.attachmentsDisabled
                                         : (kind == kRecessed ? p.negativeAttachmentsDisabled : p.otherAttachmentsDisabled);
    if (!hidden) {
        if (kind == kRecessed)
            tooth->SetTransparency(kSeeThrough, set);
        scene.SelectGeometryItem(code, true, set);
    }
    if (own)
        History::HistoryManager::Instance().AddHistorySet(own.release());
    scene.NotifyModified();
    scene.NotifyGeometryChanged();
    scene.NotifyComponentsChanged();
    return true;
}

// All meshes of one call share one undo step. The index next marks the first mesh not yet dealt
// with, and whatever is left from there on is deleted, so the caller owns none of the meshes
// afterwards.
int AttachImportedMeshes(Geometry& scene, GeometryObject* tooth, const std::vector<GeometryObject*>& meshes, int kind)
{
    const auto drop = [](GeometryObject* mesh) {
        if (mesh && mesh->Release())
            delete mesh;
    };
    std::size_t next = 0;
    int attached = 0;
    auto set = std::make_unique<History::HistorySet>();
    // A null tooth skips this loop altogether, so all meshes are dropped below and the result is
    // 0.
    for (; tooth && next < meshes.size(); ++next) {
        GeometryObject* mesh = meshes[next];
        // An empty mesh ends the import without advancing next. Of two good meshes, an empty one
        // and another good one, the first two are attached and the last two deleted, and 2 is
        // returned.
        if (!mesh || mesh->GetVertexCount() == 0 || mesh->GetFaceCount() == 0)
            break;
        mesh->SetColorValue(
            ApplicationSettings::ApplicationSettings::Instance().GetColor(kFirstAttachmentColour + kind - 1));
        // A refused mesh is deleted there, and so are the ones after it here.
        if (!AddAttachmentToTooth(scene, tooth, mesh, kind, set.get())) {
            ++next;
            break;
        }
        ++attached;
    }
    for (; next < meshes.size(); ++next)
        drop(meshes[next]);
    if (attached > 0)
        History::HistoryManager::Instance().AddHistorySet(set.release());
    return attached;
}

// Works in three steps: slide the attachment along its direction until the first critical point
// touches, tilt it about that contact until a second point comes near, then roll it about the line
// through both. The points in the record are written back after each step, because the position
// matrix is computed from them.
void PlaceAttachmentOnTooth(const GeometryObject* tooth, GeometryObject* attachment, Brackets::ToothBracket& placement,
    const std::vector<Math::Point>& criticalPoints, bool keepOrientation)
{
    if (!tooth || !attachment || !placement.HasAllReferencePoints() || criticalPoints.empty())
        return;
    Brackets::BracketSettings& s = placement.GetSettings();
    const Surface surface(*tooth);
    Math::Point p[4];
    PositionPoints(s, p);

    // The first contact: the nearest critical point along the attachment's direction.
    Math::Matrix e = Brackets::ToothBracket::GetPositionMatrixOf(s);
    Math::Vector n = Direction(p);
    float d = kNoHit;
    int first = -1;
    for (int i = 0; i < static_cast<int>(criticalPoints.size()); ++i) {
        float distance = 0.0f;
        if (surface.Distance(criticalPoints[static_cast<std::size_t>(i)] * e, n, distance) && distance < d) {
            d = distance;
            first = i;
        }
    }
    // With no contact the record and the object are left as they were, so callers have to give the
    // attachment its starting matrix themselves.
    if (first < 0)
        return;
    // All four points move by the same vector, so the orientation is kept; n has unit length, so
    // the first contact lands on the surface.
    for (Math::Point& q : p)
        q = q + n * d;
    StorePositionPoints(s, p);

    // With keepOrientation the slide above is the whole placement, and the second point set is not
    // rewritten either.
    if (!keepOrientation) {
        // Tilt about the first contact.
        e = Brackets::ToothBracket::GetPositionMatrixOf(s);
        const Math::Point contact = criticalPoints[static_cast<std::size_t>(first)];
        float best = kNoHit;
        int bestAngle = 0, second = -1;
        bool counted = false;
        // Tries 90 angles in steps of two degrees; 90 itself is left out. The comparison is
        // strict, so the first of several equally good angles is kept.
        for (int a = -90; a <= 88; a += 2) {
            int nearest = -1;
            bool anyHit = false;
            const float sum = Score(surface, p, e, TurnAbout(contact, nullptr, static_cast<float>(a)), criticalPoints,
                first, -1, nearest, anyHit);
            // An angle at which no ray hits is ignored even if its sum is low, which guarantees
            // that second is a valid index once counted is set. A shape with a single critical
            // point never gets that far: its only point is skipped, and both tilt and roll are
            // left out.
            if (anyHit && sum < best) {
                best = sum;
                bestAngle = a;
                second = nearest;
                counted = true;
            }
        }
        if (counted) {
            TurnPoints(p, e, TurnAbout(contact, nullptr, static_cast<float>(bestAngle)));
            StorePositionPoints(s, p);
            e = Brackets::ToothBracket::GetPositionMatrixOf(s);
            // Roll about the line through both contacts.
            const Math::Point other = criticalPoints[static_cast<std::size_t>(second)];
            // The plane through the two contacts and the attachment's origin supplies a normal at
            // right angles to the contact line, which the frame below needs.
            Math::Plane through;
            through.SetByPoints(contact, other, Math::Point());
            Math::Vector along(contact - other);
            along.Normalize();
            Math::Vector normal = through.normal;
            Math::Vector side = along.Cross(normal);
            side.Normalize();
            Math::Matrix q;
            q.SetIdentity();
            const Math::Vector rows[3] = { side, along, normal };
            for (int r = 0; r < 3; ++r) {
                // Written so that the contact line maps to Y, the axis that TurnAbout turns about.
                // The roll therefore leaves both contacts where they are.
                q.m[r] = rows[r].x;
                q.m[4 + r] = rows[r].y;
                q.m[8 + r] = rows[r].z;
            }
            best = kNoHit;
            int bestRoll = 0;
            for (int b = -90; b <= 88; b += 2) {
                int nearest = -1;
                bool anyHit = false;
                const float sum = Score(surface, p, e, TurnAbout(other, &q, static_cast<float>(b)), criticalPoints,
                    first, second, nearest, anyHit);
                if (sum < best) {
                    best = sum;
                    bestRoll = b;
                }
            }
            TurnPoints(p, e, TurnAbout(other, &q, static_cast<float>(bestRoll)));
            StorePositionPoints(s, p);
        }
        // The second point set: point 3 one millimetre from point 1 toward it.
        for (int i = 0; i < 4; ++i)
            s.afterPositioningPoints[i].position = p[i];
        Math::Vector towards(p[3] - p[1]);
        towards.Normalize();
        s.afterPositioningPoints[3].position = p[1] + towards;
    }
    // A fixed attachment is drawn through its placement matrix in the tooth's frame.
    const Math::Matrix placed = Brackets::ToothBracket::GetPositionMatrixOf(s);
    attachment->SetMatrix(placed);
    attachment->GetObjectParameters().bracket.positionMatrix = placed;
}

// Cuts the tooth anew for the record's points, then snaps the attachment to the surface as on
// first placement. Without all reference points nothing happens.
void ReseatAttachment(
    const GeometryObject& tooth, GeometryObject& attachment, Brackets::ToothBracket& placement, bool keepOrientation)
{
    if (!placement.HasAllReferencePoints())
        return;
    // The whole settings are saved, because the cross-section calculation works directly on the
    // record and its result is dropped when there is no cut.
    const Brackets::BracketSettings before = placement.GetSettings();
    const Brackets::ToothSurface surface = GetObjectSurface(tooth);
    if (placement.IsToothMeasured())
        placement.CalculateCrossSectionWithAxis(surface, true);
    else
        placement.CalculateCrossSection(surface, true, false);
    // No cut through the tooth: the record's points stay where they were.
    if (!placement.HasCrossSection())
        placement.GetSettings() = before;
    Brackets::AttachmentShape shape;
    const Brackets::BracketSettings& s = placement.GetSettings();
    if (Brackets::AttachmentShapeSource::GetAttachmentShape(s.library, s.type, shape))
        PlaceAttachmentOnTooth(&tooth, &attachment, placement, shape.criticalPoints, keepOrientation);
    // Set here in any case, because the snap is skipped for an unknown shape and returns early
    // without contact; the object then still agrees with its record.
    const Math::Matrix placed = placement.GetPositionMatrix();
    attachment.SetMatrix(placed);
    attachment.GetObjectParameters().bracket.positionMatrix = placed;
}

// Uses the tooth's own bracket as the starting point: a copy is given the template library's
// bracket for this tooth, placed with zero angulation, and only then relabelled as the chosen
// attachment.
void MakeAttachmentPlacement(
    Geometry& scene, const GeometryObject& tooth, const AttachmentChoice& choice, Brackets::ToothBracket& out)
{
    const int toothIndex = GetToothIndexOfType(static_cast<unsigned>(tooth.GetType()));
    if (const Brackets::ToothBracket* bracket = scene.GetToothBracket(toothIndex)) {
        out = *bracket;
        Brackets::BracketSettings& s = out.GetSettings();
        s.use = true;
        s.type = toothIndex;
        s.library = kTemplateBracketLibrary;
        s.SetAngulation(0.0f);
        out.ResetMesialDistalCenter();
        const float toEdge = Brackets::BracketCatalogue::GetDistanceToEdge(kTemplateBracketLibrary, toothIndex, s.tork);
        out.PlaceOnTooth(GetObjectSurface(tooth), toEdge);
    } else {
        // Without a bracket the record starts blank and takes only the choice; callers test
        // HasAllReferencePoints before they use its position.
        out = Brackets::ToothBracket();
    }
    // This has to follow the placement above, which reads the template's library and type for the
    // distance to the edge.
    out.GetSettings().library = choice.library;
    out.GetSettings().type = choice.size;
    out.SetLingual(choice.lingual ? 1 : 0);
    out.SetAllowFreeMovement(choice.freeMovement ? 1 : 0);
}

bool AddLibraryAttachment(
    Geometry& scene, GeometryObject* tooth, const AttachmentChoice& choice, Brackets::ToothBracket& placement)
{
    if (!tooth || choice.kind < kClassic || choice.kind > kOther)
        return false;
    // Fetched here for its critical points, which the snap needs at the end; an unknown shape is
    // refused before anything is created.
    Brackets::AttachmentShape shape;
    if (!Brackets::AttachmentShapeSource::GetAttachmentShape(choice.library, choice.size, shape)) {
        Utils::Log("Geometry::AddLibraryAttachment no attachment %d of library %d", choice.size, choice.library);
        return false;
    }
    GeometryObject* attachment = CreateAttachmentObject(scene, choice.library, choice.size);
    if (!attachment)
        return false;
    GeometryObjectParameters& p = attachment->GetObjectParameters();
    p.color = ApplicationSettings::ApplicationSettings::Instance().GetColor(kFirstAttachmentColour + choice.kind - 1);
    p.bracket.allowFreeMovement = choice.freeMovement;
    // Built in a local, so the caller's record stays untouched when the tooth refuses the
    // attachment.
    Brackets::ToothBracket made;
    MakeAttachmentPlacement(scene, *tooth, choice, made);
    // No set is passed, so the addition is its own undo step. On refusal the object has already
    // been deleted there.
    if (!AddAttachmentToTooth(scene, tooth, attachment, choice.kind))
        return false;
    placement = made;
    // It stands where its record puts it, also when the snap below finds no contact.
    if (placement.HasAllReferencePoints()) {
        const Math::Matrix start = placement.GetPositionMatrix();
        attachment->SetMatrix(start);
        attachment->GetObjectParameters().bracket.positionMatrix = start;
    }
    if (!choice.freeMovement)
        PlaceAttachmentOnTooth(tooth, attachment, placement, shape.criticalPoints, false);
    // AddAttachmentToTooth has already notified, but the attachment got its position after that,
    // so the views need to hear of it again.
    scene.NotifyGeometryChanged();
    return true;
}

// Kind and free movement come from the object; library, size and side come from the record. A
// false result may still leave values in out, so they count only when it is true.
bool GetAttachmentChoice(
    const GeometryObject& attachment, const Brackets::ToothBracket* placement, AttachmentChoice& out)
{
    if (!placement)
        return false;
    out = AttachmentChoice();
    out.kind = attachment.GetObjectParameters().attachmentType;
    out.library = placement->GetSettings().library;
    out.size = placement->GetSettings().type;
    out.lingual = placement->GetLingual() != 0;
    out.freeMovement = attachment.GetObjectParameters().bracket.allowFreeMovement;
    return out.kind >= kClassic && out.kind <= kOther && out.library >= 1 && out.size >= 1;
}

bool EditAttachment(Geometry& scene, GeometryObject* attachment, Brackets::ToothBracket* placement,
    const AttachmentChoice& choice)
{
    AttachmentChoice current;
    if (!attachment || !GetAttachmentChoice(*attachment, placement, current))
        return false;
    GeometryObject* tooth = attachment->GetObjectParameters().attachmentTooth;
    // A replacement takes over the code of the old object, so the attachment keeps its identity
    // within the scene.
    const int code = attachment->GetType();
    auto set = std::make_unique<History::HistorySet>();
    // The tooth is recorded before its list is edited in either branch.
    if (tooth)
        set->AddCommand(new HistoryCommandGeometryObject(set.get(), HistoryCommandGeometryObject::Parameters, tooth));
    // Stands in for the list when there is no tooth: the search then finds nothing and the code
    // below needs no separate case.
    std::vector<GeometryObject*> none;
    std::vector<GeometryObject*>& list = tooth ? tooth->GetObjectParameters().attachments : none;
    const auto listed = std::find(list.begin(), list.end(), attachment);
    if (choice.remove) {
        if (tooth && current.kind == kRecessed && tooth->GetObjectParameters().color.a == kSeeThrough)
            tooth->SetTransparency(kOpaque, set.get());
        if (listed != list.end())
            list.erase(listed);
        scene.RemoveGeometryObjectOfType(static_cast<unsigned>(code), set.get(), true);
    } else {
        // An unchanged choice leaves before anything is altered, and the local set is dropped, so
        // no undo step appears.
        if (choice.IsSameAs(current))
            return false;
        GeometryObject* made = CreateAttachmentObject(scene, choice.library, choice.size);
        if (!made)
            return false;
        // Name, matrix and bracket data are copied out before the old object leaves the scene, and
        // the replacement starts from them.
        const std::wstring name = attachment->GetObjectParameters().name;
        const Math::Matrix matrix = attachment->GetMoveableParameters().transformation;
        const GeometryObjectBracketRecord record = attachment->GetObjectParameters().bracket;
        scene.RemoveGeometryObjectOfType(static_cast<unsigned>(code), set.get(), true);
        made->SetNameValue(name);
        GeometryObjectParameters& p = made->GetObjectParameters();
        p.attachmentType = choice.kind;
        p.color = ApplicationSettings::ApplicationSettings::Instance().GetColor(kFirstAttachmentColour + choice.kind - 1);
        p.bracket = record;
        p.bracket.allowFreeMovement = choice.freeMovement;
        p.lowerJaw = tooth ? tooth->GetObjectParameters().lowerJaw : p.lowerJaw;
        made->SetAttachmentOf(static_cast<unsigned>(code), tooth);
        made->GetMoveableParameters().transformation = matrix;
        made->CalculateBoundBox();
        made->CalculateLocalAxes();
        scene.AdoptObject(made);
        set->AddCommand(new HistoryCommandAddedItem(set.get(), &scene, made, HistoryCommandAddedItem::Objects));
        // The replacement goes into the old object's slot, so the order of the tooth's attachments
        // does not change.
        if (listed != list.end())
            *listed = made;
        else if (tooth)
            list.push_back(made);
        scene.SelectGeometryItem(code, true, set.get());
        // Recessed to classic or other makes the tooth opaque again, and a choice of recessed
        // makes it see-through; between classic and other the transparency is not touched.
        if (tooth && current.kind == kRecessed && choice.kind != kRecessed)
            tooth->SetTransparency(kOpaque, set.get());
        else if (tooth && choice.kind == kRecessed)
            tooth->SetTransparency(kSeeThrough, set.get());
        // The record is the study's, not a tooth bracket of the scene: recorded by itself, with
        // its side and free movement.
        set->AddCommand(new History::Brackets::HistoryCommandAttachmentPlacement(set.get(), *placement));
        // Changed only after the placement command above has been made, so that it is built from
        // the old library, size, side and free movement.
        placement->GetSettings().library = choice.library;
        placement->GetSettings().type = choice.size;
        placement->SetLingual(choice.lingual ? 1 : 0);
        placement->SetAllowFreeMovement(choice.freeMovement ? 1 : 0);
        // A freely movable attachment keeps the matrix copied from the old object, while a fixed
        // one is snapped again because the new shape has other critical points.
        if (!choice.freeMovement && tooth) {
            Brackets::AttachmentShape shape;
            if (Brackets::AttachmentShapeSource::GetAttachmentShape(choice.library, choice.size, shape))
                PlaceAttachmentOnTooth(tooth, made, *placement, shape.criticalPoints, false);
        }
    }
    History::HistoryManager::Instance().AddHistorySet(set.release());
    scene.NotifyModified();
    scene.NotifyComponentsChanged();
    scene.NotifyGeometryChanged();
    return true;
}

} // namespace Zelk::Geometry::AttachmentsOnTeeth
