/*
 * Checks two services of the main window, each test on a window of its own. The first drives the
 * progress dialog from a second thread while the main thread pumps events, then compares the
 * dialog's final state with the signals recorded. The second looks up reference points by name,
 * before and after a study is set.
 */
#include "support/FakeUserDialogs.h"

#include "mainwindow/MainWindow.h"

#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/measurements/ReferencePointMeasurement.h"
#include "zelk/studies/Study.h"

#include <QCoreApplication>
#include <QProgressDialog>
#include <QSignalSpy>
#include <QThread>

#include <gtest/gtest.h>

#include <memory>

using Vexa::MainWindow;

TEST(MainWindowServicesTest, OneProgressDialogFedFromWorkerThreads)
{
    // Declared before the window, so it is destroyed after it.
    FakeUserDialogs dialogs;
    MainWindow window;
    // Fetched here before the worker starts, because Qt widgets may be created only in the GUI
    // thread.
    QProgressDialog* dialog = window.GetProgressDialog();
    ASSERT_EQ(window.GetProgressDialog(), dialog) << "later calls give the same dialog";
    QSignalSpy values(&window, &MainWindow::SetProgressDialogValue);

    std::unique_ptr<QThread> worker(QThread::create([&window] {
        window.SetRange(0, 10);
        window.SetValue(3);
        window.SetValue(2); // values never go down
        window.SetValue(11); // above the maximum: ignored
        window.SetValue(7);
    }));
    worker->start();
    // Waiting with wait() alone would stop this thread from handling events posted to it while the
    // worker runs.
    while (!worker->isFinished())
        QCoreApplication::processEvents();
    worker->wait();
    EXPECT_EQ(dialog->maximum(), 10);
    EXPECT_EQ(dialog->value(), 7);
    // Five calls give three signals: 0, 3 and 7. The rejected 2 and 11 must not even repeat the
    // old value.
    ASSERT_EQ(values.size(), 3) << "the range's start, then one delivery per accepted value";
    EXPECT_EQ(values.at(0).at(0).toInt(), 0);
    EXPECT_EQ(values.at(1).at(0).toInt(), 3);
    EXPECT_EQ(values.at(2).at(0).toInt(), 7);
}

TEST(MainWindowServicesTest, ReferencePointsAreFoundByExactName)
{
    FakeUserDialogs dialogs;
    MainWindow window;
    EXPECT_EQ(window.FindReferencePointMeasurement(L"Nasion"), nullptr) << "no study";
    auto* study = new Zelk::Studies::Study(true);
    auto& measurements = MeasuringOf(*study->GetGeometry(0)).GetMeasurements();
    std::shared_ptr<Zelk::Measurements::ReferencePointMeasurement> points[2];
    // Both points share one name, so only list order can decide which is found.
    for (auto& point : points) {
        point = std::make_shared<Zelk::Measurements::ReferencePointMeasurement>();
        point->SetName(L"Nasion");
        measurements.push_back(point);
    }
    window.SetCurrentStudy(study, 0);
    EXPECT_EQ(window.FindReferencePointMeasurement(L"Nasion"), points[0].get()) << "the first in list order";
    // Neither letter case nor a trailing space is forgiven.
    EXPECT_EQ(window.FindReferencePointMeasurement(L"nasion"), nullptr);
    EXPECT_EQ(window.FindReferencePointMeasurement(L"Nasion "), nullptr);
}
