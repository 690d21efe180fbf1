#pragma once

class QWidget;
struct ControlLayout;

// Creates the control that a layout row describes, named, placed and filled in.
[[nodiscard]] QWidget *createControl(const ControlLayout &layout, QWidget *container);
