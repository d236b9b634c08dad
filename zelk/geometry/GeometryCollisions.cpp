/*
 * Finds out whether two meshes intersect and colours teeth and groups by the contacts found.
 * IsCollisionBetween and AreObjectsColliding walk two box trees together; only where two leaf
 * cells meet are their triangles compared, and the first hit ends the search. MeasureContact adds
 * centre and nearest-vertex distances to that test and keeps a contact record on both objects,
 * from which the next run derives how much the contact has changed. DetectCollisionsOfObject and
 * DetectCollisionsOfGroup turn these results into colours, then put untouched groups back to their
 * second colour.
 */
#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/ObjectCollision.h"

#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/GeometryObjectIndirectMatrix.h"
#include "zelk/math/BoundingBox.h"
#include "zelk/math/BoxFunctions.h"
#include "zelk/math/MathConstants.h"
#include "zelk/math/Plane.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Zelk::Geometry {

namespace {

constexpr double kSideTolerance = Math::kEpsilonD;

// A triangle with its plane and the three edge planes standing on it, each with the length of its
// coefficient vector, so that a side test is Plane::IsPointOnOrAbove without a square root.
struct TrianglePlanes {
    Math::Plane plane;
    Math::Plane edges[3];
    double planeLength = 1.0;
    double edgeLengths[3] = { 1.0, 1.0, 1.0 };

    TrianglePlanes() = default;
    explicit TrianglePlanes(const Math::Point t[3]) { Set(t); }
    void Set(const Math::Point t[3])
    {
        plane.SetByPoints(t[0], t[1], t[2]);
        planeLength = Length(plane);
        const Math::Vector& n = plane.normal;
        for (int i = 0; i < 3; ++i) {
            const Math::Point& p = t[i];
            const Math::Point& q = t[(i + 1) % 3];
            edges[i].SetByPoints(p, q, q + n);
            edgeLengths[i] = Length(edges[i]);
        }
    }
    static double Length(const Math::Plane& e) { return std::sqrt(e.a * e.a + e.b * e.b + e.c * e.c); }
    // The same sums and quotient as Plane::GetSignedDistance.
    static bool OnOrAbove(const Math::Plane& e, double length, const Math::Point& p)
    {
        const double s = (e.a * p.x + e.b * p.y + e.c * p.z + e.d) / length;
        // The negated comparison counts NaN as on or above: a triangle without area can give 0 / 0
        // here, and its three equal answers then read as no crossing.
        return !(s < -kSideTolerance);
    }
    bool Contains(const Math::Point& p) const
    {
        // The three answers need only agree, so it does not matter which way the edge planes face.
        // For corners (0,0,0), (4,0,0), (0,4,0) the point (1,1,0) is on the same side of all
        // three, while (5,5,0) differs at the second edge.
        const bool a = OnOrAbove(edges[0], edgeLengths[0], p);
        const bool b = OnOrAbove(edges[1], edgeLengths[1], p);
        const bool c = OnOrAbove(edges[2], edgeLengths[2], p);
        return a == b && b == c;
    }
};

// Whether an edge of `other` crossing the plane of `self` pierces `self`.
bool EdgesPierce(const TrianglePlanes& self, const Math::Point other[3], bool& crossed)
{
    bool side[3];
    for (int i = 0; i < 3; ++i)
        side[i] = TrianglePlanes::OnOrAbove(self.plane, self.planeLength, other[i]);
    // Corners all on one side mean that the triangle does not pass through the plane. Triangles
    // lying in one plane end here too, since a distance of 0 counts as on or above for each
    // corner; they are reported as not colliding.
    crossed = !(side[0] == side[1] && side[1] == side[2]);
    if (!crossed)
        return false;
    for (int i = 0; i < 3; ++i) {
        const int j = (i + 1) % 3;
        if (side[i] == side[j])
            continue;
        if (self.Contains(self.plane.IntersectLine(other[i], other[j])))
            return true;
    }
    return false;
}

// The triangle test with a's planes made by the caller and b's asked for only when an edge of b
// crosses a's plane without piercing it.
template <class PlanesOfB>
bool TrianglesCollide(const TrianglePlanes& pa, const Math::Point a[3], const Math::Point b[3], PlanesOfB&& planesOfB)
{
    bool crossed = false;
    if (EdgesPierce(pa, b, crossed))
        return true;
    if (!crossed)
        return false;
    bool unused = false;
    // Needed when a passes through the inside of b: b's edges then go past a without piercing it,
    // and only a's edges show the hit.
    return EdgesPierce(planesOfB(), a, unused);
}

Math::Matrix WorldMatrixOf(const Geometry& scene, const GeometryObject* object)
{
    Math::Matrix world
        = GeometryObjectIndirectMatrix(&scene, GeometryObjectIndirectMatrix::Full).GetMatrix(object);
    world.Multiply(scene.GetParameters().globalMatrix);
    world.Multiply(object->GetModelMatrix());
    return world;
}

// World positions of an object's vertices, each made once per pair test when a face first needs it.
struct WorldMesh {
    const GeometryObject* object;
    Math::Matrix matrix;
    std::vector<Math::Point> points;
    std::vector<unsigned char> moved;

    void Build()
    {
        // Runs at the first pair of leaves that meet, so objects whose boxes stay apart never pay
        // for the vertex storage. Later calls return at once because points is no longer empty.
        if (!points.empty() || object->GetVertexCount() == 0)
            return;
        points.resize(object->GetVertexCount());
        moved.assign(object->GetVertexCount(), 0);
    }
    bool Corners(int face, Math::Point out[3])
    {
        if (face < 0 || static_cast<unsigned>(face) >= object->GetFaceCount())
            return false;
        const auto& f = object->GetFaces()[face].indices;
        for (int k = 0; k < 3; ++k) {
            // An index out of range drops the whole triangle from the test. Build must have run
            // before, as with points empty every index fails here.
            if (f[k] >= points.size())
                return false;
            if (!moved[f[k]]) {
                points[f[k]] = object->GetVertices()[f[k]].position * matrix;
                moved[f[k]] = 1;
            }
            out[k] = points[f[k]];
        }
        return true;
    }
};

// The planes of the second leaf's triangles, each made once per pair of leaves when first needed;
// the storage is kept from one pair of leaves to the next.
struct LeafPlanes {
    std::vector<TrianglePlanes> planes;
    std::vector<unsigned char> made;

    void Start(std::size_t faces)
    {
        // Storage only grows: after a leaf of 40 faces, one of 10 keeps the 40 entries but gets 10
        // cleared flags. Leftover planes are not read, as Of refills an entry whose flag is 0.
        if (planes.size() < faces)
            planes.resize(faces);
        made.assign(faces, 0);
    }
    const TrianglePlanes& Of(std::size_t k, const Math::Point t[3])
    {
        if (!made[k]) {
            planes[k].Set(t);
            made[k] = 1;
        }
        return planes[k];
    }
};

bool LeavesIntersect(const Math::BoundingBox& a, WorldMesh& ma, const Math::BoundingBox& b, WorldMesh& mb, LeafPlanes& leaf)
{
    ma.Build();
    mb.Build();
    leaf.Start(b.faces.size());
    Math::Point ta[3], tb[3];
    TrianglePlanes pa;
    for (int fa : a.faces) {
        if (!ma.Corners(fa, ta))
            continue;
        bool made = false;
        for (std::size_t k = 0; k < b.faces.size(); ++k) {
            if (!mb.Corners(b.faces[k], tb))
                continue;
            if (!made) {
                pa.Set(ta);
                made = true;
            }
            if (TrianglesCollide(pa, ta, tb, [&]() -> const TrianglePlanes& { return leaf.Of(k, tb); }))
                return true;
        }
    }
    return false;
}

// A cell of the box tree in world space: its corners and face planes, made once for each visit of
// the cell however many cells of the other tree it is tested against.
struct PlacedBox {
    const Math::BoundingBox* box;
    Math::Point corners[8];
    Math::Plane planes[6];

    PlacedBox(const Math::BoundingBox& cell, const Math::Matrix& m) : box(&cell)
    {
        // The faces are built from the corners after the transform, so a turned cell stays a tight
        // turned box instead of being widened to the axes. The cell is held by pointer, so the
        // tree must not be rebuilt during the walk.
        Math::BoxFunctions::GetCorners(cell, corners);
        for (Math::Point& c : corners)
            c = c * m;
        Math::BoxFunctions::SetFacePlanes(corners, planes);
    }
};

// BoundingBox::Intersects of the two placed cells.
bool PlacedBoxesMeet(const PlacedBox& a, const PlacedBox& b)
{
    // Only face directions are tried, so two cells kept apart merely across their edges still
    // count as meeting. That costs further tests down the tree but gives no false hit, since the
    // triangles decide in the end.
    if (Math::BoxFunctions::AllCornersOutsideOneFace(a.planes, b.corners, Math::kEpsilonD))
        return false;
    return !Math::BoxFunctions::AllCornersOutsideOneFace(b.planes, a.corners, Math::kEpsilonD);
}

bool BoxesCollide(const PlacedBox& a, WorldMesh& ma, const PlacedBox& b, WorldMesh& mb, LeafPlanes& leaf)
{
    if (!PlacedBoxesMeet(a, b))
        return false;
    // The first tree is walked down to a leaf before the second is opened. With two leaf children
    // on each side that makes at most 1 + 2 + 4 = 7 cell tests and four pairs of leaves; a pair
    // that does not meet cuts off all below it.
    if (!a.box->children.empty()) {
        for (const Math::BoundingBox& child : a.box->children)
            if (BoxesCollide(PlacedBox(child, ma.matrix), ma, b, mb, leaf))
                return true;
        return false;
    }
    if (!b.box->children.empty()) {
        for (const Math::BoundingBox& child : b.box->children)
            if (BoxesCollide(a, ma, PlacedBox(child, mb.matrix), mb, leaf))
                return true;
        return false;
    }
    return LeavesIntersect(*a.box, ma, *b.box, mb, leaf);
}

bool TreesCollide(const Math::BoundingBox& a, WorldMesh& ma, const Math::BoundingBox& b, WorldMesh& mb)
{
    LeafPlanes leaf;
    return BoxesCollide(PlacedBox(a, ma.matrix), ma, PlacedBox(b, mb.matrix), mb, leaf);
}

// Local vertex nearest to p; p is compared as given, without going into the object's frame.
Math::Point NearestVertex(const GeometryObject& object, const Math::Point& p)
{
    const RenderableVertex* vertices = object.GetVertices();
    double best = std::numeric_limits<double>::max();
    Math::Point nearest = p;
    for (unsigned i = 0; i < object.GetVertexCount(); ++i) {
        const Math::Point& v = vertices[i].position;
        const double dx = v.x - p.x, dy = v.y - p.y, dz = v.z - p.z;
        const double d = dx * dx + dy * dy + dz * dz;
        // Strictly less keeps the first of equally near vertices. An object without vertices gives
        // back p itself.
        if (d < best) {
            best = d;
            nearest = v;
        }
    }
    return nearest;
}

float PointDistance(const Math::Point& a, const Math::Point& b)
{
    const double dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return static_cast<float>(std::sqrt(dx * dx + dy * dy + dz * dz));
}

bool IsPlainTooth(const GeometryObject* object)
{
    return object && GeometryObjectTypes::IsToothType(object->GetType()) && !object->IsAttachment();
}

void SetDisplayColour(Moveable* item, const Color& colour)
{
    if (auto* object = dynamic_cast<GeometryObject*>(item)) {
        object->SetColor(colour);
        return;
    }
    // Only color is written; secondColor stays, and that is what RestoreGroupColour later copies
    // back.
    MoveableParameters& p = item->GetMoveableParameters();
    if (p.color != colour)
        p.color = colour;
}

void RestoreGroupColour(Moveable* group)
{
    MoveableParameters& p = group->GetMoveableParameters();
    if (p.color != p.secondColor)
        p.color = p.secondColor;
}

} // namespace

Geometry::CollisionContact Geometry::MeasureContact(GeometryObject* tooth, GeometryObject* other)
{
    CollisionContact contact;
    contact.other = other;
    const Math::Matrix mt = tooth->GetModelMatrix();
    const Math::Matrix mq = other->GetModelMatrix();
    // The box test comes first because it is cheap. An early return leaves the nearest points
    // unset, so callers look at colliding before they read them.
    contact.boxesOverlap = tooth->GetBoundBox().Intersects(mt, other->GetBoundBox(), mq);
    if (!contact.boxesOverlap)
        return contact;
    contact.toothCentre = tooth->GetBoundBox().GetCenter() * mt;
    contact.otherCentre = other->GetBoundBox().GetCenter() * mq;
    contact.colliding = IsCollisionBetween(tooth, other);
    if (!contact.colliding)
        return contact;
    contact.toothNear = NearestVertex(*tooth, contact.otherCentre) * mt;
    contact.otherNear = NearestVertex(*other, contact.toothCentre) * mq;
    const float v = PointDistance(contact.otherCentre, contact.toothNear);
    const float w = PointDistance(contact.toothCentre, contact.otherNear);
    const auto contacts = other->GetCollisionContacts();
    const auto known = contacts.find(static_cast<std::uint32_t>(tooth->GetType()));
    if (known == contacts.end()) {
        other->SetCollisionContact(static_cast<unsigned>(tooth->GetType()), v, 0.0f);
        tooth->SetCollisionContact(static_cast<unsigned>(other->GetType()), w, 0.0f);
        contact.change = 0.0f;
    } else {
        // The change is how far the distance has moved since it was last recorded: 5.0 stored and
        // 5.4 now give 0.4. The other object's record alone decides, and both sides get the same
        // change.
        contact.change = std::fabs(known->second.first - v);
        other->SetCollisionContact(static_cast<unsigned>(tooth->GetType()), v, contact.change);
        tooth->SetCollisionContact(static_cast<unsigned>(other->GetType()), w, contact.change);
    }
    return contact;
}

Color Geometry::GetContactColour(const CollisionContact& c)
{
    const float dc = PointDistance(c.toothCentre, c.otherCentre);
    // Black stands for a change above 0.99, or for centres closer together than one of them is to
    // its own object's near vertex, which means a deep overlap.
    if (c.change > 0.99f || dc < PointDistance(c.otherCentre, c.otherNear)
        || dc < PointDistance(c.toothCentre, c.toothNear))
        return Color(0.0f, 0.0f, 0.0f, 1.0f);
    // A change of 0.25 gives red 0.75, and a new contact, with change 0, gives full red; the limit
    // above keeps the value from falling below 0.01.
    return Color(1.0f - c.change, 0.0f, 0.0f, 1.0f);
}

bool Geometry::IsTriangleCollision(const Math::Point a[3], const Math::Point b[3])
{
    const TrianglePlanes pa(a);
    TrianglePlanes pb;
    return TrianglesCollide(pa, a, b, [&]() -> const TrianglePlanes& {
        pb.Set(b);
        return pb;
    });
}

bool AreObjectsColliding(
    const GeometryObject& a, const Math::Matrix& ma, const GeometryObject& b, const Math::Matrix& mb)
{
    // The caller's matrices alone place the objects, and unlike IsCollisionBetween nothing here
    // calculates the box trees; they are used as they stand.
    WorldMesh wa { &a, ma, {}, {} };
    WorldMesh wb { &b, mb, {}, {} };
    return TreesCollide(a.GetBoundBox(), wa, b.GetBoundBox(), wb);
}

bool Geometry::IsCollisionBetween(GeometryObject* a, GeometryObject* b)
{
    if (!a || !b)
        return false;
    // The walk relies on the cells and their face lists, so both trees are calculated before
    // either is read.
    a->CalculateBoundBox();
    b->CalculateBoundBox();
    WorldMesh ma { a, WorldMatrixOf(*this, a), {}, {} };
    WorldMesh mb { b, WorldMatrixOf(*this, b), {}, {} };
    return TreesCollide(a->GetBoundBox(), ma, b->GetBoundBox(), mb);
}

void Geometry::DetectCollisionsOfObject(GeometryObject* tooth)
{
    // With detection off the given tooth is not looked at; all plain teeth and groups just get
    // their second colour back.
    if (!m_parameters.collisionDetection) {
        for (Moveable* item : m_objects) {
            auto* object = dynamic_cast<GeometryObject*>(item);
            if (IsPlainTooth(object)
                && object->GetObjectParameters().color != object->GetObjectParameters().secondColor)
                object->SetColor(object->GetObjectParameters().secondColor);
        }
        for (Moveable* group : m_groups)
            RestoreGroupColour(group);
        return;
    }
    if (!IsPlainTooth(tooth))
        return;
    std::set<Moveable*> touched;
    const Color white(1.0f, 1.0f, 1.0f, 1.0f);
    for (Moveable* item : m_objects) {
        auto* q = dynamic_cast<GeometryObject*>(item);
        if (q == tooth || !IsPlainTooth(q))
            continue;
        const CollisionContact contact = MeasureContact(tooth, q);
        if (contact.colliding) {
            Moveable* group = q->IsInGroup() ? GetGeometryGroupByID(q->GetGroupId()) : nullptr;
            if (group) {
                // The group is coloured as a whole and its tooth left alone. If several teeth of
                // one group collide, the last one in m_objects sets the colour.
                touched.insert(group);
                SetDisplayColour(group, GetContactColour(contact));
            } else {
                SetDisplayColour(q, GetContactColour(contact));
            }
            continue;
        }
        // Dropping both records makes a later contact start as new, with change 0. A grouped tooth
        // whose box overlaps without a collision then keeps its colour, while the others turn
        // white.
        q->RemoveCollisionContact(tooth->GetType());
        tooth->RemoveCollisionContact(q->GetType());
        if (!contact.boxesOverlap || !q->IsInGroup())
            q->SetColor(white);
    }
    for (Moveable* group : m_groups)
        if (!touched.count(group))
            RestoreGroupColour(group);
}

void Geometry::DetectCollisionsOfGroup(int groupId)
{
    const Color white(1.0f, 1.0f, 1.0f, 1.0f);
    if (!m_parameters.collisionDetection) {
        for (Moveable* item : m_objects) {
            auto* object = dynamic_cast<GeometryObject*>(item);
            if (IsPlainTooth(object))
                object->SetColor(white);
        }
        for (Moveable* group : m_groups)
            RestoreGroupColour(group);
        return;
    }
    std::vector<GeometryObject*> members;
    // Ids of the groups nested directly in this one: if group 8 lies in group 5, a call for 5 also
    // takes the objects with group id 8. Deeper levels are not followed.
    std::set<int> subGroups;
    for (Moveable* group : m_groups)
        if (group->IsInGroup() && group->GetGroupId() == groupId)
            subGroups.insert(OwnGroupId(group));
    for (Moveable* item : m_objects)
        if (auto* object = dynamic_cast<GeometryObject*>(item);
            object && object->IsInGroup() && object->GetGroupId() == groupId)
            members.push_back(object);
    for (Moveable* item : m_objects)
        if (auto* object = dynamic_cast<GeometryObject*>(item); object && object->IsInGroup()
            && object->GetGroupId() != groupId && subGroups.count(object->GetGroupId()))
            members.push_back(object);

    std::set<Moveable*> touched;
    for (Moveable* item : m_objects) {
        auto* o = dynamic_cast<GeometryObject*>(item);
        if (!IsPlainTooth(o) || std::find(members.begin(), members.end(), o) != members.end())
            continue;
        bool colliding = false;
        CollisionContact kept;
        for (GeometryObject* m : members) {
            const CollisionContact c = MeasureContact(m, o);
            if (!c.colliding) {
                o->RemoveCollisionContact(m->GetType());
                m->RemoveCollisionContact(o->GetType());
                continue;
            }
            const float dc = PointDistance(c.otherCentre, c.toothCentre);
            const float keptDc = PointDistance(kept.otherCentre, kept.toothCentre);
            // One contact is kept per tooth to choose its colour. A later one replaces it if it
            // changed more, or if its centre distance less a near-vertex distance is smaller: 7 -
            // 5 = 2 beats 8 - 5 = 3. The first is taken unconditionally, since kept still holds
            // defaults.
            if (!colliding || c.change > kept.change
                || dc - PointDistance(c.otherCentre, c.otherNear)
                    < keptDc - PointDistance(kept.otherCentre, kept.otherNear)
                || dc - PointDistance(c.toothCentre, c.toothNear)
                    < keptDc - PointDistance(kept.toothCentre, kept.toothNear))
                kept = c;
            colliding = true;
        }
        Moveable* group = o->IsInGroup() ? GetGeometryGroupByID(o->GetGroupId()) : nullptr;
        if (colliding) {
            if (group) {
                touched.insert(group);
                SetDisplayColour(group, GetContactColour(kept));
            } else {
                SetDisplayColour(o, GetContactColour(kept));
            }
        } else if (!o->IsInGroup()) {
            o->SetColor(white);
        } else if (group && !touched.count(group)) {
            // A group already coloured through an earlier tooth must keep that colour, hence the
            // look into touched.
            RestoreGroupColour(group);
        }
    }
    // Also reaches groups that had no tooth in the loop above, among them the examined group
    // itself.
    for (Moveable* group : m_groups)
        if (!touched.count(group))
            RestoreGroupColour(group);
}

} // namespace Zelk::Geometry
