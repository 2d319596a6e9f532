#pragma once
// The shared routines and state of the whole program, gathered in one header.

#include "Dateiroutinen.h"
#include "Dialogdienst.h"
#include "Fensterzustand.h"
#include "Laufzeitfehler.h"
#include "Programm.h"
#include "Puffer.h"
#include "Saetze.h"
#include "Satzdatei.h"
#include "Text1252.h"
#include "Textroutinen.h"
#include "Zahlen.h"
#include "basACDebug.h"
