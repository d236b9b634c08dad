#pragma once

#include "programs/older/UpdateCheck.h"

#include <QColor>
#include <QString>

#include <functional>

class QWidget;

namespace Byx {

struct OptionsRecord;

// The arch-diagram program's update: the older programs' check against the "version.3.php" reply
// of its two folders ("Byx.ini" [Aggiornamenti] ByxStabile and ByxBeta), its questions and the
// download window in the program's language, the outcome's line in its colour.
class ByxUpdate {
public:
    using Outcome = Older::UpdateCheck::Outcome;
    using SetLine = std::function<void(const QString& text, const QColor& colour)>;
    static constexpr const char* kVersionFile = "version.3.php";

    ByxUpdate(
        const QString& iniPath, const QString& settingsFolder, const Older::UpdateCheck::Version& installed);

    // beta is taken only when the user accepts beta versions; force offers even the same or an older
    // version, said as such.
    // A failed download leaves the line as it was. Installing: the installer runs, the program ends.
    Outcome check_update(
        QWidget* parent, const OptionsRecord& options, bool beta, bool force, const SetLine& setLine);

    // The program's own version whole, every field of it (3.10.2026.0 for the build's version).
    static Older::UpdateCheck::Version InstalledVersion(const QString& programFile);
    // The line of the outcome; offered names the newer version a packaged copy is told of.
    static QString LineText(Outcome outcome, const QString& offered = QString());
    static Older::UpdateCheck::Texts Texts();

    // Starts the unpacked installer; tests put their own in place.
    std::function<bool(const QString& program)> startProgram;
    // The program comes from the system's package, whose manager alone updates it; tests set it.
    bool fromPackage;

private:
    QString m_iniPath;
    QString m_settingsFolder;
    Older::UpdateCheck::Version m_installed;
};

} // namespace Byx
