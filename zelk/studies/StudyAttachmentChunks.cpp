// Attachment types, the smile-design attachment settings with the picture masks, and the aligner
// parameters and limits of a model.
#include "zelk/studies/Study.h"

#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/GeometryObjectTypes.h"
#include "zelk/geometry/GeometryParameters.h"
#include "zelk/geometry/ParametersFill.h"
#include "zelk/images/InternalImage.h"
#include "zelk/studies/StudyChunkEncoding.h"
#include "zelk/studies/StudyChunkIds.h"
#include "zelk/studies/StudyFieldWalk.h"
#include "zelk/studies/StudyModelAppliances.h"
#include "zelk/studies/StudySceneFields.h"
#include "zelk/studies/StudyStoredObject.h"
#include "zelk/utils/ChunkInput.h"
#include "zelk/utils/ChunkOutput.h"
#include "zelk/utils/Log.h"

#include <QPointF>
#include <QVector>

#include <cstring>

namespace Zelk::Studies {

using StudyChunkEncoding::ReadFailed;
using StudyChunkEncoding::ReadModelObject;
using Utils::ChunkInput;
using Utils::ChunkOutput;

namespace {

bool IsToothObject(const Geometry::GeometryObject& object)
{
    return Geometry::GeometryObjectTypes::IsToothType(object.GetType()) && !object.IsAttachment();
}

// The smile-design chunk's reader: a field is read only while the payload holds bytes, so one the
// payload lacks keeps its value, and a flag it lacks repeats the last flag read; a field cut short
// fails.
class DsdChunkReader {
public:
    explicit DsdChunkReader(ChunkInput& in)
        : m_in(in)
    {
    }
    bool HasMore() const { return m_in.GetRemaining() > 0; }
    bool Bytes(void* value, std::size_t size, int code)
    {
        if (m_in.ReadBytes(value, size))
            return true;
        Utils::Log("Study::LoadDSDAdditionalAttachments read error(%d)", code);
        return false;
    }
    bool Field(int code, bool& value)
    {
        if (!HasMore()) {
            value = m_lastFlag;
            return true;
        }
        std::uint8_t byte = 0;
        if (!Bytes(&byte, 1, code))
            return false;
        value = m_lastFlag = byte == 1;
        return true;
    }
    template <class T>
    bool Field(int code, T& value)
    {
        static_assert(sizeof(T) == 4, "4-byte fields only");
        return !HasMore() || Bytes(&value, 4, code);
    }

private:
    ChunkInput& m_in;
    bool m_lastFlag = false;
};

// The smile-design rows in file order, with the picture masks (masks(), the count numbered 10)
// between them. Older forms end before the last switches: 0x2503 before both, 0x2505 before the
// picture control.
template <class Block, class Io, class Masks>
bool WalkDsdChunk(Block& p, std::uint32_t id, Io& io, Masks&& masks)
{
    using namespace StudySceneFields;
    return KeepFields<AttachmentsDisabled, NegativeAttachmentsDisabled, SetupPictureIndex, SetupPicturePosition0,
               SetupPicturePosition1, SetupPicturePosition2, SetupPictureRotation, SetupPictureScale,
               SetupPictureOpacity>(io, p)
        && masks()
        && (id < StudyChunkIds::kDsdAdditionalAttachments2505 || KeepFields<OtherAttachmentsDisabled>(io, p))
        && (id < StudyChunkIds::kDsdAdditionalAttachments || KeepFields<SetupPictureControl>(io, p));
}

template <class Block, class Io>
bool WalkAlignersParametersChunk(Block& p, Io& io)
{
    using namespace StudySceneFields;
    return KeepFields<StageDistance, StageRotation, AlignerThird>(io, p);
}

} // namespace

bool Study::LoadChunkATTACHMENT_TYPES(ChunkInput& in)
{
    Geometry::Geometry* model = m_loadingModel.get();
    if (!model)
        return false;
    const char* reader = "LoadChunkATTACHMENT_TYPES";
    std::uint32_t count = 0;
    // Every entry is an object type and an attachment type.
    if (!in.ReadU32(count) || std::uint64_t(count) * 8 > in.GetRemaining())
        return ReadFailed(reader, "(1)");
    if (count == 0)
        return in.Skip(in.GetRemaining());
    for (std::uint32_t i = 0; i < count; ++i) {
        Geometry::GeometryObject* object = ReadModelObject(in, *model, reader, "(2 - object type)");
        if (!object)
            return false;
        std::int32_t attachmentType = 0;
        if (!in.ReadI32(attachmentType))
            return ReadFailed(reader, "(2 - attachment type)");
        // Only attachments are listed here; the object chunk does not keep the flag.
        object->GetObjectParameters().isAttachment = true;
        object->GetObjectParameters().attachmentType = attachmentType;
    }
    return true;
}

bool Study::SaveChunkAttachmentTypes(std::ostream& out)
{
    Geometry::Geometry* model = m_loadingModel.get();
    if (!model)
        return true;
    ChunkOutput entries;
    std::uint32_t count = 0;
    for (const Geometry::Moveable* item : ItemsOf(*model).GetObjects()) {
        const Geometry::GeometryObject* object = GetStoredObject(item);
        if (!object || !object->IsAttachment())
            continue;
        entries.WriteI32(object->GetType());
        entries.WriteI32(object->GetObjectParameters().attachmentType);
        ++count;
    }
    return StudyChunkEncoding::WriteCountedChunk(out, StudyChunkIds::kAttachmentTypes, count, entries);
}

bool Study::LoadDSDAdditionalAttachments(ChunkInput& in, std::uint32_t id)
{
    Geometry::Geometry* model = m_loadingModel.get();
    if (!model) {
        Utils::Log("Study::LoadDSDAdditionalAttachments geometry not found");
        return false;
    }
    Geometry::ParametersFill fill(*model);
    DsdChunkReader reader(in);
    const std::vector<Images::InternalImage*>& pictures = RecordsOf(*model).GetInternalImages();
    const auto masks = [&] {
        std::uint32_t maskCount = 0;
        if (!reader.Field(10, maskCount))
            return false;
        // Every mask is at least its picture position and point count.
        if (std::uint64_t(maskCount) * 8 > in.GetRemaining()) {
            Utils::Log("Study::LoadDSDAdditionalAttachments read error(%d)", 10);
            return false;
        }
        for (std::uint32_t i = 0; i < maskCount && reader.HasMore(); ++i) {
            std::int32_t position = -1;
            std::uint32_t pointCount = 0;
            if (!reader.Field(11, position) || !reader.Field(12, pointCount))
                return false;
            if (std::uint64_t(pointCount) * 8 > in.GetRemaining()) {
                Utils::Log("Study::LoadDSDAdditionalAttachments read error(%d)", 13);
                return false;
            }
            // Points of a mask whose picture is not there are read past.
            const bool found = position >= 0 && std::size_t(position) < pictures.size();
            QVector<QPointF> polygon;
            polygon.reserve(found ? static_cast<int>(pointCount) : 0);
            for (std::uint32_t k = 0; k < pointCount; ++k) {
                float x = 0.0f;
                float y = 0.0f;
                if (!reader.Bytes(&x, 4, 13) || !reader.Bytes(&y, 4, 14))
                    return false;
                if (found)
                    polygon.append(QPointF(double(x), double(y)));
            }
            if (found)
                pictures[std::size_t(position)]->SetMaskPoints(std::move(polygon));
        }
        return true;
    };
    if (!WalkDsdChunk(fill.Block(), id, reader, masks))
        return false;
    if (reader.HasMore()) {
        in.Skip(in.GetRemaining());
        Utils::Log("Study::LoadDSDAdditionalAttachments read error(10 + 1)");
    }
    return true;
}

bool Study::SaveChunkDSDAdditionalAttachments(std::ostream& out)
{
    Geometry::Geometry* model = m_loadingModel.get();
    if (!model)
        return true;
    const std::vector<Images::InternalImage*>& pictures = RecordsOf(*model).GetInternalImages();
    ChunkOutput chunk;
    const auto masks = [&] {
        std::uint32_t count = 0;
        for (const Images::InternalImage* picture : pictures)
            count += picture->GetMaskPoints().empty() ? 0 : 1;
        chunk.WriteU32(count);
        // The picture's position in the model's list: the one reference a reader can resolve.
        for (std::size_t position = 0; position < pictures.size(); ++position) {
            const QVector<QPointF>& mask = pictures[position]->GetMaskPoints();
            if (mask.empty())
                continue;
            chunk.WriteI32(static_cast<std::int32_t>(position));
            chunk.WriteU32(static_cast<std::uint32_t>(mask.size()));
            for (const QPointF& point : mask) {
                chunk.WriteFloat(float(point.x()));
                chunk.WriteFloat(float(point.y()));
            }
        }
        return true;
    };
    FieldWalkWriter writer(chunk);
    WalkDsdChunk(
        ParametersOf(*model).GetParameters(), StudyChunkIds::kDsdAdditionalAttachments, writer, masks);
    return chunk.WriteChunk(out, StudyChunkIds::kDsdAdditionalAttachments);
}

bool Study::LoadZELKAlignersParameters(ChunkInput& in)
{
    Geometry::Geometry* model = m_loadingModel.get();
    if (!model)
        return false;
    Geometry::ParametersFill fill(*model);
    FieldWalkReader reader(in, "Geometry::LoadZELKAlignersParameters read error ");
    return WalkAlignersParametersChunk(fill.Block(), reader);
}

bool Study::SaveChunkAlignersParameters(std::ostream& out)
{
    Geometry::Geometry* model = m_loadingModel.get();
    if (!model)
        return true;
    return WriteWalkedChunk(out, StudyChunkIds::kAlignersParameters,
        [&](auto& io) { return WalkAlignersParametersChunk(ParametersOf(*model).GetParameters(), io); });
}

bool Study::LoadChunkAlignersLimitations(ChunkInput& in, bool maxMoveRotation)
{
    Geometry::Geometry* model = m_loadingModel.get();
    StudyModelAppliances* appliances = GetModelAppliances(model);
    if (!appliances)
        return false;
    const char* name = maxMoveRotation ? "AlignersMaxMovRot" : "AlignersLimitations";
    std::uint32_t count = 0;
    // Every object is at least its type and entry count.
    if (!in.ReadU32(count) || std::uint64_t(count) * 8 > in.GetRemaining()) {
        Utils::Log("Geometry::LoadChunk%s read error (1)", name);
        return false;
    }
    for (std::uint32_t i = 0; i < count; ++i) {
        std::int32_t type = 0;
        if (!in.ReadI32(type)) {
            Utils::Log("Study::LoadChunk%s read error(2 - object type)", name);
            return false;
        }
        if (!ItemsOf(*model).GetGeometryObjectOfType(type)) {
            Utils::Log("Study::LoadChunk%s object not found", name);
            return false;
        }
        std::int32_t entries = 0;
        if (!in.ReadI32(entries)) {
            Utils::Log("Study::LoadChunk%s read error(3 - limit size)", name);
            return false;
        }
        for (std::int32_t k = 0; k < entries; ++k) {
            std::int32_t key = 0;
            float first = 0.0f;
            float second = 0.0f;
            if (!maxMoveRotation) {
                if (!in.ReadI32(key)) {
                    Utils::Log("Geometry::LoadChunkAlignersLimitations read error (4)");
                    return false;
                }
                if (!in.ReadFloat(first)) {
                    Utils::Log("Geometry::LoadChunkAlignersLimitations read error (5)");
                    return false;
                }
                appliances->alignerLimitations[type][key] = first;
                continue;
            }
            if (!in.ReadI32(key)) {
                Utils::Log("Study::LoadChunkAlignersMaxMovRot read error(4 - step num)");
                return false;
            }
            if (!in.ReadFloat(first)) {
                Utils::Log("Geometry::LoadChunkAlignersMaxMovRot read error (5)");
                return false;
            }
            if (!in.ReadFloat(second)) {
                Utils::Log("Geometry::LoadChunkAlignersMaxMovRot read error (6)");
                return false;
            }
            appliances->alignerMaxMoveRotation[type][key] = { first, second };
        }
    }
    return true;
}

bool Study::SaveChunkAlignersLimitations(std::ostream& out, bool maxMoveRotation)
{
    Geometry::Geometry* model = m_loadingModel.get();
    StudyModelAppliances* appliances = GetModelAppliances(model);
    if (!appliances)
        return true;
    ChunkOutput entries;
    std::uint32_t count = 0;
    for (const Geometry::Moveable* item : ItemsOf(*model).GetObjects()) {
        const auto* listed = dynamic_cast<const Geometry::GeometryObject*>(item);
        if (!listed || !IsToothObject(GetStoredObject(*listed)))
            continue;
        entries.WriteI32(GetStoredObject(*listed).GetType());
        if (maxMoveRotation) {
            const auto found = FindStoredRecord(appliances->alignerMaxMoveRotation, *listed);
            const std::size_t size = found == appliances->alignerMaxMoveRotation.end() ? 0 : found->second.size();
            entries.WriteU32(static_cast<std::uint32_t>(size));
            if (size > 0)
                for (const auto& [step, values] : found->second) {
                    entries.WriteI32(step);
                    entries.WriteFloat(values.first);
                    entries.WriteFloat(values.second);
                }
        } else {
            const auto found = FindStoredRecord(appliances->alignerLimitations, *listed);
            const std::size_t size = found == appliances->alignerLimitations.end() ? 0 : found->second.size();
            entries.WriteU32(static_cast<std::uint32_t>(size));
            if (size > 0)
                for (const auto& [key, limit] : found->second) {
                    entries.WriteI32(key);
                    entries.WriteFloat(limit);
                }
        }
        ++count;
    }
    const std::uint32_t id = maxMoveRotation ? StudyChunkIds::kAlignersMaxMovRot : StudyChunkIds::kAlignersLimitations;
    return StudyChunkEncoding::WriteCountedChunk(out, id, count, entries);
}

} // namespace Zelk::Studies
