// The dialogs a user opens from the window's menus, worked with the keyboard: Tab reaches each of
// their fields and buttons and never stays in one.
#include "MainWindowFixture.h"

#include "mainwindow/MainWindow.h"

#include "support/ActiveWindow.h"
#include "support/TabThrough.h"

#include <QApplication>
#include <QDateEdit>
#include <QDialog>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

using Vexa::MainWindow;
using Action = MainWindow::Action;

namespace {

class MainWindowDialogKeysTest : public MainWindowFixture {};

TEST_F(MainWindowDialogKeysTest, TabReachesEveryFieldAndButtonOfEachDialog)
{
    const struct {
        const char* what;
        Action command;
    } cases[] = {
        { "personal information", Action::OpenPersonalDialog },
        { "model information", Action::ModelProperties },
        { "lock study", Action::LockStudy },
        { "application settings", Action::ApplicationSettings },
        { "change language", Action::LanguageChanging },
        { "keyboard shortcuts", Action::ShortcutsSettings },
        { "about", Action::About },
        { "version history", Action::VersionHistory },
    };
    OpenWindowWithEmptyStudy(1100, 900);
    ASSERT_TRUE(ShowWindow());
    m_dialogs.execDialogs = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        bool opened = false;
        m_dialogs.beforeAccept = [&](QDialog* dialog) {
            ASSERT_TRUE(ZelkTest::ShowActive(dialog));
            opened = true;
            const QStringList unreached = ZelkTest::UnreachedByTab(dialog);
            EXPECT_TRUE(unreached.isEmpty()) << unreached.join(QLatin1Char('\n')).toStdString();
        };
        Trigger(c.command);
        EXPECT_TRUE(opened);
    }
}

// The personal data typed as a user types it, field after field with Tab: the birth date that
// shows "not set" lets Tab go on, and the place of birth takes what follows.
TEST_F(MainWindowDialogKeysTest, PersonalDataTypedFieldAfterFieldLandsInEachField)
{
    OpenWindowWithEmptyStudy(1100, 900);
    ASSERT_TRUE(ShowWindow());
    m_dialogs.execDialogs = true;
    QString name, surname, pesel, date, place;
    m_dialogs.beforeAccept = [&](QDialog* dialog) {
        ASSERT_TRUE(ZelkTest::ShowActive(dialog));
        auto* first = dialog->findChild<QLineEdit*>(QStringLiteral("nameLineEdit"));
        ASSERT_NE(first, nullptr);
        QTest::mouseClick(first, Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == first; }, ZelkTest::kEffectWaitMs));
        for (const char* text : { "Anna", "Kowalska", "12345678901", "", "Opole" }) {
            QTest::keyClicks(QApplication::focusWidget(), QString::fromUtf8(text));
            ASSERT_TRUE(ZelkTest::ClickKey(dialog, Qt::Key_Tab));
        }
        name = dialog->findChild<QLineEdit*>(QStringLiteral("nameLineEdit"))->text();
        surname = dialog->findChild<QLineEdit*>(QStringLiteral("surnameLineEdit"))->text();
        pesel = dialog->findChild<QLineEdit*>(QStringLiteral("peselLineEdit"))->text();
        date = dialog->findChild<QDateEdit*>(QStringLiteral("birthDateEdit"))->text();
        place = dialog->findChild<QLineEdit*>(QStringLiteral("birthPlaceLineEdit"))->text();
    };
    Trigger(Action::OpenPersonalDialog);
    EXPECT_EQ(name, QStringLiteral("Anna"));
    EXPECT_EQ(surname, QStringLiteral("Kowalska"));
    EXPECT_EQ(pesel, QStringLiteral("12345678901"));
    EXPECT_EQ(date, QStringLiteral("not set"));
    EXPECT_EQ(place, QStringLiteral("Opole"));
}

} // namespace
