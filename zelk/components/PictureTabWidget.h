#pragma once

#include "zelk/components/TabVisibility.h"

class QAction;
class QListWidget;
class QPoint;

namespace Zelk::Components {

// The right-panel tab of the pictures of the study (type id 15): the pictures of every model in
// the study's order, marked " (CA)" when calibrated and " (*)" for the current model's cephalogram.
// Its context menu makes cephalograms from the study's volume and sets a picture as the current
// model's cephalogram; the picture editor's other commands are not part of this tab yet.
class PictureTabWidget : public TabVisibility {
    Q_OBJECT
public:
    PictureTabWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags);

    void SetStudy(Studies::Study* study) override;
    QListWidget* GetPictureList() const { return m_list; }
    QAction* GetGenerateCephalometryAction() const { return m_generateCephalometry; }
    QAction* GetSetAsCephalogramAction() const { return m_setAsCephalogram; }
    // The menu of the list for what is selected; the caller runs it.
    QList<QAction*> GetContextActions() const;

public slots:
    void visibilityChangedSlot(bool visible) override;
    void UpdateImages();
    void GenerateCephalometryPicClickedSlot();
    void SetAsCephalogramClickedSlot();

private slots:
    void customContextMenuRequestedSlot(const QPoint& at);

private:
    void RetranslateUi();
    void changeEvent(QEvent* event) override;

    QListWidget* m_list;
    QAction* m_generateCephalometry;
    QAction* m_setAsCephalogram;
};

} // namespace Zelk::Components
