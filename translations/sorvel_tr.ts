<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR">
<context>
    <name>Sorvel::Exception</name>
    <message>
        <source>Invalid argument to date encode</source>
        <translation>Tarih kodlaması için geçersiz bağımsız değişken</translation>
    </message>
</context>
<context>
    <name>TCalendar</name>
    <message>
        <source>start of month</source>
        <translation>ay başı</translation>
    </message>
    <message>
        <source>end of month</source>
        <translation>ay sonu</translation>
    </message>
    <message>
        <source>start of week</source>
        <translation>hafta başı</translation>
    </message>
    <message>
        <source>end of week</source>
        <translation>hafta sonu</translation>
    </message>
    <message>
        <source>today</source>
        <translation>bugün</translation>
    </message>
    <message>
        <source>unavailable</source>
        <translation>kullanılamaz</translation>
    </message>
    <message>
        <source>marked</source>
        <translation>işaretli</translation>
    </message>
    <message>
        <source>Week %1</source>
        <translation>%1. hafta</translation>
    </message>
    <message>
        <source>end of calendar</source>
        <translation>takvimin sonu</translation>
    </message>
    <message>
        <source>start of calendar</source>
        <translation>takvimin başı</translation>
    </message>
    <message>
        <source>Latest date that can be picked</source>
        <translation>Seçilebilecek en geç tarih</translation>
    </message>
    <message>
        <source>Earliest date that can be picked</source>
        <translation>Seçilebilecek en erken tarih</translation>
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
        <translation>Tarihe git</translation>
    </message>
    <message>
        <source>Not a date; type it as 1960-03-14</source>
        <translation>Tarih değil; 1960-03-14 biçiminde yazın</translation>
    </message>
    <message>
        <source>Outside the calendar: years 1 to 9999</source>
        <translation>Takvim dışında: yıllar 1 ile 9999 arasında</translation>
    </message>
    <message>
        <source>Outside the dates that can be picked</source>
        <translation>Seçilebilecek günlerin dışında</translation>
    </message>
</context>
<context>
    <name>TSorvelBox</name>
    <message>
        <source>%1 is unavailable: pick another day</source>
        <translation>%1 kullanılamaz: başka bir gün seçin</translation>
    </message>
    <message>
        <source>Today is outside the dates that can be picked</source>
        <translation>Bugün, seçilebilecek günlerin dışında</translation>
    </message>
    <message>
        <source>Go back 1 month</source>
        <translation>1 ay geri git</translation>
    </message>
    <message>
        <source>Prev Mo</source>
        <translation>‹ Ay</translation>
    </message>
    <message>
        <source>Go back 1 day</source>
        <translation>1 gün geri git</translation>
    </message>
    <message>
        <source>Go forward 1 day</source>
        <translation>1 gün ileri git</translation>
    </message>
    <message>
        <source>Go forward 1 month</source>
        <translation>1 ay ileri git</translation>
    </message>
    <message>
        <source>Next Mo</source>
        <translation>Ay ›</translation>
    </message>
    <message>
        <source>Go back 1 year</source>
        <translation>1 yıl geri git</translation>
    </message>
    <message>
        <source>Prev Yr</source>
        <translation>‹ Yıl</translation>
    </message>
    <message>
        <source>Go to today</source>
        <translation>Bugüne git</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Bugün</translation>
    </message>
    <message>
        <source>Go forward 1 year</source>
        <translation>1 yıl ileri git</translation>
    </message>
    <message>
        <source>Next Yr</source>
        <translation>Yıl ›</translation>
    </message>
    <message>
        <source>Accept this date</source>
        <translation>Bu tarihi kabul et</translation>
    </message>
    <message>
        <source>Cancel date assignment</source>
        <translation>Tarih seçimini iptal et</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Önceki ay</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Sonraki ay</translation>
    </message>
    <message>
        <source>Previous year</source>
        <translation>Önceki yıl</translation>
    </message>
    <message>
        <source>Next year</source>
        <translation>Sonraki yıl</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>sorvel-pick</name>
    <message>
        <source>the window&apos;s title (default &quot;Select a date&quot;)</source>
        <translation>pencerenin başlığı (öntanımlı: “Bir tarih seçin”)</translation>
    </message>
    <message>
        <source>the prompt above the calendar; \n and \t are expanded, and
&lt;b&gt;, &lt;i&gt;, &lt;u&gt;, &lt;big&gt;, &lt;small&gt;, &lt;span ...&gt; drawn</source>
        <translation>takvimin üstündeki istem; \n ve \t açılır,
&lt;b&gt;, &lt;i&gt;, &lt;u&gt;, &lt;big&gt;, &lt;small&gt;, &lt;span ...&gt; işlenir</translation>
    </message>
    <message>
        <source>the day the calendar opens on (default today&apos;s)</source>
        <translation>takvimin açılacağı gün (öntanımlı: bugün)</translation>
    </message>
    <message>
        <source>the month, 1 to 12 (default this month)</source>
        <translation>ay, 1 ile 12 arası (öntanımlı: bu ay)</translation>
    </message>
    <message>
        <source>the year, 1 to 9999 (default this year)</source>
        <translation>yıl, 1 ile 9999 arası (öntanımlı: bu yıl)</translation>
    </message>
    <message>
        <source>how the date is printed, by strftime&apos;s rules (default %x,
the locale&apos;s date; %F for 2026-12-22)</source>
        <translation>tarihin strftime kurallarıyla nasıl yazdırılacağı
(öntanımlı: %x, yerel ayarın tarihi; 2026-12-22 için %F)</translation>
    </message>
    <message>
        <source>the calendar&apos;s language and way of writing dates (de_DE,
ar_EG, ...; default the locale of LC_ALL, LC_TIME or LANG)</source>
        <translation>takvimin dili ve tarih yazım biçimi (de_DE, ar_EG, ...;
öntanımlı: LC_ALL, LC_TIME ya da LANG yerel ayarı)</translation>
    </message>
    <message>
        <source>the first column of the week: monday to sunday, or 1 to 7
(default the locale&apos;s)</source>
        <translation>haftanın ilk sütunu: monday ile sunday arası ya da 1 ile
7 arası (öntanımlı: yerel ayarınki)</translation>
    </message>
    <message>
        <source>the heading reads day, month, year (no locale only)</source>
        <translation>başlık gün, ay, yıl sırasıyla okunur (yalnızca yerel
ayar yokken)</translation>
    </message>
    <message>
        <source>typing into the calendar opens no entry for a date</source>
        <translation>takvime yazı yazmak tarih girişi açmaz</translation>
    </message>
    <message>
        <source>the earliest day that can be picked, as 2026-12-22</source>
        <translation>seçilebilecek en erken gün, örneğin 2026-12-22</translation>
    </message>
    <message>
        <source>the latest day that can be picked, as 2027-03-22</source>
        <translation>seçilebilecek en geç gün, örneğin 2027-03-22</translation>
    </message>
    <message>
        <source>days of the week that cannot be picked, as 6,7 (%u&apos;s
numbers: 1 Monday to 7 Sunday) or saturday,sunday</source>
        <translation>seçilemeyecek haftanın günleri, örneğin 6,7 (%u
sayıları: 1 Pazartesi’den 7 Pazar’a) ya da
saturday,sunday</translation>
    </message>
    <message>
        <source>marks a day, its note as the day&apos;s tooltip; repeatable</source>
        <translation>bir günü işaretler, notu günün ipucu olur; yinelenebilir</translation>
    </message>
    <message>
        <source>a column of ISO 8601 week numbers</source>
        <translation>ISO 8601 hafta numaralarından oluşan bir sütun</translation>
    </message>
    <message>
        <source>today&apos;s day outlined, whatever day is selected</source>
        <translation>hangi gün seçili olursa olsun bugünün çevresi çizilir</translation>
    </message>
    <message>
        <source>the window&apos;s width, at least the dialog&apos;s own</source>
        <translation>pencerenin genişliği, en az iletişim kutusununki kadar</translation>
    </message>
    <message>
        <source>the window&apos;s height, at least the dialog&apos;s own</source>
        <translation>pencerenin yüksekliği, en az iletişim kutusununki kadar</translation>
    </message>
    <message>
        <source>after N seconds, print the date shown and exit with 5</source>
        <translation>N saniye sonra gösterilen tarihi yazdır ve 5 ile çık</translation>
    </message>
    <message>
        <source>the accept button&apos;s text, beside its check mark</source>
        <translation>kabul düğmesinin, onay işaretinin yanındaki metni</translation>
    </message>
    <message>
        <source>the cancel button&apos;s text, beside its cross</source>
        <translation>iptal düğmesinin, çarpının yanındaki metni</translation>
    </message>
    <message>
        <source>one more button: prints its text, exit status 1</source>
        <translation>bir düğme daha: metnini yazdırır, çıkış durumu 1</translation>
    </message>
    <message>
        <source>the window (an X id) the dialog is made transient for</source>
        <translation>iletişim kutusunun bağlı olacağı pencere (bir X kimliği)</translation>
    </message>
    <message>
        <source>the X display to use</source>
        <translation>kullanılacak X ekranı</translation>
    </message>
    <message>
        <source>the program&apos;s name for the window manager</source>
        <translation>pencere yöneticisi için programın adı</translation>
    </message>
    <message>
        <source>accepted, for scripts written for zenity, and ignored</source>
        <translation>zenity için yazılmış betikler için kabul edilir ve yok
sayılır</translation>
    </message>
    <message>
        <source>print this help and exit</source>
        <translation>bu yardımı yazdır ve çık</translation>
    </message>
    <message>
        <source>print the version and exit</source>
        <translation>sürümü yazdır ve çık</translation>
    </message>
    <message>
        <source>a date was picked and printed</source>
        <translation>bir tarih seçildi ve yazdırıldı</translation>
    </message>
    <message>
        <source>cancelled, or the extra button pressed (its text printed)</source>
        <translation>iptal edildi ya da ek düğmeye basıldı (metni yazdırılır)</translation>
    </message>
    <message>
        <source>bad usage, no display, or the date could not be written</source>
        <translation>hatalı kullanım, ekran yok ya da tarih yazılamadı</translation>
    </message>
    <message>
        <source>the display was lost while the dialog was open</source>
        <translation>iletişim kutusu açıkken ekran bağlantısı koptu</translation>
    </message>
    <message>
        <source>the time ran out; the date shown is printed</source>
        <translation>süre doldu; gösterilen tarih yazdırılır</translation>
    </message>
    <message>
        <source>Usage: sorvel-pick [OPTION...]
Shows a calendar and prints the date picked.</source>
        <translation>Kullanım: sorvel-pick [SEÇENEK...]
Bir takvim gösterir ve seçilen tarihi yazdırır.</translation>
    </message>
    <message>
        <source>Each option also takes its value as the next argument (--day 23); words that are no
option are ignored. A date that does not exist opens on today.</source>
        <translation>Her seçenek değerini bir sonraki bağımsız değişken olarak da alır (--day 23);
seçenek olmayan sözcükler yok sayılır. Var olmayan bir tarih bugünde açılır.</translation>
    </message>
    <message>
        <source>Exit status:</source>
        <translation>Çıkış durumu:</translation>
    </message>
    <message>
        <source>Select a date</source>
        <translation>Bir tarih seçin</translation>
    </message>
    <message>
        <source>the calendar shown: gregorian, persian, islamic-civil or thai
(default the one whose years the date format prints)</source>
        <translation>gösterilen takvim: gregorian, persian, islamic-civil veya thai
(varsayılan: yıllarını tarih biçiminin yazdığı takvim)</translation>
    </message>
    <message>
        <source>the dialog&apos;s look: desktop (the default), in the desktop&apos;s
font and style, or designed, as it was designed</source>
        <translation>iletişim kutusunun görünümü: desktop (varsayılan), masaüstünün
yazı tipi ve biçemiyle, ya da designed, tasarlandığı gibi</translation>
    </message>
    <message>
        <source>_OK</source>
        <translation>_Tamam</translation>
    </message>
    <message>
        <source>_Cancel</source>
        <translation>_İptal</translation>
    </message>
    <message>
        <source>_Close</source>
        <translation>_Kapat</translation>
    </message>
    <message>
        <source>_Yes</source>
        <translation>_Evet</translation>
    </message>
    <message>
        <source>_No</source>
        <translation>_Hayır</translation>
    </message>
    <message>
        <source>_Apply</source>
        <translation>_Uygula</translation>
    </message>
    <message>
        <source>_Quit</source>
        <translation>Çı_k</translation>
    </message>
    <message>
        <source>_Save</source>
        <translation>_Kaydet</translation>
    </message>
    <message>
        <source>_Print</source>
        <translation>_Yazdır</translation>
    </message>
</context>
</TS>
