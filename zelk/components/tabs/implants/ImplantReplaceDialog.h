#pragma once

#include <QDialog>

#include <string>
#include <vector>

class QComboBox;
class QPushButton;

namespace Zelk::Components {

// Picks one implant name of the library, listed in library order.
class ImplantReplaceDialog : public QDialog {
    Q_OBJECT
public:
    explicit ImplantReplaceDialog(QWidget* parent);
    ~ImplantReplaceDialog() override;

    // The names of the library's definitions, in library order.
    void FillImplantNames();
    std::wstring GetSelectedImplantName() const;
    // The library index of the chosen name (names may repeat across producers); -1 for none.
    int GetSelectedImplantIndex() const;

    QComboBox* GetNames() const { return m_names; }
    QPushButton* GetOkButton() const { return m_ok; }
    QPushButton* GetCancelButton() const { return m_cancel; }

public slots:
    void OkClickedSlot();
    void CancelClickedSlot();

private:
    QComboBox* m_names;
    QPushButton* m_ok;
    QPushButton* m_cancel;
    std::vector<int> m_libraryIndices;
};

} // namespace Zelk::Components
