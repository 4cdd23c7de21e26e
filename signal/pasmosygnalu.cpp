#include "pasmosygnalu.h"

#include "pomiarsygnalu.h"

// Tests the edges from the lowest up; the -999 marker is checked first, since otherwise it would
// count as unusable.
PasmoSygnalu pasmoSygnalu(int dbm)
{
    if (dbm == PomiarSygnalu::kBrakPoziomu)
        return PSBrak;
    if (dbm < kGranicaNieuzyteczny)
        return PSNieuzyteczny;
    if (dbm <= kGranicaSlaby)
        return PSSlaby;
    if (dbm <= kGranicaSredni)
        return PSSredni;
    return PSDobry;
}
