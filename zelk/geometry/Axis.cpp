/*
 * Builds the three shared axis descriptors on demand and keeps each in its own static slot, so
 * every caller gets the same pointer. The untranslated source names stay in constants, from which
 * the names are translated at creation and again after a language change. Drawing code takes the
 * colours from the descriptors, and the bracket functions at the end only forward to the same
 * getters.
 */
#include "zelk/geometry/Axis.h"

#include "zelk/opengl/Extensions.h"

#include <QCoreApplication>
#include <QtGui/qopengl.h>

#include <memory>

namespace Zelk::Geometry {

namespace {

struct AxisSource {
    const char* name;
    const char* letter;
    Color color;
};

// QT_TRANSLATE_NOOP only marks the name for the translation tools; the lookup happens in
// Translate, whose context must stay "Axis" to match.
const AxisSource kSagittal { QT_TRANSLATE_NOOP("Axis", "Sagittal"), "X", Color(1.0f, 0.0f, 0.0f, 1.0f) };
const AxisSource kAxial { QT_TRANSLATE_NOOP("Axis", "Axial"), "Y", Color(0.5f, 0.5f, 0.0f, 1.0f) };
const AxisSource kCoronal { QT_TRANSLATE_NOOP("Axis", "Coronal"), "Z", Color(0.0f, 0.0f, 1.0f, 1.0f) };

std::unique_ptr<Axis> g_sagittal;
std::unique_ptr<Axis> g_axial;
std::unique_ptr<Axis> g_coronal;

QString Translate(const char* source)
{
    return QCoreApplication::translate("Axis", source);
}

Axis* GetOrCreate(std::unique_ptr<Axis>& slot, const AxisSource& source)
{
    if (!slot)
        slot = std::make_unique<Axis>(
            source.color, Translate(source.name), QString::fromLatin1(source.letter));
    return slot.get();
}

} // namespace

Axis::Axis(const Color& axisColor, const QString& axisName, const QString& axisLetter)
    : color(axisColor)
    , letter(axisLetter)
{
    // Needs letter already set, because the label is composed from it: "Sagittal" and "X" give
    // "Sagittal (X)".
    SetName(axisName);
}

void Axis::SetName(const QString& translatedName)
{
    name = translatedName;
    label = name + QStringLiteral(" (") + letter + QStringLiteral(")");
}

void Axis::SetGLColorDirect(float alpha) const
{
    glColor4f(color.GetRed(), color.GetGreen(), color.GetBlue(), alpha);
}

void Axis::SetGLColor(const OpenGL::Extensions& gl, float alpha) const
{
    gl.Color4f(color.GetRed(), color.GetGreen(), color.GetBlue(), alpha);
}

// Renames in place, so pointers handed out earlier remain valid; an empty slot is skipped, since
// its first use translates anyway.
void Axis::RetranslateAxes()
{
    if (g_coronal)
        g_coronal->SetName(Translate(kCoronal.name));
    if (g_axial)
        g_axial->SetName(Translate(kAxial.name));
    if (g_sagittal)
        g_sagittal->SetName(Translate(kSagittal.name));
}

Axis* Axis::GetSagittal()
{
    return GetOrCreate(g_sagittal, kSagittal);
}

Axis* Axis::GetAxial()
{
    return GetOrCreate(g_axial, kAxial);
}

Axis* Axis::GetCoronal()
{
    return GetOrCreate(g_coronal, kCoronal);
}

} // namespace Zelk::Geometry

namespace Zelk::Brackets {

Geometry::Axis* GetSagittalAxis()
{
    return Geometry::Axis::GetSagittal();
}

Geometry::Axis* GetAxialAxis()
{
    return Geometry::Axis::GetAxial();
}

Geometry::Axis* GetCoronalAxis()
{
    return Geometry::Axis::GetCoronal();
}

} // namespace Zelk::Brackets
