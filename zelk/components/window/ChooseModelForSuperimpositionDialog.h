#pragma once

#include <QDialog>

class QListWidget;
class QPushButton;

namespace Zelk::Studies {
class Study;
}

namespace Zelk::Components {

// Picks two different models of a study to superimpose: a model in the first list, then one of the
// others in the second. "Compare" is enabled exactly while both are chosen; the indices are valid
// after the dialog was accepted. The study is not owned.
class ChooseModelForSuperimpositionDialog : public QDialog {
    Q_OBJECT
public:
    ChooseModelForSuperimpositionDialog(Studies::Study* study, QWidget* parent);

    // Empties both lists and fills the first with the study's models.
    void SetStudy(Studies::Study* study);
    int GetFirstModelIndex() const { return m_firstIndex; }
    int GetSecondModelIndex() const { return m_secondIndex; }

    QListWidget* GetFirstList() const { return m_firstList; }
    QListWidget* GetSecondList() const { return m_secondList; }
    QPushButton* GetCompareButton() const { return m_compare; }
    QPushButton* GetCancelButton() const { return m_cancel; }

public slots:
    void CompareClickedSlot();
    void CancelClickedSlot();
    void SelectOnClickFirst(int nItem);
    void SelectOnClickSecond(int nItem);

private:
    QString ItemText(unsigned index) const;

    Studies::Study* m_study = nullptr;
    int m_firstIndex = 0;
    int m_secondIndex = 0;
    QListWidget* m_firstList;
    QListWidget* m_secondList;
    QPushButton* m_compare;
    QPushButton* m_cancel;
};

} // namespace Zelk::Components
