#pragma once

#include "rsinit.h"

#include <QDebug>
#include <QString>

// Diagnostic text of a port-open result, for the debug stream only.
QString opisStanuPortu(RSStanPortu stan);

QDebug operator<<(QDebug debug, RSStanPortu stan);
