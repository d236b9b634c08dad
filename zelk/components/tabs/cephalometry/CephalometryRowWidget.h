#pragma once

#include <QWidget>

#include <string>

class QLineEdit;

namespace Zelk::Components {

// One measure in read-only boxes: number and name, and for a measure (not a heading) its sign,
// unit, value, norm, deviation and difference.
class CephalometryRowWidget : public QWidget {
public:
    CephalometryRowWidget(bool heading, QWidget* parent);

    void SetValues(int number, std::wstring name, std::wstring sign, std::wstring unit, float value, float expected,
        float deviation, bool heading, bool valueKnown);
    QString GetText(int field) const;

private:
    // number, name, sign, unit, value, expected, deviation, difference; null where not built.
    QLineEdit* m_fields[8] = {};
};

} // namespace Zelk::Components
