#include "zelk/geometry/GeometryJobMerger.h"

#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/GeometryJobBoolean.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/GeometryObjectTypes.h"

#include <QCoreApplication>
#include <QDebug>

#include <map>
#include <memory>
#include <new>
#include <vector>

namespace Zelk::Geometry {

namespace {

// 2^-23: the unions work on single-precision positions.
constexpr double kTolerance = 1.0 / 8388608.0;
// Tooth kinds no tooth, jaw, gingiva or attachment test accepts: merged models never feed a merge.
constexpr int kUpperMergedBase = 0x1D00;
constexpr int kLowerMergedBase = 0x13100;

using Types = GeometryObjectTypes;

QString Translate(const char* text) { return QCoreApplication::translate("GeometryJobMerger", text); }

void Join(Geometry& scene, GeometryObject*& merged, GeometryObject* object, int operation)
{
    std::unique_ptr<GeometryJobBoolean> job(new (std::nothrow) GeometryJobBoolean(&scene, kTolerance));
    if (!job)
        return;
    // The first join of a stage starts from the object: the new model is still empty.
    if (merged->GetFaceCount() == 0) {
        if (operation != GeometryJobBoolean::Union)
            return;
        job->SetOperands(object, merged, GeometryJobBoolean::Union);
    } else {
        job->SetOperands(merged, object, operation);
    }
    job->Run(nullptr, std::wstring());
    GeometryObject* result = job->TakeResultObject();
    if (!result)
        return;
    if (result != merged && merged->Release())
        delete merged;
    merged = result;
    merged->ClearObservers();
}

} // namespace

GeometryJobMerger::GeometryJobMerger(Geometry* scene)
    : m_pGeometry(scene)
{
}

void GeometryJobMerger::mergeUpperObjects() { Merge(true); }

void GeometryJobMerger::mergeLowerObjects() { Merge(false); }

void GeometryJobMerger::reportProgress(int value) { emit setProgress(value); }

void GeometryJobMerger::reportTitleChange(std::wstring text) { emit setWindowTitle(QString::fromStdWString(text)); }

void GeometryJobMerger::Merge(bool upper)
{
    if (!m_pGeometry) {
        emit returnError(Translate("No geometry loaded"));
        return;
    }
    Geometry& scene = *m_pGeometry;
    if (scene.GetNamedMatricesTable().names.size() == 1) {
        emit returnError(Translate("No named matrices"));
        return;
    }
    const auto isGingiva = [upper](int type) {
        return upper ? Types::IsMaxillaGingivaType(type) : Types::IsMandibleGingivaType(type);
    };
    const auto isJawModel = [upper](int type) { return upper ? Types::IsMaxillaType(type) : Types::IsMandibleType(type); };
    const auto isOfJaw = [upper](int type) { return upper ? Types::IsUpperJawType(type) : Types::IsLowerJawType(type); };

    std::vector<GeometryObject*> objects;
    for (Moveable* item : scene.GetObjects())
        if (auto* object = dynamic_cast<GeometryObject*>(item))
            objects.push_back(object);
    int count = 0;
    for (const GeometryObject* object : objects)
        if (isGingiva(object->GetType()) || (Types::IsToothType(object->GetType()) && isOfJaw(object->GetType())))
            ++count;
    if (upper && count == 0) {
        emit returnError(Translate("No teeth"));
        return;
    }

    const std::map<std::int32_t, std::wstring> stages
        = upper ? scene.GetParameters().alignerMapA : scene.GetParameters().alignerMapB;
    const auto stageCount = static_cast<float>(stages.size());
    const double increment = double(99.0f / (stageCount - 1.0f)) / double(count + 2);
    double progress = 0.0;
    int k = 0;
    const bool display = scene.IsStageMode();
    const int common = scene.GetStageIndex(0);
    int upperStage = scene.GetStageIndex(1);
    int lowerStage = scene.GetStageIndex(2);
    for (const auto& [id, name] : stages) {
        if (id == 0)
            continue;
        (upper ? upperStage : lowerStage) = id;
        scene.SetAlignerDisplay(true, upperStage, lowerStage, -1);
        reportTitleChange((Translate("Merging") + QLatin1Char(' ') + QString::fromStdWString(name)).toStdWString());
        auto* merged = new GeometryObject(&scene, false, &scene);
        GeometryObject* base = nullptr;
        for (GeometryObject* object : objects) {
            const int type = object->GetType();
            if (isGingiva(type) || isJawModel(type)) {
                base = object;
                progress += increment;
            } else if (Types::IsToothType(type) && isOfJaw(type) && !object->IsAttachment()) {
                Join(scene, merged, object, GeometryJobBoolean::Union);
                progress += increment;
            }
            reportProgress(static_cast<int>(progress));
        }
        for (GeometryObject* object : objects)
            if (object->IsAttachment() && isOfJaw(object->GetType()))
                Join(scene, merged, object,
                    object->GetObjectParameters().attachmentType == 2 ? GeometryJobBoolean::Difference
                                                                       : GeometryJobBoolean::Union);
        progress += increment;
        reportProgress(static_cast<int>(progress));
        if (base)
            Join(scene, merged, base, GeometryJobBoolean::Union);
        progress += increment;
        reportProgress(static_cast<int>(progress));

        merged->SetType(static_cast<unsigned>((upper ? kUpperMergedBase : kLowerMergedBase) + k));
        ++k;
        merged->ClearObservers();
        merged->CalculateNormals();
        const QString suffix = upper ? Translate(" upper - merged") : QStringLiteral(" lower - merged");
        merged->SetName((QString::fromStdWString(name) + suffix).toStdWString(), false);
        qDebug().noquote() << QString::fromStdWString(name)
                + (upper ? QStringLiteral(" upper - merged DONE") : Translate(" lower - merged DONE"));
        merged->RebuildMesh();
        scene.AdoptObject(merged);
    }
    scene.SetAlignerDisplay(display, upperStage, lowerStage, common);
    reportProgress(100);
    emit finished();
}

} // namespace Zelk::Geometry
