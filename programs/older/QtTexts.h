#pragma once

#include <QString>
#include <QTranslator>

namespace Older {

// Qt's own texts (the standard buttons, the file, print and colour dialogs) in the older programs'
// chosen language: Qt's Italian translation while the language is Italian, Qt's English otherwise.
// The file is read from "language" beside the program, else from Qt's translations folder. The help
// window's texts come from the suite's Italian file there.
class QtTexts : public QTranslator {
    Q_OBJECT

public:
    using QTranslator::QTranslator;
    // Installs one for the application; the language is read each time a text is looked up.
    // The files are looked for in folder, by default "language" beside the program.
    static void Install(const QString& folder = QString());

    QString translate(const char* context, const char* sourceText, const char* disambiguation = nullptr,
        int n = -1) const override;
    bool isEmpty() const override { return m_italian.isEmpty() && m_suite.isEmpty(); }

private:
    QTranslator m_italian;
    QTranslator m_suite;
};

} // namespace Older
