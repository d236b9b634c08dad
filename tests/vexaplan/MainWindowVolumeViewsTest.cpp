/*
 * Checks how the main window presents a study that holds a volume: the DICOM layout with its
 * filter tab, the progress shown while textures are coloured, and the quality commands. The
 * fixture builds a small synthetic volume, gives it to the window and clears the history, so each
 * test starts with a loaded study and no undo steps. The tests then trigger window actions and
 * compare the widgets, the action states and the volume's own flags.
 */
#include "MainWindowFixture.h"

#include "mainwindow/MainWindow.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/applicationsettings/MemorySecretStore.h"
#include "zelk/components/tabs/filter/FilterTabWidget.h"
#include "zelk/components/volume/DICOMViewWidget.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/layers/Layer.h"
#include "zelk/layers/LayerContainer.h"
#include "zelk/studies/Study.h"

#include "support/GLContext.h"
#include "support/TempDir.h"

#include <QAction>
#include <QProgressDialog>
#include <QSpinBox>
#include <QStackedWidget>

#include <gtest/gtest.h>

using Settings = Zelk::ApplicationSettings::ApplicationSettings;
using Vexa::MainWindow;

namespace {

class MainWindowVolumeViewsTest : public MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        OpenWindow();
        auto* study = new Zelk::Studies::Study(true);
        Zelk::Layers::LayerContainer& volume = study->GetLayerContainer();
        for (unsigned l = 0; l < 8; ++l) {
            Zelk::Layers::Layer* layer = volume.AddLayer();
            ASSERT_TRUE(layer->Allocate(16, 16, 16));
            // Samples rise by 10 along a layer and by 100 from layer to layer. Above 0x8000, layer
            // 0 covers 0 to 2550 and layer 7 covers 700 to 3250, which still fits 16 bits.
            for (unsigned i = 0; i < 16 * 16; ++i)
                layer->GetSamples()[i] = std::uint16_t(0x8000 + 10 * i + 100 * l);
        }
        volume.SetVoxelSize(0.5f, 0.5f, 0.5f);
        // Needs the samples in place, since the minimum and maximum come from them.
        volume.RecalculateMinMax();
        volume.viewState.volumeRange[0] = 0x8000 + 100;
        volume.viewState.volumeRange[1] = 0x8000 + 900;
        m_window->SetCurrentStudy(study, 0);
        // Drops any step from setting up, as the DICOM test expects its command to be the only
        // one.
        History().Clear();
    }
};

} // namespace

TEST_F(MainWindowVolumeViewsTest, DicomCommandShowsTheLayoutAndTheFilterTab)
{
    auto* dicom = qobject_cast<Zelk::Components::DICOMViewWidget*>(m_window->GetLayout(MainWindow::DicomView));
    ASSERT_NE(dicom, nullptr);
    EXPECT_EQ(dicom->GetStudy(), m_window->GetStudy());
    Zelk::Components::BaseViewWidget* before = m_window->GetCurrentLayout();
    // If the DICOM layout were already on show, the checks after the trigger and the undo would
    // prove no switch.
    ASSERT_NE(before, dicom);

    m_window->GetAction(MainWindow::Action::DicomView)->trigger();
    EXPECT_EQ(m_window->GetCurrentLayout(), dicom);
    EXPECT_TRUE(m_window->GetAction(MainWindow::Action::DicomView)->isChecked());
    auto* filter = qobject_cast<Zelk::Components::FilterTabWidget*>(m_window->GetTab(MainWindow::FilterTab));
    ASSERT_NE(filter, nullptr);
    EXPECT_EQ(m_window->GetTabStack()->currentWidget(), filter);
    EXPECT_TRUE(filter->isEnabled());
    EXPECT_EQ(filter->GetStudy(), m_window->GetStudy());
    // The 3D view is active: the tab windows the volume range.
    EXPECT_FALSE(filter->IsImageMode());
    // The stored range ends carry an offset of 0x8000 that the spin boxes leave out: 0x8000 + 100
    // shows as 100.
    EXPECT_EQ(filter->GetMinimumSpin()->value(), 100);
    EXPECT_EQ(filter->GetMaximumSpin()->value(), 900);
    EXPECT_EQ(History().GetUndoCount(), 1);

    m_window->GetAction(MainWindow::Action::Undo)->trigger();
    EXPECT_EQ(m_window->GetCurrentLayout(), before);
    EXPECT_FALSE(m_window->GetAction(MainWindow::Action::DicomView)->isChecked());

    // The layout and the tab each hold a study pointer, so both have to drop it when the window's
    // study goes.
    m_window->SetCurrentStudy(nullptr, 0);
    EXPECT_EQ(dicom->GetStudy(), nullptr);
    EXPECT_EQ(filter->GetStudy(), nullptr);
    EXPECT_FALSE(filter->isEnabled());
}

TEST_F(MainWindowVolumeViewsTest, VolumeTexturesAreColouredBehindTheWindowsProgress)
{
    ZelkTest::GLContext gl;
    ASSERT_TRUE(gl.IsValid()) << gl.Error().toStdString();
    // OpenGL calls act on the thread's current context, so this must come before the textures are
    // built.
    ASSERT_TRUE(gl.MakeCurrent());
    Zelk::Layers::LayerContainer& volume = m_window->GetStudy()->GetLayerContainer();
    volume.UpdateTextures(0, true);
    EXPECT_TRUE(volume.AreTexturesBuilt());
    // The colouring reported its slices to the window, and the dialog is gone again.
    EXPECT_EQ(m_window->GetMaximum(), 8);
    // Eight is the number of layers added in SetUp; a value equal to the maximum means the
    // colouring reported through to the last slice.
    EXPECT_EQ(m_window->GetValue(), 8);
    EXPECT_FALSE(m_window->GetProgressDialog()->isVisible());
}

TEST_F(MainWindowVolumeViewsTest, VolumeQualityCommandsSwitchTheirFlagsOnceTheVolumeIsShown)
{
    using Action = MainWindow::Action;
    using Layers = Zelk::Layers::LayerContainer;
    m_window->GetAction(Action::DicomView)->trigger();
    QAction* show = m_window->GetAction(Action::ShowVolume);
    ASSERT_TRUE(show->isEnabled());
    // The trigger toggles, so firing it while checked would hide the volume and disable the
    // quality actions needed below.
    if (!show->isChecked())
        show->trigger();
    // The start values are read, not assumed, and each trigger is expected to flip its own flag.
    const bool good = Layers::GetGoodVolumeQuality();
    const bool mip = Layers::GetMIPVolumeQuality();
    QAction* goodAction = m_window->GetAction(Action::ShowGoodVolumeQuality);
    QAction* mipAction = m_window->GetAction(Action::ShowMIPVolumeQuality);
    ASSERT_TRUE(goodAction->isEnabled());
    ASSERT_TRUE(mipAction->isEnabled());
    goodAction->trigger();
    EXPECT_EQ(Layers::GetGoodVolumeQuality(), !good);
    EXPECT_EQ(goodAction->isChecked(), !good);
    mipAction->trigger();
    EXPECT_EQ(Layers::GetMIPVolumeQuality(), !mip);
    EXPECT_EQ(mipAction->isChecked(), !mip);
    // The flags are static, not part of this study's volume, so a changed value would carry over
    // into later tests.
    Layers::SetGoodVolumeQuality(good);
    Layers::SetMIPVolumeQuality(mip);

    // With the volume hidden the qualities are not offered.
    show->trigger();
    EXPECT_FALSE(goodAction->isEnabled());
    EXPECT_FALSE(mipAction->isEnabled());
}
