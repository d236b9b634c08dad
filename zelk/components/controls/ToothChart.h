#pragma once

#include <QColor>
#include <QWidget>

#include <vector>

class QLabel;

namespace Zelk::Components {

class MeasurementEdit;
class ToothEdit;

// The chart of both dental arches the appliance tabs choose a tooth in: 280 x 231 pixels, for every
// tooth a number box and, at the same place, a picture box (the Palmer form), the caption, the
// current tooth's label and the lines between the quadrants. Boxes are indexed by tooth index
// (0..31 = 11..18, 21..28, 31..38, 41..48); the number box's id and the picture's index are it.
class ToothChart : public QWidget {
    Q_OBJECT
public:
    explicit ToothChart(QWidget* parent);

    static constexpr int kTeeth = 32;
    MeasurementEdit* GetNumberEdit(int toothIndex) const { return m_numbers[static_cast<std::size_t>(toothIndex)]; }
    ToothEdit* GetPictureEdit(int toothIndex) const { return m_pictures[static_cast<std::size_t>(toothIndex)]; }
    const std::vector<MeasurementEdit*>& GetNumberEdits() const { return m_numbers; }
    const std::vector<ToothEdit*>& GetPictureEdits() const { return m_pictures; }
    QLabel* GetCaption() const { return m_caption; }
    QLabel* GetCurrentToothLabel() const { return m_currentTooth; }

    // Which boxes show, after the settings' tooth numbering (0 FDI, 1 Palmer, 2 Universal): the
    // number boxes with FDI or Universal numbers, or the pictures with the current tooth framed.
    void ApplyNotation(int notation, int currentTooth);
    // The boxes' names ("Tooth 11" ...) in the user's language; the caption's text is the owner's.
    void RetranslateUi();

    // The picture of the tooth: its place digit and the corner towards the chart's middle, in ink.
    static QImage DrawToothPicture(int toothIndex, const QColor& ink);
    // "11" to "48"; "none" for an index that names no tooth.
    static QString ToothIndexToCode(int toothIndex);

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Draws the pictures again in black, or as near it as reads on the skin's ground.
    void InkPictures();
    // Repaints the chart over a box and the pixels round it.
    void RepaintAround(QWidget* box);

    bool m_inkPending = false;
    QLabel* m_caption;
    QLabel* m_currentTooth;
    std::vector<ToothEdit*> m_pictures;
    std::vector<MeasurementEdit*> m_numbers;
};

} // namespace Zelk::Components
