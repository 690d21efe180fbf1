#pragma once

// Makes every PalettePicture a radio button to screen readers, checked while its button
// is checked. Safe to call more than once.
void installPalettePictureAccessible();
