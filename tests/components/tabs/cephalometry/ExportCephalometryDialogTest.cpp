// The list of cephalometric analysis definitions from which the main window exports or deletes one.
#include "support/ActiveWindow.h"
#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/components/tabs/cephalometry/ExportCephalometryDialog.h"

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using Zelk::Components::ExportCephalometryDialog;

namespace {

// Each test starts from a folder holding one entry that may be listed and two decoys: a file with
// another suffix and a directory whose name ends in .xml. The folder is the one the application
// settings name, and it is deleted whole before and after each test, so nothing carries over.
class ExportCephalometryDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_folder = QString::fromStdWString(Zelk::ApplicationSettings::ApplicationSettings::Instance().GetCephalometryDirectory());
        QDir(m_folder).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(m_folder));
        for (const char* name : { "one.xml", "two.txt" }) {
            QFile file(QDir(m_folder).filePath(QLatin1String(name)));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("<analysis/>");
        }
        // A directory with the right suffix: a listing that filtered by name alone would show it,
        // and the comparison with one.xml alone would fail.
        ASSERT_TRUE(QDir(m_folder).mkdir(QStringLiteral("three.xml")));
    }
    void TearDown() override { QDir(m_folder).removeRecursively(); }
    // Texts are gathered in row order, so comparing the result checks the sorting as well as the
    // content.
    static QStringList Names(const ExportCephalometryDialog& dialog)
    {
        QStringList names;
        for (int row = 0; row < dialog.GetList()->count(); ++row)
            names << dialog.GetList()->item(row)->text();
        return names;
    }
    static void ClickRow(ExportCephalometryDialog& dialog, int row)
    {
        QListWidget* list = dialog.GetList();
        // An item view takes its mouse events on the viewport, and visualItemRect gives viewport
        // coordinates, so the click goes there and not to the list itself.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualItemRect(list->item(row)).center());
    }

    QString m_folder;
};

} // namespace

TEST_F(ExportCephalometryDialogTest, ListsTheDefinitionFilesAndHandsBackTheChosenPath)
{
    // Both modes run over the same folder; only the button text differs. The second pass needs
    // one.xml again, which the end of the loop body puts back.
    for (const bool deleting : { false, true }) {
        SCOPED_TRACE(deleting);
        ExportCephalometryDialog dialog(nullptr, deleting);
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Export cephalometry"));
        EXPECT_EQ(dialog.GetOkButton()->text(), deleting ? QStringLiteral("Delete") : QStringLiteral("Export"));
        EXPECT_EQ(dialog.size(), QSize(300, 300));
        ASSERT_TRUE(ZelkTest::ShowActive(&dialog));
        EXPECT_EQ(Names(dialog), QStringList { QStringLiteral("one.xml") });
        EXPECT_FALSE(dialog.GetOkButton()->isEnabled());
        EXPECT_TRUE(dialog.GetSelectedFile().isEmpty());

        ClickRow(dialog, 0);
        ASSERT_TRUE(dialog.GetOkButton()->isEnabled());
        EXPECT_EQ(dialog.GetSelectedFile(), QDir(m_folder).filePath(QStringLiteral("one.xml")));
        QTest::mouseClick(dialog.GetOkButton(), Qt::LeftButton);
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_FALSE(dialog.isVisible());

        // Refilled for the next use: nothing is current, and nothing can be accepted until chosen.
        QFile::remove(QDir(m_folder).filePath(QStringLiteral("one.xml")));
        // b.xml is created before A.xml, yet A.xml is expected first, so the order of creation
        // must not show through.
        QFile two(QDir(m_folder).filePath(QStringLiteral("b.xml")));
        ASSERT_TRUE(two.open(QIODevice::WriteOnly));
        two.close();
        QFile a(QDir(m_folder).filePath(QStringLiteral("A.xml")));
        ASSERT_TRUE(a.open(QIODevice::WriteOnly));
        a.close();
        // The same dialog object is filled again after being accepted. The earlier choice must go
        // with the old rows, or the button would stay enabled for a file that has been removed.
        dialog.LoadFileList();
        ASSERT_TRUE(ZelkTest::ShowActive(&dialog));
        EXPECT_EQ(Names(dialog), (QStringList { QStringLiteral("A.xml"), QStringLiteral("b.xml") }));
        EXPECT_FALSE(dialog.GetOkButton()->isEnabled());
        EXPECT_TRUE(dialog.GetSelectedFile().isEmpty());
        ClickRow(dialog, 1);
        EXPECT_TRUE(dialog.GetOkButton()->isEnabled());
        EXPECT_EQ(dialog.GetSelectedFile(), QDir(m_folder).filePath(QStringLiteral("b.xml")));
        dialog.reject();
        QFile::remove(a.fileName());
        QFile::remove(two.fileName());
        // Only the name matters to the listing, so an empty file is enough for the next pass. The
        // QFile closes it when the scope ends.
        QFile one(QDir(m_folder).filePath(QStringLiteral("one.xml")));
        ASSERT_TRUE(one.open(QIODevice::WriteOnly));
    }
}

TEST_F(ExportCephalometryDialogTest, AnEmptyFolderOffersNothingToAccept)
{
    // This removes the folder itself and not just its content, so the dialog is built over a path
    // that does not exist.
    QDir(m_folder).removeRecursively();
    ExportCephalometryDialog dialog(nullptr, false);
    EXPECT_EQ(dialog.GetList()->count(), 0);
    EXPECT_FALSE(dialog.GetOkButton()->isEnabled());
    // The slot is called directly because a disabled button would swallow a click. The slot itself
    // has to refuse when no row is chosen.
    dialog.OkClickSlot();
    EXPECT_NE(dialog.result(), QDialog::Accepted);
}
