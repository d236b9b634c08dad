/*
 * Defines the interface between the pack's exports and an appliance class. An export checks and
 * drops the library number, then passes the other arguments on in the order used here. Geometry is
 * read in two steps: a count first, then one element per call through output pointers, separately
 * for head and arm. The only state is the name, fixed at construction.
 */
#pragma once

#include <string>

namespace Zelk::MotionPacks {

// What every motion library answers, without its library number: the appliance arguments are the
// length in mm, the variation, the right side and the upper jaw.
class Motionhub {
public:
    // Taken by value and moved, so a temporary string is not copied again.
    explicit Motionhub(std::string name)
        : m_name(std::move(name))
    {
    }

    // The reference lives as long as the object, and GetMotionhubName passes its characters on to
    // the host.
    const std::string& GetName() const { return m_name; }

    // The text results are bare pointers without an owner: the implementation keeps the memory and
    // the caller must not free it.
    virtual const char* GetCatalogNr(int length, int variation, bool right, bool upper) = 0;
    virtual const char* GetCatalogNrAdditonalInfo(int length, int variation, bool right, bool upper) = 0;
    virtual const char* GetMotionLengthName(int length, int variation, bool right, bool upper) = 0;
    virtual int GetMotionLength(int length, int variation, bool right, bool upper) = 0;
    virtual bool GetAvalibleMotion(int length, int variation, bool right, bool upper) = 0;
    // The variation is left out because this tells how many there are to ask for.
    virtual int GetNumberOfAvalibleVariations(int length, bool right, bool upper) = 0;
    virtual const char* GetNameOfVariation(int length, int variation, bool right, bool upper) = 0;
    virtual int GetNumberOfCriticalPointsForHead(int length, int variation, bool right, bool upper) = 0;
    virtual int GetNumberOfCriticalPointsForArm(int length, int variation, bool right, bool upper) = 0;
    // The index is unsigned and 0-based, while the counts are int; a caller's loop has to convert
    // between them.
    virtual void GetCriticalPointsForHeadAtIndex(
        int length, int variation, bool right, bool upper, unsigned index, float* x, float* y, float* z)
        = 0;
    virtual void GetCriticalPointsForArmAtIndex(
        int length, int variation, bool right, bool upper, unsigned index, float* x, float* y, float* z)
        = 0;
    virtual int GetNumberOfVerticesForHead(int length, int variation, bool right, bool upper) = 0;
    virtual int GetNumberOfVerticesForArm(int length, int variation, bool right, bool upper) = 0;
    virtual void GetVerticeForHeadAtIndex(
        int length, int variation, bool right, bool upper, unsigned index, float* x, float* y, float* z)
        = 0;
    virtual void GetVerticeForArmAtIndex(
        int length, int variation, bool right, bool upper, unsigned index, float* x, float* y, float* z)
        = 0;
    virtual int GetNumberOfFaceForHead(int length, int variation, bool right, bool upper) = 0;
    virtual int GetNumberOfFaceForArm(int length, int variation, bool right, bool upper) = 0;
    // Yields point indices rather than coordinates, valid only for the head with the same four
    // appliance arguments.
    virtual void GetFaceForHeadAtIndex(
        int length, int variation, bool right, bool upper, unsigned index, int* a, int* b, int* c)
        = 0;
    virtual void GetFaceForArmAtIndex(
        int length, int variation, bool right, bool upper, unsigned index, int* a, int* b, int* c)
        = 0;
    // Not const, which leaves an implementation free to make its buffers on the first draw.
    virtual void OGLRenderHead(int length, int variation, bool right, bool upper) = 0;
    virtual void OGLRenderArm(int length, int variation, bool right, bool upper) = 0;

protected:
    // Deleted only through the pack's own class.
    ~Motionhub() = default;

private:
    std::string m_name;
};

} // namespace Zelk::MotionPacks
