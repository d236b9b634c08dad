#pragma once

#include <QTranslator>

namespace Older {

// The texts of the standard dialog buttons (Yes, No, Cancel, ...) in the older programs' chosen
// language, for message boxes whose own texts come from the programs' tables. Qt's translations are
// not part of the installation, so the programs carry these few words.
class StandardButtonTexts : public QTranslator {
public:
    using QTranslator::QTranslator;
    // Installs one for the application; the language is read each time a button is made.
    static void Install();

    QString translate(const char* context, const char* sourceText, const char* disambiguation = nullptr,
        int n = -1) const override;
    bool isEmpty() const override { return false; }
};

} // namespace Older
