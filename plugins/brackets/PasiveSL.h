#pragma once

#include "BracketLibrary.h"
#include "BracketMeshModule.h"
#include "BracketPackLayout.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Zelk::BracketPacks {

// One bracket line: its texts are built once from the layout, its numbers come from constant tables,
// and its meshes are read in place from the embedded block. Nothing changes after construction, so
// every query but drawing may run on several threads at once.
class PasiveSL final : public BracketLibrary {
public:
    PasiveSL(int libraryNumber, const std::uint32_t* meshBlock, std::size_t meshWords);

    int GetLibraryNumber() const { return m_layout.GetLibraryNumber(); }
    const char* GetLibraryName() const { return m_layout.GetSetName(); }
    const char* GetLibraryVersion() const { return m_layout.GetVersion(); }

    void OGLR(int tooth, int variant) override;
    int GetNOCP(int tooth, int variant) const override;
    void GetCP(int tooth, int variant, unsigned index, float* x, float* y, float* z) const override;
    bool IsReady() const override { return true; }
    int GetNOBP(int tooth, int variant) const override;
    void GetBP(int tooth, int variant, unsigned index, float* x, float* y, float* z) const override;
    int GetNOJP(int tooth, int variant) const override;
    void GetJP(int tooth, int variant, unsigned index, float* x, float* y, float* z) const override;
    int GetNOJF(int tooth, int variant) const override;
    void GetJF(int tooth, int variant, unsigned index, int* a, int* b, int* c) const override;
    bool IsBracketAvalible(int tooth, int variant) const override;
    int GetNumberOfAvalibleTorks(int tooth) const override;
    const char* GetNameOfTork(int tooth, int variant) const override;
    const char* GetCatalogNr(int tooth, int variant) const override;
    float GetDistansToEdge(int tooth, int variant) const override;
    void GetBF(int tooth, int variant, unsigned index, int* a, int* b, int* c) const override;
    int GetNOBF(int tooth, int variant) const override;
    const char* GetCatalogNrAdditonalInfo(int tooth, int variant) const override;

    float GetTorkValue(int tooth, int variant) const;
    bool IsLingual2() const { return false; }
    bool GetAcceptWire(int wire) const;
    int GetInvertedNOJP(int tooth, int variant) const;
    int GetInvertedNOJF(int tooth, int variant) const;
    void GetInvertedJP(int tooth, int variant, unsigned index, float* x, float* y, float* z) const;
    void GetInvertedJF(int tooth, int variant, unsigned index, int* a, int* b, int* c) const;
    bool IsInvertedJigIncluded(int tooth, int variant) const;

private:
    // The module of a carried (tooth, variant), or null.
    const BracketMeshModule* FindModule(int tooth, int variant) const;
    int Count(int tooth, int variant, BracketMeshBlob::Table table) const;

    BracketPackLayout m_layout;
    std::vector<BracketMeshModule> m_modules;
    // Per entry of the layout.
    std::vector<std::string> m_catalogNumbers;
    std::vector<std::string> m_additionalInfos;
    std::vector<std::string> m_torqueNames;
    const std::string m_unknownBracket = "UnknownBracket";
    const std::string m_unknownTork = "UnknownTork";
};

} // namespace Zelk::BracketPacks
