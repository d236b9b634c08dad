#pragma once

#include <QDialog>
#include <QPointer>

#include <vector>

class QPushButton;
class QScrollArea;
class QTreeWidget;
class QTreeWidgetItem;

namespace Zelk::Components {

// The frame the record wizards share: a topic tree on the left, the page of the current item in a
// scrolling area on the right, four navigation buttons under the tree, Accept and Cancel under the
// page. Only the current item's page exists; a switch stores the shown page into the record, destroys
// it and builds the next one. The wizard that uses the frame builds and stores its pages and paints
// its items' completeness.
class WizardFrame : public QDialog {
    Q_OBJECT
public:
    // Strictly larger than 1366 x 768, or at least that: 1366 x 768 then, else 800 x 600.
    enum class SizeRule { LargerThanLaptop, AtLeastLaptop };
    static QSize PickSize(const QSize& available, SizeRule rule);

    ~WizardFrame() override;

    bool IsReadOnly() const { return m_readOnly; }
    // Stores and destroys the shown page, then builds and shows the page of item; nothing while a
    // switch runs or once the dialog has closed.
    void ReDrawItem(QTreeWidgetItem* item);
    virtual void UpdateItemsColor() = 0;

    QTreeWidget* GetTree() const { return m_tree; }
    QScrollArea* GetPageArea() const { return m_pageArea; }
    // Null while no page is shown (after closing).
    QWidget* GetCurrentPage() const { return m_page; }
    QTreeWidgetItem* GetShownItem() const { return m_shownItem; }
    QPushButton* GetPrevTopicButton() const { return m_prevTopic; }
    QPushButton* GetPrevItemButton() const { return m_prevItem; }
    QPushButton* GetNextItemButton() const { return m_nextItem; }
    QPushButton* GetNextTopicButton() const { return m_nextTopic; }
    QPushButton* GetAcceptButton() const { return m_accept; }
    QPushButton* GetCancelButton() const { return m_cancel; }

public slots:
    void NextItemClickedSlot();
    void NextTopicClickedSlot();
    void PrevItemClickedSlot();
    void PrevTopicClickedSlot();
    void myItemChanged(QTreeWidgetItem* itemCurrent, QTreeWidgetItem* itemBefore);
    void myItemClicked(QTreeWidgetItem* item, int nColumn);
    void ValidateAndAccept();
    void onCloseDialog();

protected:
    WizardFrame(QWidget* parent, bool readOnly, const QString& title, SizeRule rule);

    // Stores the page shown for item into the record (each wizard skips this when read-only).
    virtual void StorePage(QTreeWidgetItem* item) = 0;
    // The page of item, built from the record; null for an item that has none.
    virtual QWidget* BuildPage(QTreeWidgetItem* item) = 0;

    // Called last by the wizard's constructor, once the tree holds its items: makes the first item
    // current, paints the colours, then connects the tree and shows the first item's page.
    void FinishSetUp(QTreeWidgetItem* first, std::vector<QTreeWidgetItem*> navigationOrder);
    // Destroys the shown page without storing it; for the wizard's destructor, while its slots live.
    void DiscardPage();
    // Builds the shown item's page anew from the record without storing the old one, which goes once
    // control is back in the event loop: a control on the page may ask for this while it is still
    // delivering its signal.
    void RebuildPageLater();

private:
    void MoveTo(int position, int step, bool topLevelOnly);
    int FindCurrent(int first, int last) const;

    bool m_readOnly;
    bool m_switching = false;
    bool m_closed = false;
    QTreeWidget* m_tree;
    QScrollArea* m_pageArea;
    QPushButton* m_prevTopic;
    QPushButton* m_prevItem;
    QPushButton* m_nextItem;
    QPushButton* m_nextTopic;
    QPushButton* m_accept;
    QPushButton* m_cancel;
    QWidget* m_page = nullptr;
    QTreeWidgetItem* m_shownItem = nullptr;
    std::vector<QTreeWidgetItem*> m_items;
    std::vector<QPointer<QWidget>> m_retired;
};

} // namespace Zelk::Components
