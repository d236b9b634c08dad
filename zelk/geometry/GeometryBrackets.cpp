/*
 * Keeps the brackets and motions of a scene in two maps keyed by tooth index and carries out the
 * work on them: handing them over, placing, nudging and exporting. The maps own their entries, and
 * the lookups lend plain pointers that are null for a missing tooth and end with the entry.
 * Placing and nudging take the tooth's current surface, change the appliance and then notify the
 * views. Exports read the stored settings and leave them unchanged.
 */
#include "zelk/geometry/Geometry.h"

#include "zelk/brackets/BracketVectors.h"
#include "zelk/brackets/Motion.h"
#include "zelk/brackets/ToothBracket.h"
#include "zelk/brackets/ToothSurface.h"
#include "zelk/geometry/GeometryJobSaveBracketsXml.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/MotionFitContext.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/math/Plane.h"
#include "zelk/math/RenderableFace.h"
#include "zelk/math/RenderableVertex.h"

#include <QCoreApplication>
#include <QDebug>

#include <utility>

namespace Zelk::Geometry {

namespace {

// The map entries carry these functions as their deleters, so a bracket or motion is destroyed
// here, where its full type is included.
void DeleteBracket(Brackets::ToothBracket* bracket) { delete bracket; }
void DeleteMotion(Brackets::Motion* motion) { delete motion; }

// The tooth index the per-tooth maps key a tooth code under; other codes map somewhere too, so
// the caller looks the result up.
int GetMapToothIndex(unsigned code)
{
    // The low eight bits of the code play no part in the index.
    int kind = static_cast<int>(code >> 8);
    if (kind >= 21 && kind <= 28)
        kind -= 2;
    else if (kind >= 287 && kind <= 294)
        kind -= 4;
    else if (kind >= 297 && kind <= 304)
        kind -= 6;
    // Closes the gaps between the ranges: kinds 11 to 18 give 0 to 7, 21 to 28 give 8 to 15, 287
    // to 294 give 16 to 23 and 297 to 304 give 24 to 31. Kind 21, for example, was lowered to 19
    // above, and 19 + 256 - 267 is 8; kind 287 became 283, and 283 - 267 is 16.
    return kind < 256 ? kind + 256 - 267 : kind - 267;
}

} // namespace

Brackets::ToothBracket* Geometry::GetToothBracket(int toothIndex) const
{
    const auto found = m_toothBrackets.find(toothIndex);
    return found != m_toothBrackets.end() ? found->second.get() : nullptr;
}

int Geometry::GetToothIndexOfBracket(unsigned code) const
{
    const int index = GetMapToothIndex(code);
    return m_toothBrackets.count(index) ? index : 0;
}

Brackets::Motion* Geometry::GetToothMotion(int toothIndex) const
{
    const auto found = m_toothMotions.find(toothIndex);
    return found != m_toothMotions.end() ? found->second.get() : nullptr;
}

int Geometry::GetToothIndexOfMotion(unsigned code) const
{
    const int index = GetMapToothIndex(code);
    return m_toothMotions.count(index) ? index : 0;
}

void Geometry::SetToothBracket(int toothIndex, std::unique_ptr<Brackets::ToothBracket> bracket)
{
    // Passing null is the way to remove a tooth's bracket; it is destroyed with its entry.
    if (!bracket) {
        m_toothBrackets.erase(toothIndex);
        return;
    }
    bracket->SetGeometry(this);
    // A bracket already stored for the tooth is destroyed by the assignment, so pointers obtained
    // earlier from GetToothBracket end here.
    m_toothBrackets.insert_or_assign(toothIndex, ToothBracketPtr(bracket.release(), &DeleteBracket));
}

std::unique_ptr<Brackets::ToothBracket> Geometry::TakeToothBracket(int toothIndex)
{
    const auto entry = m_toothBrackets.find(toothIndex);
    if (entry == m_toothBrackets.end())
        return nullptr;
    // Released before the erase, otherwise removing the entry would delete the bracket the caller
    // is about to own.
    std::unique_ptr<Brackets::ToothBracket> taken(entry->second.release());
    m_toothBrackets.erase(entry);
    return taken;
}

bool Geometry::AddToothMotion(int toothIndex, std::unique_ptr<Brackets::Motion> motion)
{
    // Unlike SetToothBracket this does not replace: the motion already there stays, and the
    // refused one is destroyed when the call returns.
    if (!motion || m_toothMotions.count(toothIndex))
        return false;
    m_toothMotions.emplace(toothIndex, MotionPtr(motion.release(), &DeleteMotion));
    return true;
}

void Geometry::ClearBrackets()
{
    m_toothBrackets.clear();
    // The list holds indices of stored brackets, so it is emptied along with them.
    m_bracketsTeethList.clear();
}

void Geometry::ClearMotions() { m_toothMotions.clear(); }

void Geometry::CheckLabBracketsAxes()
{
    for (auto& entry : m_toothBrackets) {
        Brackets::ToothBracket& bracket = *entry.second;
        // The comparison needs both the reference points and the tooth's measurement points, so
        // brackets lacking either are left alone.
        if (!bracket.HasAllReferencePoints() || !bracket.IsToothMeasured())
            continue;
        Brackets::BracketSettings& s = bracket.GetSettings();
        if (!Brackets::AreReferencePointsReversed(
                s.measurementPoints, bracket.IsIncisorOrCanine(), s.referencePoints[0].position))
            continue;
        std::swap(s.referencePoints[0], s.referencePoints[1]);
        // The flags are swapped along with the points, so each flag still belongs to its own
        // point.
        std::swap(s.referencePointSet[0], s.referencePointSet[1]);
    }
}

const std::vector<int>& Geometry::PrepareBracketsTeethList()
{
    // The list is a member that is rebuilt on each call, so the returned reference shows the new
    // content after a later call.
    m_bracketsTeethList.clear();
    // Leaves out teeth without a bracket and brackets whose position is not defined yet, so the
    // list can be shorter than 32 or empty.
    const auto add = [this](int index) {
        const Brackets::ToothBracket* bracket = GetToothBracket(index);
        if (bracket && bracket->IsPositionDefined())
            m_bracketsTeethList.push_back(index);
    };
    // The order is 7 down to 0, 8 up to 15, 23 down to 16, then 24 up to 31. The result is
    // therefore not sorted by index, and a reader must not search it as if it were.
    for (int i = 7; i >= 0; --i)
        add(i);
    for (int i = 8; i <= 15; ++i)
        add(i);
    for (int i = 23; i >= 16; --i)
        add(i);
    for (int i = 24; i <= 31; ++i)
        add(i);
    return m_bracketsTeethList;
}

Brackets::ToothSurface GetToothSurface(const GeometryObject& tooth)
{
    return GetObjectSurface(tooth);
}

void Geometry::PlaceToothBracket(int toothIndex, double height)
{
    // Tested before the cast below, which would turn a negative index into a very large unsigned
    // one.
    if (toothIndex < 0)
        return;
    GeometryObject* tooth = GetToothObjectOrJaw(static_cast<unsigned>(toothIndex));
    if (!tooth)
        return;
    Brackets::ToothBracket* bracket = GetToothBracket(toothIndex);
    // The bracket of a hidden tooth keeps its seat, though the notifications below still go out.
    if (tooth->IsVisible() && bracket)
        bracket->PlaceOnTooth(GetToothSurface(*tooth), static_cast<float>(height), nullptr);
    NotifyComponentsChanged();
    NotifyGeometryChanged();
    NotifyModified();
}

void Geometry::PlaceToothMotion(int toothIndex, double height)
{
    if (toothIndex < 0)
        return;
    GeometryObject* tooth = GetToothObjectOrJaw(static_cast<unsigned>(toothIndex));
    if (!tooth)
        return;
    Brackets::Motion* motion = GetToothMotion(toothIndex);
    if (tooth->IsVisible() && motion) {
        // Within a gesture the later values join the first one's step.
        History::HistoryManager::Instance().AddCommand(motion->NewSettingsCommand(nullptr));
        // Built after the history command, which has to be made before PlaceOnTooth changes the
        // settings; the context supplies both the tooth and the scene for the fit.
        MotionFitContext fit(*this, toothIndex);
        motion->PlaceOnTooth(*fit.GetTooth(), static_cast<float>(height), fit.GetScene());
    }
    NotifyComponentsChanged();
    NotifyGeometryChanged();
    NotifyModified();
}

void Geometry::NudgeSelectedBracket(int turn, int axial)
{
    if (m_workMode != WorkMode::Brackets)
        return;
    Brackets::ToothSurface surface;
    Brackets::ToothBracket* bracket = GetSelectedBracketAndSurface(surface);
    if (!bracket)
        return;
    Brackets::BracketSettings& s = bracket->GetSettings();
    if (bracket->IsAfterPositioningMode()) {
        // One member pointer lets both turns share the steps below. A non-zero turn wins: with
        // turn 1 and axial 1 only aroundSagittal changes.
        float Brackets::BracketSettings::*field
            = turn != 0 ? &Brackets::BracketSettings::aroundSagittal : &Brackets::BracketSettings::aroundAxial;
        const float old = s.*field;
        const float step = turn != 0 ? float(turn) : float(axial);
        const bool accepted = turn != 0 ? bracket->SetAroundSagittal(old + step, surface, false)
                                        : bracket->SetAroundAxial(old + step, surface, false);
        // A turn that would bring the bracket too near the tooth is refused and leaves no step.
        if (!accepted)
            return;
        // The setter has already written the new value, but the history entry must hold the old
        // one. The old value is put back while the entry is made and the new one is restored after
        // it: from 5 with step 1 the field reads 6, then 5 during the recording, then 6 again.
        const float turned = s.*field;
        s.*field = old;
        bracket->AddSettingsToHistory(nullptr, History::kStateAndSeat);
        s.*field = turned;
        bracket->CalculatePosition(surface);
    } else {
        // In this mode only the turn has an effect; a purely axial nudge ends without
        // notifications.
        if (turn == 0)
            return;
        // On the wire the tooth is seen from its other side.
        const float step = m_parameters.bracketsOnWires ? -float(turn) : float(turn);
        // From an angulation of 10, a turn of 1 gives 11, or 9 when the brackets are on wires.
        bracket->SetAngulation(surface, bracket->GetAngulation() + step);
    }
    NotifyModified();
    NotifyRepaint();
    NotifyComponentsChanged();
}

bool Geometry::ProduceBracketsXml(std::wstring path)
{
    GeometryJobSaveBracketsXml job(this);
    // The path has to be set before Run, and the result is read only after Run has returned.
    job.SetFileName(std::move(path));
    job.Run(m_progress, QCoreApplication::translate("QLabel", "Generating XML...").toStdWString());
    return job.GetResult();
}

bool Geometry::ExportBracketsSeparately(const std::wstring& prefix)
{
    // Turns false when a mesh cannot be built or written, and the loop still goes on to the
    // remaining brackets. Unused brackets and those without a library mesh are skipped and do not
    // count as failures.
    bool all = true;
    for (const auto& entry : m_toothBrackets) {
        const Brackets::ToothBracket& bracket = *entry.second;
        if (!bracket.IsUsed())
            continue;
        // The prefix is used as it stands, with no separator added: "out/" and tooth 12 give
        // "out/bracket-12.stl".
        const std::wstring path = prefix + L"bracket-" + std::to_wstring(entry.first) + L".stl";
        qDebug() << QString::fromStdWString(path);
        const Brackets::BracketSettings& s = bracket.GetSettings();
        Brackets::BracketMesh shape;
        if (!Brackets::BracketMeshSource::GetBracketMesh(s.library, s.type, s.tork, shape))
            continue;
        // A temporary object that never joins the scene.
        auto* object = new GeometryObject(nullptr, false);
        const auto vertexCount = static_cast<unsigned>(shape.points.size());
        // The faces come as a flat list with three indices per triangle, so 12 indices make 4
        // faces and corner 1 of face 2 is entry 7.
        const auto faceCount = static_cast<unsigned>(shape.faces.size() / 3);
        if (object->CreateVertices(vertexCount) && object->CreateFaces(faceCount)) {
            const Math::Matrix position = bracket.GetPositionMatrix();
            // The position is worked into the vertices, so the file shows the bracket where it is
            // seated and not at the origin of its library shape.
            for (unsigned v = 0; v < vertexCount; ++v)
                object->GetVertices()[v].position = shape.points[v] * position;
            for (unsigned f = 0; f < faceCount; ++f)
                for (int k = 0; k < 3; ++k)
                    object->GetFaces()[f].indices[k] = shape.faces[3 * f + k];
            // Normals depend on both the vertices and the faces, so they are computed once both
            // are filled.
            object->CalculateNormals();
            if (!object->ExportToSTL(path))
                all = false;
        } else {
            all = false;
        }
        // Reached after success and failure alike; Release tells whether the object is to be
        // deleted here.
        if (object->Release())
            delete object;
    }
    return all;
}

} // namespace Zelk::Geometry
