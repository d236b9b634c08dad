#include "zelk/implants/Implant.h"
#include "zelk/geometry/GeometryObjectScene.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/history/CommandsSet.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"
#include "zelk/implants/HistoryCommandImplant.h"
#include "zelk/math/GeometryObjectPoint.h"
#include "zelk/math/Vector.h"

#include <algorithm>

namespace Zelk::Implants {

namespace {

// Scene layer switches: implants, abutments, inserts, sleeves.
constexpr int kShowImplants = 0;
constexpr int kShowAbutments = 1;
constexpr int kShowInserts = 2;
constexpr int kShowSleeves = 3;

} // namespace

Implant::Implant(Geometry::Geometry* owner)
    : Moveable(owner)
    , m_definition(std::make_unique<ImplantDefinition>())
{
    CalculateLocalAxes();
}

Implant::~Implant() = default;

void Implant::SetMatrix(const Math::Matrix& matrix)
{
    History::CommandsSet scope(true);
    AddToHistory(&scope);
    Place(matrix, scope);
}

void Implant::SetMatrixUnrecorded(const Math::Matrix& matrix)
{
    // The scope deletes the record at once and still delivers the refreshes.
    History::CommandsSet scope(false);
    AddToHistory(&scope);
    Place(matrix, scope);
}

void Implant::Place(const Math::Matrix& matrix, History::HistorySet& scope)
{
    // The pivot keeps its place on the implant.
    Math::Matrix inverse = GetModelMatrix();
    const bool invertible = inverse.Invert();
    Math::Point& pivot = m_parameters.points[m_parameters.currentPoint];
    const Math::Point local = pivot * inverse;
    Moveable::SetMatrix(matrix);
    if (invertible)
        pivot = local * GetModelMatrix();
    scope.UpdateObserver0();
    scope.UpdateObserver5();
}

bool Implant::Generate()
{
    // The guiding is the catalogue's or the tool bar's; only the layers below are derived.
    GenerateDerivedLayers();
    for (auto& entry : m_definition->layers)
        if (entry.second && !entry.second->BuildMesh())
            return false;
    return true;
}

bool Implant::ReplaceDefinition(const ImplantDefinition& requested, History::HistorySet* set)
{
    auto copy = std::make_unique<ImplantDefinition>(requested);
    std::unique_ptr<ImplantDefinition> old = ExchangeDefinition(std::move(copy));
    auto* command = new History::Implants::HistoryCommandImplant(set, m_owner, this, std::move(old));
    if (set)
        set->AddCommand(command);
    else
        History::HistoryManager::Instance().AddCommand(command);
    const bool built = Generate();
    NotifyGeometryChanged();
    NotifyModified();
    return built;
}

bool Implant::RecordDefinition()
{
    if (!m_definition)
        return false;
    ReplaceDefinition(*m_definition, nullptr);
    return true;
}

std::unique_ptr<ImplantDefinition> Implant::ExchangeDefinition(std::unique_ptr<ImplantDefinition> definition)
{
    if (!definition)
        return nullptr;
    m_definition.swap(definition);
    return definition;
}

void Implant::AddToHistory(History::HistorySet* set)
{
    auto* command = new History::Implants::HistoryCommandImplant(
        set, History::Implants::HistoryCommandImplant::Parameters, this);
    if (set)
        set->AddCommand(command);
    else
        History::HistoryManager::Instance().AddCommand(command);
}

void Implant::ChangeParameters(
    History::HistorySet* set, const std::function<void(ImplantParameters&)>& change)
{
    AddToHistory(set);
    change(m_parameters);
    if (!m_owner)
        return;
    NotificationsOf(*m_owner).NotifyModified();
    if (!set) {
        NotificationsOf(*m_owner).NotifyGeometryChanged();
        NotificationsOf(*m_owner).NotifyComponentsChanged();
    }
}

void Implant::SetColor(const Geometry::Color& colour, History::HistorySet* set)
{
    ChangeParameters(set, [&colour](ImplantParameters& p) { p.color = colour; });
}

void Implant::SetLeading(const bool& leading, History::HistorySet* set)
{
    ChangeParameters(set, [leading](ImplantParameters& p) { p.leading = leading; });
}

void Implant::SetLeadingAbutment(const bool& leading, History::HistorySet* set)
{
    ChangeParameters(set, [leading](ImplantParameters& p) { p.leadingAbutment = leading; });
}

void Implant::SetName(const std::wstring& name, History::HistorySet* set)
{
    ChangeParameters(set, [&name](ImplantParameters& p) { p.name = name; });
}

double Implant::GetBodyLength(bool onlyWhenShown) const
{
    const ImplantLayer* body = m_definition ? m_definition->GetLayer(0) : nullptr;
    if (!body
        || (onlyWhenShown && m_owner && !ParametersOf(*m_owner).GetParameters().implantLayers[kShowImplants]))
        return 0.0;
    return body->GetLength();
}

bool Implant::GetAbutmentTopAngles(double& tilt, double& turn) const
{
    const ImplantLayer* abutment = m_definition ? m_definition->GetLayer(1) : nullptr;
    if (!abutment)
        return false;
    tilt = abutment->topSegmentAngle;
    turn = abutment->rotationAngle;
    return true;
}

bool Implant::SetAbutmentTopAngles(double tilt, double turn)
{
    if (!m_definition || !m_definition->GetLayer(1))
        return false;
    auto set = std::make_unique<History::HistorySet>();
    ReplaceDefinition(*m_definition, set.get());
    History::HistoryManager::Instance().AddHistorySet(set.release());
    ImplantLayer* abutment = m_definition->GetLayer(1);
    abutment->topSegmentAngle = tilt;
    abutment->rotationAngle = turn;
    const bool built = abutment->BuildMesh();
    if (m_owner) {
        NotificationsOf(*m_owner).NotifyRepaint();
        NotificationsOf(*m_owner).NotifyComponentsChanged();
    }
    return built;
}

bool Implant::PickPoint(float x, float y, float& depth, const Math::Matrix& view,
    Math::GeometryObjectPoint& out, PickFilter filter)
{
    if (!IsVisible() || !m_owner || !m_definition)
        return false;
    const bool* shown = ParametersOf(*m_owner).GetParameters().implantLayers;
    // Body, abutment, insert and sleeve in kind order.
    const std::pair<unsigned, int> parts[]
        = { { 0u, kShowImplants }, { 1u, kShowAbutments }, { 3u, kShowSleeves }, { 8u, kShowInserts } };
    Math::Matrix m = view;
    m.Multiply(GetModelMatrix());
    const auto& implants = ItemsOf(*m_owner).GetImplants();
    const auto listed = std::find(implants.begin(), implants.end(), static_cast<const Moveable*>(this));
    const int index = listed == implants.end() ? -1 : static_cast<int>(listed - implants.begin());
    bool found = false;
    for (const auto& [layerType, layerSwitch] : parts) {
        if (!shown[layerSwitch])
            continue;
        ImplantLayer* layer = m_definition->GetLayer(layerType);
        // A body read from a mesh file is picked on that mesh first; a hit there ends the pick.
        if (Geometry::GeometryObject* mesh = layerType == 0u && layer ? layer->BuildMeshObject() : nullptr;
            mesh && mesh->PickPoint(x, y, depth, m, out, filter)) {
            out.objectType = index;
            return true;
        }
        Geometry::Renderable::PickHit hit;
        if (!layer || layer->GetFaceCount() == 0 || !layer->PickPoint(x, y, depth, m, hit, filter))
            continue;
        out.position = hit.position;
        out.elementIndex = static_cast<int>(hit.faceIndex);
        out.objectType = index;
        found = true;
    }
    return found;
}

void Implant::MovePivot(
    const Math::Matrix& view, const Math::Point& screen, const Math::Point& delta, bool start)
{
    if (start) {
        PickAxis(view, screen, 0);
        AddToHistory(nullptr);
    }
    Math::Point& pivot = m_parameters.points[m_parameters.currentPoint];
    const int handle = GetSelectedAxis();
    if (handle & ArrowSagittal)
        pivot.x += delta.x;
    else if (handle & ArrowCoronal)
        pivot.y += delta.y;
    else if (handle & ArrowAxial)
        pivot.z += delta.z;
}

int Implant::HitTestHandles(const Math::Matrix& viewMatrix, const Math::Point& screenPoint, int mode)
{
    if (!IsVisible() || !m_owner || ObjectSceneOf(m_owner)->IsGizmoHidden())
        return HandleNone;
    return Moveable::HitTestHandles(viewMatrix, screenPoint, mode);
}

void Implant::CalculateLocalAxes()
{
    // The body stands along z: the gizmo is the scene's axes, 20 long.
    m_axialAxis = Math::Vector(0.0f, 0.0f, 20.0f);
    m_sagittalAxis = Math::Vector(-20.0f, 0.0f, 0.0f);
    m_coronalAxis = Math::Vector(0.0f, -20.0f, 0.0f);
}

void Implant::NotifyGeometryChanged()
{
    if (m_owner)
        NotificationsOf(*m_owner).NotifyGeometryChanged();
}

void Implant::NotifyObjectChanged()
{
    if (m_owner)
        NotificationsOf(*m_owner).NotifyViewsChanged();
}

void Implant::NotifyViewChanged()
{
    if (m_owner)
        NotificationsOf(*m_owner).NotifyRepaint();
}

void Implant::NotifyStateChanged()
{
    if (m_owner)
        NotificationsOf(*m_owner).NotifyComponentsChanged();
}

void Implant::NotifyModified()
{
    if (m_owner)
        NotificationsOf(*m_owner).NotifyModified();
}

} // namespace Zelk::Implants
