/*
 * Puts up Qt's modal file and message boxes behind an interface whose active instance can be
 * swapped, so callers go through Current() instead of calling Qt.
 */
#include "mainwindow/UserDialogs.h"

#include <QFileDialog>
#include <QMessageBox>

namespace Vexa {

namespace {

UserDialogs* g_current = nullptr;

} // namespace

UserDialogs::~UserDialogs() = default;

QString UserDialogs::GetOpenFileName(QWidget* parent, const QString& caption, const QString& folder,
    const QString& filter)
{
    return QFileDialog::getOpenFileName(parent, caption, folder, filter);
}

void UserDialogs::ShowCritical(QWidget* parent, const QString& title, const QString& text)
{
    QMessageBox::critical(parent, title, text, QMessageBox::Ok);
}

UserDialogs& UserDialogs::Current()
{
    static UserDialogs real;
    return g_current ? *g_current : real;
}

// Borrowed, never deleted here; null brings back the built-in instance.
void UserDialogs::SetCurrent(UserDialogs* dialogs) { g_current = dialogs; }

} // namespace Vexa
