#pragma once

namespace Zelk::BracketPacks {

// The catalogue object of a bracket pack. Teeth are indices 0 to 31, variants the torque variants of
// a tooth; the library number is checked by the exports before anything reaches here.
class BracketLibrary {
public:
    virtual void OGLR(int tooth, int variant) = 0;
    virtual int GetNOCP(int tooth, int variant) const = 0;
    virtual void GetCP(int tooth, int variant, unsigned index, float* x, float* y, float* z) const = 0;
    // Answers true; kept for the slot order of the catalogue interface.
    virtual bool IsReady() const = 0;
    virtual int GetNOBP(int tooth, int variant) const = 0;
    virtual void GetBP(int tooth, int variant, unsigned index, float* x, float* y, float* z) const = 0;
    virtual int GetNOJP(int tooth, int variant) const = 0;
    virtual void GetJP(int tooth, int variant, unsigned index, float* x, float* y, float* z) const = 0;
    virtual int GetNOJF(int tooth, int variant) const = 0;
    virtual void GetJF(int tooth, int variant, unsigned index, int* a, int* b, int* c) const = 0;
    virtual bool IsBracketAvalible(int tooth, int variant) const = 0;
    virtual int GetNumberOfAvalibleTorks(int tooth) const = 0;
    virtual const char* GetNameOfTork(int tooth, int variant) const = 0;
    virtual const char* GetCatalogNr(int tooth, int variant) const = 0;
    virtual float GetDistansToEdge(int tooth, int variant) const = 0;
    virtual void GetBF(int tooth, int variant, unsigned index, int* a, int* b, int* c) const = 0;
    virtual int GetNOBF(int tooth, int variant) const = 0;
    virtual const char* GetCatalogNrAdditonalInfo(int tooth, int variant) const = 0;

protected:
    // Deleted only through the concrete class.
    ~BracketLibrary() = default;
};

} // namespace Zelk::BracketPacks
