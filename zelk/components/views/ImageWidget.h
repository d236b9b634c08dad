#pragma once

#include "zelk/components/views/ImageViewState.h"
#include "zelk/components/views/NerveCircle.h"
#include "zelk/math/Point.h"
#include "zelk/math/Vector.h"

#include <QWidget>

#include <vector>

class QAction;
class QMenu;
class QPainter;

namespace Zelk::Geometry {
class Geometry;
}
namespace Zelk::History {
class HistorySet;
}
namespace Zelk::Layers {
class LayerContainer;
}
namespace Zelk::Studies {
class Study;
}

namespace Zelk::Components {

class BaseViewWidget;
class ViewImplantInserter;

// The base of the 2D views of a volume: the layout that made the view and the study it shows (both
// not owned), the view and object tools, and the settings dialogs, special-point, nerve and implant
// actions the three views share.
class ImageWidget : public QWidget {
    Q_OBJECT
public:
    // What the left button does: none, rotate view, pan, zoom, pan all, zoom all, pick point.
    enum ViewTool { NoViewTool = 0, RotateView = 1, PanView = 2, ZoomView = 3, PanAllViews = 4, ZoomAllViews = 5, PickPoint = 6 };
    // How the selected scene object is handled: none, rotate, move, move pivot, scale.
    enum ObjectTool { NoObjectTool = 0, RotateObject = 1, MoveObject = 2, MovePivot = 3, ScaleObject = 4 };

    // No Qt parent: the layout puts the view into its splitter or grid.
    explicit ImageWidget(BaseViewWidget* ownerView);

    virtual void SetStudy(Studies::Study* study);
    // Fit scale and no pan again; the old state into the set when one is given.
    virtual void ResetView(History::HistorySet* set) = 0;
    // Renders the cached picture at the widget's size.
    virtual void RebuildImage() = 0;
    // RebuildImage and an immediate repaint.
    virtual void UpdateImage() = 0;
    // Setting the current tool again switches it off; each change is one undo step.
    int GetViewTool() const { return GetImageViewState().viewTool; }
    void SetViewTool(int tool);
    int GetObjectTool() const { return GetImageViewState().objectTool; }
    void SetObjectTool(int tool);
    bool GetShowDensity() const { return GetImageViewState().showDensity; }
    // A change is one undo step and a new picture.
    void SetShowDensity(bool show);
    // 0 off, 1..5; a change is one undo step and a new picture, anything else is ignored.
    void SetSharpenFactor(int factor);

    // After undo or redo swapped the view state: the layout refreshes and the view renders again.
    void NotifyViewStateRestored();

    BaseViewWidget* GetOwnerView() const { return m_ownerView; }
    Studies::Study* GetStudy() const { return m_study; }
    ViewImplantInserter* GetImplantInserter() const { return m_implantInserter; }
    // The special point the last context menu was opened over.
    const NerveCircle& GetPickedSpecialPoint() const { return m_pickedSpecialPoint; }

    // The items of the sharpen dialog in order: "Off", "x 1" .. "x 5"; and the position of a chosen
    // text among them, -1 when it is none of them.
    static QStringList GetSharpenItems();
    static int FindSharpenItem(const QString& text);

public slots:
    // Edits of the selected nerve canal's point under the last context menu: removed, or a point
    // inserted before or after it.
    void RemoveSpecialPointActionTriggered();
    void AddPointBeforeSpecialPointActionTriggered();
    void AddPointAfterSpecialPointActionTriggered();
    // Ends the picking of nerve points.
    void FinishSetNerveObjectPointsActionTriggered();
    // An implant from the library at the volume point under the last context menu.
    void AddImplantActionTriggered(bool maxillary = true);

protected:
    void resizeEvent(QResizeEvent* event) override;
    // Where a new implant goes: the volume point under the last context menu and the section's two
    // screen axes there; false when the menu was opened over nothing that takes one.
    virtual bool GetImplantPoint(Math::Point& volumePoint, Math::Vector& right, Math::Vector& down) const = 0;
    // "Add implant" (a tooth position is selected): the implant for the current jaw.
    virtual void AddImplantForCurrentJaw();
    // The context menu's shared groups, each after a separator when the menu has entries already.
    // Implants: while allowed and the scene plans implants, for the selected tooth position or for
    // either jaw; disabled while the scene locks its implants.
    void AddImplantGroup(QMenu* menu, bool allowed);
    // The special points: for the first circle under the position, which becomes the picked one;
    // false when there is none.
    bool AddSpecialPointGroup(QMenu* menu, const std::vector<NerveCircle>& circles, const QPoint& position);
    void AddFinishNerveGroup(QMenu* menu);
    // The shared dialogs, parented to the view and translated with its class. Each returns false
    // when cancelled.
    bool AskThickness(double current, double& out);
    bool AskShowDensity(bool current, bool& out);
    bool AskSharpenFactor(int current, int& out);
    // Tells the owner layout that menus and tool bars should refresh.
    void NotifyOwner();
    // The view's state block, and one undo step holding it as it is now.
    virtual ImageViewState& GetImageViewState() = 0;
    virtual const ImageViewState& GetImageViewState() const = 0;
    virtual void RecordImageViewState() = 0;
    // The sharpening a new view starts with: the settings' factor within 0..5.
    static std::uint8_t GetSettingsSharpenFactor();
    // The study's volume and current scene; null without a study.
    Layers::LayerContainer* GetVolume() const;
    Geometry::Geometry* GetScene() const;
    // Whether the owner layout has this view as its active one.
    bool IsActiveView() const;
    // The active view's one-pixel frame in the settings' colour of the active view; nothing on the
    // other views.
    void DrawActiveFrame(QPainter& painter) const;
    // Forgets a view state's scale and pan: the fit scale and the centred picture come back at the
    // next rebuild.
    static void ForgetScaleAndPan(ImageViewState& state)
    {
        state.scale = -1.0f;
        state.pan = Math::Point(0, 0, 0);
    }
    // After a reset into the layout's set the views repaint when the set closes; without one now.
    void RefreshAfterReset(History::HistorySet* set);

    BaseViewWidget* m_ownerView;
    Studies::Study* m_study = nullptr;
    NerveCircle m_pickedSpecialPoint { -1, Math::Point(), 0.0f };
    ViewImplantInserter* m_implantInserter; // owned by the layout, or by the view without one; null without a factory
    QAction* m_addMaxillaImplantAction;
    QAction* m_addMandibleImplantAction;
    QAction* m_addImplantAction;
    QAction* m_removeSpecialPointAction;
    QAction* m_addPointBeforeSpecialPointAction;
    QAction* m_addPointAfterSpecialPointAction;
    QAction* m_finishSetNerveObjectPointsAction;

private:
    void EditSpecialPoint(int mode);
};

} // namespace Zelk::Components
