// Printing the drawing from the main window's print settings, into PDF files read back with
// poppler's tools.
#include "StageFixture.h"

#include "programs/Byx_old/windows/PrintSettings.h"
#include "programs/Byx_old/windows/PrintTarget.h"

#include "support/ActiveWindow.h"
#include "support/LockedFolder.h"
#include "support/PdfProbe.h"
#include "support/PrintDialogSteps.h"

#include <QCheckBox>
#include <QRegularExpression>

using namespace ByxOld;

namespace {

// Through the print settings the user's way: boxes set, then Print.
class ByxOldDrawingPrintTest : public ByxOldTest::ByxOldTeethFixture {
protected:
    void SetUp() override
    {
        ByxOldTeethFixture::SetUp();
        m_pdf = m_dir.FilePath(QStringLiteral("out/drawing.pdf"));
        QDir().mkpath(m_dir.FilePath(QStringLiteral("out")));
        SetPrintFile(m_pdf);
    }
    void TearDown() override
    {
        SetPrintFile(QString());
        ByxOldTeethFixture::TearDown();
    }
    // Prints with the three object boxes, fit to page and grey as given; enabled is the table box's state.
    void PrintWith(bool pictures, bool table, bool notes, bool fit, bool grey, bool* tableEnabled = nullptr)
    {
        m_dialogs.beforeAccept = [&](QDialog* dialog) {
            auto* settings = dynamic_cast<PrintSettings*>(dialog);
            ASSERT_TRUE(settings);
            settings->show();
            if (tableEnabled)
                *tableEnabled = settings->Box("Check1_1")->isEnabled();
            const auto set = [](QCheckBox* box, bool on) {
                if (box->isChecked() != on && box->isEnabled())
                    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(4, box->height() / 2));
            };
            set(settings->Box("Check1_0"), pictures);
            set(settings->Box("Check1_1"), table);
            set(settings->Box("Check1_2"), notes);
            set(settings->Box("Check2"), fit);
            set(settings->Box("Check3"), grey);
            QTest::mouseClick(settings->findChild<QPushButton*>(QStringLiteral("Command1_0")), Qt::LeftButton);
        };
        Press("Toolbar1", "Stampa");
        m_dialogs.beforeAccept = nullptr;
    }
    int Pages()
    {
        const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(ZelkTest::PdfInfo(m_pdf));
        return m.hasMatch() ? m.captured(1).toInt() : -1;
    }
    QStringList Words()
    {
        QStringList words;
        for (const ZelkTest::PdfWord& word : ZelkTest::PdfWords(m_pdf))
            words << word.text;
        return words;
    }
    // Pixels of the first page that are neither white nor grey, and those that are not white.
    void CountInk(int& coloured, int& inked)
    {
        const QImage page = ZelkTest::PdfPageColourImage(m_pdf, 1, 50);
        ASSERT_FALSE(page.isNull());
        coloured = inked = 0;
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x) {
                const QColor c = page.pixelColor(x, y);
                if (c.red() < 240 || c.green() < 240 || c.blue() < 240)
                    ++inked;
                if (std::max({ c.red(), c.green(), c.blue() }) - std::min({ c.red(), c.green(), c.blue() }) > 60)
                    ++coloured;
            }
    }

    QString m_pdf;
};

} // namespace

TEST_F(ByxOldDrawingPrintTest, TheTableCanBeChosenOnlyInTheLastStage)
{
    bool enabled = true;
    PrintWith(true, false, false, true, false, &enabled);
    EXPECT_FALSE(enabled) << "stage 30";
    EXPECT_EQ(Pages(), 1) << "the pictures fit one page";
}

TEST_F(ByxOldDrawingPrintTest, ThePagesFollowTheMaskAndTheHeaderNamesTheHandedOverPatient)
{
    // A stale boot.ini beside the program names someone else.
    const QString stale = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("boot.ini"));
    const bool hadStale = QFile::exists(stale);
    if (!hadStale) {
        QFile file(stale);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[Boot]\r\nNome=Altro\r\nCognome=Paziente\r\nDataNascita=09/09/1999\r\nDataRadiografia=01/01/2001\r\n");
    }
    PrintWith(true, false, false, true, false);
    if (!hadStale)
        QFile::remove(stale);
    EXPECT_EQ(Pages(), 1);
    const QString text = Words().join(QLatin1Char(' '));
    EXPECT_TRUE(text.contains(QStringLiteral("Ada Neri (01/02/1985) - 03/04/2020"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Altro")));

    // Table and notes without fitting: two pages of drawing and one of text; a long notes line in
    // pieces of 150 characters.
    Align();
    Press("Toolbar30", "OK");
    const QByteArray longLine = QByteArray(150, 'a') + QByteArray(150, 'b') + QByteArray(20, 'c');
    Write("occnotes.txt", "first note\r\n" + longLine + "\r\n\r\nlast\r\n");
    Write("class.txt", "Indicazione della Classe\r\n\r\nClasse molare SX: Classe 1\r\n");
    PrintWith(true, false, true, false, false);
    EXPECT_EQ(Pages(), 3);
    const QStringList words = Words();
    // Each piece its own line (the paper may cut the longer ones at its edge).
    const auto piece = [&](QChar c) {
        for (const QString& w : words)
            if (w.startsWith(QString(20, c)))
                return w.count(c) == w.size();
        return false;
    };
    EXPECT_TRUE(piece(QLatin1Char('a'))) << words.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(piece(QLatin1Char('b')));
    EXPECT_TRUE(words.contains(QString(20, QLatin1Char('c'))));
    EXPECT_TRUE(words.contains(QStringLiteral("last")));
    EXPECT_TRUE(words.join(QLatin1Char(' ')).contains(QStringLiteral("Classe molare SX: Classe 1")));
}

TEST_F(ByxOldDrawingPrintTest, WithoutPicturesOnlyTheDrawingAndGreyMakesItBlack)
{
    Align();
    int colouredWith = 0, inkWith = 0, colouredWithout = 0, inkWithout = 0, colouredGrey = 0, inkGrey = 0;
    PrintWith(true, false, false, true, false);
    CountInk(colouredWith, inkWith);
    PrintWith(false, false, false, true, false);
    CountInk(colouredWithout, inkWithout);
    PrintWith(false, false, false, true, true);
    CountInk(colouredGrey, inkGrey);
    EXPECT_LT(inkWithout * 5, inkWith) << "the pictures are most of the ink";
    EXPECT_GT(colouredWithout, 0) << "the marks and lines in their colours";
    EXPECT_EQ(colouredGrey, 0) << "grey printing draws in black";
    EXPECT_GT(inkGrey, 0);
    // The drawing is whole again on the screen.
    EXPECT_TRUE(W().upper->visibile);
    EXPECT_FALSE(W().baseView.StampaBN());
}

TEST_F(ByxOldDrawingPrintTest, APrintThatCannotComeOutIsSaidAndTheDrawingComesBack)
{
    ZelkTest::LockedFolder locked(m_dir.FilePath(QStringLiteral("out")));
    if (!locked.IsLocked())
        GTEST_SKIP() << "no folder can be locked here";
    PrintWith(false, false, false, true, true);
    ASSERT_EQ(m_dialogs.warnings.size(), 1);
    EXPECT_TRUE(m_dialogs.warnings[0].contains(QStringLiteral("drawing.pdf"))) << m_dialogs.warnings[0].toStdString();
    EXPECT_TRUE(W().upper->visibile);
    EXPECT_TRUE(W().xray->visibile);
    EXPECT_FALSE(W().baseView.StampaBN());
    EXPECT_EQ(W().baseView.destinazione, &Window().Picture1()->Box());
}

// The print settings' "Printer..." with "Print to File (PDF)" and a file, then Print: the whole set-up
// is kept and the drawing goes into that file. A file that cannot be written gives the reason.
TEST_F(ByxOldDrawingPrintTest, ThePrinterSetUpTheUserChoseIsKeptAndAFailedPrintSaysWhy)
{
    SetPrintFile(QString());
    const QString chosen = m_dir.FilePath(QStringLiteral("out/chosen.pdf"));
    const auto printThrough = [&](const QString& file) {
        m_dialogs.beforeAccept = [&, file](QDialog* dialog) {
            if (!file.isEmpty() && dialog->objectName() != QLatin1String("Stampa")) {
                ZelkTest::PrintToPdfFile(dialog, file);
                return;
            }
            auto* settings = dynamic_cast<PrintSettings*>(dialog);
            ASSERT_TRUE(settings);
            ASSERT_TRUE(ZelkTest::ShowActive(settings));
            if (!file.isEmpty())
                QTest::mouseClick(settings->findChild<QPushButton*>(QStringLiteral("Command2")), Qt::LeftButton);
            QTest::mouseClick(settings->findChild<QPushButton*>(QStringLiteral("Command1_0")), Qt::LeftButton);
        };
        Press("Toolbar1", "Stampa");
        m_dialogs.beforeAccept = nullptr;
    };
    printThrough(chosen);
    EXPECT_TRUE(m_dialogs.warnings.isEmpty()) << m_dialogs.warnings.join(QLatin1Char('\n')).toStdString();
    ASSERT_TRUE(QFile::exists(chosen));
    m_pdf = chosen;
    EXPECT_EQ(Pages(), 1);
    EXPECT_TRUE(Words().join(QLatin1Char(' ')).contains(QStringLiteral("Ada Neri"))) << Words().join(QLatin1Char(' ')).toStdString();

    // Its folder gone, the print says which file and why; printing again, the set-up still holds.
    QFile::remove(chosen);
    QDir(m_dir.FilePath(QStringLiteral("out"))).removeRecursively();
    printThrough(QString());
    ASSERT_EQ(m_dialogs.warnings.size(), 1);
    EXPECT_TRUE(m_dialogs.warnings[0].contains(QStringLiteral("chosen.pdf")) && m_dialogs.warnings[0].contains(QStringLiteral("out")))
        << m_dialogs.warnings[0].toStdString();
    EXPECT_FALSE(m_dialogs.warnings[0].trimmed().endsWith(QLatin1Char(':'))) << "a reason is given";
    QDir().mkpath(m_dir.FilePath(QStringLiteral("out")));
    printThrough(QString());
    EXPECT_EQ(Pages(), 1);
}
