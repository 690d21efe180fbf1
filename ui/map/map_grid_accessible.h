#pragma once

// Makes every MapGrid a table to screen readers whose current cell is focused only while
// the grid has the keyboard focus. Safe to call more than once.
void installMapGridAccessible();
