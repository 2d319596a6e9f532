#pragma once
// The progress window that long operations show while they run, not modal. The caller may
// replace its caption, sets the range and value of pgrBar as it goes and unloads it when done.

#include "platform/Fenster.h"

class QProgressBar;

class frmFortschritt : public Fenster
{
public:
    frmFortschritt();

    QProgressBar* pgrBar;
};
