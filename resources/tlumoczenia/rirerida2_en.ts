<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="pl_PL">
<context>
    <name>CSeriaPolecen</name>
    <message>
        <source>Zapis %1 zakończony: potwierdzono %2 z %3 poleceń.</source>
        <translation>Write of %1 complete: %2 of %3 commands confirmed.</translation>
    </message>
    <message>
        <source>Zapis %1 niepełny: potwierdzono %2 z %3 poleceń (odrzucone: %4, bez odpowiedzi: %5, niewysłane: %6).</source>
        <translation>Write of %1 incomplete: %2 of %3 commands confirmed (refused: %4, unanswered: %5, not sent: %6).</translation>
    </message>
</context>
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
        <source>Nie zakończono programu: trwa zapis do transmitera.</source>
        <translation>The program was not closed: a write to the transmitter is in progress.</translation>
    </message>
    <message>
        <source>Zakończ</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Zakończyć mimo to? Polecenia jeszcze niepotwierdzone mogą nie zostać zapisane w transmiterze.</source>
        <translation>Quit anyway? Commands not yet confirmed may not be written to the transmitter.</translation>
    </message>
    <message>
        <source>Zapis w toku</source>
        <translation>Write in progress</translation>
    </message>
    <message>
        <source>Odczyt konfiguracji</source>
        <translation>Reading the configuration</translation>
    </message>
    <message>
        <source>Zapis profilu</source>
        <translation>Writing the profile</translation>
    </message>
    <message>
        <source>Operacja SMS (%1)</source>
        <translation>SMS operation (%1)</translation>
    </message>
    <message>
        <source>Wysłanie SMSa</source>
        <translation>Sending the SMS</translation>
    </message>
    <message>
        <source>Wysłanie SMSa (treść)</source>
        <translation>Sending the SMS (text)</translation>
    </message>
    <message>
        <source>Zapis ILE/OKNO</source>
        <translation>Writing ILE/OKNO</translation>
    </message>
    <message>
        <source>Odczyt SMSów</source>
        <translation>Reading the SMS messages</translation>
    </message>
    <message>
        <source>Odczyt wersji</source>
        <translation>Reading the version</translation>
    </message>
    <message>
        <source>Sprawdzenie karty SIM</source>
        <translation>Checking the SIM card</translation>
    </message>
    <message>
        <source>Wpisanie PIN</source>
        <translation>Entering the PIN</translation>
    </message>
    <message>
        <source>Zmiana PIN</source>
        <translation>Changing the PIN</translation>
    </message>
    <message>
        <source>Zmiana języka SMS</source>
        <translation>Changing the SMS language</translation>
    </message>
    <message>
        <source>Odczyt języków SMS</source>
        <translation>Reading the SMS languages</translation>
    </message>
    <message>
        <source>%1 Odpowiedź transmitera: %2</source>
        <translation>%1 The transmitter answered: %2</translation>
    </message>
    <message>
        <source>Zmiana hasła</source>
        <translation>Changing the password</translation>
    </message>
    <message>
        <source>Uruchomienie aplikacji</source>
        <translation>Starting the application</translation>
    </message>
    <message>
        <source>Aktywacja aplikacji</source>
        <translation>Enabling the application</translation>
    </message>
    <message>
        <source>Dezaktywacja aplikacji</source>
        <translation>Disabling the application</translation>
    </message>
    <message>
        <source>adresata %1</source>
        <translation>recipient %1</translation>
    </message>
    <message>
        <source>Kliknij: wykres sygnału z ostatnich 10 minut</source>
        <translation>Click: signal graph of the last 10 minutes</translation>
    </message>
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
    <message>
        <source>Hasło dostępu</source>
        <translation>Access password</translation>
    </message>
    <message>
        <source>Port otwarty...</source>
        <translation>Port open...</translation>
    </message>
    <message>
        <source>Bezczynny - port już otwarty</source>
        <translation>Idle - port already open</translation>
    </message>
    <message>
        <source>Prawdopodobnie port już jest w użyciu</source>
        <translation>The port is probably already in use</translation>
    </message>
    <message>
        <source>Bezczynny - niepowodzenie</source>
        <translation>Idle - failed</translation>
    </message>
    <message>
        <source>Bezczynny - rozłączono</source>
        <translation>Idle - disconnected</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>PUK</source>
        <translation>PUK</translation>
    </message>
    <message>
        <source>Błąd - język SMS nieznany (%1)</source>
        <translation>Error - unknown SMS language (%1)</translation>
    </message>
    <message>
        <source>Sprawdzanie hasła dostępu...</source>
        <translation>Checking the access password...</translation>
    </message>
    <message>
        <source>Sprawdzanie hasła...</source>
        <translation>Checking the password...</translation>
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
        <source>Błąd zapisu do portu szeregowego - polecenie niewysłane: %1</source>
        <translation>Serial port write error - command not sent: %1</translation>
    </message>
    <message>
        <source>Połączenie zakończone przed upływem opóźnienia - nie wysłano: %1</source>
        <translation>Connection ended before the delay passed - not sent: %1</translation>
    </message>
    <message>
        <source>Sprawdzanie opcji automatycznego łączenia</source>
        <translation>Checking the auto-connect option</translation>
    </message>
    <message>
        <source>Czytanie ustawień...</source>
        <translation>Reading settings...</translation>
    </message>
    <message>
        <source>Nie zmieniono języka: nie można zapisać pliku ustawień %1.</source>
        <translation>Language not changed: the settings file %1 cannot be written.</translation>
    </message>
    <message>
        <source>Nie zmieniono języka: nie można uruchomić programu ponownie.</source>
        <translation>Language not changed: the program could not be started again.</translation>
    </message>
    <message>
        <source>Wskaźnik postępu transakcji</source>
        <translation>Transaction progress</translation>
    </message>
    <message>
        <source>Główne ustawienia</source>
        <translation>Main settings</translation>
    </message>
    <message>
        <source>Operacje SMS</source>
        <translation>SMS operations</translation>
    </message>
    <message>
        <source>Inne</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>Dostęp do konfiguracji</source>
        <translation>Configuration access</translation>
    </message>
    <message>
        <source>Aplikacja transmitera zostanie zatrzymana i nie uruchomi się sama po zasileniu, a jej konfiguracja zostanie usunięta: numery, aktywność, filtry zdarzeń i teksty SMS wszystkich pięciu adresatów oraz limit SMSów, a także hasło dostępu: po ponownym uruchomieniu aplikacji obowiązuje hasło fabryczne. Do ponownego uruchomienia i skonfigurowania aplikacji transmiter nie wyśle żadnego SMSa. Tej operacji nie można cofnąć.</source>
        <translation>The transmitter application will be stopped and will not start by itself at power-up, and its configuration will be deleted: the numbers, activity, event filters and SMS texts of all five recipients and the SMS limit, and the access password too: once the application is started again, the factory password holds. Until the application is started and configured again the transmitter will send no SMS. This cannot be undone.</translation>
    </message>
    <message>
        <source>Wyłącz aplikację</source>
        <translation>Stop application</translation>
    </message>
    <message>
        <source>Wyłączyć aplikację transmitera?</source>
        <translation>Stop the transmitter application?</translation>
    </message>
    <message>
        <source>Przywróć ustawienia fabryczne</source>
        <translation>Restore factory settings</translation>
    </message>
    <message>
        <source>Wyłączyć aplikację transmitera i przywrócić ustawienia fabryczne?</source>
        <translation>Stop the transmitter application and restore the factory settings?</translation>
    </message>
    <message>
        <source>Zmienić język programu teraz?

Program uruchomi się ponownie, a połączenie z transmiterem zostanie zakończone.</source>
        <translation>Change the program language now?

The program will restart and the connection to the transmitter will end.</translation>
    </message>
    <message>
        <source>Wpisane hasło dostępu nie zostanie zapamiętane.</source>
        <translation>The access password typed in will not be remembered.</translation>
    </message>
    <message>
        <source>Zmiana języka</source>
        <translation>Language change</translation>
    </message>
    <message>
        <source>Zmień język</source>
        <translation>Change language</translation>
    </message>
    <message>
        <source>Konfiguracja transmitera usunięta, a z nią hasło dostępu: obowiązuje hasło fabryczne. Aplikacja transmitera jest zatrzymana i nie wysyła SMSów; uruchom ją przyciskiem &quot;Uruchom aplikację&quot; na karcie &quot;Inne&quot; (nie wymaga hasła dostępu).</source>
        <translation>Transmitter configuration deleted, and the access password with it: the factory password holds now. The transmitter application is stopped and sends no SMS; start it with &quot;Start application&quot; on the &quot;Other&quot; tab (no access password needed).</translation>
    </message>
    <message>
        <source>Hasło nieprawidłowe</source>
        <translation>Wrong password</translation>
    </message>
    <message>
        <source>Aplikacja transmitera uruchomiona. Tryb konfiguracji jest wyłączony: wpisz hasło dostępu na karcie &quot;Dostęp do konfiguracji&quot; i naciśnij &quot;Wpisz hasło dostępu&quot;.</source>
        <translation>Transmitter application started. Configuration mode is off: type the access password on the &quot;Configuration access&quot; tab and press &quot;Enter access password&quot;.</translation>
    </message>
    <message>
        <source>Aplikacja transmitera nie odpowiada</source>
        <translation>Transmitter application does not answer</translation>
    </message>
    <message>
        <source>Aplikacja transmitera nie odpowiada na hasło dostępu - może być zatrzymana. Uruchom ją przyciskiem &quot;Uruchom aplikację&quot; na karcie &quot;Inne&quot; (nie wymaga hasła dostępu), potem wpisz hasło na karcie &quot;Dostęp do konfiguracji&quot;.</source>
        <translation>The transmitter application does not answer the access password - it may be stopped. Start it with &quot;Start application&quot; on the &quot;Other&quot; tab (no access password needed), then enter the password on the &quot;Configuration access&quot; tab.</translation>
    </message>
    <message>
        <source>Odczyt konfiguracji przerwany - panel pokazuje dane sprzed odczytu, nie konfigurację transmitera.</source>
        <translation>Configuration read cut short - the panel shows the data from before the read, not the transmitter&apos;s configuration.</translation>
    </message>
    <message>
        <source>Zapis adresata</source>
        <translation>Recipient write</translation>
    </message>
    <message>
        <source>Zapisać mimo to?</source>
        <translation>Write it anyway?</translation>
    </message>
    <message>
        <source>Nie zapisano: %1</source>
        <translation>Not written: %1</translation>
    </message>
    <message>
        <source>Nie zmieniono języka SMS: najpierw odczytaj dostępne języki.</source>
        <translation>SMS language not changed: read the available languages first.</translation>
    </message>
</context>
<context>
    <name>CGdaka</name>
    <message>
        <source>Nie połączono - nie wysłano: %1</source>
        <translation>Not connected - not sent: %1</translation>
    </message>
    <message>
        <source>Timeout. Brak odpowiedzi na: %1</source>
        <translation>Timeout. No answer to: %1</translation>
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
    <message>
        <source>niepodłączony</source>
        <translation>not connected</translation>
    </message>
</context>
<context>
    <name>powodBleduPortu</name>
    <message>
        <source>Błąd odczytu z urządzenia</source>
        <translation>Error reading from the device</translation>
    </message>
    <message>
        <source>Urządzenie zniknęło z systemu</source>
        <translation>The device disappeared from the system</translation>
    </message>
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
    <message>
        <source>Brak uprawnień do portu (%1). Użytkownik nie należy do grupy dialout: dodaj go poleceniem „sudo adduser $USER dialout”, potem wyloguj się i zaloguj ponownie.</source>
        <translation>No permission to use the port (%1). The user is not in the dialout group: add it with "sudo adduser $USER dialout", then log out and in again.</translation>
    </message>
    <message>
        <source>Brak uprawnień do portu (%1). Użytkownik jest już w grupie dialout, ale ta sesja jeszcze jej nie ma: wyloguj się i zaloguj ponownie.</source>
        <translation>No permission to use the port (%1). The user is already in the dialout group, but this session does not have it yet: log out and in again.</translation>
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
    <name>CKrokiPolaczenia</name>
    <message>
        <source>Łączenie...</source>
        <translation>Connecting...</translation>
    </message>
    <message>
        <source>Bezczynny - brak uprawnień do portu</source>
        <translation>Idle - no permission for the port</translation>
    </message>
    <message>
        <source>Bezczynny - nie połączono z serwerem</source>
        <translation>Idle - not connected to the server</translation>
    </message>
    <message>
        <source>Port otwarty...</source>
        <translation>Port open...</translation>
    </message>
    <message>
        <source>Prawdopodobnie port już jest w użyciu</source>
        <translation>The port is probably already in use</translation>
    </message>
    <message>
        <source>Hasło dostępu</source>
        <translation>Access password</translation>
    </message>
    <message>
        <source>Bezczynny - port nie istnieje</source>
        <translation>Idle - port does not exist</translation>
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
        <source>Hasło może mieć najwyżej 20 znaków, tylko z alfabetu Latin-1 (bez liter ą ć ę ł ń ś ź ż), bez znaków : ; , &quot; i znaków sterujących.</source>
        <translation>A password may have at most 20 characters, Latin-1 only (no letters such as ą ć ę ł ń ś ź ż), without : ; , &quot; and control characters.</translation>
    </message>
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
        <source>%1: tekst nie mieści się w jednym SMSie (%2 z %3 znaków: tekst ze znakami spoza alfabetu SMS mieści najwyżej %3).</source>
        <translation>%1: the text does not fit in one SMS (%2 of %3 characters: a text with characters outside the SMS alphabet holds at most %3).</translation>
    </message>
    <message>
        <source>%1: tekst nie mieści się w jednym SMSie (%2 z %3 znaków; znaki [ ] { } ^ ~ \ | liczą się podwójnie).</source>
        <translation>%1: the text does not fit in one SMS (%2 of %3 characters; the characters [ ] { } ^ ~ \ | count twice).</translation>
    </message>
    <message>
        <source>%1: niedozwolony znak %2 na pozycji %3.</source>
        <translation>%1: character %2 at position %3 is not allowed.</translation>
    </message>
    <message>
        <source>%1: znaki spoza Latin-1 zamienione przed wysłaniem: %2.</source>
        <translation>%1: characters outside Latin-1 replaced before sending: %2.</translation>
    </message>
    <message>
        <source>%1: znaki spoza Latin-1 pominięte przed wysłaniem: %2.</source>
        <translation>%1: characters outside Latin-1 left out before sending: %2.</translation>
    </message>
    <message>
        <source>%1: znaki spoza Latin-1 zamienione przed wysłaniem: %2; pominięte: %3.</source>
        <translation>%1: characters outside Latin-1 replaced before sending: %2; left out: %3.</translation>
    </message>
    <message>
        <source>%1: znak &apos;%2&apos; spoza Latin-1; hasło może zawierać tylko znaki Latin-1.</source>
        <translation>%1: character &apos;%2&apos; is outside Latin-1; a password may hold Latin-1 characters only.</translation>
    </message>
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
<context>
    <name>CMenuFiltra</name>
    <message>
        <source>Filtr zdarzeń dla Adresata </source>
        <translation>Event filter for recipient </translation>
    </message>
    <message>
        <source>Zaznacz wszystko</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>Odznacz wszystko</source>
        <translation>Clear all</translation>
    </message>
</context>
<context>
    <name>COgolneInfoMk2</name>
    <message>
        <source>Adresat</source>
        <translation>Recipient</translation>
    </message>
    <message>
        <source>Konfiguracja danych dla Adresata %1</source>
        <translation>Configuration data of recipient %1</translation>
    </message>
    <message>
        <source>Aktywny</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Włączenie smsów dla danego Adresata</source>
        <translation>Turns SMS messages to this recipient on</translation>
    </message>
    <message>
        <source>Nr telefonu adresata:</source>
        <translation>Recipient number:</translation>
    </message>
    <message>
        <source>Numer telefonu danego Adresata</source>
        <translation>This recipient's telephone number</translation>
    </message>
    <message>
        <source>Zgłaszane zdarzenia...</source>
        <translation>Reported events...</translation>
    </message>
    <message>
        <source>Kliknij, aby rozwinąc listę zdarzeń</source>
        <translation>Click to open the list of events</translation>
    </message>
    <message>
        <source>Licznik wykorzystywanych zdarzeń</source>
        <translation>Number of events in use</translation>
    </message>
    <message>
        <source>Wiadomości SMS z wejść analogowych</source>
        <translation>SMS messages from analogue inputs</translation>
    </message>
    <message>
        <source>Wejście</source>
        <translation>Input</translation>
    </message>
    <message>
        <source>Liczba SMSów:</source>
        <translation>SMS count:</translation>
    </message>
    <message>
        <source>Maksymalna ilość generowanych SMSów w poniższym okresie czasu</source>
        <translation>Maximum number of SMS messages generated in the time period below</translation>
    </message>
    <message>
        <source>Okres czasu:</source>
        <translation>Time period:</translation>
    </message>
    <message>
        <source>1 minuta</source>
        <translation>1 minute</translation>
    </message>
    <message>
        <source>10 minut</source>
        <translation>10 minutes</translation>
    </message>
    <message>
        <source>30 minut</source>
        <translation>30 minutes</translation>
    </message>
    <message>
        <source>1 godzina</source>
        <translation>1 hour</translation>
    </message>
    <message>
        <source>4 godziny</source>
        <translation>4 hours</translation>
    </message>
    <message>
        <source>24 godziny</source>
        <translation>24 hours</translation>
    </message>
    <message>
        <source>Odczytaj konfigurację</source>
        <translation>Read configuration</translation>
    </message>
    <message>
        <source>Odczytaj z transmitera konfigurację wszystkich Adresatów</source>
        <translation>Reads the configuration of all recipients from the transmitter</translation>
    </message>
    <message>
        <source>Zapisz ile/okno</source>
        <translation>Write limit</translation>
    </message>
    <message>
        <source>Zapisz w transmiterze dane ilości generowanych SMSów na okres czasu</source>
        <translation>Writes the number of SMS messages per time period to the transmitter</translation>
    </message>
    <message>
        <source>Dane adresata %1:</source>
        <translation>Recipient %1 data:</translation>
    </message>
    <message>
        <source>Zapisz dane Adresata %1</source>
        <translation>Write recipient %1 data</translation>
    </message>
    <message>
        <source>Zapisz w transmiterze dane Adresata %1</source>
        <translation>Writes the data of recipient %1 to the transmitter</translation>
    </message>
    <message>
        <source>Włącz generowanie SMSa z Wejścia %1 dla Adresata %2</source>
        <translation>Turns on the SMS from input %1 for recipient %2</translation>
    </message>
    <message>
        <source>Treść SMS z Wejścia %1 dla Adresata %2</source>
        <translation>Text of the SMS from input %1 for recipient %2</translation>
    </message>
    <message>
        <source>Generuj SMS %1 (Linia I%1)</source>
        <translation>Generate SMS %1 (Line I%1)</translation>
    </message>
    <message>
        <source>Dane SMSa przypisanego do Wejścia %1 i Adresata %2</source>
        <translation>SMS assigned to input %1 and recipient %2</translation>
    </message>
    <message>
        <source>Zdarzenia dla Adresata </source>
        <translation>Events for recipient </translation>
    </message>
    <message>
        <source>Wczytaj profil...</source>
        <translation>Load profile...</translation>
    </message>
    <message>
        <source>Wczytaj do okna konfigurację zapisaną w pliku profilu</source>
        <translation>Load into the window a configuration saved in a profile file</translation>
    </message>
    <message>
        <source>Zapisz profil...</source>
        <translation>Save profile...</translation>
    </message>
    <message>
        <source>Zapisz w pliku profilu konfigurację odczytaną z transmitera</source>
        <translation>Save the configuration read from the transmitter in a profile file</translation>
    </message>
    <message>
        <source>Zapisz różnice w transmiterze</source>
        <translation>Write the differences to the transmitter</translation>
    </message>
    <message>
        <source>Profil</source>
        <translation>Profile</translation>
    </message>
    <message>
        <source>Profil: konfiguracja transmitera w pliku</source>
        <translation>Profile: a transmitter's configuration in a file</translation>
    </message>
    <message>
        <source>Zapisz w transmiterze wszystko, czym okno różni się od transmitera, i sprawdź zapis</source>
        <translation>Write to the transmitter everything in which the window differs from it, and check the write</translation>
    </message>
    <message>
        <source>Numer telefonu Adresata %1 (+%2) ma mniej niż %3 cyfr.</source>
        <translation>Recipient %1's number (+%2) has fewer than %3 digits.</translation>
    </message>
    <message>
        <source>Rejestr…</source>
        <translation>Register…</translation>
    </message>
    <message>
        <source>Obiekty, ich transmitery i historia wizyt</source>
        <translation>Sites, their transmitters and the history of visits</translation>
    </message>
</context>
<context>
    <name>CZapisAdresata</name>
    <message>
        <source>Nie zapisano danych Adresata %1. %2</source>
        <translation>Recipient %1 data not written. %2</translation>
    </message>
    <message>
        <source>Nr telefonu Adresata %1</source>
        <translation>Telephone number of recipient %1</translation>
    </message>
    <message>
        <source>Treść SMS z Wejścia %1 dla Adresata %2</source>
        <translation>Text of the SMS from input %1 for recipient %2</translation>
    </message>
</context>
<context>
    <name>CIOsmsy</name>
    <message>
        <source>Usunięto SMS; na karcie SIM zostało wiadomości: %1.</source>
        <translation>SMS deleted; messages left on the SIM card: %1.</translation>
    </message>
    <message>
        <source>Usunięto wszystkie SMSy; na karcie SIM zostało wiadomości: %1.</source>
        <translation>All SMS deleted; messages left on the SIM card: %1.</translation>
    </message>
    <message>
        <source>Nadawanie SMS</source>
        <translation>Sending messages</translation>
    </message>
    <message>
        <source>Nr telefonu adresata:</source>
        <translation>Recipient number:</translation>
    </message>
    <message>
        <source>Treść SMSa:</source>
        <translation>SMS contents:</translation>
    </message>
    <message>
        <source>Wysyłaj SMS</source>
        <translation>Send SMS</translation>
    </message>
    <message>
        <source>Odbieranie SMS</source>
        <translation>Receiving messages</translation>
    </message>
    <message>
        <source>Treść odebranych SMSów:</source>
        <translation>Received messages:</translation>
    </message>
    <message>
        <source>Odczytaj odebrane SMSy</source>
        <translation>Read received messages</translation>
    </message>
    <message>
        <source>Odczytanie treści przychodzących SMSów zapisanych w pamięci karty SIM</source>
        <translation>Reads contents of incoming messages saved in SIM card memory</translation>
    </message>
    <message>
        <source>Usuń zanzaczonego SMSa</source>
        <translation>Delete selected message</translation>
    </message>
    <message>
        <source>Usunięcie treści wybranego SMSa z pamięci karty SIM</source>
        <translation>Removes selected SMS contents from SIM card memory</translation>
    </message>
    <message>
        <source>Usuń wszystkie SMSy</source>
        <translation>Delete all messages</translation>
    </message>
    <message>
        <source>Usuń wszystkie przychodządze SMSy z pamięci karty SIM</source>
        <translation>Deletes all incoming messages from SIM card memory</translation>
    </message>
    <message>
        <source>Nr telefonu adresata</source>
        <translation>Recipient number</translation>
    </message>
    <message>
        <source>Treść SMSa</source>
        <translation>SMS contents</translation>
    </message>
    <message>
        <source>Nie wysłano SMSa. %1</source>
        <translation>SMS not sent. %1</translation>
    </message>
    <message>
        <source>SMS: </source>
        <translation>Message: </translation>
    </message>
    <message>
        <source>Nie usunięto SMSa %1: jego numer w pamięci karty SIM jest nieznany.</source>
        <translation>Message %1 not deleted: its position in the SIM card memory is unknown.</translation>
    </message>
    <message>
        <source>SMS: -/0</source>
        <translation>SMS: -/0</translation>
    </message>
    <message>
        <source>Usunąć wszystkie SMSy z pamięci karty SIM transmitera?

Znikną wszystkie zapisane wiadomości, także te jeszcze nieodczytane w programie. Tej operacji nie można cofnąć.</source>
        <translation>Delete all messages from the transmitter&apos;s SIM card memory?

Every stored message will be gone, including those not yet read in the program. This cannot be undone.</translation>
    </message>
    <message>
        <source>Usuń wszystkie</source>
        <translation>Delete all</translation>
    </message>
    <message>
        <source>Modem zgłosił nowe SMSy; odczytaj je przyciskiem obok</source>
        <translation>The modem announced new messages; read them with the button beside</translation>
    </message>
    <message>
        <source>Nowy SMS (%1)</source>
        <translation>New SMS (%1)</translation>
    </message>
    <message>
        <source>Od: %1</source>
        <translation>From: %1</translation>
    </message>
    <message>
        <source>Czas: %1</source>
        <translation>Time: %1</translation>
    </message>
</context>
<context>
    <name>PoleTekstuSms</name>
    <message>
        <source>Zamieniono na litery bez ogonków: %1.</source>
        <translation>Replaced by letters without diacritics: %1.</translation>
    </message>
    <message>
        <source>Pominięto znaki, których transmiter nie wyśle: %1</source>
        <translation>Left out characters the transmitter cannot send: %1</translation>
    </message>
</context>
<context>
    <name>CInne</name>
    <message>
        <source>Raport…</source>
        <translation>Report…</translation>
    </message>
    <message>
        <source>Raport konfiguracji transmitera do dokumentacji obiektu: PDF lub wydruk</source>
        <translation>The transmitter's configuration report for the site's records: PDF or print</translation>
    </message>
    <message>
        <source>Numery PIN/PUK</source>
        <translation>PIN/PUK numbers</translation>
    </message>
    <message>
        <source>PIN:</source>
        <translation>PIN:</translation>
    </message>
    <message>
        <source>PUK:</source>
        <translation>PUK:</translation>
    </message>
    <message>
        <source>Wpisz PIN do VRM-4</source>
        <translation>Write PIN to VRM-4</translation>
    </message>
    <message>
        <source>Zapisanie PIN do odblokowania karty SIM przez aplikację transmitera</source>
        <translation>Stores the PIN with which the transmitter application unlocks the SIM card</translation>
    </message>
    <message>
        <source>Zmień PIN karty SIM</source>
        <translation>Change SIM card PIN</translation>
    </message>
    <message>
        <source>Zmiana numeru PIN karty SIM; wymaga numeru PUK</source>
        <translation>Changes the SIM card PIN; requires the PUK</translation>
    </message>
    <message>
        <source>Stan karty SIM:</source>
        <translation>SIM card state:</translation>
    </message>
    <message>
        <source>Nieodczytany</source>
        <translation>Not read</translation>
    </message>
    <message>
        <source>Odpowiedź komendy "AT+CPIN?"</source>
        <translation>Reply to the "AT+CPIN?" command</translation>
    </message>
    <message>
        <source>Sprawdź stan karty SIM</source>
        <translation>Check SIM card state</translation>
    </message>
    <message>
        <source>Sprawdzenie stanu karty SIM</source>
        <translation>Checks the SIM card state</translation>
    </message>
    <message>
        <source>Aplikacja transmitera VRM-4</source>
        <translation>VRM-4 transmitter application</translation>
    </message>
    <message>
        <source>Wersja aplikacji: nieodczytana</source>
        <translation>Application version: not read</translation>
    </message>
    <message>
        <source>Odczytaj wersję</source>
        <translation>Read version</translation>
    </message>
    <message>
        <source>Odczytanie wersji aplikacji transmitera</source>
        <translation>Reads the version of the transmitter application</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Log</translation>
    </message>
    <message>
        <source>Uruchom aplikację</source>
        <translation>Start application</translation>
    </message>
    <message>
        <source>Uruchomienie aplikacji transmitera</source>
        <translation>Starts the transmitter application</translation>
    </message>
    <message>
        <source>Wyłącz aplikację</source>
        <translation>Stop application</translation>
    </message>
    <message>
        <source>Wyłączenie aktualnie uruchomionej aplikacji</source>
        <translation>Stops the running application</translation>
    </message>
    <message>
        <source>Aktywuj aplikację</source>
        <translation>Enable application</translation>
    </message>
    <message>
        <source>Ustawienie automatycznego startu aplikacji po zasileniu transmitera</source>
        <translation>Makes the application start automatically when the transmitter is powered on</translation>
    </message>
    <message>
        <source>Dezaktywuj aplikację</source>
        <translation>Disable application</translation>
    </message>
    <message>
        <source>Wyłączenie automatycznego startu aplikacji po zasileniu transmitera</source>
        <translation>Stops the application from starting automatically when the transmitter is powered on</translation>
    </message>
    <message>
        <source>Jezyk automatycznych SMSów</source>
        <translation>Language of automatic messages</translation>
    </message>
    <message>
        <source>Język SMSów:</source>
        <translation>SMS language:</translation>
    </message>
    <message>
        <source>Lista języków SMS generowanych z RKV</source>
        <translation>Languages of SMS messages generated from RKV</translation>
    </message>
    <message>
        <source>Zmień język SMS</source>
        <translation>Change SMS language</translation>
    </message>
    <message>
        <source>Zmień język SMSów generowanych z monitoringu RKV</source>
        <translation>Changes the language of SMS messages generated from RKV monitoring</translation>
    </message>
    <message>
        <source>Sprawdź dostępne języki...</source>
        <translation>Check available languages...</translation>
    </message>
    <message>
        <source>Odpytanie transmitera o dostępne języki dla SMSów generowanych z monitoringu RKV</source>
        <translation>Asks the transmitter which languages are available for SMS messages generated from RKV monitoring</translation>
    </message>
    <message>
        <source>Brak danych</source>
        <translation>No data</translation>
    </message>
    <message>
        <source>Obiekt:</source>
        <translation>Site:</translation>
    </message>
    <message>
        <source>nazwa obiektu</source>
        <translation>site name</translation>
    </message>
    <message>
        <source>Obiekt, pod którym rejestr zapisuje wizytę u tego transmitera</source>
        <translation>The site under which the register records this visit to the transmitter</translation>
    </message>
    <message>
        <source>Numer seryjny modemu (IMEI), odczytany po konfiguracji</source>
        <translation>The modem's serial number (IMEI), read after the configuration</translation>
    </message>
    <message>
        <source>Zmiany od ostatniej wizyty…</source>
        <translation>Changes since the last visit…</translation>
    </message>
</context>
<context>
    <name>CzytnikProfilu</name>
    <message>
        <source>Plik nie jest poprawnym JSON: %1 (znak %2).</source>
        <translation>The file is not valid JSON: %1 (at character %2).</translation>
    </message>
    <message>
        <source>Profil musi być obiektem JSON.</source>
        <translation>A profile must be a JSON object.</translation>
    </message>
    <message>
        <source>%1: brak wymaganego klucza.</source>
        <translation>%1: required key missing.</translation>
    </message>
    <message>
        <source>%1: oczekiwano &quot;%2&quot;.</source>
        <translation>%1: expected &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>%1: nieobsługiwana wersja %2 (obsługiwana: %3).</source>
        <translation>%1: unsupported version %2 (supported: %3).</translation>
    </message>
    <message>
        <source>%1: oczekiwano obiektu albo null.</source>
        <translation>%1: expected an object or null.</translation>
    </message>
    <message>
        <source>%1: oczekiwano obiektu.</source>
        <translation>%1: expected an object.</translation>
    </message>
    <message>
        <source>%1: oczekiwano tekstu.</source>
        <translation>%1: expected a text.</translation>
    </message>
    <message>
        <source>%1: oczekiwano true albo false.</source>
        <translation>%1: expected true or false.</translation>
    </message>
    <message>
        <source>%1: oczekiwano liczby całkowitej.</source>
        <translation>%1: expected a whole number.</translation>
    </message>
    <message>
        <source>%1: liczba nie może być ujemna.</source>
        <translation>%1: the number must not be negative.</translation>
    </message>
    <message>
        <source>%1: okres poza zakresem 1–6.</source>
        <translation>%1: period out of range 1–6.</translation>
    </message>
    <message>
        <source>%1: oczekiwano tablicy kodów zdarzeń.</source>
        <translation>%1: expected an array of event codes.</translation>
    </message>
    <message>
        <source>%1: nieznany kod zdarzenia &quot;%2&quot;.</source>
        <translation>%1: unknown event code &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>%1: nieznany klucz.</source>
        <translation>%1: unknown key.</translation>
    </message>
    <message>
        <source>%1: powtórzony klucz.</source>
        <translation>%1: duplicate key.</translation>
    </message>
    <message>
        <source>…oraz %1 innych.</source>
        <translation>…and %1 more.</translation>
    </message>
    <message>
        <source>%1: oczekiwano tablicy %2 elementów.</source>
        <translation>%1: expected an array of %2 entries.</translation>
    </message>
</context>
<context>
    <name>OdczytPliku</name>
    <message>
        <source>Nie można odczytać pliku %1: %2</source>
        <translation>Cannot read the file %1: %2</translation>
    </message>
    <message>
        <source>%1 nie jest zwykłym plikiem (urządzenie, potok lub katalog): nie zostanie odczytany.</source>
        <translation>%1 is not a regular file (a device, pipe or folder): it is not read.</translation>
    </message>
    <message>
        <source>Plik %1 jest za duży: więcej niż %2 KiB.</source>
        <translation>The file %1 is too large: more than %2 KiB.</translation>
    </message>
</context>
<context>
    <name>PlikProfilu</name>
    <message>
        <source>Nie można zapisać pliku %1: %2</source>
        <translation>Cannot write the file %1: %2</translation>
    </message>
</context>
<context>
    <name>CZapisWToku</name>
    <message>
        <source>Program zamknięty w trakcie zapisu: potwierdzono %1 z %2 poleceń (odrzucone: %3, bez odpowiedzi: %4, niewysłane: %5).</source>
        <translation>Program closed during a write: %1 of %2 commands confirmed (refused: %3, unanswered: %4, not sent: %5).</translation>
    </message>
    <message>
        <source>Trwa zapis do transmitera: potwierdzono %1 z %2 poleceń.</source>
        <translation>A write to the transmitter is in progress: %1 of %2 commands confirmed.</translation>
    </message>
</context>
<context>
    <name>TekstRuchu</name>
    <message>
        <source>&lt;WYNIK&gt; Czas oczekiwania: %1 s</source>
        <translation>&lt;RESULT&gt; Waiting time: %1 s</translation>
    </message>
    <message>
        <source>&lt;STAN&gt;</source>
        <translation>&lt;STATE&gt;</translation>
    </message>
    <message>
        <source>&lt;KLUCZ&gt;</source>
        <translation>&lt;KEY&gt;</translation>
    </message>
    <message>
        <source>Niezaakceptowano:</source>
        <translation>Not accepted:</translation>
    </message>
    <message>
        <source>&lt;ODPOWIEDŹ&gt;</source>
        <translation>&lt;REPLY&gt;</translation>
    </message>
    <message>
        <source>&lt;ROZKAZ&gt;</source>
        <translation>&lt;COMMAND&gt;</translation>
    </message>
</context>
<context>
    <name>CTempLog</name>
    <message>
        <source>Wyłącz aplikację i przywróć ustawienia fabryczne</source>
        <translation>Stop the application and restore factory settings</translation>
    </message>
    <message>
        <source>Pauzuj/kontynuuj spam +CSQ</source>
        <translation>Pause/resume +CSQ polling</translation>
    </message>
    <message>
        <source>ODPAUZUJ LOG</source>
        <translation>RESUME LOG</translation>
    </message>
    <message>
        <source>Pauzuj log</source>
        <translation>Pause log</translation>
    </message>
    <message>
        <source>TAJNE OKNO -- ruch na porcie/info</source>
        <translation>SERVICE WINDOW -- port traffic/info</translation>
    </message>
    <message>
        <source>Szukaj (Enter: następne)</source>
        <translation>Search (Enter: next)</translation>
    </message>
    <message>
        <source>Czas</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Czas na początku każdej linii</source>
        <translation>The time at the start of every line</translation>
    </message>
    <message>
        <source>Znaki sterujące</source>
        <translation>Control characters</translation>
    </message>
    <message>
        <source>Znaki sterujące widoczne: &lt;FS&gt; &lt;RS&gt; &lt;SUB&gt; &lt;ESC&gt; \r \n</source>
        <translation>Control characters shown: &lt;FS&gt; &lt;RS&gt; &lt;SUB&gt; &lt;ESC&gt; \r \n</translation>
    </message>
    <message>
        <source>Hex</source>
        <translation>Hex</translation>
    </message>
    <message>
        <source>Bajty szesnastkowo (z ukrytymi hasłami)</source>
        <translation>The bytes in hexadecimal (passwords hidden)</translation>
    </message>
    <message>
        <source>Zapisz log…</source>
        <translation>Save log…</translation>
    </message>
    <message>
        <source>Folder logów</source>
        <translation>Logs folder</translation>
    </message>
    <message>
        <source>Otwiera folder z logami połączeń</source>
        <translation>Opens the folder of the connection logs</translation>
    </message>
    <message>
        <source>[starsze linie usunięte: %1; pełny zapis w logach połączeń]</source>
        <translation>[older lines dropped: %1; the full record is in the connection logs]</translation>
    </message>
    <message>
        <source>Zapisz log</source>
        <translation>Save log</translation>
    </message>
    <message>
        <source>Pliki tekstowe (*.txt *.log)</source>
        <translation>Text files (*.txt *.log)</translation>
    </message>
    <message>
        <source>Nie można zapisać %1: %2</source>
        <translation>Cannot save %1: %2</translation>
    </message>
    <message>
        <source>Nie można otworzyć menedżera plików. Logi połączeń są w folderze:
%1</source>
        <translation>No file manager could be opened. The connection logs are in the folder:
%1</translation>
    </message>
</context>
<context>
    <name>CWykresSygnalu</name>
    <message>
        <source>Jakość sygnału - ostatnie 10 minut</source>
        <translation>Signal quality - last 10 minutes</translation>
    </message>
    <message>
        <source>Czas</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Poziom [dBm]</source>
        <translation>Level [dBm]</translation>
    </message>
    <message>
        <source>nieużyteczny: poniżej -105 dBm</source>
        <translation>unusable: below -105 dBm</translation>
    </message>
    <message>
        <source>słaby: -105 do -93 dBm</source>
        <translation>weak: -105 to -93 dBm</translation>
    </message>
    <message>
        <source>średni: -91 do -83 dBm</source>
        <translation>fair: -91 to -83 dBm</translation>
    </message>
    <message>
        <source>dobry: powyżej -83 dBm</source>
        <translation>good: above -83 dBm</translation>
    </message>
    <message>
        <source>Poziom</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>Brak poziomu (????, -999)</source>
        <translation>No level (????, -999)</translation>
    </message>
    <message>
        <source>Eksport CSV…</source>
        <translation>Export CSV…</translation>
    </message>
    <message>
        <source>nieużyteczny</source>
        <translation>unusable</translation>
    </message>
    <message>
        <source>słaby</source>
        <translation>weak</translation>
    </message>
    <message>
        <source>średni</source>
        <translation>fair</translation>
    </message>
    <message>
        <source>dobry</source>
        <translation>good</translation>
    </message>
    <message>
        <source>brak poziomu</source>
        <translation>no level</translation>
    </message>
    <message>
        <source>brak</source>
        <translation>none</translation>
    </message>
    <message>
        <source>%1 dBm</source>
        <translation>%1 dBm</translation>
    </message>
    <message>
        <source>Obecny: %1 (%2)   Najniższy: %3   Średni: %4   Najwyższy: %5
BER: %6   Bez poziomu: %7 z %8 odczytów</source>
        <translation>Current: %1 (%2)   Lowest: %3   Average: %4   Highest: %5
BER: %6   No level: %7 of %8 polls</translation>
    </message>
    <message>
        <source>Eksport CSV</source>
        <translation>Export CSV</translation>
    </message>
    <message>
        <source>Pliki CSV (*.csv)</source>
        <translation>CSV files (*.csv)</translation>
    </message>
    <message>
        <source>Nie można zapisać %1: %2</source>
        <translation>Cannot save %1: %2</translation>
    </message>
    <message>
        <source>Zapisano pomiary w pliku %1</source>
        <translation>Measurements saved to %1</translation>
    </message>
</context>
<context>
    <name>CDziennikPolaczen</name>
    <message>
        <source>Nie można zapisać logu połączenia: %1</source>
        <translation>Cannot write the connection log: %1</translation>
    </message>
    <message>
        <source>nie można utworzyć folderu</source>
        <translation>cannot create the folder</translation>
    </message>
</context>
<context>
    <name>CObslugaProfilu</name>
    <message>
        <source>Wczytaj profil</source>
        <translation>Load profile</translation>
    </message>
    <message>
        <source>Profile (*.json);;Wszystkie pliki (*)</source>
        <translation>Profiles (*.json);;All files (*)</translation>
    </message>
    <message>
        <source>Najpierw odczytaj konfigurację z transmitera.</source>
        <translation>Read the configuration from the transmitter first.</translation>
    </message>
    <message>
        <source>Zapisz profil</source>
        <translation>Save profile</translation>
    </message>
    <message>
        <source>Nie wczytano profilu %1: %2</source>
        <translation>Profile %1 not loaded: %2</translation>
    </message>
    <message>
        <source>Wczytano profil %1; pól innych niż w transmiterze: %2.</source>
        <translation>Profile %1 loaded; fields that differ from the transmitter: %2.</translation>
    </message>
    <message>
        <source>Wczytano profil %1.</source>
        <translation>Profile %1 loaded.</translation>
    </message>
    <message>
        <source>Zapisano profil %1.</source>
        <translation>Profile %1 saved.</translation>
    </message>
    <message>
        <source>Nie odczytano konfiguracji z transmitera: nic nie zapisano.</source>
        <translation>The configuration could not be read from the transmitter: nothing was written.</translation>
    </message>
    <message>
        <source>Nie odczytano konfiguracji po zapisie: zapisu nie sprawdzono.</source>
        <translation>The configuration could not be read after the write: the write was not checked.</translation>
    </message>
    <message>
        <source>Transmiter zgadza się z oknem: nie było czego zapisać.</source>
        <translation>The transmitter matches the window: nothing to write.</translation>
    </message>
    <message>
        <source>Zapis sprawdzony (poleceń: %1): transmiter zgadza się z oknem.</source>
        <translation>Write checked (commands: %1): the transmitter matches the window.</translation>
    </message>
    <message>
        <source>Zapis niezgodny (poleceń: %1); transmiter ma inne: %2</source>
        <translation>Write does not match (commands: %1); the transmitter differs in: %2</translation>
    </message>
    <message>
        <source>Zapis różnic przerwany: połączenie zakończone.</source>
        <translation>Write of the differences abandoned: the connection ended.</translation>
    </message>
</context>
<context>
    <name>PekKluczy</name>
    <message>
        <source>pęk kluczy nie odpowiada</source>
        <translation>the keyring does not answer</translation>
    </message>
    <message>
        <source>pęk kluczy odmówił zapisu</source>
        <translation>the keyring refused the write</translation>
    </message>
</context>
<context>
    <name>PlikWlasny</name>
    <message>
        <source>to dowiązanie symboliczne, nie zwykły plik</source>
        <translation>a symbolic link, not a regular file</translation>
    </message>
    <message>
        <source>to nie jest zwykły plik</source>
        <translation>not a regular file</translation>
    </message>
    <message>
        <source>plik należy do innego użytkownika</source>
        <translation>the file belongs to another user</translation>
    </message>
    <message>
        <source>folder jest dowiązaniem symbolicznym</source>
        <translation>the folder is a symbolic link</translation>
    </message>
    <message>
        <source>to nie jest folder</source>
        <translation>not a folder</translation>
    </message>
    <message>
        <source>folder należy do innego użytkownika</source>
        <translation>the folder belongs to another user</translation>
    </message>
    <message>
        <source>folder jest dostępny dla innych użytkowników (wymagane 0700)</source>
        <translation>the folder is open to other users (0700 required)</translation>
    </message>
    <message>
        <source>inni użytkownicy mogą zapisywać w tym folderze</source>
        <translation>other users can write into this folder</translation>
    </message>
</context>
<context>
    <name>ZapisWlasny</name>
    <message>
        <source>plik nie został otwarty</source>
        <translation>the file was not opened</translation>
    </message>
</context>
<context>
    <name>ZapamietaneHasla</name>
    <message>
        <source>Pęk kluczy pulpitu niedostępny (%1): zapamiętane hasła zostają w pliku ustawień, zakodowane jak dotąd.</source>
        <translation>Desktop keyring unavailable (%1): remembered passwords stay in the settings file, scrambled as before.</translation>
    </message>
    <message>
        <source>Zapamiętane hasła przeniesiono z pliku ustawień do pęku kluczy pulpitu.</source>
        <translation>Remembered passwords were moved from the settings file into the desktop keyring.</translation>
    </message>
    <message>
        <source>Nie usunięto haseł z pęku kluczy pulpitu: %1. Zostaną usunięte przy następnym starcie.</source>
        <translation>The passwords were not deleted from the desktop keyring: %1. They will be deleted at the next start.</translation>
    </message>
    <message>
        <source>Hasła zostaną usunięte z pęku kluczy pulpitu przy następnym starcie, w którym będzie on dostępny.</source>
        <translation>The passwords will be deleted from the desktop keyring at the next start that finds it available.</translation>
    </message>
    <message>
        <source>Hasła zapomniane, gdy pęk kluczy pulpitu był niedostępny, usunięto z niego teraz.</source>
        <translation>Passwords forgotten while the desktop keyring was unavailable have now been deleted from it.</translation>
    </message>
    <message>
        <source>Plik ustawień %1 przechowuje hasła: odtąd może go czytać tylko jego właściciel.</source>
        <translation>The settings file %1 holds passwords: from now on only its owner can read it.</translation>
    </message>
</context>
<context>
    <name>TrescRaportu</name>
    <message>
        <source>Numer seryjny modemu</source>
        <translation>Modem serial number</translation>
    </message>
    <message>
        <source>%1 SMS na okres %2</source>
        <translation>%1 SMS per %2</translation>
    </message>
    <message>
        <source>1 godzina</source>
        <translation>1 hour</translation>
    </message>
    <message>
        <source>1 minuta</source>
        <translation>1 minute</translation>
    </message>
    <message>
        <source>10 minut</source>
        <translation>10 minutes</translation>
    </message>
    <message>
        <source>24 godziny</source>
        <translation>24 hours</translation>
    </message>
    <message>
        <source>30 minut</source>
        <translation>30 minutes</translation>
    </message>
    <message>
        <source>4 godziny</source>
        <translation>4 hours</translation>
    </message>
    <message>
        <source>Adresaci</source>
        <translation>Recipients</translation>
    </message>
    <message>
        <source>Aktywny</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Data i godzina</source>
        <translation>Date and time</translation>
    </message>
    <message>
        <source>Instalator</source>
        <translation>Installer</translation>
    </message>
    <message>
        <source>Język SMS</source>
        <translation>SMS language</translation>
    </message>
    <message>
        <source>Limit SMS</source>
        <translation>SMS limit</translation>
    </message>
    <message>
        <source>Nadajnik</source>
        <translation>Transmitter</translation>
    </message>
    <message>
        <source>Nr</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Numer telefonu</source>
        <translation>Phone number</translation>
    </message>
    <message>
        <source>Obiekt (nazwa i adres)</source>
        <translation>Site (name and address)</translation>
    </message>
    <message>
        <source>Odcisk konfiguracji</source>
        <translation>Configuration fingerprint</translation>
    </message>
    <message>
        <source>Podpis instalatora</source>
        <translation>Installer's signature</translation>
    </message>
    <message>
        <source>Poziom sygnału</source>
        <translation>Signal level</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Program</translation>
    </message>
    <message>
        <source>Raport konfiguracji nadajnika VRM-4</source>
        <translation>VRM-4 transmitter configuration report</translation>
    </message>
    <message>
        <source>Stan karty SIM</source>
        <translation>SIM state</translation>
    </message>
    <message>
        <source>Wejścia: SMS i jego treść</source>
        <translation>Inputs: SMS and its text</translation>
    </message>
    <message>
        <source>Wersja aplikacji</source>
        <translation>Application version</translation>
    </message>
    <message>
        <source>Zdarzenia</source>
        <translation>Events</translation>
    </message>
    <message>
        <source>brak</source>
        <translation>none</translation>
    </message>
    <message>
        <source>nie</source>
        <translation>no</translation>
    </message>
    <message>
        <source>nieznany</source>
        <translation>unknown</translation>
    </message>
    <message>
        <source>tak</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>%1 dBm (najniższy %2, średni %3, najwyższy %4 dBm; pomiarów: %5)</source>
        <translation>%1 dBm (lowest %2, average %3, highest %4 dBm; polls: %5)</translation>
    </message>
</context>
<context>
    <name>CWydrukRaportu</name>
    <message>
        <source>Drukuj raport</source>
        <translation>Print report</translation>
    </message>
</context>
<context>
    <name>CDialogRaportu</name>
    <message>
        <source>Raport konfiguracji</source>
        <translation>Configuration report</translation>
    </message>
    <message>
        <source>np. Hala 3, ul. Długa 5, Kraków</source>
        <translation>e.g. Hall 3, 5 Long St., Springfield</translation>
    </message>
    <message>
        <source>Obiekt (nazwa i adres):</source>
        <translation>Site (name and address):</translation>
    </message>
    <message>
        <source>Instalator:</source>
        <translation>Installer:</translation>
    </message>
    <message>
        <source>Zapisz PDF…</source>
        <translation>Save PDF…</translation>
    </message>
    <message>
        <source>Drukuj…</source>
        <translation>Print…</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Dane do nagłówka raportu (zapamiętywane na następny raz):</source>
        <translation>For the report's header (remembered for next time):</translation>
    </message>
</context>
<context>
    <name>CObslugaRaportu</name>
    <message>
        <source>Raport: transmiter odmówił odczytu konfiguracji (%1) - raportu nie utworzono.</source>
        <translation>Report: the transmitter refused to read the configuration (%1) - no report made.</translation>
    </message>
    <message>
        <source>Zapisz raport</source>
        <translation>Save report</translation>
    </message>
    <message>
        <source>Dokumenty PDF (*.pdf);;Wszystkie pliki (*)</source>
        <translation>PDF documents (*.pdf);;All files (*)</translation>
    </message>
    <message>
        <source>Raport wymaga połączenia z transmiterem.</source>
        <translation>A report needs a connection to the transmitter.</translation>
    </message>
    <message>
        <source>Raport: odczyt konfiguracji z transmitera...</source>
        <translation>Report: reading the configuration from the transmitter...</translation>
    </message>
    <message>
        <source>Raport: nie odczytano konfiguracji z transmitera - raportu nie utworzono.</source>
        <translation>Report: the configuration could not be read from the transmitter - no report made.</translation>
    </message>
    <message>
        <source>Raport: połączenie zakończone przed odczytem konfiguracji - raportu nie utworzono.</source>
        <translation>Report: the connection ended before the configuration was read - no report made.</translation>
    </message>
    <message>
        <source>Raport wysłany do drukarki.</source>
        <translation>Report sent to the printer.</translation>
    </message>
    <message>
        <source>Nie zapisano raportu %1: %2</source>
        <translation>Report %1 not saved: %2</translation>
    </message>
    <message>
        <source>Zapisano raport %1.</source>
        <translation>Report %1 saved.</translation>
    </message>
</context>
<context>
    <name>CPotwierdzenie</name>
    <message>
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>AdresSieciowy</name>
    <message>
        <source>Niepoprawny adres portu sieciowego „%1”: %2</source>
        <translation>Invalid network port address "%1": %2</translation>
    </message>
    <message>
        <source>oczekiwano socket://HOST:PORT lub rfc2217://HOST:PORT</source>
        <translation>expected socket://HOST:PORT or rfc2217://HOST:PORT</translation>
    </message>
    <message>
        <source>adres IPv6 w nawiasach kwadratowych, potem dwukropek i numer portu</source>
        <translation>an IPv6 address in square brackets, then a colon and the port number</translation>
    </message>
    <message>
        <source>„%1” nie jest adresem IPv6</source>
        <translation>"%1" is not an IPv6 address</translation>
    </message>
    <message>
        <source>brak numeru portu TCP</source>
        <translation>no TCP port number</translation>
    </message>
    <message>
        <source>adres IPv6 trzeba ująć w nawiasy kwadratowe</source>
        <translation>an IPv6 address must be put in square brackets</translation>
    </message>
    <message>
        <source>„%1” nie jest nazwą hosta ani adresem</source>
        <translation>"%1" is neither a host name nor an address</translation>
    </message>
    <message>
        <source>„%1” nie jest numerem portu TCP (1–65535)</source>
        <translation>"%1" is not a TCP port number (1–65535)</translation>
    </message>
    <message>
        <source>odcisk sha256 musi mieć 64 cyfry szesnastkowe</source>
        <translation>the sha256 fingerprint must have 64 hexadecimal digits</translation>
    </message>
    <message>
        <source>nieznana opcja „%1” (dozwolone: ssl, cafile=PLIK, sha256=ODCISK)</source>
        <translation>unknown option "%1" (allowed: ssl, cafile=FILE, sha256=FINGERPRINT)</translation>
    </message>
</context>
<context>
    <name>CPoleSieciowe</name>
    <message>
        <source>Port sieciowy (serwer portu szeregowego)</source>
        <translation>Network port (serial device server)</translation>
    </message>
    <message>
        <source>Telnet z ustawieniami portu (RFC 2217)</source>
        <translation>Telnet with port settings (RFC 2217)</translation>
    </message>
    <message>
        <source>Surowe bajty (TCP)</source>
        <translation>Raw bytes (TCP)</translation>
    </message>
    <message>
        <source>nazwa, adres IPv4 lub IPv6</source>
        <translation>name, IPv4 or IPv6 address</translation>
    </message>
    <message>
        <source>TLS (certyfikat sprawdzany)</source>
        <translation>TLS (certificate checked)</translation>
    </message>
    <message>
        <source>puste: urzędy certyfikacji systemu</source>
        <translation>empty: the system's certificate authorities</translation>
    </message>
    <message>
        <source>SHA-256 zaufanego certyfikatu (opcjonalnie)</source>
        <translation>SHA-256 of a trusted certificate (optional)</translation>
    </message>
    <message>
        <source>Dodaj do listy</source>
        <translation>Add to list</translation>
    </message>
    <message>
        <source>Rodzaj</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>Port TCP</source>
        <translation>TCP port</translation>
    </message>
    <message>
        <source>Plik CA</source>
        <translation>CA file</translation>
    </message>
    <message>
        <source>Odcisk</source>
        <translation>Fingerprint</translation>
    </message>
</context>
<context>
    <name>CTransportSieciowy</name>
    <message>
        <source>Serwer %1 przysyła więcej danych, niż port szeregowy może przenieść (ponad %2 KiB na sekundę): połączenie zerwane.</source>
        <translation>The server %1 sends more data than a serial port can carry (over %2 KiB a second): connection dropped.</translation>
    </message>
    <message>
        <source>Serwer %1 przysłał podopcję Telnet dłuższą niż %2 bajty: błąd protokołu, połączenie zerwane.</source>
        <translation>The server %1 sent a Telnet subnegotiation longer than %2 bytes: protocol error, connection dropped.</translation>
    </message>
    <message>
        <source>Serwer %1 odpowiada protokołem TLS: dodaj opcję ssl do nazwy portu.</source>
        <translation>The server %1 answers with TLS: add the ssl option to the port name.</translation>
    </message>
    <message>
        <source>Serwer %1 nie odbiera danych (ponad %2 KiB czeka na wysłanie): połączenie zerwane.</source>
        <translation>The server %1 does not take data (over %2 KiB waiting to be sent): connection dropped.</translation>
    </message>
    <message>
        <source>serwer nie rozpoczął negocjacji Telnet: to chyba zwykły port TCP (rodzaj socket://) albo serwer jest zajęty</source>
        <translation>the server did not start Telnet negotiation: probably a plain TCP port (kind socket://) or a busy server</translation>
    </message>
    <message>
        <source>Certyfikat serwera %1 nie jest tym zaufanym w nazwie portu: jego odcisk SHA-256 to %2.</source>
        <translation>The certificate of the server %1 is not the one trusted in the port name: its SHA-256 fingerprint is %2.</translation>
    </message>
    <message>
        <source>Serwer %1 ustawił port inaczej, niż żądano: ustawił %2, żądano %3. Nic nie wysłano; sprawdź konfigurację serwera.</source>
        <translation>The server %1 set the port otherwise than asked: it set %2, %3 was asked. Nothing was sent; check the server's configuration.</translation>
    </message>
    <message>
        <source>Nie można połączyć z %1: ta instalacja nie obsługuje TLS (brak biblioteki OpenSSL).</source>
        <translation>Cannot connect to %1: this installation does not support TLS (the OpenSSL library is missing).</translation>
    </message>
    <message>
        <source>Nie można wczytać certyfikatów CA z pliku „%1”%2.</source>
        <translation>Cannot load CA certificates from the file "%1"%2.</translation>
    </message>
    <message>
        <source>Łączenie z %1…</source>
        <translation>Connecting to %1…</translation>
    </message>
    <message>
        <source>Połączono z %1 (%2).</source>
        <translation>Connected to %1 (%2).</translation>
    </message>
    <message>
        <source>Uzgadnianie TLS…</source>
        <translation>TLS handshake…</translation>
    </message>
    <message>
        <source>TLS ustanowiony; certyfikat: %1, odcisk SHA-256 %2.</source>
        <translation>TLS established; certificate: %1, SHA-256 fingerprint %2.</translation>
    </message>
    <message>
        <source>Ustawianie portu serwera (RFC 2217)…</source>
        <translation>Setting the server's port (RFC 2217)…</translation>
    </message>
    <message>
        <source>Serwer %1 nie rozpoczął negocjacji Telnet w ciągu %2 s: to chyba zwykły port TCP, wybierz rodzaj socket://.</source>
        <translation>The server %1 did not start Telnet negotiation within %2 s: probably a raw TCP port; choose the socket:// kind.</translation>
    </message>
    <message>
        <source>Serwer %1 mówi protokołem Telnet: to port RFC 2217, wybierz rodzaj rfc2217://.</source>
        <translation>The server %1 speaks Telnet: it is an RFC 2217 port; choose the rfc2217:// kind.</translation>
    </message>
    <message>
        <source>Serwer %1 nie mówi protokołem Telnet: to zwykły port TCP, wybierz rodzaj socket://.</source>
        <translation>The server %1 does not speak Telnet: it is a raw TCP port; choose the socket:// kind.</translation>
    </message>
    <message>
        <source>Serwer %1 nie przyjmuje ustawień portu (RFC 2217): ustaw go jako telnet(rfc2217) albo wybierz rodzaj socket://.</source>
        <translation>The server %1 does not accept port settings (RFC 2217): set it up as telnet(rfc2217) or choose the socket:// kind.</translation>
    </message>
    <message>
        <source>Serwer ustawił port: %1.</source>
        <translation>The server set the port: %1.</translation>
    </message>
    <message>
        <source>Żądano: %1.</source>
        <translation>Asked for: %1.</translation>
    </message>
    <message>
        <source>sprzętowa kontrola przepływu</source>
        <translation>hardware flow control</translation>
    </message>
    <message>
        <source>programowa kontrola przepływu</source>
        <translation>software flow control</translation>
    </message>
    <message>
        <source>bez kontroli przepływu</source>
        <translation>no flow control</translation>
    </message>
    <message>
        <source>Przerwano łączenie z %1.</source>
        <translation>Connecting to %1 was cancelled.</translation>
    </message>
    <message>
        <source>Serwer %1 zamknął połączenie.</source>
        <translation>The server %1 closed the connection.</translation>
    </message>
    <message>
        <source>Serwer %1 zamknął połączenie podczas otwierania.</source>
        <translation>The server %1 closed the connection while it was being opened.</translation>
    </message>
    <message>
        <source>Połączenie z %1 zerwane (%2).</source>
        <translation>The connection to %1 broke (%2).</translation>
    </message>
    <message>
        <source>Certyfikat nie przeszedł sprawdzenia (%1), ale jego odcisk SHA-256 zgadza się z zaufanym w nazwie portu.</source>
        <translation>The certificate failed its check (%1), but its SHA-256 fingerprint matches the one trusted in the port's name.</translation>
    </message>
    <message>
        <source>certyfikat nie jest wystawiony na nazwę %1</source>
        <translation>the certificate is not issued for the name %1</translation>
    </message>
    <message>
        <source>certyfikat wystawił nieznany urząd certyfikacji</source>
        <translation>the certificate was issued by an unknown certificate authority</translation>
    </message>
    <message>
        <source>certyfikat wygasł</source>
        <translation>the certificate has expired</translation>
    </message>
    <message>
        <source>certyfikat nie jest jeszcze ważny</source>
        <translation>the certificate is not valid yet</translation>
    </message>
    <message>
        <source>Serwer %1 odmówił połączenia (nic nie nasłuchuje na tym porcie).</source>
        <translation>The server %1 refused the connection (nothing listens on that port).</translation>
    </message>
    <message>
        <source>Nie znaleziono hosta „%1” (%2).</source>
        <translation>Host "%1" not found (%2).</translation>
    </message>
    <message>
        <source>Uzgadnianie TLS z %1 nie powiodło się (%2).</source>
        <translation>The TLS handshake with %1 failed (%2).</translation>
    </message>
    <message>
        <source>Certyfikat serwera %1 odrzucony: %2.</source>
        <translation>The certificate of the server %1 was refused: %2.</translation>
    </message>
    <message>
        <source>Odcisk SHA-256 certyfikatu: %1.</source>
        <translation>The certificate's SHA-256 fingerprint: %1.</translation>
    </message>
    <message>
        <source>Nie można połączyć z %1 (%2).</source>
        <translation>Cannot connect to %1 (%2).</translation>
    </message>
    <message>
        <source>szukanie adresu hosta</source>
        <translation>looking up the host's address</translation>
    </message>
    <message>
        <source>nawiązywanie połączenia</source>
        <translation>connecting</translation>
    </message>
    <message>
        <source>uzgadnianie TLS (serwer nie odpowiada: może nie ma warstwy TLS)</source>
        <translation>TLS handshake (the server does not answer: perhaps it has no TLS layer)</translation>
    </message>
    <message>
        <source>ustawianie portu (RFC 2217)</source>
        <translation>setting the port (RFC 2217)</translation>
    </message>
    <message>
        <source>otwieranie</source>
        <translation>opening</translation>
    </message>
    <message>
        <source>Nie udało się otworzyć %1 w ciągu %2 s: %3.</source>
        <translation>Could not open %1 within %2 s: %3.</translation>
    </message>
</context>
<context>
    <name>CUstOkno</name>
    <message>
        <source>sieć: Telnet RFC 2217</source>
        <translation>network: Telnet RFC 2217</translation>
    </message>
    <message>
        <source>sieć: TCP</source>
        <translation>network: TCP</translation>
    </message>
</context>
<context>
    <name>ZnaczenieBledu</name>
    <message>
        <source>%1: transmiter odmówił (%2).</source>
        <translation>%1: the transmitter refused (%2).</translation>
    </message>
    <message>
        <source>%1: brak odpowiedzi transmitera.</source>
        <translation>%1: no answer from the transmitter.</translation>
    </message>
    <message>
        <source>awaria telefonu</source>
        <translation>phone failure</translation>
    </message>
    <message>
        <source>operacja niedozwolona</source>
        <translation>operation not allowed</translation>
    </message>
    <message>
        <source>operacja nieobsługiwana</source>
        <translation>operation not supported</translation>
    </message>
    <message>
        <source>brak karty SIM</source>
        <translation>SIM not inserted</translation>
    </message>
    <message>
        <source>wymagany PIN karty SIM</source>
        <translation>SIM PIN required</translation>
    </message>
    <message>
        <source>wymagany PUK karty SIM</source>
        <translation>SIM PUK required</translation>
    </message>
    <message>
        <source>awaria karty SIM</source>
        <translation>SIM failure</translation>
    </message>
    <message>
        <source>karta SIM zajęta</source>
        <translation>SIM busy</translation>
    </message>
    <message>
        <source>nieprawidłowa karta SIM</source>
        <translation>SIM wrong</translation>
    </message>
    <message>
        <source>nieprawidłowe hasło</source>
        <translation>incorrect password</translation>
    </message>
    <message>
        <source>wymagany PIN2 karty SIM</source>
        <translation>SIM PIN2 required</translation>
    </message>
    <message>
        <source>wymagany PUK2 karty SIM</source>
        <translation>SIM PUK2 required</translation>
    </message>
    <message>
        <source>pamięć pełna</source>
        <translation>memory full</translation>
    </message>
    <message>
        <source>nieprawidłowy indeks</source>
        <translation>invalid index</translation>
    </message>
    <message>
        <source>nie znaleziono</source>
        <translation>not found</translation>
    </message>
    <message>
        <source>awaria pamięci</source>
        <translation>memory failure</translation>
    </message>
    <message>
        <source>tekst za długi</source>
        <translation>text string too long</translation>
    </message>
    <message>
        <source>niedozwolone znaki w tekście</source>
        <translation>invalid characters in text string</translation>
    </message>
    <message>
        <source>brak usługi sieci</source>
        <translation>no network service</translation>
    </message>
    <message>
        <source>przekroczony czas sieci</source>
        <translation>network timeout</translation>
    </message>
    <message>
        <source>sieć niedostępna, tylko połączenia alarmowe</source>
        <translation>network not allowed, emergency calls only</translation>
    </message>
    <message>
        <source>nieznany błąd</source>
        <translation>unknown error</translation>
    </message>
    <message>
        <source>awaria modemu</source>
        <translation>ME failure</translation>
    </message>
    <message>
        <source>usługa SMS modemu zarezerwowana</source>
        <translation>SMS service of ME reserved</translation>
    </message>
    <message>
        <source>nieprawidłowy parametr trybu PDU</source>
        <translation>invalid PDU mode parameter</translation>
    </message>
    <message>
        <source>nieprawidłowy parametr trybu tekstowego</source>
        <translation>invalid text mode parameter</translation>
    </message>
    <message>
        <source>nieprawidłowy indeks pamięci</source>
        <translation>invalid memory index</translation>
    </message>
    <message>
        <source>nieznany adres centrum SMS</source>
        <translation>SMSC address unknown</translation>
    </message>
</context>
<context>
    <name>AdresRejestru</name>
    <message>
        <source>nieznany rodzaj rejestru: %1 (plik SQLite albo postgresql://…)</source>
        <translation>unknown kind of register: %1 (an SQLite file or postgresql://…)</translation>
    </message>
    <message>
        <source>niepoprawny adres rejestru: %1</source>
        <translation>invalid register address: %1</translation>
    </message>
    <message>
        <source>adres rejestru nie może zawierać hasła: zapisz je w pliku haseł PostgreSQL (~/.pgpass albo plik wskazany przez PGPASSFILE)</source>
        <translation>a register address may not hold a password: put it in the PostgreSQL password file (~/.pgpass, or the file PGPASSFILE names)</translation>
    </message>
    <message>
        <source>niepoprawny port w adresie rejestru: %1</source>
        <translation>invalid port in the register address: %1</translation>
    </message>
    <message>
        <source>nieobsługiwany parametr adresu rejestru: %1</source>
        <translation>unsupported register address parameter: %1</translation>
    </message>
    <message>
        <source>niepoprawny czas połączenia w adresie rejestru: %1</source>
        <translation>invalid connection time in the register address: %1</translation>
    </message>
</context>
<context>
    <name>EksportRejestru</name>
    <message>
        <source>błąd</source>
        <translation>error</translation>
    </message>
    <message>
        <source>Obiekt</source>
        <translation>Site</translation>
    </message>
    <message>
        <source>Adres</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Numer seryjny</source>
        <translation>Serial number</translation>
    </message>
    <message>
        <source>Ostatnia wizyta (UTC)</source>
        <translation>Last visit (UTC)</translation>
    </message>
    <message>
        <source>Instalator</source>
        <translation>Installer</translation>
    </message>
    <message>
        <source>Konfiguracja zmieniona</source>
        <translation>Configuration changed</translation>
    </message>
    <message>
        <source>tak</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>Wizyta</source>
        <translation>Visit</translation>
    </message>
    <message>
        <source>Czas (UTC)</source>
        <translation>Time (UTC)</translation>
    </message>
    <message>
        <source>Wersja narzędzia</source>
        <translation>Tool version</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Wersja aplikacji</source>
        <translation>Application version</translation>
    </message>
    <message>
        <source>Karta SIM</source>
        <translation>SIM card</translation>
    </message>
    <message>
        <source>Sygnał</source>
        <translation>Signal</translation>
    </message>
    <message>
        <source>Odcisk konfiguracji</source>
        <translation>Configuration fingerprint</translation>
    </message>
    <message>
        <source>Zapisy</source>
        <translation>Writes</translation>
    </message>
    <message>
        <source>Raporty</source>
        <translation>Reports</translation>
    </message>
</context>
<context>
    <name>Rejestr</name>
    <message>
        <source>błąd odczytu lub zapisu pliku (dysk pełny, odłączony albo uszkodzony)</source>
        <translation>the file could not be read or written (a full, disconnected or failing disk)</translation>
    </message>
    <message>
        <source>zajęty przez inny zapis</source>
        <translation>busy with another write</translation>
    </message>
    <message>
        <source>zablokowany przez inny program</source>
        <translation>locked by another program</translation>
    </message>
    <message>
        <source>nie można w nim zapisywać (plik, folder albo baza tylko do odczytu)</source>
        <translation>it cannot be written (a read-only file, folder or database)</translation>
    </message>
    <message>
        <source>brak miejsca na dysku</source>
        <translation>no space left on the disk</translation>
    </message>
    <message>
        <source>uszkodzony</source>
        <translation>damaged</translation>
    </message>
    <message>
        <source>to nie jest rejestr obiektów</source>
        <translation>not a site register</translation>
    </message>
    <message>
        <source>zapisany przez nowszy program</source>
        <translation>made by a newer program</translation>
    </message>
    <message>
        <source>nieosiągalny (błąd odczytu lub zapisu albo brak połączenia)</source>
        <translation>unreachable (a read or write error, or no connection)</translation>
    </message>
    <message>
        <source>plik jest uszkodzony (%1); nic nie zostało w nim zapisane</source>
        <translation>the file is damaged (%1); nothing was written into it</translation>
    </message>
    <message>
        <source>rejestr %1: %2</source>
        <translation>register %1: %2</translation>
    </message>
    <message>
        <source>otwarty tylko do odczytu</source>
        <translation>opened read-only</translation>
    </message>
    <message>
        <source>rejestr %1</source>
        <translation>register %1</translation>
    </message>
    <message>
        <source>rejestr %1: to nie jest zwykły plik</source>
        <translation>register %1: not a regular file</translation>
    </message>
    <message>
        <source>rejestr %1: plik należy do innego użytkownika</source>
        <translation>register %1: the file belongs to another user</translation>
    </message>
    <message>
        <source>rejestr %1 jest tylko do odczytu: wizyty nie są zapisywane</source>
        <translation>register %1 is read-only: visits are not recorded</translation>
    </message>
    <message>
        <source>rejestr %1: brak sterownika PostgreSQL (pakiet libqt5sql5-psql lub libqt6sql6-psql)</source>
        <translation>register %1: no PostgreSQL driver (package libqt5sql5-psql or libqt6sql6-psql)</translation>
    </message>
    <message>
        <source>%1 nie jest rejestrem obiektów albo jest uszkodzony (%2); nie został zmieniony</source>
        <translation>%1 is not a site register or is damaged (%2); it was left unchanged</translation>
    </message>
    <message>
        <source>%1 nie jest rejestrem obiektów (%2); nie został zmieniony</source>
        <translation>%1 is not a site register (%2); it was left unchanged</translation>
    </message>
    <message>
        <source>rejestr %1 ma schemat w wersji %2, nowszej niż ten program (%3): otwarty tylko do odczytu, wizyty nie są zapisywane</source>
        <translation>register %1 has schema version %2, newer than this program (%3): opened read-only, visits are not recorded</translation>
    </message>
    <message>
        <source>rejestr %1: nie udało się uaktualnić schematu do wersji %2: %3</source>
        <translation>register %1: could not update the schema to version %2: %3</translation>
    </message>
    <message>
        <source>nie udało się dodać obiektu „%1”</source>
        <translation>could not add the site “%1”</translation>
    </message>
    <message>
        <source>nie udało się dodać nadajnika %1</source>
        <translation>could not add the transmitter %1</translation>
    </message>
    <message>
        <source>nie ma wizyty %1</source>
        <translation>no visit %1</translation>
    </message>
    <message>
        <source>pusta nazwa obiektu</source>
        <translation>empty site name</translation>
    </message>
    <message>
        <source>nie ma obiektu „%1”</source>
        <translation>no site “%1”</translation>
    </message>
</context>
<context>
    <name>SchematRejestru</name>
    <message>
        <source>nie ma w nim tabeli wersji rejestru</source>
        <translation>it has no register version table</translation>
    </message>
    <message>
        <source>jego tabela wersji nie należy do rejestru obiektów</source>
        <translation>its version table does not belong to a site register</translation>
    </message>
    <message>
        <source>niepoprawna wersja schematu</source>
        <translation>invalid schema version</translation>
    </message>
</context>
<context>
    <name>CDawajNumerSeryjny</name>
    <message>
        <source>Brak numeru seryjnego modemu.</source>
        <translation>The modem gave no serial number.</translation>
    </message>
    <message>
        <source>Numer seryjny modemu: %1.</source>
        <translation>Modem serial number: %1.</translation>
    </message>
</context>
<context>
    <name>CObslugaRejestru</name>
    <message>
        <source>brak numeru seryjnego</source>
        <translation>no serial number</translation>
    </message>
    <message>
        <source>IMEI: %1</source>
        <translation>IMEI: %1</translation>
    </message>
    <message>
        <source>Nowy transmiter w rejestrze: wpisz nazwę obiektu w polu „Obiekt”.</source>
        <translation>A transmitter new to the register: type the site's name in the &quot;Site&quot; field.</translation>
    </message>
    <message>
        <source>(wydruk)</source>
        <translation>(printed)</translation>
    </message>
    <message>
        <source>Konfiguracja zmieniona od ostatniej wizyty %1 (pól: %2).</source>
        <translation>Configuration changed since the last visit %1 (fields: %2).</translation>
    </message>
    <message>
        <source>Zmiany od ostatniej wizyty</source>
        <translation>Changes since the last visit</translation>
    </message>
    <message>
        <source>Zapisane %1 → odczytane teraz:</source>
        <translation>Recorded %1 → read now:</translation>
    </message>
    <message>
        <source>Modem nie podał numeru seryjnego: wpisz nazwę obiektu w polu „Obiekt”.</source>
        <translation>The modem gave no serial number: type the site&apos;s name in the &quot;Site&quot; field.</translation>
    </message>
    <message>
        <source>potwierdzony</source>
        <translation>confirmed</translation>
    </message>
    <message>
        <source>odrzucony</source>
        <translation>refused</translation>
    </message>
    <message>
        <source>bez odpowiedzi</source>
        <translation>unanswered</translation>
    </message>
    <message>
        <source>niewysłany</source>
        <translation>not sent</translation>
    </message>
    <message>
        <source>połączenie zakończone</source>
        <translation>connection ended</translation>
    </message>
</context>
<context>
    <name>COknoRejestru</name>
    <message>
        <source>Rejestr obiektów</source>
        <translation>Site register</translation>
    </message>
    <message>
        <source>Szukaj: obiekt, adres, numer seryjny, numer telefonu, tekst wejścia</source>
        <translation>Search: site, address, serial number, telephone number, input text</translation>
    </message>
    <message>
        <source>Eksportuj listę…</source>
        <translation>Export list…</translation>
    </message>
    <message>
        <source>Czas</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Transmiter</source>
        <translation>Transmitter</translation>
    </message>
    <message>
        <source>Instalator</source>
        <translation>Installer</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Zapisy</source>
        <translation>Writes</translation>
    </message>
    <message>
        <source>Raporty</source>
        <translation>Reports</translation>
    </message>
    <message>
        <source>Porównaj dwie zaznaczone</source>
        <translation>Compare the two selected</translation>
    </message>
    <message>
        <source>Wczytaj jako profil</source>
        <translation>Load as profile</translation>
    </message>
    <message>
        <source>Eksportuj historię…</source>
        <translation>Export history…</translation>
    </message>
    <message>
        <source>Pole</source>
        <translation>Field</translation>
    </message>
    <message>
        <source>Pierwsza</source>
        <translation>First</translation>
    </message>
    <message>
        <source>Druga</source>
        <translation>Second</translation>
    </message>
    <message>
        <source>Eksport do CSV</source>
        <translation>Export to CSV</translation>
    </message>
    <message>
        <source>CSV (*.csv)</source>
        <translation>CSV (*.csv)</translation>
    </message>
    <message>
        <source>Obiektów: %1</source>
        <translation>Sites: %1</translation>
    </message>
    <message>
        <source>brak numeru seryjnego</source>
        <translation>no serial number</translation>
    </message>
    <message>
        <source>Zaznacz dwie wizyty do porównania.</source>
        <translation>Select two visits to compare.</translation>
    </message>
    <message>
        <source>Pól różnych: %1</source>
        <translation>Fields that differ: %1</translation>
    </message>
    <message>
        <source>Nie zapisano %1: %2</source>
        <translation>%1 not saved: %2</translation>
    </message>
    <message>
        <source>Zapisano %1.</source>
        <translation>Saved %1.</translation>
    </message>
    <message>
        <source>Zastana: odczytana na początku</source>
        <translation>Found: read at the start</translation>
    </message>
    <message>
        <source>Pozostawiona: po zapisach</source>
        <translation>Left: after the writes</translation>
    </message>
    <message>
        <source>Która konfiguracja wizyty jest porównywana i wczytywana: zastana (odczytana na początku wizyty) czy pozostawiona (zastana z potwierdzonymi zapisami)</source>
        <translation>Which configuration of a visit is compared and loaded: the one found (read at the start of the visit) or the one left (the found one with its confirmed writes)</translation>
    </message>
    <message>
        <source>Czekam na rejestr %1…</source>
        <translation>Waiting for the register %1…</translation>
    </message>
    <message>
        <source>zastana</source>
        <translation>found</translation>
    </message>
    <message>
        <source>pozostawiona</source>
        <translation>left</translation>
    </message>
    <message>
        <source>W tej konfiguracji nie ma adresatów %1, których numery transmiter miał po ostatniej wizycie. Zapisanie jej do transmitera usunie te numery. Wczytać?</source>
        <translation>This configuration lacks recipients %1, whose numbers the transmitter had after the last visit. Writing it to the transmitter will erase those numbers. Load it?</translation>
    </message>
    <message>
        <source>Wczytaj</source>
        <translation>Load</translation>
    </message>
    <message>
        <source>Nie wczytano konfiguracji.</source>
        <translation>The configuration was not loaded.</translation>
    </message>
    <message>
        <source>z wizyty %1 (%2), zastana</source>
        <translation>from the visit of %1 (%2), as found</translation>
    </message>
    <message>
        <source>z wizyty %1 (%2), pozostawiona</source>
        <translation>from the visit of %1 (%2), as left</translation>
    </message>
    <message>
        <source>Konfiguracja wizyty:</source>
        <translation>Visit configuration:</translation>
    </message>
</context>
<context>
    <name>ModelObiektow</name>
    <message>
        <source>(bez obiektu)</source>
        <translation>(no site)</translation>
    </message>
    <message>
        <source>brak numeru seryjnego</source>
        <translation>no serial number</translation>
    </message>
    <message>
        <source>zmieniona</source>
        <translation>changed</translation>
    </message>
    <message>
        <source>Ostatni odczyt różnił się od stanu zostawionego przy poprzedniej wizycie</source>
        <translation>The last read differed from what the visit before it left</translation>
    </message>
    <message>
        <source>Obiekt</source>
        <translation>Site</translation>
    </message>
    <message>
        <source>Transmiter</source>
        <translation>Transmitter</translation>
    </message>
    <message>
        <source>Ostatnia wizyta</source>
        <translation>Last visit</translation>
    </message>
    <message>
        <source>Instalator</source>
        <translation>Installer</translation>
    </message>
    <message>
        <source>Konfiguracja</source>
        <translation>Configuration</translation>
    </message>
</context>
<context>
    <name>NazwaPola</name>
    <message>
        <source>Adresat %1: nr telefonu</source>
        <translation>Recipient %1: phone number</translation>
    </message>
    <message>
        <source>Adresat %1: aktywny</source>
        <translation>Recipient %1: active</translation>
    </message>
    <message>
        <source>Adresat %1: filtr zdarzeń</source>
        <translation>Recipient %1: event filter</translation>
    </message>
    <message>
        <source>Adresat %1, wejście %2: generuj SMS</source>
        <translation>Recipient %1, input %2: generate SMS</translation>
    </message>
    <message>
        <source>Adresat %1, wejście %2: treść SMSa</source>
        <translation>Recipient %1, input %2: SMS contents</translation>
    </message>
    <message>
        <source>Limit SMSów: liczba SMSów</source>
        <translation>SMS limit: SMS count</translation>
    </message>
    <message>
        <source>Limit SMSów: okres czasu</source>
        <translation>SMS limit: time period</translation>
    </message>
</context>
</TS>
