#pragma once

#include <QDate>
#include <QDialog>
#include <QImage>
#include <QString>

#include <array>
#include <memory>

class QCheckBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QTextEdit;

namespace Zelk::Images {
class InternalImage;
}

namespace Zelk::Components {

class ViewPictureWidget;

// Describes one picture before it is stored, or a stored one: prefix, name, date, description and
// the kind of picture, chosen with icon buttons that fill in the name. Calibrating, cropping,
// turning and adjusting change a private working copy without undo; the caller reads the results
// after exec (1 confirmed, 0 cancelled, 9999 "Cancel all") and stores the picture itself.
class PictureInfoDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr int kCancelAll = 9999;
    // Types 1 to 14 are the program's kinds; 15 to 19 the user's five tags.
    static constexpr int kTypeCount = 19;

    // isLast: "Finish" instead of "Next", and no "Cancel all".
    PictureInfoDialog(QWidget* parent, const QImage& picture, bool isLast);
    ~PictureInfoDialog() override;

    void SetPrefix(const QString& prefix);
    // The base name that "Append name" puts before a type's name.
    void SetName(const QString& name);
    void SetTypeName(const QString& text);
    void SetDescription(const QString& description);
    QString GetPrefix() const;
    // Prefix and name, with nothing between.
    QString GetFullName() const;
    QString GetDescription() const;
    QDate GetDate() const;
    bool IsCalibrated() const;
    bool IsCephalometry() const;
    // Set by the cephalometric, panoramic and posteroanterior types, cleared by the others.
    bool IsXRay() const { return m_xray; }
    // The picture the tools changed; the caller stores its image and flags.
    Images::InternalImage& GetWorkingPicture() const { return *m_working; }

    QPushButton* GetTypeButton(int type) const;
    QPushButton* GetConfirmButton() const { return m_confirm; }
    QPushButton* GetCancelButton() const { return m_cancel; }
    QPushButton* GetCancelAllButton() const { return m_cancelAll; }
    QPushButton* GetCalibrateButton() const { return m_calibrateButton; }
    QPushButton* GetCropButton() const { return m_cropButton; }
    QPushButton* GetRotateButton() const { return m_rotateButton; }
    QPushButton* GetAdjustmentButton() const { return m_adjustmentButton; }
    QCheckBox* GetAppendBox() const { return m_append; }
    QLineEdit* GetPrefixEdit() const { return m_prefix; }
    QLineEdit* GetNameEdit() const { return m_name; }
    QLabel* GetCaption() const { return m_caption; }
    ViewPictureWidget* GetPreview() const { return m_preview; }
    // The window of the last calibration; null before the first.
    ViewPictureWidget* GetCalibrationView() const { return m_calibrationView; }

public slots:
    void SetDate(const QDate& date);
    void OkClickSlot();
    void CancelClickSlot();
    void CancelAllClickSlot();
    void NameTextEditedSlot(const QString& text);
    void CalibrateButtonClick();
    void CropButtonClick();
    void RotateButtonClick();
    void AdjustmentButtonClick();
    void CalibrationDoneSlot();
    void AppendSlot(int state);

private:
    void SelectPictureType(int type);
    void RefreshCaption();
    void RefreshPreview();

    QString m_baseName;
    bool m_xray = false;
    std::unique_ptr<Images::InternalImage> m_working;
    QLineEdit* m_prefix;
    QLineEdit* m_name;
    QDateEdit* m_date;
    QCheckBox* m_append;
    QTextEdit* m_description;
    QLabel* m_caption;
    ViewPictureWidget* m_preview;
    std::array<QPushButton*, kTypeCount> m_typeButtons {};
    QPushButton* m_calibrateButton;
    QPushButton* m_cropButton;
    QPushButton* m_rotateButton;
    QPushButton* m_adjustmentButton;
    QPushButton* m_confirm;
    QPushButton* m_cancel;
    QPushButton* m_cancelAll;
    std::unique_ptr<QScrollArea> m_calibrationWindow;
    ViewPictureWidget* m_calibrationView = nullptr;
};

} // namespace Zelk::Components
