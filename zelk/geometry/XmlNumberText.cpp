/*
 * Turns numbers into text for the XML exports: the locale is looked up from the settings on each
 * call unless the caller passes one, and a copy without group separators does the formatting.
 */
#include "zelk/geometry/XmlNumberText.h"

#include "zelk/applicationsettings/ApplicationSettings.h"

namespace Zelk::Geometry {

namespace {

QLocale WithoutGroups(QLocale locale)
{
    // Added to the options already set, so the locale's other number options survive.
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return locale;
}

} // namespace

QLocale XmlNumberLocale()
{
    return ApplicationSettings::ApplicationSettings::Instance().GetDecimalSeparator() ? QLocale::c() : QLocale::system();
}

QString XmlDecimalText(float value) { return XmlDecimalText(value, XmlNumberLocale()); }

QString XmlDecimalText(float value, const QLocale& locale) { return WithoutGroups(locale).toString(value, 'f', 2); }

QString XmlLocaleIntegerText(int value) { return WithoutGroups(XmlNumberLocale()).toString(value); }

} // namespace Zelk::Geometry
