#pragma once

namespace Zelk::Images {

// Receives the events of a picture kept by a scene; the scene implements it.
class InternalImageObserver {
public:
    virtual void NotifyGeometryChanged() = 0;
    virtual void NotifyComponentsChanged() = 0;
    virtual void NotifyRepaint() = 0;
    virtual void NotifyPicturesChanged() = 0;
    virtual void NotifyModified() = 0;

protected:
    ~InternalImageObserver() = default;
};

} // namespace Zelk::Images
