#include "ModelFileFixtures.h"

#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/LabModel.h"
#include "zelk/geometry/LabModelWriter.h"
#include "zelk/geometry/SceneInterfaces.h"
#include "zelk/geometry/SceneObjects.h"
#include "zelk/geometry/GeometryObjectTypes.h"
#include "zelk/studies/Study.h"

#include "support/CrownedJaw.h"

#include <QFile>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <map>

namespace ModelFileFixtures {

namespace {

// Corner i has +half on x for bit 0, on y for bit 1, on z for bit 2; faces wound outward.
constexpr unsigned kQuads[6][4]
    = { { 0, 2, 3, 1 }, { 4, 5, 7, 6 }, { 0, 1, 5, 4 }, { 2, 6, 7, 3 }, { 0, 4, 6, 2 }, { 1, 3, 7, 5 } };

Zelk::Math::Point Corner(const Cube& cube, unsigned i)
{
    const float h = cube.half;
    return Zelk::Math::Point(cube.centre.x + ((i & 1) ? h : -h), cube.centre.y + ((i & 2) ? h : -h),
        cube.centre.z + ((i & 4) ? h : -h));
}

// The chunk of the tooth measurements from id 0: ids 0..31 are the widths of tooth indices 0..31.
constexpr std::uint32_t kToothWidthsChunk = 2101;

int ToothIndexOf(int fdi)
{
    return (fdi / 10 - 1) * 8 + fdi % 10 - 1;
}

bool WriteLabModel(const QString& path, const Zelk::Geometry::LabModel& model)
{
    std::ofstream out(path.toStdString(), std::ios::binary);
    return Zelk::Geometry::LabModelWriter::WriteHeader(out, 3)
        && Zelk::Geometry::LabModelWriter::SaveCompressedZELKData(out, model, 0, nullptr)
        && Zelk::Geometry::LabModelWriter::SaveZELKObjectNameAndColor(out, model)
        && (model.toothMeasurements.empty()
            || Zelk::Geometry::LabModelWriter::SaveZELKToothMeasurements(out, model, kToothWidthsChunk, 0, 32, 0, 0, nullptr))
        && (model.brackets.empty()
            || (Zelk::Geometry::LabModelWriter::SaveZELKLabBrackets(out, model, 0, 1, nullptr)
                && Zelk::Geometry::LabModelWriter::SaveZELKTeethPoints(out, model, 1, 0, nullptr)))
        && out.good();
}

// The crown of the jaw under a surface point (its arch position and height over the gum's foot), or 0.
int CrownUnder(bool upper, const Zelk::Math::Point& p, const CrownedJaw::Cast& cast, const std::vector<int>& teeth)
{
    const double height = upper ? cast.upperGum - p.z : p.z;
    if (height < CrownedJaw::kGumHeight * 0.5)
        return 0;
    const double y = double(p.y) + 15.0;
    const double s = std::atan2(double(p.x), y) * CrownedJaw::kRadius;
    const double r = std::hypot(double(p.x), y) - CrownedJaw::kRadius;
    for (const CrownedJaw::Crown& c : CrownedJaw::Crowns(upper))
        if (std::abs(s - c.arc) < c.width / 2.0 + 0.5 * CrownedJaw::kGap && std::abs(r) < 5.0)
            return std::find(teeth.begin(), teeth.end(), c.fdi) != teeth.end() ? c.fdi : 0;
    return 0;
}

// Closes every open border of the object with a fan to a point past the border's middle, shift
// along z: a crown cut out of its model gets a root, the model a floor under the crown's place.
void CloseBorders(Zelk::Geometry::LabObject& object, float shift)
{
    std::map<std::pair<std::uint32_t, std::uint32_t>, int> edges;
    for (std::size_t t = 0; t < object.faces.size(); t += 3)
        for (std::size_t k = 0; k < 3; ++k)
            ++edges[{ object.faces[t + k], object.faces[t + (k + 1) % 3] }];
    std::map<std::uint32_t, std::uint32_t> next; // along the border, as the faces run
    for (const auto& edge : edges)
        if (edges.count({ edge.first.second, edge.first.first }) == 0)
            next[edge.first.first] = edge.first.second;
    while (!next.empty()) {
        std::vector<std::uint32_t> loop;
        for (std::uint32_t at = next.begin()->first; next.count(at) != 0;) {
            loop.push_back(at);
            const std::uint32_t to = next[at];
            next.erase(at);
            at = to;
        }
        Zelk::Math::Point middle;
        for (std::uint32_t v : loop)
            middle = middle + Zelk::Math::Point(object.vertices[3 * v], object.vertices[3 * v + 1], object.vertices[3 * v + 2]);
        middle = middle * (1.0f / float(loop.size()));
        const auto apex = std::uint32_t(object.GetVertexCount());
        object.vertices.insert(object.vertices.end(), { middle.x, middle.y, middle.z + shift });
        for (std::size_t i = 0; i < loop.size(); ++i)
            object.faces.insert(object.faces.end(), { loop[(i + 1) % loop.size()], loop[i], apex });
    }
    object.faceFlags.assign(object.GetFaceCount(), 1);
}

// The object's own vertices and faces out of the body's triangles given.
Zelk::Geometry::LabObject ObjectOf(const CrownedJaw::Body& body, const std::vector<std::uint32_t>& triangles)
{
    Zelk::Geometry::LabObject object;
    std::map<std::uint32_t, std::uint32_t> local;
    for (std::uint32_t corner : triangles) {
        const auto found = local.emplace(corner, std::uint32_t(local.size()));
        if (found.second) {
            const Zelk::Math::Point& p = body.points[corner];
            object.vertices.insert(object.vertices.end(), { p.x, p.y, p.z });
        }
        object.faces.push_back(found.first->second);
    }
    object.faceFlags.assign(object.GetFaceCount(), 1);
    return object;
}

Zelk::Geometry::LabObjectPoint On(const Zelk::Math::Point& position, int type)
{
    Zelk::Geometry::LabObjectPoint point;
    point.position = position;
    point.defined = true;
    point.type = type;
    return point;
}

} // namespace

bool WriteStudyFile(const QString& path, const Cube& cube)
{
    Zelk::Studies::Study study(true);
    Zelk::Geometry::Geometry* model = study.GetGeometry(0);
    const auto add = [model](const Cube& shape, int code, const wchar_t* name) {
        auto* object
            = new Zelk::Geometry::GeometryObject(model, false, Zelk::Geometry::NamedMatricesOf(model));
        Zelk::Geometry::ItemsOf(*model).AdoptObject(object);
        object->SetType(static_cast<unsigned>(code));
        object->SetNameValue(name);
        object->CreateVertices(8);
        object->CreateFaces(12);
        for (unsigned i = 0; i < 8; ++i) {
            object->GetVertices()[i].position = Corner(shape, i);
            object->GetVertices()[i].sourceColor = shape.colour;
        }
        for (unsigned q = 0; q < 6; ++q) {
            const unsigned* k = kQuads[q];
            const unsigned triangles[2][3] = { { k[0], k[1], k[2] }, { k[0], k[2], k[3] } };
            for (unsigned t = 0; t < 2; ++t)
                std::memcpy(object->GetFaces()[q * 2 + t].indices, triangles[t], sizeof triangles[t]);
        }
        object->CalculateNormals();
        object->CalculateBoundBoxLimits();
        object->GetObjectParameters().color = shape.colour;
    };
    add(cube, 0, L"Maxilla");
    if (cube.withLowerJaw) {
        Cube lower = cube;
        lower.centre.z -= 3.0f * cube.half;
        add(lower, 0x10000, L"Mandible");
    }
    study.SetSavePath(path.toStdWString(), nullptr, false);
    return study.SaveStudy();
}

bool WriteLabModelFile(const QString& path, const Cube& cube)
{
    Zelk::Geometry::LabModel model;
    Zelk::Geometry::LabObject object;
    object.type = 0;
    object.name = L"Maxilla";
    object.color = cube.colour;
    for (unsigned i = 0; i < 8; ++i) {
        const Zelk::Math::Point p = Corner(cube, i);
        object.vertices.insert(object.vertices.end(), { p.x, p.y, p.z });
    }
    for (const auto& k : kQuads)
        object.faces.insert(object.faces.end(), { k[0], k[1], k[2], k[0], k[2], k[3] });
    object.faceFlags.assign(12, 1);
    model.objects.push_back(object);
    return WriteLabModel(path, model);
}

bool WriteLabModelFile(const QString& path, const BiteCase& bite)
{
    const CrownedJaw::Cast& cast = CrownedJaw::kBite;
    Zelk::Geometry::LabModel model;
    for (const bool upper : { true, false }) {
        const int jaw = upper ? 0 : 0x10000;
        const CrownedJaw::Body body = CrownedJaw::MakeBody(upper, cast);
        // The lab measured every crown's width, cut out or not: the widths give the arch curve and
        // the teeth's places along it.
        for (const CrownedJaw::Crown& crown : CrownedJaw::Crowns(upper)) {
            if (!bite.widths)
                break;
            const bool cut = std::find(bite.teeth.begin(), bite.teeth.end(), crown.fdi) != bite.teeth.end();
            const CrownedJaw::BracketPicks picks = CrownedJaw::BracketPicksOf(upper, crown.fdi, cast);
            Zelk::Geometry::LabToothMeasurement& width = model.toothMeasurements[ToothIndexOf(crown.fdi)];
            width.kind = upper ? 2 : 3;
            width.visible = true;
            for (int k = 0; k < 2; ++k)
                width.points[k] = On(picks.width[k], cut ? jaw + crown.fdi * 256 : jaw);
        }
        std::map<int, std::vector<std::uint32_t>> parts; // crown (0: the jaw) to its triangles
        for (std::size_t t = 0; t < body.triangles.size(); t += 3) {
            int crown = -1;
            for (std::size_t k = 0; k < 3; ++k) {
                const int under = CrownUnder(upper, body.points[body.triangles[t + k]], cast, bite.teeth);
                crown = crown == -1 || crown == under ? under : 0;
            }
            parts[crown].insert(parts[crown].end(), body.triangles.begin() + std::ptrdiff_t(t),
                body.triangles.begin() + std::ptrdiff_t(t + 3));
        }
        for (const auto& part : parts) {
            Zelk::Geometry::LabObject object = ObjectOf(body, part.second);
            const int fdi = part.first;
            if (bite.closedParts)
                CloseBorders(object, (upper ? 1.0f : -1.0f) * (fdi == 0 ? 0.5f : 6.0f));
            object.type = fdi == 0 ? jaw : jaw + fdi * 256;
            object.lowerJaw = !upper;
            object.name = fdi == 0 ? (upper ? L"Maxilla" : L"Mandible") : L"Tooth: " + std::to_wstring(fdi);
            object.color = fdi == 0 ? Zelk::Geometry::Color { 0.85f, 0.55f, 0.5f, 1.0f }
                                    : Zelk::Geometry::Color { 0.95f, 0.95f, 0.9f, 1.0f };
            model.objects.push_back(object);
            if (fdi == 0)
                continue;
            // The lab's measurement: width ends, the points of the bracket road, and the long axis.
            const int index = ToothIndexOf(fdi);
            Zelk::Geometry::LabBracket& b = model.brackets[index];
            b.toothNumber = (index % 8 == 7) ? index - 1 : index;
            b.use = true;
            const CrownedJaw::BracketPicks picks = CrownedJaw::BracketPicksOf(upper, fdi, cast);
            for (int k = 0; k < 2; ++k)
                b.referencePoints[k] = On(picks.width[k], object.type);
            // The program takes the lingual foot first and the buccal one last (the bracket's base
            // runs from reference point 2 to 3, the buccal side), the cusps between them as picked.
            std::vector<Zelk::Math::Point> m = picks.measurement;
            std::swap(m.front(), m.back());
            for (std::size_t k = 0; k < m.size() && k < 4; ++k)
                b.measurementPoints[k] = On(m[k], object.type);
            // The bracket's base: the two feet, as the program sets it once the points are in.
            b.referencePoints[2] = On(m.front(), object.type);
            b.referencePoints[3] = On(m.back(), object.type);
            // The long axis as the program draws it from those points: from the middle of the
            // crown's foot 15 mm on through its tip (the middle of its cusps), which stands right
            // over it on these crowns (written exactly upright, as float sums would not give it).
            const Zelk::Math::Point foot = (m.front() + m.back()) * 0.5f;
            const Zelk::Math::Point along(0.0f, 0.0f, upper ? -15.0f : 15.0f);
            b.longAxisPoints[0] = On(foot, object.type);
            b.longAxisPoints[1] = On(foot + along, object.type);
            b.axisPoints[0] = foot;
            b.axisPoints[1] = foot + along;
            b.toothMeasured = true;
        }
    }
    return WriteLabModel(path, model);
}

bool WriteTruncatedCopy(const QString& from, const QString& to, qint64 bytes)
{
    QFile source(from);
    QFile target(to);
    if (!source.open(QIODevice::ReadOnly) || !target.open(QIODevice::WriteOnly))
        return false;
    return target.write(source.read(bytes)) >= 0;
}

void WaitForSteadySize(const QWidget& widget)
{
    for (int still = 0, waited = 0; still < 4 && waited < 80; ++waited) {
        const QSize size = widget.size();
        QTest::qWait(25);
        still = widget.size() == size ? still + 1 : 0;
    }
}

} // namespace ModelFileFixtures
