#pragma once

#include "zelk/applicationsettings/ApplicationSettings.h"

#include <QAbstractButton>
#include <QColor>
#include <QTest>

// What the record wizards' tests share: the completeness colours and a press on a choice button.
namespace ZelkTest {

enum class State { Complete = 0, Empty = 1, Partial = 2 };

inline QColor StatusColor(State state)
{
    return Zelk::ApplicationSettings::ApplicationSettings::Instance().GetStatusColor(static_cast<int>(state));
}

// A radio button or check box takes presses on its mark and label only, at the left.
inline void Press(QAbstractButton* button)
{
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(8, button->height() / 2));
}

} // namespace ZelkTest
