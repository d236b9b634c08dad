#pragma once

// The printer dialog the user's way: "Print to File (PDF)" chosen in its printer list, the file name
// typed, then its Print button. For FakeUserDialogs::beforeAccept.
#include "support/ActiveWindow.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace ZelkTest {

// The file must be one the dialog accepts (its folder exists): else it asks in a message box.
inline void PrintToPdfFile(QDialog* dialog, const QString& path)
{
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(ZelkTest::ShowActive(dialog));
    auto* printers = dialog->findChild<QComboBox*>(QStringLiteral("printers"));
    ASSERT_NE(printers, nullptr) << "the dialog has no printer list";
    const int pdf = printers->findText(QStringLiteral("PDF"), Qt::MatchContains);
    ASSERT_GE(pdf, 0) << "no \"Print to File (PDF)\" entry";
    printers->setCurrentIndex(pdf);
    auto* file = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
    ASSERT_NE(file, nullptr);
    ASSERT_TRUE(file->isEnabled());
    file->selectAll();
    QTest::keyClick(file, Qt::Key_Delete);
    QTest::keyClicks(file, path);
    auto* box = dialog->findChild<QDialogButtonBox*>();
    ASSERT_NE(box, nullptr);
    QPushButton* print = box->button(QDialogButtonBox::Ok);
    ASSERT_NE(print, nullptr);
    QTest::mouseClick(print, Qt::LeftButton);
    ASSERT_EQ(dialog->result(), int(QDialog::Accepted));
}

} // namespace ZelkTest
