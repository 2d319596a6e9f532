#pragma once
// The shared routines and state of the whole program, gathered in one header.

#include "Dateiroutinen.h"
#include "Dialogdienst.h"
#include "Jahresdateien.h"
#include "Laufzeitfehler.h"
#include "Programm.h"
#include "Puffer.h"
#include "Saetze.h"
#include "Satzdatei.h"
#include "Schuljahr.h"
#include "Schulprofil.h"
#include "Suchen.h"
#include "Text1252.h"
#include "Textroutinen.h"
#include "Umwandlung.h"
#include "Zahlen.h"
