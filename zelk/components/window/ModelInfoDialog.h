#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QListWidget;

namespace Zelk::Studies {
class Study;
}

namespace Zelk::Components {

// Per model of a study: its modification counter and whether its content still matches the digest
// stored with it; and the study's save history.
class ModelInfoDialog : public QDialog {
    Q_OBJECT
public:
    explicit ModelInfoDialog(QWidget* parent);

    // A null study leaves the dialog as built.
    void SetStudy(Studies::Study* study);

    QComboBox* GetModelBox() const { return m_models; }
    QLabel* GetCounterLabel() const { return m_counter; }
    QLabel* GetStatusLabel() const { return m_status; }
    QLabel* GetDigestLabel() const { return m_digest; }
    QListWidget* GetHistoryList() const { return m_history; }

public slots:
    void OnCurrentIndexChanged(int index);
    void OkClickSlot();

private:
    Studies::Study* m_study = nullptr;
    QComboBox* m_models;
    QLabel* m_counter;
    QLabel* m_status;
    QLabel* m_digest;
    QListWidget* m_history;
};

} // namespace Zelk::Components
