// Setters of the settings object that do more than store: clamps, partners and immediate saves.
#include "zelk/applicationsettings/ApplicationSettings.h"

#include <algorithm>

namespace Zelk::ApplicationSettings {

void ApplicationSettings::SetAppendNameInPictureDialog(bool append)
{
    m_general.appendNameInPictureDialog = append;
    SaveSettings();
}

void ApplicationSettings::SetExportImagePath(const std::wstring& path)
{
    m_general.exportImagePath = path;
    SaveSettings();
}

void ApplicationSettings::SetFilterAdjustmentsColapse(bool collapsed)
{
    m_general.filterAdjustmentsColapse = collapsed;
    SaveSettings();
}

void ApplicationSettings::SetRotationStep(float step)
{
    m_general.rotationStep = step;
    SaveSettings();
}

void ApplicationSettings::SetTranslationStep(float step)
{
    m_general.translationStep = step;
    SaveSettings();
}

void ApplicationSettings::SetSafetyZoneSize(float size)
{
    m_general.safetyZoneSize = size;
    SaveSettings();
}

void ApplicationSettings::SetShow3DObjectsOutlineAnd2DProjection(bool show)
{
    m_general.show3DObjectsOutlineAnd2DProjection = show;
    SaveSettings();
}

void ApplicationSettings::SetSharpenFactor(int factor) { m_general.sharpenFactor = std::clamp(factor, 0, 5); }

void ApplicationSettings::SetValueRanges(int imageStart, int imageEnd, int volumeStart, int volumeEnd)
{
    m_general.imageRangeStart = imageStart;
    m_general.imageRangeEnd = imageEnd;
    m_general.volumeRangeStart = volumeStart;
    m_general.volumeRangeEnd = volumeEnd;
}

bool ApplicationSettings::IsArchVisible(int archForm) const
{
    const auto found = m_arches.find(archForm);
    return found != m_arches.end() && found->second;
}

void ApplicationSettings::SetArchVisible(int archForm, bool visible)
{
    const auto found = m_arches.find(archForm);
    if (found != m_arches.end())
        found->second = visible;
    const auto partner = m_archPartners.find(archForm);
    if (partner == m_archPartners.end())
        return;
    const auto other = m_arches.find(partner->second);
    if (other != m_arches.end())
        other->second = visible;
}

void ApplicationSettings::SetPivotMeasurement(int index, double value)
{
    const auto found = m_pivotMeasurements.find(index);
    if (found != m_pivotMeasurements.end())
        found->second = value;
}

void ApplicationSettings::SetToothValue(int tooth, double value) { m_toothValues[tooth] = value; }

void ApplicationSettings::SetTabsOrder(const std::vector<int>& tabTypes)
{
    m_tabsOrder = tabTypes;
    SaveSettings();
}

void ApplicationSettings::SetDatabaseServer(const std::wstring& address)
{
    m_databaseServer = address;
    SaveSettings();
}

void ApplicationSettings::SetCurrentDatabase(const DatabaseConnection& connection)
{
    m_currentDatabase = connection;
    m_databaseServer = connection.address;
}

} // namespace Zelk::ApplicationSettings
