// The acquisition step window of a 3D-model record with the model library beside the program: the
// user picks the resolution and clicks the acquisition button.
#include "programs/Byx/AcquisitionStepWindow.h"
#include "programs/Byx/ImageCanvas.h"
#include "programs/Byx/Messages.h"
#include "programs/Byx/ModelLibrary.h"
#include "programs/Byx/ProjectRecord.h"
#include "programs/Byx/StatusWindow.h"
#include "programs/older/ErrorReport.h"
#include "programs/older/IconToolButton.h"
#include "programs/older/LanguageTable.h"

#include "studies/ArchModelStudy.h"
#include "support/ActiveWindow.h"
#include "support/FakeUserDialogs.h"
#include "support/TempDir.h"

#include "related_projects/hubframe/HubPaths.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QTextEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

using ZelkTest::ArchModelStudy;

// Gives an equal picture on each call, so a test can compare a record's picture with a fresh one
// by content and tell whether an acquisition has replaced it.
QImage Untouched()
{
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    return picture;
}

// Each test gets its own temporary patient folder and record. The window works on m_record itself,
// so the tests read an acquisition's results from the record's fields after the click.
class AcquisitionStepModelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QDir(m_dir.Path()).mkpath(QStringLiteral("patient/record")));
        ASSERT_TRUE(QDir(m_dir.Path()).mkpath(QStringLiteral("patient/case")));
        // The model file has to be in the record's folder before Open(), since the window's list
        // is checked right after opening. Its single model is named "one".
        m_dir.WriteFile(QStringLiteral("patient/record/Model3D.VEXA"),
            QByteArray::fromStdString(ArchModelStudy::Bytes({L"one"}, ArchModelStudy::AllTeeth())));
        m_record.paziente.path = m_dir.FilePath(QStringLiteral("patient"));
        m_record.radio.path = m_dir.FilePath(QStringLiteral("patient/record"));
        // This record kind makes the window open on the model panel, where the resolution list and
        // the acquisition button are.
        m_record.radio.oggetto = QStringLiteral("3DModel");
        m_record.caso.path = m_dir.FilePath(QStringLiteral("patient/case"));
        m_record.sup.picture = Untouched();
        m_record.inf.picture = Untouched();
    }
    // The library's name is static state that outlives the test. Restoring it here also covers a
    // test that a failed ASSERT ends early.
    void TearDown() override { Byx::ModelLibrary::SetFileName(m_libraryName); }

    std::unique_ptr<Byx::AcquisitionStepWindow> Open()
    {
        auto window = std::make_unique<Byx::AcquisitionStepWindow>(m_record, m_dir.FilePath(QStringLiteral("Byx.ini")),
            QString::fromStdWString(Zelk::Hubs::GetProgramDirectory()));
        // EXPECT rather than ASSERT: a fatal assertion returns without a value, which a function
        // that returns the window cannot do.
        EXPECT_TRUE(ZelkTest::ShowActive(window));
        return window;
    }
    // Fatal assertions in here leave only this helper; the calling test goes on with its own
    // checks.
    void Acquire(Byx::AcquisitionStepWindow& window, const QString& resolution)
    {
        QComboBox* list = window.ResolutionList();
        // A text that is not in the list gives index -1, which clears the selection; the check of
        // the current text then fails instead of another resolution being used unnoticed.
        list->setCurrentIndex(list->findText(resolution));
        ASSERT_EQ(list->currentText(), resolution);
        ASSERT_TRUE(window.AcquireButton()->isVisible() && window.AcquireButton()->isEnabled());
        QTest::mouseClick(window.AcquireButton(), Qt::LeftButton);
    }

    // The error report's texts gathered into report when it opens.
    static std::function<void(QDialog*)> ReportInto(QString& report)
    {
        // The callback keeps a reference to report, so the string must still exist whenever the
        // dialog hook runs.
        return [&report](QDialog* dialog) {
            for (const QTextEdit* text : dialog->findChildren<QTextEdit*>())
                report += text->toPlainText();
            for (const QLabel* label : dialog->findChildren<QLabel*>())
                report += label->text();
        };
    }

    FakeUserDialogs m_dialogs;
    ZelkTest::TempDir m_dir;
    Byx::ProjectRecord m_record;
    // Read while the fixture is constructed, before a test body can change the name.
    const QString m_libraryName = Byx::ModelLibrary::FileName();
};

TEST_F(AcquisitionStepModelTest, AcquisitionAtTheChosenResolutionEndsOnTheUpperArch)
{
    auto window = Open();
    // Fatal, because item(0) would be null for an empty list.
    ASSERT_EQ(window->ModelList()->count(), 1);
    EXPECT_EQ(window->ModelList()->item(0)->text(), QStringLiteral("one"));
    EXPECT_FALSE(window->ModelList()->isEnabled());
    Acquire(*window, QStringLiteral("300 Dpi"));
    // 300 dots per inch over 25.4 mm per inch is 11.811024 pixels per mm.
    EXPECT_NEAR(m_record.allinea.pxPerMm, 11.811024f, 1e-5f);
    EXPECT_EQ(m_record.model3D.dpi, 300);
    // The path is kept relative to the patient's folder, with a leading slash.
    EXPECT_EQ(m_record.model3D.file, QStringLiteral("/record/Model3D.VEXA"));
    EXPECT_NE(m_record.sup.picture, Untouched());
    EXPECT_NE(m_record.inf.picture, Untouched());
    // Back on the upper arch, its picture on the canvas.
    EXPECT_TRUE(window->Button(2)->IsSelected());
    EXPECT_FALSE(window->ModelPanel()->isVisible());
    // Compares addresses: the canvas must show the record's own picture, not an equal copy.
    EXPECT_EQ(window->Canvas()->Picture(), &m_record.sup.picture);
    EXPECT_EQ(window->Canvas()->Surface()->size(), m_record.sup.picture.size());
    ASSERT_NE(Byx::StatusWindow::Current(), nullptr);
    EXPECT_EQ(Byx::StatusWindow::Current()->Text(), Byx::Messages::Get(Byx::Msg::AcquisitionDone));
    EXPECT_TRUE(m_dialogs.warnings.isEmpty());
}

TEST_F(AcquisitionStepModelTest, LibraryThatCannotBeUsedChangesNothing)
{
    auto window = Open();
    // Changed only after the window has opened, so the click is what meets the missing library.
    Byx::ModelLibrary::SetFileName(QStringLiteral("missing-plexa.so"));
    // The error report names the procedure.
    QString report;
    m_dialogs.beforeAccept = ReportInto(report);
    // Handling is switched on just around the click and off again before the checks, as it is
    // static state.
    Older::ErrorReport::SetHandlingOn(true);
    Acquire(*window, QStringLiteral("150 Dpi"));
    Older::ErrorReport::SetHandlingOn(false);
    EXPECT_TRUE(report.contains(QStringLiteral("frm01.Sub.cmdModello3D_Click"))) << report.toStdString();
    EXPECT_EQ(m_record.sup.picture, Untouched());
    EXPECT_EQ(m_record.inf.picture, Untouched());
    // The scale stays at zero; a successful run at 150 Dpi would have left about 5.9055.
    EXPECT_FLOAT_EQ(m_record.allinea.pxPerMm, 0.f);
    // After a failure the window stays on the model panel with button 10 selected, whereas a
    // success moves on to button 2.
    EXPECT_TRUE(window->ModelPanel()->isVisible());
    EXPECT_TRUE(window->Button(10)->IsSelected());
}

// The error report of an acquisition whose library wrote no picture gives the reason in the
// program's language.
TEST_F(AcquisitionStepModelTest, TheErrorReportGivesTheReasonInTheProgramsLanguage)
{
    const QString italian = QStringLiteral("la libreria dei modelli non ha scritto un'immagine leggibile");
    const QString english = QStringLiteral("the model library wrote no readable picture");
    for (const char* language : {"IT", "EN"}) {
        SCOPED_TRACE(language);
        // Set before Open(), so that the window is built in the language under test.
        Older::LanguageTable::SetCode(QString::fromLatin1(language));
        auto window = Open();
        // The stand-in answers success and writes nothing.
        qputenv("BYX_STANDIN_RESULT", "0");
        Byx::ModelLibrary::SetFileName(QStringLiteral("byx_plexa_standin.so"));
        QString report;
        m_dialogs.beforeAccept = ReportInto(report);
        Older::ErrorReport::SetHandlingOn(true);
        Acquire(*window, QStringLiteral("150 Dpi"));
        Older::ErrorReport::SetHandlingOn(false);
        // report ends with this turn of the loop, so the hook that refers to it is removed first.
        m_dialogs.beforeAccept = nullptr;
        qunsetenv("BYX_STANDIN_RESULT");
        Byx::ModelLibrary::SetFileName(m_libraryName);
        const bool inItalian = QLatin1String(language) == QLatin1String("IT");
        // Checks both ways: the reason appears in the current language and its other wording does
        // not.
        EXPECT_TRUE(report.contains(inItalian ? italian : english)) << report.toStdString();
        EXPECT_FALSE(report.contains(inItalian ? english : italian)) << report.toStdString();
        // The picture's file name is expected in both languages.
        EXPECT_TRUE(report.contains(QStringLiteral("UPPER_OCCLUSAL.bmp"))) << report.toStdString();
    }
    // The language code is shared by the whole process, so the loop's last choice is set
    // explicitly to English for what runs next.
    Older::LanguageTable::SetCode(QStringLiteral("EN"));
}

} // namespace
