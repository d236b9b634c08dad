#pragma once

#include "zelk/math/GavartVectorsScene.h"
#include "zelk/math/Matrix.h"
#include "zelk/math/Point.h"

#include <QString>

#include <array>
#include <map>
#include <memory>
#include <vector>

namespace Zelk::History {
class HistorySet;
}

namespace Zelk::Math {
class GavartVectors;
}

namespace Zelk::Geometry {

class Geometry;
class GeometryObject;
class GeometryObjectScene;

// The force-vector calculations of one scene, in list order, and the current one. A calculation's
// index is its position; its input and result objects are scene objects found by type code and
// carry that index. Calculations are not undoable: the objects they make record no undo step.
class ForceCalculations final : public Math::GavartVectorsScene {
public:
    explicit ForceCalculations(Geometry& scene);
    // Leaves the scene's objects alone: the scene is going too.
    ~ForceCalculations();
    ForceCalculations(const ForceCalculations&) = delete;
    ForceCalculations& operator=(const ForceCalculations&) = delete;

    int Count() const { return static_cast<int>(m_list.size()); }
    // Null outside the list.
    Math::GavartVectors* Get(int index) const;
    Math::GavartVectors* GetCurrent() const { return Get(m_current); }
    int GetCurrentIndex() const { return m_current; }
    void SetCurrentIndex(int index) { m_current = index; }

    // Appends an empty calculation for this scene; the current one stays.
    Math::GavartVectors& Add(const QString& name, int operation);
    // Takes a calculation read from a file, keeping its fields, and makes it work on this scene.
    Math::GavartVectors& Adopt(std::unique_ptr<Math::GavartVectors> calculation);
    // Deletes the calculation with its input and result objects (no undo), renumbers the rest and
    // their objects, and puts every cut object back whole. The current index follows its
    // calculation; removing the current one leaves none current. False outside the list.
    bool Remove(int index);
    // Forgets every calculation, leaving the objects (the scene is being cleared).
    void Clear();

    // -1 no such calculation, 0 hidden, 1 shown.
    int GetState(int index) const;
    // Recalculates; false when there is no such calculation.
    bool Update(int index);
    // The calculation listing the code among its inputs or results; null when none does.
    Math::GavartVectors* FindCalculationOf(unsigned code) const;
    // An object the scene lost leaves the inputs of its calculation, which recalculates.
    void ObjectRemoved(unsigned code);

    // A new vector of magnitude gf placed by matrix, added to the calculation (which names it and
    // recalculates) and selected; null when the calculation takes no more vectors or every vector
    // code is taken.
    GeometryObject* AddVector(Math::GavartVectors& calculation, const Math::Matrix& placement, float gf);
    // A new point of application at the point, added and selected; null when the calculation needs
    // none or every point code is taken.
    GeometryObject* AddApplicationPoint(Math::GavartVectors& calculation, const Math::Point& at);
    // The plane a point of application draws: the couple's force start, its tip and the first point.
    bool GetPlane(int index, Math::Point plane[3]) const;
    // Turns the view so the plane through the calculation's first result (a force) and its third
    // faces the viewer; false when either is missing.
    bool AlignViewToPlane(int index);

    // GavartVectorsScene
    bool GetObjectPosition(unsigned code, Math::Point& position) const override;
    bool GetVectorObject(unsigned code, Math::Point& position, Math::Point& tip) const override;
    void RenameObject(unsigned code, const std::wstring& name) override;
    void UpdateResults(Math::GavartVectors& calculation) override;

    // A matrix at origin whose local +z runs along direction (any frame when it is zero).
    static Math::Matrix AlongDirection(const Math::Point& origin, const Math::Vector& direction);

    // Set by the vectors tab when it rebuilds.
    bool vectorsTabVisible = false;

    // The vectors tab's "Show vector lines": result forces draw their line of action. One switch
    // for the process, in every scene.
    static bool AreLinesShown() { return s_linesShown; }
    static void SetLinesShown(bool shown) { s_linesShown = shown; }

private:
    GeometryObject* MakeObject(unsigned code, const std::wstring& name, int calculationIndex, bool visible);
    void CreateResults(Math::GavartVectors& calculation);
    void PlaceSumResults(Math::GavartVectors& calculation);
    void PlaceCoupleResults(Math::GavartVectors& calculation);
    void ApplyCut(Math::GavartVectors& calculation);
    void DeleteWithObjects(std::unique_ptr<Math::GavartVectors> calculation);

    Geometry& m_scene;
    std::vector<std::unique_ptr<Math::GavartVectors>> m_list;
    int m_current = 0;
    // The plane each calculation last cut the model by, so that redrawing does not cut again.
    std::map<const Math::GavartVectors*, std::array<Math::Point, 3>> m_cuts;
    bool m_updating = false;
    static bool s_linesShown;
};

// The scene's calculations, made on first use; they live as long as the scene.
ForceCalculations& GetForceCalculations(const Geometry& scene);
// Null when the scene has made none (or is no scene of this kind).
ForceCalculations* FindForceCalculations(const GeometryObjectScene* scene);
// The scene's current calculation; null when the current index names none.
Math::GavartVectors* GetCurrentCalculation(const Geometry& scene);
// Called by the scene as it goes.
void ReleaseForceCalculations(const Geometry* scene);

// Gives the object a closed sphere of the radius about its origin, with normals.
void CreateSphereMesh(GeometryObject& object, float radius);

} // namespace Zelk::Geometry
