<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en">
<context>
    <name>Sorvel::Exception</name>
    <message>
        <source>Invalid argument to date encode</source>
        <translation>Argomento non valido per la codifica di una data</translation>
    </message>
</context>
<context>
    <name>TCalendar</name>
    <message>
        <source>Earliest date that can be picked</source>
        <translation>Prima data selezionabile</translation>
    </message>
    <message>
        <source>Latest date that can be picked</source>
        <translation>Ultima data selezionabile</translation>
    </message>
    <message>
        <source>today</source>
        <translation>oggi</translation>
    </message>
    <message>
        <source>unavailable</source>
        <translation>non disponibile</translation>
    </message>
    <message>
        <source>Week %1</source>
        <translation>Settimana %1</translation>
    </message>
    <message>
        <source>start of month</source>
        <translation>inizio del mese</translation>
    </message>
    <message>
        <source>end of month</source>
        <translation>fine del mese</translation>
    </message>
    <message>
        <source>start of calendar</source>
        <translation>inizio del calendario</translation>
    </message>
    <message>
        <source>end of calendar</source>
        <translation>fine del calendario</translation>
    </message>
    <message>
        <source>marked</source>
        <translation>segnato</translation>
    </message>
    <message>
        <source>start of week</source>
        <translation>inizio della settimana</translation>
    </message>
    <message>
        <source>end of week</source>
        <translation>fine della settimana</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
</context>
<context>
    <name>TDateEntry</name>
    <message>
        <source>Go to date</source>
        <translation>Vai alla data</translation>
    </message>
    <message>
        <source>Not a date; type it as 1960-03-14</source>
        <translation>Data non valida; scrivila come 1960-03-14</translation>
    </message>
    <message>
        <source>Outside the calendar: years 1 to 9999</source>
        <translation>Fuori dal calendario: anni da 1 a 9999</translation>
    </message>
    <message>
        <source>Outside the dates that can be picked</source>
        <translation>Fuori dalle date selezionabili</translation>
    </message>
</context>
<context>
    <name>TSorvelBox</name>
    <message>
        <source>Go back 1 month</source>
        <translation>Indietro di 1 mese</translation>
    </message>
    <message>
        <source>Go back 1 day</source>
        <translation>Indietro di 1 giorno</translation>
    </message>
    <message>
        <source>Go forward 1 day</source>
        <translation>Avanti di 1 giorno</translation>
    </message>
    <message>
        <source>Go forward 1 month</source>
        <translation>Avanti di 1 mese</translation>
    </message>
    <message>
        <source>Go back 1 year</source>
        <translation>Indietro di 1 anno</translation>
    </message>
    <message>
        <source>Go forward 1 year</source>
        <translation>Avanti di 1 anno</translation>
    </message>
    <message>
        <source>Go to today</source>
        <translation>Vai a oggi</translation>
    </message>
    <message>
        <source>Accept this date</source>
        <translation>Accetta questa data</translation>
    </message>
    <message>
        <source>Cancel date assignment</source>
        <translation>Annulla la scelta della data</translation>
    </message>
    <message>
        <source>Prev Mo</source>
        <translation>‹ Mese</translation>
    </message>
    <message>
        <source>Next Mo</source>
        <translation>Mese ›</translation>
    </message>
    <message>
        <source>Prev Yr</source>
        <translation>‹ Anno</translation>
    </message>
    <message>
        <source>Next Yr</source>
        <translation>Anno ›</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Oggi</translation>
    </message>
    <message>
        <source>%1 is unavailable: pick another day</source>
        <translation>%1 non è disponibile: scegli un altro giorno</translation>
    </message>
    <message>
        <source>Today is outside the dates that can be picked</source>
        <translation>Oggi è al di fuori delle date selezionabili</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Mese precedente</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Mese successivo</translation>
    </message>
    <message>
        <source>Previous year</source>
        <translation>Anno precedente</translation>
    </message>
    <message>
        <source>Next year</source>
        <translation>Anno successivo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>sorvel-pick</name>
    <message>
        <source>Select a date</source>
        <translation>Seleziona una data</translation>
    </message>
    <message>
        <source>Usage: sorvel-pick [OPTION...]
Shows a calendar and prints the date picked.</source>
        <translation>Uso: sorvel-pick [OPZIONE...]
Mostra un calendario e stampa la data scelta.</translation>
    </message>
    <message>
        <source>the window&apos;s title (default &quot;Select a date&quot;)</source>
        <translation>il titolo della finestra (predefinito «Seleziona una
data»)</translation>
    </message>
    <message>
        <source>the prompt above the calendar; \n and \t are expanded, and
&lt;b&gt;, &lt;i&gt;, &lt;u&gt;, &lt;big&gt;, &lt;small&gt;, &lt;span ...&gt; drawn</source>
        <translation>il testo sopra il calendario; \n e \t vengono espansi, e
&lt;b&gt;, &lt;i&gt;, &lt;u&gt;, &lt;big&gt;, &lt;small&gt;, &lt;span ...&gt; resi</translation>
    </message>
    <message>
        <source>the day the calendar opens on (default today&apos;s)</source>
        <translation>il giorno su cui si apre il calendario (predefinito:
oggi)</translation>
    </message>
    <message>
        <source>the month, 1 to 12 (default this month)</source>
        <translation>il mese, da 1 a 12 (predefinito il mese corrente)</translation>
    </message>
    <message>
        <source>the year, 1 to 9999 (default this year)</source>
        <translation>l’anno, da 1 a 9999 (predefinito l’anno corrente)</translation>
    </message>
    <message>
        <source>how the date is printed, by strftime&apos;s rules (default %x,
the locale&apos;s date; %F for 2026-12-22)</source>
        <translation>come viene stampata la data, secondo le regole di
strftime (predefinito %x, la data della localizzazione;
%F per 2026-12-22)</translation>
    </message>
    <message>
        <source>the calendar&apos;s language and way of writing dates (de_DE,
ar_EG, ...; default the locale of LC_ALL, LC_TIME or LANG)</source>
        <translation>la lingua del calendario e il modo di scrivere le date
(de_DE, ar_EG, ...; predefinita la localizzazione di
LC_ALL, LC_TIME o LANG)</translation>
    </message>
    <message>
        <source>the calendar shown: gregorian, persian, islamic-civil or thai
(default the one whose years the date format prints)</source>
        <translation>il calendario mostrato: gregorian, persian, islamic-civil o thai
(predefinito quello i cui anni stampa il formato della data)</translation>
    </message>
    <message>
        <source>the first column of the week: monday to sunday, or 1 to 7
(default the locale&apos;s)</source>
        <translation>la prima colonna della settimana: da monday a sunday,
o da 1 a 7 (predefinita quella della localizzazione)</translation>
    </message>
    <message>
        <source>the heading reads day, month, year (no locale only)</source>
        <translation>l’intestazione riporta giorno, mese, anno (solo senza
localizzazione)</translation>
    </message>
    <message>
        <source>typing into the calendar opens no entry for a date</source>
        <translation>digitare nel calendario non apre un campo per la data</translation>
    </message>
    <message>
        <source>the window&apos;s width, at least the dialog&apos;s own</source>
        <translation>la larghezza della finestra, almeno quella del dialogo</translation>
    </message>
    <message>
        <source>the window&apos;s height, at least the dialog&apos;s own</source>
        <translation>l’altezza della finestra, almeno quella del dialogo</translation>
    </message>
    <message>
        <source>after N seconds, print the date shown and exit with 5</source>
        <translation>dopo N secondi, stampare la data mostrata e uscire con 5</translation>
    </message>
    <message>
        <source>the accept button&apos;s text, beside its check mark</source>
        <translation>il testo del pulsante di accettazione, accanto al
segno di spunta</translation>
    </message>
    <message>
        <source>the cancel button&apos;s text, beside its cross</source>
        <translation>il testo del pulsante di annullamento, accanto alla
croce</translation>
    </message>
    <message>
        <source>one more button: prints its text, exit status 1</source>
        <translation>un pulsante in più: ne stampa il testo, uscita con 1</translation>
    </message>
    <message>
        <source>the window (an X id) the dialog is made transient for</source>
        <translation>la finestra (un id X) da cui dipende il dialogo, che le
resta sopra</translation>
    </message>
    <message>
        <source>the X display to use</source>
        <translation>il display X da usare</translation>
    </message>
    <message>
        <source>the program&apos;s name for the window manager</source>
        <translation>il nome del programma per il gestore delle finestre</translation>
    </message>
    <message>
        <source>accepted, for scripts written for zenity, and ignored</source>
        <translation>accettate, per gli script scritti per zenity, e ignorate</translation>
    </message>
    <message>
        <source>print this help and exit</source>
        <translation>stampare questo aiuto e uscire</translation>
    </message>
    <message>
        <source>print the version and exit</source>
        <translation>stampare la versione e uscire</translation>
    </message>
    <message>
        <source>Each option also takes its value as the next argument (--day 23); words that are no
option are ignored. A date that does not exist opens on today.</source>
        <translation>Ogni opzione accetta il valore anche come argomento successivo (--day 23); le
parole che non sono opzioni vengono ignorate. Con una data che non esiste il
calendario si apre su oggi.</translation>
    </message>
    <message>
        <source>Exit status:</source>
        <translation>Stato di uscita:</translation>
    </message>
    <message>
        <source>a date was picked and printed</source>
        <translation>è stata scelta e stampata una data</translation>
    </message>
    <message>
        <source>cancelled, or the extra button pressed (its text printed)</source>
        <translation>annullato, o premuto il pulsante in più (se ne stampa il testo)</translation>
    </message>
    <message>
        <source>bad usage, no display, or the date could not be written</source>
        <translation>uso errato, nessun display, o non è stato possibile scrivere la data</translation>
    </message>
    <message>
        <source>the display was lost while the dialog was open</source>
        <translation>la connessione al display si è persa con il dialogo aperto</translation>
    </message>
    <message>
        <source>the time ran out; the date shown is printed</source>
        <translation>il tempo è scaduto; viene stampata la data mostrata</translation>
    </message>
    <message>
        <source>the earliest day that can be picked, as 2026-12-22</source>
        <translation>il primo giorno selezionabile, ad es. 2026-12-22</translation>
    </message>
    <message>
        <source>the latest day that can be picked, as 2027-03-22</source>
        <translation>l’ultimo giorno selezionabile, ad es. 2027-03-22</translation>
    </message>
    <message>
        <source>days of the week that cannot be picked, as 6,7 (%u&apos;s
numbers: 1 Monday to 7 Sunday) or saturday,sunday</source>
        <translation>giorni della settimana non selezionabili, ad es. 6,7
(numeri di %u: da 1 lunedì a 7 domenica) o
saturday,sunday</translation>
    </message>
    <message>
        <source>marks a day, its note as the day&apos;s tooltip; repeatable</source>
        <translation>segna un giorno, con la nota come suggerimento;
ripetibile</translation>
    </message>
    <message>
        <source>a column of ISO 8601 week numbers</source>
        <translation>una colonna di numeri di settimana ISO 8601</translation>
    </message>
    <message>
        <source>today&apos;s day outlined, whatever day is selected</source>
        <translation>il giorno di oggi riquadrato, qualunque giorno sia
selezionato</translation>
    </message>
    <message>
        <source>the dialog&apos;s look: desktop (the default), in the desktop&apos;s
font and style, or designed, as it was designed</source>
        <translation>l&apos;aspetto: desktop (predefinito), con carattere e stile del
desktop, o designed, come progettato</translation>
    </message>
    <message>
        <source>_OK</source>
        <translation>_OK</translation>
    </message>
    <message>
        <source>_Cancel</source>
        <translation>_Annulla</translation>
    </message>
    <message>
        <source>_Close</source>
        <translation>_Chiudi</translation>
    </message>
    <message>
        <source>_Yes</source>
        <translation>_Sì</translation>
    </message>
    <message>
        <source>_No</source>
        <translation>_No</translation>
    </message>
    <message>
        <source>_Apply</source>
        <translation>_Applica</translation>
    </message>
    <message>
        <source>_Quit</source>
        <translation>_Esci</translation>
    </message>
    <message>
        <source>_Save</source>
        <translation>_Salva</translation>
    </message>
    <message>
        <source>_Print</source>
        <translation>_Stampa</translation>
    </message>
</context>
</TS>
