#pragma once

#include <QImage>
#include <QString>

namespace Byx {

struct OptionsRecord;
struct ProjectRecord;

// A view handed to the force-system program "Qerdan": the view's picture as "Byx2Qerdan.bmp" and its
// scale and a project name in "Byx2Qerdan.ini" (section [Export]) in the temporary folder, then the
// program started with "OpenNewProject". Each file is written whole in a private folder and then put
// in place of what was there: a link planted at the name is replaced, its target untouched.
class QerdanHandOver {
public:
    // The program's file as the package installs it.
    static constexpr const char* kProgramName = "qerdan";
    // surname_name_case followed by the view's mark: "(SUP)" for a diagram view, "front" for a 3D view.
    static QString ProjectName(const ProjectRecord& record, const QString& viewMark);
    // kProgramName in the options' folder, beside this program when none is set.
    static QString ProgramPath(const OptionsRecord& options, const QString& programFolder);
    // Both files into folder; false with error naming the file and the reason.
    static bool WriteFiles(const QImage& picture, const ProjectRecord& record, const QString& viewMark,
        const QString& folder, QString& error);
    // The program missing: its message and nothing written. Else the files into the temporary folder
    // and the program started, not waited for.
    static bool Start(const QImage& picture, const ProjectRecord& record, const QString& viewMark,
        const OptionsRecord& options, const QString& programFolder, QWidget* parent);
    // Whether the program is there; when not, its message.
    static bool ProgramFound(const OptionsRecord& options, const QString& programFolder, QWidget* parent);
};

} // namespace Byx
