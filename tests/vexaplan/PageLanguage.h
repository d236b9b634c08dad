#pragma once

#include "support/TempDir.h"
#include "translations/LanguageResources.h"

#include <QCoreApplication>
#include <QString>
#include <QTranslator>

// The program's and Qt's texts in a language the handbook has pages for, installed as a user's start
// installs them (before the window is made) and taken out again when this goes. English needs none.
class PageLanguage {
public:
    PageLanguage() = default;
    PageLanguage(const PageLanguage&) = delete;
    PageLanguage& operator=(const PageLanguage&) = delete;
    ~PageLanguage()
    {
        QCoreApplication::removeTranslator(&m_qt);
        QCoreApplication::removeTranslator(&m_program);
    }

    // False when a translation file the language needs cannot be loaded.
    bool Install(const char* language)
    {
        if (QLatin1String(language) == QLatin1String("en"))
            return true;
        Vexa::RegisterLanguageResources();
        if (!m_program.load(ZelkTest::ProgramLanguageFile(language))
            || !m_qt.load(QStringLiteral(":/language/qtbase_%1.qm").arg(QLatin1String(language))))
            return false;
        QCoreApplication::installTranslator(&m_program);
        QCoreApplication::installTranslator(&m_qt);
        return true;
    }

private:
    QTranslator m_program;
    QTranslator m_qt;
};
