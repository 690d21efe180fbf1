#pragma once

// Makes every PalettePicture a radio button to screen readers, checked while it is
// selected. Safe to call more than once.
void installPalettePictureAccessible();
