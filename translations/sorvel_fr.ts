<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>Sorvel::Exception</name>
    <message>
        <source>Invalid argument to date encode</source>
        <translation>Argument incorrect pour le codage d’une date</translation>
    </message>
</context>
<context>
    <name>TCalendar</name>
    <message>
        <source>Earliest date that can be picked</source>
        <translation>Première date pouvant être choisie</translation>
    </message>
    <message>
        <source>Latest date that can be picked</source>
        <translation>Dernière date pouvant être choisie</translation>
    </message>
    <message>
        <source>today</source>
        <translation>aujourd’hui</translation>
    </message>
    <message>
        <source>unavailable</source>
        <translation>non disponible</translation>
    </message>
    <message>
        <source>Week %1</source>
        <translation>Semaine %1</translation>
    </message>
    <message>
        <source>start of month</source>
        <translation>début du mois</translation>
    </message>
    <message>
        <source>end of month</source>
        <translation>fin du mois</translation>
    </message>
    <message>
        <source>start of calendar</source>
        <translation>début du calendrier</translation>
    </message>
    <message>
        <source>end of calendar</source>
        <translation>fin du calendrier</translation>
    </message>
    <message>
        <source>marked</source>
        <translation>marqué</translation>
    </message>
    <message>
        <source>start of week</source>
        <translation>début de la semaine</translation>
    </message>
    <message>
        <source>end of week</source>
        <translation>fin de la semaine</translation>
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
        <translation>Aller à la date</translation>
    </message>
    <message>
        <source>Not a date; type it as 1960-03-14</source>
        <translation>Date non valide&#xa0;; saisissez-la sous la forme 1960-03-14</translation>
    </message>
    <message>
        <source>Outside the calendar: years 1 to 9999</source>
        <translation>Hors du calendrier&#xa0;: années 1 à 9999</translation>
    </message>
    <message>
        <source>Outside the dates that can be picked</source>
        <translation>En dehors des jours pouvant être choisis</translation>
    </message>
</context>
<context>
    <name>TSorvelBox</name>
    <message>
        <source>Go back 1 month</source>
        <translation>Reculer d’un mois</translation>
    </message>
    <message>
        <source>Go back 1 day</source>
        <translation>Reculer d’un jour</translation>
    </message>
    <message>
        <source>Go forward 1 day</source>
        <translation>Avancer d’un jour</translation>
    </message>
    <message>
        <source>Go forward 1 month</source>
        <translation>Avancer d’un mois</translation>
    </message>
    <message>
        <source>Go back 1 year</source>
        <translation>Reculer d’un an</translation>
    </message>
    <message>
        <source>Go forward 1 year</source>
        <translation>Avancer d’un an</translation>
    </message>
    <message>
        <source>Go to today</source>
        <translation>Aller à aujourd’hui</translation>
    </message>
    <message>
        <source>Accept this date</source>
        <translation>Accepter cette date</translation>
    </message>
    <message>
        <source>Cancel date assignment</source>
        <translation>Annuler le choix de la date</translation>
    </message>
    <message>
        <source>Prev Mo</source>
        <translation>‹ Mois</translation>
    </message>
    <message>
        <source>Next Mo</source>
        <translation>Mois ›</translation>
    </message>
    <message>
        <source>Prev Yr</source>
        <translation>‹ Année</translation>
    </message>
    <message>
        <source>Next Yr</source>
        <translation>Année ›</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Aujourd’hui</translation>
    </message>
    <message>
        <source>%1 is unavailable: pick another day</source>
        <translation>%1 n’est pas disponible&#xa0;: choisissez un autre jour</translation>
    </message>
    <message>
        <source>Today is outside the dates that can be picked</source>
        <translation>Aujourd’hui est en dehors des jours pouvant être choisis</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Mois précédent</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Mois suivant</translation>
    </message>
    <message>
        <source>Previous year</source>
        <translation>Année précédente</translation>
    </message>
    <message>
        <source>Next year</source>
        <translation>Année suivante</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>sorvel-pick</name>
    <message>
        <source>Select a date</source>
        <translation>Choisir une date</translation>
    </message>
    <message>
        <source>Usage: sorvel-pick [OPTION...]
Shows a calendar and prints the date picked.</source>
        <translation>Utilisation&#xa0;: sorvel-pick [OPTION...]
Affiche un calendrier et écrit la date choisie.</translation>
    </message>
    <message>
        <source>the window&apos;s title (default &quot;Select a date&quot;)</source>
        <translation>le titre de la fenêtre (par défaut «&#xa0;Choisir une date&#xa0;»)</translation>
    </message>
    <message>
        <source>the prompt above the calendar; \n and \t are expanded, and
&lt;b&gt;, &lt;i&gt;, &lt;u&gt;, &lt;big&gt;, &lt;small&gt;, &lt;span ...&gt; drawn</source>
        <translation>le texte au-dessus du calendrier&#xa0;; \n et \t sont
interprétés, et &lt;b&gt;, &lt;i&gt;, &lt;u&gt;, &lt;big&gt;, &lt;small&gt;,
&lt;span ...&gt; rendus</translation>
    </message>
    <message>
        <source>the day the calendar opens on (default today&apos;s)</source>
        <translation>le jour sur lequel s’ouvre le calendrier (par défaut
aujourd’hui)</translation>
    </message>
    <message>
        <source>the month, 1 to 12 (default this month)</source>
        <translation>le mois, de 1 à 12 (par défaut le mois en cours)</translation>
    </message>
    <message>
        <source>the year, 1 to 9999 (default this year)</source>
        <translation>l’année, de 1 à 9999 (par défaut l’année en cours)</translation>
    </message>
    <message>
        <source>how the date is printed, by strftime&apos;s rules (default %x,
the locale&apos;s date; %F for 2026-12-22)</source>
        <translation>la façon d’écrire la date, selon les règles de strftime
(par défaut %x, la date de la locale&#xa0;; %F pour
2026-12-22)</translation>
    </message>
    <message>
        <source>the calendar&apos;s language and way of writing dates (de_DE,
ar_EG, ...; default the locale of LC_ALL, LC_TIME or LANG)</source>
        <translation>la langue du calendrier et sa façon d’écrire les dates
(de_DE, ar_EG, ...&#xa0;; par défaut la locale de LC_ALL,
LC_TIME ou LANG)</translation>
    </message>
    <message>
        <source>the calendar shown: gregorian, persian, islamic-civil or thai
(default the one whose years the date format prints)</source>
        <translation>le calendrier affiché : gregorian, persian, islamic-civil ou thai
(par défaut celui dont le format de date écrit les années)</translation>
    </message>
    <message>
        <source>the first column of the week: monday to sunday, or 1 to 7
(default the locale&apos;s)</source>
        <translation>la première colonne de la semaine&#xa0;: de monday à sunday,
ou de 1 à 7 (par défaut celle de la locale)</translation>
    </message>
    <message>
        <source>the heading reads day, month, year (no locale only)</source>
        <translation>l’en-tête dans l’ordre jour, mois, année (sans locale
seulement)</translation>
    </message>
    <message>
        <source>typing into the calendar opens no entry for a date</source>
        <translation>taper dans le calendrier n’ouvre aucun champ de date</translation>
    </message>
    <message>
        <source>the window&apos;s width, at least the dialog&apos;s own</source>
        <translation>la largeur de la fenêtre, au moins celle de la boîte
de dialogue</translation>
    </message>
    <message>
        <source>the window&apos;s height, at least the dialog&apos;s own</source>
        <translation>la hauteur de la fenêtre, au moins celle de la boîte
de dialogue</translation>
    </message>
    <message>
        <source>after N seconds, print the date shown and exit with 5</source>
        <translation>après N secondes, écrire la date affichée et sortir avec
le code 5</translation>
    </message>
    <message>
        <source>the accept button&apos;s text, beside its check mark</source>
        <translation>le texte du bouton d’acceptation, à côté de sa coche</translation>
    </message>
    <message>
        <source>the cancel button&apos;s text, beside its cross</source>
        <translation>le texte du bouton d’annulation, à côté de sa croix</translation>
    </message>
    <message>
        <source>one more button: prints its text, exit status 1</source>
        <translation>un bouton de plus&#xa0;: écrit son texte, code de sortie 1</translation>
    </message>
    <message>
        <source>the window (an X id) the dialog is made transient for</source>
        <translation>la fenêtre (un identifiant X) à laquelle la boîte de
dialogue est rattachée, et qu’elle garde sous elle</translation>
    </message>
    <message>
        <source>the X display to use</source>
        <translation>l’affichage X à utiliser</translation>
    </message>
    <message>
        <source>the program&apos;s name for the window manager</source>
        <translation>le nom du programme pour le gestionnaire de fenêtres</translation>
    </message>
    <message>
        <source>accepted, for scripts written for zenity, and ignored</source>
        <translation>acceptées pour les scripts écrits pour zenity, et
ignorées</translation>
    </message>
    <message>
        <source>print this help and exit</source>
        <translation>afficher cette aide et quitter</translation>
    </message>
    <message>
        <source>print the version and exit</source>
        <translation>afficher la version et quitter</translation>
    </message>
    <message>
        <source>Each option also takes its value as the next argument (--day 23); words that are no
option are ignored. A date that does not exist opens on today.</source>
        <translation>Chaque option accepte aussi sa valeur comme argument suivant (--day 23)&#xa0;; les
mots qui ne sont pas des options sont ignorés. Pour une date qui n’existe pas,
le calendrier s’ouvre sur aujourd’hui.</translation>
    </message>
    <message>
        <source>Exit status:</source>
        <translation>Code de sortie&#xa0;:</translation>
    </message>
    <message>
        <source>a date was picked and printed</source>
        <translation>une date a été choisie et écrite</translation>
    </message>
    <message>
        <source>cancelled, or the extra button pressed (its text printed)</source>
        <translation>annulé, ou bouton supplémentaire pressé (son texte est écrit)</translation>
    </message>
    <message>
        <source>bad usage, no display, or the date could not be written</source>
        <translation>mauvaise utilisation, pas d’affichage, ou la date n’a pu être écrite</translation>
    </message>
    <message>
        <source>the display was lost while the dialog was open</source>
        <translation>la connexion à l’affichage a été perdue, la boîte de
dialogue ouverte</translation>
    </message>
    <message>
        <source>the time ran out; the date shown is printed</source>
        <translation>le délai est écoulé&#xa0;; la date affichée est écrite</translation>
    </message>
    <message>
        <source>the earliest day that can be picked, as 2026-12-22</source>
        <translation>le premier jour pouvant être choisi, ex. 2026-12-22</translation>
    </message>
    <message>
        <source>the latest day that can be picked, as 2027-03-22</source>
        <translation>le dernier jour pouvant être choisi, ex. 2027-03-22</translation>
    </message>
    <message>
        <source>days of the week that cannot be picked, as 6,7 (%u&apos;s
numbers: 1 Monday to 7 Sunday) or saturday,sunday</source>
        <translation>jours de la semaine qui ne peuvent pas être choisis, par
ex. 6,7 (numéros de %u&#xa0;: 1 lundi à 7 dimanche) ou
saturday,sunday</translation>
    </message>
    <message>
        <source>marks a day, its note as the day&apos;s tooltip; repeatable</source>
        <translation>marque un jour, sa note en infobulle&#xa0;; répétable</translation>
    </message>
    <message>
        <source>a column of ISO 8601 week numbers</source>
        <translation>une colonne de numéros de semaine ISO 8601</translation>
    </message>
    <message>
        <source>today&apos;s day outlined, whatever day is selected</source>
        <translation>aujourd’hui encadré, quel que soit le jour choisi</translation>
    </message>
    <message>
        <source>the dialog&apos;s look: desktop (the default), in the desktop&apos;s
font and style, or designed, as it was designed</source>
        <translation>l&apos;apparence : desktop (par défaut), police et style du
bureau, ou designed, telle que dessinée</translation>
    </message>
    <message>
        <source>_OK</source>
        <translation>_Valider</translation>
    </message>
    <message>
        <source>_Cancel</source>
        <translation>_Annuler</translation>
    </message>
    <message>
        <source>_Close</source>
        <translation>_Fermer</translation>
    </message>
    <message>
        <source>_Yes</source>
        <translation>_Oui</translation>
    </message>
    <message>
        <source>_No</source>
        <translation>_Non</translation>
    </message>
    <message>
        <source>_Apply</source>
        <translation>_Appliquer</translation>
    </message>
    <message>
        <source>_Quit</source>
        <translation>_Quitter</translation>
    </message>
    <message>
        <source>_Save</source>
        <translation>_Enregistrer</translation>
    </message>
    <message>
        <source>_Print</source>
        <translation>_Imprimer</translation>
    </message>
</context>
</TS>
