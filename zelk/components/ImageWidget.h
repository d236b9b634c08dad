#pragma once

#include <QWidget>

namespace Zelk::History {
class HistorySet;
}
namespace Zelk::Studies {
class Study;
}

namespace Zelk::Components {

class BaseViewWidget;

// The base of the 2D views of a volume: the layout that made the view and the study it shows (both
// not owned), the view and object tools, and the settings dialogs the three views share.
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
    virtual int GetViewTool() const = 0;
    // Setting the current tool again switches it off.
    virtual void SetViewTool(int tool) = 0;
    virtual void SetObjectTool(int tool) = 0;
    virtual int GetObjectTool() const = 0;

    BaseViewWidget* GetOwnerView() const { return m_ownerView; }
    Studies::Study* GetStudy() const { return m_study; }

    // The items of the sharpen dialog in order: "Off", "x 1" .. "x 5"; and the position of a chosen
    // text among them, -1 when it is none of them.
    static QStringList GetSharpenItems();
    static int FindSharpenItem(const QString& text);

protected:
    void resizeEvent(QResizeEvent* event) override;
    // The shared dialogs, parented to the view and translated with its class. Each returns false
    // when cancelled.
    bool AskThickness(double current, double& out);
    bool AskShowDensity(bool current, bool& out);
    bool AskSharpenFactor(int current, int& out);
    // Tells the owner layout that menus and tool bars should refresh.
    void NotifyOwner();

    BaseViewWidget* m_ownerView;
    Studies::Study* m_study = nullptr;
};

} // namespace Zelk::Components
