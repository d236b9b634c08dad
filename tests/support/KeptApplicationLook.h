#pragma once

#include "zelk/applicationsettings/ApplicationSettings.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLocale>
#include <QPalette>
#include <QString>
#include <QTranslator>

namespace ZelkTest {

// What a test changes for the whole application when it starts the program in its own process or
// picks a skin or a language: the skin with its style sheet and palette, the chosen language with
// the settings' translators, the default locale. Taken when made and put back by Restore, so the
// next test's windows are laid out (the style sheet's margins size the views) and worded as if this
// test had not run.
class KeptApplicationLook {
public:
    using Settings = Zelk::ApplicationSettings::ApplicationSettings;

    KeptApplicationLook()
        : m_skin(Settings::Instance().GetLayout())
        , m_language(Settings::Instance().GetLanguage())
        , m_styleSheet(qApp->styleSheet())
        , m_palette(QApplication::palette())
    {
        const QTranslator* program = Settings::Instance().GetProgramTranslator();
        m_translated = program && !program->isEmpty();
    }
    KeptApplicationLook(const KeptApplicationLook&) = delete;
    KeptApplicationLook& operator=(const KeptApplicationLook&) = delete;

    void Restore() const
    {
        Settings& settings = Settings::Instance();
        // The program's start-up and a change of language or settings make their locale the
        // default: the next test starts from the system's, as the program does.
        QLocale::setDefault(QLocale::system());
        if (!m_translated) {
            QCoreApplication::removeTranslator(settings.GetProgramTranslator());
            QCoreApplication::removeTranslator(settings.GetQtTranslator());
        }
        if (settings.GetLanguage() != m_language)
            settings.SetLanguage(m_language);
        settings.SetLayout(m_skin);
        qApp->setStyleSheet(m_styleSheet);
        QApplication::setPalette(m_palette);
    }

private:
    int m_skin = 0;
    int m_language = 0;
    bool m_translated = false;
    QString m_styleSheet;
    QPalette m_palette;
};

} // namespace ZelkTest
