#pragma once

#include "zelk/components/views/BaseViewWidget.h"

class QSplitter;
class QStackedWidget;

namespace Zelk::Components {

class CustomPictureWidget;
class ScrollTextWidget;

// Two 3D views side by side, showing the first and third panes of the study's custom view: each
// half is the pane's model, picture or note, as the study's custom-view record says.
class DoubleViewWidget : public BaseViewWidget {
public:
    explicit DoubleViewWidget(QWidget* parent = nullptr);

    enum Page { ViewPage, PicturePage, NotePage };
    // What the left (0) or the right (1) half shows now.
    Page GetShownPage(int half) const;
    CustomPictureWidget* GetPicturePane(int half) const;

    void SetStudy(Studies::Study* study) override;
    // The view where a cutting polygon was begun keeps its camera until the polygon is cleared.
    bool IsCameraLocked(const GLWidget* view) const override;
    bool CanShowPlanes() const override { return false; }
    void RepaintViews() override;
    void UpdateLayoutFromStudy() override;
    bool ShowFilePicture(int pane, const QImage& picture, const QString& caption) override;
    void ApplyPaneViewDirection(int pane) override;
    void OnShow() override;
    // The two halves in one picture, a shown picture in place of its half's view.
    QImage* ScreenShot(int width, int height) override;
    virtual GLWidget* GetFirstGLWidget() const;
    virtual GLWidget* GetSecondGLWidget() const;

protected:
    void BuildViews() override;
    void showEvent(QShowEvent* event) override;
    // A view's place in the layout, not in its half.
    QRect GetViewRect(const GLWidget* view) const override;

private:
    void ShowPage(int half, Page page);
    // Only each half's current page may be shown.
    void HideOtherPages();

    QSplitter* m_splitter = nullptr;
    QStackedWidget* m_stacks[2] = {};
    CustomPictureWidget* m_pictures[2] = {};
    ScrollTextWidget* m_notes[2] = {};
    GLWidget* m_halfViews[2] = {};
};

} // namespace Zelk::Components
