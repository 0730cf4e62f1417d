<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lt_LT" sourcelanguage="en">
<context>
    <name>Sorvel::Exception</name>
    <message>
        <source>Invalid argument to date encode</source>
        <translation>Netinkamas argumentas koduojant datą</translation>
    </message>
</context>
<context>
    <name>TCalendar</name>
    <message>
        <source>start of month</source>
        <translation>mėnesio pradžia</translation>
    </message>
    <message>
        <source>end of month</source>
        <translation>mėnesio pabaiga</translation>
    </message>
    <message>
        <source>start of week</source>
        <translation>savaitės pradžia</translation>
    </message>
    <message>
        <source>end of week</source>
        <translation>savaitės pabaiga</translation>
    </message>
    <message>
        <source>today</source>
        <translation>šiandien</translation>
    </message>
    <message>
        <source>unavailable</source>
        <translation>nepasiekiama</translation>
    </message>
    <message>
        <source>marked</source>
        <translation>pažymėta</translation>
    </message>
    <message>
        <source>Week %1</source>
        <translation>%1 savaitė</translation>
    </message>
    <message>
        <source>end of calendar</source>
        <translation>kalendoriaus pabaiga</translation>
    </message>
    <message>
        <source>start of calendar</source>
        <translation>kalendoriaus pradžia</translation>
    </message>
    <message>
        <source>Latest date that can be picked</source>
        <translation>Vėliausia data, kurią galima pasirinkti</translation>
    </message>
    <message>
        <source>Earliest date that can be picked</source>
        <translation>Anksčiausia data, kurią galima pasirinkti</translation>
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
        <translation>Eiti į datą</translation>
    </message>
    <message>
        <source>Not a date; type it as 1960-03-14</source>
        <translation>Tai ne data; įveskite ją kaip 1960-03-14</translation>
    </message>
    <message>
        <source>Outside the calendar: years 1 to 9999</source>
        <translation>Už kalendoriaus ribų: metai nuo 1 iki 9999</translation>
    </message>
    <message>
        <source>Outside the dates that can be picked</source>
        <translation>Už dienų, kurias galima pasirinkti, ribų</translation>
    </message>
</context>
<context>
    <name>TSorvelBox</name>
    <message>
        <source>%1 is unavailable: pick another day</source>
        <translation>%1: ši diena nepasiekiama, pasirinkite kitą</translation>
    </message>
    <message>
        <source>Today is outside the dates that can be picked</source>
        <translation>Šiandiena yra už dienų, kurias galima pasirinkti, ribų</translation>
    </message>
    <message>
        <source>Go back 1 month</source>
        <translation>1 mėnesiu atgal</translation>
    </message>
    <message>
        <source>Prev Mo</source>
        <translation>‹ Mėnuo</translation>
    </message>
    <message>
        <source>Go back 1 day</source>
        <translation>1 diena atgal</translation>
    </message>
    <message>
        <source>Go forward 1 day</source>
        <translation>1 diena pirmyn</translation>
    </message>
    <message>
        <source>Go forward 1 month</source>
        <translation>1 mėnesiu pirmyn</translation>
    </message>
    <message>
        <source>Next Mo</source>
        <translation>Mėnuo ›</translation>
    </message>
    <message>
        <source>Go back 1 year</source>
        <translation>1 metais atgal</translation>
    </message>
    <message>
        <source>Prev Yr</source>
        <translation>‹ Metai</translation>
    </message>
    <message>
        <source>Go to today</source>
        <translation>Eiti į šiandieną</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Šiandien</translation>
    </message>
    <message>
        <source>Go forward 1 year</source>
        <translation>1 metais pirmyn</translation>
    </message>
    <message>
        <source>Next Yr</source>
        <translation>Metai ›</translation>
    </message>
    <message>
        <source>Accept this date</source>
        <translation>Priimti šią datą</translation>
    </message>
    <message>
        <source>Cancel date assignment</source>
        <translation>Atsisakyti datos pasirinkimo</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Ankstesnis mėnuo</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Kitas mėnuo</translation>
    </message>
    <message>
        <source>Previous year</source>
        <translation>Ankstesni metai</translation>
    </message>
    <message>
        <source>Next year</source>
        <translation>Kiti metai</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Gerai</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atsisakyti</translation>
    </message>
</context>
<context>
    <name>sorvel-pick</name>
    <message>
        <source>the window&apos;s title (default &quot;Select a date&quot;)</source>
        <translation>lango pavadinimas (numatyta „Pasirinkite datą“)</translation>
    </message>
    <message>
        <source>the prompt above the calendar; \n and \t are expanded, and
&lt;b&gt;, &lt;i&gt;, &lt;u&gt;, &lt;big&gt;, &lt;small&gt;, &lt;span ...&gt; drawn</source>
        <translation>raginimas virš kalendoriaus; \n ir \t išskleidžiami, o
&lt;b&gt;, &lt;i&gt;, &lt;u&gt;, &lt;big&gt;, &lt;small&gt;, &lt;span ...&gt; atvaizduojami</translation>
    </message>
    <message>
        <source>the day the calendar opens on (default today&apos;s)</source>
        <translation>diena, kurią atsiveria kalendorius (numatyta šiandiena)</translation>
    </message>
    <message>
        <source>the month, 1 to 12 (default this month)</source>
        <translation>mėnuo, nuo 1 iki 12 (numatyta šis mėnuo)</translation>
    </message>
    <message>
        <source>the year, 1 to 9999 (default this year)</source>
        <translation>metai, nuo 1 iki 9999 (numatyta šie metai)</translation>
    </message>
    <message>
        <source>how the date is printed, by strftime&apos;s rules (default %x,
the locale&apos;s date; %F for 2026-12-22)</source>
        <translation>kaip išvedama data, pagal strftime taisykles (numatyta
%x, lokalės data; %F – 2026-12-22)</translation>
    </message>
    <message>
        <source>the calendar&apos;s language and way of writing dates (de_DE,
ar_EG, ...; default the locale of LC_ALL, LC_TIME or LANG)</source>
        <translation>kalendoriaus kalba ir datų rašymo būdas (de_DE, ar_EG,
...; numatyta LC_ALL, LC_TIME arba LANG lokalė)</translation>
    </message>
    <message>
        <source>the first column of the week: monday to sunday, or 1 to 7
(default the locale&apos;s)</source>
        <translation>pirmasis savaitės stulpelis: nuo monday iki sunday arba
nuo 1 iki 7 (numatyta pagal lokalę)</translation>
    </message>
    <message>
        <source>the heading reads day, month, year (no locale only)</source>
        <translation>antraštė tvarka diena, mėnuo, metai (tik be lokalės)</translation>
    </message>
    <message>
        <source>typing into the calendar opens no entry for a date</source>
        <translation>rašymas kalendoriuje neatveria datos lauko</translation>
    </message>
    <message>
        <source>the earliest day that can be picked, as 2026-12-22</source>
        <translation>anksčiausia diena, kurią galima pasirinkti, pvz.,
2026-12-22</translation>
    </message>
    <message>
        <source>the latest day that can be picked, as 2027-03-22</source>
        <translation>vėliausia diena, kurią galima pasirinkti, pvz.,
2027-03-22</translation>
    </message>
    <message>
        <source>days of the week that cannot be picked, as 6,7 (%u&apos;s
numbers: 1 Monday to 7 Sunday) or saturday,sunday</source>
        <translation>savaitės dienos, kurių negalima pasirinkti, pvz., 6,7
(%u skaičiai: 1 pirmadienis – 7 sekmadienis) arba
saturday,sunday</translation>
    </message>
    <message>
        <source>marks a day, its note as the day&apos;s tooltip; repeatable</source>
        <translation>pažymi dieną, pastaba tampa dienos paaiškinimu; galima
kartoti</translation>
    </message>
    <message>
        <source>a column of ISO 8601 week numbers</source>
        <translation>stulpelis su savaičių numeriais pagal ISO 8601</translation>
    </message>
    <message>
        <source>today&apos;s day outlined, whatever day is selected</source>
        <translation>šiandiena apvesta, kad ir kuri diena pasirinkta</translation>
    </message>
    <message>
        <source>the window&apos;s width, at least the dialog&apos;s own</source>
        <translation>lango plotis, ne mažesnis už dialogo</translation>
    </message>
    <message>
        <source>the window&apos;s height, at least the dialog&apos;s own</source>
        <translation>lango aukštis, ne mažesnis už dialogo</translation>
    </message>
    <message>
        <source>after N seconds, print the date shown and exit with 5</source>
        <translation>po N sekundžių išvesti rodomą datą ir baigti su 5</translation>
    </message>
    <message>
        <source>the accept button&apos;s text, beside its check mark</source>
        <translation>priėmimo mygtuko tekstas, šalia varnelės</translation>
    </message>
    <message>
        <source>the cancel button&apos;s text, beside its cross</source>
        <translation>atsisakymo mygtuko tekstas, šalia kryželio</translation>
    </message>
    <message>
        <source>one more button: prints its text, exit status 1</source>
        <translation>dar vienas mygtukas: išveda savo tekstą, išėjimo būsena
1</translation>
    </message>
    <message>
        <source>the window (an X id) the dialog is made transient for</source>
        <translation>langas (X identifikatorius), kuriam priklauso dialogas</translation>
    </message>
    <message>
        <source>the X display to use</source>
        <translation>naudotinas X ekranas</translation>
    </message>
    <message>
        <source>the program&apos;s name for the window manager</source>
        <translation>programos pavadinimas langų tvarkytuvei</translation>
    </message>
    <message>
        <source>accepted, for scripts written for zenity, and ignored</source>
        <translation>priimama dėl scenarijų, parašytų zenity, ir nepaisoma</translation>
    </message>
    <message>
        <source>print this help and exit</source>
        <translation>išvesti šią pagalbą ir baigti</translation>
    </message>
    <message>
        <source>print the version and exit</source>
        <translation>išvesti versiją ir baigti</translation>
    </message>
    <message>
        <source>a date was picked and printed</source>
        <translation>data pasirinkta ir išvesta</translation>
    </message>
    <message>
        <source>cancelled, or the extra button pressed (its text printed)</source>
        <translation>atsisakyta arba paspaustas papildomas mygtukas
(išvedamas jo tekstas)</translation>
    </message>
    <message>
        <source>bad usage, no display, or the date could not be written</source>
        <translation>netinkamas naudojimas, nėra ekrano arba datos nepavyko
įrašyti</translation>
    </message>
    <message>
        <source>the display was lost while the dialog was open</source>
        <translation>ryšys su ekranu nutrūko, kol dialogas buvo atvertas</translation>
    </message>
    <message>
        <source>the time ran out; the date shown is printed</source>
        <translation>laikas baigėsi; išvedama rodoma data</translation>
    </message>
    <message>
        <source>Usage: sorvel-pick [OPTION...]
Shows a calendar and prints the date picked.</source>
        <translation>Naudojimas: sorvel-pick [PARINKTIS...]
Parodo kalendorių ir išveda pasirinktą datą.</translation>
    </message>
    <message>
        <source>Each option also takes its value as the next argument (--day 23); words that are no
option are ignored. A date that does not exist opens on today.</source>
        <translation>Kiekviena parinktis savo reikšmę priima ir kaip kitą argumentą (--day 23);
žodžių, kurie nėra parinktys, nepaisoma. Neegzistuojanti data atveria
šiandieną.</translation>
    </message>
    <message>
        <source>Exit status:</source>
        <translation>Išėjimo būsena:</translation>
    </message>
    <message>
        <source>Select a date</source>
        <translation>Pasirinkite datą</translation>
    </message>
    <message>
        <source>the calendar shown: gregorian, persian, islamic-civil or thai
(default the one whose years the date format prints)</source>
        <translation>rodomas kalendorius: gregorian, persian, islamic-civil arba thai
(numatytasis – tas, kurio metus išveda datos formatas)</translation>
    </message>
    <message>
        <source>the dialog&apos;s look: desktop (the default), in the desktop&apos;s
font and style, or designed, as it was designed</source>
        <translation>dialogo išvaizda: desktop (numatytoji), darbalaukio šriftu
ir stiliumi, arba designed, kaip suprojektuota</translation>
    </message>
    <message>
        <source>_OK</source>
        <translation>_Gerai</translation>
    </message>
    <message>
        <source>_Cancel</source>
        <translation>_Atsisakyti</translation>
    </message>
    <message>
        <source>_Close</source>
        <translation>_Užverti</translation>
    </message>
    <message>
        <source>_Yes</source>
        <translation>_Taip</translation>
    </message>
    <message>
        <source>_No</source>
        <translation>_Ne</translation>
    </message>
    <message>
        <source>_Apply</source>
        <translation>_Pritaikyti</translation>
    </message>
    <message>
        <source>_Quit</source>
        <translation>_Baigti</translation>
    </message>
    <message>
        <source>_Save</source>
        <translation>_Įrašyti</translation>
    </message>
    <message>
        <source>_Print</source>
        <translation>_Spausdinti</translation>
    </message>
</context>
</TS>
