// Skins: one style sheet for the whole application and an icon folder. Changing the skin swaps the
// sheet at once and, for the dark and light skins, the icons that follow the skin and the group
// boxes' hover style.
#include "mainwindow/MainWindow.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/components/controls/GroupBox.h"

#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>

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

// Grounds and texts of the dark skin for every widget, also those its sheet names no rule for:
// texts keep a contrast of more than 4.5 to their grounds, disabled texts are dimmed.
QPalette DarkPalette()
{
    const QColor window(0x2b, 0x2f, 0x36), base(0x23, 0x26, 0x2b), button(0x3a, 0x3f, 0x47);
    const QColor text(0xe3, 0xe6, 0xea), dimmed(0x7f, 0x86, 0x90), highlight(0x3d, 0x5a, 0x80);
    QPalette palette(button, window);
    for (const QPalette::ColorGroup group : { QPalette::Active, QPalette::Inactive, QPalette::Disabled }) {
        const bool disabled = group == QPalette::Disabled;
        palette.setColor(group, QPalette::Window, window);
        palette.setColor(group, QPalette::Base, base);
        palette.setColor(group, QPalette::AlternateBase, QColor(0x2f, 0x33, 0x3a));
        palette.setColor(group, QPalette::Button, disabled ? QColor(0x2f, 0x33, 0x3a) : button);
        palette.setColor(group, QPalette::WindowText, disabled ? dimmed : text);
        palette.setColor(group, QPalette::Text, disabled ? dimmed : text);
        palette.setColor(group, QPalette::ButtonText, disabled ? dimmed : text);
        palette.setColor(group, QPalette::BrightText, Qt::white);
        palette.setColor(group, QPalette::Highlight, disabled ? QColor(0x35, 0x3b, 0x44) : highlight);
        palette.setColor(group, QPalette::HighlightedText, disabled ? dimmed : QColor(Qt::white));
        palette.setColor(group, QPalette::ToolTipBase, button);
        palette.setColor(group, QPalette::ToolTipText, text);
        palette.setColor(group, QPalette::PlaceholderText, dimmed);
        palette.setColor(group, QPalette::Link, QColor(0x8a, 0xb4, 0xf8));
        palette.setColor(group, QPalette::LinkVisited, QColor(0xb3, 0x9d, 0xdb));
        palette.setColor(group, QPalette::Light, QColor(0x55, 0x5b, 0x64));
        palette.setColor(group, QPalette::Midlight, QColor(0x46, 0x4c, 0x55));
        palette.setColor(group, QPalette::Mid, QColor(0x33, 0x37, 0x3e));
        palette.setColor(group, QPalette::Dark, QColor(0x1d, 0x20, 0x24));
        palette.setColor(group, QPalette::Shadow, QColor(0x12, 0x14, 0x17));
    }
    return palette;
}

// Two chevrons in the ink of the skin's buttons, pointing along the bar.
QIcon ExtensionIcon(const QColor& ink, Qt::Orientation orientation)
{
    QPixmap picture(12, 12);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(ink, 1.6));
    for (const int offset : { 1, 6 }) {
        const QPointF points[3] = { { offset + 0.5, 2.5 }, { offset + 4.0, 6.0 }, { offset + 0.5, 9.5 } };
        if (orientation == Qt::Horizontal) {
            painter.drawPolyline(points, 3);
        } else {
            const QPointF turned[3] = { { points[0].y(), points[0].x() }, { points[1].y(), points[1].x() },
                { points[2].y(), points[2].x() } };
            painter.drawPolyline(turned, 3);
        }
    }
    return QIcon(picture);
}

// The button that offers the commands a tool bar has no room for: the style draws it in a fixed
// dark grey, lost on a dark skin.
void PaintToolBarExtensions(QWidget* window)
{
    const QColor ink = QApplication::palette().color(QPalette::Active, QPalette::ButtonText);
    for (QToolBar* bar : window->findChildren<QToolBar*>())
        if (auto* button = bar->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button")))
            button->setIcon(ExtensionIcon(ink, bar->orientation()));
}

} // namespace

void MainWindow::ApplySkinPalette(int skin)
{
    QApplication::setPalette(skin == 0 ? DarkPalette() : QApplication::style()->standardPalette());
}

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
    ApplySkinPalette(settings.GetLayout());
    qApp->setStyleSheet(ReadStyleSheet(QLatin1String(sheets[skin])));
    if (skin == 0 || skin == 1)
        ApplySkinIcons();
    RepaintViews();
}

void MainWindow::ApplySkinIcons()
{
    UpdateSkin();
    PaintToolBarExtensions(this);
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
