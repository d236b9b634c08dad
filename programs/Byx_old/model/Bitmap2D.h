#pragma once

#include "programs/Byx_old/model/Drawable.h"

#include <QImage>
#include <QString>

namespace ByxOld {

// A case picture in a view: loaded from a file, kept as a working copy that can be turned by any
// angle and saved, drawn centred on its world position (X, Y, z).
class Bitmap2D : public Drawable {
public:
    Bitmap2D();

    double X = 0.0;
    double Y = 0.0;
    double Z = 0.0;
    // The starting position: writing one stores it and moves the picture there.
    double x_0() const { return m_start[0]; }
    double y_0() const { return m_start[1]; }
    double z_0() const { return m_start[2]; }
    void SetX_0(double v) { m_start[0] = X = v; }
    void SetY_0(double v) { m_start[1] = Y = v; }
    void SetZ_0(double v) { m_start[2] = Z = v; }

    // The working copy's size in twips, which is also its size in world units.
    double latoCopiaX = 0.0;
    double latoCopiaY = 0.0;
    // The loaded picture's size in twips.
    double dx() const;
    double dy() const;

    // Loads the picture; a file that cannot be read leaves an empty name and a cleared copy of the
    // previous size. Reading gives the name without its folder.
    void SetNomeFile(const QString& path);
    QString NomeFile() const;
    const QString& Path() const { return m_path; }

    int32_t coloreSfondo = 0xFFFFFF;

    // The working copy := the loaded picture turned by degrees, nearest pixel, background outside.
    void RotazioneImmagine(double degrees);
    // The same turn as a pure image operation, for a worker thread.
    static QImage Turned(const QImage& picture, double degrees, int32_t background);
    void SetWorkingCopy(const QImage& copy);
    // Writes the working copy as a bitmap file; false when it cannot be written.
    bool SalvaBitmapCopia(const QString& path) const;

    bool PInBitmap(float xp, float yp) const;

    const QImage& Originale() const { return m_original; }
    const QImage& Copy() const { return m_copy; }

    void Display(int piano, Surface* dest, int32_t x0, int32_t y0, double fS, int32_t ev, int32_t evColour) override;
    // Turns the position only: the picture stays upright.
    void Rot(const AsseRot3D& axis, double degrees) override;
    void TraslaX(double delta) override { X += delta; }
    void TraslaY(double delta) override { Y += delta; }
    void TraslaZ(double delta) override { Z += delta; }
    bool IsPicture() const override { return true; }
    std::shared_ptr<Drawable> CopiaDrawable() const override { return Copia(); }
    std::shared_ptr<Bitmap2D> Copia() const;

private:
    void ClearCopy();

    QImage m_original;
    QImage m_copy;
    QString m_path;
    double m_start[3] = { 0.0, 0.0, 0.0 };
};

} // namespace ByxOld
