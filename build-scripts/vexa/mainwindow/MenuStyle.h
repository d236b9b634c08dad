#pragma once

#include <QProxyStyle>

namespace Vexa {

// The application style: a single press of Alt does not select the menu bar.
class MenuStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
        QStyleHintReturn* returnData = nullptr) const override;
};

} // namespace Vexa
