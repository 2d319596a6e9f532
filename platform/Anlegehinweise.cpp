/*
 * Passes whatever AnlegeHinweiseAbholen returns straight to MeldungenZeigen and keeps nothing
 * itself.
 */
#include "platform/Anlegehinweise.h"

#include "core/Dialogdienst.h"
#include "core/Jahresdateien.h"

void AnlegeHinweiseZeigen()
{
    MeldungenZeigen(AnlegeHinweiseAbholen());
}
