#pragma once

#include "zelk/studies/StudyObserver.h"
#include "zelk/utils/Progress.h"

#include <QMainWindow>

#include <memory>
#include <string>

class QAction;
class QMenu;
class QProgressDialog;
class QStackedLayout;
template <typename T>
class QFutureWatcher;

namespace Zelk::Components {
class BaseViewWidget;
class GLWidget;
}
namespace Zelk::Measurements {
class ReferencePointMeasurement;
}
namespace Zelk::Studies {
class Study;
}

namespace Vexa {

class MainWindowThreadLoadStudy;

// The frame of the planning program: the seven view layouts in the central stack, the menus, the
// current study and the shared progress dialog. Receives the study's notifications and runs its
// long work. Owns its studies and layouts. GUI thread, except SetRange and SetValue.
class MainWindow : public QMainWindow, public Zelk::Utils::Progress, public Zelk::Studies::StudyObserver {
    Q_OBJECT
public:
    MainWindow();
    ~MainWindow() override;

    // Layouts in the order of the central stack.
    enum LayoutIndex { OneView, FourView, DoubleView, SixView, CustomView, OcclusionView, SuperimpositionView,
        LayoutCount };
    Zelk::Components::BaseViewWidget* GetLayout(int index) const;
    Zelk::Components::BaseViewWidget* GetCurrentLayout() const;
    void SetCurrentView(Zelk::Components::BaseViewWidget* layout);
    QStackedLayout* GetCentralStack() const { return m_centralStack; }

    // The process-wide progress dialog, built and wired on the first call.
    QProgressDialog* GetProgressDialog();
    Zelk::Components::GLWidget* GetActiveGLWidget() const;
    int GetCurrentViewWidth() const;
    int GetCurrentViewHeight() const;
    // The first reference point of the current scene with exactly this name (case counts); null
    // when there is none.
    Zelk::Measurements::ReferencePointMeasurement* FindReferencePointMeasurement(const std::wstring& name) const;

    // Opens a study file or a laboratory model file as the current case, on the load thread behind
    // the progress dialog. A failed open shows an error and keeps the previous study.
    void OpenStudyFile(std::wstring path);
    // Makes the study (or none) current; the previous one is deleted. Takes ownership.
    void SetStudy(Zelk::Studies::Study* study, bool resetViews);
    Zelk::Studies::Study* GetStudy() const { return m_study.get(); }
    void SetApplicationTitle();
    void ApplyShortcuts();

    QAction* GetLoadZELKFileAction() const { return m_loadZELKFileAction; }
    QAction* GetExitAction() const { return m_exitAction; }
    QMenu* GetFileMenu() const { return m_fileMenu; }

    // Progress: from any thread; worker threads reach the dialog through the two signals.
    void SetRange(int minimum, int maximum) override;
    void SetValue(int value) override;

    // Study notifications.
    void ComponentsChanged() override;
    void ViewsChanged() override;
    void ViewsHook2() override;
    void VolumeChanged() override;
    void GeometryChanged() override;
    void RepaintViews() override;
    void ViewsHook6() override;
    void ViewsHook7(int pane) override;
    void PicturesChanged() override;
    void SetCameraXYZ(const Zelk::Math::Vector& translation, const Zelk::Math::Vector& rotation, float zoom,
        Zelk::History::HistorySet* set) override;
    void SetCamera(const Zelk::Math::Vector& translation, const Zelk::Math::Vector& rotation, float zoom,
        Zelk::History::HistorySet* set) override;
    void SetCameraOfView(const Zelk::Math::Vector& translation, const Zelk::Math::Vector& rotation, float zoom,
        int view, Zelk::History::HistorySet* set) override;
    void SetJawsVisibilityOfView(bool upper, bool lower, int view, Zelk::History::HistorySet* set) override;
    void SetJawsVisibility(bool upper, bool lower, Zelk::History::HistorySet* set) override;
    void GetCamera(Zelk::Math::Vector& translation, Zelk::Math::Vector& rotation, float& zoom) override;
    void DrawOverlay(const QPointF& anchor, const QPointF& textPoint, const std::wstring& text, int colour,
        int fontSize, int flag) override;
    void DrawText(float x, float y, const std::wstring& text, int colour, float pointSize) override;
    void DrawTextAtPixel(int x, int y, const std::wstring& text, int colour, float pointSize) override;
    int GetTextWidth(const std::wstring& text) override;
    void TabsChanged() override;
    void UpdateCephalometryHelp(bool value) override;
    void UpdateCephalometryLiveTable(bool value) override;
    void SelectedImplantChanged(int index) override;

signals:
    void SetProgressDialogValue(int value);
    void SetProgressDialogRange(int minimum, int maximum);

public slots:
    void LoadZELKFileActionTriggered();
    void ExitActionTriggered();
    void UpdateComponentsSlot();
    void ViewDoubleClickSlot(Zelk::Components::GLWidget* view);
    void FocusChangedSlot(QWidget* oldWidget, QWidget* newWidget);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void CreateActions();
    void CreateMenus();
    void CreateLayouts();
    void RestoreWindowState();
    void StartUpdater();

    std::unique_ptr<Zelk::Studies::Study> m_study;
    std::unique_ptr<Zelk::Studies::Study> m_comparisonStudy;
    std::unique_ptr<Zelk::Studies::Study> m_storedStudy;
    // Layouts have no parent until the stack takes them; the stack's widget then owns them.
    Zelk::Components::BaseViewWidget* m_layouts[LayoutCount] = {};
    QStackedLayout* m_centralStack = nullptr;
    // The layout shown and a second word that undo of a layout change restores with it.
    struct CurrentLayout {
        Zelk::Components::BaseViewWidget* shown = nullptr;
        int second = 0;
    } m_currentLayout;

    QAction* m_loadZELKFileAction = nullptr;
    QAction* m_exitAction = nullptr;
    QMenu* m_fileMenu = nullptr;
    QFutureWatcher<void>* m_futureWatcher = nullptr;
    QFutureWatcher<void>* m_batchFutureWatcher = nullptr;
    MainWindowThreadLoadStudy* m_loadThread = nullptr;
    std::wstring m_title;
};

} // namespace Vexa
