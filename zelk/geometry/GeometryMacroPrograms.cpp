#include "zelk/geometry/GeometryMacroPrograms.h"

#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/GeometryMeasurementEdits.h"
#include "zelk/geometry/HistoryCommandMacro.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"
#include "zelk/math/Vector.h"
#include "zelk/measurements/MacroProgramFile.h"
#include "zelk/measurements/MacroPrograms.h"

#include <QDateTime>
#include <QString>

#include <utility>
#include <vector>

namespace Zelk::Geometry::GeometryMacroPrograms {

namespace {

using Measurements::MacroProgram;
using Measurements::MacroProgramItem;
using Measurements::MacroPrograms;

void Notify(Geometry& scene, bool modified)
{
    if (modified)
        scene.NotifyModified();
    scene.NotifyComponentsChanged();
    scene.NotifyRepaint();
}

void Commit(std::unique_ptr<History::HistorySet>& set)
{
    History::HistoryManager::Instance().AddHistorySet(set.release());
}

void TakeView(Geometry& scene, MacroProgramItem& item)
{
    Math::Vector translation;
    Math::Vector rotation;
    float zoom = 1.0f;
    scene.GetCamera(translation, rotation, zoom);
    item.translation[0] = translation.x;
    item.translation[1] = translation.y;
    item.translation[2] = translation.z;
    item.rotate[0] = rotation.x;
    item.rotate[1] = rotation.y;
    item.rotate[2] = rotation.z;
    item.scale = zoom;
    item.maxilla = scene.IsUpperJawShown();
    item.mandible = scene.IsLowerJawShown();
}

void RunItem(Geometry& scene, const MacroProgramItem& item, History::HistorySet* set)
{
    scene.SetCamera(Math::Vector(item.translation[0], item.translation[1], item.translation[2]),
        Math::Vector(item.rotate[0], item.rotate[1], item.rotate[2]), item.scale, set);
    scene.SetJawsVisibility(item.maxilla, item.mandible, set);
    scene.StartMacroMeasurementPoints(set);
}

} // namespace

Measurements::MacroProgram* GetCurrentMacroProgram(Geometry& scene)
{
    return scene.GetMacroPrograms().GetCurrentProgram();
}

Measurements::MacroProgramItem* GetCurrentMacroProgramItem(Geometry& scene)
{
    return scene.GetMacroPrograms().GetCurrentItem();
}

std::shared_ptr<Measurements::Measurement> GetCurrentMacroMeasurement(Geometry& scene)
{
    MacroProgramItem* item = GetCurrentMacroProgramItem(scene);
    return item ? item->measurement : nullptr;
}

int GetCurrentMacroMeasurementType(Geometry& scene)
{
    return MacroPrograms::GetMeasurementType(GetCurrentMacroMeasurement(scene).get());
}

void AddMacroProgram(Geometry& scene, const std::wstring& name)
{
    MacroPrograms& macros = scene.GetMacroPrograms();
    const auto index = static_cast<std::uint32_t>(macros.programs.size());
    auto set = std::make_unique<History::HistorySet>();
    set->AddCommand(new HistoryCommandMacro(set.get(), &scene));
    macros.programs.push_back(MacroProgram { name, {} });
    set->AddCommand(new HistoryCommandMacro(set.get(), &scene, HistoryCommandMacro::ProgramAdded, index));
    Commit(set);
    macros.currentProgram = index;
    macros.currentItem = 0;
    Notify(scene, true);
}

void AddMacroProgramItem(Geometry& scene, const std::wstring& name, int type)
{
    MacroPrograms& macros = scene.GetMacroPrograms();
    MacroProgram* program = macros.GetCurrentProgram();
    if (!program)
        return;
    MacroProgramItem item;
    item.measurement = MacroPrograms::CreateMeasurement(type, name);
    TakeView(scene, item);
    const auto index = static_cast<std::uint32_t>(program->items.size());
    auto set = std::make_unique<History::HistorySet>();
    scene.StartMacroMeasurementPoints(set.get());
    set->AddCommand(new HistoryCommandMacro(set.get(), &scene));
    program->items.push_back(std::move(item));
    set->AddCommand(
        new HistoryCommandMacro(set.get(), &scene, HistoryCommandMacro::ItemAdded, macros.currentProgram, index));
    Commit(set);
    macros.currentItem = index;
    Notify(scene, true);
}

void RemoveMacroProgram(Geometry& scene)
{
    MacroPrograms& macros = scene.GetMacroPrograms();
    if (!macros.GetCurrentProgram())
        return;
    const std::uint32_t index = macros.currentProgram;
    auto set = std::make_unique<History::HistorySet>();
    set->AddCommand(new HistoryCommandMacro(set.get(), &scene));
    MacroProgram removed = std::move(macros.programs[index]);
    macros.programs.erase(macros.programs.begin() + index);
    set->AddCommand(new HistoryCommandMacro(set.get(), &scene, index, std::move(removed)));
    Commit(set);
    macros.currentProgram = 0;
    macros.currentItem = 0;
    Notify(scene, true);
}

void RemoveMacroProgramItem(Geometry& scene)
{
    MacroPrograms& macros = scene.GetMacroPrograms();
    if (!macros.GetCurrentItem())
        return;
    auto& items = macros.GetCurrentProgram()->items;
    const std::uint32_t index = macros.currentItem;
    auto set = std::make_unique<History::HistorySet>();
    set->AddCommand(new HistoryCommandMacro(set.get(), &scene));
    MacroProgramItem removed = std::move(items[index]);
    items.erase(items.begin() + index);
    set->AddCommand(new HistoryCommandMacro(set.get(), &scene, macros.currentProgram, index, std::move(removed)));
    Commit(set);
    macros.currentItem = 0;
    Notify(scene, true);
}

void ChangeMacroProgramName(Geometry& scene, const std::wstring& name)
{
    MacroPrograms& macros = scene.GetMacroPrograms();
    MacroProgram* program = macros.GetCurrentProgram();
    if (!program)
        return;
    History::HistoryManager::Instance().AddCommand(
        new HistoryCommandMacro(nullptr, &scene, HistoryCommandMacro::ProgramName, macros.currentProgram));
    program->name = name;
    Notify(scene, true);
}

void UpdateMacroProgramItemNameAndType(Geometry& scene, const std::wstring& name, int type)
{
    MacroPrograms& macros = scene.GetMacroPrograms();
    MacroProgramItem* item = macros.GetCurrentItem();
    if (!item)
        return;
    if (item->measurement && type == MacroPrograms::GetMeasurementType(item->measurement.get())) {
        GeometryMeasurements::SetName(scene, item->measurement, name);
        return;
    }
    History::HistoryManager::Instance().AddCommand(new HistoryCommandMacro(
        nullptr, &scene, HistoryCommandMacro::ItemView, macros.currentProgram, macros.currentItem));
    item->measurement = MacroPrograms::CreateMeasurement(type, name);
    Notify(scene, true);
}

void UpdateMacroProgramItemPosition(Geometry& scene)
{
    MacroPrograms& macros = scene.GetMacroPrograms();
    MacroProgramItem* item = macros.GetCurrentItem();
    if (!item)
        return;
    History::HistoryManager::Instance().AddCommand(new HistoryCommandMacro(
        nullptr, &scene, HistoryCommandMacro::ItemView, macros.currentProgram, macros.currentItem));
    TakeView(scene, *item);
    Notify(scene, true);
}

void SelectMacroProgram(Geometry& scene, unsigned index)
{
    MacroPrograms& macros = scene.GetMacroPrograms();
    if (index >= macros.programs.size())
        return;
    auto set = std::make_unique<History::HistorySet>();
    set->AddCommand(new HistoryCommandMacro(set.get(), &scene));
    macros.currentProgram = index;
    macros.currentItem = 0;
    if (!macros.programs[index].items.empty())
        RunItem(scene, macros.programs[index].items.front(), set.get());
    Commit(set);
    Notify(scene, false);
}

void DoMacroProgramItem(Geometry& scene, unsigned index)
{
    MacroPrograms& macros = scene.GetMacroPrograms();
    MacroProgram* program = macros.GetCurrentProgram();
    if (!program || index >= program->items.size())
        return;
    auto set = std::make_unique<History::HistorySet>();
    RunItem(scene, program->items[index], set.get());
    set->AddCommand(new HistoryCommandMacro(set.get(), &scene));
    Commit(set);
    macros.currentItem = index;
    Notify(scene, false);
}

void ClearMacroProgramItemMeasurementPoints(Geometry& scene)
{
    if (auto measurement = GetCurrentMacroMeasurement(scene))
        GeometryMeasurements::ResetPoints(scene, measurement, nullptr);
}

bool AddPoint(Geometry& scene, const Math::GeometryObjectPoint& point)
{
    auto measurement = GetCurrentMacroMeasurement(scene);
    return measurement && GeometryMeasurements::AddPoint(scene, measurement, point, nullptr);
}

int PickPoint(Geometry& scene, float x, float y, const Math::Matrix& view)
{
    auto measurement = GetCurrentMacroMeasurement(scene);
    return measurement ? GeometryMeasurements::PickPoint(scene, measurement, x, y, view) : -1;
}

int GrabPoint(Geometry& scene, float x, float y, const Math::Matrix& view)
{
    auto measurement = GetCurrentMacroMeasurement(scene);
    return measurement ? GeometryMeasurements::GrabPoint(scene, measurement, x, y, view) : -1;
}

void MovePoint(Geometry& scene, int index, const Math::GeometryObjectPoint& point)
{
    if (auto measurement = GetCurrentMacroMeasurement(scene))
        GeometryMeasurements::SetPoint(scene, measurement, index, point);
}

void Paint(Geometry& scene)
{
    const MacroPrograms& macros = scene.GetMacroPrograms();
    const MacroProgram* program = macros.GetCurrentProgram();
    if (!program)
        return;
    for (std::size_t i = 0; i < program->items.size(); ++i)
        if (program->items[i].measurement)
            GeometryMeasurements::Paint(scene, *program->items[i].measurement, i == macros.currentItem);
}

bool ExportMacroProgram(Geometry& scene, const QString& path)
{
    const MacroProgram* program = GetCurrentMacroProgram(scene);
    return program && Measurements::MacroProgramFile::Write(*program, path, QDateTime::currentDateTime());
}

bool ImportMacroProgram(Geometry& scene, const QString& path)
{
    std::vector<MacroProgram> read;
    if (!Measurements::MacroProgramFile::Read(path, read))
        return false;
    MacroPrograms& macros = scene.GetMacroPrograms();
    auto set = std::make_unique<History::HistorySet>();
    set->AddCommand(new HistoryCommandMacro(set.get(), &scene));
    for (MacroProgram& program : read) {
        const auto index = static_cast<std::uint32_t>(macros.programs.size());
        const auto items = static_cast<std::uint32_t>(program.items.size());
        macros.programs.push_back(std::move(program));
        set->AddCommand(new HistoryCommandMacro(set.get(), &scene, HistoryCommandMacro::ProgramAdded, index));
        macros.currentProgram = index;
        // A program without items has no current item: the index lies past the end.
        macros.currentItem = items - 1;
    }
    Commit(set);
    Notify(scene, true);
    return true;
}

} // namespace Zelk::Geometry::GeometryMacroPrograms
