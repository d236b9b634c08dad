#pragma once

#include <QString>

#include "zelk/geometry/GeometrySegmentationSteps.h"
#include "zelk/geometry/ToothCutFailure.h"

#include <memory>
#include <string>
#include <vector>

class QMessageBox;
class QWidget;

// The box that names the teeth a segmentation could not clip, close with cones or whose crown steps
// failed (SegmentationFailureMessage.cpp). The names are as the scene gives them, each followed by
// a blank.
namespace Zelk::Components::SegmentationFailureMessage {

QString GetTitle();
QString GetText(const std::wstring& toothNames);
// When not one tooth could be cut: says so, then names the teeth to look at, if any.
QString GetNoToothText(const std::wstring& toothNames);
// The critical box with the title and the text, wide enough for its title in the window frame.
std::unique_ptr<QMessageBox> Create(QWidget* parent, const QString& text);
// Critical, run modally over parent until the user closes it.
void Show(QWidget* parent, const std::wstring& toothNames);

// Why the tooth could not be cut, in words ("the contour runs onto tooth 12").
QString GetReason(const Geometry::ToothCutFailure& failure);
// Why the points picked round a tooth made no contour, in words.
QString GetTraceReason(const Contours::ContourTraceFailure& failure);
// The tab's error when the tooth's contour could not be made: the tooth and why.
QString GetContourFailureText(unsigned tooth, const Contours::ContourTraceFailure& failure);
// The crowns clicked round and the crowns cut, for the boxes after the segmentation.
QString GetCountsText(const Geometry::GeometrySegmentationSteps::CrownCounts& counts);
// The teeth to look at, each on a line of its own with its reason; then, each on a line of its own,
// the named teeth of others that are not among them (their contour could not be traced); then the
// counts, when given.
QString GetCutFailuresText(const std::vector<Geometry::ToothCutFailure>& failures, const std::vector<std::wstring>& others = {},
    const Geometry::GeometrySegmentationSteps::CrownCounts* counts = nullptr);
void ShowCutFailures(QWidget* parent, const std::vector<Geometry::ToothCutFailure>& failures,
    const Geometry::GeometrySegmentationSteps::CrownCounts* counts = nullptr);

// Every tooth was cut and closed, but the sides of these teeth toward their neighbours could not
// be rebuilt: a warning to look at them, not a failure.
QString GetCrownStepTitle();
QString GetCrownStepText(const std::wstring& toothNames, const std::vector<Geometry::ToothCutFailure>& defects = {},
    const Geometry::GeometrySegmentationSteps::CrownCounts* counts = nullptr);
std::unique_ptr<QMessageBox> CreateCrownStepWarning(QWidget* parent, const std::wstring& toothNames,
    const std::vector<Geometry::ToothCutFailure>& defects = {}, const Geometry::GeometrySegmentationSteps::CrownCounts* counts = nullptr);

} // namespace Zelk::Components::SegmentationFailureMessage
