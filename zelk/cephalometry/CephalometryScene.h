#pragma once

#include "zelk/math/Matrix.h"
#include "zelk/math/Point.h"

#include <string>

namespace Zelk::Cephalometry {

// The scene that shows the traced picture: it hears of the tracing's changes.
class CephalometryScene {
public:
    virtual void NotifyComponentsChanged() = 0;
    virtual void NotifyRepaint() = 0;
    virtual void NotifyModified() = 0;
    // true: the current point changed, the tab shows its help picture.
    virtual void NotifyCephalometryChanged(bool currentPoint) = 0;
    // World matrix of the scene object of that type; a tooth point follows it. Identity when the
    // scene has no such object.
    virtual Math::Matrix GetObjectMatrix(int objectType) const
    {
        static_cast<void>(objectType);
        return Math::Matrix();
    }

    // Drawing services, asked while the view paints with its context current. Sizes are per cent.
    virtual int GetPointSize() const { return 100; }
    virtual int GetTextSize() const { return 100; }
    // Half the drawn width and height of the picture in the analysis frame; zero before it is drawn.
    virtual void GetPictureHalfSize(float& width, float& height) const
    {
        width = 0.0f;
        height = 0.0f;
    }
    // A label at a point of the analysis frame; placement 1 just above it, 0 at it. The colour has
    // red in the low byte, as the scene's other labels.
    virtual void PaintText(const Math::Point& at, const std::wstring& text, int colour, int placement, float scale)
    {
        static_cast<void>(at);
        static_cast<void>(text);
        static_cast<void>(colour);
        static_cast<void>(placement);
        static_cast<void>(scale);
    }
    // Whether the picture the analysis hangs on is calibrated; linear measures need it.
    virtual bool IsPictureCalibrated() const { return false; }

protected:
    ~CephalometryScene() = default;
};

} // namespace Zelk::Cephalometry
