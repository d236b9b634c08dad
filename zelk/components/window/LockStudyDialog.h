#pragma once

#include <QDialog>

#include <string>

class QPushButton;

namespace Zelk::Geometry {
class Geometry;
}

namespace Zelk::Components {

class CheckBox;

// Shows the scene's three password locks, stored and in force, and places a lock or lifts it for
// this session through the password dialog. Holds no lock state of its own.
class LockStudyDialog : public QDialog {
    Q_OBJECT
public:
    enum Row { ImplantsRow, ObjectMovementsRow, ObjectGroupingRow, RowCount };

    explicit LockStudyDialog(QWidget* parent);

    // The owner text goes with every lock placed here.
    void SetGeometry(Geometry::Geometry* scene, const std::string& owner);
    void UpdateLockState();

    CheckBox* GetStoredBox(int row) const { return m_stored[row]; }
    CheckBox* GetInForceBox(int row) const { return m_inForce[row]; }
    QPushButton* GetRowButton(int row) const { return m_buttons[row]; }
    QPushButton* GetOkButton() const { return m_ok; }

public slots:
    void OkClickSlot();
    void ImplantsButtonClickSlot();
    void ObjectMovementsButtonClickSlot();
    void ObjectGroupingButtonClickSlot();

private:
    bool IsStored(int row) const;
    bool IsInForce(int row) const;
    void RowButtonClicked(int row);

    Geometry::Geometry* m_scene = nullptr;
    std::string m_owner;
    CheckBox* m_stored[RowCount] = {};
    CheckBox* m_inForce[RowCount] = {};
    QPushButton* m_buttons[RowCount] = {};
    QPushButton* m_ok = nullptr;
};

} // namespace Zelk::Components
