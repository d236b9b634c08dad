#pragma once

#include "zelk/geometry/SceneForward.h"

namespace Zelk::Geometry {

// The measurements of the scene: the measurement and tooth-measurement lists, custom planes, guide
// lines, macro programs, symmetry points, and the cutting planes that section the objects.
class SceneMeasuring {
public:
    using MeasurementList = std::vector<std::shared_ptr<Measurements::Measurement>>;
    using ToothMeasurementMap = std::map<int, std::shared_ptr<Measurements::Measurement>>;
    using GuideLineList = std::vector<std::shared_ptr<Measurements::GuideLine>>;

    // The ten model analyses, Bolton first; the list never changes.
    virtual const std::vector<Measurements::Analyse*>& GetAnalyses() const = 0;

    // Every listed object with an other half trades places with it.
    virtual void SwapCutHalves(History::HistorySet* set) = 0;

    // One trade; false for an object that is not held in the list or has no other half.
    virtual bool SwapCutHalf(GeometryObject* listed) = 0;

    // Whether some listed object is one half of a section.
    virtual bool HasCutObjects() const = 0;

    virtual int GetToothMeasurementMode() const = 0;
    virtual void SetToothMeasurementMode(int mode) = 0;

    // Sections the scene by the current custom plane, once per plane; one undo step.
    virtual void SectionByActivePlane() = 0;

    // The whole objects back, then every recorded section again (after the models moved).
    virtual void ReapplyCuttingPlanes(History::HistorySet* set) = 0;

    // Every cut half gives way to the whole object it came from, recorded into set or, without one,
    // as a step of its own with notifications when something was restored. Inside a
    // History::kUnrecorded scope (a tab left, a calculation's own cut taken back) nothing is
    // recorded and the caller notifies.
    virtual void RestoreUncutObjects(History::HistorySet* set) = 0;

    // Forgets the recorded sections; the objects stay as they are.
    // Recorded into set, or as a step of its own; the caller notifies.
    virtual void ClearCuttingPlanes(History::HistorySet* set) = 0;

    // The last recorded section keeps the other side from now on.
    virtual void InverseLastSection(History::HistorySet* set) = 0;

    // The scene's custom planes in list order; the current one is parameters.selectedPlane.
    virtual std::vector<std::shared_ptr<Measurements::CustomPlane>>& GetCustomPlanes() = 0;
    virtual const std::vector<std::shared_ptr<Measurements::CustomPlane>>& GetCustomPlanes() const = 0;

    // The current custom plane; null when the index lies outside the list.
    virtual Measurements::CustomPlane* GetCurrentCustomPlane() const = 0;
    virtual bool HasCustomPlane(const Measurements::CustomPlane* plane) const = 0;

    // True with the plane's position in the list; false with -1 when it is not listed.
    virtual bool GetCustomPlaneIndex(const Measurements::CustomPlane* plane, int& index) const = 0;

    // World position of a defining point (0..2); false for an undefined one.
    virtual bool GetCustomPlaneDefiningPoint(
        const Measurements::CustomPlane& plane, int index, Math::Point& out) const = 0;
    virtual MeasurementList& GetMeasurements() = 0;
    virtual const MeasurementList& GetMeasurements() const = 0;

    // MeasurementScene: the tooth-measurement table and values on this scene's objects
    // (GeometryMeasurementsTable.cpp, GeometryMeasurementsValues.cpp).
    virtual Measurements::Measurement* GetToothMeasurement(unsigned id) = 0;
    virtual const Measurements::Measurement* FindToothMeasurement(unsigned id) const = 0;
    virtual ToothMeasurementMap& GetToothMeasurements() = 0;
    virtual const ToothMeasurementMap& GetToothMeasurements() const = 0;
    virtual GuideLineList& GetGuideLines() = 0;
    virtual const GuideLineList& GetGuideLines() const = 0;

    // Made on first use; lives as long as the scene.
    virtual Measurements::Symetry& GetSymetry() = 0;

    // The measurement macro programs with their current program and item; made on first use, lives
    // as long as the scene (GeometryMacroPrograms edits it).
    virtual Measurements::MacroPrograms& GetMacroPrograms() = 0;

    // The same for readers, null while the scene has made none.
    virtual const Measurements::MacroPrograms* FindMacroPrograms() const = 0;

    // ArchScene: the value of the tooth's width measurement whenever the scene holds one; the mark
    // of a bracketed, visible tooth in the world (GeometryTemporaryLayout.cpp).
    virtual bool GetToothMeasurementValue(int toothId, float& value) const = 0;

    // The measurements tab's brackets switch: brackets are drawn while it is on; no undo.
    virtual void SetShowBracketsWhileMeasuring(bool show) = 0;
    virtual bool IsShowBracketsWhileMeasuring() const = 0;

    // -1 and "-" for a null tooth. atSetupStep: the tooth at the current set-up step instead of
    // where it is shown.
    virtual int GetExtrusionIntrusion(const GeometryObject* tooth, QString& text, bool atSetupStep) const = 0;

    // The analysis at index of GetAnalyses() becomes the current one in one undo step, with the
    // picking it needs: symmetry points for the symmetry analysis, else tooth measuring from its
    // start id. An index past the list changes nothing.
    virtual void SetCurrentAnalyse(unsigned index) = 0;

    // The first analysis of the scene that is the PAR index; null when there is none.
    virtual Measurements::PARIndexAnalyse* GetPARIndexAnalyse() const = 0;
    virtual bool SaveZELKToothMeasurements(std::ostream& out, std::uint32_t chunkId, int first, int end,
        int progressBase, int progressStep, Utils::Progress* progress) const = 0;

    virtual void PaintArches() = 0;
    // Paint passes: GUI thread, with the view's context current and its matrices loaded.
    virtual void PaintMeasurements() = 0;
    virtual void PaintArchCurves() = 0;
    // Files what a read laboratory model carries besides its objects: tooth measurements, free
    // measurements, guide lines, symmetry points, PAR scores, tooth contours, both arches with their
    // per-tooth values, and the grid. Lists are appended to, maps keep an entry they already hold
    // for contours and replace it for measurements; no undo, no notification.
    virtual void AddLabModelRecords(const LabModel& model) = 0;
    // Null for a negative index or one past the list.
    virtual Measurements::GuideLine* GetGuideLine(int index) const = 0;
    virtual void PaintAnalysis() = 0;
    // The study-model objects (codes below 0x20000) of source move into this scene, whose own leave
    // it; comparison objects stay. One undo step when the history can take it; nothing for null.
    virtual void ReplaceModelObjects(Geometry* source) = 0;
    // Empties the measurements, tooth measurements, guide lines and symmetry points; no undo.
    virtual void ClearMeasurementRecords() = 0;
    // Laboratory chunks from the scene: chunk 256 from every upper- and lower-jaw object (vertices
    // in the objects' own frame), and the 31-byte tooth-measurement records of ids first .. end - 1
    // under chunkId, zeros for an id without a point-to-point measurement. Progress may be null.
    virtual bool SaveCompressedZELKData(
        std::ostream& out, int progressBase, Utils::Progress* progress) const = 0;
    // The matrix of the request's tooth on the arch curve of its jaw: the wire arch's frame at the
    // tooth's Bolton pair, the prescription's tip, torque and in/out (negated for an upper tooth),
    // then the bracket's tooth frame. The identity for an object that is not a tooth, has no bracket
    // or has no entry in the request's maps.
    virtual Math::Matrix CalculateToothMatrixOnArch(const ToothLayoutRequest& request) const = 0;

    // GUI thread, with the view's matrices loaded: the labels go to the observers as overlays, and
    // the places of the overlap labels are kept for picking.
    virtual void PaintContactValues() = 0;
    // The places kept by the last paint; a move of the models makes them stale.
    virtual const std::map<std::pair<int, int>, Math::Point>& GetContactLabelPositions() const = 0;
    virtual void MoveCurrentCustomPlane(float distance) = 0;
    // The first plane of the list marked active; null when none is.
    virtual Measurements::CustomPlane* GetActiveCustomPlane() const = 0;
    // Every object but force vectors, moments and force applications is replaced by its half on or
    // above the plane through the points; each cut goes into set. Nothing without a set. The caller
    // notifies.
    virtual void CutObjectsByPlane(
        const Math::Point& p1, const Math::Point& p2, const Math::Point& p3, History::HistorySet* set)
        = 0;
    // Largest displacement (mm) and rotation (degrees) of a tooth over the set-up, by type code.
    struct ToothMovement {
        float displacement = 0.0f;
        float rotation = 0.0f;
    };
    virtual std::map<int, ToothMovement>& GetToothMovements() = 0;
    virtual const std::map<int, ToothMovement>& GetToothMovements() const = 0;
    // Red when a movement grade of the tooth is critical, yellow for a warning; false when all of
    // them stay within.
    virtual bool GetMovementWarningColor(const GeometryObject* tooth, Math::Color& colour) const = 0;
    // Asked before a set-up change is kept while aligner data exist: No undoes and discards the
    // newest undo step (false); Yes drops the aligner data as an undo step of its own (true). True
    // without aligner data; with no one to ask, the answer is No.
    virtual bool ConfirmSetupChange() = 0;

    // Reads a jaw-motion recorder's export and attaches it as one undo step; a refused file
    // attaches nothing. The progress runs from 0 to 100.
    virtual bool LoadArticulatorFile(const std::wstring& path, Utils::Progress* progress) = 0;

protected:
    ~SceneMeasuring() = default;
};

// The scene as this part; code that includes Geometry.h calls the members on the scene itself.
SceneMeasuring& MeasuringOf(Geometry& scene);
const SceneMeasuring& MeasuringOf(const Geometry& scene);

} // namespace Zelk::Geometry
