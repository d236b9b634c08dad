// The implants tab's import of waiting scan-body library files, from its tool bar button: the
// notice, the disclaimer and the mode first, then each file on its own.
#include "support/FakeUserDialogs.h"
#include "support/TempDir.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/components/tabs/implants/ImplantsTabWidget.h"
#include "zelk/components/window/MainActionsGenerator.h"
#include "zelk/components/window/WindowGenerator.h"
#include "zelk/implants/ScanBodiesLibrary.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMainWindow>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

using Zelk::ApplicationSettings::ApplicationSettings;
using Zelk::Implants::ScanBodiesLibrary;

namespace {

class ImplantsTabScanBodies : public ::testing::Test {
protected:
    // The documents directory is set before the data directory is asked for, and that one is
    // created because the temporary directory starts empty. Settings and library are single
    // instances shared with other tests, so each test points them at its own directories.
    void SetUp() override
    {
        ApplicationSettings::Instance().SetDocumentsDirectory(documents.Path().toStdWString());
        data = QString::fromStdWString(ApplicationSettings::Instance().GetApplicationDataDirectory());
        ASSERT_TRUE(QDir().mkpath(data));
        ScanBodiesLibrary::Instance()->OpenLibrary(dir.FilePath(QStringLiteral("VexaplanScanBodies.sb")).toStdWString());
        tab = generator.CreateImplantsTab(std::make_shared<Zelk::ApplicationSettings::MainActionsGeneratorImpl>(&window));
        ASSERT_NE(tab, nullptr);
        ASSERT_NE(tab->GetImportScanBodiesAction(), nullptr);
    }
    // Runs while the temporary directories still exist. The library is moved to another file
    // first, so it no longer works on one in dir when dir is removed.
    void TearDown() override
    {
        ScanBodiesLibrary::Instance()->OpenLibrary(idle.FilePath(QStringLiteral("Idle.sb")).toStdWString());
        ApplicationSettings::Instance().SetDocumentsDirectory(std::wstring());
    }
    QString Waiting(const char* name, const QByteArray& bytes)
    {
        // The name is appended without a separator, so the data path has to end in one. The file
        // is closed when the function returns, and its bytes are then on disk for the import.
        QFile file(data + QLatin1String(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }
    // The tool bar button, as the user finds it.
    void ClickImport()
    {
        auto* button = qobject_cast<QToolButton*>(tab->GetMainToolBar()->widgetForAction(tab->GetImportScanBodiesAction()));
        ASSERT_NE(button, nullptr);
        // A click on a disabled button does nothing, so this check keeps such a click from passing
        // as an import that did nothing.
        ASSERT_TRUE(button->isEnabled());
        button->click();
    }

    ZelkTest::TempDir documents;
    ZelkTest::TempDir dir;
    ZelkTest::TempDir idle;
    QString data;
    // Declared before the window and so destroyed after it: the answers outlive the widgets that
    // may ask for them.
    FakeUserDialogs answers;
    QMainWindow window;
    Zelk::ApplicationSettings::WindowGeneratorImpl generator { &window };
    Zelk::Components::ImplantsTabWidget* tab = nullptr;
};

} // namespace

// The second of two files fails: one error box, a summary with the first file's counts, and only
// the first file deleted.
TEST_F(ImplantsTabScanBodies, EachFileOnItsOwn)
{
    const QString good = Waiting("a.sbl", QByteArray("<ScanBodies><ScanBody Name=\"A\"/><ScanBody Name=\"B\"/></ScanBodies>"));
    // Its root element is that of another kind of library, so the file is refused as a whole.
    const QString broken = Waiting("b.sbl", QByteArray("<Implants/>"));
    ClickImport();
    ASSERT_EQ(answers.questions.size(), 1);
    EXPECT_TRUE(answers.questions[0].startsWith(QStringLiteral("Warning / THIS DATA IS PROVIDED \"AS IS\"")));
    EXPECT_TRUE(answers.questions[0].endsWith(QStringLiteral("THE ENTIRE RISK OF USING THE PROGRAM")));
    // The mode is asked for once, though two files are waiting.
    EXPECT_EQ(answers.dialogsRun, 1);
    EXPECT_EQ(answers.criticals, QStringList { QStringLiteral("Import error / Error during importing scan bodies") });
    // The broken file adds to none of the three counts: the 2 imported are A and B of the first
    // file.
    EXPECT_EQ(answers.informations,
        (QStringList { QStringLiteral("Scan bodies import / Found 2 scan bodies ready to import"),
            QStringLiteral("Import finished succesfully / Imported 2 scan bodies.\nSkipped 0 scan bodies.\nOverwritten 0 scan bodies.") }));
    EXPECT_FALSE(QFile::exists(good));
    EXPECT_TRUE(QFile::exists(broken));
    EXPECT_EQ(ScanBodiesLibrary::Instance()->GetScanBodies().size(), 2u);
}

// Cancel in the disclaimer or in the option dialog imports and deletes nothing.
TEST_F(ImplantsTabScanBodies, CancelImportsNothing)
{
    const QString waiting = Waiting("a.sbl", QByteArray("<ScanBodies><ScanBody Name=\"A\"/></ScanBodies>"));
    // In the first round the disclaimer is cancelled, so the option dialog never runs and the
    // count is 0. In the second the disclaimer is accepted and the option dialog cancelled, so the
    // count is 1. The same waiting file serves both rounds because neither may delete it.
    for (bool disclaimer : { true, false }) {
        SCOPED_TRACE(disclaimer);
        answers.nextOk = !disclaimer;
        answers.acceptDialogs = disclaimer;
        answers.dialogsRun = 0;
        ClickImport();
        EXPECT_EQ(answers.dialogsRun, disclaimer ? 0 : 1);
        EXPECT_TRUE(QFile::exists(waiting));
        EXPECT_TRUE(ScanBodiesLibrary::Instance()->GetScanBodies().empty());
    }
    // Cancelling is not reported as an error.
    EXPECT_TRUE(answers.criticals.isEmpty());
}
