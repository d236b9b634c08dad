#pragma once

#include <QImage>
#include <QWidget>

namespace Zelk::Studies {
struct RusianData;
}

namespace Zelk::Components {

class RusianTooth;

// The chart of the card's tooth formula: the 52 teeth with the codes of their surfaces as the record
// holds them at paint time. A click or an arrow key chooses a tooth (framed in red) and emits
// ChangeTooth; Return hands the focus to the tooth cell below.
class RussianToothPicture : public QWidget {
    Q_OBJECT
public:
    // card: read at every paint, never written; not owned.
    RussianToothPicture(Studies::RusianData* card, QWidget* parent);
    ~RussianToothPicture() override;

    void SetToothCell(RusianTooth* cell) { m_toothCell = cell; }
    int GetSelectedTooth() const { return m_selectedTooth; }
    bool HasPicture() const { return !m_image.isNull(); }

    // The chart's moves along and across its rows; nothing while no tooth is chosen.
    void MoveLeft();
    void MoveRight();
    void MoveUp();
    void MoveDown();

signals:
    void ChangeTooth(int nTooth);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_image;
    int m_selectedTooth = -1;
    Studies::RusianData* const m_card;
    RusianTooth* m_toothCell = nullptr;
};

} // namespace Zelk::Components
