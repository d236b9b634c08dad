#include "programs/suite/PageButtons.h"

#include "programs/older/CommandIcons.h"
#include "programs/older/IconToolButton.h"

#include <QColor>
#include <QIcon>
#include <QPalette>
#include <QWidget>
#include <QVBoxLayout>

namespace Suite {

QWidget* MakeButtonColumn(QWidget* parent, int width)
{
    auto* column = new QWidget(parent);
    column->setObjectName(QStringLiteral("picButtons"));
    column->setAutoFillBackground(true);
    QPalette white = column->palette();
    white.setColor(QPalette::Window, Qt::white);
    column->setPalette(white);
    column->setFixedWidth(width);
    return column;
}

QMap<int, Older::IconToolButton*> MakePageButtons(QWidget* column, std::initializer_list<PageButton> buttons)
{
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 4, 0, 4);
    layout->setSpacing(3);
    QMap<int, Older::IconToolButton*> made;
    for (const PageButton& page : buttons) {
        auto* button = new Older::IconToolButton(page.index, column);
        button->setObjectName(QString::fromLatin1(page.name));
        button->setFixedHeight(37);
        button->SetHighlightColors(QColor(0xFF, 0xFF, 0xC0), QColor(0xC0, 0xC0, 0xC0));
        // The caption names the page; without a picture of the theme the place beside it stays empty.
        const QIcon picture = Older::CommandIcons::Icon(QString::fromLatin1(page.command));
        if (!picture.isNull())
            button->SetPicture(picture.pixmap(button->IconSide(), button->IconSide()));
        layout->addWidget(button);
        made.insert(page.index, button);
    }
    return made;
}

} // namespace Suite
