#pragma once

#include <QDialog>

#include <functional>

class QCheckBox;
class QPushButton;

namespace ByxOld {

// What of the case to print and how: the pictures, the width table (from the last stage on), the
// notes; one page or two, grey or colour.
class PrintSettings : public QDialog {
    Q_OBJECT
public:
    // stageIndex: the stage worked on (the table exists from 6 on).
    PrintSettings(int stageIndex, QWidget* parent = nullptr);

    // The printing: the mask (1 pictures, 2 table, 4 notes), fit to page, grey.
    std::function<void(int mask, bool fit, bool grey)> print;
    // The printer set-up; false when cancelled.
    std::function<bool()> setUp;
    // The colour mode of the printer: 0 unknown, 1 monochrome, 2 colour; -1 cannot be read.
    std::function<int()> colourMode;

    QCheckBox* Box(const char* name) const;
    // The grey-scale box from the printer's colour mode.
    void ReadColourMode();

private:
    QCheckBox* m_objects[3] = {};
    QCheckBox* m_fit = nullptr;
    QCheckBox* m_grey = nullptr;
};

} // namespace ByxOld
