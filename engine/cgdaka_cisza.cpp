// The worker after a time-out: the device may still be answering the command
// that ran out of time. Writing the next command at once would let that late
// answer settle it instead (a slow modem's "OK" to "AT" accepting any access
// password that follows), so the next command waits for a quiet line.

#include "cgdaka.h"

namespace
{
// Quiet for this long, and the late answer is taken to be over: pieces of one
// reply arrive far closer together, even at 9,600 baud.
constexpr int kCiszaMs = 500;
// A line that never goes quiet (unsolicited lines, noise) holds the next
// command back no longer than this.
constexpr int kLimitCiszyMs = 3000;
} // namespace

void CGdaka::przeczekajSpoznione()
{
    // The part of the answer that came in time belongs to the command that
    // timed out, not to the next one.
    sedzia.wyczysc();
    czekaNaCisze = true;
    cisza.start(kCiszaMs);
    limitCiszy.start(kLimitCiszyMs);
}

void CGdaka::przedluzCisze()
{
    sedzia.wyczysc();
    cisza.start(kCiszaMs);
}

void CGdaka::koniecCiszy()
{
    if (!czekaNaCisze)
        return;
    // Nothing is left to judge: every arrival while waiting was dropped.
    przerwijCisze();
    nastepne();
}

void CGdaka::przerwijCisze()
{
    czekaNaCisze = false;
    cisza.stop();
    limitCiszy.stop();
}
