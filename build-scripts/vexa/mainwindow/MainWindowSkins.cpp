// Skins: one style sheet for the whole application and an icon folder. Changing the skin swaps the
// sheet at once and, for the dark and light skins, the icons that follow the skin and the group
// boxes' hover style.
#include "mainwindow/MainWindow.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/components/GroupBox.h"

#include <QApplication>
#include <QFile>

namespace Vexa {

namespace {

using Settings = Zelk::ApplicationSettings::ApplicationSettings;

// The whole resource up to its first zero byte as Latin-1 text; empty when it does not open.
QString ReadStyleSheet(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QByteArray bytes = file.readAll();
    const int zero = bytes.indexOf('\0');
    if (zero >= 0)
        bytes.truncate(zero);
    return QString::fromLatin1(bytes);
}

} // namespace

QString MainWindow::GetGroupBoxHoverStyle(const QString& styleSheet)
{
    const int selector = styleSheet.indexOf(QLatin1String("QGroupBox#COLLAPSE_EXPAND"));
    if (selector < 0)
        return QString();
    const int open = styleSheet.indexOf(QLatin1Char('{'), selector);
    const int close = styleSheet.indexOf(QLatin1Char('}'), selector);
    if (open < 0 || close < 0 || close < open)
        return QString();
    return QStringLiteral("QGroupBox") + styleSheet.mid(open, close - open + 1);
}

void MainWindow::ApplySkin(int skin)
{
    Settings& settings = Settings::Instance();
    settings.SetLayout(skin);
    const char* const sheets[] = { ":/dark.qss", ":/light.qss", ":/beige.qss", ":/moon.qss", ":/grey.qss" };
    qApp->setStyleSheet(ReadStyleSheet(QLatin1String(sheets[skin])));
    if (skin == 0 || skin == 1)
        ApplySkinIcons();
    RepaintViews();
}

void MainWindow::ApplySkinIcons()
{
    UpdateSkin();
    QFile file(Settings::GetStyleSheetPath(Settings::Instance().GetLayout()));
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QString hover = GetGroupBoxHoverStyle(QString::fromUtf8(file.readAll()));
    // A sheet without the rule leaves the previous skin's hover style in force.
    if (!hover.isEmpty())
        Zelk::Components::GroupBox::SetHoverStyleSheet(hover);
}

void MainWindow::SkinDarkActionTriggered() { ApplySkin(0); }
void MainWindow::SkinLightActionTriggered() { ApplySkin(1); }
void MainWindow::SkinBeigeActionTriggered() { ApplySkin(2); }
void MainWindow::SkinMoonActionTriggered() { ApplySkin(3); }
void MainWindow::SkinGreyActionTriggered() { ApplySkin(4); }

} // namespace Vexa
