#include "zelk/components/window/AccountDialog.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/components/tabframe/ProgressDialog.h"
#include "zelk/utils/APIUtils.h"

#include "support/ActiveWindow.h"
#include "support/FakeUserDialogs.h"
#include "support/TempDir.h"
#include "utils/net/PythonServer.h"
#include "utils/net/TlsServerTest.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

using Zelk::Components::AccountDialog;

namespace {

using AccountSettings = Zelk::ApplicationSettings::ApplicationSettings;

const char* const kAccountEmail = "dr@example.com";
const QString kAccountPassword = QString::fromUtf8("p&ss=+word \xc5\xbc");

// Five orders: three known statuses, an unknown one and an entry with most fields missing.
const char* const kFiveOrders = R"([
 {"barcode": "1001", "patient_number": "P-1", "order": {"id": 11, "created_at": "2020-02-03T09:00:00"},
  "model": {"file_name": "C:\\cases\\anna.vexa", "status": 1, "patient_name": "Anna"}},
 {"barcode": "1002", "patient_number": "P-2", "order": {"id": 12, "created_at": "2021-05-01T10:00:00"},
  "model": {"file_name": "a/..\\b/../../x.stl", "status": 2, "patient_name": "Jan"}},
 {"barcode": "1003", "patient_number": "P-3", "order": {"id": 13, "created_at": "2019-01-01T08:00:00"},
  "model": {"file_name": "noext", "status": 3, "patient_name": "Ola"}},
 {"barcode": "1004", "order": {"id": 14, "created_at": "2022-07-07T07:07:07"}, "model": {"status": 7}},
 {"barcode": "1005", "order": {"created_at": "2018-01-01T00:00:00"}}
])";

QByteArray ServedModel()
{
    QByteArray bytes(70000, '\0');
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = char((i * 13 + 5) % 251);
    return bytes;
}

class AccountDialogTest : public ZelkTest::TlsServerTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(s_ready);
        ResetLogIn();
        m_savedLogin = AccountSettings::Instance().GetOrderServiceLogin();
        m_savedRemember = AccountSettings::Instance().GetOrderServiceRememberLogin();
        m_savedWorking = AccountSettings::Instance().GetWorkingDirectory();
    }

    void TearDown() override
    {
        ResetLogIn();
        AccountSettings& settings = AccountSettings::Instance();
        settings.SetOrderServiceLogin(m_savedLogin, m_savedRemember);
        settings.SetWorkingDirectory(m_savedWorking);
        settings.SetOpenPath(std::wstring(), false);
        settings.orderServiceAddress.clear();
    }

    static void ResetLogIn()
    {
        AccountSettings& settings = AccountSettings::Instance();
        settings.LoggedIn = false;
        settings.Token.clear();
        settings.UserId.clear();
    }

    // Starts the service with the fixtures written so far.
    void StartService()
    {
        m_server = ZelkTest::StartHttpsServer(s_certs->Path(), QStringLiteral("server"), m_record.Path(), m_files.Path());
        ASSERT_TRUE(m_server);
        AccountSettings::Instance().orderServiceAddress = QStringLiteral("https://127.0.0.1:%1").arg(m_server->Port());
    }

    static Zelk::Utils::APIUtils* Api(AccountDialog& dialog) { return dialog.findChild<Zelk::Utils::APIUtils*>(); }

    static bool WaitFor(const std::function<bool()>& condition) { return QTest::qWaitFor(condition, 20000); }

    // Types the account into the log-in page and presses "Log in".
    static void LogInAs(AccountDialog& dialog, const QString& email, const QString& password, bool remember)
    {
        auto* login = dialog.findChild<QLineEdit*>(QStringLiteral("loginLineEdit"));
        auto* pass = dialog.findChild<QLineEdit*>(QStringLiteral("passwordLineEdit"));
        auto* box = dialog.findChild<QCheckBox*>(QStringLiteral("rememberCheckBox"));
        ASSERT_TRUE(login && pass && box);
        login->setText(email);
        pass->setText(password);
        box->setChecked(remember);
        dialog.findChild<QPushButton*>(QStringLiteral("loginPushButton"))->click();
    }

    static QTableWidget* Orders(AccountDialog& dialog)
    {
        return dialog.findChild<QTableWidget*>(QStringLiteral("modelTableWidget"));
    }

    // Logs in and waits for the order list of the account page.
    void OpenAccountPage(AccountDialog& dialog)
    {
        ASSERT_TRUE(ZelkTest::ShowActive(&dialog));
        QSignalSpy list(Api(dialog), &Zelk::Utils::APIUtils::ModelListAvaiable);
        QSignalSpy success(Api(dialog), &Zelk::Utils::APIUtils::LogInSuccess);
        LogInAs(dialog, QString::fromLatin1(kAccountEmail), kAccountPassword, false);
        ASSERT_TRUE(success.wait(20000));
        ASSERT_TRUE(list.wait(20000));
    }

    // Order ids of the rows shown, top to bottom.
    static QStringList ShownOrderIds(QTableWidget* table)
    {
        QStringList ids;
        for (int row = 0; row < table->rowCount(); ++row)
            if (!table->isRowHidden(row))
                ids << table->item(row, 0)->text();
        return ids;
    }

    static void DoubleClickRowWithId(QTableWidget* table, const QString& id)
    {
        for (int row = 0; row < table->rowCount(); ++row) {
            if (table->item(row, 0)->text() != id)
                continue;
            const QRect rect = table->visualItemRect(table->item(row, 1));
            QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
            QTest::mouseDClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
            return;
        }
        ADD_FAILURE() << "no row " << id.toStdString();
    }

    FakeUserDialogs m_dialogs;
    ZelkTest::TempDir m_record;
    ZelkTest::TempDir m_files;
    ZelkTest::TempDir m_target;
    std::unique_ptr<ZelkTest::PythonServer> m_server;
    std::wstring m_savedLogin;
    bool m_savedRemember = false;
    std::wstring m_savedWorking;
};

QColor LightColour(AccountDialog& dialog)
{
    const QPixmap light = dialog.findChild<QLabel*>(QStringLiteral("serverLightLabel"))->pixmap(Qt::ReturnByValue);
    return light.isNull() ? QColor() : light.toImage().pixelColor(0, 0);
}

TEST(AccountDialogNames, ProposedFileNameIsTheLastComponent)
{
    const struct {
        const char* remote;
        const char* proposed;
    } rows[] = {
        { "a/..\\b/../../x", "x" },
        { "C:\\cases\\anna.vexa", "anna.vexa" },
        { "cases/bob.vexa", "bob.vexa" },
        { "plain", "plain" },
        { "", "model.vexa" },
        { ".", "model.vexa" },
        { "..", "model.vexa" },
        { "dir/..", "model.vexa" },
        { "dir\\", "model.vexa" },
    };
    for (const auto& row : rows)
        EXPECT_EQ(AccountDialog::ProposedFileName(QString::fromLatin1(row.remote)), QString::fromLatin1(row.proposed))
            << row.remote;
}

TEST_F(AccountDialogTest, ProbeSetsTheServerLight)
{
    const struct {
        const char* name;
        const char* probe; // null: the service's own answer to empty credentials (a message)
        QString text;
        bool critical;
        QColor light;
    } rows[] = {
        { "empty object", "{}", QStringLiteral("Server unavailable"), true, Qt::red },
        { "answer without token", nullptr, QStringLiteral("Server available"), false, Qt::green },
        { "answer with token", R"({"token": "t"})", QStringLiteral("Server unavailable"), false, Qt::red },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        QFile::remove(m_files.FilePath(QStringLiteral("probe.json")));
        if (row.probe)
            m_files.WriteFile(QStringLiteral("probe.json"), row.probe);
        StartService();
        m_dialogs.criticals.clear();
        AccountDialog dialog(nullptr, false);
        // The client handles each reply before this spy hears of it.
        QSignalSpy replied(Api(dialog)->findChild<QNetworkAccessManager*>(), &QNetworkAccessManager::finished);
        ASSERT_TRUE(replied.wait(20000));
        EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("serverTextLabel"))->text(), row.text);
        EXPECT_EQ(m_dialogs.criticals.contains(QStringLiteral("Server / Server is unavailable")), row.critical);
        EXPECT_EQ(LightColour(dialog), row.light);
        m_server.reset();
    }
}

TEST_F(AccountDialogTest, LogInRemembersTheFlagAtOnceAndTheLoginOnlyAfterSuccess)
{
    StartService();
    const struct {
        const char* name;
        bool remember;
        QString password;
        bool success;
        std::wstring storedLogin;
    } rows[] = {
        { "remembered, refused", true, QStringLiteral("wrong"), false, L"old@example.com" },
        { "not remembered, accepted", false, kAccountPassword, true, L"old@example.com" },
        { "remembered, accepted", true, kAccountPassword, true, L"dr@example.com" },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ResetLogIn();
        AccountSettings::Instance().SetOrderServiceLogin(L"old@example.com", !row.remember);
        m_dialogs.criticals.clear();
        m_dialogs.informations.clear();
        AccountDialog dialog(nullptr, false);
        ASSERT_TRUE(ZelkTest::ShowActive(&dialog));
        QSignalSpy success(Api(dialog), &Zelk::Utils::APIUtils::LogInSuccess);
        QSignalSpy failure(Api(dialog), &Zelk::Utils::APIUtils::LogInFailure);
        LogInAs(dialog, QString::fromLatin1(kAccountEmail), row.password, row.remember);
        EXPECT_EQ(AccountSettings::Instance().GetOrderServiceRememberLogin(), row.remember);
        ASSERT_TRUE(ZelkTest::WaitForEither(success, failure, 20000));
        EXPECT_EQ(AccountSettings::Instance().GetOrderServiceLogin(), row.storedLogin);
        EXPECT_EQ(AccountSettings::Instance().LoggedIn, row.success);
        if (row.success) {
            EXPECT_TRUE(m_dialogs.informations.contains(QStringLiteral("Log in successful! / You are now logged in.")));
            EXPECT_TRUE(WaitFor([&] { return Orders(dialog) != nullptr; }));
            // The log-in page goes at the next turn of the event loop.
            EXPECT_TRUE(WaitFor([&] { return dialog.findChild<QLineEdit*>(QStringLiteral("passwordLineEdit")) == nullptr; }));
        } else {
            EXPECT_TRUE(m_dialogs.criticals.contains(QStringLiteral("Log in failed! / Wrong e-mail or password")));
            EXPECT_NE(dialog.findChild<QLineEdit*>(QStringLiteral("passwordLineEdit")), nullptr);
        }
    }

    // A remembered log-in fills the next log-in page; the password is never kept.
    ResetLogIn();
    AccountDialog next(nullptr, false);
    EXPECT_TRUE(next.findChild<QCheckBox*>(QStringLiteral("rememberCheckBox"))->isChecked());
    EXPECT_EQ(next.findChild<QLineEdit*>(QStringLiteral("loginLineEdit"))->text(), QString::fromLatin1(kAccountEmail));
    EXPECT_TRUE(next.findChild<QLineEdit*>(QStringLiteral("passwordLineEdit"))->text().isEmpty());

    // Unticked: the next page starts empty, although the settings keep the last login.
    AccountSettings::Instance().SetOrderServiceLogin(L"dr@example.com", false);
    AccountDialog unticked(nullptr, false);
    EXPECT_FALSE(unticked.findChild<QCheckBox*>(QStringLiteral("rememberCheckBox"))->isChecked());
    EXPECT_TRUE(unticked.findChild<QLineEdit*>(QStringLiteral("loginLineEdit"))->text().isEmpty());
    EXPECT_EQ(AccountSettings::Instance().GetOrderServiceLogin(), L"dr@example.com");
}

TEST_F(AccountDialogTest, LogInLastsForTheRunUntilLogOut)
{
    m_files.WriteFile(QStringLiteral("models.json"), kFiveOrders);
    StartService();
    {
        AccountDialog dialog(nullptr, false);
        OpenAccountPage(dialog);
        EXPECT_EQ(Orders(dialog)->rowCount(), 5);
    }
    // A second opening in the run shows the account page at once.
    AccountDialog again(nullptr, false);
    ASSERT_NE(Orders(again), nullptr);
    EXPECT_EQ(again.findChild<QLineEdit*>(QStringLiteral("loginLineEdit")), nullptr);

    // Log out while the new order list is on its way: the late list changes nothing.
    QSignalSpy list(Api(again), &Zelk::Utils::APIUtils::ModelListAvaiable);
    again.findChild<QPushButton*>(QStringLiteral("logOutPushButton"))->click();
    EXPECT_FALSE(AccountSettings::Instance().LoggedIn);
    EXPECT_TRUE(AccountSettings::Instance().Token.isEmpty());
    ASSERT_TRUE(list.wait(20000));
    QTest::qWait(50);
    EXPECT_EQ(Orders(again), nullptr);
    EXPECT_NE(again.findChild<QLineEdit*>(QStringLiteral("loginLineEdit")), nullptr);
}

TEST_F(AccountDialogTest, LoginOnlyModeEndsWithTheUserInformation)
{
    const struct {
        const char* name;
        const char* info; // null: the service's user with id 42
        int result;       // -1: still open
    } rows[] = {
        { "user id", nullptr, QDialog::Accepted },
        { "no user id", R"({"email": "dr@example.com"})", QDialog::Rejected },
        { "id 0", R"({"id": 0})", QDialog::Rejected },
        { "no user information", "{}", -1 },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ResetLogIn();
        QFile::remove(m_files.FilePath(QStringLiteral("userinfo.json")));
        if (row.info)
            m_files.WriteFile(QStringLiteral("userinfo.json"), row.info);
        StartService();
        AccountDialog dialog(nullptr, true);
        QSignalSpy finished(&dialog, &QDialog::finished);
        QSignalSpy unavailable(Api(dialog), &Zelk::Utils::APIUtils::UserInfoUnavailable);
        dialog.open();
        LogInAs(dialog, QString::fromLatin1(kAccountEmail), kAccountPassword, false);
        if (row.result < 0) {
            ASSERT_TRUE(unavailable.wait(20000));
            QTest::qWait(50);
            EXPECT_TRUE(finished.isEmpty());
            EXPECT_TRUE(dialog.isVisible());
            EXPECT_EQ(Orders(dialog), nullptr);
        } else {
            ASSERT_TRUE(finished.wait(20000));
            EXPECT_EQ(finished.first().at(0).toInt(), row.result);
            EXPECT_EQ(Orders(dialog), nullptr);
        }
        m_server.reset();
    }
}

TEST_F(AccountDialogTest, OrderTableShowsTheOrdersNewestFirstAndFiltersByStatus)
{
    m_files.WriteFile(QStringLiteral("models.json"), kFiveOrders);
    StartService();
    AccountDialog dialog(nullptr, false);
    OpenAccountPage(dialog);
    QTableWidget* table = Orders(dialog);
    ASSERT_EQ(table->columnCount(), 5);
    QStringList titles;
    for (int c = 0; c < 5; ++c)
        titles << table->horizontalHeaderItem(c)->text();
    EXPECT_EQ(titles, QStringList({ "  Order ID  ", "  Patient's name  ", "  Patient's number  ", "  Status  ",
                          "  Created at  " }));
    auto* tabs = dialog.findChild<QTabWidget*>(QStringLiteral("accountTabWidget"));
    EXPECT_EQ(tabs->tabText(0), QStringLiteral("  3D Models  "));

    // Newest first; a new list shows every order.
    EXPECT_EQ(ShownOrderIds(table), QStringList({ "14", "12", "11", "13", "0" }));
    EXPECT_EQ(table->item(0, 3)->text(), QString());
    EXPECT_EQ(table->item(1, 3)->text(), QStringLiteral("Realized"));
    EXPECT_EQ(table->item(1, 1)->text(), QStringLiteral("Jan"));
    EXPECT_EQ(table->item(1, 2)->text(), QStringLiteral("P-2"));
    EXPECT_EQ(table->item(1, 4)->data(Qt::DisplayRole).toDateTime(), QDateTime(QDate(2021, 5, 1), QTime(10, 0)));
    // Missing fields read 0 or empty.
    for (int c = 1; c < 4; ++c)
        EXPECT_TRUE(table->item(4, c)->text().isEmpty()) << c;

    auto* filter = dialog.findChild<QComboBox*>(QStringLiteral("statusFilterComboBox"));
    EXPECT_EQ(filter->currentIndex(), 3);
    const struct {
        int index;
        QStringList shown;
    } filters[] = {
        { 0, { "11" } }, { 1, { "12" } }, { 2, { "13" } }, { 3, { "14", "12", "11", "13", "0" } },
    };
    for (const auto& row : filters) {
        filter->setCurrentIndex(row.index);
        EXPECT_EQ(ShownOrderIds(table), row.shown) << row.index;
    }

    // "Refresh" brings a new list, which puts the filter back to "All".
    filter->setCurrentIndex(1);
    QSignalSpy list(Api(dialog), &Zelk::Utils::APIUtils::ModelListAvaiable);
    dialog.findChild<QPushButton*>(QStringLiteral("refreshOrdersPushButton"))->click();
    ASSERT_TRUE(list.wait(20000));
    EXPECT_EQ(filter->currentIndex(), 3);
    EXPECT_EQ(ShownOrderIds(table).size(), 5);
}

TEST_F(AccountDialogTest, DownloadByBarCodeSavesTheModelAndHandsItOver)
{
    m_files.WriteFile(QStringLiteral("models.json"), kFiveOrders);
    m_files.WriteFile(QStringLiteral("model-1002.bin"), ServedModel());
    StartService();
    AccountSettings::Instance().SetOpenPath(m_target.Path().toStdWString(), true);
    AccountDialog dialog(nullptr, false);
    OpenAccountPage(dialog);
    QTableWidget* table = Orders(dialog);

    // "Download" without a selection asks for one.
    table->clearSelection();
    dialog.findChild<QPushButton*>(QStringLiteral("downloadOrderPushButton"))->click();
    EXPECT_TRUE(m_dialogs.informations.contains(QStringLiteral("Selection error / Please select model to download")));
    EXPECT_TRUE(m_dialogs.proposedPaths.isEmpty());

    const QString chosen = m_target.FilePath(QStringLiteral("sub/../saved.vexa"));
    QDir().mkpath(m_target.FilePath(QStringLiteral("sub")));
    m_dialogs.nextSaveFile = chosen;
    QSignalSpy open(&dialog, &AccountDialog::OpenModel);
    QSignalSpy finished(&dialog, &QDialog::finished);
    DoubleClickRowWithId(table, QStringLiteral("12"));
    ASSERT_EQ(m_dialogs.proposedPaths.size(), 1);
    // The server's "a/..\b/../../x.stl" is proposed as "x" in the open path.
    EXPECT_EQ(m_dialogs.proposedPaths.first(), m_target.FilePath(QStringLiteral("x")));
    EXPECT_EQ(m_dialogs.filters.last(), QStringLiteral("Vexa Files (*.vexa)"));
    EXPECT_EQ(QString::fromStdWString(AccountSettings::Instance().GetWorkingDirectory()),
              m_target.FilePath(QStringLiteral("sub/../")));
    ASSERT_TRUE(open.wait(20000));
    EXPECT_EQ(open.first().at(0).toString(), chosen);
    EXPECT_EQ(QProcess::execute(QStringLiteral("cmp"), { chosen, m_files.FilePath(QStringLiteral("model-1002.bin")) }), 0);
    EXPECT_FALSE(dialog.isVisible());
    QTest::qWait(20);
    for (auto* progress : dialog.findChildren<Zelk::Components::ProgressDialog*>())
        EXPECT_FALSE(progress->isVisible());
}

TEST_F(AccountDialogTest, FailedDownloadKeepsTheFileAndTheDialog)
{
    // The order with bar code 500 fails on the server with HTTP 500.
    m_files.WriteFile(QStringLiteral("models.json"),
                      R"([{"barcode": "500", "order": {"id": 5, "created_at": "2020-01-01T00:00:00"},
                         "model": {"file_name": "m.vexa", "status": 1}}])");
    StartService();
    AccountDialog dialog(nullptr, false);
    OpenAccountPage(dialog);
    const QString existing = m_target.WriteFile(QStringLiteral("kept.vexa"), "the user's own study");
    m_dialogs.nextSaveFile = existing;
    QTableWidget* table = Orders(dialog);
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, table->visualItemRect(table->item(0, 1)).center());
    QSignalSpy finish(Api(dialog), &Zelk::Utils::APIUtils::Finish);
    QSignalSpy open(&dialog, &AccountDialog::OpenModel);
    dialog.findChild<QPushButton*>(QStringLiteral("downloadOrderPushButton"))->click();
    auto* progress = dialog.findChild<Zelk::Components::ProgressDialog*>();
    ASSERT_NE(progress, nullptr);
    EXPECT_TRUE(progress->isVisible());
    QPointer<Zelk::Components::ProgressDialog> watched(progress);
    ASSERT_TRUE(finish.wait(20000));
    QTest::qWait(20);
    EXPECT_TRUE(!watched || !watched->isVisible());
    ASSERT_EQ(m_dialogs.criticals.size(), 1);
    EXPECT_TRUE(m_dialogs.criticals.first().startsWith(QStringLiteral("Downlaod error / ")));
    EXPECT_TRUE(open.isEmpty());
    EXPECT_TRUE(dialog.isVisible());
    QFile file(existing);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("the user's own study"));
}

TEST_F(AccountDialogTest, FailedOrderListSaysSo)
{
    m_files.WriteFile(QStringLiteral("models.json"), R"({"message": "internal error"})");
    m_files.WriteFile(QStringLiteral("models.status"), "500");
    StartService();
    AccountDialog dialog(nullptr, false);
    ASSERT_TRUE(ZelkTest::ShowActive(&dialog));
    QSignalSpy failed(Api(dialog), &Zelk::Utils::APIUtils::ModelListUnavailable);
    LogInAs(dialog, QString::fromLatin1(kAccountEmail), kAccountPassword, false);
    ASSERT_TRUE(failed.wait(20000));
    auto* state = dialog.findChild<QLabel*>(QStringLiteral("orderListStateLabel"));
    ASSERT_NE(state, nullptr);
    EXPECT_TRUE(state->isVisible());
    EXPECT_TRUE(state->text().startsWith(QStringLiteral("The list of orders could not be loaded")));
    EXPECT_EQ(Orders(dialog)->rowCount(), 0);
}

} // namespace
