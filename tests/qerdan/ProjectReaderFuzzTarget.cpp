/*
 * Writes the fuzz bytes to a temporary file, loads that file through the project reader and checks
 * the outcome. Silent dialogs are current during the load, so a message box cannot block the run.
 * A refused file must leave an empty project and an error text. After an accepted one, the
 * elements of each object and of the bracket set go through Sound.
 */
#include "ProjectReaderFuzzTarget.h"

#include "programs/Qerdan/Progetto.h"
#include "zelk/components/tabframe/UserDialogs.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cmath>

namespace ZelkTest {

namespace {

// The reader's messages go nowhere while it is fuzzed.
class QuietDialogs : public Zelk::Components::UserDialogs {
public:
    void ShowCritical(QWidget*, const QString&, const QString&) override {}
    void ShowWarning(QWidget*, const QString&, const QString&) override {}
    void ShowInformation(QWidget*, const QString&, const QString&) override {}
};

bool Sound(const Qerdan::Oggetto& object, const Qerdan::Oggetto& brackets)
{
    for (int e = 1; e <= object.Count(); ++e) {
        const Qerdan::Elemento& element = *object.Item(e);
        for (const QPointF& p : element.Points())
            if (!std::isfinite(p.x()) || !std::isfinite(p.y()))
                return false;
        // A wire's ends are compared by address with the bracket set's own elements, so an
        // equal-looking copy of a bracket does not count as found.
        if (element.tipo == Qerdan::Elemento::kWire) {
            bool found1 = false, found2 = false;
            for (int b = 1; b <= brackets.Count(); ++b) {
                found1 = found1 || brackets.Item(b) == element.bra1;
                found2 = found2 || brackets.Item(b) == element.bra2;
            }
            if (!found1 || !found2)
                return false;
        }
    }
    return true;
}

} // namespace

bool FuzzProjectReader(const std::uint8_t* data, std::size_t size)
{
    static QuietDialogs quiet;
    Zelk::Components::UserDialogs* previous = &Zelk::Components::UserDialogs::Current();
    Zelk::Components::UserDialogs::SetCurrent(&quiet);
    QTemporaryDir dir;
    const QString base = QDir(dir.path()).filePath(QStringLiteral("fuzz"));
    QFile file(base + QStringLiteral(".qerdan"));
    if (!file.open(QIODevice::WriteOnly))
        return true;
    file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    // Closing flushes the buffered bytes, so the reader opens the complete file.
    file.close();
    Qerdan::Progetto project(dir.path() + QLatin1Char('/'));
    // The path goes in without its extension, while the bytes were written to the same path plus
    // ".qerdan".
    project.pathProgetto = base;
    QString error;
    const bool loaded = project.LoadProject(nullptr, error);
    Zelk::Components::UserDialogs::SetCurrent(previous);
    if (!loaded)
        return project.Count() == 0 && !error.isEmpty();
    for (int i = 1; i <= project.Count(); ++i)
        if (!Sound(*project.Item(i), project.QerdanBracket()))
            return false;
    return Sound(project.QerdanBracket(), project.QerdanBracket());
}

} // namespace ZelkTest
