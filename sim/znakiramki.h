#pragma once

// The control characters that bracket an input's text in the application's
// requests and replies.
namespace znakiRamki
{
constexpr char poczatekTekstu = 0x1c;
constexpr char koniecTekstu = 0x1e;
} // namespace znakiRamki
