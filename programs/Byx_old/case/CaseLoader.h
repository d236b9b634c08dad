#pragma once

#include <QString>

#include <functional>

namespace ByxOld {

struct Workspace;

// Loads the case named by the hand-over file: the patient, the case folder, the three project files,
// the three pictures turned upright (from the cache when it is still good) and stacked on one canvas,
// and the three reference lines.
class CaseLoader {
public:
    // Runs work behind the wait window titled title; the default runs it at once.
    using WaitRunner = std::function<void(const QString& title, const std::function<void()>& work)>;
    // Said once per run when the turned pictures cannot be kept in the case folder.
    using Notice = std::function<void(const QString& text)>;

    struct Result {
        bool ok = false;
        // The text to show before the program ends (70, 71 or 72) when not ok.
        int errorText = 0;
        // Which file and what in it, for the message and the log.
        QString detail;
        // Whether the pictures were turned (no usable cache).
        bool turned = false;
        // No hand-over file naming a case folder was given: there is no folder to name.
        bool noProject = false;
    };

    static void Leggi_Parametri(Workspace& workspace, const QString& handOver);
    static Result Carica_Progetto(Workspace& workspace, const QString& handOver, const WaitRunner& wait = {},
        const Notice& notice = {});
    // True when the three cached pictures exist and none is older than the project files and the
    // pictures; otherwise they are removed.
    static bool Cache_Immagini_Valida(const QString& caseFolder, const QStringList& sources);
    // Removes the cached pictures: they are the program's temporary files, gone when it ends.
    static void RemoveCache(const QString& caseFolder);
};

} // namespace ByxOld
