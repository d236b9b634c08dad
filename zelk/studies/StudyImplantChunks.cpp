// Implants with a full copy of their definition, so a study opens without the implant library.
#include "zelk/studies/Study.h"

#include "zelk/geometry/GeometryParameters.h"
#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/ParametersFill.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/implants/Implant.h"
#include "zelk/studies/MeshPacking.h"
#include "zelk/studies/StudyChunkEncoding.h"
#include "zelk/studies/StudyChunkIds.h"
#include "zelk/utils/ChunkInput.h"
#include "zelk/utils/ChunkOutput.h"
#include "zelk/utils/Log.h"

#include <memory>
#include <string>

namespace Zelk::Studies {

using Utils::ChunkInput;
using Utils::ChunkOutput;

namespace {

// Field reads of one IMPLANT chunk. Version 9 takes each field only while payload bytes remain;
// the older versions take every field of their layout. Failures log the version's own text.
class ImplantReader {
public:
    // Holds a reference to the input, so the reader must not outlive it. The caller also reads
    // from the same input directly, and both move one shared position.
    ImplantReader(ChunkInput& in, unsigned version)
        : m_in(in)
        , m_version(version)
    {
    }

    // True for exactly version 9; other numbers take the strict path, where a missing field is an
    // error.
    bool Optional() const { return m_version == 9; }
    // Answers true for the strict versions even at the end of the payload, so that the read is
    // tried and its failure reported.
    bool HasBytes() const { return !Optional() || m_in.GetRemaining() > 0; }
    // The returned false lets a caller log and leave in one statement. Each read passes both a
    // number and a text, since version 9 logs the number and older versions log the text.
    bool Fail(int code, const char* oldText)
    {
        if (Optional())
            Utils::Log("Study::LoadChunkIMPLANT read error(%d)", code);
        else
            Utils::Log("Study::LoadChunkIMPLANT read error(%s)", oldText);
        return false;
    }
    // A field that is absent counts as success and leaves its variable untouched. Callers
    // therefore put the default into the variable before they call, as LoadChunkIMPLANT does with
    // the placement, pivot, jaw and tooth.
    template <class Read>
    bool Field(Read read, int code, const char* oldText)
    {
        if (!HasBytes())
            return true;
        return read() ? true : Fail(code, oldText);
    }
    bool U32(std::uint32_t& v, int code, const char* old) { return Field([&] { return m_in.ReadU32(v); }, code, old); }
    bool I32(std::int32_t& v, int code, const char* old) { return Field([&] { return m_in.ReadI32(v); }, code, old); }
    bool Double(double& v, int code, const char* old) { return Field([&] { return m_in.ReadDouble(v); }, code, old); }
    bool Float(float& v, int code, const char* old) { return Field([&] { return m_in.ReadFloat(v); }, code, old); }
    bool Flag(bool& v, int code, const char* old) { return Field([&] { return m_in.ReadFlagByte(v); }, code, old); }
    bool Text(std::wstring& v, int code, const char* old) { return Field([&] { return m_in.ReadText(v); }, code, old); }
    bool Color(Geometry::Color& v, int code, const char* old)
    {
        // The word is unpacked inside the callback, so an absent or unreadable color leaves v as
        // it was.
        std::uint32_t word = 0;
        return Field(
            [&] {
                if (!m_in.ReadU32(word))
                    return false;
                // With alpha: the writer stores it.
                v = StudyChunkEncoding::UnpackRGBA(word);
                return true;
            },
            code, old);
    }
    // count doubles after their u32 count.
    bool Doubles(std::vector<double>& values, int countCode, const char* countOld, int valueCode, const char* valueOld)
    {
        if (!HasBytes())
            return true;
        std::uint32_t count = 0;
        if (!m_in.ReadU32(count))
            return Fail(countCode, countOld);
        // The product is taken in 64 bits: a count of 0x20000000 times 8 is 2^32, which would wrap
        // to 0 in 32 bits and pass. Testing before assign also bounds the allocation by the
        // payload size.
        if (std::uint64_t(count) * 8 > m_in.GetRemaining())
            return Fail(valueCode, valueOld);
        values.assign(count, 0.0);
        for (double& value : values)
            if (!Double(value, valueCode, valueOld))
                return false;
        return true;
    }
    // Reads one layer and leaves the input at the start of the next one. The layer goes into the
    // definition's own object for that type, so two layers of the same type in one chunk write to
    // the same object.
    bool Layer(Implants::ImplantDefinition& definition)
    {
        std::uint32_t type = 0;
        if (!U32(type, 19, "10"))
            return false;
        Implants::ImplantLayer* target = definition.GetLayer(type);
        std::unique_ptr<Implants::ImplantLayer> scratch;
        // A type without a layer in the definition must still be read to its end, or the next
        // layer would start in the wrong place. The values go into a temporary object that is
        // freed on return. The older versions also log the unknown type, but carry on.
        if (!target) {
            if (!Optional())
                Utils::Log("Study::LoadChunkIMPLANT read error(10a): unknown layer %u", type);
            scratch = type == Implants::ImplantDefinition::kGuidingLayer ? std::make_unique<Implants::GuidingLayer>()
                                                                         : std::make_unique<Implants::ImplantLayer>();
            target = scratch.get();
        }
        Implants::ImplantLayer& layer = *target;
        if (!U32(layer.numberOfSegments, 20, "11") || !Double(layer.offset, 21, "12")
            || !Doubles(layer.radiusVector, 22, "13", 23, "14") || !Doubles(layer.heightVector, 24, "15", 25, "16"))
            return false;
        // The version tests follow the order in the file. A version 5 layer goes from its height
        // values straight to the file name, while a version 7 layer has the angles and the outer
        // radius in between.
        if (m_version >= 6 && (!Double(layer.topSegmentAngle, 26, "16a") || !Double(layer.rotationAngle, 27, "16b")))
            return false;
        if (m_version >= 7) {
            // Both values are in the file even when the override is off, so both are read. The
            // radius is applied only with the flag set; otherwise the layer keeps its own.
            bool override = false;
            double value = 0.0;
            if (!Flag(override, 28, "16c") || !Double(value, 29, "16d"))
                return false;
            if (override)
                layer.SetOuterRadius(value);
            // The type decides whether these two fields are in the file, whatever object receives
            // them. They are read into locals first, so the bytes are consumed even when the cast
            // gives null.
            if (type == Implants::ImplantDefinition::kGuidingLayer) {
                auto* guide = dynamic_cast<Implants::GuidingLayer*>(&layer);
                float spacing = 0.0f;
                bool dual = false;
                if (!Float(spacing, 30, "16e") || !Flag(dual, 31, "16f"))
                    return false;
                if (guide) {
                    guide->sleeveSpacing = spacing;
                    guide->dual = dual;
                }
            }
        }
        // Layers of versions 1 and 2 end here and carry neither a file name nor a mesh.
        if (m_version < 3)
            return true;
        // meshSize is the length after unpacking, packedSize the number of bytes that follow in
        // the payload.
        std::uint32_t meshSize = 0;
        std::uint32_t packedSize = 0;
        if (!Text(layer.fileName, 32, "1") || !U32(meshSize, 33, "17") || !U32(packedSize, 34, "19"))
            return false;
        // SaveImplant writes both sizes as 0 for a layer without a mesh, so no packed bytes follow
        // and the next layer starts right here.
        if (meshSize == 0)
            return true;
        // Comes before the string is allocated, so a large size in the file cannot ask for more
        // memory than the payload has bytes.
        if (packedSize > m_in.GetRemaining()) {
            Utils::Log("Study::LoadChunkIMPLANT memory error during read mesh");
            return Fail(35, "20");
        }
        std::string packed(packedSize, '\0');
        if (!m_in.ReadBytes(&packed[0], packedSize))
            return Fail(36, "20");
        std::string mesh;
        // Unpacks into a local string, so the layer's mesh changes only after success. A mesh that
        // does not unpack fails the whole chunk and not just its layer.
        if (!MeshPacking::Inflate(packed.data(), packed.size(), meshSize, mesh)) {
            Utils::Log("Study::LoadChunkIMPLANT uncompress error");
            // The older versions have no text of their own for this case, so the line logged above
            // is their only message.
            return Optional() ? Fail(37, "") : false;
        }
        layer.meshFile = std::move(mesh);
        return true;
    }

private:
    ChunkInput& m_in;
    unsigned m_version;
};

} // namespace

// The implant stays in a unique_ptr until it is complete, and each early return frees it. False
// means that the chunk could not be read; true covers both an added implant and one that was
// readable but left out.
bool Study::LoadChunkIMPLANT(ChunkInput& in, unsigned version)
{
    Geometry::Geometry* model = m_loadingModel.get();
    if (!model) {
        Utils::Log("Study::LoadChunkIMPLANT geometry not found");
        return false;
    }
    auto implant = std::make_unique<Implants::Implant>(model);
    Implants::ImplantParameters& p = implant->GetImplantParameters();
    ImplantReader r(in, version);
    // Copies of the new implant's values: a version 9 chunk that ends before the matrix or the
    // pivot writes these back unchanged.
    Math::Matrix placement = p.transformation;
    Math::Point pivot = p.GetPivot();
    if (!r.Text(p.name, 1, "1") || !r.Flag(p.visible, 2, "2") || !r.Color(p.color, 3, "3")
        || !r.Field([&] { return in.ReadMatrix(placement); }, 4, "4") || !r.Float(pivot.x, 5, "5")
        || !r.Float(pivot.y, 6, "6") || !r.Float(pivot.z, 7, "7"))
        return false;
    implant->SetMatrixUnrecorded(placement);
    p.points[p.currentPoint] = pivot;
    // The file stores the jaw as an unsigned word, so it passes through this copy: -1 is saved as
    // 0xFFFFFFFF and comes back as -1. The copy also starts with the implant's own value, which
    // versions before 4 keep.
    std::uint32_t jaw = std::uint32_t(p.jaw);
    std::int32_t tooth = p.tooth;
    // These tests follow the file order as the layout grows: leading and jaw from version 4, the
    // lock from 5, the tooth from 8. A version 7 chunk goes from the lock straight to the
    // producer, and the tooth keeps its default.
    if (version >= 4 && (!r.Flag(p.leading, 8, "2") || !r.U32(jaw, 9, "7a")))
        return false;
    if (version >= 5 && !r.Flag(p.movementLocked, 10, "7b"))
        return false;
    if (version >= 8 && !r.I32(tooth, 11, "7c"))
        return false;
    p.jaw = static_cast<int>(jaw);
    p.tooth = tooth;
    // Belongs to the implant, which has to stay alive while the layers are read into it.
    Implants::ImplantDefinition* definition = implant->GetDefinition();
    if (!definition) {
        Utils::Log(r.Optional() ? "Study::LoadChunkIMPLANT read error(12)" : "Study::LoadChunkIMPLANT get settings error");
        return false;
    }
    if (version >= 2 && (!r.Text(definition->producer, 13, "8a") || !r.Text(definition->line, 14, "8b")))
        return false;
    if (!r.Text(definition->name, 15, "8c"))
        return false;
    // Set before the read, so version 1, which has no color here, and a version 9 chunk that ends
    // early both give opaque white.
    definition->color = Geometry::Color(1.0f, 1.0f, 1.0f, 1.0f);
    if (version >= 2 && !r.Color(definition->color, 16, "8d"))
        return false;
    if (version >= 9 && !r.Double(definition->boneLevelOffset, 17, ""))
        return false;
    // Stays 0 when a version 9 chunk ends before the count, and the loop below then does not run.
    std::uint32_t layerCount = 0;
    if (!r.U32(layerCount, 18, "9"))
        return false;
    // The older layouts take every field of every layer: a layer is at least its type, segments,
    // offset and two counts. The newest reads layers while bytes remain.
    if (!r.Optional() && std::uint64_t(layerCount) * 24 > in.GetRemaining())
        return r.Fail(18, "9");
    // For version 9 the count is an upper limit: a count of 5 with bytes for three layers reads
    // three and succeeds. For the older versions HasBytes stays true, so all counted layers are
    // required.
    for (std::uint32_t i = 0; i < layerCount && r.HasBytes(); ++i)
        if (!r.Layer(*definition))
            return false;
    // Bytes behind the last counted layer are passed over, which leaves the payload fully
    // consumed.
    in.Skip(in.GetRemaining());
    // Profile values size the meshes: an implant with one out of range is left out like one that
    // cannot be built.
    for (const auto& [type, layer] : definition->layers) {
        // Runs before Generate, which builds from these values. Entries of the map may be null and
        // are passed over.
        std::string reason;
        if (layer && !layer->HasReadableProfile(reason)) {
            Utils::Log("Study::LoadChunkIMPLANT implant '%ls' skipped: layer %u: %s", p.name.c_str(), type,
                reason.c_str());
            return true;
        }
    }
    // An implant that cannot be built is left out; the rest of the study still opens.
    if (!implant->Generate()) {
        Utils::Log("Study::LoadChunkIMPLANT Generate() implant error");
        Utils::Log("Study::LoadChunkIMPLANT implant '%ls' skipped", p.name.c_str());
        return true;
    }
    // Taken now because release() below empties the unique_ptr.
    const bool visible = implant->IsVisible();
    // Ownership moves to the scene together with the function that frees the item. The scene holds
    // a Moveable, and the cast back is valid because an Implant is what was passed in.
    ItemsOf(*model).AddImplant(implant.release(), [](Geometry::Moveable* item) { delete static_cast<Implants::Implant*>(item); });
    // The new implant is the last in the list, so the third one gets index 2. Each visible implant
    // takes the selection in turn, and the last visible one loaded ends up selected; a hidden one
    // leaves it alone.
    if (visible)
        Geometry::ParametersFill(*model).Block().selectedImplant = static_cast<int>(ItemsOf(*model).GetImplants().size()) - 1;
    return true;
}

// Writes one chunk per implant with the fields in the order the version 9 reads expect. An error
// stops at once, and chunks written before it stay in the stream.
bool Study::SaveImplant(std::ostream& out)
{
    Geometry::Geometry* model = m_loadingModel.get();
    if (!model)
        return true;
    for (Geometry::Moveable* item : ItemsOf(*model).GetImplants()) {
        const auto* implant = dynamic_cast<const Implants::Implant*>(item);
        if (!implant || !implant->GetDefinition())
            continue;
        const Implants::ImplantParameters& p = implant->GetImplantParameters();
        const Implants::ImplantDefinition& definition = *implant->GetDefinition();
        ChunkOutput chunk;
        chunk.WriteText(p.name);
        chunk.WriteFlagByte(p.visible);
        chunk.WriteU32(StudyChunkEncoding::PackRGBA(p.color));
        chunk.WriteMatrix(p.transformation);
        chunk.WritePoint(p.GetPivot());
        chunk.WriteFlagByte(p.leading);
        chunk.WriteU32(static_cast<std::uint32_t>(p.jaw));
        chunk.WriteFlagByte(p.movementLocked);
        chunk.WriteI32(p.tooth);
        chunk.WriteText(definition.producer);
        chunk.WriteText(definition.line);
        chunk.WriteText(definition.name);
        chunk.WriteU32(StudyChunkEncoding::PackRGBA(definition.color));
        chunk.WriteDouble(definition.boneLevelOffset);
        // Layers are collected in a buffer of their own, because their count comes before them in
        // the file but is known only after the loop has skipped the absent and derived ones.
        ChunkOutput layers;
        std::uint32_t count = 0;
        for (unsigned type = 0; type < Implants::ImplantDefinition::kLayerCount; ++type) {
            const Implants::ImplantLayer* layer = definition.GetLayer(type);
            if (!layer || layer->derived)
                continue;
            // Stays empty for a layer without a mesh, which makes both sizes below 0, the form the
            // reader takes as no mesh.
            std::string packed;
            if (!layer->meshFile.empty() && !MeshPacking::Deflate(layer->meshFile, packed)) {
                Utils::Log("Study::SaveImplant compression error");
                return false;
            }
            layers.WriteU32(type);
            layers.WriteU32(layer->numberOfSegments);
            layers.WriteDouble(layer->offset);
            // Radius values first, then height values, each list behind its own count, as
            // ImplantReader::Layer reads them.
            for (const auto* values : { &layer->radiusVector, &layer->heightVector }) {
                layers.WriteU32(static_cast<std::uint32_t>(values->size()));
                for (double value : *values)
                    layers.WriteDouble(value);
            }
            layers.WriteDouble(layer->topSegmentAngle);
            layers.WriteDouble(layer->rotationAngle);
            // The radius is written even with the override off, since the reader takes both fields
            // regardless of the flag.
            layers.WriteFlagByte(layer->outerRadiusOverride);
            layers.WriteDouble(layer->outerRadius);
            // The reader expects these two fields for this type whatever the object is, so a layer
            // that fails the cast still writes 0 and false to keep the layout.
            if (type == Implants::ImplantDefinition::kGuidingLayer) {
                const auto* guide = dynamic_cast<const Implants::GuidingLayer*>(layer);
                layers.WriteFloat(guide ? guide->sleeveSpacing : 0.0f);
                layers.WriteFlagByte(guide && guide->dual);
            }
            layers.WriteText(layer->fileName);
            layers.WriteU32(static_cast<std::uint32_t>(layer->meshFile.size()));
            layers.WriteU32(static_cast<std::uint32_t>(packed.size()));
            layers.WriteBytes(packed.data(), packed.size());
            ++count;
        }
        // The count goes in first and the collected layers follow as raw bytes, so the reader
        // meets them as one continuous payload.
        chunk.WriteU32(count);
        const std::string body = layers.GetPayload();
        chunk.WriteBytes(body.data(), body.size());
        if (!chunk.WriteChunk(out, StudyChunkIds::kImplant))
            return false;
    }
    return true;
}

} // namespace Zelk::Studies
