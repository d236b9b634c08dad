#pragma once

#include <QDialog>
#include <QString>

#include <vector>

class QLineEdit;
class QListWidgetItem;
class QPushButton;
class QRadioButton;

namespace Zelk::Geometry {
class Geometry;
}

namespace Zelk::History {
class HistorySet;
}

namespace Zelk::Components {

class ListWidget;

// The form before the surgical guide report: the patient's name and journal number for the page
// label, the plan type, and three lists in which the user ticks the groups and ungrouped objects
// that belong to the lower jaw, show the case before treatment and show it after. Groups come
// first, then the objects in no group, in the scene's order in all three lists. Each item knows
// whether it stands for a group or an object, so a group and an object with the same number never
// trade marks.
class SurgicalGuideDialog : public QDialog {
    Q_OBJECT
public:
    // Role of an item's kind beside Qt::UserRole, which holds the group id or the type code.
    static constexpr int kIsGroupRole = Qt::UserRole + 1;
    static constexpr int kNameLength = 50;
    static constexpr int kJournalLength = 30;

    explicit SurgicalGuideDialog(QWidget* parent);
    ~SurgicalGuideDialog() override;

    // Lists the scene's groups and ungrouped objects, ticked from their marks; null lists nothing.
    void FillObjectLists(Geometry::Geometry* scene);
    // The ticked items' numbers, in list order (groups' ids and objects' type codes together).
    void GetLowerJawObjects(std::vector<unsigned>& ids) const;
    void GetBeforeTreatmentObjects(std::vector<unsigned>& ids) const;
    void GetAfterTreatmentObjects(std::vector<unsigned>& ids) const;
    // Gives the scene's groups and ungrouped objects the marks of their ticks, recorded into set;
    // objects inside a group keep theirs. Only changed marks are recorded.
    void ApplyMarks(Geometry::Geometry& scene, History::HistorySet* set) const;

    QString GetPatientName() const;
    QString GetJournalNumber() const;
    bool IsMaxillaPlan() const;
    bool IsMandiblePlan() const;
    bool IsBothJawsPlan() const;

    QLineEdit* GetPatientNameEdit() const { return m_name; }
    QLineEdit* GetJournalNumberEdit() const { return m_journal; }
    QRadioButton* GetMaxillaButton() const { return m_maxilla; }
    QRadioButton* GetMandibleButton() const { return m_mandible; }
    QRadioButton* GetBothButton() const { return m_both; }
    ListWidget* GetLowerJawList() const { return m_lowerJaw; }
    ListWidget* GetBeforeList() const { return m_before; }
    ListWidget* GetAfterList() const { return m_after; }
    QPushButton* GetPrintButton() const { return m_print; }
    QPushButton* GetCancelButton() const { return m_cancel; }

public slots:
    void PrintPushButtonClickSlot();

private:
    QLineEdit* m_name;
    QLineEdit* m_journal;
    QRadioButton* m_maxilla;
    QRadioButton* m_mandible;
    QRadioButton* m_both;
    ListWidget* m_lowerJaw;
    ListWidget* m_before;
    ListWidget* m_after;
    QPushButton* m_print;
    QPushButton* m_cancel;
};

} // namespace Zelk::Components
