// The viewer of update-site pages: the address history, the tool bar's steps, a page that cannot be
// fetched, and the page a package list object shows while updates are installed.
#include "programs/older/IconToolButton.h"
#include "programs/suite/UpdateOptions.h"
#include "programs/suite/UpdaterStartup.h"
#include "programs/suite/UpdaterWindow.h"
#include "programs/suite/ViewerWindow.h"
#include "support/ActiveWindow.h"
#include "support/FakeUserDialogs.h"
#include "support/TempDir.h"
#include "utils/net/PythonServer.h"
#include "utils/net/TlsServerTest.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTimer>
#include <QToolBar>

#include <gtest/gtest.h>

namespace {

// Runs a viewer against a loopback HTTPS server that offers two small pages: A, which links to B,
// and B. Their titles differ, so the window title tells which page is shown. m_program is an empty
// program folder whose options keep their defaults unless a test writes a settings file there.
class ViewerWindowTest : public ZelkTest::TlsServerTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(s_ready);
        // The server is given the folder, not the pages. They are written after it has started,
        // and a test may replace one while it runs.
        m_server = std::make_unique<ZelkTest::PythonServer>(ZelkTest::NetScript(QStringLiteral("https_server.py")),
            QStringList { QStringLiteral("--record"), m_record.Path(), QStringLiteral("--files"), m_files.Path() }
                + ZelkTest::CertificateArguments(s_certs->Path(), QStringLiteral("server")));
        ASSERT_TRUE(m_server->Start()) << m_server->Error().toStdString();
        m_files.WriteFile(QStringLiteral("a.html"), "<html><head><title>Page A</title></head><body><a href=\"b.html\">to B</a></body></html>");
        m_files.WriteFile(QStringLiteral("b.html"), "<html><head><title>Page B</title></head><body>B</body></html>");
        m_options = std::make_unique<Suite::UpdateOptions>(m_program.Path());
    }

    QString Address(const char* page) const { return QStringLiteral("https://127.0.0.1:%1/files/%2").arg(m_server->Port()).arg(QString::fromLatin1(page)); }

    // Enters an address as a user does. The old text is selected first, so the typed one replaces
    // it and is not added to it; the Return key opens the page.
    static void TypeAddress(Suite::ViewerWindow& viewer, const QString& address)
    {
        QLineEdit* field = viewer.findChild<QComboBox*>(QStringLiteral("cboAddress"))->lineEdit();
        field->selectAll();
        QTest::keyClicks(field, address);
        QTest::keyClick(field, Qt::Key_Return);
    }

    // Presses the tool bar button of the key when the user finds it enabled.
    static bool Press(Suite::ViewerWindow& viewer, const char* key)
    {
        auto* bar = viewer.findChild<QToolBar*>(QStringLiteral("tbToolBar"));
        // The actions are found by object name, so the check does not depend on the language of
        // the tool bar. A missing action and a disabled one give the same answer, false, and
        // nothing is clicked.
        QAction* action = bar->findChild<QAction*>(QString::fromLatin1(key));
        if (!action || !action->isEnabled())
            return false;
        QTest::mouseClick(bar->widgetForAction(action), Qt::LeftButton);
        return true;
    }

    ZelkTest::TempDir m_files, m_record, m_program;
    std::unique_ptr<ZelkTest::PythonServer> m_server;
    std::unique_ptr<Suite::UpdateOptions> m_options;
};

} // namespace

TEST_F(ViewerWindowTest, VisitedAddressesAreKeptOnceLatestFirst)
{
    Suite::ViewerWindow viewer(*m_options);
    viewer.Open(Address("a.html"));
    ASSERT_TRUE(ZelkTest::ShowActive(&viewer));
    EXPECT_EQ(viewer.windowTitle(), QStringLiteral("Page A"));
    TypeAddress(viewer, Address("b.html"));
    EXPECT_EQ(viewer.windowTitle(), QStringLiteral("Page B"));
    TypeAddress(viewer, Address("a.html"));
    // Three pages were opened, A, B and A again, but the list has two entries: opening a known
    // address moves it to the front.
    EXPECT_EQ(viewer.History(), (QStringList { Address("a.html"), Address("b.html") }));

    // Nothing has been stepped back from yet, so there is no page to go forward to.
    EXPECT_FALSE(Press(viewer, "Forward"));
    ASSERT_TRUE(Press(viewer, "Back"));
    EXPECT_EQ(viewer.windowTitle(), QStringLiteral("Page B"));
    // Going back also counts as a visit and moves B to the front of the list. The list therefore
    // shows the order of the last visits and cannot serve as the path that Back and Forward
    // follow.
    EXPECT_EQ(viewer.History(), (QStringList { Address("b.html"), Address("a.html") }));
    ASSERT_TRUE(Press(viewer, "Forward"));
    EXPECT_EQ(viewer.windowTitle(), QStringLiteral("Page A"));
    ASSERT_TRUE(Press(viewer, "Home"));
    EXPECT_EQ(viewer.windowTitle(), QStringLiteral("Page A"));
    EXPECT_FALSE(Press(viewer, "Search")) << "no search page to go to";

    // A click on the page's link.
    auto* browser = viewer.findChild<QTextBrowser*>(QStringLiteral("brwWebBrowser"));
    QTextCursor onLink(browser->document());
    // The page's text is just the link "to B", so position 2 lies inside it. The cursor's
    // rectangle is in the coordinates of the viewport, which is why the mouse events go there and
    // not to the browser itself.
    onLink.setPosition(2);
    const QPoint link = browser->cursorRect(onLink).center();
    QTest::mouseMove(browser->viewport(), link);
    QTest::mouseClick(browser->viewport(), Qt::LeftButton, Qt::NoModifier, link);
    EXPECT_EQ(viewer.windowTitle(), QStringLiteral("Page B"));
    // The link says only "b.html". The list has the full address, so it was resolved against the
    // address of page A.
    EXPECT_EQ(viewer.History().value(0), Address("b.html"));

    // A page changed on the server shows after Refresh.
    m_files.WriteFile(QStringLiteral("b.html"), "<html><head><title>Page B again</title></head><body>B</body></html>");
    // The address is the same as before, so only a new request to the server can bring the changed
    // title.
    ASSERT_TRUE(Press(viewer, "Refresh"));
    EXPECT_EQ(viewer.windowTitle(), QStringLiteral("Page B again"));
}

TEST_F(ViewerWindowTest, AnUnreachablePageSaysWhyAndAnEmptyAddressOpensNothing)
{
    Suite::ViewerWindow viewer(*m_options);
    // The server runs but has no such file. The viewer shows a page of its own with a fixed title
    // and names the address in its text.
    viewer.Open(Address("missing.html"));
    ASSERT_TRUE(ZelkTest::ShowActive(&viewer));
    EXPECT_EQ(viewer.windowTitle(), QStringLiteral("The page cannot be shown"));
    EXPECT_TRUE(viewer.findChild<QTextBrowser*>()->toPlainText().contains(QStringLiteral("missing.html")));

    // Pages come over HTTPS only: a plain address is refused by name.
    const QString plain = QStringLiteral("http://127.0.0.1:%1/files/a.html").arg(m_server->Port());
    viewer.Open(plain);
    EXPECT_EQ(viewer.windowTitle(), QStringLiteral("The page cannot be shown"));
    EXPECT_TRUE(viewer.findChild<QTextBrowser*>()->toPlainText().contains(plain + QStringLiteral(" is not an HTTPS address")))
        << viewer.findChild<QTextBrowser*>()->toPlainText().toStdString();

    Suite::ViewerWindow empty(*m_options);
    // With no address there is neither a history entry nor an error page: the window stays blank.
    empty.Open(QString());
    EXPECT_TRUE(empty.History().isEmpty());
    EXPECT_TRUE(empty.findChild<QTextBrowser*>()->toPlainText().isEmpty());
}

TEST_F(ViewerWindowTest, AnObjectToViewOpensItsPageWhileUpdatesAreInstalled)
{
    // A package list with one object whose action is to be viewed. The page opened is the one
    // named by ZipFile, a.html, whose title is checked at the end; RealName names a file that the
    // server does not have.
    m_files.WriteFile(QStringLiteral("InfoAU.txt"),
        "[Objects]\r\n00=Notice\r\n"
        "[Notice]\r\nStatus=1\r\nGroup=bin\r\nLabel=Notice\r\nRealName=notice.htm\r\nType=TextHtml\r\nActions=View\r\nZipFile=a.html\r\n");
    // The site address ends with a slash, so the list and the page named in it are found below it
    // as /files/InfoAU.txt and /files/a.html.
    m_program.WriteFile(QStringLiteral("AutomaticUpdate.ini"),
        QStringLiteral("[Siti]\r\n0=https://127.0.0.1:%1/files/\r\n").arg(m_server->Port()).toLocal8Bit());
    Suite::UpdaterContext context;
    QString error;
    ASSERT_TRUE(Suite::UpdaterStartup::Prepare(m_program.Path(), QString(), context, error));
    FakeUserDialogs dialogs;
    Suite::UpdaterWindow window(context);
    ASSERT_TRUE(ZelkTest::ShowActive(&window));
    for (auto* button : window.findChildren<Older::IconToolButton*>())
        if (button->Index() == Suite::UpdaterWindow::WebPage)
            QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
    auto* verify = window.findChild<QPushButton*>(QStringLiteral("cmdVerify"));
    auto* apply = window.findChild<QPushButton*>(QStringLiteral("cmdApply"));
    // The click returns only after the list has been fetched and compared, so the state of the
    // other button can be checked right away.
    QTest::mouseClick(verify, Qt::LeftButton);
    ASSERT_TRUE(apply->isEnabled());

    QString shownTitle;
    QTimer answer;
    // The viewer opens as a modal window while updates are installed, so the click on the apply
    // button does not return until it is closed. This timer runs inside the viewer's event loop
    // and closes it; it has to be started before that click, or the test would hang.
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto* viewer = qobject_cast<Suite::ViewerWindow*>(QApplication::activeModalWidget());
        // With an interval of 0 the timer fires again and again, also before the viewer is open or
        // while another modal window is on top. Those rounds do nothing.
        if (!viewer)
            return;
        // Read before the OK button is pressed, because the viewer may be gone afterwards.
        shownTitle = viewer->windowTitle();
        QTest::mouseClick(viewer->findChild<QPushButton*>(QStringLiteral("cmdOk")), Qt::LeftButton);
    });
    answer.start(0);
    QTest::mouseClick(apply, Qt::LeftButton);
    // The handler refers to local variables of this test, so it is stopped as soon as the
    // installation has returned.
    answer.stop();
    EXPECT_EQ(shownTitle, QStringLiteral("Page A"));
    EXPECT_FALSE(QApplication::activeModalWidget());
}
