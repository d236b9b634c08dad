#pragma once

#include <QString>

#include <string>

class QWidget;

// The box that names the teeth a segmentation could not clip, close with cones or whose crown steps
// failed (SegmentationFailureMessage.cpp). The names are as the scene gives them, each followed by
// a blank.
namespace Zelk::Components::SegmentationFailureMessage {

QString GetTitle();
QString GetText(const std::wstring& toothNames);
// Critical, run modally over parent until the user closes it.
void Show(QWidget* parent, const std::wstring& toothNames);

} // namespace Zelk::Components::SegmentationFailureMessage
