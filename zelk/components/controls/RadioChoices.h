#pragma once

#include <QBoxLayout>
#include <QGroupBox>
#include <QRadioButton>
#include <QStringList>

#include <vector>

namespace Zelk::Components {

// The group's radio buttons in a row or a column, the named one checked.
inline std::vector<QRadioButton*> AddRadioChoices(
    QGroupBox* group, const QStringList& texts, int checked, QBoxLayout::Direction direction)
{
    auto* line = new QBoxLayout(direction, group);
    std::vector<QRadioButton*> buttons;
    for (int i = 0; i < texts.size(); ++i) {
        auto* button = new QRadioButton(texts[i], group);
        button->setChecked(i == checked);
        line->addWidget(button);
        buttons.push_back(button);
    }
    line->addStretch();
    return buttons;
}

} // namespace Zelk::Components
