#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace Zelk::Geometry {
class Geometry;
}
namespace Zelk::Studies {
class Study;
}

namespace Zelk::Components {

// What a pane's context menu does to the study's custom-view record, shared by the panes that show
// a model and those that show a picture. Each change is one undo step holding the whole record as
// it was, and the study then tells its observers, which rebuild the panes. Without a study, or with
// a row outside the list, nothing changes.
namespace CustomViewPaneCommands {

// The pane shows the current model from a direction 0 to 5; other directions change nothing but
// still count as a step.
void SetModel(Studies::Study* study, int pane, int direction);
void SetNewestNote(Studies::Study* study, int pane);
void SetOldestNote(Studies::Study* study, int pane);

// The rows the pick dialogs list: every picture and every region note of every model, when the
// study has a current model.
struct NoteRow {
    QString text;
    std::uint8_t key;
    int model;
};
QStringList GetPictureRows(const Studies::Study* study);
std::vector<NoteRow> GetNoteRows(const Studies::Study* study);
void ApplyPictureRow(Studies::Study* study, int pane, int row);
void ApplyNoteRow(Studies::Study* study, int pane, int row);

// A modal list of rows with "Apply" and "Cancel"; the chosen row, or -1. Rows of the pictures of the
// scene's study show each picture's thumbnail.
int PickRow(const QString& title, const QStringList& rows, Geometry::Geometry* pictureScene = nullptr);

} // namespace CustomViewPaneCommands

} // namespace Zelk::Components
