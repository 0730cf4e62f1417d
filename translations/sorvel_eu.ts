<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="eu_ES" sourcelanguage="en">
<context>
    <name>Sorvel::Exception</name>
    <message>
        <source>Invalid argument to date encode</source>
        <translation>Argumentu baliogabea data kodetzean</translation>
    </message>
</context>
<context>
    <name>TCalendar</name>
    <message>
        <source>start of month</source>
        <translation>hilabetearen hasiera</translation>
    </message>
    <message>
        <source>end of month</source>
        <translation>hilabetearen amaiera</translation>
    </message>
    <message>
        <source>start of week</source>
        <translation>astearen hasiera</translation>
    </message>
    <message>
        <source>end of week</source>
        <translation>astearen amaiera</translation>
    </message>
    <message>
        <source>today</source>
        <translation>gaur</translation>
    </message>
    <message>
        <source>unavailable</source>
        <translation>ez dago erabilgarri</translation>
    </message>
    <message>
        <source>marked</source>
        <translation>markatuta</translation>
    </message>
    <message>
        <source>Week %1</source>
        <translation>%1. astea</translation>
    </message>
    <message>
        <source>end of calendar</source>
        <translation>egutegiaren amaiera</translation>
    </message>
    <message>
        <source>start of calendar</source>
        <translation>egutegiaren hasiera</translation>
    </message>
    <message>
        <source>Latest date that can be picked</source>
        <translation>Hauta daitekeen data berantiarrena</translation>
    </message>
    <message>
        <source>Earliest date that can be picked</source>
        <translation>Hauta daitekeen data goiztiarrena</translation>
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
        <translation>Joan datara</translation>
    </message>
    <message>
        <source>Not a date; type it as 1960-03-14</source>
        <translation>Ez da data bat; idatzi 1960-03-14 bezala</translation>
    </message>
    <message>
        <source>Outside the calendar: years 1 to 9999</source>
        <translation>Egutegitik kanpo: 1etik 9999ra arteko urteak</translation>
    </message>
    <message>
        <source>Outside the dates that can be picked</source>
        <translation>Hauta daitezkeen egunetatik kanpo</translation>
    </message>
</context>
<context>
    <name>TSorvelBox</name>
    <message>
        <source>%1 is unavailable: pick another day</source>
        <translation>%1: egun hau ez dago erabilgarri, hautatu beste bat</translation>
    </message>
    <message>
        <source>Today is outside the dates that can be picked</source>
        <translation>Gaurko eguna hauta daitezkeen egunetatik kanpo dago</translation>
    </message>
    <message>
        <source>Go back 1 month</source>
        <translation>Joan hilabete 1 atzera</translation>
    </message>
    <message>
        <source>Prev Mo</source>
        <translation>‹ Hilabetea</translation>
    </message>
    <message>
        <source>Go back 1 day</source>
        <translation>Joan egun 1 atzera</translation>
    </message>
    <message>
        <source>Go forward 1 day</source>
        <translation>Joan egun 1 aurrera</translation>
    </message>
    <message>
        <source>Go forward 1 month</source>
        <translation>Joan hilabete 1 aurrera</translation>
    </message>
    <message>
        <source>Next Mo</source>
        <translation>Hilabetea ›</translation>
    </message>
    <message>
        <source>Go back 1 year</source>
        <translation>Joan urte 1 atzera</translation>
    </message>
    <message>
        <source>Prev Yr</source>
        <translation>‹ Urtea</translation>
    </message>
    <message>
        <source>Go to today</source>
        <translation>Joan gaurko egunera</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Gaur</translation>
    </message>
    <message>
        <source>Go forward 1 year</source>
        <translation>Joan urte 1 aurrera</translation>
    </message>
    <message>
        <source>Next Yr</source>
        <translation>Urtea ›</translation>
    </message>
    <message>
        <source>Accept this date</source>
        <translation>Onartu data hau</translation>
    </message>
    <message>
        <source>Cancel date assignment</source>
        <translation>Utzi data hautatzeari</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Aurreko hilabetea</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Hurrengo hilabetea</translation>
    </message>
    <message>
        <source>Previous year</source>
        <translation>Aurreko urtea</translation>
    </message>
    <message>
        <source>Next year</source>
        <translation>Hurrengo urtea</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Ados</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Utzi</translation>
    </message>
</context>
<context>
    <name>sorvel-pick</name>
    <message>
        <source>the window&apos;s title (default &quot;Select a date&quot;)</source>
        <translation>leihoaren titulua (lehenetsia: «Hautatu data bat»)</translation>
    </message>
    <message>
        <source>the prompt above the calendar; \n and \t are expanded, and
&lt;b&gt;, &lt;i&gt;, &lt;u&gt;, &lt;big&gt;, &lt;small&gt;, &lt;span ...&gt; drawn</source>
        <translation>egutegiaren gaineko mezua; \n eta \t zabaltzen dira, eta
&lt;b&gt;, &lt;i&gt;, &lt;u&gt;, &lt;big&gt;, &lt;small&gt;, &lt;span ...&gt; marrazten</translation>
    </message>
    <message>
        <source>the day the calendar opens on (default today&apos;s)</source>
        <translation>egutegia irekitzen den eguna (lehenetsia: gaur)</translation>
    </message>
    <message>
        <source>the month, 1 to 12 (default this month)</source>
        <translation>hilabetea, 1etik 12ra (lehenetsia: uneko hilabetea)</translation>
    </message>
    <message>
        <source>the year, 1 to 9999 (default this year)</source>
        <translation>urtea, 1etik 9999ra (lehenetsia: aurtengoa)</translation>
    </message>
    <message>
        <source>how the date is printed, by strftime&apos;s rules (default %x,
the locale&apos;s date; %F for 2026-12-22)</source>
        <translation>data nola idazten den, strftime-ren arauen arabera
(lehenetsia: %x, eskualde-ezarpenaren data; %F
2026-12-22 lortzeko)</translation>
    </message>
    <message>
        <source>the calendar&apos;s language and way of writing dates (de_DE,
ar_EG, ...; default the locale of LC_ALL, LC_TIME or LANG)</source>
        <translation>egutegiaren hizkuntza eta datak idazteko era (de_DE,
ar_EG, ...; lehenetsia: LC_ALL, LC_TIME edo LANG
aldagaiko eskualde-ezarpena)</translation>
    </message>
    <message>
        <source>the first column of the week: monday to sunday, or 1 to 7
(default the locale&apos;s)</source>
        <translation>astearen lehen zutabea: monday-tik sunday-ra, edo 1etik
7ra (lehenetsia: eskualde-ezarpenarena)</translation>
    </message>
    <message>
        <source>the heading reads day, month, year (no locale only)</source>
        <translation>goiburua egun, hilabete, urte ordenan
(eskualde-ezarpenik gabe soilik)</translation>
    </message>
    <message>
        <source>typing into the calendar opens no entry for a date</source>
        <translation>egutegian idazteak ez du data-eremurik irekitzen</translation>
    </message>
    <message>
        <source>the earliest day that can be picked, as 2026-12-22</source>
        <translation>hauta daitekeen egun goiztiarrena, adibidez 2026-12-22</translation>
    </message>
    <message>
        <source>the latest day that can be picked, as 2027-03-22</source>
        <translation>hauta daitekeen egun berantiarrena, adibidez 2027-03-22</translation>
    </message>
    <message>
        <source>days of the week that cannot be picked, as 6,7 (%u&apos;s
numbers: 1 Monday to 7 Sunday) or saturday,sunday</source>
        <translation>hauta ezin daitezkeen asteko egunak, adibidez 6,7
(%u-ren zenbakiak: 1 astelehena – 7 igandea) edo
saturday,sunday</translation>
    </message>
    <message>
        <source>marks a day, its note as the day&apos;s tooltip; repeatable</source>
        <translation>egun bat markatzen du, oharra egunaren argibide gisa;
errepika daiteke</translation>
    </message>
    <message>
        <source>a column of ISO 8601 week numbers</source>
        <translation>ISO 8601 aste-zenbakien zutabe bat</translation>
    </message>
    <message>
        <source>today&apos;s day outlined, whatever day is selected</source>
        <translation>gaurko eguna inguratuta, edozein egun hautatuta egonda
ere</translation>
    </message>
    <message>
        <source>the window&apos;s width, at least the dialog&apos;s own</source>
        <translation>leihoaren zabalera, gutxienez elkarrizketa-koadroarena</translation>
    </message>
    <message>
        <source>the window&apos;s height, at least the dialog&apos;s own</source>
        <translation>leihoaren altuera, gutxienez elkarrizketa-koadroarena</translation>
    </message>
    <message>
        <source>after N seconds, print the date shown and exit with 5</source>
        <translation>N segundoren ondoren, idatzi erakutsitako data eta irten
5 egoerarekin</translation>
    </message>
    <message>
        <source>the accept button&apos;s text, beside its check mark</source>
        <translation>onartzeko botoiaren testua, markaren ondoan</translation>
    </message>
    <message>
        <source>the cancel button&apos;s text, beside its cross</source>
        <translation>uzteko botoiaren testua, gurutzearen ondoan</translation>
    </message>
    <message>
        <source>one more button: prints its text, exit status 1</source>
        <translation>botoi bat gehiago: bere testua idazten du,
irteera-egoera 1</translation>
    </message>
    <message>
        <source>the window (an X id) the dialog is made transient for</source>
        <translation>elkarrizketa-koadroa zein leihori dagokion (X
identifikatzaile bat)</translation>
    </message>
    <message>
        <source>the X display to use</source>
        <translation>erabili beharreko X pantaila</translation>
    </message>
    <message>
        <source>the program&apos;s name for the window manager</source>
        <translation>programaren izena leiho-kudeatzailearentzat</translation>
    </message>
    <message>
        <source>accepted, for scripts written for zenity, and ignored</source>
        <translation>onartu egiten dira, zenity-rako idatzitako
scriptengatik, eta ez ikusi egiten zaie</translation>
    </message>
    <message>
        <source>print this help and exit</source>
        <translation>erakutsi laguntza hau eta irten</translation>
    </message>
    <message>
        <source>print the version and exit</source>
        <translation>erakutsi bertsioa eta irten</translation>
    </message>
    <message>
        <source>a date was picked and printed</source>
        <translation>data bat hautatu eta idatzi da</translation>
    </message>
    <message>
        <source>cancelled, or the extra button pressed (its text printed)</source>
        <translation>utzi egin da, edo botoi gehigarria sakatu da (bere
testua idazten da)</translation>
    </message>
    <message>
        <source>bad usage, no display, or the date could not be written</source>
        <translation>erabilera okerra, pantailarik ez, edo ezin izan da data
idatzi</translation>
    </message>
    <message>
        <source>the display was lost while the dialog was open</source>
        <translation>pantailarekiko konexioa galdu da elkarrizketa-koadroa
irekita zegoela</translation>
    </message>
    <message>
        <source>the time ran out; the date shown is printed</source>
        <translation>denbora agortu da; erakutsitako data idazten da</translation>
    </message>
    <message>
        <source>Usage: sorvel-pick [OPTION...]
Shows a calendar and prints the date picked.</source>
        <translation>Erabilera: sorvel-pick [AUKERA...]
Egutegi bat erakusten du eta hautatutako data idazten du.</translation>
    </message>
    <message>
        <source>Each option also takes its value as the next argument (--day 23); words that are no
option are ignored. A date that does not exist opens on today.</source>
        <translation>Aukera bakoitzak bere balioa hurrengo argumentu gisa ere hartzen du (--day 23);
aukera ez diren hitzei ez ikusi egiten zaie. Existitzen ez den data batek
gaurko egunean irekitzen du egutegia.</translation>
    </message>
    <message>
        <source>Exit status:</source>
        <translation>Irteera-egoera:</translation>
    </message>
    <message>
        <source>Select a date</source>
        <translation>Hautatu data bat</translation>
    </message>
    <message>
        <source>the calendar shown: gregorian, persian, islamic-civil or thai
(default the one whose years the date format prints)</source>
        <translation>erakusten den egutegia: gregorian, persian, islamic-civil edo thai
(lehenetsia: data-formatuak idazten dituen urteena)</translation>
    </message>
    <message>
        <source>the dialog&apos;s look: desktop (the default), in the desktop&apos;s
font and style, or designed, as it was designed</source>
        <translation>elkarrizketa-koadroaren itxura: desktop (lehenetsia), mahaigaineko
letra-tipo eta estiloarekin, edo designed, diseinatu zen bezala</translation>
    </message>
    <message>
        <source>_OK</source>
        <translation>_Ados</translation>
    </message>
    <message>
        <source>_Cancel</source>
        <translation>_Utzi</translation>
    </message>
    <message>
        <source>_Close</source>
        <translation>_Itxi</translation>
    </message>
    <message>
        <source>_Yes</source>
        <translation>_Bai</translation>
    </message>
    <message>
        <source>_No</source>
        <translation>_Ez</translation>
    </message>
    <message>
        <source>_Apply</source>
        <translation>_Aplikatu</translation>
    </message>
    <message>
        <source>_Quit</source>
        <translation>I_rten</translation>
    </message>
    <message>
        <source>_Save</source>
        <translation>_Gorde</translation>
    </message>
    <message>
        <source>_Print</source>
        <translation>I_nprimatu</translation>
    </message>
</context>
</TS>
