#include "zelk/geometry/Geometry.h"

#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/GeometryObjectIndirectMatrix.h"
#include "zelk/geometry/GeometryObjectTypes.h"
#include "zelk/opengl/Extensions.h"

#include <GL/gl.h>

namespace Zelk::Geometry {

void Geometry::CollectPaintEntries(unsigned firstType, unsigned lastType, std::vector<PaintEntry>& opaque,
    std::vector<PaintEntry>& transparent) const
{
    opaque.clear();
    transparent.clear();
    std::vector<PaintEntry> teeth;
    for (Moveable* item : m_objects) {
        auto* object = dynamic_cast<GeometryObject*>(item);
        if (!object)
            continue;
        const auto type = static_cast<unsigned>(object->GetType());
        const bool attachment = object->IsAttachment();
        if (!(firstType <= type && type <= lastType) && !attachment)
            continue;
        if (attachment && (IsToolOn(SceneTool::BracketHandles) || IsAttachmentDisabled(object)))
            continue;
        // The view's hidden jaw is left out with its teeth and attachments: facing away from the
        // eye, an open scan's other jaw would vanish by culling anyway, a closed model's base not.
        if (GeometryObjectTypes::IsInHiddenJaw(object->GetType(), m_upperJawShown, m_lowerJawShown))
            continue;
        const Moveable* source = object;
        if (object->IsInGroup()) {
            source = GetGeometryGroupByID(GetOutermostGroupID(object));
            if (!source || !source->IsVisible())
                continue;
        }
        PaintEntry entry;
        entry.object = object;
        entry.colour = source->GetMoveableParameters().color;
        entry.textured = object->GetTextureCoordinateCount() > 0;
        if (entry.colour.a > 0.9999f)
            opaque.push_back(entry);
        else if (GeometryObjectTypes::IsToothType(object->GetType()))
            teeth.push_back(entry);
        else
            transparent.push_back(entry);
    }
    // Transparent teeth come last so the other see-through objects show through them.
    transparent.insert(transparent.end(), teeth.begin(), teeth.end());
}

void Geometry::PaintObjects(unsigned firstType, unsigned lastType, bool previewView)
{
    const OpenGL::Extensions* gl = OpenGL::Extensions::GetInstance();
    glEnable(GL_LIGHTING);
    gl->Color4f(1.0f, 1.0f, 1.0f, 1.0f);
    SetClipPlanes();
    // Outside the set-up tab teeth and groups are drawn in their own colours, already in the first
    // frame after it: the entries take the colours they have now.
    if (!IsToolOn(SceneTool::ContourEditing))
        RestoreColors();
    std::vector<PaintEntry> opaque, transparent;
    CollectPaintEntries(firstType, lastType, opaque, transparent);
    const GeometryObjectIndirectMatrix indirect(this, GeometryObjectIndirectMatrix::Full);
    const auto draw = [&](const PaintEntry& entry) {
        if (!SetupClipPlanesForObject(entry.object->GetType()))
            return;
        if (entry.textured)
            gl->Color4f(1.0f, 1.0f, 1.0f, entry.colour.a > 0.9999f ? 1.0f : entry.colour.a);
        else
            gl->Color4f(entry.colour);
        entry.object->OGLRender(m_parameters.globalMatrix, indirect.GetMatrix(entry.object),
            m_parameters.occlusionShown, IsToolOn(SceneTool::NoteRegions),
            GetPickTool() == PickTool::BrushSelection, 1.0f, previewView);
    };
    for (const PaintEntry& entry : opaque)
        draw(entry);
    // Once without depth writes so the see-through surfaces blend over each other, then once
    // with them so later passes are hidden behind.
    glDepthMask(GL_FALSE);
    for (const PaintEntry& entry : transparent)
        draw(entry);
    glDepthMask(GL_TRUE);
    for (const PaintEntry& entry : transparent)
        draw(entry);
    // Arches, the drill-guide region and the set points come twice (the auxiliary pass draws them
    // too), so their see-through parts are denser; the order fixes what covers what.
    PaintWafer();
    PaintAuxiliaryPoints();
    PaintSelectedBracketAxis();
    PaintArches();
    PaintContactValues();
    m_parameters.toothDistances.PaintLabels(this);
    PaintArchCurves();
    PaintDrillGuideRegion();
    PaintIntraoralSetPoints();
    PaintSetupPicture();
    PaintSettingsMarkers();
    ResetClipPlanes();
}

void Geometry::PaintAllObjects()
{
    PaintObjects(static_cast<unsigned>(GeometryObjectTypes::GetFirstType()),
        static_cast<unsigned>(GeometryObjectTypes::GetLastType()), false);
}

void Geometry::PaintSettingsMarkers()
{
    // The settings keep no marker points or rays yet; the pass still leaves its state behind.
    const OpenGL::Extensions* gl = OpenGL::Extensions::GetInstance();
    glPointSize(7.0f);
    glDisable(GL_DEPTH_TEST);
    gl->Color4f(1.0f, 0.0f, 0.0f, 0.5f);
    glEnable(GL_DEPTH_TEST);
    gl->Color4f(1.0f, 0.0f, 0.0f, 1.0f);
}

} // namespace Zelk::Geometry
