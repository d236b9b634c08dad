#pragma once

#include "programs/plexa/PlexaTypes.h"

#include <QImage>
#include <QString>

#include <vector>

namespace Plexa {
class CMyObject;
}

namespace Plexa::Models {

// A box in model coordinates.
struct ModelBox {
    CMyPoint min;
    CMyPoint max;
    bool empty = true;
    void Add(const CMyPoint& p);
};

// One picture of a jaw: the model direction that runs to the right, the one that runs up and the
// one the camera looks along, and the frame of model coordinates the picture covers.
struct ModelView {
    QString picture; // file name as written
    bool upper = true;
    CMyVector right;
    CMyVector up;
    CMyVector forward;
    // Along right and up: the picture spans [minH, maxH] x [minV, maxV], (0, 0) its top-left corner.
    double minH = 0;
    double maxH = 0;
    double minV = 0;
    double maxV = 0;
    // Along forward, for the depth range.
    double minF = 0;
    double maxF = 0;
    int width = 0;
    int height = 0;
};

// The eight pictures: occlusal, front, left and right of the upper jaw, then of the lower jaw.
std::vector<ModelView> StandardViews();
// Frames the view on the jaw's box widened by margin on every side, at scale pixels per unit: the
// picture size is rounded up to whole pixels and the frame's far edges follow, so the mapping is
// exactly scale. False when the picture would be unreasonably large.
bool FrameView(ModelView& view, const ModelBox& jaw, double margin, double scale);

// Draws the view of the loaded scene with the viewer's render pass into an offscreen frame buffer,
// tile by tile where the picture is larger than one, and returns the picture. toModel takes the
// scene's display frame back to model coordinates. A current context is needed.
bool RenderView(CMyObject& object, const CMyMatrix& toModel, const ModelView& view, QImage& picture);

} // namespace Plexa::Models
