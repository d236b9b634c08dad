#pragma once

#include "zelk/math/Color.h"

#include <QString>

namespace Zelk::OpenGL {
class Extensions;
}

namespace Zelk::Geometry {

// Colour and name of one of the three view axes (sagittal, axial, coronal) as every drawn axis
// shows them. The three descriptors are made on first use and live until the program ends.
class Axis {
public:
    Axis(const Color& color, const QString& name, const QString& letter);

    // Byte values handed to OpenGL as floats: every non-zero component clamps to full intensity.
    void SetGLColorDirect(float alpha) const;
    // The same through the extension table's colour multipliers.
    void SetGLColor(const OpenGL::Extensions& gl, float alpha) const;

    // Re-reads the names of the descriptors that exist in the current language.
    static void RetranslateAxes();

    // The shared descriptors, created on first call.
    static Axis* GetSagittal();
    static Axis* GetAxial();
    static Axis* GetCoronal();

    Color color;
    QString name;
    QString label; // name + " (" + letter + ")"
    QString letter;

private:
    void SetName(const QString& translatedName);
};

} // namespace Zelk::Geometry

namespace Zelk::Brackets {

// The three view-axis descriptors as the bracket code and the views ask for them.
Geometry::Axis* GetSagittalAxis();
Geometry::Axis* GetAxialAxis();
Geometry::Axis* GetCoronalAxis();

} // namespace Zelk::Brackets
