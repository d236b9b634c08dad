// "Take picture" from the Tools menu: into the case, or as a file of the picture folder with its
// side file, undone and redone as one step.
#include "MainWindowFixture.h"

#include "mainwindow/MainWindow.h"

#include "zelk/components/pictures/PictureListView.h"
#include "zelk/components/tabframe/WhereAddResources.h"
#include "zelk/components/tabs/pictures/PictureTabWidget.h"
#include "zelk/components/tabs/pictures/TakePictureDialog.h"
#include "zelk/geometry/Geometry.h"
#include "zelk/images/InternalImage.h"
#include "zelk/studies/Study.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextEdit>
#include <QToolBar>

#include <gtest/gtest.h>

using Vexa::MainWindow;
using Action = MainWindow::Action;
using Zelk::Components::TakePictureDialog;

namespace {

class MainWindowTakePictureTest : public MainWindowFixture {
protected:
    QString ImagesFolder() const
    {
        return QDir::fromNativeSeparators(QString::fromStdWString(Settings::Instance().GetImagesDirectory()));
    }
    // Answers the take-picture dialog with a name, a description and the place.
    void AnswerWith(const QStringList& names, bool inside)
    {
        m_names = names;
        m_dialogs.beforeAccept = [this, inside](QDialog* dialog) {
            auto* take = qobject_cast<TakePictureDialog*>(dialog);
            ASSERT_NE(take, nullptr);
            (inside ? take->GetInsideModelButton() : take->GetGlobalFolderButton())->setChecked(true);
            take->GetNameEdit()->setText(m_names.isEmpty() ? QStringLiteral("x") : m_names.takeFirst());
            take->GetDescriptionEdit()->setPlainText(QStringLiteral("front & smile"));
            take->GetPixelsButton()->setChecked(true);
            m_sizes << QSize(take->GetPixelWidth(), take->GetPixelHeight());
        };
    }
    QStringList m_names;
    QList<QSize> m_sizes;
};

TEST_F(MainWindowTakePictureTest, APictureIntoTheCaseJoinsTheFirstModel)
{
    OpenWindowWithEmptyStudy();
    ASSERT_TRUE(ShowWindow());
    AnswerWith({ QStringLiteral("front") }, true);
    m_window->GetAction(Action::TakePicture)->trigger();
    ASSERT_EQ(Model().GetInternalImages().size(), 1u);
    const Zelk::Images::InternalImage* picture = Model().GetInternalImages().front();
    EXPECT_EQ(picture->GetName(), L"front");
    EXPECT_EQ(picture->GetDescription(), L"front & smile");
    QImage decoded;
    ASSERT_TRUE(decoded.loadFromData(QByteArray::fromStdString(picture->GetData()), "JPG"));
    ASSERT_FALSE(m_sizes.isEmpty());
    EXPECT_EQ(decoded.size(), m_sizes.front());
    // The screenshot's file of the temporary folder is gone.
    EXPECT_EQ(
        QDir(QString::fromStdWString(Settings::Instance().GetTemporaryDirectory())).entryList(QDir::Files),
        QStringList());
}

TEST_F(MainWindowTakePictureTest, APictureOfTheFolderKeepsItsSideFileAndIsUndoneAsOneStep)
{
    OpenWindowWithEmptyStudy();
    ASSERT_TRUE(ShowWindow());
    AnswerWith({ QStringLiteral("smile") }, false);
    m_window->GetAction(Action::TakePicture)->trigger();
    const QString picture = ImagesFolder() + QStringLiteral("/smile.jpg");
    const QString side = ImagesFolder() + QStringLiteral("/smile.xml");
    ASSERT_TRUE(QFileInfo::exists(picture));
    QFile sideFile(side);
    ASSERT_TRUE(sideFile.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(sideFile.readAll());
    sideFile.close();
    EXPECT_TRUE(
        text.startsWith(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE ImageInfo>")));
    EXPECT_TRUE(text.contains(QStringLiteral("Description=\"front &amp; smile\""))) << text.toStdString();
    EXPECT_TRUE(Model().GetInternalImages().empty());

    QApplication::processEvents();
    Trigger(MainWindow::Action::Undo);
    EXPECT_FALSE(QFileInfo::exists(picture));
    EXPECT_FALSE(QFileInfo::exists(side));
    Trigger(MainWindow::Action::Redo);
    EXPECT_TRUE(QFileInfo::exists(picture));
    EXPECT_TRUE(QFileInfo::exists(side));

    // The same name again is refused and asked once more.
    AnswerWith({ QStringLiteral("smile"), QStringLiteral("smile 2") }, false);
    m_window->GetAction(Action::TakePicture)->trigger();
    EXPECT_EQ(m_dialogs.informations,
        QStringList { QStringLiteral("Picture already exists / Please change name of the picture") });
    EXPECT_TRUE(QFileInfo::exists(ImagesFolder() + QStringLiteral("/smile 2.jpg")));
}

TEST_F(MainWindowTakePictureTest, NamesThatAreNoFileNamesAreRefusedAndAskedAgain)
{
    OpenWindowWithEmptyStudy();
    ASSERT_TRUE(ShowWindow());
    const QString temporary = QString::fromStdWString(Settings::Instance().GetTemporaryDirectory());
    struct Case {
        const char* label;
        bool inside;
    };
    for (const Case c : { Case { "picture folder", false }, Case { "inside the case", true } }) {
        SCOPED_TRACE(c.label);
        m_dialogs.informations.clear();
        AnswerWith({ QStringLiteral("../up"), QStringLiteral("a/b"), QStringLiteral("fine") }, c.inside);
        m_window->GetAction(Action::TakePicture)->trigger();
        ASSERT_EQ(m_dialogs.informations.size(), 2);
        EXPECT_TRUE(m_dialogs.informations[0].contains(QStringLiteral("\"../up\" cannot be a file name")));
        EXPECT_TRUE(m_dialogs.informations[1].contains(QStringLiteral("\"a/b\"")));
        EXPECT_FALSE(QFileInfo::exists(ImagesFolder() + QStringLiteral("/../up.jpg")));
        EXPECT_FALSE(QFileInfo::exists(temporary + QStringLiteral("/../up.jpg")));
        EXPECT_EQ(QDir(temporary).entryList(QDir::Files), QStringList());
    }
    EXPECT_TRUE(QFileInfo::exists(ImagesFolder() + QStringLiteral("/fine.jpg")));
    ASSERT_EQ(Model().GetInternalImages().size(), 1u);
    EXPECT_EQ(Model().GetInternalImages()[0]->GetName(), L"fine");
}

TEST_F(MainWindowTakePictureTest, ThePicturesTabTakesPicturesWithItsOwnButton)
{
    OpenWindowWithEmptyStudy();
    ASSERT_TRUE(ShowWindow());
    auto* tab = ShowTabFromSelector<Zelk::Components::PictureTabWidget>(
        QStringLiteral("Pictures"), MainWindow::PicturesTab);
    ASSERT_NE(tab, nullptr);
    QAction* take = tab->GetTakePictureAction();
    ASSERT_TRUE(take->isEnabled());
    AnswerWith({ QStringLiteral("from the tab") }, true);
    QTest::mouseClick(tab->GetToolBar()->widgetForAction(take), Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_EQ(Model().GetInternalImages().size(), 1u);
    EXPECT_EQ(tab->GetPictureList()->GetItemCount(), 1);
    Trigger(Action::Undo);
    EXPECT_TRUE(Model().GetInternalImages().empty());
}

TEST_F(MainWindowTakePictureTest, WithoutAStudyOnlyThePictureFolderIsOffered)
{
    OpenWindow();
    ASSERT_TRUE(ShowWindow());
    bool insideEnabled = true;
    m_dialogs.acceptDialogs = false;
    m_dialogs.beforeAccept = [&insideEnabled](QDialog* dialog) {
        auto* take = qobject_cast<TakePictureDialog*>(dialog);
        ASSERT_NE(take, nullptr);
        insideEnabled = take->GetInsideModelButton()->isEnabled();
        EXPECT_TRUE(take->GetGlobalFolderButton()->isChecked());
    };
    m_window->GetAction(Action::TakePicture)->trigger();
    EXPECT_FALSE(insideEnabled);
}

TEST_F(MainWindowTakePictureTest, AnActiveModelOtherThanTheFirstIsOfferedAsTarget)
{
    OpenWindowWithEmptyStudy();
    ASSERT_TRUE(ShowWindow());
    Zelk::Studies::Study* study = m_window->GetStudy();
    study->AddGeometry(std::make_shared<Zelk::Geometry::Geometry>(study));
    study->SetCurrentGeometryIndex(1);
    m_dialogs.beforeAccept = [this](QDialog* dialog) {
        if (auto* where = qobject_cast<Zelk::Components::WhereAddResources*>(dialog)) {
            EXPECT_EQ(where->GetActiveModelButton()->text(), QStringLiteral("Active model - B"));
            where->GetActiveModelButton()->click();
            return;
        }
        auto* take = qobject_cast<TakePictureDialog*>(dialog);
        ASSERT_NE(take, nullptr);
        take->GetNameEdit()->setText(QStringLiteral("active"));
    };
    m_window->GetAction(Action::TakePicture)->trigger();
    EXPECT_TRUE(study->GetGeometry(0)->GetInternalImages().empty());
    EXPECT_EQ(study->GetGeometry(1)->GetInternalImages().size(), 1u);
}

} // namespace
