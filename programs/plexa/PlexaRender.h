#pragma once

namespace Plexa {

class CMyObject;
class CMyViewport;

// Fills the sub-objects' vertex buffers when the scene is new or the viewport's mode changed; on
// an unchanged scene it returns at once. False when memory runs out. Context current.
bool UpdateVertexBuffers(CMyObject& object, const CMyViewport& viewport);
// The arch curves as polylines and the marked points as spheres, each jaw under its own frame.
bool DrawArchCurves(const CMyObject& object, const CMyViewport& viewport, float alpha);
// One viewport of the scene: selection marks, opaque meshes, transparent ones far to near, the arch
// curves over them and the measures. The projection and the viewport's model-view are loaded.
bool RenderScene(CMyObject& object, const CMyViewport& viewport);

// The radius of a selected object's manipulator sphere: 1 scaled down by the zoom, never up.
float ManipulatorSphereRadius(const CMyViewport& viewport);

// The control's context state, set once when the context is made.
void SetUpViewerContext();
// Folds the pending angles into the viewport's rotation and returns its model-view matrix.
void LoadViewportModelView(CMyViewport& viewport);
// Paints one viewport into the current context's (x, y, width, height) area: projection, model-view,
// clear, the jaw and set-up switches, then the scene when there is one.
void PaintViewport(CMyObject* object, CMyViewport& viewport, int x, int y, int width, int height);

} // namespace Plexa
