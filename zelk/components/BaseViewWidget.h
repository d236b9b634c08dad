#pragma once

#include <QWidget>

#include <vector>

namespace Zelk::History {
class HistorySet;
}
namespace Zelk::Math {
class Point;
}
namespace Zelk::Studies {
class Study;
}

namespace Zelk::Components {

class GLWidget;

// Base of every view layout of the main window: owns its 3D views as child widgets, keeps the
// layout's view state and answers the views' questions about what they show. The study is not owned.
class BaseViewWidget : public QWidget {
    Q_OBJECT
public:
    struct ViewState {
        GLWidget* activeGLWidget = nullptr; // not owned
        bool showVolume = false;
        bool showPlanes = false;
        bool show3DObjects = true;
        bool showOutline = false;
        bool sceneEnabled = true;
        bool perspective = true;
        bool stereo = false;
    };

    explicit BaseViewWidget(QWidget* parent = nullptr);
    ~BaseViewWidget() override;

    virtual void SetStudy(Studies::Study* study);
    Studies::Study* GetStudy() const { return m_study; }
    // Passes the switch to every view; a hidden layout draws nothing.
    virtual void SetRenderingEnabled(bool enabled);
    // Every view back to its first direction with the camera fitted; no undo step yet.
    virtual void ResetViews(History::HistorySet* set);
    virtual void RepaintViews();
    // The first showing of the layout; the views fit their cameras once they have a size.
    virtual void OnShow();
    void SetPerspective(bool on);

    // A layout makes its 3D views when it is first shown (each is a native window with its own
    // context, costly for layouts nobody opens); this makes them at once.
    void EnsureViews();
    const std::vector<GLWidget*>& GetViews() const { return m_views; }
    const ViewState& GetViewState() const { return m_viewState; }
    // Drawing size of the active view; 0 without one.
    int GetWidth() const;
    int GetHeight() const;
    // Camera of the active view; leaves the values as they are without one.
    void GetCamera(Math::Point& translation, Math::Point& rotation, float& zoom) const;

    // What the views draw and pick.
    virtual bool AreObjectsShownIn(const GLWidget* view) const;
    virtual unsigned GetFirstPickType(const GLWidget* view) const;
    virtual unsigned GetLastPickType(const GLWidget* view) const;
    virtual bool IsCameraLocked(const GLWidget* view) const;

signals:
    void UpdateComponentsSignal();
    void ViewDoubleClick(Zelk::Components::GLWidget* view);

public slots:
    void FocusInGLWidgetSlot(Zelk::Components::GLWidget* view);

protected:
    struct ViewPlacement {
        int row;
        int column;
        int direction;
        float zoom;
    };
    // One view per placement in a grid, made by EnsureViews; the first becomes the active view.
    void CreateViews(const std::vector<ViewPlacement>& placements);
    void showEvent(QShowEvent* event) override;

    ViewState m_viewState;
    bool m_firstShowPending = true;

private:
    Studies::Study* m_study = nullptr;
    std::vector<ViewPlacement> m_placements;
    std::vector<GLWidget*> m_views;
    bool m_renderingEnabled = true;
};

} // namespace Zelk::Components
