/*
 * Builds a scene, keeps the lists of its objects and groups, and takes everything down in a fixed
 * order. The analyses and arches are plain pointers deleted by DeleteOwnedMembers, which serves
 * both the destructor and a constructor that fails halfway. Objects and groups may belong to the
 * scene or to someone else: m_owned holds a release function for those it must free, and the rest
 * are merely listed. DoThreadJob runs the one job chosen beforehand and leaves its outcome in
 * m_jobResult.
 */
#include "zelk/geometry/Geometry.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/arches/ArchCurve.h"
#include "zelk/arches/ArchMandible.h"
#include "zelk/arches/ArchMaxilla.h"
#include "zelk/arches/GavartArch.h"
#include "zelk/geometry/ForceCalculations.h"
#include "zelk/geometry/BigImageWithMatrix.h"
#include "zelk/geometry/GeometryContactColouring.h"
#include "zelk/geometry/GeometryObjectTypes.h"
#include "zelk/geometry/WaferJob.h"
#include "zelk/geometry/Moveable.h"
#include "zelk/geometry/SceneTreatmentState.h"
#include "zelk/geometry/TeethOnWire.h"
#include "zelk/measurements/AnterioAnalyse.h"
#include "zelk/measurements/BoltonAnalyse.h"
#include "zelk/measurements/KorkhausAnalyse.h"
#include "zelk/measurements/LundstromAnalyse.h"
#include "zelk/measurements/PARIndexAnalyse.h"
#include "zelk/measurements/PontAnalyse.h"
#include "zelk/measurements/PopovithAnalyse.h"
#include "zelk/measurements/SymetryAnalyse.h"
#include "zelk/measurements/TeethHeightsAnalyse.h"
#include "zelk/measurements/TonnAnalyse.h"
#include "zelk/history/HistorySet.h"
#include "zelk/namedmatrices/NamedMatricesOwner.h"
#include "zelk/utils/Log.h"

#include <algorithm>

namespace Zelk::Geometry {

Geometry::Geometry(Studies::Study* study)
    : m_study(study)
    , m_treatmentState(std::make_unique<SceneTreatmentState>())
{
    // A failed allocation frees what was built and passes the failure on to the creator.
    try {
        for (auto& image : m_xrayImages)
            image = std::make_unique<OpenGL::BigImage>();
        for (auto& frame : m_sliceFrames)
            frame = std::make_unique<OpenGL::BigImageWithMatrix>();
        m_setupPictureImage = std::make_unique<OpenGL::BigImage>();
        // Room for all ten at once, so no push has to allocate: a push that threw would lose the
        // analysis just created. Raise the number along with any analysis added below.
        m_analyses.reserve(10);
        m_analyses.push_back(new Measurements::BoltonAnalyse(this));
        m_analyses.push_back(new Measurements::TonnAnalyse(this));
        m_analyses.push_back(new Measurements::AnterioAnalyse(this));
        m_analyses.push_back(new Measurements::LundstromAnalyse(this));
        m_analyses.push_back(new Measurements::PontAnalyse(this));
        m_analyses.push_back(new Measurements::PopovithAnalyse(this));
        m_analyses.push_back(new Measurements::KorkhausAnalyse(this));
        m_analyses.push_back(new Measurements::TeethHeightsAnalyse(this));
        m_analyses.push_back(new Measurements::SymetryAnalyse(this));
        m_analyses.push_back(new Measurements::PARIndexAnalyse(this));
        // The first one pushed is the one a new scene starts with, so the order above matters.
        m_parameters.currentAnalysis = m_analyses.front();
        // The arches report to the scene, so they are made once the scene's own state stands.
        m_upperArch = new Arches::ArchMaxilla(this);
        m_lowerArch = new Arches::ArchMandible(this);
        m_parameters.currentArch = m_lowerArch;
        m_upperArchCurve = std::make_unique<Arches::ArchCurve>(this, 8, 0);
        m_lowerArchCurve = std::make_unique<Arches::ArchCurve>(this, 16, 24);
        m_gavartArch = std::make_unique<Arches::GavartArch>();
        PlaceSliceFrames();
        // A new scene starts with the user's choices for the grid and the stripping display.
        const ApplicationSettings::GeneralValues& preferences = ApplicationSettings::ApplicationSettings::Instance().GetGeneral();
        m_gridShown = preferences.showGridAtStartup;
        m_parameters.strippingForAllTeeth = preferences.showStrippingForAllTeeth;
    } catch (...) {
        // A constructor that throws gets no destructor call. The smart pointers clean up by
        // themselves, but the analyses and arches would leak without this.
        DeleteOwnedMembers();
        throw;
    }
}

// Needs the four frames to exist. Each matrix starts afresh, so calling this again after the
// distance changed does not add to the earlier placement. With a distance of 50 the frames stand
// at y = 50, y = -50, x = 50 and x = -50.
void Geometry::PlaceSliceFrames()
{
    const float d = m_parameters.picturePlaneDistance;
    // Each placement: moved to its side, the two on the X axis turned to face the centre.
    const struct {
        float x, y, turn;
    } placements[4] = { { 0.0f, d, 0.0f }, { 0.0f, -d, 0.0f }, { d, 0.0f, -90.0f }, { -d, 0.0f, 90.0f } };
    for (int i = 0; i < 4; ++i) {
        Math::Matrix m;
        m.Translate(placements[i].x, placements[i].y, 0.0f);
        if (placements[i].turn != 0.0f)
            m.RotateZ(placements[i].turn);
        m_sliceFrames[i]->SetMatrix(m);
    }
}

Geometry::~Geometry()
{
    // Goes first because the calculations hold a reference to this scene, which is still whole at
    // this point.
    ReleaseForceCalculations(this);
    EndContourSceneLife();
    ReleaseOwnedItems();
    DeleteOwnedMembers();
}

// Clears the list and each pointer after deleting, so a second call does nothing. The current
// analysis and arch point at entries deleted here and are just reset.
void Geometry::DeleteOwnedMembers()
{
    for (Measurements::Analyse* analyse : m_analyses)
        delete analyse;
    m_analyses.clear();
    m_parameters.currentAnalysis = nullptr;
    delete m_upperArch;
    m_upperArch = nullptr;
    delete m_lowerArch;
    m_lowerArch = nullptr;
    m_parameters.currentArch = nullptr;
}

// Moves the lists into locals before releasing anything, so an item that calls back into the scene
// while it goes finds empty lists instead of ones being walked. Items with no entry in m_owned are
// left to whoever owns them.
void Geometry::ReleaseOwnedItems()
{
    // Objects first: a group's deletion must not find members that point back at it.
    std::vector<Moveable*> objects;
    objects.swap(m_objects);
    std::vector<Moveable*> groups;
    groups.swap(m_groups);
    std::map<const Moveable*, Owned> owned;
    owned.swap(m_owned);
    for (std::vector<Moveable*>* list : { &objects, &groups }) {
        for (Moveable* item : *list) {
            const auto found = owned.find(item);
            if (found == owned.end())
                continue;
            const ItemRelease release = found->second.release;
            // The same item twice in the lists is still released once.
            owned.erase(found);
            release(item);
        }
    }
}

// A null release means the scene lists the object without owning it. Adding an owned object again
// with a null release does not give the ownership up.
void Geometry::AddObject(Moveable* object, ItemRelease release)
{
    if (!object)
        return;
    m_objects.push_back(object);
    if (release)
        m_owned[object] = Owned { release };
}

void Geometry::MoveObjectBefore(Moveable* object, Moveable* before)
{
    const auto found = std::find(m_objects.begin(), m_objects.end(), object);
    if (found == m_objects.end() || object == before)
        return;
    m_objects.erase(found);
    // Searched again after the erase, which invalidates earlier positions. Moving C before A turns
    // A, B, C into C, A, B; if before is not in the list, the object goes to the end.
    m_objects.insert(std::find(m_objects.begin(), m_objects.end(), before), object);
}

void Geometry::AddGroup(Moveable* group, ItemRelease release)
{
    if (!group)
        return;
    m_groups.push_back(group);
    if (release)
        m_owned[group] = Owned { release };
}

// Takes the item off both lists without freeing it. Ownership passes to the caller together with
// the release function; null means the scene did not own the item and there is nothing to free.
Geometry::ItemRelease Geometry::RemoveItem(Moveable* item)
{
    m_objects.erase(std::remove(m_objects.begin(), m_objects.end(), item), m_objects.end());
    m_groups.erase(std::remove(m_groups.begin(), m_groups.end(), item), m_groups.end());
    const auto found = m_owned.find(item);
    if (found == m_owned.end())
        return nullptr;
    const ItemRelease release = found->second.release;
    m_owned.erase(found);
    return release;
}

bool Geometry::IsOwned(const Moveable* item) const
{
    return m_owned.count(item) != 0;
}

// Members come with objects first and groups after them, each in list order, so a group nested in
// another is returned too.
std::vector<Moveable*> Geometry::GetGroupMembers(int groupId) const
{
    std::vector<Moveable*> members;
    for (Moveable* object : m_objects)
        if (object->GetGroupId() == groupId)
            members.push_back(object);
    for (Moveable* group : m_groups)
        if (group->GetGroupId() == groupId)
            members.push_back(group);
    return members;
}

// The first lower jaw or lower gingiva in list order decides, so reordering objects can change the
// answer when their matrices differ. With neither present the result is a default matrix.
Math::Matrix Geometry::GetMandibleMatrix() const
{
    for (const Moveable* object : m_objects) {
        const int type = GetItemType(object);
        if (GeometryObjectTypes::IsMandibleGingivaType(type) || GeometryObjectTypes::IsMandibleType(type))
            return object->GetMatrix();
    }
    return Math::Matrix();
}

Math::Matrix Geometry::GetMandibleGingivaRotation() const
{
    for (const Moveable* object : m_objects) {
        if (!GeometryObjectTypes::IsMandibleGingivaType(GetItemType(object)))
            continue;
        const Math::Matrix m = object->GetMatrix();
        Math::Matrix rotation;
        // Copies the three axis columns, indices 0 to 2, 4 to 6 and 8 to 10, and leaves the
        // translation at 12 to 14 as a new matrix has it. Any scale in the columns comes along.
        for (int column = 0; column < 3; ++column)
            for (int row = 0; row < 3; ++row)
                rotation[4 * column + row] = m[4 * column + row];
        return rotation;
    }
    return Math::Matrix();
}

void Geometry::OnObjectTransformChanged(int) const { }

std::vector<NamedMatrices::NamedMatricesOwner*> Geometry::GetOwners() const
{
    std::vector<NamedMatrices::NamedMatricesOwner*> owners;
    owners.reserve(m_objects.size());
    for (Moveable* object : m_objects)
        if (auto* owner = dynamic_cast<NamedMatrices::NamedMatricesOwner*>(object))
            owners.push_back(owner);
    return owners;
}

// The kind must be set before this runs, and m_jobResult is meaningful once it returns. The wafer
// job reports its own outcome; the other known kinds count as done when they come back, and an
// unknown kind is logged and reported as failed.
void Geometry::DoThreadJob()
{
    switch (m_jobKind) {
    case JobWafer:
        m_jobResult = WaferJob::ThreadCreateWafer(*this);
        break;
    case JobCutObjects:
        // The cutting itself runs before the job; the job only reports success.
        m_jobResult = true;
        break;
    case JobTeethOnWire:
        ThreadPutOnWire(*this);
        m_jobResult = true;
        break;
    case JobOcclusion:
    case JobCollisions:
        GeometryContactColouring::RunJob(*this, m_jobKind);
        m_jobResult = true;
        break;
    default:
        Utils::Log("Geometry::DoThreadJob job %d not available", m_jobKind);
        m_jobResult = false;
        break;
    }
}

} // namespace Zelk::Geometry
