#include "programs/suite/PageButtons.h"

#include "programs/older/IconToolButton.h"

#include <QColor>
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

QMap<int, Older::IconToolButton*> MakePageButtons(QWidget* column, std::initializer_list<std::pair<int, const char*>> buttons)
{
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 4, 0, 4);
    layout->setSpacing(3);
    QMap<int, Older::IconToolButton*> made;
    for (const auto& [index, name] : buttons) {
        auto* button = new Older::IconToolButton(index, column);
        button->setObjectName(QString::fromLatin1(name));
        button->setFixedHeight(37);
        button->SetHighlightColors(QColor(0xFF, 0xFF, 0xC0), QColor(0xC0, 0xC0, 0xC0));
        layout->addWidget(button);
        made.insert(index, button);
    }
    return made;
}

} // namespace Suite
