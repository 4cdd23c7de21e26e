/*
 * Turns a port-open state into a fixed line of diagnostic text and lets the debug stream print the
 * state as that line.
 */
#include "opisstanuportu.h"

QString opisStanuPortu(RSStanPortu stan)
{
    switch (stan) {
    case RSPortNieotwarty:
        return QStringLiteral("Stan portu: RSStanPortu::RSPortNieotwarty");
    case RSPortOtwarty:
        return QStringLiteral("Stan portu: RSStanPortu::RSPortOtwarty");
    case RSPortOtwierany:
        return QStringLiteral("Stan portu: RSStanPortu::RSPortOtwierany");
    }
    // Reached only by a value outside the three named states.
    return QStringLiteral("ENUM RS PORT QDEBUG FATAL ERROR W/E");
}

QDebug operator<<(QDebug debug, RSStanPortu stan)
{
    // Puts back the stream's quoting and spacing on return, so the caller's later output keeps
    // them.
    QDebugStateSaver zachowaj(debug);
    debug.noquote().nospace() << opisStanuPortu(stan);
    return debug;
}
