/*
 * Gives each test a case folder of its own on disk, ready to be loaded through a hand-over file.
 * The pictures are made once per test suite and copied into every test's folder, while the project
 * files and Boot.ini are written anew each time. A test can call the write helpers again after
 * SetUp to replace any of these files before it loads the case.
 */
#pragma once

#include "programs/older/LanguageTable.h"
#include "programs/older/Registry.h"
#include "support/ImageMagick.h"
#include "support/TempDir.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QString>

#include <gtest/gtest.h>

// A case folder as the arch-diagram program hands it over: three pictures made by ImageMagick (an
// upper occlusal BMP, a lateral JPEG, a lower occlusal BMP), the three project files and Boot.ini.
class CaseFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_pictures = new ZelkTest::TempDir;
        // The outcome is kept in s_error rather than asserted here. Each later picture is tried
        // only while it is empty, so the first failure's text is the one that survives.
        s_error = ZelkTest::MakePictureFile({ QStringLiteral("rose:") }, s_pictures->FilePath(QStringLiteral("upper.bmp")), QStringLiteral("BMP3"));
        if (s_error.isEmpty())
            s_error = ZelkTest::MakePictureFile({ QStringLiteral("logo:"), QStringLiteral("-resize"), QStringLiteral("50%") },
                s_pictures->FilePath(QStringLiteral("xray.jpg")));
        if (s_error.isEmpty())
            s_error = ZelkTest::MakePictureFile({ QStringLiteral("wizard:") }, s_pictures->FilePath(QStringLiteral("lower.bmp")), QStringLiteral("BMP3"));
    }
    static void TearDownTestSuite()
    {
        delete s_pictures;
        // The pointer is shared by all suites built on this fixture, and the next suite's set-up
        // assigns a new folder to it.
        s_pictures = nullptr;
    }

    void SetUp() override
    {
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs on a case
        // without pictures.
        ASSERT_TRUE(s_error.isEmpty()) << s_error.toStdString();
        m_case = m_dir.FilePath(QStringLiteral("Patient/Case 1"));
        QDir().mkpath(m_case);
        // Tests get copies, so one that changes or deletes a picture leaves the suite's originals
        // intact for the next.
        for (const char* name : { "upper.bmp", "xray.jpg", "lower.bmp" })
            QFile::copy(s_pictures->FilePath(QString::fromLatin1(name)), QDir(m_case).filePath(QString::fromLatin1(name)));
        WriteProject();
        WriteHandOver(m_case);
    }

    // The language the suite's installer stores for the desktop's, in a settings folder of the
    // test's own; whether it is Italian.
    static bool StoreDesktopLanguage(const ZelkTest::TempDir& config)
    {
        // Set before the registry object is made, and not restored afterwards, so the folder
        // passed in has to outlive any later use of the settings.
        qputenv("XDG_CONFIG_HOME", config.Path().toLocal8Bit());
        Older::Registry registry;
        registry.classKey = Older::Registry::HKEY_LOCAL_MACHINE;
        registry.sectionKey = QStringLiteral("Software\\Corvane Applications\\Programmi");
        registry.valueKey = QStringLiteral("DefLanguage");
        registry.valueType = Older::Registry::REG_DWORD;
        const bool italian = Older::LanguageTable::StartCode(QString()) == QLatin1String("IT");
        // Stores 0 for Italian and 10000 for any other language. A failed write is recorded, but
        // the answer is still returned.
        EXPECT_TRUE(registry.SetValue(italian ? 0 : 10000));
        return italian;
    }

    // A picture that can't be read gives a null image, whose size is 0 by 0.
    QSize PictureSize(const char* name) const { return QImage(QDir(m_case).filePath(QString::fromLatin1(name))).size(); }

    void Write(const char* name, const QByteArray& bytes) const
    {
        QFile file(QDir(m_case).filePath(QString::fromLatin1(name)));
        // The assertion leaves only this helper; the calling test goes on with the failure
        // recorded.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }
    // The upper midline level, the X-ray line level and the lower picture turned by 3 degrees.
    void WriteProject(const QByteArray& ou0 = "\"OU0\",\"upper.bmp\",\"lower.bmp\",\"xray.jpg\",12.5\r\n",
        const QByteArray& ou1 = "OU1\r\nnot used\r\nnot used\r\n10,20,30,40\r\n-100,5,100,5\r\n3\r\n",
        const QByteArray& ou2 = "OU2\r\nnot used\r\n-200,0,200,0\r\n")
    {
        // All three files are rewritten on every call, so passing only the first argument puts the
        // other two back to their defaults.
        Write("Project.OU0", ou0);
        Write("Project.OU1", ou1);
        Write("Project.OU2", ou2);
    }
    // The directory is a parameter so that a test can hand over a folder other than m_case.
    void WriteHandOver(const QString& directory)
    {
        m_handOver = m_dir.FilePath(QStringLiteral("Boot.ini"));
        QFile file(m_handOver);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("[Boot]\r\nNome=Ada\r\nCognome=Neri\r\nDataNascita=01/02/1985\r\nDataRadiografia=03/04/2020\r\n"
                   "EtaRadiografia=35\r\nSesso=F\r\nCodice=7\r\nDefLang=0\r\nNomeCaso=Primo\r\nDirectory="
            + directory.toLocal8Bit() + "\r\n");
    }

    // Owns the folder that m_case and m_handOver lie in; GoogleTest builds a new fixture object
    // for each test, so nothing carries over.
    ZelkTest::TempDir m_dir;
    QString m_case;
    QString m_handOver;

    static ZelkTest::TempDir* s_pictures;
    static QString s_error;
};

// Inline, so that several test sources can include this header and still share one definition.
inline ZelkTest::TempDir* CaseFixture::s_pictures = nullptr;
inline QString CaseFixture::s_error;
