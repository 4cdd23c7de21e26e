<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="pl_PL">
<context>
    <name>Zdarzenie</name>
    <message>
        <source>Brak alarmu pożarowego;Alarm pożarowy;Niewsyterowany;Wysterowany;Brak Testu;Test;Odblokowanie;Blokowanie;Brak alarmu technicznego;Alarm techniczny;Brak uszkodzenia;Uszkodzenie;Brak uszkodzenia niemaskowalnego;Uszkodzenie niemaskowalne;Alarm pożarowy II stopnia;Kasowanie;Potwierdzenie</source>
        <translation>No fire alarm;Fire alarm;Not activated;Activated;No test;Test;Enablament;Disablament;No technical alarm;Technical alarm;No fault;Fault;No unmaskable fault;Unmaskable fault;2nd stage fire alarm;Reset;Acknowledgement</translation>
    </message>
</context>
</TS>
