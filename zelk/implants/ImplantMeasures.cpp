/*
 * Reads sizes of an implant from the layers of its definition: boxes, lengths and end diameters.
 * The functions go from the implant to its definition and on to a layer by type number, and a gap
 * on that way gives false, null or 0 instead of an error. Some lengths also depend on the switches
 * of the scene that owns the implant.
 */
#include "zelk/implants/ImplantMeasures.h"

#include "zelk/geometry/GeometryParameters.h"
#include "zelk/geometry/SceneObjects.h"
#include "zelk/geometry/SceneParameters.h"
#include "zelk/implants/Implant.h"
#include "zelk/implants/ImplantLayer.h"

#include <algorithm>

namespace Zelk::Implants {

namespace {

// Layer types of the definition and the scene's switches that show them.
constexpr unsigned kBodyLayer = 0;
constexpr unsigned kSleeveLayer = 3;
constexpr unsigned kInsertLayer = 8;
constexpr int kImplantsSwitch = 0;
constexpr int kInsertsSwitch = 2;
constexpr int kSleevesSwitch = 3;

// Grows low..high by the layer's box. The first corner ever seen sets both points, so their
// initial values never count as part of the box; started carries that state from one layer to the
// next.
void Extend(const ImplantLayer& layer, Math::Point& low, Math::Point& high, bool& started)
{
    // A layer without vertices has the zero box, which would stretch the result to the origin.
    if (layer.GetVertexCount() == 0)
        return;
    const Math::BoundingBox& box = layer.GetBox();
    for (const Math::Point& p : { box.min, box.max }) {
        if (!started) {
            low = high = p;
            started = true;
            continue;
        }
        low = Math::Point(std::min(low.x, p.x), std::min(low.y, p.y), std::min(low.z, p.z));
        high = Math::Point(std::max(high.x, p.x), std::max(high.y, p.y), std::max(high.z, p.z));
    }
}

// An implant that belongs to no scene counts as switched off.
bool IsSwitchOn(const Implant& implant, int index)
{
    const Geometry::Geometry* scene = implant.GetGeometry();
    return scene && Geometry::ParametersOf(*scene).GetParameters().implantLayers[index];
}

double LayerLength(const Implant& implant, unsigned type)
{
    const ImplantDefinition* definition = implant.GetDefinition();
    const ImplantLayer* layer = definition ? definition->GetLayer(type) : nullptr;
    return layer ? layer->GetLength() : 0.0;
}

} // namespace

Implant* GetSelectedImplant(const Geometry::Geometry& scene)
{
    const std::vector<Geometry::Moveable*>& implants = Geometry::ItemsOf(scene).GetImplants();
    const int index = Geometry::ParametersOf(scene).GetParameters().selectedImplant;
    if (index < 0 || std::size_t(index) >= implants.size())
        return nullptr;
    // Null as well when the entry at that index is a Moveable of another class.
    return dynamic_cast<Implant*>(implants[std::size_t(index)]);
}

bool GetLayerBox(const Implant& implant, unsigned layerType, Math::Point& low, Math::Point& high)
{
    const ImplantDefinition* definition = implant.GetDefinition();
    const ImplantLayer* layer = definition ? definition->GetLayer(layerType) : nullptr;
    if (!layer)
        return false;
    bool started = false;
    // Collected in locals, so the caller's points change only on success.
    Math::Point l, h;
    Extend(*layer, l, h, started);
    if (started) {
        low = l;
        high = h;
    }
    return started;
}

bool GetLayersBox(const Implant& implant, Math::Point& low, Math::Point& high)
{
    const ImplantDefinition* definition = implant.GetDefinition();
    if (!definition)
        return false;
    bool started = false;
    Math::Point l, h;
    for (const auto& entry : definition->layers)
        if (entry.second)
            Extend(*entry.second, l, h, started);
    if (started) {
        low = l;
        high = h;
    }
    return started;
}

double GetBodyLength(const Implant& implant, bool onlyWhenShown)
{
    if (onlyWhenShown && !IsSwitchOn(implant, kImplantsSwitch))
        return 0.0;
    return LayerLength(implant, kBodyLayer);
}

void Implant::GetBodyMeasures(double& firstDiameter, double& length, double& lastDiameter) const
{
    const ImplantLayer* body = m_definition ? m_definition->GetLayer(kBodyLayer) : nullptr;
    const bool profiled = body && !body->radiusVector.empty();
    firstDiameter = profiled ? 2.0 * body->radiusVector.front() : 0.0;
    lastDiameter = profiled ? 2.0 * body->radiusVector.back() : 0.0;
    length = GetBodyLength(false);
}

double GetInsertOrSleeveLength(const Implant& implant)
{
    // One switch of the two is enough, and the insert is preferred whichever of them is on.
    if (!IsSwitchOn(implant, kInsertsSwitch) && !IsSwitchOn(implant, kSleevesSwitch))
        return 0.0;
    // Definitions carry every layer type, most of them empty: an insert without height is none.
    const double insert = LayerLength(implant, kInsertLayer);
    return insert > 0.0 ? insert : LayerLength(implant, kSleeveLayer);
}

} // namespace Zelk::Implants
