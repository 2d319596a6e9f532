#pragma once
// The help layer: opens the program's help at a topic number, or at its list of topics (0).

// Shows the help topic; where no help is installed, says so plainly. Never fails.
void HilfeZeigen(int thema);
