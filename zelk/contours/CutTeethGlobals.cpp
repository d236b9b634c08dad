/*
 * Keeps one flag and one window pointer for the whole process and hands out their addresses, so
 * that callers read and write them in place. The other functions work on the slot they are given
 * and do nothing when it is null.
 */
#include "zelk/contours/CutTeethGlobals.h"

#include "zelk/contours/CutTeethPreviewWindow.h"

namespace Zelk::Contours {

namespace {

bool g_archCollisionCheck = false;
CutTeethPreviewWindow* g_cutTeethWindow = nullptr;

} // namespace

bool* GetArchCollisionCheckFlag()
{
    return &g_archCollisionCheck;
}

CutTeethPreviewWindow** GetCutTeethWindowSlot()
{
    return &g_cutTeethWindow;
}

void SetCutTeethWindow(CutTeethPreviewWindow** slot, CutTeethPreviewWindow* window)
{
    if (slot)
        *slot = window;
}

void SetCutTeethSliderValue(CutTeethPreviewWindow** slot, int value)
{
    if (slot && *slot)
        (*slot)->SetSliderValue(value);
}

void UpdateCutTeethPreviewOf(CutTeethPreviewWindow** slot, const ContourScene* scene)
{
    if (slot && *slot && scene)
        (*slot)->UpdatePreviewOf(scene);
}

} // namespace Zelk::Contours
