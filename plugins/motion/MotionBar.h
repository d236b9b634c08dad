/*
 * Answers the questions of Motionhub for a single appliance, from text tables and eight meshes
 * held in the object itself. Callers pass the length, variation, side and jaw on each call, so no
 * selection is kept between calls. MotionBarMesh supplies the geometry of one length and side, and
 * the exports of the pack reach it through one shared instance.
 */
#pragma once

#include "MotionBarMesh.h"
#include "Motionhub.h"

#include <string>

namespace Zelk::MotionPacks {

// The upper-jaw motion appliance in four lengths (22 to 25 mm) and two sides, variation 0 only.
class MotionBar final : public Motionhub {
public:
    // Motionhub has no default constructor, so the library name has to be passed up from here.
    // Pack catches whatever this throws and then goes on without a library.
    MotionBar();
    ~MotionBar() = default;
    // PackMesh holds its vertex buffer by plain pointer, so a copied object would draw from the
    // same buffers as the first.
    MotionBar(const MotionBar&) = delete;
    MotionBar& operator=(const MotionBar&) = delete;

    // The exports hand this pointer on unchanged, so the text has to outlive the call and can't be
    // a local string.
    const char* GetCatalogNr(int length, int variation, bool right, bool upper) override;
    const char* GetCatalogNrAdditonalInfo(int length, int variation, bool right, bool upper) override;
    const char* GetMotionLengthName(int length, int variation, bool right, bool upper) override;
    int GetMotionLength(int length, int variation, bool right, bool upper) override;
    bool GetAvalibleMotion(int length, int variation, bool right, bool upper) override;
    int GetNumberOfAvalibleVariations(int length, bool right, bool upper) override;
    const char* GetNameOfVariation(int length, int variation, bool right, bool upper) override;
    int GetNumberOfCriticalPointsForHead(int length, int variation, bool right, bool upper) override;
    int GetNumberOfCriticalPointsForArm(int length, int variation, bool right, bool upper) override;
    void GetCriticalPointsForHeadAtIndex(int length, int variation, bool right, bool upper, unsigned index,
        float* x, float* y, float* z) override;
    void GetCriticalPointsForArmAtIndex(int length, int variation, bool right, bool upper, unsigned index,
        float* x, float* y, float* z) override;
    int GetNumberOfVerticesForHead(int length, int variation, bool right, bool upper) override;
    int GetNumberOfVerticesForArm(int length, int variation, bool right, bool upper) override;
    void GetVerticeForHeadAtIndex(int length, int variation, bool right, bool upper, unsigned index, float* x,
        float* y, float* z) override;
    void GetVerticeForArmAtIndex(int length, int variation, bool right, bool upper, unsigned index, float* x,
        float* y, float* z) override;
    int GetNumberOfFaceForHead(int length, int variation, bool right, bool upper) override;
    int GetNumberOfFaceForArm(int length, int variation, bool right, bool upper) override;
    void GetFaceForHeadAtIndex(
        int length, int variation, bool right, bool upper, unsigned index, int* a, int* b, int* c) override;
    void GetFaceForArmAtIndex(
        int length, int variation, bool right, bool upper, unsigned index, int* a, int* b, int* c) override;
    void OGLRenderHead(int length, int variation, bool right, bool upper) override;
    void OGLRenderArm(int length, int variation, bool right, bool upper) override;

private:
    // The side is not a parameter, so left and right are available for the same lengths.
    static bool IsAvailable(int length, int variation, bool upper);
    // The module of an available combination, else null.
    MotionBarMesh* Find(int length, int variation, bool right, bool upper);

    // Per length: left catalogue number, right catalogue number, left and right info, length name.
    std::string m_texts[4][5];
    std::string m_unknownVariation;
    std::string m_unknownMotion;
    // Half of the array is one side: the right 24 mm module is m_modules[1][2]. A length outside
    // 22 to 25 would index past the row, so it has to be ruled out first.
    MotionBarMesh m_modules[2][4]; // [right][length - 22]
};

} // namespace Zelk::MotionPacks
