/*
 * Paints a Grid in OpenGL feedback mode and reads the result back as numbers instead of pixels.
 * CountPaintedLines sets the views, runs Paint and walks the returned tokens; the test compares
 * line count and alpha range for three choices of planes. A current GL context has to exist before
 * any of this runs.
 */
#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/geometry/Grid.h"

#include "support/GLContext.h"

#include <GL/gl.h>

#include <gtest/gtest.h>

#include <vector>

using Zelk::Geometry::Grid;

namespace {

struct LineCount {
    // The extremes start reversed so that the first line replaces both; with no lines they stay 1
    // and 0.
    int lines = 0;
    float minAlpha = 1.0f;
    float maxAlpha = 0.0f;
};

// Counts the lines Paint sends through the pipeline, with every plane inside the view volume.
LineCount CountPaintedLines(const Grid& grid)
{
    std::vector<GLfloat> buffer(1 << 16);
    // The buffer must be set before feedback mode is entered, or GL rejects the switch.
    glFeedbackBuffer(static_cast<GLsizei>(buffer.size()), GL_3D_COLOR, buffer.data());
    glRenderMode(GL_FEEDBACK);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-200, 200, -200, 200, -200, 200);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    grid.Paint();
    // Leaving feedback mode yields the number of floats written, or a negative value on overflow,
    // in which case the loop below counts nothing.
    const GLint used = glRenderMode(GL_RENDER);
    LineCount count;
    // A line token, then two vertices of x, y, z and RGBA.
    for (GLint i = 0; i < used;) {
        const auto token = static_cast<GLint>(buffer[i]);
        if (token == GL_LINE_TOKEN || token == GL_LINE_RESET_TOKEN) {
            ++count.lines;
            // Skips the token and the first vertex's x, y, z, r, g, b; the second vertex's alpha
            // is not read.
            const float alpha = buffer[i + 1 + 6];
            count.minAlpha = std::min(count.minAlpha, alpha);
            count.maxAlpha = std::max(count.maxAlpha, alpha);
            i += 1 + 2 * 7;
        } else {
            ADD_FAILURE() << "unexpected token " << token;
            break;
        }
    }
    return count;
}

TEST(GridPaint, EachPlaneDrawsTwoAxesAndSixtyTwoGridLines)
{
    ZelkTest::GLContext context;
    ASSERT_TRUE(context.IsValid()) << context.Error().toStdString();
    struct Row {
        const char* name;
        bool xy, yz, zx;
        int lines;
    };
    const Row rows[] = {
        { "all three planes", true, true, true, 3 * (2 + 62) },
        { "one plane", false, true, false, 2 + 62 },
        { "none", false, false, false, 0 },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Grid grid(nullptr);
        grid.GetParameters().showXY = row.xy;
        grid.GetParameters().showYZ = row.yz;
        grid.GetParameters().showZX = row.zx;
        const LineCount count = CountPaintedLines(grid);
        EXPECT_EQ(count.lines, row.lines);
        if (row.lines) {
            EXPECT_NEAR(count.minAlpha, 0.4f, 0.01f);
            EXPECT_NEAR(count.maxAlpha, 0.8f, 0.01f);
        }
        EXPECT_FALSE(glIsEnabled(GL_LIGHTING));
    }
}

} // namespace
