#pragma once

#include <QDialog>

class QListWidget;

namespace Zelk::Studies {
class Study;
}

namespace Zelk::Components {

// Chooses the picture of the current model that the smile simulation lays behind the set-up. Its OK
// marks that picture for smile design and clears the mark on the model's other pictures.
class ImageChoiceWindow : public QDialog {
    Q_OBJECT
public:
    ImageChoiceWindow(QWidget* parent, Studies::Study* study);

signals:
    void OnFinish();
    void OnCancel();

private:
    void Choose();

    Studies::Study* m_study;
    QListWidget* m_list;
};

} // namespace Zelk::Components
