#pragma once

#include "zelk/components/views/BaseViewWidget.h"
#include "zelk/math/GeometryObjectPoint.h"
#include "zelk/math/VolumePoint.h"

class QAction;
class QSplitter;
class QToolBar;

namespace Zelk::Components {

// One data set laid onto another by picked pairs of corresponding points. The upper view shows
// what is moved (the first compared model, or the study's own model), the lower view what it is
// moved onto (the second compared model, or the volume with the models loaded beside it), the
// result view everything. Points picked in the upper view fill the scene's first point list, the
// matching points in the lower view the second; "Superimpose" moves the upper data in one undo
// step. With "Common transformation" on, the upper and the lower view turn, pan and zoom
// together. A double click does not leave this layout.
class SuperimpositionViewWidget : public BaseViewWidget {
    Q_OBJECT
public:
    // Also the order of GetViews() and of the by-index operations.
    enum ViewIndex { UpperView = 0, LowerView = 1, ResultView = 2 };
    enum ActionIndex {
        LeftSectionAction,
        FrontSectionAction,
        RightSectionAction,
        SuperimposeAction,
        ClearPointsAction,
        ClearLastUpperAction,
        ClearLastLowerAction,
        SingleModeAction,
        CommonTransformationAction,
        ActionCount
    };

    explicit SuperimpositionViewWidget(QWidget* parent = nullptr);

    // Null before the views are made.
    GLWidget* GetView(ViewIndex index) const;
    QAction* GetAction(ActionIndex index) const { return m_actions[index]; }
    // Superimpose and the three clearing actions.
    QToolBar* GetToolBar() const { return m_toolBar; }
    // The volume sections, each part separately and the common transformation.
    QToolBar* GetOptionsToolBar() const { return m_optionsToolBar; }
    // Enabled and on states from the study and the sizes of the two point lists.
    void UpdateActions();

    bool AllowsObjectGizmo() const override { return false; }

    void ViewZoomed(const float& delta, GLWidget* source) override;
    void ViewPanned(const Math::Vector& delta, GLWidget* source) override;
    void CameraStepRecorded(History::HistorySet* set, GLWidget* source) override;
    void ViewRotated(const Math::Matrix& delta, GLWidget* source) override;
    void ViewDirectionSet(int direction, GLWidget* source) override;
    bool CanMergeCameraStep(const GLWidget* source) const override;
    void OwnCameraStepRecorded(History::HistorySet* set, GLWidget* source) override;

    void SetStudy(Studies::Study* study) override;
    void OnGeometryChanged() override;
    void OnVolumeChanged() override;
    void OnViewsChanged() override { }
    void RepaintViews() override;
    void RetranslateUi() override;

    bool IsVolumeShownIn(const GLWidget* view) const override;
    bool ArePlanesShownIn(const GLWidget* /*view*/) const override { return false; }
    bool AreObjectsShownIn(const GLWidget* view) const override;
    unsigned GetFirstPickType(const GLWidget* view) const override;
    unsigned GetLastPickType(const GLWidget* view) const override;
    bool CanShowPlanes() const override { return false; }
    bool CanShowOutline() const override { return false; }
    int GetWidth() const override;
    int GetHeight() const override;

public slots:
    void GeometryObjectPointPickedSlot(
        Zelk::Components::GLWidget* view, Zelk::Math::GeometryObjectPoint point);
    void VolumePointPickedSlot(Zelk::Components::GLWidget* view, Zelk::Math::VolumePoint point);
    void FinishGeometryObjectPointPickedSlot(Zelk::Components::GLWidget* view);
    void FinishVolumePointPickedSlot(Zelk::Components::GLWidget* view);
    void ShowVolumeLeftSectionActionTriggered();
    void ShowVolumeFrontSectionActionTriggered();
    void ShowVolumeRightSectionActionTriggered();
    void SuperimposeActionTriggered();
    void ClearPointsActionTriggered();
    void ClearLastPointUpActionTriggered();
    void ClearLastPointDownActionTriggered();
    void SingleModeActionTriggered();

protected:
    void BuildViews() override;
    // The upper view above the lower one on the left, the result view on the right, without the
    // tool bar and the splitter handles.
    QRect GetViewRect(const GLWidget* view) const override;

private:
    bool IsComparison() const;
    // The other of the upper and lower view while the common transformation is on, else null.
    GLWidget* GetPartner(const GLWidget* source) const;
    // Both the lower and the result view show the section, or none when it is shown already.
    void ToggleVolumeSection(int section);
    // Warns when the newest pair of points is suspicious.
    void CheckPair(bool onModelSide);
    void CreateActions();

    QSplitter* m_outer = nullptr; // left column | result view
    QSplitter* m_inner = nullptr; // upper view / tool bars and lower view
    QWidget* m_lowerPane = nullptr;
    QToolBar* m_toolBar = nullptr;
    QToolBar* m_optionsToolBar = nullptr;
    QAction* m_actions[ActionCount] = {};
};

} // namespace Zelk::Components
