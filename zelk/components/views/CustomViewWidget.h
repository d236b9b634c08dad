#pragma once

#include "zelk/components/views/BaseViewWidget.h"

class QSplitter;
class QStackedWidget;

namespace Zelk::Components {

class CustomPictureWidget;
class ScrollTextWidget;

// Six panes in three columns and two rows; each shows a 3D view of one of the study's models, one
// of its pictures or one of its notes, as the study's custom-view record says. The record belongs to
// the study; the layout only follows it. Panes are numbered 0, 1, 2 along the top row and 5, 4, 3
// along the bottom row.
class CustomViewWidget : public BaseViewWidget {
public:
    explicit CustomViewWidget(QWidget* parent = nullptr);

    enum Page { ViewPage, PicturePage, NotePage };
    // What a pane's stack shows now; the view page before the views are made counts as the view.
    Page GetShownPage(int pane) const;
    CustomPictureWidget* GetPicturePane(int pane) const;
    ScrollTextWidget* GetNoteStrip(int pane) const;
    // The 3D view of the pane; null before the views are made.
    GLWidget* GetPaneView(int pane) const;

    void SetStudy(Studies::Study* study) override;
    void SetRenderingEnabled(bool enabled) override;
    bool HasActiveViewGeometry() const override;
    bool IsCameraLocked(const GLWidget* view) const override;
    void OnGeometryChanged() override;
    void OnVolumeChanged() override;
    void OnViewsChanged() override {}
    void OnSliceViewsChanged() override {}
    void RepaintViews() override;
    void UpdateLayoutFromStudy() override;
    void ApplyPaneViewDirection(int pane) override;
    bool CanShowPlanes() const override { return false; }
    // Every picture pane lets go of its picture and every stack shows its empty picture page, so a
    // hidden layout draws no view.
    void ReleasePanes();
    void OnShow() override;
    // The views, pictures and notes of the six panes in one picture of the given size; null when no
    // picture could be made.
    QImage* ScreenShot(int width, int height) override;
    // The top row's width and the right column's height.
    int GetWidth() const override;
    int GetHeight() const override;

protected:
    void BuildViews() override;
    void showEvent(QShowEvent* event) override;
    // A view's place in the layout, not in its pane.
    QRect GetViewRect(const GLWidget* view) const override;

private:
    void ShowPage(int pane, Page page);
    // Views made while the layout is visible are shown whole; only each stack's current page may be.
    void HideOtherPages();

    QSplitter* m_outerSplitter = nullptr;
    QSplitter* m_innerSplitter = nullptr;
    QSplitter* m_columns[3] = {};
    CustomPictureWidget* m_pictures[6] = {};
    ScrollTextWidget* m_notes[6] = {};
    QStackedWidget* m_stacks[6] = {};
    GLWidget* m_paneViews[6] = {};
};

} // namespace Zelk::Components
