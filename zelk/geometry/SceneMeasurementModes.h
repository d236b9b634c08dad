#pragma once

#include <QString>

namespace Zelk::Geometry {

class Geometry;

// The tabs' entries into and out of the scene's pick modes for measuring, and the superimposition's
// two point lists (A: on the model or the first compared study; B: on the second compared study or
// in the volume data). An own undo step records the scene's parameter block before the change.
// GUI thread.

// The PAR-index buttons 7 (right buccal occlusion), 10 (centre line) and 11 (left buccal occlusion)
// look at the teeth from the front, the side of the button, with both jaws shown; one undo step.
// The other buttons (segments, overjet, overbite) change nothing.
void PreparePARAssessmentView(Geometry& scene, int button);
// Pick tool 1 with empty point lists; one undo step.
void StartCuttingPolygon(Geometry& scene);
// A cutting polygon of three corners or more stays. Otherwise one undo step: no pick tool, and the
// default polygon, a rectangle seen from above 2 mm around the models, as deep as the models
// with 5 mm to spare on either side; no polygon when the scene has no model.
void PrepareCuttingPolygon(Geometry& scene);
// Leaving a tab's pick mode, one undo step each: the articulator's condyle points and the 3D
// objects tab's split keep their lists; the orientation tab drops its picked points, the surgery
// tab its polygon.
void CancelCondylePoints(Geometry& scene);
void CancelSplitObject(Geometry& scene);
void CancelOrientationPoints(Geometry& scene);
void CancelSurgeryPoints(Geometry& scene);
// The cephalometry tab's soft-tissue drawing (pick tool 33) on or off; one undo step.
void SetDrawSoftTissue(Geometry& scene, bool on);

bool IsEraseSoftTissueTool(const Geometry& scene);
// The coordinate-system and condyle points and the point, segment, segment-area and angle
// measurements: the points go to a measurement or a picked-point list.
bool IsPointMeasurementTool(const Geometry& scene);
// A cutting polygon needs three corners.
bool HasCuttingPolygon(const Geometry& scene);

// Each is one undo step when it changes anything (the lists' rule). The single mode, all A points
// on the jaw or group of the first one, is the scene's SetSuperimpositionSingleMode.
void RemoveLastSuperimpositionPointA(Geometry& scene);
void RemoveLastSuperimpositionPointB(Geometry& scene);
void ClearSuperimpositionPoints(Geometry& scene);

// Whether the newest pair of corresponding points is plausible: the distance between it and the
// pair before is taken on both lists, and more than 5 mm between the two gives warning the text to
// show the user (title GetSuspiciousPointsTitle()); otherwise warning is emptied. After a pick on
// a model the newest pair is that of the list the point went to (A unless two studies are compared
// and it went to B); after a pick in the volume it is B's. Always true.
bool CheckSuperimpositionPointsOnModel(const Geometry& scene, QString& warning);
bool CheckSuperimpositionPointsInVolume(const Geometry& scene, QString& warning);
QString GetSuspiciousPointsTitle();

} // namespace Zelk::Geometry
