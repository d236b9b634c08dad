#include "zelk/geometry/GeometryJobExport.h"

#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/utils/Log.h"

#include <QFile>
#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

namespace Zelk::Geometry {

namespace {

void PutFloat(std::vector<char>& out, float value)
{
    char bytes[4];
    std::memcpy(bytes, &value, 4); // little-endian hosts only, as the reader
    out.insert(out.end(), bytes, bytes + 4);
}

} // namespace

bool GeometryJobExport::Execute()
{
    std::vector<const GeometryObject*> objects;
    std::uint32_t faceCount = 0;
    for (const Moveable* item : GetScene()->GetObjects()) {
        const auto* object = dynamic_cast<const GeometryObject*>(item);
        if (!object || !object->IsVisible())
            continue;
        objects.push_back(object);
        faceCount += object->GetFaceCount();
    }

    const QString target = QString::fromStdWString(m_path);
    const QString temporary = target + QStringLiteral(".tmpsave");
    QFile file(temporary);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        Utils::Log("GeometryJobExport::Execute Can not open file '%s'", temporary.toLocal8Bit().constData());
        return false;
    }
    std::vector<char> buffer(80, 0);
    buffer.resize(84);
    std::memcpy(buffer.data() + 80, &faceCount, 4);
    bool ok = file.write(buffer.data(), static_cast<qint64>(buffer.size())) == static_cast<qint64>(buffer.size());
    for (const GeometryObject* object : objects) {
        if (!ok)
            break;
        const Math::Matrix m = object->GetExportMatrix();
        const RenderableVertex* vertices = object->GetVertices();
        const RenderableFace* faces = object->GetFaces();
        buffer.clear();
        for (unsigned f = 0; f < object->GetFaceCount(); ++f) {
            PutFloat(buffer, faces[f].normal.x);
            PutFloat(buffer, faces[f].normal.y);
            PutFloat(buffer, faces[f].normal.z);
            for (std::uint32_t index : faces[f].indices) {
                const Math::Point p = vertices[index].position * m;
                // The same handedness as the single-object export.
                PutFloat(buffer, -p.x);
                PutFloat(buffer, p.y);
                PutFloat(buffer, p.z);
            }
            buffer.push_back(0);
            buffer.push_back(0);
        }
        ok = file.write(buffer.data(), static_cast<qint64>(buffer.size())) == static_cast<qint64>(buffer.size());
    }
    ok = ok && file.flush();
    file.close();
    if (!ok) {
        Utils::Log("GeometryJobExport::Execute Write error");
        QFile::remove(temporary);
        return false;
    }
    // rename replaces the target in one step: readers see the old file or the whole new one.
    if (std::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(target).constData()) != 0) {
        Utils::Log("GeometryJobExport::Execute Can not rename '%s'", temporary.toLocal8Bit().constData());
        QFile::remove(temporary);
        return false;
    }
    return true;
}

} // namespace Zelk::Geometry
