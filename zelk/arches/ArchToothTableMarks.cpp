// The arch curves' tooth marks, through the marks shared with the other arches.
#include "zelk/arches/ArchToothTable.h"

#include "zelk/arches/ArchCurve.h"
#include "zelk/arches/ArchScene.h"
#include "zelk/arches/ArchToothMarks.h"
#include "zelk/math/Point.h"

namespace Zelk::Arches {

namespace {

// The arch curves' scene as the marks' source; it has one lookup for drawing and picking.
class SceneToothMarks final : public ArchToothMarks {
public:
    explicit SceneToothMarks(const ArchScene& scene) : m_scene(scene) { }
    bool GetToothMark(int toothId, bool, Math::Point& mark, int& typeCode) const override
    {
        return m_scene.GetToothMark(toothId, mark, typeCode);
    }

private:
    const ArchScene& m_scene;
};

} // namespace

void ArchToothTable::ForEachToothId(const std::function<bool(int)>& visit) const
{
    for (int start : { FirstSideStart, SecondSideStart }) {
        int id = start;
        if (id < 0 || id > 31)
            continue;
        do
            if (!visit(id))
                return;
        while (ArchCurve::NextToothId(id));
    }
}

void ArchToothTable::DrawToothMarks(const ArchScene* scene, float alpha) const
{
    if (scene)
        Arches::DrawToothMarks(*this, SceneToothMarks(*scene), alpha);
}

int ArchToothTable::FindToothMarkAt(const ArchScene* scene, float x, float y, const Math::Matrix& matrix) const
{
    return scene ? Arches::FindToothMarkAt(*this, SceneToothMarks(*scene), x, y, matrix) : -1;
}

} // namespace Zelk::Arches
