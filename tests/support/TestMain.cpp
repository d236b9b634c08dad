#include "support/TestMain.h"

#include "support/ModalWindowCheck.h"
#include "support/TranslationLookups.h"

#include "zelk/utils/ModalWindowGuard.h"

#include <QApplication>
#include <QByteArray>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace ZelkTest {

namespace {

// Every temporary folder of the run, the tests' own and their child processes', lies in it. It is removed
// only after the program's own objects have gone: some save a last time as they are destroyed at exit,
// into a test's folder that has gone by then, and a death test's child ends without unwinding.
QTemporaryDir* g_scratch = nullptr;

void RemoveScratch()
{
    delete g_scratch;
    g_scratch = nullptr;
}

} // namespace

int RunTests(int argc, char** argv, const char* platform)
{
    // Listing the tests must work without any display.
    bool listingOnly = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--gtest_list_tests") == 0)
            listingOnly = true;
    }
    ::testing::InitGoogleTest(&argc, argv);
    if (listingOnly)
        return RUN_ALL_TESTS();

    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", platform);

    // Working folders, log files and anything written to the current folder stay in a scratch
    // folder that goes away with the run, never in the user's documents.
    g_scratch = new QTemporaryDir;
    std::atexit(RemoveScratch);
    const QTemporaryDir& scratch = *g_scratch;
    if (scratch.isValid()) {
        if (qEnvironmentVariableIsEmpty("ZELK_DOCUMENTS_DIR"))
            qputenv("ZELK_DOCUMENTS_DIR", QDir(scratch.path()).filePath(QStringLiteral("documents")).toLocal8Bit());
        // Settings written by the code under test must not reach the user's own, nor the desktop's
        // recent files theirs.
        qputenv("XDG_CONFIG_HOME", QDir(scratch.path()).filePath(QStringLiteral("config")).toLocal8Bit());
        qputenv("XDG_DATA_HOME", QDir(scratch.path()).filePath(QStringLiteral("data")).toLocal8Bit());
        QDir::setCurrent(scratch.path());
        qputenv("TMPDIR", scratch.path().toLocal8Bit());
    }
    QApplication app(argc, argv);
    LookupRecorder lookups;
    QApplication::installTranslator(&lookups);
    // The programs keep their modal windows with their openers; every test checks each one it shows.
    ModalWindowCheck modalCheck;
    app.installEventFilter(&modalCheck);
    Zelk::Utils::ModalWindowGuard::Install();
    const int result = RUN_ALL_TESTS();
    QApplication::removeTranslator(&lookups);
    // One file per program and test filter, so that a test's next run replaces what it wrote.
    const QByteArray filter = QByteArray::fromStdString(::testing::GTEST_FLAG(filter));
    const QString name = QFileInfo(QCoreApplication::applicationFilePath()).fileName() + QLatin1Char('-')
        + QString::fromLatin1(QCryptographicHash::hash(filter, QCryptographicHash::Sha1).toHex().left(16)) + QStringLiteral(".tsv");
    if (!lookups.Write(QDir(TranslationLookupsDir()).filePath(name)))
        std::fprintf(stderr, "The translation lookups could not be written to %s\n", qPrintable(TranslationLookupsDir()));
    return result;
}

} // namespace ZelkTest
