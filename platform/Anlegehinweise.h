#pragma once
// The notices of year files created on demand (a new class or teacher file for the selected
// year), shown by the window that opened the files. Every window handler shows them when it
// ends (Fenster::abfangen); a handler that shows anything else after opening a file calls this
// first, so that the user meets them in the order they arose.

void AnlegeHinweiseZeigen();
