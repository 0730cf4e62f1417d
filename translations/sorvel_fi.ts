<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi_FI">
<context>
    <name>Sorvel::Exception</name>
    <message>
        <source>Invalid argument to date encode</source>
        <translation>Virheellinen argumentti päivämäärän koodauksessa</translation>
    </message>
</context>
<context>
    <name>TCalendar</name>
    <message>
        <source>start of month</source>
        <translation>kuukauden alku</translation>
    </message>
    <message>
        <source>end of month</source>
        <translation>kuukauden loppu</translation>
    </message>
    <message>
        <source>start of week</source>
        <translation>viikon alku</translation>
    </message>
    <message>
        <source>end of week</source>
        <translation>viikon loppu</translation>
    </message>
    <message>
        <source>today</source>
        <translation>tänään</translation>
    </message>
    <message>
        <source>unavailable</source>
        <translation>ei käytettävissä</translation>
    </message>
    <message>
        <source>marked</source>
        <translation>merkitty</translation>
    </message>
    <message>
        <source>Week %1</source>
        <translation>Viikko %1</translation>
    </message>
    <message>
        <source>end of calendar</source>
        <translation>kalenterin loppu</translation>
    </message>
    <message>
        <source>start of calendar</source>
        <translation>kalenterin alku</translation>
    </message>
    <message>
        <source>Latest date that can be picked</source>
        <translation>Myöhäisin valittavissa oleva päivämäärä</translation>
    </message>
    <message>
        <source>Earliest date that can be picked</source>
        <translation>Aikaisin valittavissa oleva päivämäärä</translation>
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
        <translation>Siirry päivämäärään</translation>
    </message>
    <message>
        <source>Not a date; type it as 1960-03-14</source>
        <translation>Ei päivämäärä; kirjoita muodossa 1960-03-14</translation>
    </message>
    <message>
        <source>Outside the calendar: years 1 to 9999</source>
        <translation>Kalenterin ulkopuolella: vuodet 1–9999</translation>
    </message>
    <message>
        <source>Outside the dates that can be picked</source>
        <translation>Valittavissa olevien päivien ulkopuolella</translation>
    </message>
</context>
<context>
    <name>TSorvelBox</name>
    <message>
        <source>%1 is unavailable: pick another day</source>
        <translation>%1 ei ole käytettävissä: valitse toinen päivä</translation>
    </message>
    <message>
        <source>Today is outside the dates that can be picked</source>
        <translation>Tämä päivä on valittavissa olevien päivien ulkopuolella</translation>
    </message>
    <message>
        <source>Go back 1 month</source>
        <translation>Siirry 1 kuukausi taaksepäin</translation>
    </message>
    <message>
        <source>Prev Mo</source>
        <translation>‹ Kuukausi</translation>
    </message>
    <message>
        <source>Go back 1 day</source>
        <translation>Siirry 1 päivä taaksepäin</translation>
    </message>
    <message>
        <source>Go forward 1 day</source>
        <translation>Siirry 1 päivä eteenpäin</translation>
    </message>
    <message>
        <source>Go forward 1 month</source>
        <translation>Siirry 1 kuukausi eteenpäin</translation>
    </message>
    <message>
        <source>Next Mo</source>
        <translation>Kuukausi ›</translation>
    </message>
    <message>
        <source>Go back 1 year</source>
        <translation>Siirry 1 vuosi taaksepäin</translation>
    </message>
    <message>
        <source>Prev Yr</source>
        <translation>‹ Vuosi</translation>
    </message>
    <message>
        <source>Go to today</source>
        <translation>Siirry tähän päivään</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Tänään</translation>
    </message>
    <message>
        <source>Go forward 1 year</source>
        <translation>Siirry 1 vuosi eteenpäin</translation>
    </message>
    <message>
        <source>Next Yr</source>
        <translation>Vuosi ›</translation>
    </message>
    <message>
        <source>Accept this date</source>
        <translation>Hyväksy tämä päivämäärä</translation>
    </message>
    <message>
        <source>Cancel date assignment</source>
        <translation>Peru päivämäärän valinta</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Edellinen kuukausi</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Seuraava kuukausi</translation>
    </message>
    <message>
        <source>Previous year</source>
        <translation>Edellinen vuosi</translation>
    </message>
    <message>
        <source>Next year</source>
        <translation>Seuraava vuosi</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peru</translation>
    </message>
</context>
<context>
    <name>sorvel-pick</name>
    <message>
        <source>the window&apos;s title (default &quot;Select a date&quot;)</source>
        <translation>ikkunan otsikko (oletus ”Valitse päivämäärä”)</translation>
    </message>
    <message>
        <source>the prompt above the calendar; \n and \t are expanded, and
&lt;b&gt;, &lt;i&gt;, &lt;u&gt;, &lt;big&gt;, &lt;small&gt;, &lt;span ...&gt; drawn</source>
        <translation>kalenterin yläpuolinen kehote; \n ja \t laajennetaan, ja
&lt;b&gt;, &lt;i&gt;, &lt;u&gt;, &lt;big&gt;, &lt;small&gt;, &lt;span ...&gt; piirretään</translation>
    </message>
    <message>
        <source>the day the calendar opens on (default today&apos;s)</source>
        <translation>päivä, jolle kalenteri avautuu (oletus tämä päivä)</translation>
    </message>
    <message>
        <source>the month, 1 to 12 (default this month)</source>
        <translation>kuukausi, 1–12 (oletus tämä kuukausi)</translation>
    </message>
    <message>
        <source>the year, 1 to 9999 (default this year)</source>
        <translation>vuosi, 1–9999 (oletus tämä vuosi)</translation>
    </message>
    <message>
        <source>how the date is printed, by strftime&apos;s rules (default %x,
the locale&apos;s date; %F for 2026-12-22)</source>
        <translation>miten päivämäärä tulostetaan, strftimen sääntöjen mukaan
(oletus %x, maa-asetuksen päivämäärä; %F muodolle
2026-12-22)</translation>
    </message>
    <message>
        <source>the calendar&apos;s language and way of writing dates (de_DE,
ar_EG, ...; default the locale of LC_ALL, LC_TIME or LANG)</source>
        <translation>kalenterin kieli ja tapa kirjoittaa päivämäärät (de_DE,
ar_EG, ...; oletus LC_ALL-, LC_TIME- tai LANG-muuttujan
maa-asetus)</translation>
    </message>
    <message>
        <source>the first column of the week: monday to sunday, or 1 to 7
(default the locale&apos;s)</source>
        <translation>viikon ensimmäinen sarake: monday–sunday tai 1–7 (oletus
maa-asetuksen mukainen)</translation>
    </message>
    <message>
        <source>the heading reads day, month, year (no locale only)</source>
        <translation>otsikko järjestyksessä päivä, kuukausi, vuosi (vain
ilman maa-asetusta)</translation>
    </message>
    <message>
        <source>typing into the calendar opens no entry for a date</source>
        <translation>kalenteriin kirjoittaminen ei avaa päivämääräkenttää</translation>
    </message>
    <message>
        <source>the earliest day that can be picked, as 2026-12-22</source>
        <translation>aikaisin valittavissa oleva päivä, esimerkiksi
2026-12-22</translation>
    </message>
    <message>
        <source>the latest day that can be picked, as 2027-03-22</source>
        <translation>myöhäisin valittavissa oleva päivä, esimerkiksi
2027-03-22</translation>
    </message>
    <message>
        <source>days of the week that cannot be picked, as 6,7 (%u&apos;s
numbers: 1 Monday to 7 Sunday) or saturday,sunday</source>
        <translation>viikonpäivät, joita ei voi valita, esimerkiksi 6,7 (%u:n
numerot: 1 maanantai – 7 sunnuntai) tai saturday,sunday</translation>
    </message>
    <message>
        <source>marks a day, its note as the day&apos;s tooltip; repeatable</source>
        <translation>merkitsee päivän, huomautus päivän työkaluvihjeenä;
voidaan toistaa</translation>
    </message>
    <message>
        <source>a column of ISO 8601 week numbers</source>
        <translation>sarake ISO 8601 -viikkonumeroita</translation>
    </message>
    <message>
        <source>today&apos;s day outlined, whatever day is selected</source>
        <translation>tämä päivä ympyröity, valittiinpa mikä päivä tahansa</translation>
    </message>
    <message>
        <source>the window&apos;s width, at least the dialog&apos;s own</source>
        <translation>ikkunan leveys, vähintään valintaikkunan oma</translation>
    </message>
    <message>
        <source>the window&apos;s height, at least the dialog&apos;s own</source>
        <translation>ikkunan korkeus, vähintään valintaikkunan oma</translation>
    </message>
    <message>
        <source>after N seconds, print the date shown and exit with 5</source>
        <translation>N sekunnin jälkeen tulosta näytetty päivämäärä ja lopeta
tilalla 5</translation>
    </message>
    <message>
        <source>the accept button&apos;s text, beside its check mark</source>
        <translation>hyväksymispainikkeen teksti valintamerkin vieressä</translation>
    </message>
    <message>
        <source>the cancel button&apos;s text, beside its cross</source>
        <translation>peruutuspainikkeen teksti ristin vieressä</translation>
    </message>
    <message>
        <source>one more button: prints its text, exit status 1</source>
        <translation>yksi painike lisää: tulostaa tekstinsä, paluuarvo 1</translation>
    </message>
    <message>
        <source>the window (an X id) the dialog is made transient for</source>
        <translation>ikkuna (X-tunniste), johon valintaikkuna liitetään</translation>
    </message>
    <message>
        <source>the X display to use</source>
        <translation>käytettävä X-näyttö</translation>
    </message>
    <message>
        <source>the program&apos;s name for the window manager</source>
        <translation>ohjelman nimi ikkunointiohjelmalle</translation>
    </message>
    <message>
        <source>accepted, for scripts written for zenity, and ignored</source>
        <translation>hyväksytään zenitylle kirjoitettujen skriptien vuoksi,
ja ohitetaan</translation>
    </message>
    <message>
        <source>print this help and exit</source>
        <translation>tulosta tämä ohje ja lopeta</translation>
    </message>
    <message>
        <source>print the version and exit</source>
        <translation>tulosta versio ja lopeta</translation>
    </message>
    <message>
        <source>a date was picked and printed</source>
        <translation>päivämäärä valittiin ja tulostettiin</translation>
    </message>
    <message>
        <source>cancelled, or the extra button pressed (its text printed)</source>
        <translation>peruttu, tai lisäpainiketta painettiin (sen teksti
tulostetaan)</translation>
    </message>
    <message>
        <source>bad usage, no display, or the date could not be written</source>
        <translation>virheellinen käyttö, ei näyttöä, tai päivämäärää ei
voitu kirjoittaa</translation>
    </message>
    <message>
        <source>the display was lost while the dialog was open</source>
        <translation>yhteys näyttöön katkesi valintaikkunan ollessa auki</translation>
    </message>
    <message>
        <source>the time ran out; the date shown is printed</source>
        <translation>aika loppui; näytetty päivämäärä tulostetaan</translation>
    </message>
    <message>
        <source>Usage: sorvel-pick [OPTION...]
Shows a calendar and prints the date picked.</source>
        <translation>Käyttö: sorvel-pick [VALITSIN...]
Näyttää kalenterin ja tulostaa valitun päivämäärän.</translation>
    </message>
    <message>
        <source>Each option also takes its value as the next argument (--day 23); words that are no
option are ignored. A date that does not exist opens on today.</source>
        <translation>Jokainen valitsin ottaa arvonsa myös seuraavana argumenttina (--day 23); sanat,
jotka eivät ole valitsimia, ohitetaan. Päivämäärä, jota ei ole, avautuu tähän
päivään.</translation>
    </message>
    <message>
        <source>Exit status:</source>
        <translation>Paluuarvot:</translation>
    </message>
    <message>
        <source>Select a date</source>
        <translation>Valitse päivämäärä</translation>
    </message>
    <message>
        <source>the calendar shown: gregorian, persian, islamic-civil or thai
(default the one whose years the date format prints)</source>
        <translation>näytettävä kalenteri: gregorian, persian, islamic-civil tai thai
(oletus: se, jonka vuosia päivämäärämuoto tulostaa)</translation>
    </message>
    <message>
        <source>the dialog&apos;s look: desktop (the default), in the desktop&apos;s
font and style, or designed, as it was designed</source>
        <translation>ikkunan ulkoasu: desktop (oletus), työpöydän fontilla
ja tyylillä, tai designed, kuten se on suunniteltu</translation>
    </message>
    <message>
        <source>_OK</source>
        <translation>_OK</translation>
    </message>
    <message>
        <source>_Cancel</source>
        <translation>_Peru</translation>
    </message>
    <message>
        <source>_Close</source>
        <translation>_Sulje</translation>
    </message>
    <message>
        <source>_Yes</source>
        <translation>_Kyllä</translation>
    </message>
    <message>
        <source>_No</source>
        <translation>_Ei</translation>
    </message>
    <message>
        <source>_Apply</source>
        <translation>_Toteuta</translation>
    </message>
    <message>
        <source>_Quit</source>
        <translation>_Lopeta</translation>
    </message>
    <message>
        <source>_Save</source>
        <translation>_Tallenna</translation>
    </message>
    <message>
        <source>_Print</source>
        <translation>_Tulosta</translation>
    </message>
</context>
</TS>
