#pragma once

#include "zelk/components/TabVisibility.h"

#include <memory>

class QAction;
class QLineEdit;
class QPoint;

namespace Zelk::Geometry {
class Geometry;
}
namespace Zelk::Images {
class ExternalImageList;
class InternalImage;
}

namespace Zelk::Components {

class PictureListView;

// The right-panel tab of the pictures of the study (type id 15): the pictures of every model in
// the study's order, narrowed by a name filter, each under its caption ("Model A - name (CA) (*)
// [date]"). The list's menu works on the selected picture: name and description, removal, quarter
// turns and mirrors, moving it within its model, cephalograms, the floating viewer; each change of
// the study is one undo step.
class PictureTabWidget : public TabVisibility {
    Q_OBJECT
public:
    PictureTabWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags);
    ~PictureTabWidget() override;

    void SetStudy(Studies::Study* study) override;
    PictureListView* GetPictureList() const { return m_list; }
    QLineEdit* GetFilterEdit() const { return m_filter; }
    QAction* GetGenerateCephalometryAction() const { return m_generateCephalometry; }
    QAction* GetSetAsCephalogramAction() const { return m_setAsCephalogram; }
    // The menu of the list for what is selected; the caller runs it.
    QList<QAction*> GetContextActions() const;
    // The study picture of the selected item; null without one.
    Images::InternalImage* GetSelectedPicture() const;

public slots:
    void visibilityChangedSlot(bool visible) override;
    void UpdateImages();
    void GenerateCephalometryPicClickedSlot();
    void SetAsCephalogramClickedSlot();
    void PictureInfoActionTriggered();
    void RemovePictureActionTriggered();
    void RotateLeftActionTriggered();
    void RotateRightActionTriggered();
    void MirrorHorizontalyActionTriggered();
    void MirrorVerticalyActionTriggered();
    void MoveUpClickedSlot();
    void MoveDownClickedSlot();
    void ShowNewFloatingWindowActionTriggered();

private slots:
    void customContextMenuRequestedSlot(const QPoint& at);
    void FilterTextChangedSlot(const QString& text);

private:
    struct Place {
        Geometry::Geometry* model = nullptr;
        int inModel = -1; // position in its model's list
        int inStudy = -1; // position among all models' pictures, what an X-ray index names
    };
    Place Locate(const Images::InternalImage* picture) const;
    // Exchanges the selected picture with its neighbour in its model (step -1 or +1) as one undo
    // step; every model's X-ray index that names either picture follows it.
    void MoveSelected(int step);
    void RetranslateUi();
    void changeEvent(QEvent* event) override;

    QLineEdit* m_filter;
    PictureListView* m_list;
    // Items paint only with a picture-file list; the tab lists none yet.
    std::unique_ptr<Images::ExternalImageList> m_files;
    QAction* m_generateCephalometry;
    QAction* m_setAsCephalogram;
    QAction* m_info;
    QAction* m_remove;
    QAction* m_rotateLeft;
    QAction* m_rotateRight;
    QAction* m_mirrorHorizontally;
    QAction* m_mirrorVertically;
    QAction* m_moveUp;
    QAction* m_moveDown;
    QAction* m_showFloating;
    QAction* m_separator;
};

} // namespace Zelk::Components
