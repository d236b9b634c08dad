#pragma once

#include <QDialog>
#include <QMap>
#include <QSize>

#include <vector>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QHBoxLayout;
class QListWidget;
class QPushButton;
class QWidget;

namespace Zelk::Components {

// The choice of an attachment from the libraries the attachment hub filed: its type, its shape (a
// library), its size, its side of the tooth and, when editing, whether it may move freely or is
// to be deleted. It only collects the choice; the caller builds, changes or deletes the attachment.
// Without any library it builds nothing and is rejected at once.
class AttachmentSelectionDialog : public QDialog {
    Q_OBJECT
public:
    AttachmentSelectionDialog(QWidget* parent, bool editing);

    // Whether some library was found: without one there is nothing to show.
    bool HasLibraries() const { return !m_typeNames.isEmpty(); }
    // Preselects an attachment's values before exec(); false when the type or library is not
    // offered, or the size is not (then the first size stays current).
    bool SetSelection(int type, int library, int sizeCode, bool lingual, bool freeMovement);

    // After exec(): 0 classic, 1 recessed, 2 other, -1 none; the library number, -1 none; the
    // library's size code, -1 none; 0 buccal, 1 lingual.
    int GetType() const;
    int GetLibraryNumber() const;
    int GetSizeCode() const;
    int GetPosition() const;
    bool IsFreeMovementAllowed() const;
    bool IsDeleteRequested() const { return m_deleteRequested; }

    // The side of the picture buttons: 90 on screens at most 1000 pixels high, else 150.
    static int GetButtonSide(int screenHeight) { return screenHeight <= 1000 ? 90 : 150; }

    QButtonGroup* GetTypeButtons() const { return m_typeButtons; }
    QButtonGroup* GetShapeButtons() const { return m_shapeButtons; }
    QButtonGroup* GetPositionButtons() const { return m_positionButtons; }
    QListWidget* GetSizeList() const { return m_sizeList; }
    QCheckBox* GetFreeMovementBox() const { return m_freeMovementBox; }
    QPushButton* GetOkButton() const { return m_okButton; }
    QPushButton* GetDeleteButton() const { return m_deleteButton; }
    QGroupBox* GetSizeBox() const { return m_sizeBox; }
    QGroupBox* GetShapeBox() const { return m_shapeBox; }

public slots:
    void Update();
    void RefreshShapeMap();
    void RefreshSizeMap();
    void AcceptButtonClickedSlot();
    void RejectButtonClickedSlot();
    void DeleteButtonClickedSlot();
    void AttachmentButtonTypePressed(int id);
    void AttachmentButtonShapePressed(int id);
    void LingualMalarButtonPressed(int id);

private:
    struct Library {
        int number = -1;
        QByteArray picture;
        std::vector<QString> sizeNames;
        std::vector<int> sizeCodes;
    };
    void BuildControls(bool editing);
    void CenterOnScreen();
    const Library* FindLibrary(int number) const;

    bool m_deleteRequested = false;
    int m_buttonSide = 150;
    QMap<QString, int> m_typeNames;
    // By type: classic, recessed, other.
    std::vector<Library> m_libraries[3];
    QMap<QString, int> m_sizeNames;
    QSize m_rememberedSize;

    QButtonGroup* m_typeButtons = nullptr;
    QButtonGroup* m_shapeButtons = nullptr;
    QButtonGroup* m_positionButtons = nullptr;
    QGroupBox* m_shapeBox = nullptr;
    QHBoxLayout* m_shapeRow = nullptr;
    QGroupBox* m_sizeBox = nullptr;
    QListWidget* m_sizeList = nullptr;
    QGroupBox* m_positionBox = nullptr;
    QWidget* m_freeMovementPanel = nullptr;
    QCheckBox* m_freeMovementBox = nullptr;
    QWidget* m_deletePanel = nullptr;
    QPushButton* m_deleteButton = nullptr;
    QPushButton* m_okButton = nullptr;
};

} // namespace Zelk::Components
