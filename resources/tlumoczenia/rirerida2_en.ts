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
<context>
    <name>MainWindow</name>
    <message>
        <source>Vudizodudidu VRM-4</source>
        <translation>Vudizodudidu VRM-4</translation>
    </message>
    <message>
        <source>Zmiana języka aplikacji</source>
        <translation>Change the application language</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Port: </source>
        <translation>Port: </translation>
    </message>
    <message>
        <source>Baud: </source>
        <translation>Baud: </translation>
    </message>
    <message>
        <source>Opcje: </source>
        <translation>Options: </translation>
    </message>
    <message>
        <source>Numer portu szeregowego</source>
        <translation>Serial port number</translation>
    </message>
    <message>
        <source>Ilość bitów danych/parzystość/ilość bitów stopu</source>
        <translation>Data bits/parity/stop bits</translation>
    </message>
    <message>
        <source>Baud: Kb/s</source>
        <translation>Baud: kb/s</translation>
    </message>
    <message>
        <source>Ustawienia portu</source>
        <translation>Port settings</translation>
    </message>
    <message>
        <source>Połącz</source>
        <translation>Connect</translation>
    </message>
    <message>
        <source>Inicjacja połączenia z modemem</source>
        <translation>Start the connection with the modem</translation>
    </message>
    <message>
        <source>Autołączenie</source>
        <translation>Auto-connect</translation>
    </message>
    <message>
        <source>Włączenie automatycznej próby połączenia po uruchomieniu aplikacji</source>
        <translation>Try to connect automatically when the application starts</translation>
    </message>
    <message>
        <source>Stan programu</source>
        <translation>Program state</translation>
    </message>
    <message>
        <source>Bezczynny</source>
        <translation>Idle</translation>
    </message>
    <message>
        <source>Jakość sygnału: ?</source>
        <translation>Signal quality: ?</translation>
    </message>
    <message>
        <source>Wskaźnik jakości sygnału</source>
        <translation>Signal quality indicator</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Zamknij aplikację</source>
        <translation>Close the application</translation>
    </message>
    <message>
        <source>Nie można zapisać pliku ustawień %1 - ustawienia nie zostaną zachowane.</source>
        <translation>The settings file %1 cannot be written - settings will not be kept.</translation>
    </message>
</context>
<context>
    <name>CPollAT</name>
    <message>
        <source>AT OK.</source>
        <translation>AT OK.</translation>
    </message>
    <message>
        <source>AT ERROR. Wpisanie hasła...</source>
        <translation>AT ERROR. Entering password...</translation>
    </message>
</context>
<context>
    <name>CPasekZaglady</name>
    <message>
        <source>Transakcja %1/%2</source>
        <translation>Transfer %1/%2</translation>
    </message>
</context>
<context>
    <name>CUstOkno</name>
    <message>
        <source>Ustawienia</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Baud Rate;Bity danych;Bity parzystości;Bity stopu;Kontrola przepływu</source>
        <translation>Baud Rate;Data bits;Parity bits;Stop bits;FlowControl</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Próbuj połączyć</source>
        <translation>Connect</translation>
    </message>
    <message>
        <source>Odśwież listę</source>
        <translation>Refresh list</translation>
    </message>
    <message>
        <source>Zapamiętaj ustawienia</source>
        <translation>Save settings</translation>
    </message>
    <message>
        <source>Nazwa;Opis</source>
        <translation>Name;Description</translation>
    </message>
    <message>
        <source>port dodatkowy</source>
        <translation>extra port</translation>
    </message>
</context>
<context>
    <name>powodBleduPortu</name>
    <message>
        <source>brak opisu systemu</source>
        <translation>no description from the system</translation>
    </message>
    <message>
        <source>Port jest zajęty przez inny program (%1).</source>
        <translation>The port is in use by another program (%1).</translation>
    </message>
    <message>
        <source>Brak uprawnień do portu (%1). Użytkownik może potrzebować przynależności do grupy dialout.</source>
        <translation>No permission to use the port (%1). The user may need to be a member of the dialout group.</translation>
    </message>
    <message>
        <source>Port nie istnieje (%1).</source>
        <translation>The port does not exist (%1).</translation>
    </message>
    <message>
        <source>Port jest już otwarty (%1).</source>
        <translation>The port is already open (%1).</translation>
    </message>
    <message>
        <source>Nie można otworzyć portu (%1).</source>
        <translation>The port cannot be opened (%1).</translation>
    </message>
</context>
<context>
    <name>COvermind</name>
    <message>
        <source>Maszyna jest gotowa</source>
        <translation>Machine is ready</translation>
    </message>
    <message>
        <source>Próba otwarcia portu szeregowego...</source>
        <translation>Trying to open the serial port...</translation>
    </message>
    <message>
        <source>Wysyłanie AT</source>
        <translation>Sending AT</translation>
    </message>
    <message>
        <source>Bezczynny</source>
        <translation>Idle</translation>
    </message>
    <message>
        <source>Połącz</source>
        <translation>Connect</translation>
    </message>
    <message>
        <source>Próbuj połączyć</source>
        <translation>Connect</translation>
    </message>
    <message>
        <source>Rozłącz</source>
        <translation>Disconnect</translation>
    </message>
    <message>
        <source>Utracono połączenie z portem: %1</source>
        <translation>Connection with the port lost: %1</translation>
    </message>
    <message>
        <source>Bezczynny - utracono port</source>
        <translation>Idle - port lost</translation>
    </message>
    <message>
        <source>Wersja skryptu: </source>
        <translation>Application version: </translation>
    </message>
    <message>
        <source>Odpytywanie CSQ</source>
        <translation>Polling CSQ</translation>
    </message>
    <message>
        <source>Wersja skryptu: nieodczytana</source>
        <translation>Application version: not read</translation>
    </message>
    <message>
        <source>Karta SIM niegotowa</source>
        <translation>SIM card not ready</translation>
    </message>
    <message>
        <source>Karta SIM OK</source>
        <translation>SIM card OK</translation>
    </message>
    <message>
        <source>Uzyskiwanie dostępu...</source>
        <translation>Gaining access...</translation>
    </message>
    <message>
        <source>Hasło nieprawidłowe</source>
        <translation>Wrong password</translation>
    </message>
    <message>
        <source>Hasło OK</source>
        <translation>Password OK</translation>
    </message>
    <message>
        <source>Bezczynny - nie odczytano wersji</source>
        <translation>Idle - version not read</translation>
    </message>
    <message>
        <source>Jakość sygnału: </source>
        <translation>Signal quality: </translation>
    </message>
</context>
<context>
    <name>CTimerDostepu</name>
    <message>
        <source>Tryb konfiguracji zablokowany</source>
        <translation>Configuration mode locked</translation>
    </message>
    <message>
        <source>Czas pozostały do wyłączenia dostępu do konfiguracji</source>
        <translation>Time left until access to the configuration is switched off</translation>
    </message>
    <message>
        <source>Pozostało czasu: %1 min</source>
        <translation>Time left: %1 min</translation>
    </message>
    <message>
        <source>Bezczynny</source>
        <translation>Idle</translation>
    </message>
    <message>
        <source>Jakość sygnału: ?</source>
        <translation>Signal quality: ?</translation>
    </message>
    <message>
        <source>Tryb konfiguracji niedostępny</source>
        <translation>Configuration mode unavailable</translation>
    </message>
</context>
<context>
    <name>CDostep</name>
    <message>
        <source>Hasło dostępu do funkcji konfiguracyjnych</source>
        <translation>Password for the configuration functions</translation>
    </message>
    <message>
        <source>Wpisz hasło dostępu</source>
        <translation>Enter access password</translation>
    </message>
    <message>
        <source>Wpisanie hasła włączającego dostęp do funkcji konfiguracyjnych modemu</source>
        <translation>Enters the password that enables access to the modem&apos;s configuration functions</translation>
    </message>
    <message>
        <source>Odłącz dostęp</source>
        <translation>Disable access</translation>
    </message>
    <message>
        <source>Wpisanie hasła wyłączającego dostęp do funkcji konfiguracyjnych modemu</source>
        <translation>Enters the password that disables access to the modem&apos;s configuration functions</translation>
    </message>
    <message>
        <source>Zapamiętaj hasło</source>
        <translation>Remember password</translation>
    </message>
    <message>
        <source>Dostęp</source>
        <translation>Access</translation>
    </message>
    <message>
        <source>Stare hasło</source>
        <translation>Old password</translation>
    </message>
    <message>
        <source>Nowe hasło</source>
        <translation>New password</translation>
    </message>
    <message>
        <source>Zatwierdź nowe hasło</source>
        <translation>Confirm new password</translation>
    </message>
    <message>
        <source>Zmień stare hasło</source>
        <translation>Change the old password</translation>
    </message>
    <message>
        <source>Zmiana hasła</source>
        <translation>Password change</translation>
    </message>
</context>
<context>
    <name>CdawajKonfig</name>
    <message>
        <source>Konfiguracja telefonów odczytana.</source>
        <translation>Telephones configuration read.</translation>
    </message>
</context>
<context>
    <name>C_DOST_Haslo</name>
    <message>
        <source>Hasło zaakceptowane.</source>
        <translation>Password accepted.</translation>
    </message>
    <message>
        <source>BRAK ODPOWIEDZI NA HASLO</source>
        <translation>NO RESPONSE TO PASSWORD</translation>
    </message>
    <message>
        <source>Nieprawidłowe hasło.</source>
        <translation>Incorrect password.</translation>
    </message>
    <message>
        <source>Haslo zaakceptowane.</source>
        <translation>Password accepted.</translation>
    </message>
    <message>
        <source>Konfiguracja niedostępna.</source>
        <translation>Configuration unavailable.</translation>
    </message>
    <message>
        <source>Brak odpowiedzi na wpisane hasło.</source>
        <translation>No response to the password entered.</translation>
    </message>
</context>
<context>
    <name>C_ZmienHaslo</name>
    <message>
        <source>Hasło skutecznie zmienione na nowe.</source>
        <translation>Password successfully changed.</translation>
    </message>
    <message>
        <source>Hasło niezmienione: ERROR/Nieprawidłowe stare hasło.</source>
        <translation>Password not changed: ERROR/incorrect old password.</translation>
    </message>
</context>
<context>
    <name>CZapodajTelefon</name>
    <message>
        <source>Profil adresata zmieniony.</source>
        <translation>Recipient profile modified.</translation>
    </message>
    <message>
        <source>Błąd konfiguracji profilu Adresata.</source>
        <translation>Recipient profile configuration ERROR.</translation>
    </message>
</context>
<context>
    <name>CZapodajIOSMS</name>
    <message>
        <source>Konfiguracja SMS zmieniona.</source>
        <translation>SMS configuration modified.</translation>
    </message>
    <message>
        <source>Błąd konfiguracji IO SMS.</source>
        <translation>IO SMS configuration errror.</translation>
    </message>
</context>
<context>
    <name>CZapodajIleOkno</name>
    <message>
        <source>Ustawienie SMS ILE/OKNO OK.</source>
        <translation>SMS quantity/time setting OK.</translation>
    </message>
</context>
<context>
    <name>CDawajKodyZdarzen</name>
    <message>
        <source>Konfiguracja zdarzeń odczytana.</source>
        <translation>Downloaded event configuration.</translation>
    </message>
</context>
<context>
    <name>CZapodajKodZdarzenia</name>
    <message>
        <source>Kod zdarzenia prawidłowo zmieniony.</source>
        <translation>Event code setting OK.</translation>
    </message>
    <message>
        <source>Kod zdarzenia: ERROR.</source>
        <translation>Event code:ERROR.</translation>
    </message>
</context>
<context>
    <name>C_Zmien_Jezyk_SMS</name>
    <message>
        <source>Jezyk SMSów zmieniony.</source>
        <translation>Messages language altered.</translation>
    </message>
    <message>
        <source>Jezyk SMSów zmieniony - ERROR.</source>
        <translation>Jezyk SMSów zmieniony - ERROR.</translation>
    </message>
</context>
<context>
    <name>C_Wypisz_Jezyki</name>
    <message>
        <source>Błąd odczytu jezyków SMS</source>
        <translation>Reading message languages - ERROR</translation>
    </message>
    <message>
        <source>Odczytano %1 dostępny język SMS.</source>
        <translation>Read %1 available message language.</translation>
    </message>
    <message>
        <source>Odczytano %1 dostępne języki SMS.</source>
        <translation>Read %1 available message languages.</translation>
    </message>
    <message>
        <source>Odczytano %1 dostępnych języków SMS.</source>
        <translation>Read %1 available message languages.</translation>
    </message>
</context>
<context>
    <name>C_WYLACZ</name>
    <message>
        <source>WYŁĄCZ OK. Skrypt w trakcie wyłączania.</source>
        <translation>Shutdown OK - terminating application.</translation>
    </message>
    <message>
        <source>Brak odpowiedzi na WYŁĄCZ</source>
        <translation>Shutdown - no response</translation>
    </message>
</context>
<context>
    <name>C_AT_ESCRIPT</name>
    <message>
        <source>Skrypt nieaktywny</source>
        <translation>Application inactive</translation>
    </message>
    <message>
        <source>ESCRIPT OK. Skrypt nieaktywny.</source>
        <translation>ESCRIPT OK. Application inactive.</translation>
    </message>
    <message>
        <source>ESCRIPT brak odpowiedzi.</source>
        <translation>ESCRIPT no response.</translation>
    </message>
</context>
<context>
    <name>C_AT_EXECSCR</name>
    <message>
        <source>EXECSCR OK. Skrypt jest uruchamiany.</source>
        <translation>EXECSCR OK. Application has been launched.</translation>
    </message>
    <message>
        <source>EXECSCR brak odpowiedzi.</source>
        <translation>EXECSCR no response.</translation>
    </message>
</context>
<context>
    <name>C_AT_FILEPWD</name>
    <message>
        <source>Hasło systemowe OK.</source>
        <translation>Hasło systemowe OK.</translation>
    </message>
    <message>
        <source>Hasło systemowe nierpawidłowe/brak odpowiedzi.</source>
        <translation>Hasło systemowe nierpawidłowe/brak odpowiedzi.</translation>
    </message>
</context>
<context>
    <name>C_AT_CMGS</name>
    <message>
        <source>Wysłanie SMSa część 1/2 OK</source>
        <translation>Transmitting message part 1/2 OK</translation>
    </message>
    <message>
        <source>Wysłanie SMSa część 2/2 OK</source>
        <translation>Transmitting message part 2/2 OK</translation>
    </message>
</context>
<context>
    <name>C_AT_CMGL</name>
    <message>
        <source>CMGL OK.</source>
        <translation>CMGL OK.</translation>
    </message>
</context>
<context>
    <name>C_AT_CMGD</name>
    <message>
        <source>CMGD OK.</source>
        <translation>CMGD OK.</translation>
    </message>
    <message>
        <source>CMGD ERROR.</source>
        <translation>CMGD ERROR.</translation>
    </message>
</context>
<context>
    <name>KontrolaRamki</name>
    <message>
        <source>%1: niedozwolony znak %2.</source>
        <translation>%1: character %2 is not allowed.</translation>
    </message>
    <message>
        <source>%1: numer może zawierać tylko cyfry.</source>
        <translation>%1: the number may contain digits only.</translation>
    </message>
    <message>
        <source>%1: numer może mieć najwyżej %2 cyfr.</source>
        <translation>%1: the number may have at most %2 digits.</translation>
    </message>
</context>
</TS>
