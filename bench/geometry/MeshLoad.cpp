// mesh_load FILE: imports FILE into a scene as the program does for a user (importer by suffix, then
// the scene's weld, normals and axes) and prints the ONCE line of LoadReport.h. Built with assimp,
// it then imports the same file with assimp's welded import and prints its line as REFERENCE, with
// the ratio of the times and each peak over the plain arrays (12 bytes a vertex and a triangle);
// meshlib_load --generate writes shuffled closed test meshes. --digest also prints a hash of every
// vertex position and normal and every face's corners, normal and flags, so that two builds can be
// checked to import the same mesh bit for bit. --ours leaves out the reference, for a profiler.
#include "../meshlib/LoadReport.h"

#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/geometry/GeometryImport.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/importers/ImportOptions.h"

#include <QString>

#ifdef ZELK_BENCH_ASSIMP
#include <assimp/cimport.h>
#include <assimp/postprocess.h>
#include <assimp/scene.h>
#endif

#include <malloc.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>

namespace {

// FNV-1a over what an import must reproduce exactly.
std::uint64_t DigestObjects(Zelk::Geometry::Geometry& scene)
{
    std::uint64_t hash = 0xCBF29CE484222325ull;
    const auto add = [&hash](const void* data, std::size_t size) {
        for (std::size_t i = 0; i < size; ++i)
            hash = (hash ^ static_cast<const unsigned char*>(data)[i]) * 0x100000001B3ull;
    };
    for (auto* item : ItemsOf(scene).GetObjects()) {
        const auto* object = dynamic_cast<const Zelk::Geometry::GeometryObject*>(item);
        if (!object)
            continue;
        for (unsigned v = 0; v < object->GetVertexCount(); ++v) {
            add(&object->GetVertices()[v].position, sizeof(Zelk::Math::Point));
            add(&object->GetVertices()[v].normal, sizeof(Zelk::Math::Vector));
        }
        for (unsigned f = 0; f < object->GetFaceCount(); ++f) {
            const Zelk::Geometry::RenderableFace& face = object->GetFaces()[f];
            add(face.indices, sizeof face.indices);
            add(&face.normal, sizeof face.normal);
            add(&face.flags, 1);
        }
    }
    return hash;
}

} // namespace

int main(int argc, char** argv)
{
    bool digest = false;
    bool withReference = true;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--digest") == 0)
            digest = true;
        else if (std::strcmp(argv[i], "--ours") == 0)
            withReference = false;
        else
            argc = 0;
    }
    if (argc < 2) {
        std::fprintf(stderr, "usage: mesh_load [--digest] [--ours] FILE\n");
        return 2;
    }
    const char* file = argv[argc - 1];
    const std::wstring path = QString::fromLocal8Bit(file).toStdWString();
    auto scene = Zelk::Geometry::MakeScene();
    const auto start = std::chrono::steady_clock::now();
    const long long baseline = LoadReport::ReadStatusBytes("VmRSS");
    LoadReport::Measure measure;
    if (!Zelk::Geometry::ImportGeometryObjects(*scene, path, Zelk::Geometry::Importers::ImportOptions(), nullptr, -1,
            std::wstring(), nullptr, false)) {
        std::fprintf(stderr, "mesh_load: %s could not be imported\n", file);
        return 1;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const long long peak = LoadReport::ReadStatusBytes("VmHWM") - baseline;
    std::size_t vertices = 0;
    std::size_t faces = 0;
    for (auto* item : ItemsOf(*scene).GetObjects()) {
        if (const auto* object = dynamic_cast<const Zelk::Geometry::GeometryObject*>(item)) {
            vertices += object->GetVertexCount();
            faces += object->GetFaceCount();
        }
    }
    measure.Print(vertices, faces);
    if (digest)
        std::printf("DIGEST\t%016llx\n", static_cast<unsigned long long>(DigestObjects(*scene)));
    const double plain = 12.0 * double(vertices + faces);
#ifdef ZELK_BENCH_ASSIMP
    if (!withReference) {
        std::printf("peak over the plain arrays %.1fx\n", double(peak) / plain);
        return 0;
    }
    scene.reset();
    malloc_trim(0);
    // A new peak from what is resident now.
    if (std::FILE* file = std::fopen("/proc/self/clear_refs", "w")) {
        std::fputs("5", file);
        std::fclose(file);
    }
    const long long assimpBaseline = LoadReport::ReadStatusBytes("VmRSS");
    const auto assimpStart = std::chrono::steady_clock::now();
    const aiScene* reference = aiImportFile(file, aiProcess_JoinIdenticalVertices);
    const double assimpSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - assimpStart).count();
    if (!reference) {
        std::fprintf(stderr, "mesh_load: assimp: %s\n", aiGetErrorString());
        return 1;
    }
    const long long assimpPeak = LoadReport::ReadStatusBytes("VmHWM") - assimpBaseline;
    std::size_t assimpVertices = 0;
    std::size_t assimpFaces = 0;
    for (unsigned i = 0; i < reference->mNumMeshes; ++i) {
        assimpVertices += reference->mMeshes[i]->mNumVertices;
        assimpFaces += reference->mMeshes[i]->mNumFaces;
    }
    aiReleaseImport(reference);
    std::printf("REFERENCE\t%.3f\t%lld\tV=%zu F=%zu assimp welded\n", assimpSeconds, assimpPeak, assimpVertices,
        assimpFaces);
    std::printf("assimp/ours %.1fx; peak over the plain arrays: ours %.1fx, assimp %.1fx\n", assimpSeconds / seconds,
        double(peak) / plain, double(assimpPeak) / (12.0 * double(assimpVertices + assimpFaces)));
#else
    (void)withReference;
    std::printf("peak over the plain arrays %.1fx\n", double(peak) / plain);
#endif
    return 0;
}
