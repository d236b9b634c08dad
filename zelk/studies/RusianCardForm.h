#pragma once

#include <QString>

class QPainter;

namespace Zelk::Geometry {

// The form page of the clinical card that its values are printed over: the labels and the writing
// lines of scripts/card-form.py, in page units of 1/600 inch, drawn as text so that the print reads
// as the form. False, drawing nothing, when the file cannot be read; records it does not know are
// passed over.
bool PaintCardFormPage(QPainter& painter, const QString& path);

} // namespace Zelk::Geometry
