#pragma once

class Rejestr;

// One write transaction of the register: begun when made, rolled back when
// it goes out of scope uncommitted, whatever path leaves it, so that no
// failure (a commit the database refused included) rolls back twice or
// leaves a transaction open.
class TransakcjaRejestru
{
public:
    explicit TransakcjaRejestru(Rejestr &rejestr);
    ~TransakcjaRejestru();
    TransakcjaRejestru(const TransakcjaRejestru &) = delete;
    TransakcjaRejestru &operator=(const TransakcjaRejestru &) = delete;

    // False when the transaction could not begin (the reason in the register's blad()).
    bool rozpoczeta() const { return otwarta; }
    // Commits; false, rolled back once the object goes, when refused.
    bool zatwierdz();

private:
    Rejestr &rejestr;
    bool otwarta = false;
};
