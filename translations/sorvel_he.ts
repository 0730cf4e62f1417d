<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he_IL" sourcelanguage="en">
<context>
    <name>Sorvel::Exception</name>
    <message>
        <source>Invalid argument to date encode</source>
        <translation>ארגומנט לא חוקי לקידוד תאריך</translation>
    </message>
</context>
<context>
    <name>TCalendar</name>
    <message>
        <source>Earliest date that can be picked</source>
        <translation>התאריך המוקדם ביותר שאפשר לבחור</translation>
    </message>
    <message>
        <source>Latest date that can be picked</source>
        <translation>התאריך המאוחר ביותר שאפשר לבחור</translation>
    </message>
    <message>
        <source>today</source>
        <translation>היום</translation>
    </message>
    <message>
        <source>unavailable</source>
        <translation>לא זמין</translation>
    </message>
    <message>
        <source>Week %1</source>
        <translation>שבוע %1</translation>
    </message>
    <message>
        <source>start of month</source>
        <translation>תחילת החודש</translation>
    </message>
    <message>
        <source>end of month</source>
        <translation>סוף החודש</translation>
    </message>
    <message>
        <source>start of calendar</source>
        <translation>תחילת לוח השנה</translation>
    </message>
    <message>
        <source>end of calendar</source>
        <translation>סוף לוח השנה</translation>
    </message>
    <message>
        <source>marked</source>
        <translation>מסומן</translation>
    </message>
    <message>
        <source>start of week</source>
        <translation>תחילת השבוע</translation>
    </message>
    <message>
        <source>end of week</source>
        <translation>סוף השבוע</translation>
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
        <translation>מעבר לתאריך</translation>
    </message>
    <message>
        <source>Not a date; type it as 1960-03-14</source>
        <translation>זה אינו תאריך; יש להקליד בתבנית 1960-03-14</translation>
    </message>
    <message>
        <source>Outside the calendar: years 1 to 9999</source>
        <translation>מחוץ ללוח השנה: שנים 1 עד 9999</translation>
    </message>
    <message>
        <source>Outside the dates that can be picked</source>
        <translation>מחוץ לתאריכים שניתן לבחור</translation>
    </message>
</context>
<context>
    <name>TSorvelBox</name>
    <message>
        <source>Go back 1 month</source>
        <translation>חודש אחד אחורה</translation>
    </message>
    <message>
        <source>Go back 1 day</source>
        <translation>יום אחד אחורה</translation>
    </message>
    <message>
        <source>Go forward 1 day</source>
        <translation>יום אחד קדימה</translation>
    </message>
    <message>
        <source>Go forward 1 month</source>
        <translation>חודש אחד קדימה</translation>
    </message>
    <message>
        <source>Go back 1 year</source>
        <translation>שנה אחת אחורה</translation>
    </message>
    <message>
        <source>Go forward 1 year</source>
        <translation>שנה אחת קדימה</translation>
    </message>
    <message>
        <source>Go to today</source>
        <translation>מעבר להיום</translation>
    </message>
    <message>
        <source>Accept this date</source>
        <translation>אישור התאריך הזה</translation>
    </message>
    <message>
        <source>Cancel date assignment</source>
        <translation>ביטול בחירת התאריך</translation>
    </message>
    <message>
        <source>Prev Mo</source>
        <translation>‹ חודש</translation>
    </message>
    <message>
        <source>Next Mo</source>
        <translation>חודש ›</translation>
    </message>
    <message>
        <source>Prev Yr</source>
        <translation>‹ שנה</translation>
    </message>
    <message>
        <source>Next Yr</source>
        <translation>שנה ›</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>היום</translation>
    </message>
    <message>
        <source>%1 is unavailable: pick another day</source>
        <translation>%1 אינו זמין: יש לבחור יום אחר</translation>
    </message>
    <message>
        <source>Today is outside the dates that can be picked</source>
        <translation>היום נמצא מחוץ לטווח התאריכים שאפשר לבחור</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>החודש הקודם</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>החודש הבא</translation>
    </message>
    <message>
        <source>Previous year</source>
        <translation>השנה הקודמת</translation>
    </message>
    <message>
        <source>Next year</source>
        <translation>השנה הבאה</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>אישור</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
</context>
<context>
    <name>sorvel-pick</name>
    <message>
        <source>Select a date</source>
        <translation>בחירת תאריך</translation>
    </message>
    <message>
        <source>Usage: sorvel-pick [OPTION...]
Shows a calendar and prints the date picked.</source>
        <translation>שימוש: sorvel-pick [אפשרות...]
מציג לוח שנה ומדפיס את התאריך שנבחר.</translation>
    </message>
    <message>
        <source>the window&apos;s title (default &quot;Select a date&quot;)</source>
        <translation>כותרת החלון (ברירת מחדל: ״בחירת תאריך״)</translation>
    </message>
    <message>
        <source>the prompt above the calendar; \n and \t are expanded, and
&lt;b&gt;, &lt;i&gt;, &lt;u&gt;, &lt;big&gt;, &lt;small&gt;, &lt;span ...&gt; drawn</source>
        <translation>ההנחיה מעל לוח השנה; \n ו־\t מורחבים,
והתגים &lt;b&gt;, &lt;i&gt;, &lt;u&gt;, &lt;big&gt;, &lt;small&gt;, &lt;span ...&gt; מוצגים</translation>
    </message>
    <message>
        <source>the day the calendar opens on (default today&apos;s)</source>
        <translation>היום שבו נפתח לוח השנה (ברירת מחדל: היום)</translation>
    </message>
    <message>
        <source>the month, 1 to 12 (default this month)</source>
        <translation>החודש, 1 עד 12 (ברירת מחדל: החודש הנוכחי)</translation>
    </message>
    <message>
        <source>the year, 1 to 9999 (default this year)</source>
        <translation>השנה, 1 עד 9999 (ברירת מחדל: השנה הנוכחית)</translation>
    </message>
    <message>
        <source>how the date is printed, by strftime&apos;s rules (default %x,
the locale&apos;s date; %F for 2026-12-22)</source>
        <translation>אופן הדפסת התאריך, לפי הכללים של strftime (ברירת מחדל:
%x, התאריך לפי הגדרות האזור; %F עבור 2026-12-22)</translation>
    </message>
    <message>
        <source>the calendar&apos;s language and way of writing dates (de_DE,
ar_EG, ...; default the locale of LC_ALL, LC_TIME or LANG)</source>
        <translation>השפה של לוח השנה ואופן כתיבת התאריכים (de_DE,
ar_EG, ...; ברירת מחדל: הגדרות האזור מ־LC_ALL, LC_TIME
או LANG)</translation>
    </message>
    <message>
        <source>the calendar shown: gregorian, persian, islamic-civil or thai
(default the one whose years the date format prints)</source>
        <translation>לוח השנה המוצג: gregorian, persian, islamic-civil או thai
(ברירת המחדל: הלוח שאת שנותיו מדפיסה תבנית התאריך)</translation>
    </message>
    <message>
        <source>the first column of the week: monday to sunday, or 1 to 7
(default the locale&apos;s)</source>
        <translation>העמודה הראשונה בשבוע: monday עד sunday, או 1 עד 7
(ברירת מחדל: לפי הגדרות האזור)</translation>
    </message>
    <message>
        <source>the heading reads day, month, year (no locale only)</source>
        <translation>הכותרת בסדר יום, חודש, שנה (רק בלי הגדרות אזור)</translation>
    </message>
    <message>
        <source>typing into the calendar opens no entry for a date</source>
        <translation>הקלדה בלוח השנה אינה פותחת שדה תאריך</translation>
    </message>
    <message>
        <source>the window&apos;s width, at least the dialog&apos;s own</source>
        <translation>רוחב החלון, לפחות הרוחב של תיבת הדו־שיח</translation>
    </message>
    <message>
        <source>the window&apos;s height, at least the dialog&apos;s own</source>
        <translation>גובה החלון, לפחות הגובה של תיבת הדו־שיח</translation>
    </message>
    <message>
        <source>after N seconds, print the date shown and exit with 5</source>
        <translation>אחרי N שניות, מדפיס את התאריך המוצג ויוצא עם 5</translation>
    </message>
    <message>
        <source>the accept button&apos;s text, beside its check mark</source>
        <translation>הטקסט של כפתור האישור, לצד סימן הווי</translation>
    </message>
    <message>
        <source>the cancel button&apos;s text, beside its cross</source>
        <translation>הטקסט של כפתור הביטול, לצד האיקס</translation>
    </message>
    <message>
        <source>one more button: prints its text, exit status 1</source>
        <translation>כפתור נוסף: מדפיס את הטקסט שלו, מצב יציאה 1</translation>
    </message>
    <message>
        <source>the window (an X id) the dialog is made transient for</source>
        <translation>החלון (מזהה X) שתיבת הדו־שיח כפופה לו ונשארת מעליו</translation>
    </message>
    <message>
        <source>the X display to use</source>
        <translation>תצוגת X לשימוש</translation>
    </message>
    <message>
        <source>the program&apos;s name for the window manager</source>
        <translation>שם התוכנית עבור מנהל החלונות</translation>
    </message>
    <message>
        <source>accepted, for scripts written for zenity, and ignored</source>
        <translation>מתקבלות לטובת סקריפטים שנכתבו עבור zenity, ומתעלמים מהן</translation>
    </message>
    <message>
        <source>print this help and exit</source>
        <translation>מדפיס עזרה זו ויוצא</translation>
    </message>
    <message>
        <source>print the version and exit</source>
        <translation>מדפיס את הגרסה ויוצא</translation>
    </message>
    <message>
        <source>Each option also takes its value as the next argument (--day 23); words that are no
option are ignored. A date that does not exist opens on today.</source>
        <translation>כל אפשרות מקבלת את ערכה גם כארגומנט הבא (--day 23); מילים שאינן אפשרויות
אינן נלקחות בחשבון. תאריך שאינו קיים פותח את לוח השנה על היום.</translation>
    </message>
    <message>
        <source>Exit status:</source>
        <translation>מצב יציאה:</translation>
    </message>
    <message>
        <source>a date was picked and printed</source>
        <translation>נבחר תאריך והודפס</translation>
    </message>
    <message>
        <source>cancelled, or the extra button pressed (its text printed)</source>
        <translation>בוטל, או שנלחץ הכפתור הנוסף (הטקסט שלו מודפס)</translation>
    </message>
    <message>
        <source>bad usage, no display, or the date could not be written</source>
        <translation>שימוש שגוי, אין תצוגה, או שלא ניתן היה לכתוב את התאריך</translation>
    </message>
    <message>
        <source>the display was lost while the dialog was open</source>
        <translation>החיבור לתצוגה אבד בזמן שתיבת הדו־שיח הייתה פתוחה</translation>
    </message>
    <message>
        <source>the time ran out; the date shown is printed</source>
        <translation>הזמן תם; התאריך המוצג מודפס</translation>
    </message>
    <message>
        <source>the earliest day that can be picked, as 2026-12-22</source>
        <translation>היום המוקדם ביותר שאפשר לבחור, למשל 2026-12-22</translation>
    </message>
    <message>
        <source>the latest day that can be picked, as 2027-03-22</source>
        <translation>היום המאוחר ביותר שאפשר לבחור, למשל 2027-03-22</translation>
    </message>
    <message>
        <source>days of the week that cannot be picked, as 6,7 (%u&apos;s
numbers: 1 Monday to 7 Sunday) or saturday,sunday</source>
        <translation>ימי השבוע שאי אפשר לבחור, למשל 6,7 (המספרים של %u: 1 שני
עד 7 ראשון) או saturday,sunday</translation>
    </message>
    <message>
        <source>marks a day, its note as the day&apos;s tooltip; repeatable</source>
        <translation>מסמן יום, וההערה שלו מוצגת כחלונית עזרה; אפשר לחזור עליו</translation>
    </message>
    <message>
        <source>a column of ISO 8601 week numbers</source>
        <translation>עמודה של מספרי שבועות לפי ISO 8601</translation>
    </message>
    <message>
        <source>today&apos;s day outlined, whatever day is selected</source>
        <translation>היום של היום מוקף במסגרת, לא משנה איזה יום נבחר</translation>
    </message>
    <message>
        <source>the dialog&apos;s look: desktop (the default), in the desktop&apos;s
font and style, or designed, as it was designed</source>
        <translation>המראה: desktop (ברירת המחדל) בגופן ובסגנון של שולחן
העבודה, או designed כפי שעוצב</translation>
    </message>
    <message>
        <source>_OK</source>
        <translation>_אישור</translation>
    </message>
    <message>
        <source>_Cancel</source>
        <translation>_ביטול</translation>
    </message>
    <message>
        <source>_Close</source>
        <translation>_סגירה</translation>
    </message>
    <message>
        <source>_Yes</source>
        <translation>_כן</translation>
    </message>
    <message>
        <source>_No</source>
        <translation>_לא</translation>
    </message>
    <message>
        <source>_Apply</source>
        <translation>_החלה</translation>
    </message>
    <message>
        <source>_Quit</source>
        <translation>_יציאה</translation>
    </message>
    <message>
        <source>_Save</source>
        <translation>_שמירה</translation>
    </message>
    <message>
        <source>_Print</source>
        <translation>_הדפסה</translation>
    </message>
</context>
</TS>
