#pragma once

#include "zelk/brackets/JawDistanceIndex.h"
#include "zelk/brackets/MotionFitScene.h"
#include "zelk/brackets/ToothSurface.h"

#include <memory>

namespace Zelk::History {
class HistorySet;
}

namespace Zelk::Geometry {

class Geometry;
class GeometryObject;

// An object's mesh as the appliances read it: positions in the object's own coordinates and three
// vertex indices per face, wound so that its faces look out of it.
Brackets::ToothSurface GetObjectSurface(const GeometryObject& object);

// The scene's side of fitting the motion appliance of one tooth: the tooth's mesh, the jaw's model,
// teeth and gingiva taken into the tooth's frame through their world matrices (built when the arm is
// first swept), and the canine's bracket three teeth forward with its tooth. Lives for one edit.
class MotionFitContext {
public:
    // history: the step the canine's new seat is recorded into; none records nothing.
    MotionFitContext(const Geometry& scene, int toothIndex, History::HistorySet* history = nullptr);
    MotionFitContext(const MotionFitContext&) = delete;
    MotionFitContext& operator=(const MotionFitContext&) = delete;

    // Null when the scene has no object for the tooth.
    const Brackets::ToothSurface* GetTooth() const { return m_hasTooth ? &m_tooth : nullptr; }
    const Brackets::MotionFitScene& GetScene() const { return m_fit; }
    // The jaw as the arm sweep sees it; built on first call.
    const Brackets::JawDistanceIndex* GetJaw();

private:
    const Geometry& m_scene;
    int m_toothIndex;
    bool m_hasTooth = false;
    Brackets::ToothSurface m_tooth;
    Brackets::ToothSurface m_canineTooth;
    std::unique_ptr<Brackets::JawDistanceIndex> m_jaw;
    Brackets::MotionFitScene m_fit;
};

} // namespace Zelk::Geometry
