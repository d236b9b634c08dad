#pragma once

#include "zelk/contours/ContourScene.h"

namespace Zelk::Geometry {

class Geometry;

// The services a scene gives its tooth contours: its objects' meshes, its contour map, refreshes,
// the teeth's bracket records. One per scene, made on first use and dropped when the scene is
// destroyed, which also expires the life token undo commands watch.
class GeometryContourScene : public Contours::ContourScene {
public:
    // Thread-safe: loaders make contours on their worker threads.
    static GeometryContourScene* Of(Geometry& scene);
    static void Forget(const Geometry* scene);

    explicit GeometryContourScene(Geometry& scene) : m_scene(scene) { }
    ~GeometryContourScene() = default;
    GeometryContourScene(const GeometryContourScene&) = delete;
    GeometryContourScene& operator=(const GeometryContourScene&) = delete;

    Geometry& GetGeometry() const { return m_scene; }

    void NotifyGeometryChanged() override;
    void NotifyComponentsChanged() override;
    void NotifyRepaint() override;
    void NotifyModified() override;
    History::HistoryUpdateCounter* GetContourUpdateCounter() override;
    bool GetContourMesh(int typeCode, Contours::ContourMesh& mesh, bool withConcavity) override;
    Math::Matrix GetGeometryObjectMatrixAndVisibility(int code, bool& visible) const override;
    Contours::ToothContourMap& GetCurrentToothContours() override;
    void RestoreUncutContourObjects(History::HistorySet* set) override;
    int GetSelectedContourTooth() const override;
    void SelectRememberedContourTooth(History::HistorySet* set) override;
    int GetConeSize() const override;
    bool GetToothAxis(int toothIndex, Math::Point axis[2]) const override;
    bool GetToothReferencePoints(int toothIndex, Math::GeometryObjectPoint points[4]) const override;
    bool GetToothAxisGuide(int toothIndex, Math::Point& a, Math::Point& b) const override;
    // A tooth without a bracket record gets one numbered after the tooth.
    bool SetToothAxisFromContour(int toothIndex, const Math::Point& centroid, const Math::Vector& inward, int typeCode,
        History::HistorySet* set) override;
    void ResetPickTool() override;

private:
    Geometry& m_scene;
};

} // namespace Zelk::Geometry
