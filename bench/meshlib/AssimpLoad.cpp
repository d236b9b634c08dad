// assimp_load FILE: the reference importer on the same file, welded as the mesh library welds;
// prints the ONCE line of LoadReport.h.
#include "LoadReport.h"

#include <assimp/cimport.h>
#include <assimp/postprocess.h>
#include <assimp/scene.h>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: assimp_load FILE\n");
        return 2;
    }
    LoadReport::Measure measure;
    const aiScene* scene = aiImportFile(argv[1], aiProcess_JoinIdenticalVertices);
    if (!scene) {
        std::fprintf(stderr, "assimp_load: %s\n", aiGetErrorString());
        return 1;
    }
    std::size_t vertices = 0;
    std::size_t faces = 0;
    for (unsigned i = 0; i < scene->mNumMeshes; ++i) {
        vertices += scene->mMeshes[i]->mNumVertices;
        faces += scene->mMeshes[i]->mNumFaces;
    }
    measure.Print(vertices, faces);
    aiReleaseImport(scene);
    return 0;
}
