#pragma once

namespace Zelk::Images {

// Receives the events of a picture outside the scene's own list; the scene implements it.
class ExternalImageObserver {
public:
    virtual void NotifyComponentsChanged() = 0;
    virtual void NotifyPicturesChanged() = 0;

protected:
    ~ExternalImageObserver() = default;
};

} // namespace Zelk::Images
