#pragma once
// Where the program is assembled: every subsystem's windows are entered in the menu tables
// here, so no menu needs to know a subsystem's window headers.

void FensterAnmelden();
