#include "ModelFileFixtures.h"

#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/LabModel.h"
#include "zelk/geometry/LabModelWriter.h"
#include "zelk/geometry/SceneInterfaces.h"
#include "zelk/geometry/SceneObjects.h"
#include "zelk/studies/Study.h"

#include <QFile>
#include <QTest>
#include <QWidget>

#include <cstring>
#include <fstream>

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
    std::ofstream out(path.toStdString(), std::ios::binary);
    return Zelk::Geometry::LabModelWriter::WriteHeader(out, 3)
        && Zelk::Geometry::LabModelWriter::SaveCompressedZELKData(out, model, 0, nullptr)
        && Zelk::Geometry::LabModelWriter::SaveZELKObjectNameAndColor(out, model) && out.good();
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
