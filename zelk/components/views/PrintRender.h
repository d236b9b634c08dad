#pragma once

namespace Zelk::Components {

// How a view draws a picture for print. A view holds one only while its picture is taken, so the
// other views keep drawing as the user sees them.
struct PrintRender {
    bool white = false; // white background, black ruler texts
    bool opaque = false; // frame buffers grabbed without alpha
};

// Gives a view (a layout, a 3D view or an offscreen buffer) its print render while the scope lasts,
// then the one it had.
template <typename View>
class PrintRenderScope {
public:
    PrintRenderScope(View& view, const PrintRender& print)
        : m_view(view)
        , m_before(view.GetPrintRender())
    {
        m_view.SetPrintRender(print);
    }
    ~PrintRenderScope() { m_view.SetPrintRender(m_before); }
    PrintRenderScope(const PrintRenderScope&) = delete;
    PrintRenderScope& operator=(const PrintRenderScope&) = delete;

private:
    View& m_view;
    PrintRender m_before;
};

} // namespace Zelk::Components
