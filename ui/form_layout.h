#pragma once

#include <QStringView>

#include <array>

enum class ControlKind
{
    Frame,
    Label,
    TextBox,
    ComboBox,
    Button,
    Image,
    Grid
};

// One control of the main window. Places and sizes are in twips, relative to the
// container (the window itself when container is empty).
struct ControlLayout
{
    QStringView name;
    ControlKind kind;
    QStringView container;
    int left;
    int top;
    int width;
    int height;
    int tabIndex; // -1: the control takes no focus
    QStringView text;
    int maxLength;      // 0: no limit
    QStringView labels; // the control that a label or a frame's caption names, if any
};

inline constexpr int form1ClientWidthTwips = 8685;
inline constexpr int form1ClientHeightTwips = 5595;

// Containers come before what they contain. The texts of the world settings come from
// their own table; the palette pictures are added per field type.
extern const std::array<ControlLayout, 37> form1Layout;

// The palette pictures "imgField": their frame, first place, step and tab index.
struct PaletteLayout
{
    QStringView container;
    int left;
    int top;
    int step;
    int size;
    int firstTabIndex;
};
inline constexpr PaletteLayout imgFieldLayout{u"Frame1", 120, 240, 360, 300, 3};
