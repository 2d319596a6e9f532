#pragma once
// The windows' standard icons (Standardbild) come from Qt's own images, as offscreen and in the
// tests, never from the desktop's icon theme: reading the theme's index for the main menu's two
// footer icons took a tenth of the start-up on a display, for icons the design does not have.

// After the application object is made, before the first window.
void BilderEinrichten();
