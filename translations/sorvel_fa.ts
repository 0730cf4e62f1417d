<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fa_IR" sourcelanguage="en">
<context>
    <name>Sorvel::Exception</name>
    <message>
        <source>Invalid argument to date encode</source>
        <translation>آرگومان نامعتبر برای رمزگذاری تاریخ</translation>
    </message>
</context>
<context>
    <name>TCalendar</name>
    <message>
        <source>start of month</source>
        <translation>آغاز ماه</translation>
    </message>
    <message>
        <source>end of month</source>
        <translation>پایان ماه</translation>
    </message>
    <message>
        <source>start of week</source>
        <translation>آغاز هفته</translation>
    </message>
    <message>
        <source>end of week</source>
        <translation>پایان هفته</translation>
    </message>
    <message>
        <source>today</source>
        <translation>امروز</translation>
    </message>
    <message>
        <source>unavailable</source>
        <translation>در دسترس نیست</translation>
    </message>
    <message>
        <source>marked</source>
        <translation>علامت‌گذاری‌شده</translation>
    </message>
    <message>
        <source>Week %1</source>
        <translation>هفتهٔ %1</translation>
    </message>
    <message>
        <source>end of calendar</source>
        <translation>پایان تقویم</translation>
    </message>
    <message>
        <source>start of calendar</source>
        <translation>آغاز تقویم</translation>
    </message>
    <message>
        <source>Latest date that can be picked</source>
        <translation>دیرترین تاریخی که می‌توان انتخاب کرد</translation>
    </message>
    <message>
        <source>Earliest date that can be picked</source>
        <translation>زودترین تاریخی که می‌توان انتخاب کرد</translation>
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
        <translation>رفتن به تاریخ</translation>
    </message>
    <message>
        <source>Not a date; type it as 1960-03-14</source>
        <translation>تاریخ نیست؛ آن را به شکل 1960-03-14 بنویسید</translation>
    </message>
    <message>
        <source>Outside the calendar: years 1 to 9999</source>
        <translation>بیرون از تقویم: سال‌های 1 تا 9999</translation>
    </message>
    <message>
        <source>Outside the dates that can be picked</source>
        <translation>بیرون از روزهایی که می‌توان انتخاب کرد</translation>
    </message>
</context>
<context>
    <name>TSorvelBox</name>
    <message>
        <source>%1 is unavailable: pick another day</source>
        <translation>%1 در دسترس نیست: روز دیگری انتخاب کنید</translation>
    </message>
    <message>
        <source>Today is outside the dates that can be picked</source>
        <translation>امروز بیرون از روزهایی است که می‌توان انتخاب کرد</translation>
    </message>
    <message>
        <source>Go back 1 month</source>
        <translation>یک ماه به عقب</translation>
    </message>
    <message>
        <source>Prev Mo</source>
        <translation>‹ ماه</translation>
    </message>
    <message>
        <source>Go back 1 day</source>
        <translation>یک روز به عقب</translation>
    </message>
    <message>
        <source>Go forward 1 day</source>
        <translation>یک روز به جلو</translation>
    </message>
    <message>
        <source>Go forward 1 month</source>
        <translation>یک ماه به جلو</translation>
    </message>
    <message>
        <source>Next Mo</source>
        <translation>ماه ›</translation>
    </message>
    <message>
        <source>Go back 1 year</source>
        <translation>یک سال به عقب</translation>
    </message>
    <message>
        <source>Prev Yr</source>
        <translation>‹ سال</translation>
    </message>
    <message>
        <source>Go to today</source>
        <translation>رفتن به امروز</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>امروز</translation>
    </message>
    <message>
        <source>Go forward 1 year</source>
        <translation>یک سال به جلو</translation>
    </message>
    <message>
        <source>Next Yr</source>
        <translation>سال ›</translation>
    </message>
    <message>
        <source>Accept this date</source>
        <translation>پذیرفتن این تاریخ</translation>
    </message>
    <message>
        <source>Cancel date assignment</source>
        <translation>لغو انتخاب تاریخ</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>ماه قبل</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>ماه بعد</translation>
    </message>
    <message>
        <source>Previous year</source>
        <translation>سال قبل</translation>
    </message>
    <message>
        <source>Next year</source>
        <translation>سال بعد</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>تأیید</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>لغو</translation>
    </message>
</context>
<context>
    <name>sorvel-pick</name>
    <message>
        <source>the window&apos;s title (default &quot;Select a date&quot;)</source>
        <translation>عنوان پنجره (پیش‌فرض «انتخاب تاریخ»)</translation>
    </message>
    <message>
        <source>the prompt above the calendar; \n and \t are expanded, and
&lt;b&gt;, &lt;i&gt;, &lt;u&gt;, &lt;big&gt;, &lt;small&gt;, &lt;span ...&gt; drawn</source>
        <translation>پیام بالای تقویم؛ \n و \t گسترش می‌یابند و &lt;b&gt;, &lt;i&gt;, &lt;u&gt;,
&lt;big&gt;, &lt;small&gt;, &lt;span ...&gt; نمایش داده می‌شوند</translation>
    </message>
    <message>
        <source>the day the calendar opens on (default today&apos;s)</source>
        <translation>روزی که تقویم روی آن باز می‌شود (پیش‌فرض امروز)</translation>
    </message>
    <message>
        <source>the month, 1 to 12 (default this month)</source>
        <translation>ماه، از 1 تا 12 (پیش‌فرض ماه جاری)</translation>
    </message>
    <message>
        <source>the year, 1 to 9999 (default this year)</source>
        <translation>سال، از 1 تا 9999 (پیش‌فرض سال جاری)</translation>
    </message>
    <message>
        <source>how the date is printed, by strftime&apos;s rules (default %x,
the locale&apos;s date; %F for 2026-12-22)</source>
        <translation>شکل چاپ تاریخ، طبق قواعد strftime (پیش‌فرض %x، تاریخ به
روش محلی؛ %F برای 2026-12-22)</translation>
    </message>
    <message>
        <source>the calendar&apos;s language and way of writing dates (de_DE,
ar_EG, ...; default the locale of LC_ALL, LC_TIME or LANG)</source>
        <translation>زبان تقویم و روش نوشتن تاریخ‌ها (de_DE، ar_EG، ...؛
پیش‌فرض محلیِ LC_ALL، LC_TIME یا LANG)</translation>
    </message>
    <message>
        <source>the first column of the week: monday to sunday, or 1 to 7
(default the locale&apos;s)</source>
        <translation>نخستین ستون هفته: monday تا sunday، یا 1 تا 7 (پیش‌فرض
طبق محلی)</translation>
    </message>
    <message>
        <source>the heading reads day, month, year (no locale only)</source>
        <translation>سرتیتر به ترتیب روز، ماه، سال (فقط بدون محلی)</translation>
    </message>
    <message>
        <source>typing into the calendar opens no entry for a date</source>
        <translation>تایپ کردن در تقویم کادر ورود تاریخ را باز نمی‌کند</translation>
    </message>
    <message>
        <source>the earliest day that can be picked, as 2026-12-22</source>
        <translation>زودترین روزی که می‌توان انتخاب کرد، مانند 2026-12-22</translation>
    </message>
    <message>
        <source>the latest day that can be picked, as 2027-03-22</source>
        <translation>دیرترین روزی که می‌توان انتخاب کرد، مانند 2027-03-22</translation>
    </message>
    <message>
        <source>days of the week that cannot be picked, as 6,7 (%u&apos;s
numbers: 1 Monday to 7 Sunday) or saturday,sunday</source>
        <translation>روزهایی از هفته که نمی‌توان انتخاب کرد، مانند 6,7 (عددهای
%u: 1 دوشنبه تا 7 یکشنبه) یا saturday,sunday</translation>
    </message>
    <message>
        <source>marks a day, its note as the day&apos;s tooltip; repeatable</source>
        <translation>روزی را علامت می‌زند و یادداشتش راهنمای آن روز می‌شود؛
تکرارپذیر</translation>
    </message>
    <message>
        <source>a column of ISO 8601 week numbers</source>
        <translation>ستونی از شماره‌های هفتهٔ ISO 8601</translation>
    </message>
    <message>
        <source>today&apos;s day outlined, whatever day is selected</source>
        <translation>دور امروز کادر کشیده می‌شود، هر روزی که انتخاب شده باشد</translation>
    </message>
    <message>
        <source>the window&apos;s width, at least the dialog&apos;s own</source>
        <translation>پهنای پنجره، دست‌کم به اندازهٔ خود پنجرهٔ گفتگو</translation>
    </message>
    <message>
        <source>the window&apos;s height, at least the dialog&apos;s own</source>
        <translation>بلندی پنجره، دست‌کم به اندازهٔ خود پنجرهٔ گفتگو</translation>
    </message>
    <message>
        <source>after N seconds, print the date shown and exit with 5</source>
        <translation>پس از N ثانیه، تاریخ نمایش‌داده‌شده را چاپ کن و با 5 خارج
شو</translation>
    </message>
    <message>
        <source>the accept button&apos;s text, beside its check mark</source>
        <translation>متن دکمهٔ پذیرش، کنار علامت تیک</translation>
    </message>
    <message>
        <source>the cancel button&apos;s text, beside its cross</source>
        <translation>متن دکمهٔ لغو، کنار علامت ضربدر</translation>
    </message>
    <message>
        <source>one more button: prints its text, exit status 1</source>
        <translation>یک دکمهٔ دیگر: متن خود را چاپ می‌کند، وضعیت خروج 1</translation>
    </message>
    <message>
        <source>the window (an X id) the dialog is made transient for</source>
        <translation>پنجره‌ای (شناسهٔ X) که پنجرهٔ گفتگو به آن وابسته است</translation>
    </message>
    <message>
        <source>the X display to use</source>
        <translation>نمایشگر X مورد استفاده</translation>
    </message>
    <message>
        <source>the program&apos;s name for the window manager</source>
        <translation>نام برنامه برای مدیر پنجره</translation>
    </message>
    <message>
        <source>accepted, for scripts written for zenity, and ignored</source>
        <translation>برای اسکریپت‌هایی که برای zenity نوشته شده‌اند پذیرفته و
نادیده گرفته می‌شوند</translation>
    </message>
    <message>
        <source>print this help and exit</source>
        <translation>این راهنما را چاپ کن و خارج شو</translation>
    </message>
    <message>
        <source>print the version and exit</source>
        <translation>نسخه را چاپ کن و خارج شو</translation>
    </message>
    <message>
        <source>a date was picked and printed</source>
        <translation>تاریخی انتخاب و چاپ شد</translation>
    </message>
    <message>
        <source>cancelled, or the extra button pressed (its text printed)</source>
        <translation>لغو شد، یا دکمهٔ اضافی فشرده شد (متن آن چاپ می‌شود)</translation>
    </message>
    <message>
        <source>bad usage, no display, or the date could not be written</source>
        <translation>استفادهٔ نادرست، نبودِ نمایشگر، یا ناتوانی در نوشتن تاریخ</translation>
    </message>
    <message>
        <source>the display was lost while the dialog was open</source>
        <translation>اتصال به نمایشگر هنگام باز بودن پنجرهٔ گفتگو قطع شد</translation>
    </message>
    <message>
        <source>the time ran out; the date shown is printed</source>
        <translation>زمان به پایان رسید؛ تاریخ نمایش‌داده‌شده چاپ می‌شود</translation>
    </message>
    <message>
        <source>Usage: sorvel-pick [OPTION...]
Shows a calendar and prints the date picked.</source>
        <translation>طرز استفاده: sorvel-pick [گزینه...]
تقویمی نشان می‌دهد و تاریخ انتخاب‌شده را چاپ می‌کند.</translation>
    </message>
    <message>
        <source>Each option also takes its value as the next argument (--day 23); words that are no
option are ignored. A date that does not exist opens on today.</source>
        <translation>هر گزینه مقدار خود را به‌صورت آرگومان بعدی نیز می‌پذیرد (--day 23)؛ واژه‌هایی که
گزینه نیستند نادیده گرفته می‌شوند. تاریخی که وجود ندارد، تقویم را روی امروز باز
می‌کند.</translation>
    </message>
    <message>
        <source>Exit status:</source>
        <translation>وضعیت خروج:</translation>
    </message>
    <message>
        <source>Select a date</source>
        <translation>انتخاب تاریخ</translation>
    </message>
    <message>
        <source>the calendar shown: gregorian, persian, islamic-civil or thai
(default the one whose years the date format prints)</source>
        <translation>تقویم نمایش‌داده‌شده: gregorian، persian، islamic-civil یا thai
(پیش‌فرض: تقویمی که قالب تاریخ سال‌هایش را چاپ می‌کند)</translation>
    </message>
    <message>
        <source>the dialog&apos;s look: desktop (the default), in the desktop&apos;s
font and style, or designed, as it was designed</source>
        <translation>ظاهر پنجره: desktop (پیش‌فرض)، با قلم و سبک
میزکار، یا designed، همان‌گونه که طراحی شده است</translation>
    </message>
    <message>
        <source>_OK</source>
        <translation>_تأیید</translation>
    </message>
    <message>
        <source>_Cancel</source>
        <translation>_لغو</translation>
    </message>
    <message>
        <source>_Close</source>
        <translation>_بستن</translation>
    </message>
    <message>
        <source>_Yes</source>
        <translation>_بله</translation>
    </message>
    <message>
        <source>_No</source>
        <translation>_خیر</translation>
    </message>
    <message>
        <source>_Apply</source>
        <translation>_اعمال</translation>
    </message>
    <message>
        <source>_Quit</source>
        <translation>_خروج</translation>
    </message>
    <message>
        <source>_Save</source>
        <translation>_ذخیره</translation>
    </message>
    <message>
        <source>_Print</source>
        <translation>_چاپ</translation>
    </message>
</context>
</TS>
