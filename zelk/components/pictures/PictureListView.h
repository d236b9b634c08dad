#pragma once

#include <QString>
#include <QWidget>

#include <vector>

class QScrollArea;
class QVBoxLayout;

namespace Zelk::Images {
class ExternalImage;
class ExternalImageList;
class InternalImage;
}
namespace Zelk::Studies {
class Study;
}

namespace Zelk::Components {

class SinglePictureDelegate;

// A scrolling column of the study's pictures, one 200-pixel item each, with single selection and a
// double-click signal. Items name their picture by its index in GetPictureList, which the list
// computes from its study, only-active-model flag and filter text each time an item paints; set those
// before adding pictures, add them, then call UpdateLayout. The pictures belong to the study.
class PictureListView : public QWidget {
    Q_OBJECT
public:
    explicit PictureListView(QWidget* parent = nullptr);
    ~PictureListView() override;

    void SetStudy(Studies::Study* study) { m_study = study; }
    Studies::Study* GetStudy() const { return m_study; }
    void SetFilterText(const QString& text) { m_filterText = text; }
    const QString& GetFilterText() const { return m_filterText; }
    void SetOnlyActiveModel(bool only) { m_onlyActiveModel = only; }
    bool GetOnlyActiveModel() const { return m_onlyActiveModel; }

    void AddPicture(int pictureIndex);
    // Fixes the column's height to the items and repaints them.
    void UpdateLayout();
    int GetItemHeight() const { return 200; }
    void RepaintItems();
    // Deletes every item; the selected position is kept for the next UpdateLayout, which marks the
    // item there or drops the selection when the rebuilt list is shorter.
    void Clear();
    // Marks the item at position (when there is one); with emitSignal mouseDoubleClicked follows,
    // whatever the position.
    void SetSelectedItem(unsigned position, bool emitSignal);
    int GetSelectedIndex() const { return m_selected; }
    bool HasSelection() const;
    // The picture index of the selected item; 0 without one, so test HasSelection first.
    int GetSelectedPictureIndex() const;
    int GetItemCount() const { return static_cast<int>(m_items.size()); }
    SinglePictureDelegate* GetItem(int position) const;
    QWidget* GetInnerWidget() const { return m_inner; }

    // The study's pictures of the current model, or of every model one after the other, whose names
    // contain the filter text in any letter case.
    std::vector<Images::InternalImage*> GetPictureList() const;
    // The picture of the selected item; null without a selection or when its index is past the list.
    Images::InternalImage* GetSelectedPicture() const;
    // Picture files listed after the study's own pictures; not owned, null for none.
    // Items paint only with a list, which may be empty.
    void SetExternalImageList(Images::ExternalImageList* list) { m_external = list; }
    Images::ExternalImageList* GetExternalImageList() const { return m_external; }
    // The picture file an index past the study's pictures names; null for any other index.
    Images::ExternalImage* GetExternalPicture(int pictureIndex) const;

signals:
    void mouseDoubleClicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    Studies::Study* m_study = nullptr;
    QScrollArea* m_scrollArea;
    QWidget* m_inner;
    QVBoxLayout* m_itemLayout;
    int m_selected = -1;
    bool m_onlyActiveModel = false;
    std::vector<SinglePictureDelegate*> m_items;
    QString m_filterText;
    Images::ExternalImageList* m_external = nullptr;
};

} // namespace Zelk::Components
