<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name>Sorvel::Exception</name>
    <message>
        <source>Invalid argument to date encode</source>
        <translation>وسيطة غير صالحة لترميز التاريخ</translation>
    </message>
</context>
<context>
    <name>TCalendar</name>
    <message>
        <source>Earliest date that can be picked</source>
        <translation>أقرب تاريخ يمكن اختياره</translation>
    </message>
    <message>
        <source>Latest date that can be picked</source>
        <translation>آخر تاريخ يمكن اختياره</translation>
    </message>
    <message>
        <source>today</source>
        <translation>اليوم</translation>
    </message>
    <message>
        <source>unavailable</source>
        <translation>غير متاح</translation>
    </message>
    <message>
        <source>Week %1</source>
        <translation>الأسبوع %1</translation>
    </message>
    <message>
        <source>start of month</source>
        <translation>بداية الشهر</translation>
    </message>
    <message>
        <source>end of month</source>
        <translation>نهاية الشهر</translation>
    </message>
    <message>
        <source>start of calendar</source>
        <translation>بداية التقويم</translation>
    </message>
    <message>
        <source>end of calendar</source>
        <translation>نهاية التقويم</translation>
    </message>
    <message>
        <source>marked</source>
        <translation>مميز</translation>
    </message>
    <message>
        <source>start of week</source>
        <translation>بداية الأسبوع</translation>
    </message>
    <message>
        <source>end of week</source>
        <translation>نهاية الأسبوع</translation>
    </message>
    <message>
        <source>, </source>
        <translation>، </translation>
    </message>
</context>
<context>
    <name>TDateEntry</name>
    <message>
        <source>Go to date</source>
        <translation>الانتقال إلى التاريخ</translation>
    </message>
    <message>
        <source>Not a date; type it as 1960-03-14</source>
        <translation>ليس تاريخًا؛ اكتبه بالشكل 1960-03-14</translation>
    </message>
    <message>
        <source>Outside the calendar: years 1 to 9999</source>
        <translation>خارج التقويم: السنوات من 1 إلى 9999</translation>
    </message>
    <message>
        <source>Outside the dates that can be picked</source>
        <translation>خارج التواريخ التي يمكن اختيارها</translation>
    </message>
</context>
<context>
    <name>TSorvelBox</name>
    <message>
        <source>Go back 1 month</source>
        <translation>الرجوع شهرًا واحدًا</translation>
    </message>
    <message>
        <source>Go back 1 day</source>
        <translation>الرجوع يومًا واحدًا</translation>
    </message>
    <message>
        <source>Go forward 1 day</source>
        <translation>التقدم يومًا واحدًا</translation>
    </message>
    <message>
        <source>Go forward 1 month</source>
        <translation>التقدم شهرًا واحدًا</translation>
    </message>
    <message>
        <source>Go back 1 year</source>
        <translation>الرجوع سنة واحدة</translation>
    </message>
    <message>
        <source>Go forward 1 year</source>
        <translation>التقدم سنة واحدة</translation>
    </message>
    <message>
        <source>Go to today</source>
        <translation>الانتقال إلى اليوم</translation>
    </message>
    <message>
        <source>Accept this date</source>
        <translation>قبول هذا التاريخ</translation>
    </message>
    <message>
        <source>Cancel date assignment</source>
        <translation>إلغاء اختيار التاريخ</translation>
    </message>
    <message>
        <source>Prev Mo</source>
        <translation>‹ شهر</translation>
    </message>
    <message>
        <source>Next Mo</source>
        <translation>شهر ›</translation>
    </message>
    <message>
        <source>Prev Yr</source>
        <translation>‹ سنة</translation>
    </message>
    <message>
        <source>Next Yr</source>
        <translation>سنة ›</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>اليوم</translation>
    </message>
    <message>
        <source>%1 is unavailable: pick another day</source>
        <translation>%1 غير متاح: اختر يومًا آخر</translation>
    </message>
    <message>
        <source>Today is outside the dates that can be picked</source>
        <translation>اليوم خارج نطاق التواريخ التي يمكن اختيارها</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>الشهر السابق</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>الشهر التالي</translation>
    </message>
    <message>
        <source>Previous year</source>
        <translation>السنة السابقة</translation>
    </message>
    <message>
        <source>Next year</source>
        <translation>السنة التالية</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>sorvel-pick</name>
    <message>
        <source>Select a date</source>
        <translation>اختر تاريخًا</translation>
    </message>
    <message>
        <source>Usage: sorvel-pick [OPTION...]
Shows a calendar and prints the date picked.</source>
        <translation>الاستخدام: sorvel-pick [خيار...]
يعرض تقويمًا ويطبع التاريخ المختار.</translation>
    </message>
    <message>
        <source>the window&apos;s title (default &quot;Select a date&quot;)</source>
        <translation>عنوان النافذة (الافتراضي «اختر تاريخًا»)</translation>
    </message>
    <message>
        <source>the prompt above the calendar; \n and \t are expanded, and
&lt;b&gt;, &lt;i&gt;, &lt;u&gt;, &lt;big&gt;, &lt;small&gt;, &lt;span ...&gt; drawn</source>
        <translation>النص الإرشادي فوق التقويم؛ تُفَكّ \n و\t، وتُرسم
&lt;b&gt;، &lt;i&gt;، &lt;u&gt;، &lt;big&gt;، &lt;small&gt;، &lt;span ...&gt;</translation>
    </message>
    <message>
        <source>the day the calendar opens on (default today&apos;s)</source>
        <translation>اليوم الذي يُفتح عليه التقويم (الافتراضي اليوم الحالي)</translation>
    </message>
    <message>
        <source>the month, 1 to 12 (default this month)</source>
        <translation>الشهر، من 1 إلى 12 (الافتراضي الشهر الحالي)</translation>
    </message>
    <message>
        <source>the year, 1 to 9999 (default this year)</source>
        <translation>السنة، من 1 إلى 9999 (الافتراضي السنة الحالية)</translation>
    </message>
    <message>
        <source>how the date is printed, by strftime&apos;s rules (default %x,
the locale&apos;s date; %F for 2026-12-22)</source>
        <translation>طريقة طباعة التاريخ وفق قواعد strftime (الافتراضي %x،
أي تاريخ الإعدادات المحلية؛ و‎%F يعطي 2026-12-22)</translation>
    </message>
    <message>
        <source>the calendar&apos;s language and way of writing dates (de_DE,
ar_EG, ...; default the locale of LC_ALL, LC_TIME or LANG)</source>
        <translation>لغة التقويم وطريقة كتابة التواريخ (de_DE، ar_EG، ...؛
الافتراضي الإعدادات المحلية من LC_ALL أو LC_TIME
أو LANG)</translation>
    </message>
    <message>
        <source>the calendar shown: gregorian, persian, islamic-civil or thai
(default the one whose years the date format prints)</source>
        <translation>التقويم المعروض: gregorian أو persian أو islamic-civil أو thai
(الافتراضي هو التقويم الذي يطبع تنسيق التاريخ سنواته)</translation>
    </message>
    <message>
        <source>the first column of the week: monday to sunday, or 1 to 7
(default the locale&apos;s)</source>
        <translation>العمود الأول في الأسبوع: من monday إلى sunday،
أو من 1 إلى 7 (الافتراضي أول أيام الأسبوع في
الإعدادات المحلية)</translation>
    </message>
    <message>
        <source>the heading reads day, month, year (no locale only)</source>
        <translation>يأتي العنوان بترتيب اليوم فالشهر فالسنة (دون إعدادات
محلية فقط)</translation>
    </message>
    <message>
        <source>typing into the calendar opens no entry for a date</source>
        <translation>الكتابة في التقويم لا تفتح حقلًا لإدخال التاريخ</translation>
    </message>
    <message>
        <source>the window&apos;s width, at least the dialog&apos;s own</source>
        <translation>عرض النافذة، ولا يقل عن عرض مربع الحوار نفسه</translation>
    </message>
    <message>
        <source>the window&apos;s height, at least the dialog&apos;s own</source>
        <translation>ارتفاع النافذة، ولا يقل عن ارتفاع مربع الحوار نفسه</translation>
    </message>
    <message>
        <source>after N seconds, print the date shown and exit with 5</source>
        <translation>بعد N ثانية، يطبع التاريخ المعروض ويخرج بالحالة 5</translation>
    </message>
    <message>
        <source>the accept button&apos;s text, beside its check mark</source>
        <translation>نص زر القبول، بجانب علامة الصح</translation>
    </message>
    <message>
        <source>the cancel button&apos;s text, beside its cross</source>
        <translation>نص زر الإلغاء، بجانب علامة ×</translation>
    </message>
    <message>
        <source>one more button: prints its text, exit status 1</source>
        <translation>زر إضافي: يطبع نصه، وحالة الخروج 1</translation>
    </message>
    <message>
        <source>the window (an X id) the dialog is made transient for</source>
        <translation>النافذة (معرّف X) التي يتبعها مربع الحوار ويبقى فوقها</translation>
    </message>
    <message>
        <source>the X display to use</source>
        <translation>شاشة X المراد استخدامها</translation>
    </message>
    <message>
        <source>the program&apos;s name for the window manager</source>
        <translation>اسم البرنامج لدى مدير النوافذ</translation>
    </message>
    <message>
        <source>accepted, for scripts written for zenity, and ignored</source>
        <translation>مقبولة من أجل السكربتات المكتوبة لـ zenity، ومُتجاهَلة</translation>
    </message>
    <message>
        <source>print this help and exit</source>
        <translation>يطبع هذه المساعدة ويخرج</translation>
    </message>
    <message>
        <source>print the version and exit</source>
        <translation>يطبع الإصدار ويخرج</translation>
    </message>
    <message>
        <source>Each option also takes its value as the next argument (--day 23); words that are no
option are ignored. A date that does not exist opens on today.</source>
        <translation>يأخذ كل خيار قيمته أيضًا من الوسيطة التالية (--day 23)؛ وتُتجاهَل الكلمات التي
ليست خيارات. وإذا كان التاريخ غير موجود فُتح التقويم على اليوم الحالي.</translation>
    </message>
    <message>
        <source>Exit status:</source>
        <translation>حالة الخروج:</translation>
    </message>
    <message>
        <source>a date was picked and printed</source>
        <translation>اختير تاريخ وطُبع</translation>
    </message>
    <message>
        <source>cancelled, or the extra button pressed (its text printed)</source>
        <translation>أُلغي، أو ضُغط الزر الإضافي (ويُطبع نصه)</translation>
    </message>
    <message>
        <source>bad usage, no display, or the date could not be written</source>
        <translation>استخدام خاطئ، أو لا توجد شاشة، أو تعذرت كتابة التاريخ</translation>
    </message>
    <message>
        <source>the display was lost while the dialog was open</source>
        <translation>انقطع الاتصال بالشاشة ومربع الحوار مفتوح</translation>
    </message>
    <message>
        <source>the time ran out; the date shown is printed</source>
        <translation>انتهى الوقت؛ ويُطبع التاريخ المعروض</translation>
    </message>
    <message>
        <source>the earliest day that can be picked, as 2026-12-22</source>
        <translation>أقرب يوم يمكن اختياره، مثل 2026-12-22</translation>
    </message>
    <message>
        <source>the latest day that can be picked, as 2027-03-22</source>
        <translation>آخر يوم يمكن اختياره، مثل 2027-03-22</translation>
    </message>
    <message>
        <source>days of the week that cannot be picked, as 6,7 (%u&apos;s
numbers: 1 Monday to 7 Sunday) or saturday,sunday</source>
        <translation>أيام الأسبوع التي لا يمكن اختيارها، مثل 6,7 (أرقام %u: 1
الاثنين إلى 7 الأحد) أو saturday,sunday</translation>
    </message>
    <message>
        <source>marks a day, its note as the day&apos;s tooltip; repeatable</source>
        <translation>يضع علامة على يوم وتظهر ملاحظته تلميحًا؛ يمكن تكراره</translation>
    </message>
    <message>
        <source>a column of ISO 8601 week numbers</source>
        <translation>عمود بأرقام الأسابيع وفق ISO 8601</translation>
    </message>
    <message>
        <source>today&apos;s day outlined, whatever day is selected</source>
        <translation>يُحاط يوم اليوم بإطار، أيًّا كان اليوم المختار</translation>
    </message>
    <message>
        <source>the dialog&apos;s look: desktop (the default), in the desktop&apos;s
font and style, or designed, as it was designed</source>
        <translation>المظهر: desktop (الافتراضي) بخط سطح المكتب ونمطه،
أو designed كما صُمّم</translation>
    </message>
    <message>
        <source>_OK</source>
        <translation>_موافق</translation>
    </message>
    <message>
        <source>_Cancel</source>
        <translation>إل_غاء</translation>
    </message>
    <message>
        <source>_Close</source>
        <translation>إ_غلاق</translation>
    </message>
    <message>
        <source>_Yes</source>
        <translation>_نعم</translation>
    </message>
    <message>
        <source>_No</source>
        <translation>_لا</translation>
    </message>
    <message>
        <source>_Apply</source>
        <translation>ت_طبيق</translation>
    </message>
    <message>
        <source>_Quit</source>
        <translation>_خروج</translation>
    </message>
    <message>
        <source>_Save</source>
        <translation>_حفظ</translation>
    </message>
    <message>
        <source>_Print</source>
        <translation>_طباعة</translation>
    </message>
</context>
</TS>
