// The progress runner: the shared progress dialog, the progress the workers report and the worker
// threads that long work runs on while the window stays responsive.
#include "mainwindow/MainWindow.h"

#include "mainwindow/MainWindowThreadProgressJob.h"
#include "mainwindow/UserDialogs.h"

#include "zelk/components/tabframe/ProgressDialog.h"
#include "zelk/opengl/Extensions.h"
#include "zelk/utils/Log.h"

#include <QCoreApplication>
#include <QFutureWatcher>
#include <QOpenGLContext>
#include <QPointer>
#include <QThread>

#include <new>

namespace Vexa {

namespace {

// One dialog for the whole program; it goes with the window that made it.
QPointer<Zelk::Components::ProgressDialog> g_progressDialog;

} // namespace

QProgressDialog* MainWindow::GetProgressDialog()
{
    if (g_progressDialog)
        return g_progressDialog;
    auto* dialog = new Zelk::Components::ProgressDialog(this, Qt::CustomizeWindowHint);
    g_progressDialog = dialog;
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->setCancelButton(nullptr);
    dialog->setMinimumDuration(0);
    dialog->setFixedHeight(dialog->height());
    dialog->setFixedWidth(dialog->width());
    dialog->hide();
    connect(m_futureWatcher, &QFutureWatcher<void>::finished, dialog, &QProgressDialog::reset);
    // A worker waits at each report until the dialog shows it, so the figures never run ahead.
    connect(this, &MainWindow::SetProgressDialogValue, dialog, &QProgressDialog::setValue,
        Qt::BlockingQueuedConnection);
    connect(this, &MainWindow::SetProgressDialogRange, dialog, &QProgressDialog::setRange,
        Qt::BlockingQueuedConnection);
    connect(m_batchFutureWatcher, &QFutureWatcher<void>::finished, dialog, &QProgressDialog::reset);
    connect(m_batchFutureWatcher, &QFutureWatcher<void>::progressValueChanged, dialog, &QProgressDialog::setValue);
    connect(m_batchFutureWatcher, &QFutureWatcher<void>::progressRangeChanged, dialog, &QProgressDialog::setRange);
    return dialog;
}

void MainWindow::SetRange(int minimum, int maximum)
{
    Progress::SetRange(minimum, maximum);
    // A blocking connection from the GUI thread to itself would never return.
    if (QThread::currentThread() == thread()) {
        GetProgressDialog()->setRange(minimum, maximum);
        GetProgressDialog()->setValue(minimum);
        return;
    }
    emit SetProgressDialogRange(minimum, maximum);
    emit SetProgressDialogValue(minimum);
}

void MainWindow::SetValue(int value)
{
    // Only values the runner accepted reach the dialog, so the bar never goes back.
    const int before = GetValue();
    Progress::SetValue(value);
    if (GetValue() == before && value != before)
        return;
    if (QThread::currentThread() == thread())
        GetProgressDialog()->setValue(GetValue());
    else
        emit SetProgressDialogValue(GetValue());
}

bool MainWindow::RunWorker(
    QThread* worker, const QString& label, WorkerGL gl, const std::function<void()>& meanwhile)
{
    if (!worker)
        return false;
    if (m_workerRunning) {
        Zelk::Utils::Log("Operation not started: another one is still running");
        return false;
    }
    m_workerRunning = true;
    QProgressDialog* dialog = GetProgressDialog();
    dialog->setLabelText(label);
    dialog->setRange(0, 0);
    // The work's end closes it: a value reaching the maximum would close it early, and the next
    // value would show it again for a moment. Progress reported outside a worker still closes
    // the dialog at its maximum.
    dialog->setAutoReset(false);
    if (gl == WorkerGL::HandOverContext)
        HandOverGLContext(worker);
    else if (gl == WorkerGL::SuspendRendering)
        Zelk::OpenGL::Extensions::GetInstance()->SetRenderingEnabled(false);
    // The dialog closes when the work ends, whether it failed or never reported its last value.
    const QMetaObject::Connection closer = connect(worker, &QThread::finished, dialog, &QProgressDialog::reset);
    worker->start(QThread::InheritPriority);
    if (meanwhile)
        meanwhile();
    if (!worker->isFinished())
        dialog->exec();
    while (worker->isRunning()) {
        QCoreApplication::processEvents();
        QThread::msleep(1);
    }
    worker->wait();
    disconnect(closer);
    dialog->reset();
    dialog->hide();
    dialog->setAutoReset(true);
    m_workerRunning = false;
    AnswerPostedNotifications();
    if (gl != WorkerGL::Untouched)
        ResumeRendering(worker);
    return true;
}

void MainWindow::Run(const std::wstring& label)
{
    // A job started from inside a running job, or from a thread of its own, runs where it is: only
    // the GUI thread may show the dialog.
    if (QThread::currentThread() != thread() || m_workerRunning) {
        RunStoredJob();
        return;
    }
    delete m_jobThread;
    m_jobThread = new (std::nothrow) MainWindowThreadProgressJob(this);
    if (!m_jobThread) {
        UserDialogs::Current().ShowCritical(this, tr("Memory error"), tr("Error during memory allocation"));
        return;
    }
    RunWorker(m_jobThread, QString::fromStdWString(label), WorkerGL::HandOverContext);
    delete m_jobThread;
    m_jobThread = nullptr;
}

void MainWindow::RunPendingJob()
{
    if (QOpenGLContext::currentContext())
        Zelk::Utils::Log("A job thread found an OpenGL context current");
    RunStoredJob();
}

void MainWindow::HandOverGLContext(QThread* /*worker*/)
{
    // Workers compute on CPU arrays and never draw: the context stays with the GUI thread, and the
    // views upload what changed when they paint again. Only painting stops meanwhile.
    Zelk::OpenGL::Extensions::GetInstance()->SetRenderingEnabled(false);
}

void MainWindow::ResumeRendering(QThread* /*worker*/)
{
    Zelk::OpenGL::Extensions::GetInstance()->SetRenderingEnabled(true);
    // Repaints asked for while rendering was off drew nothing: every view shows the work's result.
    RepaintViews();
}

void MainWindow::ThreadError(QString error)
{
    GetProgressDialog()->reset();
    UserDialogs::Current().ShowCritical(this, tr("Error"), error);
}

void MainWindow::ThreadFinished()
{
    ComponentsChanged();
    RepaintViews();
}

} // namespace Vexa
