/*
 * Tries a grid of rigid moves for one object or group and keeps the one with the lowest contact
 * score. FindBestOcclusion runs the job, which plans the trials, starts the workers and waits for
 * them. The workers draw plan indexes from a shared atomic counter, score in records of their own
 * and write to separate slots of the score list, so they need no lock. The prepared objects and
 * the plan stay unchanged while they run. The winner is then picked in plan order and written to
 * the scene.
 */
#include "zelk/geometry/BestOcclusionSearch.h"

#include "zelk/geometry/BestOcclusionStep.h"
#include "zelk/geometry/ContactMaps.h"
#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/GeometryContactColouring.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/HistoryCommandGeometry.h"
#include "zelk/geometry/HistoryCommandGeometryObject.h"
#include "zelk/geometry/ParameterChange.h"
#include "zelk/geometry/SingleStepFindBestOcclusionThread.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"
#include "zelk/utils/Log.h"
#include "zelk/utils/Progress.h"
#include "zelk/utils/ProgressValueGuard.h"
#include "zelk/utils/ProcessUtils.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <memory>

namespace Zelk::Geometry {

namespace {

constexpr float kNoContact = 10.0f;

bool InRange(int code, unsigned first, unsigned last)
{
    // The cast turns a negative code into a very large unsigned number, so -1 falls outside each
    // range used here.
    const auto u = static_cast<unsigned>(code);
    return u >= first && u <= last;
}

bool IsUpperType(int code) { return InRange(code, 0, 0xFF00); }
bool IsLowerType(int code) { return InRange(code, 0x10000, 0x1FF00); }
bool IsStudyModelType(int code) { return InRange(code, 0, 0x1FFFF); }

std::vector<GeometryObject*> ObjectsOf(const Geometry& scene)
{
    std::vector<GeometryObject*> list;
    for (Moveable* item : scene.GetObjects())
        if (auto* object = dynamic_cast<GeometryObject*>(item))
            list.push_back(object);
    return list;
}

// Between -0.1 and 1.2 the gap counts as it is, so 0.3 gives 0.3 and -0.05 lowers the sum
// slightly. A deeper vertex costs 4.8, as much as four vertices at the upper limit, which steers
// the search away from trials that push the jaws into each other.
float ClampedDistance(float d)
{
    if (d >= 1.2f)
        return 1.2f;
    if (d < -0.1f)
        return 4.8f;
    return d;
}

} // namespace

void SingleStepFindBestOcclusionThread::run()
{
    if (m_search && m_step)
        m_search->ScoreTrials(*m_step);
}

BestOcclusionSearch::BestOcclusionSearch(Geometry& scene, const BestOcclusionParameters& parameters)
    : m_scene(scene)
    , m_parameters(parameters)
{
}

BestOcclusionSearch::~BestOcclusionSearch() = default;

// Symmetric about 0: 5 steps of 0.5 give b = 1 and the positions -1, -0.5, 0, 0.5, 1. An even
// count has no 0 among them: 4 steps of 1 give -1.5, -0.5, 0.5, 1.5. A count of 0 gives an empty
// list, which leaves Run with the unmoved trial alone.
std::vector<float> BestOcclusionSearch::GetAxisPositions(bool on, int steps, float step)
{
    // One entry instead of none, so that an unused axis multiplies the trial count by 1.
    if (!on)
        return { 0.0f };
    std::vector<float> positions;
    for (int i = 0; i < steps; ++i) {
        const float a = static_cast<float>(i) * step;
        const float b = static_cast<float>(steps - 1) * step * 0.5f;
        positions.push_back(static_cast<float>(static_cast<double>(a) - static_cast<double>(b)));
    }
    return positions;
}

Math::Matrix BestOcclusionSearch::GetTrialTransform(
    const Math::Point& pivot, const Math::Point& t, float rx, float ry, float rz)
{
    // The calls stand in the reverse of the order in which they act on a point: pivot to the
    // origin, the turns, back to the pivot, then the move.
    Math::Matrix m;
    m.Translate(t.x, t.y, t.z);
    m.Translate(pivot.x, pivot.y, pivot.z);
    m.RotateZ(rz);
    m.RotateY(ry);
    m.RotateX(rx);
    m.Translate(-pivot.x, -pivot.y, -pivot.z);
    return m;
}

bool BestOcclusionSearch::IsMember(const GeometryObject& object) const
{
    if (m_parameters.targetIsGroup)
        return m_scene.GetOutermostGroupID(&object) == m_parameters.targetId;
    return object.GetType() == m_parameters.targetId;
}

bool BestOcclusionSearch::FindTarget(Math::Point& pivot) const
{
    const Moveable* target = m_parameters.targetIsGroup ? m_scene.GetGeometryGroupByID(m_parameters.targetId)
                                                        : m_scene.GetGeometryObjectOfType(m_parameters.targetId);
    if (!target)
        return false;
    // About the selection's pivot; without a selection about the target's own.
    const GeometryParameters& p = m_scene.GetParameters();
    const Moveable* selected = p.selectionIsObject
        ? static_cast<const Moveable*>(m_scene.GetSelectedGeometryObject())
        : m_scene.GetGeometryGroupByID(p.selectedGroupId);
    // The target has to exist even when the selection supplies the pivot.
    pivot = selected ? selected->GetPivot() : target->GetPivot();
    return true;
}

void BestOcclusionSearch::Prepare()
{
    m_scored.clear();
    m_members.clear();
    for (GeometryObject* object : ObjectsOf(m_scene)) {
        const int code = object->GetType();
        if (!IsStudyModelType(code))
            continue;
        const bool member = IsMember(*object);
        if (member)
            m_members.push_back(object);
        if ((!IsUpperType(code) && !IsLowerType(code)) || object->GetVertexCount() == 0)
            continue;
        Scored s;
        s.object = object;
        s.upper = IsUpperType(code);
        // The index of the entry just added to m_members, which is also the index of its vertex
        // list in each record.
        s.member = member ? static_cast<int>(m_members.size()) - 1 : -1;
        m_scored.push_back(std::move(s));
    }
    // The objects that stay are placed once for every trial.
    for (Scored& s : m_scored)
        if (s.member < 0) {
            ContactTests::PrepareSide(
                s.side, s.vertices, *s.object, ContactMaps::GetWorldMatrix(m_scene, *s.object, nullptr), kNoContact);
            s.field.Build(s.side);
        }
}

// The lists follow the order of m_members and are sized once, then reused trial after trial.
// Members of the same type share one memberIndex key, and the later one keeps it.
void BestOcclusionSearch::PrepareRecord(BestOcclusionStep& step) const
{
    step.memberVertices.assign(m_members.size(), {});
    step.memberIndex.clear();
    for (std::size_t i = 0; i < m_members.size(); ++i) {
        step.memberVertices[i].resize(m_members[i]->GetVertexCount());
        step.memberIndex[m_members[i]->GetType()] = static_cast<int>(i);
    }
    step.targetId = m_parameters.targetId;
    step.targetIsGroup = m_parameters.targetIsGroup;
}

void BestOcclusionSearch::SingleStepFindBestOcclusion(BestOcclusionStep& step) const
{
    // Local to the call, so that workers scoring at the same time share no moving side.
    std::vector<ContactSide> sides(m_members.size());
    for (std::size_t i = 0; i < m_members.size() && i < step.memberVertices.size(); ++i) {
        const GeometryObject& object = *m_members[i];
        ContactTests::PrepareSide(sides[i], step.memberVertices[i], object,
            ContactMaps::GetWorldMatrix(m_scene, object, &step.trial), kNoContact);
    }
    for (const Scored& q : m_scored) {
        if (!q.upper)
            continue;
        for (const Scored& r : m_scored) {
            // Upper is paired with lower only. A pair in which neither moves is skipped, because
            // it is the same in every trial and its vertices are not in the sum.
            if (r.upper || (q.member < 0 && r.member < 0))
                continue;
            // The objects that stay are shared by the workers and only read.
            if (q.member >= 0 && r.member >= 0)
                ContactTests::AccumulateSearchContactsBoth(sides[q.member], sides[r.member]);
            else if (q.member >= 0)
                r.field.UpdateMoving(sides[q.member]);
            else
                q.field.UpdateMoving(sides[r.member]);
        }
    }
    // Only vertices of members count. The sum runs in double because a float would lose small gaps
    // once many vertices have been added.
    double sum = 0.0;
    for (const std::vector<ContactVertex>& list : step.memberVertices)
        for (const ContactVertex& v : list)
            sum += ClampedDistance(v.value);
    step.score = static_cast<float>(sum);
    step.done = true;
}

void BestOcclusionSearch::ScoreTrials(BestOcclusionStep& record)
{
    // fetch_add hands each index to exactly one worker, so m_scores[t] has a single writer. With 3
    // trials and 2 workers the counter ends at 5, since each worker draws one index past the end
    // before it stops.
    for (std::size_t t; (t = m_nextTrial.fetch_add(1)) < m_plan.size();) {
        const PlannedTrial& trial = m_plan[t];
        record.trial = trial.matrix;
        record.score = 0.0f;
        record.done = false;
        SingleStepFindBestOcclusion(record);
        m_scores[t] = record.score;
        // Released once per trial and after the score is stored: Run acquires once for each
        // planned trial and would block for ever on a missing release.
        m_trialsScored.release();
    }
}

// Called in plan order once the workers have ended, so the result does not depend on which worker
// finished first. The unmoved trial comes first and is kept unless another scores strictly lower.
void BestOcclusionSearch::Collect(const PlannedTrial& trial, float score)
{
    // Ties keep the trial first in the grid's order.
    if (m_haveBest && !(score < m_bestScore))
        return;
    m_haveBest = true;
    m_bestScore = score;
    m_bestMatrix = trial.matrix;
    for (int i = 0; i < 3; ++i) {
        m_best[i] = trial.translate[i];
        m_best[3 + i] = trial.rotate[i];
    }
}

bool BestOcclusionSearch::Run(int workers)
{
    const BestOcclusionParameters& p = m_parameters;
    const bool move = p.useTranslation, turn = p.useRotation;
    const std::vector<float> tx = GetAxisPositions(move && p.translateX, p.translationSteps, p.translationStep);
    const std::vector<float> ty = GetAxisPositions(move && p.translateY, p.translationSteps, p.translationStep);
    const std::vector<float> tz = GetAxisPositions(move && p.translateZ, p.translationSteps, p.translationStep);
    const std::vector<float> rx = GetAxisPositions(turn && p.rotateX, p.rotationSteps, p.rotationStep);
    const std::vector<float> ry = GetAxisPositions(turn && p.rotateY, p.rotationSteps, p.rotationStep);
    const std::vector<float> rz = GetAxisPositions(turn && p.rotateZ, p.rotationSteps, p.rotationStep);
    const bool anyAxis = (move && (p.translateX || p.translateY || p.translateZ))
        || (turn && (p.rotateX || p.rotateY || p.rotateZ));
    // With 5 positions on x and 3 on z the product is 15. Without any axis it would be 1, a second
    // copy of the unmoved trial, hence the 0.
    const int trials = anyAxis
        ? static_cast<int>(tx.size() * ty.size() * tz.size() * rx.size() * ry.size() * rz.size())
        : 0;

    Utils::Progress* progress = m_scene.GetProgress();
    if (progress)
        progress->SetRange(0, trials + 1);
    Utils::ProgressValueGuard guard(progress, trials + 1);
    QElapsedTimer timer;
    timer.start();

    Math::Point pivot;
    if (!FindTarget(pivot)) {
        Utils::Log("Geometry::ThreadFindBestOcclusion requested geometry object not found");
        return false;
    }
    Prepare();

    // The jaw where it is first, then the grid.
    m_plan.clear();
    m_plan.reserve(static_cast<std::size_t>(trials) + 1);
    m_plan.push_back({ GetTrialTransform(pivot, Math::Point(), 0.0f, 0.0f, 0.0f), {}, {} });
    if (trials > 0)
        for (float x : tx)
            for (float y : ty)
                for (float z : tz)
                    for (float ax : rx)
                        for (float ay : ry)
                            for (float az : rz)
                                m_plan.push_back(
                                    { GetTrialTransform(pivot, Math::Point(x, y, z), ax, ay, az), { x, y, z }, { ax, ay, az } });
    // Plan, scores and counter are set before the first worker starts, and neither vector is
    // resized while workers use references or indexes into it.
    m_scores.assign(m_plan.size(), 0.0f);
    m_nextTrial = 0;

    // One worker per CPU the process may run on, not per CPU of the machine; each keeps running
    // while trials are left, so no core waits for a worker to be started.
    const int usable = workers > 0 ? workers : static_cast<int>(Utils::GetUsableCoreCount());
    // At least one worker, or the acquire loop below would never end, and no more than there are
    // trials: 6 trials on 16 cores start 6 workers.
    const std::size_t count = std::min(m_plan.size(), static_cast<std::size_t>(std::max(usable, 1)));
    std::vector<BestOcclusionStep> records(count);
    std::vector<std::unique_ptr<SingleStepFindBestOcclusionThread>> threads;
    for (BestOcclusionStep& record : records) {
        PrepareRecord(record);
        threads.push_back(std::make_unique<SingleStepFindBestOcclusionThread>(this, &record));
        threads.back()->start(QThread::InheritPriority);
    }
    for (std::size_t done = 0; done < m_plan.size(); ++done) {
        m_trialsScored.acquire();
        if (progress)
            progress->SetValue(static_cast<int>(done));
    }
    // A worker releases its last trial before it leaves its loop, so threads may still be running
    // here and must end before they and the records are destroyed.
    for (const std::unique_ptr<SingleStepFindBestOcclusionThread>& thread : threads)
        thread->wait();
    threads.clear();
    // Cleared so that a second Run does not compare with the best of the first.
    m_haveBest = false;
    for (std::size_t t = 0; t < m_plan.size(); ++t)
        Collect(m_plan[t], m_scores[t]);
    m_trialCount = static_cast<int>(m_plan.size());

    Utils::Log("The best occlusion found in  %d ms", static_cast<int>(timer.elapsed()));
    Utils::Log("The best sum: %.2f translate (%.2f, %.2f, %.2f) rotate (%.2f, %.2f, %.2f)", m_bestScore, m_best[0],
        m_best[1], m_best[2], m_best[3], m_best[4], m_best[5]);
    if (!m_haveBest)
        m_bestMatrix = Math::Matrix();
    Apply();
    return true;
}

void BestOcclusionSearch::Apply()
{
    auto set = std::make_unique<History::HistorySet>();
    set->AddCommand(new HistoryCommandGeometry(set.get(), HistoryCommandGeometry::Occlusion, &m_scene));
    set->AddCommand(new HistoryCommandGeometry(set.get(), HistoryCommandGeometry::Parameters, &m_scene));
    // Every member moves, also those outside the study model that were not scored.
    for (GeometryObject* object : ObjectsOf(m_scene)) {
        if (!IsMember(*object))
            continue;
        // Recorded before SetMatrix changes the object, so that undo can return to the old
        // placement.
        set->AddCommand(new HistoryCommandGeometryObject(set.get(), HistoryCommandGeometryObject::Parameters, object));
        // The trial matrix stands first in the product, so it acts after the object's own
        // transformation.
        Math::Matrix moved = m_bestMatrix;
        moved.Multiply(object->GetMoveableParameters().transformation);
        object->SetMatrix(moved);
    }
    set->AddCommand(new HistoryCommandGeometry(set.get(), HistoryCommandGeometry::Occlusion, &m_scene));
    {
        ParameterChange stored(m_scene, set.get(), kStoreOnly);
        m_scene.SetOcclusionShown(true);
        m_scene.SetOcclusionDisplayKind(1);
    }
    History::HistoryManager::Instance().AddHistorySet(set.release());
}

void BestOcclusionSearch::DoThreadJob()
{
    Run();
}

void BestOcclusionSearch::FindBestOcclusion(Geometry& scene, const BestOcclusionParameters& parameters)
{
    BestOcclusionSearch search(scene, parameters);
    search.SetMessage(QCoreApplication::translate("QLabel", "Finding the best occlusion...").toStdWString());
    // search is a local, so either branch has to finish the job before going on. The result of Run
    // is not looked at: the occlusion is calculated and the scene notified also when the target
    // was missing.
    if (Utils::Progress* runner = scene.GetProgress())
        runner->RunJob(&search);
    else
        search.DoThreadJob();
    GeometryContactColouring::CalculateOcclusion(scene);
    scene.NotifyModified();
    scene.NotifyGeometryChanged();
    scene.NotifyComponentsChanged();
}

} // namespace Zelk::Geometry
