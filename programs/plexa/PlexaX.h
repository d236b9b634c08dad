#pragma once

#include "programs/plexa/IPlexaX.h"
#include "programs/plexa/PlexaView.h"

#include <QImage>
#include <QWidget>

#include <array>
#include <memory>
#include <vector>

class QAction;
class QScrollBar;
class QToolBar;

namespace Plexa {

class CMyObject;
class PlexaPanel;

// The viewer control: a tool bar of transform, jaw and view actions, a transparency bar and the
// OpenGL panel that shows one model of a model file. It owns its views and at most one scene.
class PlexaX : public QWidget, public IPlexaX {
    Q_OBJECT
public:
    enum class TransformMode { Rotate, Roll, Scale, Translate };
    enum ActionId {
        TranslateAction,
        RotateAction,
        ScaleAction,
        LowerJawAction,
        UpperJawAction,
        FrontViewAction,
        BackViewAction,
        LeftViewAction,
        RightViewAction,
        TopViewAction,
        BottomViewAction,
        AfterBeforeSetupAction,
        ActionCount
    };

    explicit PlexaX(QWidget* parent = nullptr);
    ~PlexaX() override;

    void PlxDisable() override;
    void PlxEnable() override;
    int PlxLoadObject(const std::wstring& filePath, int readModel) override;
    void PlxShowToolbar() override;
    void PlxHideToolbar() override;
    void QvrtExecuteAction(unsigned actionId) override;

    // Sinks are told in the order they were connected.
    void Connect(IPlexaXEvents* sink);
    void SetExceptionCallback(PlexaExceptionCallback callback) { m_exceptionCallback = std::move(callback); }
    void Disconnect(IPlexaXEvents* sink);

    // The view state the navigation changes; angles wrap into -180..180, scales stay in 0.1..8.
    void SetRotation(float x, float y, float z);
    void AddRotation(float dx, float dy, float dz);
    void SetScale(float x, float y, float z);
    void AddScale(float dx, float dy, float dz);
    void SetTranslation(float x, float y, float z);
    void AddTranslation(float dx, float dy, float dz);

    bool IsDisabled() const { return m_disabled; }
    bool HasScene() const { return m_scene != nullptr; }
    // The loaded scene, null before a load; a host's extras (reference segments and planes, a picture)
    // are set in it and shown at the next paint.
    CMyObject* GetScene() const { return m_scene.get(); }
    CMyView& GetViews() { return m_views; }
    TransformMode GetTransformMode() const { return m_transformMode; }
    QAction* GetAction(ActionId id) const { return m_actions[id]; }
    QToolBar* GetToolBar() const { return m_toolBar; }
    QScrollBar* GetTransparencyBar() const { return m_transparency; }
    QWidget* GetPanel() const;
    // The last picture of the panel.
    QImage GrabPanel();
    // The key the control went on with after its hosts saw it.
    short GetLastKey() const { return m_lastKey; }
    static float WrapAngle(float degrees);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    friend class PlexaPanel;
    void CreateActions();
    void Render();
    void SetActionsEnabled(bool enabled);
    void ChooseTransform(TransformMode mode);
    void ShowStandardView(ActionId id);
    void TransparencyChanged(int position);
    // The panel's handlers.
    void PaintPanel(int width, int height);
    void PanelResized(int width, int height);
    void PanelPressed(Qt::MouseButton button, int x, int y);
    void PanelMoved(Qt::MouseButtons buttons, int x, int y);
    void PanelReleased();
    // Tells every connected sink in turn; what one throws goes to the exception callback.
    template <class Call>
    void Raise(int dispatchId, Call call);

    CMyView m_views;
    std::unique_ptr<CMyObject> m_scene;
    PlexaPanel* m_panel = nullptr;
    QToolBar* m_toolBar = nullptr;
    QWidget* m_transparencyRow = nullptr;
    QScrollBar* m_transparency = nullptr;
    std::array<QAction*, ActionCount> m_actions {};
    std::vector<IPlexaXEvents*> m_sinks;
    PlexaExceptionCallback m_exceptionCallback;
    TransformMode m_transformMode = TransformMode::Rotate;
    bool m_disabled = true;
    bool m_dragging = false;
    int m_lastX = 0;
    int m_lastY = 0;
    short m_lastKey = 0;
};

} // namespace Plexa
