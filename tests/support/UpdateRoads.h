#pragma once

#include "programs/older/IconToolButton.h"

#include <QAbstractButton>
#include <QLabel>
#include <QString>
#include <QStringList>
#include <QTextBrowser>
#include <QWidget>

// Header only: what a window of the older programs says of the roads to an update.
namespace ZelkTest {

// The words by which the older programs offer an update of their own (the redistributable files, the
// update site's packages installed by the updater, a download page), in Italian and English;
// "stributable" also as the launcher's caption spells it ("destributable"). A copy from the system's
// package, which the package manager alone updates, shows none of them.
inline QStringList OtherUpdateRoadWords()
{
    return { QStringLiteral("redistribut"), QStringLiteral("stributable"), QStringLiteral("ridistribu"),
        QStringLiteral("AutomaticUpdate.ini"), QStringLiteral("download"), QStringLiteral("scaric"),
        QStringLiteral("installs it"), QStringLiteral("li installa"), QStringLiteral("installs from"),
        QStringLiteral("installa da") };
}

// The first of those words in the text, or the empty text.
inline QString OtherUpdateRoadIn(const QString& text)
{
    for (const QString& word : OtherUpdateRoadWords())
        if (text.contains(word, Qt::CaseInsensitive))
            return word;
    return QString();
}

// Every text the window shows now: its title, the labels, the buttons' and the column's captions and
// the pages its browsers show, one to a line.
inline QString ShownTexts(const QWidget& window)
{
    QStringList texts { window.windowTitle() };
    for (const QLabel* label : window.findChildren<QLabel*>())
        if (label->isVisible())
            texts << label->text();
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>())
        if (button->isVisible())
            texts << button->text();
    for (const Older::IconToolButton* button : window.findChildren<Older::IconToolButton*>())
        if (button->isVisible())
            texts << button->Caption();
    for (const QTextBrowser* browser : window.findChildren<QTextBrowser*>())
        if (browser->isVisible())
            texts << browser->toPlainText();
    return texts.join(QLatin1Char('\n'));
}

} // namespace ZelkTest
