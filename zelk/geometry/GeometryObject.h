#pragma once

#include "zelk/geometry/GeometryObjectParameters.h"
#include "zelk/geometry/GeometryObjectTypes.h"
#include "zelk/geometry/Moveable.h"
#include "zelk/geometry/Renderable.h"
#include "zelk/geometry/ToothInfluenceTable.h"
#include "zelk/geometry/TriangleDrawOrder.h"
#include "zelk/history/HistoryUpdateCounter.h"
#include "zelk/math/BoundingBox.h"
#include "zelk/math/DQuaterion.h"
#include "zelk/math/Edge.h"
#include "zelk/namedmatrices/NamedMatricesOwner.h"
#include "zelk/opengl/VertexBuffer.h"
#include "zelk/utils/ThreadJob.h"

#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace Zelk::Mesh {
class Mesh;
}
namespace MeshLib {
class Mesh;
}
namespace Zelk::Math {
class ClipPlane;
class MD5;
}
namespace Zelk::NamedMatrices {
class NamedMatricesManager;
}

namespace Zelk::Geometry {

class GeometryObjectBracket;
class GeometryObjectIndirectMatrix;
struct DuplicationContext;
struct WorkingFace;
struct WorkingVertex;
struct WorkingVertexD;
class GeometryObjectObserver;
class GeometryObjectScene;
class VertexConnections;
class ZBuffer;

// A scene object that carries a triangle mesh: jaw, gingiva, tooth, attachment, nerve, force
// vector, drill guide, comparison model. Its mesh lives in the Renderable arrays; the two mesh
// models are built from them on demand. Kept alive by reference counting (the scene and undo
// commands); whoever gets true from Release deletes it. GUI thread, or a job's worker thread
// while the GUI thread waits.
class GeometryObject : public Utils::ThreadJob,
                       public Moveable,
                       public Renderable,
                       public NamedMatrices::NamedMatricesOwner,
                       public History::HistoryUpdateCounter,
                       public GeometryObjectTypes {
public:
    enum JobKind : std::uint32_t { JobExport = 0, JobSeparation = 1 };

    GeometryObject(Geometry* owner, bool isNerve, NamedMatrices::NamedMatricesManager* matrices = nullptr);
    ~GeometryObject() override;
    GeometryObject(const GeometryObject&) = delete;
    GeometryObject& operator=(const GeometryObject&) = delete;

    // ThreadJob
    void DoThreadJob() override;

    // Item3D
    void NotifyGeometryChanged() override;
    void NotifyObjectChanged() override;
    void NotifyViewChanged() override;
    void NotifyStateChanged() override;
    void NotifyModified() override;
    void AddToHistory(History::HistorySet* set) override;

    // Moveable
    bool IsTooth() const override { return IsToothType(m_type); }
    int HitTestHandles(const Math::Matrix& viewMatrix, const Math::Point& screenPoint, int mode) override;
    int HitTestAttachmentHandles(
        const Math::Matrix& viewMatrix, const Math::Point& screenPoint, int mode) override;
    void CalculateLocalAxes() override;
    MoveableParameters& GetMoveableParameters() override { return m_parameters; }
    const MoveableParameters& GetMoveableParameters() const override { return m_parameters; }
    Math::Matrix GetModelMatrix() const override;
    Math::Matrix GetParentMatrix() const override;
    Math::Point GetCenter() const override { return m_boundBox.GetCenter(); }
    void OnMoveAlongAxis(const Math::Vector&) override { }
    Math::Point GetRotationCenter() const override;

    // Renderable
    int GetType() const override { return m_type; }
    Math::Matrix GetExportMatrix() const override;

    // NamedMatricesOwner: returns the old transformation; records nothing.
    Math::Matrix SetCurrentMatrix(const Math::Matrix& matrix, History::HistorySet* set) override;
    Math::Matrix GetCurrentMatrix() const override { return m_parameters.transformation; }

    // Reference counting: Release returns true when this was the last reference; the caller then
    // deletes the object.
    void AddRef() { ++m_refCount; }
    bool Release() { return --m_refCount == 0; }
    unsigned GetRefCount() const { return m_refCount; }

    // Null is ignored; the same observer twice is notified twice.
    void AddObserver(GeometryObjectObserver* observer);
    void ClearObservers() { m_observers.clear(); }

    // The scene's placement services; null places the object by its own transformation.
    void SetScene(const GeometryObjectScene* scene) { m_scene = scene; }
    const GeometryObjectScene* GetScene() const { return m_scene; }

    // No undo, no notification.
    unsigned SetType(const unsigned& value);
    void SetNameValue(const std::wstring& text);
    // type = kind * 256.
    void SetNameAndKind(std::wstring text, int kind);
    void SetParameters(GeometryObjectParameters parameters) { m_parameters = std::move(parameters); }
    GeometryObjectParameters& GetObjectParameters() { return m_parameters; }
    const GeometryObjectParameters& GetObjectParameters() const { return m_parameters; }
    void SetJobProgress(Utils::Progress* progress, const std::wstring& label);
    void UpdateDigest(Math::MD5& digest) const;

    // Mesh models, built from the arrays unless already built.
    void CreateMesh(bool worldCoordinates);
    void CreateMeshLibMesh();
    Mesh::Mesh* GetMesh() const { return m_mesh; }
    MeshLib::Mesh* GetMeshLibMesh() const { return m_meshLibMesh; }
    MeshLib::Mesh* GetInitialMeshLibMesh() const { return m_initialMeshLibMesh; }
    bool IsMeshBuilt() const { return m_meshBuilt; }
    bool IsMeshLibMeshBuilt() const { return m_meshLibMeshBuilt; }
    // Consumers of a model clear its mark when they have written it back or changed the arrays.
    void SetMeshBuilt(bool built) { m_meshBuilt = built && m_mesh; }
    void SetMeshLibMeshBuilt(bool built) { m_meshLibMeshBuilt = built && m_meshLibMesh; }

    // Face normals (c2 - c1) x (c0 - c1); vertex normals summed from smooth faces, area weighted.
    void CalculateNormals();
    void CalculateBoundBoxLimits();
    Math::BoundingBox& GetWorldBoundBox(Math::BoundingBox& out) const;
    // Normals, limits and dirty buffers after the arrays changed; the cell tree is emptied and
    // marked stale so the next query rebuilds it.
    void UpdateAfterMeshChange();
    // Transforms the object and its pivot (m acts after the old transformation), with undo.
    void ApplyMatrix(const Math::Matrix& m, History::HistorySet* set);
    void ApplyMatrixToPivot(const Math::Matrix& m, History::HistorySet* set);
    // Merges vertices within 2^-23 per axis; the first by index survives. Callers then run
    // UpdateAfterMeshChange. positionsDistinct: no two vertices hold the same position (an importer
    // that welded identical corners says so), which spares the search for most vertices.
    void WeldVertices(bool positionsDistinct = false);
    // Little-endian V, V x (x, y, z) floats, F, F x three indices below V. False, with nothing
    // changed, for a short buffer or an index out of range.
    bool SetMeshFromBuffer(const void* data, std::size_t byteCount);
    // Each iteration moves every vertex to the mean of the centres of its faces.
    void Smooth(unsigned iterations);
    static void ProjectFrameVector(Math::Vector& frame, Math::Vector& direction, Math::Vector& next);
    // Paints the corners of selected faces in the highlight colour straight into a per-corner vertex
    // buffer; marks the buffers dirty instead when it holds no client arrays or shares vertices.
    void RefreshSelectedFaceColours();
    OpenGL::VertexBuffer& GetVertexBuffer() { return m_vertexBuffer; }
    bool AreBuffersAllocated() const { return m_buffersAllocated; }
    void SetBuffersAllocated(bool allocated) { m_buffersAllocated = allocated; }
    bool IsHighlightDirty() const { return m_highlightDirty; }
    void SetHighlightDirty(bool dirty) { m_highlightDirty = dirty; }

    // Cell tree of the bound box; built once until the mesh changes.
    void CalculateBoundBox();
    const Math::BoundingBox& GetBoundBox() const { return m_boundBox; }
    bool IsBoundBoxCalculated() const { return m_boundBoxCalculated; }
    void SetBoundBoxCalculated(bool calculated) { m_boundBoxCalculated = calculated; }

    // Set-up and stage matrices of a tooth.
    Math::Matrix GetSetupMatrix(int translationStep, int rotationStep) const;
    Math::Matrix GetRotationMatrix() const;
    Math::Matrix InterpolateSetupMatrix(int step) const;
    Math::Matrix InterpolateScrewMatrix(int step) const;
    Math::DQuaterion GetScrewMotion() const;

    // Attachments: the tooth appends the attachment to its own list itself.
    void SetAttachmentOf(unsigned typeCode, GeometryObject* tooth);
    int GetAnchorVertex() const { return m_anchorVertex; }
    void SetAnchorVertex(int index) { m_anchorVertex = index; }
    const Math::Vector& GetAttachmentOffset() const { return m_attachmentOffset; }
    void SetAttachmentOffset(const Math::Vector& offset) { m_attachmentOffset = offset; }
    // The study file keeps the handle ends; axis 0 to 2.
    void SetAttachmentHandle(int axis, const Math::Point& p) { m_attachmentHandles[axis] = p; }
    // Set when the study file held the placement, so it is not derived afresh after loading.
    bool AreAttachmentVectorsLoaded() const { return m_attachmentVectorsLoaded; }
    void SetAttachmentVectorsLoaded(bool loaded) { m_attachmentVectorsLoaded = loaded; }

    // The other piece of a two-piece cut. The object holds a reference on it, so the scene listing
    // it as well never frees it twice.
    void SetCutPartner(GeometryObject* partner);
    GeometryObject* GetCutPartner() const { return m_cutPartner; }
    // The whole object a cut half came from. Held by reference: undo steps that kept it may go first.
    void SetCutOriginal(GeometryObject* original);
    GeometryObject* GetCutOriginal() const { return m_cutOriginal; }

    ToothInfluenceTable& GetToothInfluence() { return m_toothInfluence; }
    bool IsNerve() const { return m_isNerve; }
    // The study reader learns the kind only after the object exists.
    void SetNerve(bool nerve) { m_isNerve = nerve; }
    int GetSourceType() const { return m_sourceType; }
    void SetSourceType(int type) { m_sourceType = type; }
    bool AreBuffersDirty() const { return m_buffersDirty; }
    void SetBuffersDirty(bool dirty) { m_buffersDirty = dirty; }
    bool IsPreparedForSuperimposition() const { return m_preparedForSuperimposition; }
    void SetPreparedForSuperimposition(bool prepared) { m_preparedForSuperimposition = prepared; }
    const Math::Vector& GetSagittalAxis() const { return m_sagittalAxis; }
    const Math::Vector& GetCoronalAxis() const { return m_coronalAxis; }
    const Math::Vector& GetAxialAxis() const { return m_axialAxis; }
    void SetLocalAxes(const Math::Vector& sagittal, const Math::Vector& coronal, const Math::Vector& axial);

    // Collapses edges, cheapest first, while the surface stays within a tenth of minEdgeLength
    // (mm) of the original, keeping it manifold and its open borders in place, then compacts the
    // arrays; maxAngle is no longer a limit (GeometryObjectOptimizeTriangles.cpp).
    void OptimizeTriangles(float minEdgeLength, float maxAngle, Utils::Progress* progress);
    // Whether merging b into a at position keeps the surface manifold and unflipped; only faces
    // whose bit is set in alive count.
    bool CanCollapseEdge(unsigned a, unsigned b, const std::vector<VertexConnections>& vertexFaces,
        const std::vector<std::uint32_t>& alive, const Math::Point& position) const;
    // True when every edge has exactly two faces; the others are appended to the edge check list
    // in both directions (GeometryObjectMeshChecks.cpp).
    bool CheckMeshEdges(bool log);
    const std::vector<Edge>& GetEdgeCheckList() const { return m_edgeCheckList; }
    // lists must hold one list per vertex; face i is appended to the lists of its three corners.
    void PrepareVertexFaces(std::vector<VertexConnections>& lists) const;

    // Ends a polygon-mesh edit: the triangulated mesh replaces the arrays, with the scan colours
    // adjusted by the colour sliders; the polygon mesh is emptied (GeometryObjectEditClose.cpp).
    void EndEditing_v2();
    // Writes the polygon mesh back without ending the edit.
    void SaveEditing_v2();

    // A closed, smoothed solid from a depth image seen from above and one seen from below; voxel
    // sizes in mm. Both depth arrays are overwritten. Null for different sizes or when memory runs
    // out. Not reentrant (GeometryObjectSolid.cpp).
    static GeometryObject* CreateObjectFromZTopAndBottomZBuffers(
        ZBuffer& top, ZBuffer& bottom, float sx, float sy, float sz, Geometry* owner);
    // Trims the voxel columns lower <= layer < upper until their boundary is two-manifold; emptied
    // columns get mask 0 and the two empty bounds.
    static void FilterVoxelColumns(std::vector<std::int32_t>& lower, std::vector<std::int32_t>& upper,
        std::vector<std::uint8_t>& mask, unsigned columns, unsigned rows, std::int32_t emptyLower,
        std::int32_t emptyUpper);

    // Vertex buffer (GeometryObjectBuffers.cpp). GUI thread with a current context.
    void UpdateBuffers(bool vertexColours, bool regionColours);
    void FillVertexBuffer(bool vertexColours, bool regionColours);
    // Where the vertex buffer draws the faces and vertices; empty: in the mesh's order.
    const TriangleDrawOrder& GetDrawOrder() const { return m_drawOrder; }
    void RefreshSelectedFaces() { RefreshSelectedFaceColours(); }
    using Renderable::ExportToSTL;
    // Runs through the object's progress runner when one is set, else on the calling thread.
    bool ExportToSTL(const std::wstring& path);
    // Vertex counts and face areas in the nine distance bands of the last occlusion map, which the
    // occlusion calculation stores; zeros before one and for the objects it does not measure.
    void ResetOcclusionStatistics();
    void SetOcclusionStatistics(const unsigned counts[9], const float sums[9]);
    void GetOcclusionStatistics(unsigned counts[9], float sums[9]) const;
    void ClearVertexNeighbours();

    // Drawing (GeometryObjectDraw.cpp), under the caller's modelview matrix.
    void OGLRender(const Math::Matrix& global, const Math::Matrix& indirect, bool vertexColours,
        bool regionColours, bool paintToolActive, float unused, bool sectionOnly);
    void OGLRenderBoundBox();
    void OGLRenderBoundBoxCells(bool unused, const Math::BoundingBox& box);
    void OGLRenderOverlay();
    void OGLRenderRotationSector();
    float GetMaxDepth(const Math::Matrix& first, const Math::Matrix& second) const;
    // Cut outline shown in section-only views, in scene coordinates.
    std::vector<std::pair<Math::Point, Math::Point>>& GetCrossSection() { return m_crossSection; }
    // Lists 1 to 4 of the biomechanics overlay: red points, blue points, green and yellow lines.
    std::vector<Math::Point>& GetRidgePoints(int list) { return m_ridgePoints[list]; }

    // Generated meshes and the triangle-mesh bridge (GeometryObjectGenerated.cpp).
    void ClearMesh();
    void RebuildMesh();
    void ApplyMesh();
    void CreateNerveMesh();
    void CreateVectorArrow();
    void CreateBox(const Math::Point& origin, const Math::Vector& a, const Math::Vector& b, const Math::Vector& c);
    void CenterAtOrigin();

    // Names, merging and rebuild (GeometryObjectNames.cpp).
    std::wstring GetDisplayName() const;
    bool MergeFrom(const std::vector<GeometryObject*>& objects);
    // The visible ones only, each placed by indirect x extra x its model matrix.
    bool MergeVisibleFrom(const std::vector<GeometryObject*>& objects, const GeometryObjectIndirectMatrix& indirect,
        const Math::Matrix& extra);
    void ReverseFaces();
    void ReverseFacesNoHistory();
    void RebuildFromRenderable(const Renderable& source);
    void ApplyTriangleMesh();

    // Mesh queries (GeometryObjectQueries.cpp); lists hold one entry per vertex. The vertex
    // connections: each vertex's list gets the other corners of its faces, each once; a face with a
    // corner beyond the lists leaves them untouched, with a log line.
    void BuildVertexConnections(std::vector<VertexConnections>& lists) const;
    void PrepareEdgeFaces(std::vector<VertexConnections>& lists, bool directed) const;
    void PrepareEdgeIds(std::vector<VertexConnections>& lists, unsigned& edgeCount) const;
    void GetEdgeIds(const std::vector<VertexConnections>& lists, unsigned face, int& e01, int& e12, int& e20) const;
    // Appends the boundary loops; true when the mesh has no boundary edge.
    bool GetMeshHoles(std::list<std::list<int>>& holes) const;
    // Null when the face's part is the whole mesh.
    GeometryObject* GetConnectedPart(unsigned face) const;
    float GetFaceArea(unsigned face) const;
    float GetArea() const;
    float GetVolume() const;
    bool HaveSmoothFaces() const;
    // Caller frees with delete[]; null and size 0 when memory runs out.
    std::uint8_t* GetMeshData(unsigned& size) const;
    bool IsInBoundBox(const Math::Point& point);

    // Surface analysis (GeometryObjectChecks.cpp).
    bool ShowConcavity();
    const std::vector<double>& GetConcavity() const { return m_concavity; }
    // The concavity value the contour search weighs a vertex with: the surface's fold over a ball
    // of a fixed size round it (Contours::BallFold), which the meshing does not thin out as it does
    // the mean over a vertex's edges. Made once a mesh; false where it cannot be had.
    bool MakeCreaseConcavity();
    const std::vector<double>& GetCreaseConcavity() const { return m_creaseConcavity; }
    bool GetBorderLoop(std::vector<Edge>& loop) const;
    // Forgets results that depend on the mesh: concavity and the edge check list.
    void InvalidateMeshAnalyses();

    // Derived objects (GeometryObjectDerived.cpp); none is added to a scene.
    bool CopyMeshFrom(const GeometryObject* source, int mirror);
    using Moveable::Duplicate;
    GeometryObject* Duplicate(DuplicationContext& context);
    GeometryObject* CreateObjectFromFaces(const std::vector<bool>& faceBits, bool value) const;
    static GeometryObject* CreateObjectFromWorkingFaces(const std::vector<WorkingFace>& faces,
        std::vector<WorkingVertexD>& vertices, int part, const GeometryObjectParameters& parameters,
        const std::list<std::pair<std::uint32_t, std::uint32_t>>& cutEdges, Geometry* owner);
    static GeometryObject* CreateObjectFromWorkingFaces(const std::vector<WorkingFace>& faces,
        std::vector<WorkingVertex>& vertices, int part, const GeometryObjectParameters& parameters,
        const std::list<std::pair<std::uint32_t, std::uint32_t>>& cutEdges, Geometry* owner, bool dropUnused);
    // Appends two pieces, the side on or above the plane first. Not reentrant.
    void SplitByPlane(const Math::Matrix& global, const Math::Matrix& indirect, Math::ClipPlane& cutter,
        std::vector<GeometryObject*>& results);
    const std::list<std::pair<std::uint32_t, std::uint32_t>>& GetCutEdges() const { return m_cutEdges; }
    void SetCutEdges(std::list<std::pair<std::uint32_t, std::uint32_t>> edges) { m_cutEdges = std::move(edges); }

    // Property changes (GeometryObjectProperties.cpp).
    void SetColorValue(const Color& value);
    void SetColor(const Color& value);
    void ChangeColor(const Color& value, History::HistorySet* set);
    void SetTransparency(float alpha, History::HistorySet* set);
    // The user's change: an undo step of its own (a display pass that puts it back stores it inside
    // a History::kUnrecorded scope); an equal value does nothing.
    void ChangeTransparency(float alpha);
    // The user's rename, a step of its own; an equal name does nothing.
    void SetName(const std::wstring& text);
    void SetLowerJaw(bool value, History::HistorySet* set);
    void SetBeforeTreatment(bool value, History::HistorySet* set);
    void SetAfterTreatment(bool value, History::HistorySet* set);
    void SetVectorValues(float value, float second, History::HistorySet* set);
    void SetNerveDiameter(float diameter);
    void SetPhantom(bool value) { m_parameters.isPhantom = value; }
    void SetReplacedByMerge(bool value) { m_parameters.replacedByMerge = value; }
    void SetMergedWithAttachments(bool value) { m_parameters.mergedWithAttachments = value; }
    void AddNervePoint(const Math::Point& p);
    void EditNervePoint(unsigned index, int operation);
    bool AddHoleRimPoint(const Math::GeometryObjectPoint& p);
    void SetCollisionContact(unsigned otherType, float distance, float change);
    std::map<std::uint32_t, std::pair<float, float>> GetCollisionContacts() const { return m_collisionContacts; }
    void RemoveCollisionContact(int type) { m_collisionContacts.erase(static_cast<std::uint32_t>(type)); }
    std::vector<Math::Matrix> GetDistinctStepMatrices() const;
    unsigned CountDistinctStepMatrices() const;
    std::vector<int> GetStepStageIndices() const;
    std::vector<int> GetDistinctStepOrdinals() const;
    // Attachments: the tooth's pivot and axes, and the placement of a mesh stored in the tooth's frame.
    void TakeToothPivot();
    void PlaceAttachmentOnTooth();
    const Math::Point& GetAttachmentHandle(int axis) const { return m_attachmentHandles[axis]; }
    // Soft tissue follows the teeth through the influence table.
    void BuildToothInfluence(const std::map<unsigned, ToothInfluenceTable::Sphere>& spheres);
    // The movements recorded into set, or as a step of its own, then applied.
    void SetSoftTissueMovement(const std::map<unsigned, Math::Vector>& movement,
        std::map<unsigned, Math::Vector> second, History::HistorySet* set);
    // The same without a record: undo's own swap, a recalculation inside a recorded change.
    void ApplySoftTissueMovement(const std::map<unsigned, Math::Vector>& movement, std::map<unsigned, Math::Vector> second);
    // Large flat areas flat-shaded, the rest smooth.
    void AssignSmoothShading();
    // Splits off the part connected to the seed face: through the progress runner when one is set.
    bool RunSeparation(unsigned seedFace);
    bool SeparateConnectedPart();
    // The separated part first, then the rest (hidden); the caller takes them over.
    std::vector<GeometryObject*>& GetSeparationResults() { return m_separationResults; }
    // Has the object's force-vector calculation recompute itself, when the scene has it.
    void UpdateGavartVectors();

    // Point editing and picking (GeometryObjectPoints.cpp).
    // Each a step of its own, merged into the current gesture's (a drag's).
    void SetNervePoint(unsigned index, const Math::Point& p);
    void MoveNervePoint(unsigned index, const Math::Vector& d);
    void MoveCurrentPoint(const Math::Vector& d);
    void MovePoints(const Math::Vector& d);
    void SwapHoleRimPoints();
    void ResetMatrix(History::HistorySet* set);
    void DragPivotAlongAxis(const Math::Matrix& viewProjection, const Math::Point& screenPoint,
        const Math::Point& delta, bool start);
    bool PickPoint(float x, float y, float& depth, const Math::Matrix& view, Math::GeometryObjectPoint& out,
        std::function<bool(const Math::Point&)> filter);
    std::vector<Math::Point>& GetNervePoints() { return m_parameters.nervePoints; }
    bool GetVisibleFlag() const { return m_parameters.visible; }
    bool IsAttachment() const { return m_parameters.isAttachment; }
    // Whether the scene shows the jaw the object's code belongs to; an object of neither jaw, or one
    // without a scene, counts as shown.
    bool IsJawShown() const;
    bool IsPhantom() const { return m_parameters.isPhantom; }
    bool IsReplacedByMerge() const { return m_parameters.replacedByMerge; }
    bool IsMergedWithAttachments() const { return m_parameters.mergedWithAttachments; }
    bool IsFreeMovementAllowed() const
    {
        return m_parameters.attachmentType == 0 || m_parameters.bracket.allowFreeMovement;
    }
    // The faces under the object's intraoral set points (its hole rim points, which the pick tool
    // fills and the history records), in picking order; a point without a face is left out.
    std::vector<unsigned> GetIntraoralSetFaces() const;

private:
    // The order the next fill draws the faces in (empty: the file's); reordered only when drawn opaque.
    const TriangleDrawOrder& DrawOrder(bool textured, float alpha, bool hideNotOriginal);
    // The triangle mesh emptied and given source's vertices with their normals and colours.
    void ResetMeshToVerticesOf(const Renderable& source);
    bool MergePlaced(const std::vector<GeometryObject*>& objects, bool visibleOnly,
        const std::function<Math::Matrix(const GeometryObject*)>& placement);
    void RecordParameters(History::HistorySet* set);
    void FillMeshLibMesh(MeshLib::Mesh& target) const;
    // Triangulates the polygon mesh and replaces the arrays by it; closing also carries the colours
    // and original marks. False, with the polygon mesh kept, when the arrays cannot be made.
    bool WriteBackMeshLibMesh(bool closing, const char* debugName);
    // The long-axis interpolation with separate rotation and translation factors.
    Math::Matrix InterpolateLongAxis(double rotation, double translation) const;
    // A tooth without a measured bracket: from its initial matrix towards its present one, the turn
    // and the shift each their own share.
    Math::Matrix InterpolateOwnMove(double rotation, double translation) const;
    const GeometryObjectBracket* GetBracket() const;
    // The initial-position arrangement; the live transformation for an object outside a scene.
    Math::Matrix GetStartMatrix() const;
    Math::Matrix GetMandibleMatrixFor() const;

    int m_sourceType = -1;
    int m_type = -1;
    unsigned m_refCount = 1;
    GeometryObjectParameters m_parameters;
    bool m_buffersAllocated = false;
    OpenGL::VertexBuffer m_vertexBuffer;
    bool m_buffersDirty = true;
    bool m_highlightDirty = false;
    // Faces in a vertex-cache-friendly order for the draw, made for a mesh of these sizes.
    TriangleDrawOrder m_drawOrder;
    unsigned m_drawOrderFaces = 0;
    unsigned m_drawOrderVertices = 0;
    bool m_keepFaceOrder = false;
    ToothInfluenceTable m_toothInfluence;
    std::vector<GeometryObjectObserver*> m_observers;
    std::list<std::pair<std::uint32_t, std::uint32_t>> m_cutEdges;
    bool m_meshBuilt = false;
    bool m_meshLibMeshBuilt = false;
    Mesh::Mesh* m_mesh = nullptr;
    MeshLib::Mesh* m_meshLibMesh = nullptr;
    MeshLib::Mesh* m_initialMeshLibMesh = nullptr;
    bool m_boundBoxCalculated = false;
    float m_optimizeTolerance = 0.0f;
    GeometryObject* m_cutPartner = nullptr; // one reference held
    GeometryObject* m_cutOriginal = nullptr; // one reference held
    std::vector<std::uint32_t> m_labFaceIndexMap;
    Utils::Progress* m_progress = nullptr;
    std::uint32_t m_jobKind = JobExport;
    bool m_exportResult = false;
    bool m_isNerve;
    std::uint32_t m_occlusionCounts[9] = {};
    float m_occlusionSums[9] = {};
    std::vector<double> m_concavity;
    std::vector<double> m_creaseConcavity;
    Math::BoundingBox m_boundBox;
    bool m_attachmentVectorsLoaded = false;
    std::map<std::uint32_t, std::pair<float, float>> m_collisionContacts;
    std::vector<Math::Point> m_ridgePoints[5];
    bool m_preparedForSuperimposition = false;
    const GeometryObjectScene* m_scene = nullptr;
    Math::Vector m_attachmentOffset;
    int m_anchorVertex = 1;
    std::vector<Edge> m_edgeCheckList;
    std::vector<std::pair<Math::Point, Math::Point>> m_crossSection;
    Math::Point m_attachmentHandles[3];
    unsigned m_separationSeedFace = 0;
    bool m_separationResult = false;
    std::vector<GeometryObject*> m_separationResults;
};

} // namespace Zelk::Geometry
