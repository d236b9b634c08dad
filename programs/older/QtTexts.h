#pragma once

#include <QTranslator>

namespace Older {

// Qt's own texts (the standard buttons, the file, print and colour dialogs) in the older programs'
// chosen language: Qt's Italian translation while the language is Italian, Qt's English otherwise.
// The file is read from "language" beside the program, else from Qt's translations folder.
class QtTexts : public QTranslator {
    Q_OBJECT

public:
    using QTranslator::QTranslator;
    // Installs one for the application; the language is read each time a text is looked up.
    static void Install();

    QString translate(const char* context, const char* sourceText, const char* disambiguation = nullptr,
        int n = -1) const override;
    bool isEmpty() const override { return m_italian.isEmpty(); }

private:
    QTranslator m_italian;
};

} // namespace Older
