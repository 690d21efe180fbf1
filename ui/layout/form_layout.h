#pragma once

#include "world_settings.h"

#include <QStringView>

#include <optional>
#include <span>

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

// A control's place in twips, relative to its container.
struct TwipsRect
{
    int left;
    int top;
    int width;
    int height;
};

// One control of the main window, placed in its container (the window itself when
// container is empty). A control that shows a world setting takes its initial text and
// its limit from the setting's own table.
struct ControlLayout
{
    QStringView name;
    ControlKind kind;
    QStringView container = {};
    TwipsRect place;
    int tabIndex = -1;        // -1: the control takes no focus
    QStringView text = {};    // a caption, or the initial text of a box that shows no setting
    int maxLength = 0;        // characters a box that shows no setting takes; 0: no limit
    QStringView refused = {}; // characters the box never holds
    QStringView buddy = {};   // the control that a label or a frame's caption names, if any
    std::optional<WorldSetting> setting = std::nullopt;
};

inline constexpr int form1ClientWidthTwips = 8685;
inline constexpr int form1ClientHeightTwips = 5595;

// Containers come before what they contain; the palette pictures are added per field
// type.
extern const std::span<const ControlLayout> form1Layout;

// The initial text and the limit (0: none) of a text box or a list's text field.
[[nodiscard]] QStringView initialTextOf(const ControlLayout &layout);
[[nodiscard]] int maxLengthOf(const ControlLayout &layout);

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
inline constexpr PaletteLayout imgFieldLayout{
    .container = u"Frame1", .left = 120, .top = 240, .step = 360, .size = 300, .firstTabIndex = 3};
