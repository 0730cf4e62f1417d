<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el_GR" sourcelanguage="en">
<context>
    <name>Sorvel::Exception</name>
    <message>
        <source>Invalid argument to date encode</source>
        <translation>Μη έγκυρο όρισμα κατά την κωδικοποίηση ημερομηνίας</translation>
    </message>
</context>
<context>
    <name>TCalendar</name>
    <message>
        <source>start of month</source>
        <translation>αρχή του μήνα</translation>
    </message>
    <message>
        <source>end of month</source>
        <translation>τέλος του μήνα</translation>
    </message>
    <message>
        <source>start of week</source>
        <translation>αρχή της εβδομάδας</translation>
    </message>
    <message>
        <source>end of week</source>
        <translation>τέλος της εβδομάδας</translation>
    </message>
    <message>
        <source>today</source>
        <translation>σήμερα</translation>
    </message>
    <message>
        <source>unavailable</source>
        <translation>μη διαθέσιμη</translation>
    </message>
    <message>
        <source>marked</source>
        <translation>σημειωμένη</translation>
    </message>
    <message>
        <source>Week %1</source>
        <translation>Εβδομάδα %1</translation>
    </message>
    <message>
        <source>end of calendar</source>
        <translation>τέλος του ημερολογίου</translation>
    </message>
    <message>
        <source>start of calendar</source>
        <translation>αρχή του ημερολογίου</translation>
    </message>
    <message>
        <source>Latest date that can be picked</source>
        <translation>Η αργότερη ημερομηνία που μπορεί να επιλεγεί</translation>
    </message>
    <message>
        <source>Earliest date that can be picked</source>
        <translation>Η νωρίτερη ημερομηνία που μπορεί να επιλεγεί</translation>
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
        <translation>Μετάβαση σε ημερομηνία</translation>
    </message>
    <message>
        <source>Not a date; type it as 1960-03-14</source>
        <translation>Δεν είναι ημερομηνία· πληκτρολογήστε τη ως 1960-03-14</translation>
    </message>
    <message>
        <source>Outside the calendar: years 1 to 9999</source>
        <translation>Εκτός ημερολογίου: έτη 1 έως 9999</translation>
    </message>
    <message>
        <source>Outside the dates that can be picked</source>
        <translation>Εκτός των ημερών που μπορούν να επιλεγούν</translation>
    </message>
</context>
<context>
    <name>TSorvelBox</name>
    <message>
        <source>%1 is unavailable: pick another day</source>
        <translation>%1: η ημέρα δεν είναι διαθέσιμη, επιλέξτε άλλη</translation>
    </message>
    <message>
        <source>Today is outside the dates that can be picked</source>
        <translation>Η σημερινή ημέρα είναι εκτός των ημερών που μπορούν να επιλεγούν</translation>
    </message>
    <message>
        <source>Go back 1 month</source>
        <translation>Πίσω 1 μήνα</translation>
    </message>
    <message>
        <source>Prev Mo</source>
        <translation>‹ Μήνας</translation>
    </message>
    <message>
        <source>Go back 1 day</source>
        <translation>Πίσω 1 ημέρα</translation>
    </message>
    <message>
        <source>Go forward 1 day</source>
        <translation>Μπροστά 1 ημέρα</translation>
    </message>
    <message>
        <source>Go forward 1 month</source>
        <translation>Μπροστά 1 μήνα</translation>
    </message>
    <message>
        <source>Next Mo</source>
        <translation>Μήνας ›</translation>
    </message>
    <message>
        <source>Go back 1 year</source>
        <translation>Πίσω 1 έτος</translation>
    </message>
    <message>
        <source>Prev Yr</source>
        <translation>‹ Έτος</translation>
    </message>
    <message>
        <source>Go to today</source>
        <translation>Μετάβαση στη σημερινή ημέρα</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Σήμερα</translation>
    </message>
    <message>
        <source>Go forward 1 year</source>
        <translation>Μπροστά 1 έτος</translation>
    </message>
    <message>
        <source>Next Yr</source>
        <translation>Έτος ›</translation>
    </message>
    <message>
        <source>Accept this date</source>
        <translation>Αποδοχή αυτής της ημερομηνίας</translation>
    </message>
    <message>
        <source>Cancel date assignment</source>
        <translation>Ακύρωση επιλογής ημερομηνίας</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Προηγούμενος μήνας</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Επόμενος μήνας</translation>
    </message>
    <message>
        <source>Previous year</source>
        <translation>Προηγούμενο έτος</translation>
    </message>
    <message>
        <source>Next year</source>
        <translation>Επόμενο έτος</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Εντάξει</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ακύρωση</translation>
    </message>
</context>
<context>
    <name>sorvel-pick</name>
    <message>
        <source>the window&apos;s title (default &quot;Select a date&quot;)</source>
        <translation>ο τίτλος του παραθύρου (προεπιλογή «Επιλέξτε
ημερομηνία»)</translation>
    </message>
    <message>
        <source>the prompt above the calendar; \n and \t are expanded, and
&lt;b&gt;, &lt;i&gt;, &lt;u&gt;, &lt;big&gt;, &lt;small&gt;, &lt;span ...&gt; drawn</source>
        <translation>το μήνυμα πάνω από το ημερολόγιο· τα \n και \t
αναπτύσσονται και τα &lt;b&gt;, &lt;i&gt;, &lt;u&gt;, &lt;big&gt;, &lt;small&gt;,
&lt;span ...&gt; εμφανίζονται</translation>
    </message>
    <message>
        <source>the day the calendar opens on (default today&apos;s)</source>
        <translation>η ημέρα στην οποία ανοίγει το ημερολόγιο (προεπιλογή
σήμερα)</translation>
    </message>
    <message>
        <source>the month, 1 to 12 (default this month)</source>
        <translation>ο μήνας, 1 έως 12 (προεπιλογή ο τρέχων)</translation>
    </message>
    <message>
        <source>the year, 1 to 9999 (default this year)</source>
        <translation>το έτος, 1 έως 9999 (προεπιλογή το τρέχον)</translation>
    </message>
    <message>
        <source>how the date is printed, by strftime&apos;s rules (default %x,
the locale&apos;s date; %F for 2026-12-22)</source>
        <translation>πώς τυπώνεται η ημερομηνία, με τους κανόνες της strftime
(προεπιλογή %x, η ημερομηνία της τοπικής ρύθμισης· %F
για 2026-12-22)</translation>
    </message>
    <message>
        <source>the calendar&apos;s language and way of writing dates (de_DE,
ar_EG, ...; default the locale of LC_ALL, LC_TIME or LANG)</source>
        <translation>η γλώσσα του ημερολογίου και ο τρόπος γραφής των
ημερομηνιών (de_DE, ar_EG, ...· προεπιλογή η τοπική
ρύθμιση από LC_ALL, LC_TIME ή LANG)</translation>
    </message>
    <message>
        <source>the first column of the week: monday to sunday, or 1 to 7
(default the locale&apos;s)</source>
        <translation>η πρώτη στήλη της εβδομάδας: monday έως sunday ή 1 έως 7
(προεπιλογή της τοπικής ρύθμισης)</translation>
    </message>
    <message>
        <source>the heading reads day, month, year (no locale only)</source>
        <translation>η επικεφαλίδα με σειρά ημέρα, μήνας, έτος (μόνο χωρίς
τοπική ρύθμιση)</translation>
    </message>
    <message>
        <source>typing into the calendar opens no entry for a date</source>
        <translation>η πληκτρολόγηση στο ημερολόγιο δεν ανοίγει πεδίο
ημερομηνίας</translation>
    </message>
    <message>
        <source>the earliest day that can be picked, as 2026-12-22</source>
        <translation>η νωρίτερη ημέρα που μπορεί να επιλεγεί, π.χ. 2026-12-22</translation>
    </message>
    <message>
        <source>the latest day that can be picked, as 2027-03-22</source>
        <translation>η αργότερη ημέρα που μπορεί να επιλεγεί, π.χ. 2027-03-22</translation>
    </message>
    <message>
        <source>days of the week that cannot be picked, as 6,7 (%u&apos;s
numbers: 1 Monday to 7 Sunday) or saturday,sunday</source>
        <translation>ημέρες της εβδομάδας που δεν μπορούν να επιλεγούν, π.χ.
6,7 (οι αριθμοί του %u: 1 Δευτέρα έως 7 Κυριακή) ή
saturday,sunday</translation>
    </message>
    <message>
        <source>marks a day, its note as the day&apos;s tooltip; repeatable</source>
        <translation>σημειώνει μια ημέρα, με τη σημείωση ως συμβουλή οθόνης·
επαναλαμβανόμενη</translation>
    </message>
    <message>
        <source>a column of ISO 8601 week numbers</source>
        <translation>μια στήλη με αριθμούς εβδομάδων κατά ISO 8601</translation>
    </message>
    <message>
        <source>today&apos;s day outlined, whatever day is selected</source>
        <translation>η σημερινή ημέρα πλαισιωμένη, όποια ημέρα κι αν είναι
επιλεγμένη</translation>
    </message>
    <message>
        <source>the window&apos;s width, at least the dialog&apos;s own</source>
        <translation>το πλάτος του παραθύρου, τουλάχιστον αυτό του διαλόγου</translation>
    </message>
    <message>
        <source>the window&apos;s height, at least the dialog&apos;s own</source>
        <translation>το ύψος του παραθύρου, τουλάχιστον αυτό του διαλόγου</translation>
    </message>
    <message>
        <source>after N seconds, print the date shown and exit with 5</source>
        <translation>μετά από N δευτερόλεπτα τυπώνει την ημερομηνία που
φαίνεται και τερματίζει με 5</translation>
    </message>
    <message>
        <source>the accept button&apos;s text, beside its check mark</source>
        <translation>το κείμενο του κουμπιού αποδοχής, δίπλα στο σημάδι
επιλογής</translation>
    </message>
    <message>
        <source>the cancel button&apos;s text, beside its cross</source>
        <translation>το κείμενο του κουμπιού ακύρωσης, δίπλα στο Χ</translation>
    </message>
    <message>
        <source>one more button: prints its text, exit status 1</source>
        <translation>ένα ακόμη κουμπί: τυπώνει το κείμενό του, κατάσταση
εξόδου 1</translation>
    </message>
    <message>
        <source>the window (an X id) the dialog is made transient for</source>
        <translation>το παράθυρο (ένα αναγνωριστικό X) στο οποίο ανήκει ο
διάλογος</translation>
    </message>
    <message>
        <source>the X display to use</source>
        <translation>η οθόνη X που θα χρησιμοποιηθεί</translation>
    </message>
    <message>
        <source>the program&apos;s name for the window manager</source>
        <translation>το όνομα του προγράμματος για τον διαχειριστή παραθύρων</translation>
    </message>
    <message>
        <source>accepted, for scripts written for zenity, and ignored</source>
        <translation>γίνονται δεκτές, για σενάρια γραμμένα για το zenity, και
αγνοούνται</translation>
    </message>
    <message>
        <source>print this help and exit</source>
        <translation>τυπώνει αυτή τη βοήθεια και τερματίζει</translation>
    </message>
    <message>
        <source>print the version and exit</source>
        <translation>τυπώνει την έκδοση και τερματίζει</translation>
    </message>
    <message>
        <source>a date was picked and printed</source>
        <translation>επιλέχθηκε και τυπώθηκε μια ημερομηνία</translation>
    </message>
    <message>
        <source>cancelled, or the extra button pressed (its text printed)</source>
        <translation>ακύρωση ή πατήθηκε το επιπλέον κουμπί (τυπώνεται το
κείμενό του)</translation>
    </message>
    <message>
        <source>bad usage, no display, or the date could not be written</source>
        <translation>λάθος χρήση, καμία οθόνη ή η ημερομηνία δεν μπόρεσε να
γραφτεί</translation>
    </message>
    <message>
        <source>the display was lost while the dialog was open</source>
        <translation>η σύνδεση με την οθόνη χάθηκε ενώ ο διάλογος ήταν
ανοιχτός</translation>
    </message>
    <message>
        <source>the time ran out; the date shown is printed</source>
        <translation>ο χρόνος έληξε· τυπώνεται η ημερομηνία που φαίνεται</translation>
    </message>
    <message>
        <source>Usage: sorvel-pick [OPTION...]
Shows a calendar and prints the date picked.</source>
        <translation>Χρήση: sorvel-pick [ΕΠΙΛΟΓΗ…]
Εμφανίζει ένα ημερολόγιο και τυπώνει την ημερομηνία που επιλέχθηκε.</translation>
    </message>
    <message>
        <source>Each option also takes its value as the next argument (--day 23); words that are no
option are ignored. A date that does not exist opens on today.</source>
        <translation>Κάθε επιλογή δέχεται την τιμή της και ως το επόμενο όρισμα (--day 23)· λέξεις
που δεν είναι επιλογές αγνοούνται. Μια ημερομηνία που δεν υπάρχει ανοίγει στη
σημερινή ημέρα.</translation>
    </message>
    <message>
        <source>Exit status:</source>
        <translation>Κατάσταση εξόδου:</translation>
    </message>
    <message>
        <source>Select a date</source>
        <translation>Επιλέξτε ημερομηνία</translation>
    </message>
    <message>
        <source>the calendar shown: gregorian, persian, islamic-civil or thai
(default the one whose years the date format prints)</source>
        <translation>το ημερολόγιο που εμφανίζεται: gregorian, persian, islamic-civil ή thai
(προεπιλογή: αυτό του οποίου τα έτη γράφει η μορφή ημερομηνίας)</translation>
    </message>
    <message>
        <source>the dialog&apos;s look: desktop (the default), in the desktop&apos;s
font and style, or designed, as it was designed</source>
        <translation>η εμφάνιση του διαλόγου: desktop (προεπιλογή), με τη γραμματοσειρά
και το στιλ της επιφάνειας εργασίας, ή designed, όπως σχεδιάστηκε</translation>
    </message>
    <message>
        <source>_OK</source>
        <translation>_Εντάξει</translation>
    </message>
    <message>
        <source>_Cancel</source>
        <translation>_Ακύρωση</translation>
    </message>
    <message>
        <source>_Close</source>
        <translation>_Κλείσιμο</translation>
    </message>
    <message>
        <source>_Yes</source>
        <translation>_Ναι</translation>
    </message>
    <message>
        <source>_No</source>
        <translation>_Όχι</translation>
    </message>
    <message>
        <source>_Apply</source>
        <translation>Ε_φαρμογή</translation>
    </message>
    <message>
        <source>_Quit</source>
        <translation>Έ_ξοδος</translation>
    </message>
    <message>
        <source>_Save</source>
        <translation>_Αποθήκευση</translation>
    </message>
    <message>
        <source>_Print</source>
        <translation>Ε_κτύπωση</translation>
    </message>
</context>
</TS>
