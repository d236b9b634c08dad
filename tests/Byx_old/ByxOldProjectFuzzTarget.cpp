/*
 * Turns one fuzz input into a case folder on disk and drives the readers over it, from the single
 * files up to the whole case. The files are the only link between the steps, so they must be
 * written before the template reader and the loader run. The folder is reused from input to input,
 * which is why leftovers are removed along the way.
 */
#include "ByxOldProjectFuzzTarget.h"

#include "programs/Byx_old/case/CaseLoader.h"
#include "programs/Byx_old/case/SequentialReader.h"
#include "programs/Byx_old/case/Workspace.h"
#include "programs/Byx_old/model/ToothTemplate.h"
#include "tests/support/FuzzFiles.h"

#include <QDir>

#include <vector>

namespace ZelkTest {


bool FuzzByxOldProject(const std::uint8_t* data, std::size_t size)
{
    const std::vector<QByteArray> parts = SplitFuzzParts(FuzzBytes(data, size));
    const QString folder = QDir(FuzzScratchFolder()).filePath(QStringLiteral("case"));
    QDir().mkpath(folder);
    const char* const names[] = {"Project.OU0", "Project.OU1", "Project.OU2", "tooth.txt"};
    for (int i = 0; i < 4; ++i) {
        const QString path = QDir(folder).filePath(QString::fromLatin1(names[i]));
        // An input with two parts leaves Project.OU2 and tooth.txt without content; deleting them
        // keeps an earlier input's files from being read as this one's.
        if (std::size_t(i) >= parts.size()) {
            QFile::remove(path);
            continue;
        }
        QFile file(path);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(parts[std::size_t(i)]);
        // Item by item, then line by line, to the end.
        ByxOld::SequentialReader reader;
        QString item;
        if (reader.Open(path))
            while (reader.Item(item)) {
            }
        // Opened again because the item pass has already used up the reader; the empty loop bodies
        // are enough, since the calls themselves are under test.
        if (reader.Open(path))
            while (reader.Line(item)) {
            }
    }

    ByxOld::ToothTemplate tooth;
    QString error;
    // The result and the error text must agree: true with an empty text or false with a filled one
    // passes, the other two pairings fail.
    if (tooth.Read(QDir(folder).filePath(QStringLiteral("tooth.txt")), error) != error.isEmpty())
        return false;

    const QString handOver = WriteFuzzFile(QStringLiteral("Boot.ini"),
        "[Boot]\r\nNome=Ada\r\nCognome=Neri\r\nNomeCaso=Primo\r\nDirectory=" + folder.toLocal8Bit() + "\r\n");
    ByxOld::Workspace workspace;
    // The loader works in the case folder; the fuzzer's own folders may be relative.
    const QString current = QDir::currentPath();
    const ByxOld::CaseLoader::Result result = ByxOld::CaseLoader::Carica_Progetto(workspace, handOver);
    // Must come before the removals below, as a relative folder would otherwise be looked up from
    // inside the case folder.
    QDir::setCurrent(current);
    for (const char* cache : {"Bitmap1.tmp", "Bitmap2.tmp", "Bitmap3.tmp"})
        QFile::remove(QDir(folder).filePath(QString::fromLatin1(cache)));
    if (result.ok)
        return true;
    // A refusal counts as proper only with a message number from 70 to 72 and a detail text; a
    // number of 0 or an empty detail is reported as a failure.
    return result.errorText >= 70 && result.errorText <= 72 && !result.detail.isEmpty();
}

} // namespace ZelkTest
