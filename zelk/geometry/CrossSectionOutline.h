#pragma once

#include "zelk/math/Color.h"
#include "zelk/math/Point.h"

#include <functional>
#include <utility>
#include <vector>

namespace Zelk::Geometry {

class Geometry;

// The outline in which the mid-sagittal plane x = 0 of the world cuts the visible objects of the
// study's current scene, drawn over a lateral X-ray. Each 3D view owns one.
class CrossSectionOutline {
public:
    struct Segment {
        Math::Point a;
        Math::Point b;
        Color color;
    };

    CrossSectionOutline() = default;
    virtual ~CrossSectionOutline();

    // The study's current scene, asked at every draw since the study switches scenes under the view;
    // the scene area cannot know the study, so the view hands in the question.
    using SceneSource = std::function<const Geometry*()>;
    void SetSceneSource(SceneSource source) { m_sceneSource = std::move(source); }
    // Into the current context, in world coordinates; the caller has set up the view's matrices.
    void Draw() const;

    // The segments of the visible objects in list order; objects of hidden groups are left out, those
    // of visible groups take the group's colour.
    static std::vector<Segment> Collect(const Geometry& scene);
    static void Paint(const std::vector<Segment>& segments);

private:
    SceneSource m_sceneSource;
};

} // namespace Zelk::Geometry
