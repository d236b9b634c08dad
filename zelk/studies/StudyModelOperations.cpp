// Operations of the study on its models: wax-up teeth from the built-in tooth meshes, and the
// frame of the volume's slices through the selected implant.
#include "zelk/geometry/GeometryParameters.h"
#include "zelk/history/Gesture.h"
#include "zelk/studies/Study.h"

#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/SceneObjects.h"
#include "zelk/geometry/SceneParameters.h"
#include "zelk/history/CommandsSet.h"
#include "zelk/implants/Implant.h"
#include "zelk/implants/ImplantDefinition.h"
#include "zelk/implants/ImplantLayer.h"
#include "zelk/layers/LayerContainer.h"
#include "zelk/math/MathConstants.h"
#include "zelk/math/Matrix.h"
#include "zelk/math/Point.h"
#include "zelk/math/ToothCodes.h"
#include "zelk/utils/Log.h"

#include <QCoreApplication>
#include <QString>

#include <cmath>
#include <vector>

namespace Zelk::Studies {

namespace {

// Places wax-up teeth in the current model and works out the slice frame of the selected implant.
// AddWaxUpTooth drives the first part: it names an STL file in the folder held here, picks a free
// object type, lets Load import the mesh, then finds the new object by that type to name and place
// it. The folder is one static string shared by all studies, so changing it affects each later
// import. GetImplantSliceFrame stands apart and only reads the model and the layer container's
// view state.
std::wstring& WaxUpMeshFolder()
{
    static std::wstring folder = L":/resources/waxup/";
    return folder;
}

// A tooth of the lower jaw: FDI quadrants 3 and 4.
bool IsLowerJawTooth(const std::wstring& tooth)
{
    // The first digit decides: 36 is lower, 11 and 24 are not. An empty string is not lower
    // either, which also keeps tooth[0] from being read in vain.
    return !tooth.empty() && tooth[0] != L'1' && tooth[0] != L'2';
}

} // namespace

void Study::SetWaxUpMeshFolder(const std::wstring& folder) { WaxUpMeshFolder() = folder; }

// Load gets no command set here, and its outcome is taken from m_meshImported.
bool Study::ImportMeshIntoCurrentModel()
{
    m_sourceKind = 7;
    Load(nullptr, 0, false);
    return m_meshImported;
}

// Starts from the type the FDI number maps to and counts up until the current model has no object
// of that type. If the base type and the next one are taken, the result is base + 2. Text that is
// no number, or a number without a type, gives a negative value.
int Study::GetWaxUpToothType(const std::wstring& tooth) const
{
    bool number = false;
    const int fdi = QString::fromStdWString(tooth).toInt(&number);
    int type = number ? Math::ToothTypeOfFdi(fdi) : -1;
    if (type < 0)
        return type;
    if (const Geometry::Geometry* model = GetCurrentGeometry())
        while (Geometry::ItemsOf(*model).GetGeometryObjectOfType(type))
            ++type;
    return type;
}

// Gives a name no mesh object in the current model shows yet: first "Tooth: 11", then "Tooth: 11
// (1)", then "Tooth: 11 (2)". The word is translated before the comparison, so names made under
// another language do not count as taken.
std::wstring Study::GetWaxUpToothName(const std::wstring& tooth) const
{
    const QString word = QCoreApplication::translate("Study", "Tooth");
    const QString number = QString::fromStdWString(tooth);
    QString candidate = QString("%1: %2").arg(word, number);
    const Geometry::Geometry* model = GetCurrentGeometry();
    const auto taken = [model](const QString& name) {
        if (!model)
            return false;
        for (const Geometry::Moveable* item : Geometry::ItemsOf(*model).GetObjects())
            if (const auto* object = dynamic_cast<const Geometry::GeometryObject*>(item))
                if (object->GetDisplayName() == name.toStdWString())
                    return true;
        return false;
    };
    for (int n = 1; taken(candidate); ++n)
        candidate = QString("%1: %2 (%3)").arg(word, number).arg(n);
    return candidate.toStdWString();
}

void Study::AddWaxUpTooth(const std::wstring& tooth, Math::Matrix placement, float depth, bool visible)
{
    // One undo step for the whole tooth.
    History::CommandsSet commands;
    SetSourceMeshImport(
        WaxUpMeshFolder() + tooth + L".stl", Geometry::Importers::ImportOptions(), std::wstring(), nullptr);
    // The type is fixed before Load. Asked again after the import, GetWaxUpToothType would find it
    // taken by the new tooth and return the next one, and the lookup below would miss the object.
    const int type = GetWaxUpToothType(tooth);
    if (type < 0) {
        Utils::Log("Study::AddWaxUpTooth no such tooth (1)");
        return;
    }
    SetNewObjectType(type);
    Geometry::Geometry* model = GetCurrentGeometry();
    Load(&commands, 0, false);
    // Load reports through m_meshImported; without an imported mesh there is no object to name or
    // place.
    if (!model || !m_meshImported)
        return;
    Geometry::GeometryObject* object = Geometry::ItemsOf(*model).GetGeometryObjectOfType(type);
    if (!object)
        return;
    object->GetMoveableParameters().scalable = true;
    object->SetVisible(visible, nullptr);
    {
        // The imported tooth's name goes with the import's step.
        const History::GestureScope unrecorded(History::kUnrecorded);
        object->SetName(GetWaxUpToothName(tooth));
    }
    // Lower teeth get a half turn about z that upper teeth do not. placement is a copy, so the
    // caller's matrix stays as it was.
    if (IsLowerJawTooth(tooth))
        placement.RotateZ(180);
    // A greater depth lowers the shift along z: depth 0 moves the tooth by 8, depth 8 not at all,
    // depth 10 by -2.
    placement.Translate(0, 0, 8.0f - depth);
    // Shown at placement whatever the model's own matrix is.
    Math::Matrix matrix = Geometry::ItemsOf(*model).GetGlobalMatrix();
    matrix.Invert();
    matrix.Multiply(placement);
    object->SetMatrix(matrix);
    object->CalculateLocalAxes();
    commands.UpdateObserver0();
    commands.UpdateObserver4();
}

bool Study::GetImplantSliceFrame(Math::Point& centre, Math::Point& up, Math::Point& side, float& length)
{
    Geometry::Geometry* model = GetCurrentGeometry();
    if (!model)
        return false;
    // The index may be negative or lie past the end of the implant list, so both ends are checked
    // before it is used. Up to the cast below, a failure leaves the caller's values untouched.
    const int index = Geometry::ParametersOf(*model).GetParameters().selectedImplant;
    const std::vector<Geometry::Moveable*>& implants = Geometry::ItemsOf(*model).GetImplants();
    if (index < 0 || std::size_t(index) >= implants.size())
        return false;
    const auto* implant = dynamic_cast<const Implants::Implant*>(implants[std::size_t(index)]);
    if (!implant)
        return false;
    const Layers::LayerContainerViewState& slices = GetLayerContainer().GetViewState();
    // The slices have always been turned with this value of pi.
    const float angle = float(slices.slicesRotation) * Math::kPiTo4PlacesF / 180.0f;
    const float co = std::cos(angle);
    const float si = std::sin(angle);
    // Grid mode 1 points up along +z, other modes along -z, and side flips with it. In mode 1, a
    // rotation of 0 gives side (0, 1, 0) and one of 90 degrees about (-1, 0, 0).
    const float sign = slices.slicesGridMode == 1 ? 1.0f : -1.0f;
    up = Math::Point(0.0f, 0.0f, sign);
    side = Math::Point(-sign * si, sign * co, 0.0f);
    float half = 0.0f;
    const Implants::ImplantDefinition* definition = implant->GetDefinition();
    // Layer 0 supplies the length. Without a definition or that layer, half stays 0 and length
    // keeps the caller's value.
    if (const Implants::ImplantLayer* body = definition ? definition->GetLayer(0) : nullptr) {
        length = float(body->GetLength());
        half = length * 0.5f;
    }
    // All three are moved down by the same half length, 5 for a body of 10, so their offsets from
    // one another stay the same. This happens in the implant's own coordinates and so has to
    // precede the world matrix.
    centre.z -= half;
    side.z -= half;
    up.z -= half;
    const Math::Matrix world = Geometry::ItemsOf(*model).GetMoveableWorldMatrix(implant);
    // Scene to volume coordinates: x and z change sign.
    for (Math::Point* point : { &up, &centre, &side }) {
        point->Transform(world);
        point->x = -point->x;
        point->z = -point->z;
    }
    return true;
}

} // namespace Zelk::Studies
