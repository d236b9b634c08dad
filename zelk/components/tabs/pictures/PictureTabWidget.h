#pragma once

#include "zelk/components/tabframe/TabVisibility.h"
#include "zelk/images/ExternalImageObserver.h"

#include <functional>
#include <memory>

class QAction;
class QCheckBox;
class QDialog;
class QLineEdit;
class QPoint;
class QPrinter;
class QPushButton;
class QScrollArea;
class QToolBar;

namespace Zelk::Geometry {
class Geometry;
}
namespace Zelk::Images {
class ExternalImage;
class ExternalImageList;
class InternalImage;
} // namespace Zelk::Images

namespace Zelk::Components {

class PictureListView;
class ViewPictureWidget;

// The right-panel tab of the pictures of the study (type id 15): the pictures of every model in
// the study's order (or of the current model only), narrowed by a name filter, each under its
// caption ("Model A - name (CA) (*) [date]"), then the picture files of the picture folder and of
// the study's folder when their boxes are checked. The list's menu works on the selected picture:
// name and description, export, removal, calibration, crop, turns, mirrors, tone adjustment,
// moving it within its model, cephalograms, the smile-design mark, the floating viewer, the picture
// planes around the model and the comparison beside the model; pictures are added from files in
// batches. Each change of the study is one undo step; picture files are
// undone through the files themselves.
class PictureTabWidget : public TabVisibility, public Images::ExternalImageObserver {
    Q_OBJECT
public:
    PictureTabWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags);
    ~PictureTabWidget() override;

    void SetStudy(Studies::Study* study) override;
    QSize sizeHint() const override { return QSize(150, 0); }
    PictureListView* GetPictureList() const { return m_list; }
    QLineEdit* GetFilterEdit() const { return m_filter; }
    QToolBar* GetToolBar() const { return m_toolBar; }
    QCheckBox* GetShowFilesBox() const { return m_showFiles; }
    QCheckBox* GetShowStudyFolderBox() const { return m_showStudyFolder; }
    QCheckBox* GetOnlyActiveModelBox() const { return m_onlyActiveModel; }
    QAction* GetAddPictureAction() const { return m_add; }
    QAction* GetTakePictureAction() const { return m_take; }
    QAction* GetGenerateCephalometryAction() const { return m_generateCephalometry; }
    QAction* GetSetAsCephalogramAction() const { return m_setAsCephalogram; }
    // The menu of the list for what is selected; the caller runs it.
    QList<QAction*> GetContextActions() const;
    // The study picture of the selected item; null without one or for a picture file.
    Images::InternalImage* GetSelectedPicture() const;
    // The picture file of the selected item; null without one or for a study picture. Valid until
    // the list is next refreshed.
    Images::ExternalImage* GetSelectedFile() const;
    // The window of the newest calibration; null before the first.
    ViewPictureWidget* GetCalibrationView() const { return m_calibrationView; }
    // The crop dialog while it runs.
    QDialog* GetCropDialog() const { return m_cropDialog; }

    // A picture file changed or was undone: the study hears of it once control is back in the event
    // loop, since its answer rebuilds the list and with it the picture file that reported.
    void NotifyComponentsChanged() override;
    void NotifyPicturesChanged() override;

    // Whether a typed picture name can be a file name as it is: not blank, no folder separator, no
    // "..", no control character.
    static bool IsUsableName(const QString& name);
    static QString RefusedNameText(const QString& name);
    // A picture of the view on screen, into a model (the first, or the current one when the user
    // picks it) or as a file of the picture folder with its side file; one undo step either way.
    void TakePicture();

public slots:
    void visibilityChangedSlot(bool visible) override;
    void UpdateImages();
    void TakePictureActionTriggered();
    void AddPictureActionTriggered();
    void ExportPictureActionTriggered();
    void ExportAllPictureActionTriggered();
    void GenerateCephalometryPicClickedSlot();
    void SetAsCephalogramClickedSlot();
    void SetAsSmileDesignClickedSlot();
    void SetAsPersonalClickedSlot();
    void PrintPictureClickedSlot();
    // Draws the selected study picture at (50, 50), fitted into the page less 100 pixels each way.
    void paintRequestedPicture(QPrinter* printer);
    void PictureInfoActionTriggered();
    void RemovePictureActionTriggered();
    void RotateLeftActionTriggered();
    void RotateRightActionTriggered();
    void MirrorHorizontalyActionTriggered();
    void MirrorVerticalyActionTriggered();
    void CadrClickedSlot();
    void CropAplyToNewClicked();
    void RotateClickedSlot();
    void AdjustmentClickedSlot();
    void CalibratePictureActionTriggered();
    void CalibrationDoneSlot();
    void MoveUpClickedSlot();
    void MoveDownClickedSlot();
    void ShowNewFloatingWindowActionTriggered();
    // Shows the selected study picture on one of its model's four picture planes: 0 background,
    // 1 foreground, 2 left, 3 right; one undo step.
    void SetImageClickedSlot(int imageIndex);
    // The current model's four picture planes show nothing; one undo step.
    void ResetPicturePlanesClickedSlot();
    // The two-view layout with the current model on the left and the selected study picture on the
    // right; each camera reset is an undo step.
    void ComparePictureWithModel();

private slots:
    void customContextMenuRequestedSlot(const QPoint& at);
    void FilterTextChangedSlot(const QString& text);
    void FlushFileNotices();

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
    // The model new pictures go to: the first, or the current one when the user picks it; null when
    // the question is cancelled or there is no study.
    Geometry::Geometry* AskTargetModel();
    // Renames a picture file through the information dialog until the name is free or the user
    // cancels.
    void EditFileInfo(Images::ExternalImage* file);
    void ChangeSelected(const std::function<void(Images::InternalImage&)>& internal,
        const std::function<void(Images::ExternalImage&)>& external);
    void RetranslateUi();
    void changeEvent(QEvent* event) override;

    QLineEdit* m_filter;
    QToolBar* m_toolBar;
    QCheckBox* m_showFiles;
    QCheckBox* m_showStudyFolder;
    QCheckBox* m_onlyActiveModel;
    PictureListView* m_list;
    std::unique_ptr<Images::ExternalImageList> m_files;
    QDialog* m_cropDialog = nullptr;
    std::unique_ptr<QScrollArea> m_calibrationWindow;
    ViewPictureWidget* m_calibrationView = nullptr;
    // The study picture the open calibration window works on; checked again when it reports.
    Images::InternalImage* m_calibrated = nullptr;
    bool m_componentsNotice = false;
    bool m_picturesNotice = false;
    QAction* m_take;
    QPushButton* m_takeButton;
    QAction* m_add;
    QAction* m_export;
    QAction* m_exportAll;
    QAction* m_calibrate;
    QAction* m_crop;
    QAction* m_rotate;
    QAction* m_adjust;
    QAction* m_setAsSmileDesign;
    QAction* m_setAsPersonal;
    QAction* m_print;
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
    QAction* m_compare;
    QAction* m_planesSeparator;
    QAction* m_planes[4];
    QAction* m_resetPlanes;
};

} // namespace Zelk::Components
