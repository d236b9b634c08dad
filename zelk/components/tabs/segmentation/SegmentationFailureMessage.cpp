/*
 * Builds the messages shown after a teeth segmentation and the boxes that carry them. Failure
 * records become sentences in GetReason and GetTraceReason, ToothLines puts them on lines by
 * tooth, and the text functions add headings, further names and crown counts. The text functions
 * open no window, so the same words can be used elsewhere; Show and ShowCutFailures build a
 * critical box and run it modally. Crown step defects get a warning box instead, which the caller
 * runs.
 */
#include "zelk/components/tabs/segmentation/SegmentationFailureMessage.h"

#include "zelk/contours/ToothContour.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLocale>
#include <QMessageBox>
#include <QSpacerItem>
#include <QStringList>

#include <algorithm>

namespace Zelk::Components::SegmentationFailureMessage {

namespace {

// The window's icon and its minimise, maximise and close buttons beside the title.
constexpr int kFrameAllowance = 160;

// Looks the text up under the tab's translation context, since these free functions have no tr()
// of their own. A text filed under another context would stay untranslated.
QString Tr(const char* text) { return QCoreApplication::translate("ContourTabWidget", text); }

// Whole sentences per side, so that each language can bend its words.
QString CrossesItself(Geometry::ToothCutFailure::Side side)
{
    // There is no default case, so a compiler can warn when a side is added without a sentence;
    // the empty string after the switch covers values outside the enumeration.
    switch (side) {
    case Geometry::ToothCutFailure::Side::Mesial:
        return Tr("the contour crosses itself near the mesial side");
    case Geometry::ToothCutFailure::Side::Distal:
        return Tr("the contour crosses itself near the distal side");
    case Geometry::ToothCutFailure::Side::Buccal:
        return Tr("the contour crosses itself near the buccal side");
    case Geometry::ToothCutFailure::Side::Lingual:
        return Tr("the contour crosses itself near the lingual side");
    case Geometry::ToothCutFailure::Side::None:
        return Tr("the contour crosses itself");
    }
    return QString();
}

QString CannotBeCut(Geometry::ToothCutFailure::Side side)
{
    switch (side) {
    case Geometry::ToothCutFailure::Side::Mesial:
        return Tr("the contour cannot be cut into the surface near the mesial side");
    case Geometry::ToothCutFailure::Side::Distal:
        return Tr("the contour cannot be cut into the surface near the distal side");
    case Geometry::ToothCutFailure::Side::Buccal:
        return Tr("the contour cannot be cut into the surface near the buccal side");
    case Geometry::ToothCutFailure::Side::Lingual:
        return Tr("the contour cannot be cut into the surface near the lingual side");
    case Geometry::ToothCutFailure::Side::None:
        return Tr("the contour cannot be cut into the surface");
    }
    return QString();
}

} // namespace

// The segmentation tab's words, also where the main window shows them.
QString GetTitle()
{
    return QCoreApplication::translate("ContourTabWidget", "Teeth segmentation failed!");
}

QString GetText(const std::wstring& toothNames)
{
    // The heading ends in a blank so that the names can follow directly; GetCutFailuresText trims
    // it off.
    return QCoreApplication::translate("ContourTabWidget", "Please check contours on: ")
        + QString::fromStdWString(toothNames);
}

QString GetNoToothText(const std::wstring& toothNames)
{
    QString text = QCoreApplication::translate("ContourTabWidget", "The segmentation found no tooth.");
    // Without names the heading would stand over nothing, so it is left out.
    if (!toothNames.empty())
        text += QLatin1Char('\n') + GetText(toothNames);
    return text;
}

std::unique_ptr<QMessageBox> Create(QWidget* parent, const QString& text)
{
    auto box = std::make_unique<QMessageBox>(QMessageBox::Critical, GetTitle(), text, QMessageBox::Ok, parent);
    // A message box sizes itself by its text alone; the frame also holds the title and its buttons.
    const int titleWidth = QFontMetrics(QApplication::font("QMdiSubWindowTitleBar")).horizontalAdvance(GetTitle());
    // QMessageBox lays itself out in a grid. A spacer of no height in a new last row, spanning all
    // columns, forces the width: a title 200 pixels wide asks for at least 360. With any other
    // layout the box keeps its own size.
    if (auto* grid = qobject_cast<QGridLayout*>(box->layout()))
        grid->addItem(new QSpacerItem(titleWidth + kFrameAllowance, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
            grid->rowCount(), 0, 1, grid->columnCount());
    return box;
}

void Show(QWidget* parent, const std::wstring& toothNames)
{
    // The temporary owner lives until exec returns, so the box is deleted as soon as the user has
    // closed it.
    Create(parent, GetText(toothNames))->exec();
}

QString GetReason(const Geometry::ToothCutFailure& failure)
{
    using Reason = Geometry::ToothCutFailure::Reason;
    // The reason decides which other fields of the failure are read: side for two of them,
    // otherTooth, amount or trace for others. The unit of amount changes with the reason too.
    switch (failure.reason) {
    case Reason::CrossesItself:
        return CrossesItself(failure.side);
    case Reason::RunsOntoTooth:
        return Tr("the contour runs onto tooth %1")
            .arg(Contours::ToothContour::GetFdiNumber(static_cast<unsigned>(failure.otherTooth)));
    case Reason::CutFailed:
        return CannotBeCut(failure.side);
    case Reason::NoCrown:
        return Tr("the contour does not part a crown from the jaw");
    case Reason::CrownInPieces:
        return Tr("the crown as cut falls into pieces");
    case Reason::CrownHoled:
        return Tr("the crown as cut has a hole in it");
    case Reason::StraysFromClicks:
        return Tr("the crown as cut strays from the points clicked round it");
    // Here amount is a fraction of the surface: 0.125 is shown as 12.5%, with the decimal sign of
    // the user's locale.
    case Reason::LeavesSurface:
        return Tr("the crown as cut leaves %1% of the surface inside the points clicked round it on the jaw")
            .arg(QLocale().toString(failure.amount * 100.0, 'f', 1));
    // Here amount is already in millimetres and is only rounded: 2.34 is shown as 2.3 in an
    // English locale.
    case Reason::HoleInScan:
        return Tr("a hole in the scan %1 mm across beside the contour stops the cut")
            .arg(QLocale().toString(failure.amount, 'f', 1));
    // The tracing step has its own reasons, so its sentence is set in after the colon.
    case Reason::ContourNotMade:
        return Tr("no contour was made from the points picked round it: %1").arg(GetTraceReason(failure.trace));
    }
    return QString();
}

QString GetTraceReason(const Contours::ContourTraceFailure& failure)
{
    using Reason = Contours::ContourTraceFailure::Reason;
    // The hole is what the user can act on, whatever step it stopped.
    if (failure.holeAcross > 0.0)
        return Tr("a hole in the scan %1 mm across by the points picked stops the line; pick the points round the hole")
            .arg(QLocale().toString(failure.holeAcross, 'f', 1));
    // Reached only when no hole was recorded. Lost and None leave the switch and share the last
    // sentence, so each reason gives some advice.
    switch (failure.reason) {
    case Reason::NoPath:
        return Tr("no way along the jaw from point %1 to point %2; pick a point between them")
            .arg(failure.fromPoint)
            .arg(failure.toPoint);
    case Reason::TooFewPoints:
        return Tr("the points picked do not lie round the tooth on the jaw; pick at least 4 points round its foot");
    case Reason::NotTraced:
        return Tr("the contour was not created from them");
    case Reason::Lost:
    case Reason::None:
        break;
    }
    return Tr("the line found was lost smoothing it; pick more points");
}

QString GetContourFailureText(unsigned tooth, const Contours::ContourTraceFailure& failure)
{
    // The reason is filled in last, so a percent sign inside it cannot be taken for a place marker
    // by a later arg call.
    return Tr("The contour of tooth %1 could not be made: %2.")
        .arg(Contours::ToothContour::GetFdiNumber(tooth))
        .arg(GetTraceReason(failure));
}

QString GetCountsText(const Geometry::GeometrySegmentationSteps::CrownCounts& counts)
{
    return Tr("Crowns clicked: %1, crowns cut: %2.").arg(counts.clicked).arg(counts.cut);
}

// Each tooth on a line of its own with its reason; the names go to named.
QString ToothLines(const std::vector<Geometry::ToothCutFailure>& failures, std::vector<std::wstring>& named)
{
    // Each line starts with its line break, so the result can be joined straight to a heading and
    // is empty when there are no failures. Names are appended to named without clearing it.
    QString text;
    for (const Geometry::ToothCutFailure& failure : failures) {
        const std::wstring name = Contours::ToothContour::GetToothName(failure.tooth);
        named.push_back(name);
        text += QLatin1Char('\n') + QString::fromStdWString(name) + QStringLiteral(": ") + GetReason(failure);
    }
    return text;
}

QString GetCutFailuresText(const std::vector<Geometry::ToothCutFailure>& failures, const std::vector<std::wstring>& others,
    const Geometry::GeometrySegmentationSteps::CrownCounts* counts)
{
    std::vector<std::wstring> named;
    // Trimming takes the blank after the colon away, as the teeth start on the next line.
    QString text = GetText(std::wstring()).trimmed() + ToothLines(failures, named);
    // A tooth already listed with its reason is not repeated: if failures name A and others hold A
    // and B, only B is added. The comparison is of whole strings, so a name in others must be
    // spelt just as GetToothName gives it.
    for (const std::wstring& other : others)
        if (std::find(named.begin(), named.end(), other) == named.end())
            text += QLatin1Char('\n') + QString::fromStdWString(other);
    if (counts)
        text += QLatin1Char('\n') + GetCountsText(*counts);
    return text;
}

void ShowCutFailures(
    QWidget* parent, const std::vector<Geometry::ToothCutFailure>& failures, const Geometry::GeometrySegmentationSteps::CrownCounts* counts)
{
    Create(parent, GetCutFailuresText(failures, {}, counts))->exec();
}

QString GetCrownStepTitle() { return Tr("Teeth segmentation"); }

QString GetCrownStepText(const std::wstring& toothNames, const std::vector<Geometry::ToothCutFailure>& defects,
    const Geometry::GeometrySegmentationSteps::CrownCounts* counts)
{
    // Collects only the parts that apply: teeth whose sides were not rebuilt, crowns with defects,
    // and counts. With none of them the text is empty.
    QStringList parts;
    // Names are passed with trailing blanks, so a string of blanks alone counts as no teeth.
    if (!QString::fromStdWString(toothNames).trimmed().isEmpty())
        parts << Tr("Every tooth is cut out, but the sides of these teeth toward their neighbours could not be "
                    "rebuilt: %1. Look at them in the views before the set-up.")
                     .arg(QString::fromStdWString(toothNames).trimmed());
    if (!defects.empty()) {
        // Filled because ToothLines asks for it; this text has no second list to compare with.
        std::vector<std::wstring> named;
        parts << Tr("These crowns are cut out, but not whole; look at them in the views before the set-up:")
                + ToothLines(defects, named);
    }
    if (counts)
        parts << GetCountsText(*counts);
    return parts.join(QLatin1Char('\n'));
}

std::unique_ptr<QMessageBox> CreateCrownStepWarning(QWidget* parent, const std::wstring& toothNames,
    const std::vector<Geometry::ToothCutFailure>& defects, const Geometry::GeometrySegmentationSteps::CrownCounts* counts)
{
    // The caller owns the box and decides how to run it. It is not widened for its title as Create
    // does.
    return std::make_unique<QMessageBox>(
        QMessageBox::Warning, GetCrownStepTitle(), GetCrownStepText(toothNames, defects, counts), QMessageBox::Ok, parent);
}

} // namespace Zelk::Components::SegmentationFailureMessage
