/*
 * Adds, removes and redefines implants of a scene so that a user can undo each action as a whole.
 * The functions gather their commands in one history set or scope, hand it over, and then send the
 * scene's notifications. The scene is reached through accessors such as ItemsOf, AppliancesOf and
 * NotificationsOf; nothing is stored here between calls.
 */
#include "zelk/implants/SceneImplants.h"

#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/history/CommandsSet.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"
#include "zelk/implants/Implant.h"
#include "zelk/implants/ImplantCommands.h"
#include "zelk/implants/ImplantDefinition.h"
#include "zelk/implants/ImplantMeasures.h"
#include "zelk/utils/Log.h"

#include <memory>
#include <new>

namespace Zelk::Implants::SceneImplants {

namespace {

// Goes along with the implant into AddImplant, so it can be deleted through its base pointer. The
// cast is unchecked: the item must really be an Implant.
void Release(Geometry::Moveable* item)
{
    delete static_cast<Implant*>(item);
}

} // namespace

bool CreateImplant(Geometry::Geometry& scene, const ImplantDefinition* definition, const Math::Matrix& placement)
{
    if (!definition)
        return false;
    std::unique_ptr<Implant> implant(new (std::nothrow) Implant(&scene));
    if (!implant) {
        Utils::Log("Geometry::CreateImplant() memory error (0)");
        return false;
    }
    // The implant gets its own copy, so the caller's definition may change or go away afterwards.
    implant->ExchangeDefinition(std::make_unique<ImplantDefinition>(*definition));
    // A new implant is named and coloured after its model; the report and the lists show that name.
    implant->GetImplantParameters().name = definition->name;
    implant->GetImplantParameters().color = definition->color;
    // The scene draws its implants after its global matrix.
    Math::Matrix local = ParametersOf(scene).GetParameters().globalMatrix;
    // Taking the global matrix out here makes it cancel when the scene applies it. With a global
    // shift of 10 along x and a placement at 25, the local matrix holds 15. A matrix without an
    // inverse counts as identity.
    if (!local.Invert())
        local.SetIdentity();
    local.Multiply(placement);
    implant->SetMatrixUnrecorded(local);
    // Building comes before the scene or the history is touched, so on failure the unique_ptr just
    // deletes the implant.
    if (!implant->Generate()) {
        Utils::Log("Geometry::CreateImplant the implant's meshes cannot be built");
        return false;
    }
    {
        // One step of its own, or part of the caller's open scope.
        History::CommandsSet scope(true);
        // The added implant comes last in the list.
        AppliancesOf(scene).SelectImplantInStep(static_cast<int>(ItemsOf(scene).GetImplants().size()), scope);
        Implant* added = implant.release();
        ItemsOf(scene).AddImplant(added, &Release);
        scope.AddCommand(ImplantCommands::MakeImplantCommand(&scope, ImplantCommands::Added, &scene, added));
    }
    NotificationsOf(scene).NotifyModified();
    NotificationsOf(scene).NotifyGeometryChanged();
    NotificationsOf(scene).NotifyComponentsChanged();
    return true;
}

void RemoveVisibleImplants(Geometry::Geometry& scene)
{
    auto set = std::make_unique<History::HistorySet>();
    AppliancesOf(scene).SelectImplantInStep(0, *set);
    // Each removal takes the implant out at once, so the list is walked again from its start.
    for (bool removed = true; removed;) {
        removed = false;
        for (Geometry::Moveable* item : ItemsOf(scene).GetImplants()) {
            auto* implant = dynamic_cast<Implant*>(item);
            if (!implant || !implant->IsVisible())
                continue;
            set->AddCommand(ImplantCommands::MakeImplantCommand(set.get(), ImplantCommands::Removed, &scene, implant));
            removed = true;
            // The list has just changed under the loop, so its iterators must not be used again.
            break;
        }
    }
    History::HistoryManager::Instance().AddHistorySet(set.release());
    NotificationsOf(scene).NotifyRepaint();
    NotificationsOf(scene).NotifyModified();
    NotificationsOf(scene).NotifyComponentsChanged();
}

Implant* ReplaceSelectedImplantDefinition(Geometry::Geometry& scene, const ImplantDefinition& definition)
{
    Implant* implant = GetSelectedImplant(scene);
    if (!implant)
        return nullptr;
    // Definition, name and colour share one set, so a single undo brings back the three together.
    auto set = std::make_unique<History::HistorySet>();
    implant->ReplaceDefinition(definition, set.get());
    implant->SetName(definition.name, set.get());
    implant->SetColor(definition.color, set.get());
    History::HistoryManager::Instance().AddHistorySet(set.release());
    NotificationsOf(scene).NotifyRepaint();
    NotificationsOf(scene).NotifyComponentsChanged();
    return implant;
}

} // namespace Zelk::Implants::SceneImplants
