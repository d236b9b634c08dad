// The teeth segmentation batch: result names, a batch with a broken file, the file check and the
// command through the window.
#include "MainWindowFileCommandsFixture.h"

#include "zelk/components/tabs/segmentation/TeethSegmentationBatchDialog.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/studies/Study.h"
#include "zelk/utils/ChunkOutput.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QPushButton>
#include <QThread>

#include <fstream>
#include <sstream>

using Vexa::MainWindow;

namespace {

QByteArray Digest(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1);
}

// The cube model with one tooth contour of four points on its faces, so its teeth can be traced.
bool WriteContouredModel(const QString& path)
{
    if (!ModelFileFixtures::WriteLabModelFile(path, ModelFileFixtures::Cube {}))
        return false;
    Zelk::Utils::ChunkOutput payload;
    payload.WriteU32(0);
    payload.WriteU32(4);
    const Zelk::Math::Point points[] = { { -5, -5, 10 }, { 5, -5, 10 }, { 5, 5, 10 }, { -5, 5, 10 } };
    for (const Zelk::Math::Point& p : points) {
        payload.WritePoint(p);
        payload.WriteU32(2);
    }
    std::ofstream out(path.toStdString(), std::ios::binary | std::ios::app);
    payload.WriteChunk(out, 6054);
    return out.good();
}

} // namespace

TEST(TeethSegmentationBatchNames, ResultsLieBesideTheSourceUnderItsOwnName)
{
    struct Row {
        const char* source;
        const char* result;
    };
    for (const Row& row : { Row { "/cases/case.qvr", "/cases/case_semi_pro.vexa" },
             Row { "/cases/lab.qvr.files/case.qvr", "/cases/lab.qvr.files/case_semi_pro.vexa" },
             Row { "/cases/a.b.qvr", "/cases/a.b_semi_pro.vexa" }, Row { "/cases/case", "/cases/case_semi_pro.vexa" },
             Row { "/cases/case.vexa", "/cases/case_semi_pro.vexa" } })
        EXPECT_EQ(MainWindow::GetSemiProPath(QString::fromLatin1(row.source)), QString::fromLatin1(row.result)) << row.source;
}

// Two good files and a cut one, in a folder whose name holds ".qvr": two results, one failure,
// sources unchanged; the same on the calling thread and on a worker.
TEST_F(MainWindowFileCommandsTest, BatchOfThreeWithOneBrokenFile)
{
    const QString folder = m_dir.FilePath(QStringLiteral("lab.qvr.files"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString first = folder + QStringLiteral("/first.qvr");
    const QString second = folder + QStringLiteral("/second.qvr");
    const QString broken = folder + QStringLiteral("/broken.qvr");
    ASSERT_TRUE(WriteContouredModel(first));
    ASSERT_TRUE(WriteContouredModel(second));
    ASSERT_TRUE(ModelFileFixtures::WriteTruncatedCopy(first, broken, 40));
    const QStringList sources { first, broken, second };
    std::vector<QByteArray> before;
    for (const QString& source : sources)
        before.push_back(Digest(source));

    for (bool onWorker : { false, true }) {
        for (const QString& source : sources)
            QFile::remove(MainWindow::GetSemiProPath(source));
        QStringList failed;
        if (onWorker) {
            std::unique_ptr<QThread> worker(QThread::create([&] { failed = MainWindow::SegmentModelFiles(sources); }));
            worker->start();
            ASSERT_TRUE(worker->wait(120000));
        } else {
            failed = MainWindow::SegmentModelFiles(sources);
        }
        EXPECT_EQ(failed, QStringList { broken }) << (onWorker ? "worker" : "calling thread");
        EXPECT_TRUE(QFile::exists(MainWindow::GetSemiProPath(first)));
        EXPECT_TRUE(QFile::exists(MainWindow::GetSemiProPath(second)));
        EXPECT_FALSE(QFile::exists(MainWindow::GetSemiProPath(broken)));
        for (int i = 0; i < sources.size(); ++i)
            EXPECT_EQ(Digest(sources[i]), before[std::size_t(i)]) << "source " << i << " untouched";
    }
    // A result is a study file holding the traced model.
    Zelk::Studies::Study result(false);
    result.SetSourceStudyFile(MainWindow::GetSemiProPath(first).toStdWString(), nullptr);
    ASSERT_TRUE(result.Load());
    ASSERT_NE(result.GetCurrentGeometry(), nullptr);

    // A result that would replace a listed file is refused; the listed file itself is processed.
    const QString clash = MainWindow::GetSemiProPath(first);
    const QByteArray clashDigest = Digest(clash);
    EXPECT_EQ(MainWindow::SegmentModelFiles({ first, clash }), QStringList({ first }));
    EXPECT_EQ(Digest(clash), clashDigest);
}

// The dialog's check and the command: the study is closed first, a refused file is explained, the
// failures are reported and the history is empty afterwards.
TEST_F(MainWindowFileCommandsTest, BatchCommandChecksFilesAndReportsFailures)
{
    const QString good = m_dir.FilePath(QStringLiteral("good.qvr"));
    const QString plain = m_dir.FilePath(QStringLiteral("plain.qvr"));
    const QString missing = m_dir.FilePath(QStringLiteral("missing.qvr"));
    ASSERT_TRUE(WriteContouredModel(good));
    ASSERT_TRUE(ModelFileFixtures::WriteLabModelFile(plain, ModelFileFixtures::Cube {}));
    EXPECT_TRUE(m_window->CheckModelForBatchSegmentation(good.toStdWString()));
    EXPECT_FALSE(m_window->CheckModelForBatchSegmentation(plain.toStdWString()));
    ASSERT_EQ(m_dialogs.warnings.size(), 1);
    EXPECT_TRUE(m_dialogs.warnings[0].contains(QStringLiteral("plain.qvr: automatic segmentation is not possible")));
    EXPECT_FALSE(m_window->CheckModelForBatchSegmentation(missing.toStdWString()));
    EXPECT_EQ(m_dialogs.criticals, QStringList { QStringLiteral("Loading error / Error during loading model file\n")
                                       + missing + QStringLiteral(": the file does not exist") });
    EXPECT_FALSE(m_window->CheckModelForBatchSegmentation(std::wstring()));
    m_dialogs.warnings.clear();

    // The dialog lists only what passes the check; a cut copy of the good file fails in the batch.
    const QString cut = m_dir.FilePath(QStringLiteral("cut.qvr"));
    m_dialogs.beforeAccept = [&](QDialog* dialog) {
        auto* batch = static_cast<Zelk::Components::TeethSegmentationBatchDialog*>(dialog);
        EXPECT_EQ(batch->AddFiles({ good, plain, good }), 1);
        // Cut after the check, as a file may change on disk while the list waits.
        ASSERT_TRUE(WriteContouredModel(cut));
        EXPECT_EQ(batch->AddFiles({ cut }), 1);
        ASSERT_TRUE(ModelFileFixtures::WriteTruncatedCopy(good, cut, 40));
    };
    m_dialogs.nextAnswer = FakeUserDialogs::Answer::No;
    m_window->GetAction(MainWindow::Action::TeethSegmentationBatch)->trigger();
    EXPECT_EQ(m_window->GetStudy(), nullptr) << "the study was closed first";
    EXPECT_TRUE(QFile::exists(MainWindow::GetSemiProPath(good)));
    EXPECT_FALSE(QFile::exists(MainWindow::GetSemiProPath(cut)));
    ASSERT_EQ(m_dialogs.warnings.size(), 2);
    EXPECT_TRUE(m_dialogs.warnings.last().contains(QStringLiteral("cut.qvr")));
    EXPECT_EQ(Zelk::History::HistoryManager::Instance().GetUndoCount(), 0);

    // A refused dialog runs nothing.
    QFile::remove(MainWindow::GetSemiProPath(good));
    m_dialogs.beforeAccept = [&](QDialog* dialog) {
        static_cast<Zelk::Components::TeethSegmentationBatchDialog*>(dialog)->AddFiles({ good });
    };
    m_dialogs.acceptDialogs = false;
    m_window->GetAction(MainWindow::Action::TeethSegmentationBatch)->trigger();
    EXPECT_FALSE(QFile::exists(MainWindow::GetSemiProPath(good)));
}

// The list as the user builds it with the dialog's buttons: checked entries, the toggle, removal of
// the unchecked ones, and only the checked files reach the batch.
TEST_F(MainWindowFileCommandsTest, BatchListTakesOnlyTheCheckedFiles)
{
    using Zelk::Components::TeethSegmentationBatchDialog;
    const QString first = m_dir.FilePath(QStringLiteral("a.qvr"));
    const QString second = m_dir.FilePath(QStringLiteral("b.qvr"));
    const QString plain = m_dir.FilePath(QStringLiteral("plain.qvr"));
    const QString missing = m_dir.FilePath(QStringLiteral("missing.qvr"));
    ASSERT_TRUE(WriteContouredModel(first));
    ASSERT_TRUE(WriteContouredModel(second));
    ASSERT_TRUE(ModelFileFixtures::WriteLabModelFile(plain, ModelFileFixtures::Cube {}));

    const auto checks = [](const TeethSegmentationBatchDialog* batch) {
        QString marks;
        for (int i = 0; i < batch->GetList()->count(); ++i)
            marks += batch->GetList()->item(i)->checkState() == Qt::Checked ? QLatin1Char('x') : QLatin1Char('-');
        return marks;
    };
    m_dialogs.beforeAccept = [&](QDialog* dialog) {
        auto* batch = qobject_cast<TeethSegmentationBatchDialog*>(dialog);
        ASSERT_NE(batch, nullptr);
        EXPECT_EQ(batch->GetSelectButton()->text(), QStringLiteral(" Select none "));
        m_dialogs.nextFiles = QStringList { second, plain, missing, first };
        batch->GetAddButton()->click();
        EXPECT_EQ(m_dialogs.captions.last(), QStringLiteral("Adding files to batch mode"));
        // The model check explains each refusal; the two good files are listed checked, in order.
        EXPECT_EQ(m_dialogs.warnings.size(), 1);
        EXPECT_EQ(m_dialogs.criticals.size(), 1);
        EXPECT_EQ(batch->GetFiles(), QStringList({ first, second }));
        EXPECT_EQ(checks(batch), QStringLiteral("xx"));

        // The toggle: everything off, then on again.
        batch->GetSelectButton()->click();
        EXPECT_EQ(checks(batch), QStringLiteral("--"));
        EXPECT_EQ(batch->GetSelectButton()->text(), QStringLiteral("Select all"));
        EXPECT_TRUE(batch->GetCheckedFiles().isEmpty());
        // A listed path added again adds nothing, even unchecked, and is not checked again.
        m_dialogs.nextFiles = QStringList { first };
        batch->GetAddButton()->click();
        EXPECT_EQ(batch->GetFiles().size(), 2);
        EXPECT_EQ(checks(batch), QStringLiteral("--"));
        batch->GetSelectButton()->click();
        EXPECT_EQ(checks(batch), QStringLiteral("xx"));
        EXPECT_EQ(batch->GetSelectButton()->text(), QStringLiteral("Select none"));

        // The user unticks the first: removing the unticked ones keeps the second alone.
        batch->GetList()->item(0)->setCheckState(Qt::Unchecked);
        batch->GetRemoveUncheckedButton()->click();
        EXPECT_EQ(batch->GetFiles(), QStringList({ second }));
        batch->GetOkButton()->click();
        EXPECT_EQ(batch->result(), QDialog::Accepted);
    };
    m_dialogs.nextAnswer = FakeUserDialogs::Answer::No;
    m_window->GetAction(MainWindow::Action::TeethSegmentationBatch)->trigger();
    EXPECT_FALSE(QFile::exists(MainWindow::GetSemiProPath(first)));
    EXPECT_TRUE(QFile::exists(MainWindow::GetSemiProPath(second)));
    QFile::remove(MainWindow::GetSemiProPath(second));

    // With nothing ticked, removing the unticked files empties the list and the batch makes nothing.
    m_dialogs.beforeAccept = [&](QDialog* dialog) {
        auto* batch = qobject_cast<TeethSegmentationBatchDialog*>(dialog);
        ASSERT_NE(batch, nullptr);
        m_dialogs.nextFiles = QStringList { first, second };
        batch->GetAddButton()->click();
        batch->GetSelectButton()->click();
        batch->GetRemoveUncheckedButton()->click();
        EXPECT_EQ(batch->GetList()->count(), 0);
    };
    m_window->GetAction(MainWindow::Action::TeethSegmentationBatch)->trigger();
    EXPECT_FALSE(QFile::exists(MainWindow::GetSemiProPath(first)));
    EXPECT_FALSE(QFile::exists(MainWindow::GetSemiProPath(second)));
}
