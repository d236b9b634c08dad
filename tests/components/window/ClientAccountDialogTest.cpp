/*
 * Works the client account dialog by keyboard and mouse and compares the display name it builds
 * with an expected one. The fixture shows the dialog, finds its widgets by object name, label or
 * type, and offers helpers that type, click and read. The expected name is put together from a
 * fixed beginning, the stamp read from the date editor and the jaw. Patient names are also loaded
 * from DICOM files, and after OK the whole entry is read back as a ClientAccountData.
 */
#include "support/ActiveWindow.h"
#include "zelk/components/window/ClientAccountDialog.h"

#include "layers/DicomTestSupport.h"

#include "zelk/layers/DicomLoader.h"

#include <QDateTimeEdit>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

using Zelk::Components::ClientAccountData;
using Zelk::Components::ClientAccountDialog;

namespace {

// googletest makes a new fixture object for each test, so no test sees text that an earlier one
// typed into the dialog.
class ClientAccountDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Focus and key clicks need an active window. A fatal failure in SetUp keeps the test body
        // from running.
        ASSERT_TRUE(ZelkTest::ShowActive(&m_dialog));
    }
    // The names are the object names given in the dialog. findChild returns null for an unknown
    // one, so a field renamed there has to be renamed in these tests too.
    QLineEdit* Edit(const char* name) { return m_dialog.findChild<QLineEdit*>(QLatin1String(name)); }
    QRadioButton* Jaw(const QString& text)
    {
        for (QRadioButton* button : m_dialog.findChildren<QRadioButton*>())
            if (button->text() == text)
                return button;
        return nullptr;
    }
    // On its circle: the button is wider than its circle and text.
    void Click(const QString& jaw)
    {
        QRadioButton* button = Jaw(jaw);
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(8, button->height() / 2));
    }
    QDateTimeEdit* Date() { return m_dialog.findChild<QDateTimeEdit*>(); }
    // Replaces the text by keyboard alone: the old text is selected and deleted first, so the rows
    // of a table do not add up, and the dialog gets the same change signals as from a user.
    void Type(const char* field, const QString& text)
    {
        QLineEdit* edit = Edit(field);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
    }
    QString Shown() { return Edit("displayedNameLineEdit")->text(); }
    // Read from the editor and not from the clock, so a second that passes during the test cannot
    // make the expected name differ. The time 10:20:30 gives the ending "-102030".
    QString Stamp() { return Date()->dateTime().toString(QStringLiteral("yyyyMMdd-HHmmss")); }

    ClientAccountDialog m_dialog { nullptr };
};

TEST_F(ClientAccountDialogTest, OpensEmptyOnTheUpperJawWithSecondsShown)
{
    EXPECT_EQ(m_dialog.windowTitle(), QStringLiteral("Client Account Data"));
    EXPECT_TRUE(Shown().isEmpty()) << "nothing is built before the first change";
    EXPECT_TRUE(Edit("displayedNameLineEdit")->isReadOnly());
    EXPECT_TRUE(Jaw(QStringLiteral("Upper jaw"))->isChecked());
    EXPECT_FALSE(Jaw(QStringLiteral("Lower jaw"))->isChecked());
    EXPECT_TRUE(Date()->displayFormat().contains(QStringLiteral("mm:ss"))) << Date()->displayFormat().toStdString();
    // A format that showed the seconds twice, such as "mm:ss:ss", would pass the check above and
    // fail here.
    EXPECT_EQ(Date()->displayFormat().count(QStringLiteral("ss")), 1) << Date()->displayFormat().toStdString();
    EXPECT_LE(std::abs(Date()->dateTime().secsTo(QDateTime::currentDateTime())), 60);

    // All empty, one click on the jaw: the name is only its separators.
    Click(QStringLiteral("Upper jaw"));
    EXPECT_EQ(Shown(), QStringLiteral("-, ID:-%1-UJ").arg(Stamp()));
    // The comparison above takes its stamp from the helper, so this one pins the form
    // independently: eight digits, a hyphen and six digits.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^-, ID:-\\d{8}-\\d{6}-UJ$")).match(Shown()).hasMatch());
}

TEST_F(ClientAccountDialogTest, DisplayNameFollowsEveryField)
{
    // The surgeon loses all blanks while the country keeps its own. The ID takes up to three
    // letters of the first name, then up to three of the patient name, without leading blanks and
    // in capitals: "beta" and "alpha" give BETALP, "Jo" gives JOALP, "b" and "al" give BAL.
    const struct {
        const char* name;
        QString surgeon;
        QString country;
        QString patient;
        QString first;
        bool lower;
        QString start; // the name up to the date
    } rows[] = {
        { "the example", "Lab One", "XY", "alpha", "beta", true, "LabOne-XY, ID:BETALP-" },
        { "two-letter first name", "Lab", "XY", "alpha", "Jo", false, "Lab-XY, ID:JOALP-" },
        { "leading blanks", "Lab", "X Y", "  alpha", "   beta", false, "Lab-X Y, ID:BETALP-" },
        { "inner blanks of the surgeon", "  Dr   Lab  One ", "New Land", "al", "b", true, "DrLabOne-New Land, ID:BAL-" },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Type("surgeonLineEdit", row.surgeon);
        Type("countryLineEdit", row.country);
        Type("patientNameLineEdit", row.patient);
        Type("firstNameLineEdit", row.first);
        Click(row.lower ? QStringLiteral("Lower jaw") : QStringLiteral("Upper jaw"));
        EXPECT_EQ(Shown(), row.start + Stamp() + (row.lower ? "-LJ" : "-UJ"));
    }

    // Line breaks in the surgeon text (pasted) go as the blanks do.
    Edit("surgeonLineEdit")->setText(QStringLiteral("Lab\nOne\t Two"));
    EXPECT_TRUE(Shown().startsWith(QStringLiteral("LabOneTwo-"))) << Shown().toStdString();

    // One second more on the editor's arrows changes the ID (from a time whose seconds can go up).
    Date()->setTime(QTime(10, 20, 30));
    const QString before = Shown();
    Date()->setFocus();
    // The Up key steps whichever section is current, so the seconds must be selected first. Then
    // 10:20:30 becomes 10:20:31.
    Date()->setCurrentSection(QDateTimeEdit::SecondSection);
    QTest::keyClick(Date(), Qt::Key_Up);
    EXPECT_NE(Shown(), before);
    // Negative sections count from the right: -1 is the jaw, -2 the time and -3 the day. Hyphens
    // earlier in the name therefore do not matter.
    EXPECT_EQ(Shown().section(QLatin1Char('-'), -3, -2), Stamp());
}

TEST_F(ClientAccountDialogTest, NamesFromDicomFilesAndTheRecordAfterOk)
{
    ZelkTest::TempDir scratch;
    const QString testFiles = QFileInfo(ZelkTest::PydicomFile("CT_small.dcm")).path();
    ASSERT_FALSE(testFiles.isEmpty());
    const QString dump = scratch.FilePath(QStringLiteral("name.txt"));
    QFile file(dump);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The dump holds nothing but the patient name, and dump2dcm turns it into a DICOM file. The
    // name has a comma where the DICOM standard uses a caret, and the last row expects it to be
    // split there.
    file.write("(0010,0010) PN [alpha,beta]\n");
    file.close();
    const QString made = scratch.FilePath(QStringLiteral("name.dcm"));
    ASSERT_TRUE(ZelkTest::RunTool(QStringLiteral("dump2dcm"), { dump, made }));
    // The order of the rows matters. The Russian file has no first name, so it shows that the one
    // left by the French file is cleared, and the file made above comes last because the display
    // name is checked against it after the loop.
    const struct {
        QString path;
        QString patient;
        QString first;
    } rows[] = {
        { QDir(testFiles).filePath("CT_small.dcm"), "CompressedSamples", "CT1" },
        { QDir(testFiles).filePath("../charset_files/chrFren.dcm"), "Buc", QString::fromUtf8("J\xc3\xa9r\xc3\xb4me") },
        { QDir(testFiles).filePath("../charset_files/chrRuss.dcm"),
            QString::fromUtf8("\xd0\x9b\xd1\x8e\xd0\xba" "ce\xd0\xbc\xd0\xb1yp\xd0\xb3"), QString() },
        { made, "alpha", "beta" },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.path.toStdString());
        Zelk::Layers::DicomLoader reader;
        ASSERT_TRUE(reader.LoadFile(ZelkTest::ToWide(row.path), true));
        m_dialog.SetDicomInformation(reader);
        EXPECT_EQ(Edit("patientNameLineEdit")->text(), row.patient);
        EXPECT_EQ(Edit("firstNameLineEdit")->text(), row.first);
    }
    // The last file's names are in the display name at once.
    EXPECT_TRUE(Shown().startsWith(QStringLiteral("-, ID:BETALP-"))) << Shown().toStdString();

    Type("surgeonLineEdit", QStringLiteral("Lab One"));
    Type("countryLineEdit", QStringLiteral("XY"));
    Click(QStringLiteral("Lower jaw"));
    QTest::mouseClick(m_dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
    EXPECT_EQ(m_dialog.result(), QDialog::Accepted);
    ClientAccountData data;
    m_dialog.GetClientAccountData(data);
    // The record keeps the surgeon as typed, blank included, while the display name shows
    // "LabOne". The fields are read after OK has closed the dialog, so they must keep their text
    // until then.
    EXPECT_EQ(data.surgeon, L"Lab One");
    EXPECT_EQ(data.country, L"XY");
    EXPECT_EQ(data.jaw, L"LJ");
    EXPECT_EQ(data.patientName, L"alpha");
    EXPECT_EQ(data.firstName, L"beta");
    EXPECT_EQ(data.displayedName, Shown().toStdWString());
    EXPECT_EQ(data.creationDate, Date()->dateTime());
}

TEST_F(ClientAccountDialogTest, CancelRejectsAndEmptyFieldsAreAccepted)
{
    QTest::mouseClick(m_dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel), Qt::LeftButton);
    EXPECT_EQ(m_dialog.result(), QDialog::Rejected);
    // Cancel has hidden the dialog, so it is shown again before the second click. Nothing has been
    // entered in between.
    m_dialog.show();
    QTest::mouseClick(m_dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
    EXPECT_EQ(m_dialog.result(), QDialog::Accepted);
    ClientAccountData data;
    m_dialog.GetClientAccountData(data);
    EXPECT_TRUE(data.surgeon.empty());
    EXPECT_EQ(data.jaw, L"UJ");
    // The name is built on the first change of a field. OK alone does not build it, although the
    // jaw already has its default.
    EXPECT_TRUE(data.displayedName.empty());
}

} // namespace
