/*
 * Tests the window that manages orders on an FTP server, against a test server on the local
 * machine that serves a temporary directory. The fixture fills that directory and points the
 * application settings at the server; a dialog then lists the main directory by itself once it is
 * constructed, so files, server and settings have to be ready before it. Listings and commands
 * finish later, in the event loop, and the helpers therefore wait for tree items and do not expect
 * them at once. The outcome is checked at both ends, in the tree and on the server's disk. Some
 * tests replace the server by one that holds a request, to close, refresh or stop things in the
 * middle of it.
 */
#include "zelk/components/window/FTPManagementDialog.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/components/tabframe/ProgressDialog.h"

#include "ftp/FtpTestServer.h"
#include "support/FakeUserDialogs.h"
#include "support/TempDir.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

using Zelk::Components::FTPManagementDialog;

namespace {

using ExchangeSettings = Zelk::ApplicationSettings::ApplicationSettings;

const QString kExchangeUser = QStringLiteral("staff");
const QString kExchangePassword = QStringLiteral("0rders");

// The settings are one object for the whole process, while the server and both directories belong
// to a single test. SetUp and TearDown keep the two in step.
class FTPManagementDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Two clients with orders and a file of the main directory.
        Put(QStringLiteral("ABC_clinic/00011/order.xml"));
        // The words in a model's name carry its state, so the files of this order cover a locked
        // model, one for checking and one without any state, next to an XML file that has none
        // either.
        Put(QStringLiteral("ABC_clinic/00011/A1_aligner_locked.vexa"));
        Put(QStringLiteral("ABC_clinic/00011/test_ok.vexa"));
        Put(QStringLiteral("ABC_clinic/00011/plain.vexa"));
        Put(QStringLiteral("ABC_clinic/00012/x_zelk.vexa"));
        Put(QStringLiteral("client7/00071/m_ok.vexa"));
        Put(QStringLiteral("client7/00072/m_test.vexa"));
        Put(QStringLiteral("notes_ok.txt"));
        StartExchange();
    }

    // Later tests in the same process read the same settings object, so the host, user, port,
    // plain FTP flag and open path are put back here. 21 is the usual FTP port.
    void TearDown() override
    {
        ExchangeSettings& settings = ExchangeSettings::Instance();
        settings.orderServerHost.clear();
        settings.orderServerAllowPlain = false;
        settings.orderServerUser.clear();
        settings.orderServerPort = 21;
        settings.SetOpenPath(std::wstring(), false);
    }

    // Called by SetUp, and again by tests that need another server, which reset m_server first.
    // The argument sessions names a file for the server's count of sessions, and hold describes a
    // request it should delay. The ASSERT ends only this function and not the test that called it.
    void StartExchange(const QString& sessions = QString(), const ZelkTest::FtpHold& hold = ZelkTest::FtpHold())
    {
        m_server = std::make_unique<ZelkTest::FtpTestServer>(m_root.Path(), kExchangeUser, kExchangePassword, sessions, hold);
        ASSERT_TRUE(m_server->Start()) << m_server->Error().toStdString();
        ExchangeSettings& settings = ExchangeSettings::Instance();
        settings.orderServerHost = QStringLiteral("127.0.0.1");
        // The test server speaks plain FTP.
        settings.orderServerAllowPlain = true;
        settings.orderServerPort = m_server->Port();
        settings.orderServerUser = kExchangeUser;
        settings.SetOrderServerPassword(kExchangePassword);
    }

    // A server that holds the first request on a path holding word, until the test stops it.
    ZelkTest::FtpHold HoldOn(const QString& word, double seconds = 60)
    {
        // The mark file appears when the server starts to hold. It lies outside the served
        // directory, so it cannot show up in a listing, and its name contains the word, such as
        // "held-plain.vexa", so that a mark left by another hold is not mistaken for this one.
        return { word, seconds, m_local.FilePath(QStringLiteral("held-") + word) };
    }
    static bool WaitUntilHeld(const ZelkTest::FtpHold& hold)
    {
        // qWaitFor keeps the event loop running, so the dialog can still send the awaited request
        // during the wait.
        return QTest::qWaitFor([&] { return QFile::exists(hold.mark); }, 20000);
    }

    // The dialog's tree listed down to ABC_clinic/00011 with its four files.
    static bool OpenFirstOrder(QTreeWidget* tree)
    {
        // Expanding an item is what makes the dialog ask for its listing, so each level has to
        // arrive before the next can be opened. The last wait asks for four children to be sure
        // that the order's listing is complete.
        QTreeWidgetItem* clinic = WaitForItem(tree, QStringLiteral("ABC_clinic"));
        if (!clinic)
            return false;
        clinic->setExpanded(true);
        QTreeWidgetItem* order = WaitForItem(tree, QStringLiteral("ABC_clinic/00011"));
        if (!order)
            return false;
        order->setExpanded(true);
        return WaitForItem(tree, QStringLiteral("ABC_clinic/00011"), 4) != nullptr;
    }

    static QStringList Children(QTreeWidgetItem* item)
    {
        QStringList names;
        // A null item gives an empty list, so callers can pass the result of Find without a check.
        for (int i = 0; item && i < item->childCount(); ++i)
            names << item->child(i)->text(0);
        return names;
    }

    // A server file with the given modification time (local time); an invalid time leaves it new.
    void Put(const QString& path, const QDateTime& time = QDateTime())
    {
        const QString full = m_root.FilePath(path);
        QDir().mkpath(QFileInfo(full).absolutePath());
        QFile file(full);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Each file contains its own path, so a downloaded copy shows which server file it came
        // from.
        file.write(path.toUtf8());
        // The text must reach the file before its time is set. Otherwise the buffered write on
        // closing would set the modification time to now.
        file.flush();
        if (time.isValid())
            file.setFileTime(time, QFileDevice::FileModificationTime);
    }

    // Looks at the served directory itself and so bypasses both the dialog and FTP. It shows what
    // a command really did, whatever the tree displays.
    bool ServerHas(const QString& path) const { return QFileInfo::exists(m_root.FilePath(path)); }

    static QTreeWidgetItem* Find(QTreeWidget* tree, const QString& path)
    {
        // Goes down one level per part of the path, with null standing for the top level:
        // "ABC_clinic/00011" is looked up among the top items first, then among that item's
        // children. Names must match exactly, in case too, and a part that is not listed yet gives
        // null.
        QTreeWidgetItem* at = nullptr;
        for (const QString& part : path.split(QLatin1Char('/'))) {
            QTreeWidgetItem* next = nullptr;
            const int count = at ? at->childCount() : tree->topLevelItemCount();
            for (int i = 0; i < count && !next; ++i) {
                QTreeWidgetItem* candidate = at ? at->child(i) : tree->topLevelItem(i);
                if (candidate->text(0) == part)
                    next = candidate;
            }
            if (!next)
                return nullptr;
            at = next;
        }
        return at;
    }

    // Waits until the item at path exists and, when children is set, holds that many children.
    static QTreeWidgetItem* WaitForItem(QTreeWidget* tree, const QString& path, int children = -1)
    {
        // The item is looked up again on each try, because a refresh replaces items and would
        // leave an earlier pointer dangling. For the same reason the returned pointer should not
        // be kept across another listing of its parent. Null means that 20 seconds passed.
        QTreeWidgetItem* item = nullptr;
        const bool ok = QTest::qWaitFor([&] {
            item = Find(tree, path);
            return item && (children < 0 || item->childCount() == children);
        }, 20000);
        return ok ? item : nullptr;
    }

    // Opens the item's context menu as a right click does and picks an entry (empty: none);
    // returns the entries the menu offered, or null when no menu opened.
    static std::unique_ptr<QStringList> UseMenu(QTreeWidget* tree, QTreeWidgetItem* item, const QString& entry)
    {
        std::unique_ptr<QStringList> shown;
        // The menu runs an event loop of its own, so sendEvent below may not return while it is
        // open. The timer is set beforehand and fires inside that loop, where it can find the
        // menu, read it and close it.
        QTimer::singleShot(0, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
                return;
            shown = std::make_unique<QStringList>();
            QAction* chosen = nullptr;
            for (QAction* action : menu->actions()) {
                if (action->isSeparator())
                    continue;
                *shown << action->text();
                if (action->text() == entry)
                    chosen = action;
            }
            // The menu is closed first, then the command runs from within this callback. Its
            // questions and even its results can therefore come before UseMenu returns.
            menu->close();
            if (chosen)
                chosen->trigger();
        });
        // visualItemRect refers to the visible part of the tree, so the item is scrolled into view
        // first. Without an item the click goes near the lower left corner of the viewport.
        tree->scrollToItem(item);
        const QPoint at = item ? tree->visualItemRect(item).center() : QPoint(5, tree->viewport()->height() - 5);
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, tree->viewport()->mapToGlobal(at));
        QApplication::sendEvent(tree->viewport(), &event);
        // If no menu opened, sendEvent returned at once and the timer may still be waiting. It has
        // to fire here, because its callback refers to local variables that end with this
        // function.
        QApplication::processEvents();
        return shown;
    }

    // Gives preset answers to questions, text prompts and save dialogs and records what was asked,
    // so that no modal window stops a test.
    FakeUserDialogs m_dialogs;
    // The directory the server serves. m_local below is the user's side, for downloads, hold marks
    // and the session count.
    ZelkTest::TempDir m_root;
    ZelkTest::TempDir m_local;
    // Declared last and therefore destroyed first, so the server ends while the directory it
    // serves still exists.
    std::unique_ptr<ZelkTest::FtpTestServer> m_server;
};

TEST(FTPManagementNames, StatusAndItemPath)
{
    // Two words in a name can change the meaning of one: "m_ok" is 3 but "test_ok" is 1, and
    // "locked" alone is 2 but "zelk_locked" is 0. Case counts, so "LOCKED" has no status. That is
    // -1, with an empty text.
    const struct {
        const char* name;
        int status;
        const char* text;
    } rows[] = {
        { "A1_aligner_locked.vexa", 2, "Sent by client" },
        { "test_ok.vexa", 1, "Sent to client for checking" },
        { "zelk_locked.vexa", 0, "BLOCKED for client" },
        { "m_ok.vexa", 3, "Accepted by client" },
        { "plain.vexa", -1, "" },
        { "LOCKED.vexa", -1, "" },
    };
    for (const auto& row : rows) {
        EXPECT_EQ(FTPManagementDialog::GetFileStatus(QString::fromLatin1(row.name)), row.status) << row.name;
        EXPECT_EQ(FTPManagementDialog::GetFileStatusText(row.status), QString::fromLatin1(row.text)) << row.name;
    }
    QTreeWidgetItem top({ "client7" });
    // The parent in the constructor links the items and makes top, which is on the stack, delete
    // them. The path is read from these links, from the top item down and joined by slashes.
    auto* order = new QTreeWidgetItem(&top, { "A12345" });
    auto* file = new QTreeWidgetItem(order, { "m.vexa" });
    EXPECT_EQ(FTPManagementDialog::GetItemPath(&top), QStringLiteral("client7"));
    EXPECT_EQ(FTPManagementDialog::GetItemPath(file), QStringLiteral("client7/A12345/m.vexa"));
    EXPECT_EQ(FTPManagementDialog::GetItemPath(nullptr), QString());
}

TEST_F(FTPManagementDialogTest, TreeShowsLevelsKindsAndStatuses)
{
    // The files of SetUp are written again with fixed times, before the dialog lists them. Two
    // models share the newest time to test the tie. The XML file keeps its fresh time, newer than
    // all the models, so the mark can come only from comparing models with each other.
    Put(QStringLiteral("ABC_clinic/00011/A1_aligner_locked.vexa"), QDateTime(QDate(2020, 2, 1), QTime(10, 0)));
    Put(QStringLiteral("ABC_clinic/00011/test_ok.vexa"), QDateTime(QDate(2020, 2, 3), QTime(9, 0)));
    Put(QStringLiteral("ABC_clinic/00011/plain.vexa"), QDateTime(QDate(2020, 2, 3), QTime(9, 0)));
    FTPManagementDialog dialog(nullptr);
    QTreeWidget* tree = dialog.GetTree();
    EXPECT_EQ(tree->objectName(), QStringLiteral("FTPManagementTreeWidget"));
    QTreeWidgetItem* clinic = WaitForItem(tree, QStringLiteral("ABC_clinic"));
    ASSERT_NE(clinic, nullptr);
    EXPECT_EQ(tree->topLevelItemCount(), 3);
    clinic->setExpanded(true);
    QTreeWidgetItem* order = WaitForItem(tree, QStringLiteral("ABC_clinic/00011"));
    ASSERT_NE(order, nullptr);
    order->setExpanded(true);
    ASSERT_NE(WaitForItem(tree, QStringLiteral("ABC_clinic/00011"), 4), nullptr);

    using D = FTPManagementDialog;
    // An invalid colour stands for an item without a background brush. The file in the main
    // directory shows a status text taken from its name but has kind 0 and no colour, unlike the
    // model files inside an order.
    const struct {
        const char* path;
        bool directory;
        int kind;
        const char* description;
        QColor background;
    } rows[] = {
        { "ABC_clinic", true, D::ClientDirectory, "", QColor() },
        { "notes_ok.txt", false, 0, "Accepted by client", QColor() },
        { "ABC_clinic/00011", true, D::BarcodeDirectory, "", QColor() },
        { "ABC_clinic/00011/order.xml", false, D::XmlFile, "", QColor() },
        { "ABC_clinic/00011/A1_aligner_locked.vexa", false, D::ModelFile, "Sent by client", QColor(0, 0, 100) },
        { "ABC_clinic/00011/test_ok.vexa", false, D::ModelFile, "Sent to client for checking", QColor(100, 100, 0) },
        { "ABC_clinic/00011/plain.vexa", false, D::ModelFile, "", QColor() },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.path);
        QTreeWidgetItem* item = Find(tree, QString::fromLatin1(row.path));
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->data(0, D::IsDirectoryRole).toBool(), row.directory);
        EXPECT_EQ(item->data(0, D::ItemKindRole).toInt(), row.kind);
        EXPECT_EQ(item->text(2), QString::fromLatin1(row.description));
        if (row.background.isValid())
            EXPECT_EQ(item->background(0).color(), row.background);
        else
            EXPECT_EQ(item->background(0).style(), Qt::NoBrush);
    }

    // Of the two models of the newest time, the one listed first is marked.
    QList<QTreeWidgetItem*> newest;
    for (int i = 0; i < order->childCount(); ++i)
        if (order->child(i)->text(1) == QStringLiteral("03-02-2020 09:00"))
            newest << order->child(i);
    ASSERT_EQ(newest.size(), 2);
    EXPECT_EQ(newest[0]->background(1).color(), QColor(0, 150, 150, 255));
    EXPECT_EQ(newest[1]->background(1).style(), Qt::NoBrush);
    EXPECT_EQ(Find(tree, QStringLiteral("ABC_clinic/00011/A1_aligner_locked.vexa"))->text(1),
              QStringLiteral("01-02-2020 10:00"));

    // The menus: directories, model files, nothing for XML files and the main directory's files.
    using Entries = QStringList;
    // An empty entry matches no action, so the menu is only read and nothing changes on the
    // server.
    EXPECT_EQ(*UseMenu(tree, clinic, QString()), Entries({ "Refresh", "Create directory" }));
    EXPECT_EQ(*UseMenu(tree, Find(tree, QStringLiteral("ABC_clinic/00011/plain.vexa")), QString()),
              Entries({ "Download", "Block model file", "Block and download model file", "Unblock selected model file",
                  "Delete this file" }));
    // Null means that no menu opened at all. For the file of the main directory an empty menu is
    // accepted as well.
    EXPECT_EQ(UseMenu(tree, Find(tree, QStringLiteral("ABC_clinic/00011/order.xml")), QString()), nullptr);
    const auto topFile = UseMenu(tree, Find(tree, QStringLiteral("notes_ok.txt")), QString());
    EXPECT_TRUE(!topFile || topFile->isEmpty());
}

TEST_F(FTPManagementDialogTest, FiltersHighlightClientsAndOrders)
{
    FTPManagementDialog dialog(nullptr);
    QTreeWidget* tree = dialog.GetTree();
    QTreeWidgetItem* clinic = WaitForItem(tree, QStringLiteral("ABC_clinic"));
    ASSERT_NE(clinic, nullptr);
    auto* client = dialog.findChild<QLineEdit*>(QStringLiteral("clientIdLineEdit"));
    auto* barcode = dialog.findChild<QLineEdit*>(QStringLiteral("barcodeLineEdit"));

    // "abc" finds ABC_clinic in the filter pass (lower-cased name) ...
    QTest::keyClicks(client, QStringLiteral("abc"));
    QTest::keyClick(client, Qt::Key_Return);
    EXPECT_EQ(clinic->background(0).color(), QColor(0, 100, 0, 150));
    EXPECT_TRUE(clinic->isExpanded());
    ASSERT_NE(WaitForItem(tree, QStringLiteral("ABC_clinic/00012")), nullptr);
    // The filter pass gives an item it rejects a transparent brush, while an item that no pass has
    // touched has no brush at all. The checks below use this to tell a pass from a plain listing.
    EXPECT_EQ(Find(tree, QStringLiteral("client7"))->background(0).color(), QColor(Qt::transparent));

    // ... but not when the main directory is listed again (the name must be equal).
    // The old item marked, not its address compared: the new one may be allocated where it stood.
    constexpr int kListedBefore = Qt::UserRole + 100;
    clinic->setData(0, kListedBefore, true);
    dialog.findChild<QPushButton*>(QStringLiteral("refreshMainDirectoryPushButton"))->click();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            // A rebuilt item has no value in this role, and a missing value reads as false. The
            // wait therefore ends only when the new item is in the tree, not on the old one of the
            // same name.
            const QTreeWidgetItem* listed = Find(tree, QStringLiteral("ABC_clinic"));
            return listed && !listed->data(0, kListedBefore).toBool();
        },
        20000));
    clinic = WaitForItem(tree, QStringLiteral("ABC_clinic"));
    EXPECT_EQ(clinic->background(0).style(), Qt::NoBrush);
    EXPECT_FALSE(clinic->isExpanded());

    // A bar code alone: the orders that hold it in every listed client.
    client->clear();
    clinic->setExpanded(true);
    // The bar code pass looks through orders that are already listed, and the refresh left the
    // client collapsed and empty. Its orders have to be back before Return is pressed.
    ASSERT_NE(WaitForItem(tree, QStringLiteral("ABC_clinic/00012")), nullptr);
    QTest::keyClicks(barcode, QStringLiteral("0012"));
    QTest::keyClick(barcode, Qt::Key_Return);
    QTreeWidgetItem* order = Find(tree, QStringLiteral("ABC_clinic/00012"));
    // An order found by the filter pass gets this lighter green. One that matches while it is
    // being listed, as in the second dialog below, gets the same green as its client.
    EXPECT_EQ(order->background(0).color(), QColor(0, 150, 0, 150));
    EXPECT_TRUE(order->isExpanded());
    EXPECT_EQ(Find(tree, QStringLiteral("ABC_clinic/00011"))->background(0).color(), QColor(Qt::transparent));
    ASSERT_NE(WaitForItem(tree, QStringLiteral("ABC_clinic/00012/x_zelk.vexa")), nullptr);

    // The exact client name, typed into an empty tree: listed, highlighted, opened down to the order.
    FTPManagementDialog fresh(nullptr);
    QTreeWidget* freshTree = fresh.GetTree();
    auto* freshClient = fresh.findChild<QLineEdit*>(QStringLiteral("clientIdLineEdit"));
    QTest::keyClicks(freshClient, QStringLiteral("client7"));
    QTest::keyClicks(fresh.findChild<QLineEdit*>(QStringLiteral("barcodeLineEdit")), QStringLiteral("0072"));
    QTest::keyClick(freshClient, Qt::Key_Return);
    // Nothing in the test expands an item of this tree, so a file three levels down can appear
    // only if the dialog opened the client and the order itself.
    QTreeWidgetItem* seven = WaitForItem(freshTree, QStringLiteral("client7/00072/m_test.vexa"));
    ASSERT_NE(seven, nullptr);
    EXPECT_EQ(Find(freshTree, QStringLiteral("client7"))->background(0).color(), QColor(0, 100, 0, 150));
    EXPECT_EQ(Find(freshTree, QStringLiteral("client7/00072"))->background(0).color(), QColor(0, 100, 0, 150));
    // Other than in the filter pass, an order that does not match while it is listed is left
    // without a brush.
    EXPECT_EQ(Find(freshTree, QStringLiteral("client7/00071"))->background(0).style(), Qt::NoBrush);
}

TEST_F(FTPManagementDialogTest, MenuCommandsChangeTheServer)
{
    FTPManagementDialog dialog(nullptr);
    QTreeWidget* tree = dialog.GetTree();
    QTreeWidgetItem* clinic = WaitForItem(tree, QStringLiteral("ABC_clinic"));
    ASSERT_NE(clinic, nullptr);
    clinic->setExpanded(true);
    QTreeWidgetItem* order = WaitForItem(tree, QStringLiteral("ABC_clinic/00011"));
    ASSERT_NE(order, nullptr);
    order->setExpanded(true);
    const QString locked = QStringLiteral("ABC_clinic/00011/A1_aligner_locked.vexa");
    const QString blocked = QStringLiteral("ABC_clinic/00011/A1_aligner_zelk.vexa");
    ASSERT_NE(WaitForItem(tree, locked), nullptr);

    // Blocking renames the file on the server, from A1_aligner_locked.vexa to
    // A1_aligner_zelk.vexa, and unblocking turns the name back. The test therefore waits for an
    // item under the new name and then checks both names on the disk.
    UseMenu(tree, Find(tree, locked), QStringLiteral("Block model file"));
    QTreeWidgetItem* item = WaitForItem(tree, blocked);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(2), QStringLiteral("BLOCKED for client"));
    EXPECT_TRUE(ServerHas(blocked));
    EXPECT_FALSE(ServerHas(locked));

    UseMenu(tree, item, QStringLiteral("Unblock selected model file"));
    ASSERT_NE(WaitForItem(tree, locked), nullptr);
    EXPECT_TRUE(ServerHas(locked));

    // Delete asks first; "No" keeps the file.
    m_dialogs.nextYes = false;
    UseMenu(tree, Find(tree, QStringLiteral("ABC_clinic/00011/plain.vexa")), QStringLiteral("Delete this file"));
    ASSERT_EQ(m_dialogs.questions.size(), 1);
    EXPECT_TRUE(m_dialogs.questions.first().startsWith(QStringLiteral("Delete file / ")));
    EXPECT_TRUE(ServerHas(QStringLiteral("ABC_clinic/00011/plain.vexa")));
    m_dialogs.nextYes = true;
    UseMenu(tree, Find(tree, QStringLiteral("ABC_clinic/00011/plain.vexa")), QStringLiteral("Delete this file"));
    // The item should leave the tree only after the server has deleted the file, so the disk is
    // checked without a further wait.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Find(tree, QStringLiteral("ABC_clinic/00011/plain.vexa")); }, 20000));
    EXPECT_FALSE(ServerHas(QStringLiteral("ABC_clinic/00011/plain.vexa")));

    // A directory name: asked again while empty.
    m_dialogs.textAnswers = { { true, QString() }, { true, QStringLiteral("00013") } };
    // The first preset answer confirms an empty name and the second gives 00013, so the same
    // question must be recorded twice before the directory is made.
    UseMenu(tree, Find(tree, QStringLiteral("ABC_clinic")), QStringLiteral("Create directory"));
    EXPECT_EQ(m_dialogs.questions.count(QStringLiteral("Directory creation / Directory name: ")), 2);
    ASSERT_NE(WaitForItem(tree, QStringLiteral("ABC_clinic/00013")), nullptr);
    EXPECT_TRUE(QFileInfo(m_root.FilePath(QStringLiteral("ABC_clinic/00013"))).isDir());
}

TEST_F(FTPManagementDialogTest, DownloadOffersToOpenTheModel)
{
    // The save dialog is expected to propose this folder with the server file's name. The user's
    // choice below differs from it in both folder and name, so the two cannot be mixed up.
    ExchangeSettings::Instance().SetOpenPath(m_local.Path().toStdWString(), true);
    FTPManagementDialog dialog(nullptr);
    QTreeWidget* tree = dialog.GetTree();
    QTreeWidgetItem* seven = WaitForItem(tree, QStringLiteral("client7"));
    ASSERT_NE(seven, nullptr);
    seven->setExpanded(true);
    QTreeWidgetItem* order = WaitForItem(tree, QStringLiteral("client7/00071"));
    ASSERT_NE(order, nullptr);
    order->setExpanded(true);
    const QString remote = QStringLiteral("client7/00071/m_ok.vexa");
    ASSERT_NE(WaitForItem(tree, remote), nullptr);

    const QString target = m_local.FilePath(QStringLiteral("cases/x.vexa"));
    QDir().mkpath(m_local.FilePath(QStringLiteral("cases")));
    m_dialogs.nextSaveFile = target;
    m_dialogs.nextYes = true;
    // Connected before the command starts, because the signal may already be sent inside UseMenu
    // and would then be missed.
    QSignalSpy open(&dialog, &FTPManagementDialog::OpenModel);
    UseMenu(tree, Find(tree, remote), QStringLiteral("Download"));
    ASSERT_EQ(m_dialogs.proposedPaths.size(), 1);
    EXPECT_EQ(m_dialogs.proposedPaths.first(), m_local.Path() + QStringLiteral("/m_ok.vexa"));
    // The working directory follows the file that was chosen, so it is now the "cases" folder and
    // no longer the one proposed.
    EXPECT_EQ(QString::fromStdWString(ExchangeSettings::Instance().GetWorkingDirectory()), m_local.FilePath(QStringLiteral("cases/")));
    // The offer can come while the menu's own event loop still runs, before any wait starts.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !open.isEmpty(); }, 20000))
        << m_dialogs.criticals.join('\n').toStdString();
    EXPECT_EQ(open.first().at(0).toString(), target);
    EXPECT_TRUE(m_dialogs.questions.contains(QStringLiteral("Open model / Do you want to open downloaded model?")));
    QFile file(target);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Put wrote the server path into the file, so equal content means that the right file arrived
    // whole.
    EXPECT_EQ(file.readAll(), remote.toUtf8());
    // Lets pending events run, so that a progress window about to close is not counted as still
    // open.
    QTest::qWait(20);
    for (auto* progress : dialog.findChildren<Zelk::Components::ProgressDialog*>())
        EXPECT_FALSE(progress->isVisible());

    // "No": the file stays, nothing opens.
    m_dialogs.nextYes = false;
    m_dialogs.nextSaveFile = m_local.FilePath(QStringLiteral("y.vexa"));
    const int asked = m_dialogs.questions.size();
    UseMenu(tree, Find(tree, remote), QStringLiteral("Download"));
    // The question comes after the download, so the file must be there once it has been asked.
    // Comparing with the earlier count also works if it was asked inside UseMenu.
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_dialogs.questions.size() > asked; }, 20000));
    // The one signal is that of the first download.
    EXPECT_EQ(open.size(), 1);
    EXPECT_TRUE(QFile::exists(m_local.FilePath(QStringLiteral("y.vexa"))));
}

TEST_F(FTPManagementDialogTest, FailuresAreShownAndTheTreeStays)
{
    FTPManagementDialog dialog(nullptr);
    QTreeWidget* tree = dialog.GetTree();
    QTreeWidgetItem* clinic = WaitForItem(tree, QStringLiteral("ABC_clinic"));
    ASSERT_NE(clinic, nullptr);
    clinic->setExpanded(true);
    ASSERT_NE(WaitForItem(tree, QStringLiteral("ABC_clinic/00011")), nullptr);
    auto* state = dialog.findChild<QLabel*>(QStringLiteral("ftpStateLabel"));
    EXPECT_FALSE(state->isVisible());

    m_server->Stop();
    dialog.findChild<QPushButton*>(QStringLiteral("refreshMainDirectoryPushButton"))->click();
    // The dialog is never shown here, so isVisible would be false for its label in any case.
    // isHidden tells whether the label itself was switched on.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !state->isHidden(); }, 60000));
    EXPECT_FALSE(state->text().isEmpty());
    // A failed refresh must not empty the tree: the three entries and the client's two orders
    // remain from the last good listing.
    EXPECT_EQ(tree->topLevelItemCount(), 3);
    EXPECT_EQ(Find(tree, QStringLiteral("ABC_clinic"))->childCount(), 2);

    // A download: the message, the progress window gone, no file.
    state->hide();
    // Expanding the order asks for its listing, which fails because the server is stopped. The
    // label was hidden just before, so a message seen now belongs to this request and not to the
    // refresh.
    Find(tree, QStringLiteral("ABC_clinic/00011"))->setExpanded(true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !state->isHidden(); }, 60000));
    EXPECT_EQ(dialog.GetRunningRequests(), 0);
}

TEST_F(FTPManagementDialogTest, ServerStoppedDuringARequestKeepsTheTree)
{
    ExchangeSettings::Instance().SetOpenPath(m_local.Path().toStdWString(), true);
    const QString order = QStringLiteral("ABC_clinic/00011");
    const QStringList files = { "order.xml", "A1_aligner_locked.vexa", "test_ok.vexa", "plain.vexa" };
    // The first value is a word in the path on which the server stops answering. The second is the
    // menu entry that sends the request, or null where expanding the order does. The rows cover a
    // listing, a download and a renaming.
    const struct {
        const char* held;
        const char* entry;
    } cases[] = {
        { "00011", nullptr },
        { "plain.vexa", "Download" },
        { "A1_aligner_locked", "Block model file" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.held);
        // The old server ends before the next one starts in its place, and each round also gets a
        // new dialog, so no request of one case reaches into another.
        m_server.reset();
        const ZelkTest::FtpHold hold = HoldOn(QString::fromLatin1(c.held));
        StartExchange(QString(), hold);
        FTPManagementDialog dialog(nullptr);
        QTreeWidget* tree = dialog.GetTree();
        auto* state = dialog.findChild<QLabel*>(QStringLiteral("ftpStateLabel"));
        const QString target = m_local.FilePath(QStringLiteral("never.vexa"));
        if (!c.entry) {
            // A listing of the order, held on the server.
            QTreeWidgetItem* clinic = WaitForItem(tree, QStringLiteral("ABC_clinic"));
            ASSERT_NE(clinic, nullptr);
            clinic->setExpanded(true);
            ASSERT_NE(WaitForItem(tree, order), nullptr);
            Find(tree, order)->setExpanded(true);
        } else {
            // The listings needed to get here pass freely, because their paths contain neither of
            // the two file names held in these cases.
            ASSERT_TRUE(OpenFirstOrder(tree));
            m_dialogs.nextSaveFile = target;
            const QString file = order + QLatin1Char('/')
                + (QLatin1String(c.held) == QLatin1String("plain.vexa") ? QStringLiteral("plain.vexa")
                                                                         : QStringLiteral("A1_aligner_locked.vexa"));
            UseMenu(tree, Find(tree, file), QString::fromLatin1(c.entry));
        }
        // The server may stop only after the request has reached it. Stopped earlier, it would
        // test a failed connection and not a broken request.
        ASSERT_TRUE(WaitUntilHeld(hold));
        // Empty when the order's own listing is held, four files in the other two cases. A failure
        // must leave exactly this.
        const QStringList before = Children(Find(tree, order));
        m_server->Stop();

        ASSERT_TRUE(QTest::qWaitFor([&] { return !state->isHidden(); }, 60000));
        EXPECT_FALSE(state->text().isEmpty());
        // The message can appear before the request is counted as finished, so the end is awaited
        // separately.
        ASSERT_TRUE(QTest::qWaitFor([&] { return dialog.GetRunningRequests() == 0; }, 20000));
        QTest::qWait(20);
        for (auto* progress : dialog.findChildren<Zelk::Components::ProgressDialog*>())
            EXPECT_FALSE(progress->isVisible());
        EXPECT_EQ(tree->topLevelItemCount(), 3);
        EXPECT_EQ(Children(Find(tree, QStringLiteral("ABC_clinic"))), QStringList({ "00011", "00012" }));
        EXPECT_EQ(Children(Find(tree, order)), before);
        // A broken download must leave no partial file under the chosen name, and the held
        // renaming must not have changed the server's file.
        EXPECT_FALSE(QFile::exists(target));
        EXPECT_TRUE(ServerHas(QStringLiteral("ABC_clinic/00011/A1_aligner_locked.vexa")));
    }
}

TEST_F(FTPManagementDialogTest, WrongAccountIsShownAndListsNothing)
{
    // Changed after the server has started with the right password and before the dialog exists,
    // because the dialog logs in as soon as it is constructed.
    ExchangeSettings::Instance().SetOrderServerPassword(QStringLiteral("not-the-password"));
    FTPManagementDialog dialog(nullptr);
    auto* state = dialog.findChild<QLabel*>(QStringLiteral("ftpStateLabel"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !state->isHidden(); }, 60000));
    EXPECT_FALSE(state->text().isEmpty());
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog.GetRunningRequests() == 0; }, 20000));
    EXPECT_EQ(dialog.GetTree()->topLevelItemCount(), 0);
}

TEST_F(FTPManagementDialogTest, LateListingOfAReplacedDirectoryIsDropped)
{
    m_server.reset();
    // Two seconds leave time to refresh while the listing is held. Then the server answers by
    // itself, which gives the late listing this test is about. The main directory's path does not
    // contain the word, so its listings are not held.
    const ZelkTest::FtpHold hold = HoldOn(QStringLiteral("ABC_clinic"), 2);
    StartExchange(QString(), hold);
    FTPManagementDialog dialog(nullptr);
    QTreeWidget* tree = dialog.GetTree();
    QTreeWidgetItem* clinic = WaitForItem(tree, QStringLiteral("ABC_clinic"));
    ASSERT_NE(clinic, nullptr);
    clinic->setExpanded(true);
    ASSERT_TRUE(WaitUntilHeld(hold));

    // The main directory is listed again while the client's listing is held: its item is made anew.
    dialog.findChild<QPushButton*>(QStringLiteral("refreshMainDirectoryPushButton"))->click();
    // One request is left when the refreshed main directory has arrived and the client's listing
    // is still held. The count reaches zero when the late listing has come in too.
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog.GetRunningRequests() == 1; }, 20000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog.GetRunningRequests() == 0; }, 20000));
    QTest::qWait(20);
    QTreeWidgetItem* fresh = Find(tree, QStringLiteral("ABC_clinic"));
    ASSERT_NE(fresh, nullptr);
    EXPECT_FALSE(fresh->isExpanded());
    // The late listing was asked for by the item that the refresh replaced. It must not be added
    // to the new item, even though the names are equal.
    EXPECT_EQ(fresh->childCount(), 0);
    EXPECT_EQ(tree->topLevelItemCount(), 3);

    // The next expansion lists it as usual.
    fresh->setExpanded(true);
    // The server holds only the first matching request, so this listing comes without delay.
    EXPECT_NE(WaitForItem(tree, QStringLiteral("ABC_clinic/00012")), nullptr);
}

TEST_F(FTPManagementDialogTest, FilterPassOverManyClientsOpensAtMostFourSessions)
{
    m_server.reset();
    // Both places of %1 get the same number with two digits, so c = 7 makes
    // clinic07/00007/m_locked.vexa.
    for (int c = 0; c < 20; ++c)
        Put(QStringLiteral("clinic%1/000%1/m_locked.vexa").arg(c, 2, 10, QLatin1Char('0')));
    const QString sessions = m_local.FilePath(QStringLiteral("sessions.txt"));
    StartExchange(sessions);
    FTPManagementDialog dialog(nullptr);
    QTreeWidget* tree = dialog.GetTree();
    auto* state = dialog.findChild<QLabel*>(QStringLiteral("ftpStateLabel"));
    // The three entries of SetUp and the 20 new clients.
    ASSERT_TRUE(QTest::qWaitFor([&] { return tree->topLevelItemCount() == 23; }, 60000))
        << tree->topLevelItemCount() << " entries; " << state->text().toStdString();
    auto* client = dialog.findChild<QLineEdit*>(QStringLiteral("clientIdLineEdit"));
    QTest::keyClicks(client, QStringLiteral("clinic"));
    QTest::keyClick(client, Qt::Key_Return);
    int most = 0;
    // The condition also records the highest number of requests seen on each try. A peak between
    // two tries would be missed, so the server's own count is checked as well.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        most = std::max(most, dialog.GetRunningRequests());
        for (int c = 0; c < 20; ++c)
            if (!Find(tree, QStringLiteral("clinic%1/000%1").arg(c, 2, 10, QLatin1Char('0'))))
                return false;
        return true;
    }, 60000));
    EXPECT_LE(most, FTPManagementDialog::kMaxSessions);
    QFile counted(sessions);
    ASSERT_TRUE(counted.open(QIODevice::ReadOnly));
    // The server may still be closing a finished session's connection when its successor opens:
    // at most one such connection per session. Without the limit it sees all 21 listings at once.
    EXPECT_LE(counted.readAll().trimmed().toInt(), 2 * FTPManagementDialog::kMaxSessions);
}

// The threads of this process, as the system counts them.
int CountThreads()
{
    // Linux keeps one directory per thread here, and the two dot entries are left out of the
    // count.
    return int(QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

TEST_F(FTPManagementDialogTest, ClosingTheWindowEndsItsSessionsWithIt)
{
    m_server.reset();
    const ZelkTest::FtpHold hold = HoldOn(QStringLiteral("ABC_clinic"), 1);
    StartExchange(QString(), hold);
    // Threads that exist already, for whatever reason, are part of this number. The test asks only
    // that the window adds none that stay.
    const int before = CountThreads();
    // Created on the heap so that the test can destroy it while a request is running.
    auto* dialog = new FTPManagementDialog(nullptr);
    QTreeWidgetItem* clinic = WaitForItem(dialog->GetTree(), QStringLiteral("ABC_clinic"));
    ASSERT_NE(clinic, nullptr);
    clinic->setExpanded(true);
    ASSERT_TRUE(WaitUntilHeld(hold));
    // The main listing is done, so the one request left is the held one.
    ASSERT_EQ(dialog->GetRunningRequests(), 1);

    // As the main window takes it along when it closes: a session left running would outlive the
    // program's end.
    delete dialog;
    // The wait is much shorter than the one second the server holds the request. A session simply
    // left to run until the server answers would still be counted here.
    EXPECT_TRUE(QTest::qWaitFor([&] { return CountThreads() <= before; }, 300))
        << CountThreads() << " threads, " << before << " before the window";
}

} // namespace
