// The scan-body library dialog on a library of generated entries: listing, search, choosing, and
// the import of waiting library files through its option dialog.
#include "support/ActiveWindow.h"
#include "support/FakeUserDialogs.h"
#include "support/TempDir.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/components/implantlibrary/ImportScanBodiesDialog.h"
#include "zelk/components/implantlibrary/ScanBodiesLibraryDialog.h"
#include "zelk/implants/ScanBodiesLibrary.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSortFilterProxyModel>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include <gtest/gtest.h>

#include <memory>
#include <utility>

using Zelk::ApplicationSettings::ApplicationSettings;
using Zelk::Components::ImportScanBodiesDialog;
using Zelk::Components::ScanBodiesLibraryDialog;
using Zelk::Implants::ScanBodiesLibrary;

namespace {

QByteArray ScanBodyRecords(const char* records)
{
    return QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ScanBodies>") + records + "</ScanBodies>\n";
}

class ScanBodiesDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        ApplicationSettings::Instance().SetDocumentsDirectory(documents.Path().toStdWString());
        data = QString::fromStdWString(ApplicationSettings::Instance().GetApplicationDataDirectory());
        ASSERT_TRUE(QDir().mkpath(data));
        library().OpenLibrary(dir.FilePath(QStringLiteral("VexaplanScanBodies.sb")).toStdWString());
    }
    void TearDown() override
    {
        library().OpenLibrary(idle.FilePath(QStringLiteral("Idle.sb")).toStdWString());
        ApplicationSettings::Instance().SetDocumentsDirectory(std::wstring());
    }
    static ScanBodiesLibrary& library() { return *ScanBodiesLibrary::Instance(); }
    // Three generated scan bodies, imported as a bare catalogue.
    void FillLibrary()
    {
        const QString xml = dir.WriteFile(QStringLiteral("fill.xml"),
            ScanBodyRecords(R"x(<ScanBody Supplier="Acme" Type="Short" Name="SB-1" Description="Titanium (grade 5)"/>
                <ScanBody Supplier="Bolt" Type="Long" Name="SB-2" Description="PEEK"/>
                <ScanBody Supplier="acme" Type="Long" Name="SB-3" Description="Titanium"/>)x"));
        ASSERT_TRUE(library().Import(xml.toStdWString(), ScanBodiesLibrary::OverwriteLibrary, false));
    }
    QString WaitingFile(const QString& name, const QByteArray& bytes)
    {
        QFile file(data + name);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }
    static void Select(ScanBodiesLibraryDialog& dialog, int row)
    {
        dialog.GetView()->selectionModel()->select(dialog.GetProxy()->index(row, 0),
            QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
    static QString Name(ScanBodiesLibraryDialog& dialog, int row)
    {
        return dialog.GetProxy()->index(row, ScanBodiesLibraryDialog::NameColumn).data().toString();
    }

    ZelkTest::TempDir documents;
    ZelkTest::TempDir dir;
    ZelkTest::TempDir idle;
    QString data;
    FakeUserDialogs answers;
};

} // namespace

TEST_F(ScanBodiesDialog, EmptyLibraryOffersNothingToUse)
{
    ScanBodiesLibraryDialog dialog(nullptr);
    EXPECT_EQ(dialog.GetProxy()->rowCount(), 0);
    EXPECT_FALSE(dialog.GetUseButton()->isEnabled());
    EXPECT_TRUE(dialog.GetCancelButton()->isEnabled());
    EXPECT_EQ(dialog.GetSelectedScanBodyIndex(), 0);
    EXPECT_EQ(answers.dialogsRun, 0) << "no waiting files, no question";
    EXPECT_TRUE(answers.informations.isEmpty());
}

// The search is a case-blind regular expression over every column; text that is no expression is
// looked for as it is.
TEST_F(ScanBodiesDialog, SearchListsTheMatchingRows)
{
    FillLibrary();
    ScanBodiesLibraryDialog dialog(nullptr);
    ASSERT_EQ(dialog.GetProxy()->rowCount(), 3);
    EXPECT_EQ(dialog.GetProxy()->index(0, ScanBodiesLibraryDialog::SupplierColumn).data().toString(),
        QStringLiteral("Acme"))
        << "sorted by supplier";
    struct Row {
        const char* search;
        int rows;
    };
    for (const Row& row : { Row { "acme", 2 }, Row { "^long$", 2 }, Row { "sb-[12]", 2 }, Row { "peek", 1 },
             Row { "(", 1 }, Row { "zzz", 0 }, Row { "", 3 } }) {
        dialog.GetSearchEdit()->clear();
        QTest::keyClicks(dialog.GetSearchEdit(), QString::fromLatin1(row.search));
        EXPECT_EQ(dialog.GetProxy()->rowCount(), row.rows) << row.search;
    }
}

// "Use Scan body" is enabled by a selected row and returns its place in the library; a double
// click does the same at once.
TEST_F(ScanBodiesDialog, UseAndDoubleClickReturnTheLibraryPlace)
{
    FillLibrary();
    const auto& records = library().GetScanBodies();
    const auto place = [&records](const QString& name) {
        for (std::size_t i = 0; i < records.size(); ++i)
            if (records[i].Name == name.toStdWString())
                return int(i);
        return -1;
    };
    ScanBodiesLibraryDialog dialog(nullptr);
    Select(dialog, 1);
    ASSERT_TRUE(dialog.GetUseButton()->isEnabled());
    const QString chosen = Name(dialog, 1);
    dialog.GetUseButton()->click();
    EXPECT_EQ(dialog.result(), int(QDialog::Accepted));
    EXPECT_EQ(dialog.GetSelectedScanBodyIndex(), place(chosen));

    dialog.setResult(QDialog::Rejected);
    ASSERT_TRUE(ZelkTest::ShowActive(&dialog));
    const QModelIndex last = dialog.GetProxy()->index(2, ScanBodiesLibraryDialog::NameColumn);
    const QString clicked = last.data().toString();
    const QPoint at = dialog.GetView()->visualRect(last).center();
    // As the mouse makes it: a press and release, then the second press.
    QTest::mouseClick(dialog.GetView()->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(dialog.GetView()->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    EXPECT_EQ(dialog.result(), int(QDialog::Accepted));
    EXPECT_EQ(dialog.GetSelectedScanBodyIndex(), place(clicked));
    EXPECT_NE(place(clicked), place(chosen));
}

// Two waiting files, one broken: the good one is imported and deleted, the broken one is reported
// and stays, and the summary gives the good one's totals.
TEST_F(ScanBodiesDialog, WaitingFilesAreImportedOneByOne)
{
    const QString good = WaitingFile(QStringLiteral("a.sbl"),
        ScanBodyRecords(R"(<ScanBody Name="New-1"/><ScanBody Name="New-2"/>)"));
    const QString broken = WaitingFile(QStringLiteral("b.sbl"), QByteArray("<ScanBodies><ScanBody"));
    QString asked;
    answers.beforeAccept = [&asked](QDialog* options) { asked = options->windowTitle(); };
    auto dialog = std::make_unique<ScanBodiesLibraryDialog>(nullptr);
    ASSERT_EQ(answers.dialogsRun, 1);
    EXPECT_EQ(asked, QStringLiteral("Import scan bodies library options"));
    EXPECT_EQ(answers.criticals, QStringList { QStringLiteral("Import error / Error during importing library") });
    ASSERT_EQ(answers.informations.size(), 2);
    EXPECT_EQ(answers.informations[0], QStringLiteral("Scan bodies import / Found 2 scan bodies ready to import"));
    EXPECT_EQ(answers.informations[1],
        QStringLiteral("Import finished succesfully / Imported 2 scan bodies.\nSkiped 0 scan bodies.\nOverwritten 0 scan bodies."));
    EXPECT_FALSE(QFile::exists(good));
    EXPECT_TRUE(QFile::exists(broken));
    EXPECT_EQ(dialog->GetProxy()->rowCount(), 2) << "the list shows what came in";
}

TEST_F(ScanBodiesDialog, CancelledOptionsImportNothing)
{
    const QString waiting = WaitingFile(QStringLiteral("a.sbl"), ScanBodyRecords(R"(<ScanBody Name="New"/>)"));
    answers.acceptDialogs = false;
    ScanBodiesLibraryDialog dialog(nullptr);
    EXPECT_EQ(answers.dialogsRun, 1);
    EXPECT_TRUE(library().GetScanBodies().empty());
    EXPECT_TRUE(QFile::exists(waiting));
    EXPECT_EQ(answers.informations.size(), 1) << "only the notice of the waiting files";
}

// Accepted untouched the options give "append, skip existing"; each option its mode; the size is
// fixed; Cancel and Escape reject.
TEST(ImportScanBodiesOptions, ModesSizeAndRejection)
{
    ImportScanBodiesDialog dialog(nullptr);
    EXPECT_EQ(dialog.GetImportMode(), 1);
    EXPECT_EQ(dialog.minimumSize(), QSize(400, 150));
    EXPECT_EQ(dialog.maximumSize(), QSize(400, 150));
    const QList<QRadioButton*> options = dialog.findChildren<QRadioButton*>();
    ASSERT_EQ(options.size(), 3);
    EXPECT_EQ(options[0]->text(), QStringLiteral("Overwrite library (delete current library and import new library)"));
    EXPECT_EQ(options[1]->text(), QStringLiteral("Append library (overwrite existing scan bodies)"));
    EXPECT_EQ(options[2]->text(), QStringLiteral("Append library (skip existing scan bodies)"));
    for (const auto& [option, mode] : { std::pair { 0, 0 }, std::pair { 1, 2 }, std::pair { 2, 1 } }) {
        options[option]->click();
        EXPECT_EQ(dialog.GetImportMode(), mode) << option;
    }

    QTimer::singleShot(0, [&dialog] { QTest::keyClick(&dialog, Qt::Key_Escape); });
    EXPECT_EQ(dialog.exec(), int(QDialog::Rejected));
    QTimer::singleShot(0, [&dialog] {
        for (QPushButton* button : dialog.findChildren<QPushButton*>())
            if (button->text() == QStringLiteral("Cancel"))
                button->click();
    });
    EXPECT_EQ(dialog.exec(), int(QDialog::Rejected));
    QTimer::singleShot(0, [&dialog] {
        for (QPushButton* button : dialog.findChildren<QPushButton*>())
            if (button->text() == QStringLiteral("Ok"))
                button->click();
    });
    EXPECT_EQ(dialog.exec(), int(QDialog::Accepted));
}
