#pragma once

#include "programs/older/RunError.h"

#include <QRect>
#include <QString>

class QListWidget;
class QWidget;

namespace Byx {

struct OptionsRecord;
struct ProjectRecord;

// The helpers around the open project: a new project with its built-in outlines, save-as into a new
// case, the placement a step window hands to the next, and the outside pages and programs it opens.
class ProjectHelpers {
public:
    // Clears what is measured and drawn; with full also the patient, record and case. Every tooth is
    // in use with width 0; the arch defaults come from the options; the two incisor outlines are the
    // built-in ones.
    static void Project_New(ProjectRecord& record, const OptionsRecord& options, bool full);
    // Names a new case through the case window, copies the open case's files into it and saves it
    // there with the progress window. False when cancelled or not saved.
    static bool Project_SaveAs(ProjectRecord& record, const QString& templatePath, QWidget* parent);

    // The placement one step window leaves for the next (kept in memory only).
    static void WindowsState_Save(const QWidget& window);
    // A maximised (or minimised) placement is applied as a state only; a normal one with its geometry.
    static void WindowsState_Load(QWidget& window);

    // The case's model file, else the record's, opened in the planning program beside this one.
    static bool ApriModello3D(const ProjectRecord& record, const QString& programFolder);
    // Opens the model file in the planning program, which converts an older model file when the user
    // saves it: through xdg-open where the file's type belongs to the planning program's desktop
    // entry, else by starting the planning program beside this one.
    static bool OpenInPlanningProgram(const QString& modelFile, const QString& programFolder);
    // What a caller does with a result of the model library: true for 0; for an older model file
    // (49) the message that it will be opened in the planning program, which is then started on it,
    // and false with no error; for any other code false with error holding the code's text.
    static bool HandleModelLibraryResult(int result, const QString& modelFile, const QString& programFolder,
        QWidget* parent, Older::RunError& error);
    // The number of models of the model file (0 or less: none in a current format). False with error
    // set when the model library cannot be used.
    static bool ContaModelli(const QString& modelFile, int& count, Older::RunError& error);
    // The list shows the model names in file order, or "No name" for a file without models.
    static bool ElencaModelli(const QString& modelFile, QListWidget& list, Older::RunError& error);
    // The web help page of the topic: the base address, the language in lower case, "/", the topic.
    static bool ApriGuidaWeb(const QString& baseAddress, const QString& languageCode, const QString& topic);
    // The release notes of the release folder, or of the beta folder for a beta tester.
    static bool ApriNoteDiRilascio(const QString& releaseAddress, const QString& betaAddress, const OptionsRecord& options);
};

} // namespace Byx
