/*
 * Times the saving and the loading of a full project database. Each benchmark builds its own
 * Project, whose constructor makes the template first, then the case folder, and then fills the
 * record, partly through the typed pointers of the key table. The save rounds write that one
 * record again and again; the load benchmark saves once before its loop and then reads into a new
 * record that is given only the case path.
 */
#include "programs/Byx/ProjectDatabase.h"
#include "programs/Byx/ProjectFile.h"
#include "programs/Byx/ProjectKeys.h"
#include "programs/Byx/ProjectRecord.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// A project with every key set and 200 drawn objects, in a scratch case folder.
struct Project {
    QTemporaryDir dir;
    QString templatePath;
    Byx::ProjectRecord record;

    Project()
    {
        templatePath = QDir(dir.path()).filePath(QStringLiteral("Byx.new"));
        Byx::ProjectDatabase::CreateTemplate(templatePath);
        QDir(dir.path()).mkdir(QStringLiteral("case"));
        int n = 0;
        // The key's value points into record, and field tells the type behind it. Every key
        // counts: if the third is a Float it gets 1.5, if a Text "value 3".
        for (const Byx::ProjectKey& key : Byx::ProjectKeys(record)) {
            ++n;
            if (key.field == Byx::ProjectKey::Field::Float)
                *static_cast<float*>(key.value) = n * 0.5f;
            else if (key.field == Byx::ProjectKey::Field::Text)
                *static_cast<QString*>(key.value) = QStringLiteral("value %1").arg(n);
        }
        // Set after the keys, so that no text key can overwrite it.
        record.caso.path = QDir(dir.path()).filePath(QStringLiteral("case"));
        for (int i = 0; i < 200; ++i)
            record.oggetti.push_back({i % 18, static_cast<int16_t>(i), i % 33, 0xFF, 0xFF00, 0, 2, 8,
                QStringLiteral("note %1").arg(i), QStringLiteral("1.5;2;3;4.25;10;20")});
    }
};

void SaveFullProject(benchmark::State& state)
{
    Project project;
    state.counters["records"] = static_cast<double>(Byx::ProjectKeys(project.record).size());
    for (auto _ : state) {
        if (!Byx::ProjectFile::Save(project.record, project.templatePath))
            state.SkipWithError("save failed");
        // Each save keeps the previous database as a numbered version; drop them between rounds.
        state.PauseTiming();
        for (const QString& name : QDir(project.record.caso.path).entryList({QStringLiteral("Byx.0*")}))
            QFile::remove(QDir(project.record.caso.path).filePath(name));
        state.ResumeTiming();
    }
}
BENCHMARK(SaveFullProject)->Unit(benchmark::kMillisecond);

void LoadFullProject(benchmark::State& state)
{
    Project project;
    Byx::ProjectFile::Save(project.record, project.templatePath);
    for (auto _ : state) {
        // A new record each round, so nothing read before is still in it.
        Byx::ProjectRecord loaded;
        loaded.caso.path = project.record.caso.path;
        Byx::ProjectFile::Load(loaded, QStringLiteral("mdb"));
        benchmark::DoNotOptimize(loaded.oggetti.size());
    }
}
BENCHMARK(LoadFullProject)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
