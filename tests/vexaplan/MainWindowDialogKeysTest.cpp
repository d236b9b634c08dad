// The dialogs a user opens from the window's menus, worked with the keyboard: Tab reaches each of
// their fields and buttons and never stays in one.
#include "MainWindowFixture.h"

#include "mainwindow/MainWindow.h"

#include "support/ActiveWindow.h"
#include "support/StlFiles.h"
#include "support/TabThrough.h"

#include <QApplication>
#include <QDateEdit>
#include <QDialog>
#include <QFile>
#include <QTabBar>
#include <QTabWidget>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

using Vexa::MainWindow;
using Action = MainWindow::Action;

namespace {

class MainWindowDialogKeysTest : public MainWindowFixture {};

TEST_F(MainWindowDialogKeysTest, TabReachesEveryFieldAndButtonOfEachDialog)
{
    // A command of the window by its number, or by its object name where it has none.
    const struct {
        const char* what;
        Action command;
        const char* name;
    } cases[] = {
        { "personal information", Action::OpenPersonalDialog, nullptr },
        { "model information", Action::ModelProperties, nullptr },
        { "lock study", Action::LockStudy, nullptr },
        { "application settings", Action::ApplicationSettings, nullptr },
        { "change language", Action::LanguageChanging, nullptr },
        { "keyboard shortcuts", Action::ShortcutsSettings, nullptr },
        { "about", Action::About, nullptr },
        { "version history", Action::VersionHistory, nullptr },
        { "STL import options", Action::About, "ImportSTLFileAction" },
    };
    const QString stl = m_dir.FilePath(QStringLiteral("jaw.stl"));
    {
        QFile file(stl);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(ZelkTest::TetrahedronStl());
    }
    m_dialogs.nextFile = stl;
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
            // Each page of a dialog with pages, as the user picks it.
            for (QTabWidget* pages : dialog->findChildren<QTabWidget*>()) {
                for (int page = 1; page < pages->count(); ++page) {
                    if (!pages->isTabEnabled(page))
                        continue;
                    SCOPED_TRACE(pages->tabText(page).toStdString());
                    QTest::mouseClick(pages->tabBar(), Qt::LeftButton, Qt::NoModifier,
                        pages->tabBar()->tabRect(page).center());
                    ASSERT_EQ(pages->currentIndex(), page);
                    const QStringList onPage = ZelkTest::UnreachedByTab(dialog);
                    EXPECT_TRUE(onPage.isEmpty()) << onPage.join(QLatin1Char('\n')).toStdString();
                }
            }
        };
        if (c.name)
            Trigger(c.name);
        else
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
